/*
 * Describes existing C++ classes to the QML type system through small structs that hold no data.
 * QML_FOREIGN in each struct names the real class, and the other macros decide how documents may
 * see it: without a name, as a singleton, or as a named type that cannot be created. The build
 * step that registers QML types reads these macros, so nothing has to make an instance of the
 * structs. Registration needs the full definition of each foreign class, which is why the headers
 * are included and forward declarations would not do.
 */
#pragma once

// The screen controllers and their parts as the views see them. The
// controllers are QtCore-only and know nothing of QML, so they are declared
// here, beside the views, as foreign types: the views can then name them in
// typed properties, and the QML tools check every binding against the real
// properties and methods at build time instead of failing silently at run
// time. None of them can be made from QML: the screen stack makes the
// controllers and hands each view its own.

#include "acilis.h"
#include "ana.h"
#include "ayarlar.h"
#include "canli.h"
#include "detay.h"
#include "ekran.h"
#include "gezgin.h"
#include "guncelle_paneli.h"
#include "icerik.h"
#include "kanal_listesi.h"
#include "menu.h"
#include "mesaj_diyalogu.h"
#include "oynatici_ekran.h"
#include "oynatma_denetimi.h"
#include "radyo.h"
#include "rehber_paneli.h"

#include <QAbstractItemModel>
#include <QJSEngine>
#include <QtQml/qqml.h>

// The list models the controllers hand out, as a type the views' properties
// can name.
struct OgeModeliYabanci {
    // QML_ANONYMOUS registers the class without an element name: the tools learn the properties
    // and methods of a model that a controller returns, but no document can create one by name.
    Q_GADGET
    QML_FOREIGN(QAbstractItemModel)
    QML_ANONYMOUS
};

// The screen stack: one for the whole program.
struct GezginYabanci {
    Q_GADGET
    QML_FOREIGN(Gezgin)
    QML_NAMED_ELEMENT(Gezgin)
    QML_SINGLETON

public:
    // The engine finds this factory by its name and signature and calls it when a document first
    // needs the singleton, instead of constructing a Gezgin. It hands back the shared C++ object,
    // so both sides act on the same stack. Neither parameter is used.
    static Gezgin *create(QQmlEngine *, QJSEngine *)
    {
        // The engine takes ownership of what a singleton factory returns unless told otherwise,
        // and would delete the shared object at its own shutdown. The ownership must therefore be
        // set before the pointer is returned.
        QJSEngine::setObjectOwnership(&Gezgin::ortak(), QJSEngine::CppOwnership);
        return &Gezgin::ortak();
    }
};

// Writing Ekran as an object in a document fails with the text given to QML_UNCREATABLE. The name
// can still be used as a property type and to reach the enums of the class.
struct EkranYabanci {
    Q_GADGET
    QML_FOREIGN(Ekran)
    QML_NAMED_ELEMENT(Ekran)
    QML_UNCREATABLE("made by the screen controllers")
};

struct DiyalogYabanci {
    Q_GADGET
    QML_FOREIGN(Diyalog)
    QML_NAMED_ELEMENT(Diyalog)
    QML_UNCREATABLE("made by the screen controllers")
};

// Documents see the name in QML_NAMED_ELEMENT, not the name of the struct. Renaming the struct
// changes nothing for them, while changing the element name breaks the documents that use it.
struct AcilisEkranYabanci {
    Q_GADGET
    QML_FOREIGN(AcilisEkran)
    QML_NAMED_ELEMENT(AcilisEkran)
    QML_UNCREATABLE("made by the screen controllers")
};

struct AnaEkranYabanci {
    Q_GADGET
    QML_FOREIGN(AnaEkran)
    QML_NAMED_ELEMENT(AnaEkran)
    QML_UNCREATABLE("made by the screen controllers")
};

struct AyarlarEkranYabanci {
    Q_GADGET
    QML_FOREIGN(AyarlarEkran)
    QML_NAMED_ELEMENT(AyarlarEkran)
    QML_UNCREATABLE("made by the screen controllers")
};

// A part reached through a property of another controller needs a registration of its own; without
// one the tools cannot check what a binding reads through that property.
struct HesapSekmesiYabanci {
    Q_GADGET
    QML_FOREIGN(HesapSekmesi)
    QML_NAMED_ELEMENT(HesapSekmesi)
    QML_UNCREATABLE("made by the screen controllers")
};

struct KategoriSekmesiYabanci {
    Q_GADGET
    QML_FOREIGN(KategoriSekmesi)
    QML_NAMED_ELEMENT(KategoriSekmesi)
    QML_UNCREATABLE("made by the screen controllers")
};

struct OynaticiSekmesiYabanci {
    Q_GADGET
    QML_FOREIGN(OynaticiSekmesi)
    QML_NAMED_ELEMENT(OynaticiSekmesi)
    QML_UNCREATABLE("made by the screen controllers")
};

struct EbeveynSekmesiYabanci {
    Q_GADGET
    QML_FOREIGN(EbeveynSekmesi)
    QML_NAMED_ELEMENT(EbeveynSekmesi)
    QML_UNCREATABLE("made by the screen controllers")
};

struct GenelSekmesiYabanci {
    Q_GADGET
    QML_FOREIGN(GenelSekmesi)
    QML_NAMED_ELEMENT(GenelSekmesi)
    QML_UNCREATABLE("made by the screen controllers")
};

// A new class for the views needs its header among the includes above and a struct of this shape:
// Q_GADGET, the foreign class, its element name, and the uncreatable mark if only C++ may make it.
struct SifreDiyaloguYabanci {
    Q_GADGET
    QML_FOREIGN(SifreDiyalogu)
    QML_NAMED_ELEMENT(SifreDiyalogu)
    QML_UNCREATABLE("made by the screen controllers")
};

struct CanliEkranYabanci {
    Q_GADGET
    QML_FOREIGN(CanliEkran)
    QML_NAMED_ELEMENT(CanliEkran)
    QML_UNCREATABLE("made by the screen controllers")
};

struct KanalListesiYabanci {
    Q_GADGET
    QML_FOREIGN(KanalListesi)
    QML_NAMED_ELEMENT(KanalListesi)
    QML_UNCREATABLE("made by the screen controllers")
};

struct RehberPaneliYabanci {
    Q_GADGET
    QML_FOREIGN(RehberPaneli)
    QML_NAMED_ELEMENT(RehberPaneli)
    QML_UNCREATABLE("made by the screen controllers")
};

struct OynatmaDenetimiYabanci {
    Q_GADGET
    QML_FOREIGN(OynatmaDenetimi)
    QML_NAMED_ELEMENT(OynatmaDenetimi)
    QML_UNCREATABLE("made by the screen controllers")
};

// A property typed Detay accepts an object of that class or of one derived from it, as for any QML
// object type.
struct DetayYabanci {
    Q_GADGET
    QML_FOREIGN(Detay)
    QML_NAMED_ELEMENT(Detay)
    QML_UNCREATABLE("made by the screen controllers")
};

struct FilmDetayYabanci {
    Q_GADGET
    QML_FOREIGN(FilmDetay)
    QML_NAMED_ELEMENT(FilmDetay)
    QML_UNCREATABLE("made by the screen controllers")
};

struct DiziDetayYabanci {
    Q_GADGET
    QML_FOREIGN(DiziDetay)
    QML_NAMED_ELEMENT(DiziDetay)
    QML_UNCREATABLE("made by the screen controllers")
};

struct IcerikEkranYabanci {
    Q_GADGET
    QML_FOREIGN(IcerikEkran)
    QML_NAMED_ELEMENT(IcerikEkran)
    QML_UNCREATABLE("made by the screen controllers")
};

struct GuncellePaneliYabanci {
    Q_GADGET
    QML_FOREIGN(GuncellePaneli)
    QML_NAMED_ELEMENT(GuncellePaneli)
    QML_UNCREATABLE("made by the screen controllers")
};

struct GuncellemeDiyaloguYabanci {
    Q_GADGET
    QML_FOREIGN(GuncellemeDiyalogu)
    QML_NAMED_ELEMENT(GuncellemeDiyalogu)
    QML_UNCREATABLE("made by the screen controllers")
};

struct OnayDiyaloguYabanci {
    Q_GADGET
    QML_FOREIGN(OnayDiyalogu)
    QML_NAMED_ELEMENT(OnayDiyalogu)
    QML_UNCREATABLE("made by the screen controllers")
};

struct MenuDiyaloguYabanci {
    Q_GADGET
    QML_FOREIGN(MenuDiyalogu)
    QML_NAMED_ELEMENT(MenuDiyalogu)
    QML_UNCREATABLE("made by the screen controllers")
};

struct KanalAramaDiyaloguYabanci {
    Q_GADGET
    QML_FOREIGN(KanalAramaDiyalogu)
    QML_NAMED_ELEMENT(KanalAramaDiyalogu)
    QML_UNCREATABLE("made by the screen controllers")
};

struct MesajDiyaloguYabanci {
    Q_GADGET
    QML_FOREIGN(MesajDiyalogu)
    QML_NAMED_ELEMENT(MesajDiyalogu)
    QML_UNCREATABLE("made by the screen controllers")
};

struct OynaticiMenusuYabanci {
    Q_GADGET
    QML_FOREIGN(OynaticiMenusu)
    QML_NAMED_ELEMENT(OynaticiMenusu)
    QML_UNCREATABLE("made by the screen controllers")
};

struct OynaticiEkranYabanci {
    Q_GADGET
    QML_FOREIGN(OynaticiEkran)
    QML_NAMED_ELEMENT(OynaticiEkran)
    QML_UNCREATABLE("made by the screen controllers")
};

struct RadyoEkranYabanci {
    Q_GADGET
    QML_FOREIGN(RadyoEkran)
    QML_NAMED_ELEMENT(RadyoEkran)
    QML_UNCREATABLE("made by the screen controllers")
};

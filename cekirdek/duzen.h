#pragma once

#include "kayitlar.h"
#include "sirali_harita.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <QCoroTask>

#include <memory>
#include <optional>

class TercihDeposu;

// The user's own arrangement of the live TV lists: category order and
// visibility, channel order per category, channels deleted from a category,
// favourites, recently watched channels and the last channel started. Holds
// ids only, never channel records; persisted whole under "duzen" after every
// change.
struct DuzenAlanlari {
    QStringList katSira;             // saved category order; empty: server order
    QStringList katGizli;            // hidden categories (a set in insertion order)
    SiraliHarita<QStringList> sira;  // per category: saved channel order
    SiraliHarita<QStringList> gizli; // per category: deleted channels (sets)
    QStringList fav;                 // favourites, in the user's order
    QStringList son;                 // recently watched, newest first
    std::optional<QString> sonKanal; // last channel started
};

class Duzen : public DuzenAlanlari
{
public:
    static Duzen &ortak(); // the process-wide layout

    static inline const QString favori = QStringLiteral("__fav__");
    static inline const QString sonIzlenen = QStringLiteral("__son__");
    static inline const QString tumu = QStringLiteral("__tum__");
    static constexpr qsizetype sonSiniri = 12;

    // Loads the stored document from the process-wide store.
    QCoro::Task<> yukle();
    void yukle(std::shared_ptr<TercihDeposu> depo);

    // Writes the whole document; returns at once (the text is produced on the
    // store's writer thread from a snapshot). Does nothing before yukle.
    void kaydet();
    QByteArray belge() const { return belge(*this); }
    static QByteArray belge(const DuzenAlanlari &alanlar);

    // The category list to show, built from the server's categories.
    QList<Kategori> kategoriler(const QList<Kategori> &sunucu, bool hepsi = false) const;
    // The channels of one list (special or ordinary), in display order.
    QList<Kanal> kanallar(const QString &katId, const QList<Kanal> &gorunurKanallar) const;

    void kanalSil(const QString &katId, const QString &sid);
    void kanalTasi(const QString &katId, const QList<Kanal> &liste, qsizetype eski, qsizetype yeni);
    bool favoriDegis(const QString &sid);
    void izlendi(const QString &sid);
    void katGizleDegis(const QString &katId);
    void katSiraYaz(const QList<Kategori> &kategoriler);
    void katSifirla();
    void hepsiniSifirla(); // keeps the recently watched list and the last channel
    void sifirla();        // empties everything (another stream account)

    // Items named in `kayitliSira` first, in that order; the rest after them
    // in their input order.
    template <typename T, typename Anahtar>
    static QList<T> sirala(const QList<T> &girdi, const QStringList &kayitliSira, Anahtar anahtar);

private:
    std::shared_ptr<TercihDeposu> m_depo;
};

template <typename T, typename Anahtar>
QList<T> Duzen::sirala(const QList<T> &girdi, const QStringList &kayitliSira, Anahtar anahtar)
{
    if (kayitliSira.isEmpty())
        return girdi;
    QHash<QString, qsizetype> yer;
    yer.reserve(kayitliSira.size());
    for (qsizetype i = 0; i < kayitliSira.size(); ++i)
        if (!yer.contains(kayitliSira[i]))
            yer.insert(kayitliSira[i], i); // the first position of a repeated key counts

    // Named items keep the saved order; unnamed ones their input order after
    // them. A stable sort on (named?, saved position or input position) gives
    // exactly that.
    struct Sirali {
        bool adsiz;
        qsizetype yer;
        qsizetype girdiYeri;
    };
    QList<Sirali> anahtarlar;
    anahtarlar.reserve(girdi.size());
    for (qsizetype i = 0; i < girdi.size(); ++i) {
        const auto it = yer.constFind(anahtar(girdi[i]));
        anahtarlar.append({it == yer.cend(), it == yer.cend() ? i : *it, i});
    }
    std::stable_sort(anahtarlar.begin(), anahtarlar.end(),
                     [](const Sirali &a, const Sirali &b) { return a.adsiz != b.adsiz ? !a.adsiz : a.yer < b.yer; });
    QList<T> sonuc;
    sonuc.reserve(girdi.size());
    for (const Sirali &s : anahtarlar)
        sonuc.append(girdi[s.girdiYeri]);
    return sonuc;
}

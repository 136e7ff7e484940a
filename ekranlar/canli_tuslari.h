#pragma once

#include <QString>

#include <span>

// What a key does on the live screen.
enum class CanliEylem : quint8 {
    Sonraki, // not this mode's key: the next mode in order decides
    Gecir,   // passed on, to the search field or the enclosing screen
    Bos,     // taken, nothing happens

    // Typing in the search field.
    AramayiBosalt, // empties the query, keys back to the screen
    AramadanCik,
    AramadanOynat,

    // Move mode.
    TasiYukari,
    TasiAsagi,
    TasiBitir,

    // The guide panel.
    RehberYukari,
    RehberAsagi,
    RehberOncekiGun,
    RehberSonrakiGun,
    RehberKapat,

    // Any view.
    Numara, // the typed digit
    Ara,
    RehberAcKapa,
    TamEkranDegis,
    Duraklat,
    SonrakiKanal,
    OncekiKanal,
    Sessiz,
    GeriCagir,
    FavoriListesi,
    Favori,
    SesDili,

    // One view only.
    TamEkrandanCik,
    EkraniKapat,
    SecimYukari,
    SecimAsagi,
    KategoriSutunu,
    KanalSutunu,
    Sec, // play the selected channel, or go full screen with it when it plays
    SonrakiOran,
    MenuAc,
    TasimaAc,
    Sil,
};

// One key and what it does in each mode of the screen.
struct CanliTus {
    static constexpr int rakam = -1;    // a key that types one digit 0-9, top row or keypad
    static constexpr int herhangi = -2; // every key not listed

    const char *ad;  // as the tests name it
    int kod;         // Qt::Key, or rakam or herhangi
    int degistirici; // modifiers that must be held; others are ignored
    CanliEylem arama, tasima, rehber, ortak, tamEkran, liste;
};

// The screen's modes as they stand when a key comes.
struct CanliKip {
    bool arama = false; // the search field has the focus
    bool tasima = false;
    bool rehber = false; // the guide panel is open
    bool tamEkran = false;
};

namespace CanliTuslari {

// The key map, row by row; the last row is every other key.
std::span<const CanliTus> tablo();
// The row of a key: a typed digit first, then the first row of its code
// whose modifiers are held.
const CanliTus &bul(int kod, int degistiriciler, const QString &metin);
// What the row does in these modes: search typing, then move mode, then the
// guide, then the keys of any view, then the view's own.
CanliEylem eylem(const CanliTus &tus, const CanliKip &kip);

} // namespace CanliTuslari

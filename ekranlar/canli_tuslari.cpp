/*
 * Maps a key press to a screen action through one constant table, with a row for each key and a
 * column for each state of the screen. First bul finds the row from the key code, modifiers and
 * typed text, then eylem reads the cell that the current mode selects. A cell holding Sonraki
 * passes the key on to the next column that applies, and Gecir is the result when none claims it.
 * Nothing is stored between calls. Row order matters, since the first match wins: Ctrl+F has to
 * stand before plain F, and the catch-all row has to stay last.
 */
#include "canli_tuslari.h"

#include <iterator>

namespace {

using enum CanliEylem;

// clang-format off
constexpr CanliTus tuslar[] = {
    //  ad                kod                  degistirici        arama          tasima      rehber            ortak          tamEkran        liste
    {"Yukarı",          Qt::Key_Up,          0,                 Gecir,         TasiYukari, RehberYukari,     Sonraki,       SonrakiKanal,   SecimYukari},
    {"Aşağı",           Qt::Key_Down,        0,                 AramadanCik,   TasiAsagi,  RehberAsagi,      Sonraki,       OncekiKanal,    SecimAsagi},
    {"Sol",             Qt::Key_Left,        0,                 Gecir,         Bos,        RehberOncekiGun,  Sonraki,       Gecir,          KategoriSutunu},
    {"Sağ",             Qt::Key_Right,       0,                 Gecir,         Bos,        RehberSonrakiGun, Sonraki,       GeriCagir,      KanalSutunu},
    {"Enter",           Qt::Key_Return,      0,                 AramadanOynat, TasiBitir,  Bos,              Sonraki,       TamEkrandanCik, Sec},
    {"TuşTakımıEnter",  Qt::Key_Enter,       0,                 AramadanOynat, TasiBitir,  Bos,              Sonraki,       TamEkrandanCik, Sec},
    {"Escape",          Qt::Key_Escape,      0,                 AramayiBosalt, TasiBitir,  RehberKapat,      Sonraki,       TamEkrandanCik, EkraniKapat},
    {"Backspace",       Qt::Key_Backspace,   0,                 Gecir,         Bos,        RehberKapat,      Sonraki,       TamEkrandanCik, EkraniKapat},
    {"G",               Qt::Key_G,           0,                 Gecir,         Bos,        RehberKapat,      RehberAcKapa,  Gecir,          Gecir},
    {"F2",              Qt::Key_F2,          0,                 Gecir,         Bos,        RehberKapat,      RehberAcKapa,  Gecir,          Gecir},
    {"Ctrl+F",          Qt::Key_F,           Qt::ControlModifier, Gecir,       Bos,        Sonraki,          Ara,           Gecir,          Gecir},
    {"F",               Qt::Key_F,           0,                 Gecir,         Bos,        Sonraki,          TamEkranDegis, Gecir,          Gecir},
    {"F11",             Qt::Key_F11,         0,                 Gecir,         Bos,        Sonraki,          TamEkranDegis, Gecir,          Gecir},
    {"Space",           Qt::Key_Space,       0,                 Gecir,         Bos,        Sonraki,          Duraklat,      Gecir,          Gecir},
    {"ChannelUp",       Qt::Key_ChannelUp,   0,                 Gecir,         Bos,        Sonraki,          SonrakiKanal,  Gecir,          Gecir},
    {"ChannelDown",     Qt::Key_ChannelDown, 0,                 Gecir,         Bos,        Sonraki,          OncekiKanal,   Gecir,          Gecir},
    {"PageUp",          Qt::Key_PageUp,      0,                 Gecir,         Bos,        Sonraki,          OncekiKanal,   Gecir,          Gecir},
    {"PageDown",        Qt::Key_PageDown,    0,                 Gecir,         Bos,        Sonraki,          SonrakiKanal,  Gecir,          Gecir},
    {"M",               Qt::Key_M,           0,                 Gecir,         Bos,        Sonraki,          Sessiz,        Gecir,          Gecir},
    {"R",               Qt::Key_R,           0,                 Gecir,         Bos,        Sonraki,          GeriCagir,     Gecir,          Gecir},
    {"F1",              Qt::Key_F1,          0,                 Gecir,         Bos,        Sonraki,          FavoriListesi, Gecir,          Gecir},
    {"F3",              Qt::Key_F3,          0,                 Gecir,         Bos,        Sonraki,          Favori,        Gecir,          Gecir},
    {"F4",              Qt::Key_F4,          0,                 Gecir,         Bos,        Sonraki,          SesDili,       Gecir,          Gecir},
    {"Rakam",           CanliTus::rakam,     0,                 Gecir,         Bos,        Sonraki,          Numara,        Gecir,          Gecir},
    {"O",               Qt::Key_O,           0,                 Gecir,         Bos,        Sonraki,          Sonraki,       Gecir,          SonrakiOran},
    {"Menü",            Qt::Key_Menu,        0,                 Gecir,         Bos,        Sonraki,          Sonraki,       Gecir,          MenuAc},
    {"T",               Qt::Key_T,           0,                 Gecir,         Bos,        Sonraki,          Sonraki,       Gecir,          TasimaAc},
    {"Delete",          Qt::Key_Delete,      0,                 Gecir,         Bos,        Sonraki,          Sonraki,       Gecir,          Sil},
    {"Diğer",           CanliTus::herhangi,  0,                 Gecir,         Bos,        Sonraki,          Sonraki,       Gecir,          Gecir},
};
// clang-format on

} // namespace

std::span<const CanliTus> CanliTuslari::tablo()
{
    return tuslar;
}

// Returns a reference into the constant table, so it stays valid for the whole run, and there is a
// row for whatever is pressed.
const CanliTus &CanliTuslari::bul(int kod, int degistiriciler, const QString &metin)
{
    // Digits are recognised by the text they type, not by key code, so the number pad and layouts
    // that need Shift for digits work too. Only the characters 0 to 9 count.
    const bool rakam = metin.size() == 1 && metin[0] >= u'0' && metin[0] <= u'9';
    for (const CanliTus &t : tuslar) {
        // The row's modifiers must be held, but extra ones do not prevent a match: Ctrl+Shift+F
        // finds the Ctrl+F row, while Shift+F fails its test and goes on to plain F. A digit skips
        // this test and matches only the digit row.
        if (rakam ? t.kod == CanliTus::rakam : t.kod == kod && (degistiriciler & t.degistirici) == t.degistirici)
            return t;
    }
    // Reached when no row matched. The catch-all is taken by its position, so a row added after it
    // would become the answer for unknown keys.
    return tuslar[std::size(tuslar) - 1];
}

// Asks the columns from the most specific state to the most general. Up gives RehberYukari with
// the guide open; with it closed, the common cell is Sonraki and the view decides: SonrakiKanal in
// full screen, SecimYukari in the list.
CanliEylem CanliTuslari::eylem(const CanliTus &tus, const CanliKip &kip)
{
    // Search shuts out the other columns, even while a channel is being moved. Otherwise typing an
    // R into the field would also trigger GeriCagir.
    if (kip.arama)
        return tus.arama == Sonraki ? Gecir : tus.arama;
    // Moving is closed in the same way, but unclaimed keys become Bos, so PageUp cannot change the
    // channel halfway through a move.
    if (kip.tasima)
        return tus.tasima == Sonraki ? Bos : tus.tasima;
    // The guide claims only some keys; the rest fall through. M has Sonraki here and reaches
    // Sessiz in the common column.
    if (kip.rehber && tus.rehber != Sonraki)
        return tus.rehber;
    // A common action wins over both views, so a row that has one never reaches its last two
    // cells.
    if (tus.ortak != Sonraki)
        return tus.ortak;
    // The last two columns exclude each other. O reaches this point and gives Gecir in full screen
    // but SonrakiOran in the list. A Sonraki here has no column left to go to and ends as Gecir.
    const CanliEylem e = kip.tamEkran ? tus.tamEkran : tus.liste;
    return e == Sonraki ? Gecir : e;
}

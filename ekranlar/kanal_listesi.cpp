/*
 * Builds the category list and the channel list of the selected category, and passes the user's
 * layout changes on to Duzen before rebuilding. kategorileriKur refreshes the categories and then
 * runs kanallariKur, which gets the channels from Duzen, or from _tumuSuz for the list of all
 * channels, fits the row number to the result, fills the model and emits secimDegisti.
 * kategorileriKur has to run before anything that reads kat(), which needs at least one category.
 * The list of all channels is cached between calls, so a change that affects it must drop that
 * cache before the rebuild.
 */
#include "kanal_listesi.h"

#include "dil.h"
#include "duzen.h"
#include "metin.h"
#include "veri.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// --- Models ---------------------------------------------------------------------

int KategoriModeli::rowCount(const QModelIndex &ust) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return ust.isValid() ? 0 : int(m_liste.size());
}

QVariant KategoriModeli::data(const QModelIndex &i, int rol) const
{
    if (!i.isValid() || i.row() >= m_liste.size())
        return {};
    const Kategori &k = m_liste[i.row()];
    return rol == AdRolu ? k.ad : rol == IdRolu ? k.id : QVariant();
}

QHash<int, QByteArray> KategoriModeli::roleNames() const
{
    return {{AdRolu, "ad"}, {IdRolu, "katId"}};
}

void KategoriModeli::kur(const QList<Kategori> &liste)
{
    beginResetModel();
    m_liste = liste;
    endResetModel();
}

// Scans in list order and returns a row of the list as shown: in a filtered list that is the place
// among the matches, not in the unfiltered list.
qsizetype KanalDizisi::sidYeri(const QString &sid) const
{
    for (qsizetype i = 0; i < size(); ++i) {
        if ((*this)[i].sid == sid)
            return i;
    }
    return -1;
}

QList<Kanal> KanalDizisi::liste() const
{
    // Unfiltered, the QList is handed out implicitly shared, with no record copied; filtered, the
    // matches are copied out in order.
    if (!m_suzgecli)
        return m_liste;
    QList<Kanal> l;
    l.reserve(m_yerler.size());
    for (qsizetype i : m_yerler)
        l.append(m_liste[i]);
    return l;
}

int KanalModeli::rowCount(const QModelIndex &ust) const
{
    return ust.isValid() ? 0 : int(m_liste.size());
}

QVariant KanalModeli::data(const QModelIndex &i, int rol) const
{
    if (!i.isValid() || i.row() >= m_liste.size())
        return {};
    const Kanal &k = m_liste[i.row()];
    switch (rol) {
    case AdRolu:
        return k.ad;
    case SidRolu:
        return k.sid;
    case LogoRolu:
        return k.logo;
    case FavRolu:
        return m_fav.contains(k.sid);
    default:
        return {};
    }
}

QHash<int, QByteArray> KanalModeli::roleNames() const
{
    return {{AdRolu, "ad"}, {SidRolu, "sid"}, {LogoRolu, "logo"}, {FavRolu, "fav"}};
}

void KanalModeli::kur(const KanalDizisi &liste, const QStringList &favoriler)
{
    beginResetModel();
    m_liste = liste;
    // A set, because data() looks up the mark for each row the view asks about. It is a snapshot:
    // a changed favourite shows after the next kur.
    m_fav = QSet<QString>(favoriler.cbegin(), favoriler.cend());
    endResetModel();
}

// --- Building the lists -----------------------------------------------------------

KanalListesi::KanalListesi(Duzen &duzen, const Veri &veri, QObject *ust)
    : QObject(ust)
    , m_duzen(duzen)
    , m_veri(veri)
{}

const Kategori &KanalListesi::kat() const
{
    // std::clamp needs an upper bound of at least 0, so the list must not be empty here;
    // kategorileriKur ensures that with its fallback entry.
    return m_katListesi[std::clamp(m_katIndeks, 0, int(m_katListesi.size()) - 1)];
}

std::optional<Kanal> KanalListesi::secili() const
{
    if (m_kanalListesi.isEmpty())
        return std::nullopt;
    // A copy, so it outlives a rebuild of the list: sil() still reads the name from it after the
    // channel is gone.
    return m_kanalListesi[m_kanalIndeks];
}

int KanalListesi::katYeri(const QString &id) const
{
    for (int i = 0; i < m_katListesi.size(); ++i) {
        if (m_katListesi[i].id == id)
            return i;
    }
    return -1;
}

void KanalListesi::kategorileriKur()
{
    // The id is copied because kat() refers into the list that is replaced below.
    std::optional<QString> onceki;
    if (!m_katListesi.isEmpty())
        onceki = kat().id;

    m_katListesi = m_duzen.kategoriler(m_veri.tvKategoriler());
    if (m_katListesi.isEmpty())
        m_katListesi = {{Duzen::favori, dil(u"Favoriler"_s)}};

    const int yer = onceki ? katYeri(*onceki) : -1;
    // A category that is gone leaves its row number to the one now there, or to the last: row 5
    // with 4 categories left becomes row 3.
    m_katIndeks = yer >= 0 ? yer : std::clamp(m_katIndeks, 0, int(m_katListesi.size()) - 1);
    m_kategoriModeli.kur(m_katListesi);
    _tumTabaniniBirak(); // hidden categories and the adult setting shape the list of all channels
    kanallariKur();
}

void KanalListesi::kanallariKur()
{
    const Kategori &k = kat();
    if (k.id == Duzen::tumu) {
        _tumuSuz();
    } else {
        QList<Kanal> liste = m_duzen.kanallar(k.id, m_veri.gorunurKanallar());
        if (k.id == Duzen::sonIzlenen) {
            // Adult channels never show among the recently watched, whatever
            // the adult-content setting.
            liste.removeIf([this](const Kanal &c) { return m_veri.yetiskinKanal(c); });
        }
        m_kanalListesi = std::move(liste);
    }
    // A shorter list moves the selection to its last row: row 9 of a list now 4 long becomes 3. An
    // empty list gives 0, so code that indexes the list must check for empty first, as secili()
    // does.
    if (m_kanalIndeks >= m_kanalListesi.size())
        m_kanalIndeks = std::max(0, int(m_kanalListesi.size()) - 1);
    m_kanalModeli.kur(m_kanalListesi, m_duzen.fav);
    Q_EMIT secimDegisti();
}

void KanalListesi::_tumuSuz()
{
    // The folded names run parallel to m_tumTaban, so they are dropped with it. _tumTabaniniBirak
    // has by then cleared m_sonAranan too, which keeps old match positions from being applied to
    // the new base.
    if (!m_tumGecerli) {
        m_tumTaban = m_duzen.kanallar(Duzen::tumu, m_veri.gorunurKanallar());
        m_tumKatlanmis.clear();
        m_tumGecerli = true;
    }
    if (m_sorgu.isEmpty()) {
        m_kanalListesi = m_tumTaban;
        return;
    }
    // Names are folded once, at the first query, not at every keystroke.
    if (m_tumKatlanmis.size() != m_tumTaban.size()) {
        // Differing sizes mean the names are not folded yet for this base. Index i must mean the
        // same channel in both lists, hence one entry per channel, in the same order.
        m_tumKatlanmis.clear();
        m_tumKatlanmis.reserve(m_tumTaban.size());
        for (const Kanal &k : std::as_const(m_tumTaban))
            m_tumKatlanmis.append(Metin::aramaKatla(k.ad));
    }
    // A query that extends the previous one only narrows its matches.
    const QString aranan = Metin::aramaKatla(m_sorgu);
    QList<qsizetype> eslesen;
    // After "tr", the query "trt" checks the earlier matches alone, since a name containing "trt"
    // also contains "tr". Going back from "trt" to "tr" fails this test and scans all names.
    // Clearing the query in between does no harm: the positions still fit the same base.
    if (!m_sonAranan.isEmpty() && aranan.contains(m_sonAranan)) {
        for (qsizetype i : std::as_const(m_eslesen)) {
            if (m_tumKatlanmis[i].contains(aranan))
                eslesen.append(i);
        }
    } else {
        for (qsizetype i = 0; i < m_tumKatlanmis.size(); ++i) {
            if (m_tumKatlanmis[i].contains(aranan))
                eslesen.append(i);
        }
    }
    // Stored before the move below empties the local list; the next keystroke narrows from it.
    m_eslesen = eslesen;
    m_sonAranan = aranan;
    m_kanalListesi = KanalDizisi(m_tumTaban, std::move(eslesen));
}

// --- Selecting ----------------------------------------------------------------------

bool KanalListesi::konumla(const QString &sid, const std::optional<QString> &tercih)
{
    const std::optional<Kanal> kanal = m_veri.kanal(sid);
    if (!kanal)
        return false;
    // Switches to the category first, because the row can only be looked up in the rebuilt list.
    // In the list of all channels an active name filter may hide the channel, and then this fails.
    const auto sec = [this, &sid](int yer) {
        m_katIndeks = yer;
        kanallariKur();
        if (const int k = int(m_kanalListesi.sidYeri(sid)); k >= 0) {
            m_kanalIndeks = k;
            Q_EMIT secimDegisti();
            return true;
        }
        return false;
    };
    if (tercih) {
        if (const int t = katYeri(*tercih); t >= 0 && sec(t))
            return true;
    }
    // The favourites stand in when the channel's own category is not shown, not when that category
    // is shown but lacks the channel.
    int yer = katYeri(kanal->katId);
    if (yer < 0)
        yer = katYeri(Duzen::favori);
    return yer >= 0 && sec(yer);
}

bool KanalListesi::kategoriyeDon(const QString &katId, const QString &sid)
{
    const int yer = katYeri(katId);
    if (yer < 0 || katId == kat().id)
        return false;
    m_katIndeks = yer;
    kanallariKur();
    // sidYeri gives -1 for a missing channel, which becomes row 0. The rebuild has already emitted
    // secimDegisti with the old row number, so it is emitted again.
    m_kanalIndeks = int(std::max<qsizetype>(0, m_kanalListesi.sidYeri(sid)));
    Q_EMIT secimDegisti();
    return true;
}

void KanalListesi::ilkDoluKategoriyiSec()
{
    // Fetched once for all the categories tried. If none has channels, the selected category stays
    // as it was.
    const QList<Kanal> gorunur = m_veri.gorunurKanallar();
    for (int i = 0; i < m_katListesi.size(); ++i) {
        if (!m_duzen.kanallar(m_katListesi[i].id, gorunur).isEmpty()) {
            m_katIndeks = i;
            break;
        }
    }
    m_kanalIndeks = 0;
    kanallariKur();
}

bool KanalListesi::favorileriSec()
{
    const int yer = katYeri(Duzen::favori);
    if (yer >= 0)
        katSec(yer);
    return yer >= 0;
}

void KanalListesi::sorguDegis(const QString &metin)
{
    // The typed text keeps its spaces for the search field, while the filter uses the trimmed one.
    // In a category other than the list of all channels the query is stored but filters nothing.
    m_aramaMetni = metin;
    m_sorgu = metin.trimmed();
    m_kanalIndeks = 0;
    kanallariKur();
}

void KanalListesi::katSec(int indeks, bool ilkKanal)
{
    if (indeks < 0 || indeks >= m_katListesi.size())
        return;
    m_katIndeks = indeks;
    if (ilkKanal)
        m_kanalIndeks = 0;
    // With `ilkKanal` false the old row number is still set here, and the rebuild clamps it to the
    // new list.
    kanallariKur();
}

void KanalListesi::kanalSec(int indeks)
{
    if (indeks < 0 || indeks >= m_kanalListesi.size())
        return;
    m_kanalIndeks = indeks;
    Q_EMIT secimDegisti();
}

void KanalListesi::katOdaktaAyarla(bool odakta)
{
    m_katOdakta = odakta;
    Q_EMIT secimDegisti();
}

void KanalListesi::secimKaydir(int adim)
{
    if (m_katOdakta) {
        const int n = int(m_katListesi.size());
        // In C++ the remainder of a negative number is negative, so n is added before the second
        // one: from row 0 of 5, a step of -1 gives (-1 + 5) % 5 = 4. The new category starts at
        // its first channel.
        katSec(((m_katIndeks + adim) % n + n) % n);
    } else {
        kanalKaydir(adim);
    }
}

void KanalListesi::kanalKaydir(int adim)
{
    if (m_kanalListesi.isEmpty())
        return;
    const int n = int(m_kanalListesi.size());
    // The list itself is unchanged, so the signal is enough and the model is not reset.
    m_kanalIndeks = ((m_kanalIndeks + adim) % n + n) % n;
    Q_EMIT secimDegisti();
}

// --- Changing the layout ------------------------------------------------------------

bool KanalListesi::tasinabilir() const
{
    // The list of all channels keeps the server's order: an order stored for
    // it would never show, so it is not offered there, as with dragging.
    return !m_kanalListesi.isEmpty() && kat().id != Duzen::tumu;
}

bool KanalListesi::tasi(int adim)
{
    const int yeni = m_kanalIndeks + adim;
    if (yeni < 0 || yeni >= m_kanalListesi.size())
        return false;
    m_duzen.kanalTasi(kat().id, m_kanalListesi.liste(), m_kanalIndeks, yeni);
    // Set before the rebuild so that the signal it emits already carries the moved channel's new
    // row.
    m_kanalIndeks = yeni;
    _tumTabaniniBirak();
    kanallariKur();
    return true;
}

bool KanalListesi::surukleBirak(int eski, int yeni)
{
    if (tumde())
        return false;
    // Taking the row out shifts the later ones up by one: row 2 dropped at 5 ends at 4, and
    // dropped at 3 it stays at 2, which counts as no move. Dropping at n, below the last row, is
    // therefore valid when moving down.
    if (eski < yeni)
        --yeni;
    const int n = int(m_kanalListesi.size());
    if (eski == yeni || eski < 0 || eski >= n || yeni < 0 || yeni >= n)
        return false;
    m_duzen.kanalTasi(kat().id, m_kanalListesi.liste(), eski, yeni);
    m_kanalIndeks = yeni;
    _tumTabaniniBirak();
    kanallariKur();
    Q_EMIT bildirim(dil(u"Yeni sıra kaydedildi"_s));
    return true;
}

void KanalListesi::sil()
{
    const std::optional<Kanal> k = secili();
    if (!k)
        return;
    const QString katId = kat().id;
    m_duzen.kanalSil(katId, k->sid);
    // The row number is kept, so the channel that followed the deleted one becomes selected, or
    // the new last one after deleting at the end.
    _tumTabaniniBirak();
    kanallariKur();
    if (katId == Duzen::favori)
        Q_EMIT bildirim(dil(u"Favorilerden çıkarıldı"_s));
    else if (katId == Duzen::sonIzlenen)
        Q_EMIT bildirim(dil(u"Son izlenenlerden çıkarıldı"_s));
    else
        Q_EMIT bildirim(dil(u"{0} silindi (kategori menüsünden geri getirilebilir)"_s, k->ad));
}

void KanalListesi::favoriDegis()
{
    const std::optional<Kanal> k = secili();
    if (!k)
        return;
    const bool eklendi = m_duzen.favoriDegis(k->sid);
    // Refreshes the marks in the model and, when the favourites are selected, the rows too. The
    // cached list of all channels stays in use.
    kanallariKur();
    Q_EMIT bildirim(eklendi ? dil(u"Favorilere eklendi"_s) : dil(u"Favorilerden çıkarıldı"_s));
}

bool KanalListesi::siraVar() const
{
    return m_duzen.sira.contains(kat().id);
}

void KanalListesi::siraSifirla()
{
    m_duzen.sira.remove(kat().id);
    // The entry is removed directly from the map in Duzen, so saving is done here.
    m_duzen.kaydet();
    kanallariKur();
    Q_EMIT bildirim(dil(u"Sıra sıfırlandı"_s));
}

int KanalListesi::silinenSayisi() const
{
    return int(m_duzen.gizli.value(kat().id).size());
}

void KanalListesi::silinenleriGeriGetir()
{
    m_duzen.gizli.remove(kat().id);
    m_duzen.kaydet();
    _tumTabaniniBirak();
    kanallariKur();
    Q_EMIT bildirim(dil(u"Geri getirildi"_s));
}

void KanalListesi::katGizle()
{
    m_duzen.katGizleDegis(kat().id);
    // Must come before the rebuild, which reselects by the id of the current row. Left on the
    // hidden category, it would find no such id and keep the old row number instead of going to
    // the first.
    m_katIndeks = 0;
    kategorileriKur();
    Q_EMIT bildirim(dil(u"Gizlendi (Ayarlar → Kategoriler)"_s));
}

bool KanalListesi::favoride(const QString &sid) const
{
    return m_duzen.fav.contains(sid);
}

// --- What the columns show ------------------------------------------------------------

QString KanalListesi::katBasligi() const
{
    return dil(u"Kategori: [{0}/{1}]"_s, m_katIndeks + 1, m_katListesi.size());
}

QString KanalListesi::sayac() const
{
    const auto n = m_kanalListesi.size();
    // Shown counting from 1: row 0 of 12 reads [1/12], and an empty list reads [0/0].
    return u"[%1/%2]"_s.arg(n ? m_kanalIndeks + 1 : 0).arg(n);
}

bool KanalListesi::tumde() const
{
    return kat().id == Duzen::tumu;
}

QString KanalListesi::bosMetin() const
{
    const QString &id = kat().id;
    if (id == Duzen::tumu)
        return dil(u"Bu adla kanal bulunamadı"_s);
    if (id == Duzen::favori)
        return dil(u"Favori kanal yok. Kanala sağ tıklayıp \"Favorilere ekle\" deyin."_s);
    return dil(u"Bu kategoride kanal yok"_s);
}

QString KanalListesi::tasimaMetni() const
{
    const std::optional<Kanal> k = secili();
    return dil(u"↕ {0}   {1} / {2}      ↑ ↓ taşı · Enter bitir"_s, k ? k->ad : QString(), m_kanalIndeks + 1,
               m_kanalListesi.size());
}

// The movie and series details: what they share (the item, the loaded
// details, the buttons, the keys and opening the player), then each screen.
#include "detay.h"

#include "dil.h"
#include "gezgin.h"
#include "icerik.h"
#include "izleme.h"
#include "ureticiler.h"
#include "veri.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

// Negative durations count as zero. Minutes are reduced modulo 60 after the division, so 3907
// seconds give 1 hour, 65 % 60 = 5 minutes and 7 seconds, "1:05:07".
QString sureYaz(std::chrono::seconds d)
{
    const qint64 t = std::max<qint64>(0, d.count());
    const qint64 s = t / 3600, m = t / 60 % 60, sn = t % 60;
    const auto iki = [](qint64 v) { return u"%1"_s.arg(v, 2, 10, QChar(u'0')); };
    if (s == 0)
        return iki(m) + u':' + iki(sn);
    return QString::number(s) + u':' + iki(m) + u':' + iki(sn);
}

// --- What both screens share ------------------------------------------------------

Detay::Detay(Afis afis, Veri &veri, Izleme &izleme, QObject *ust)
    : Ekran(ust)
    , m_afis(std::move(afis))
    , m_veri(veri)
    , m_izleme(izleme)
{}

QVariantMap Detay::afisHaritasi() const
{
    return IcerikModeli::afisHaritasi(m_afis);
}

// The loaded rating wins over the list record's, and a "0" from either one comes out empty.
QString Detay::puan() const
{
    const Bilgi *b = _bilgi();
    const QString p = b && !b->puan.isEmpty() ? b->puan : m_afis.puan;
    return p == u"0" ? QString() : p; // the server's "no rating"
}

QString Detay::meta() const
{
    const Bilgi *b = _bilgi();
    if (!b)
        return {};
    // Empty parts are dropped before joining, so a missing duration leaves no doubled separator.
    QStringList l;
    for (const QString &s : {b->yil, b->sure, b->tarz}) {
        if (!s.isEmpty())
            l << s;
    }
    return l.join(u"  ·  "_s);
}

QString Detay::konu() const
{
    const Bilgi *b = _bilgi();
    return b ? b->konu : QString();
}

QString Detay::yonetmen() const
{
    const Bilgi *b = _bilgi();
    return b ? b->yonetmen : QString();
}

QString Detay::oyuncular() const
{
    const Bilgi *b = _bilgi();
    return b ? b->oyuncular : QString();
}

// Falls back to the item's own picture while nothing is loaded or the details bring no backdrop.
QString Detay::arkaPlan() const
{
    const Bilgi *b = _bilgi();
    return b && !b->arkaPlan.isEmpty() ? b->arkaPlan : m_afis.resim;
}

// The actions stay behind in C++; the view gets the labels and hands back a position in this list,
// which dugmeTikla resolves.
QVariantList Detay::dugmelerListesi() const
{
    QVariantList l;
    for (const Dugme &d : dugmeler())
        l << QVariantMap{{u"etiket"_s, d.etiket}, {u"birincil"_s, d.birincil}};
    return l;
}

// The list is rebuilt here, so the index is checked against the buttons as they stand now. The
// local copy also keeps the action alive while it runs.
void Detay::dugmeTikla(int sira)
{
    const QList<Dugme> l = dugmeler();
    if (sira < 0 || sira >= l.size())
        return;
    m_dugmeOdak = sira;
    _odakla(Dugmeler);
    l[sira].eylem();
}

void Detay::kapat()
{
    // Gezgin ignores the request unless this screen is on top and another one lies below it.
    Gezgin::ortak().kapat(this);
}

// Also asks the view to take the keyboard back, which _yenile does not, so a data refresh alone
// leaves the keyboard where it is.
void Detay::_odakla(Odak odak)
{
    m_odak = odak;
    Q_EMIT odakDegisti();
    Q_EMIT odakIstendi();
}

// The number of buttons follows the saved state, so the focus is clamped before the view hears of
// the change. With two buttons shrinking to one, index 1 becomes 0; an empty list also gives 0.
void Detay::_yenile()
{
    m_dugmeOdak = std::clamp(m_dugmeOdak, 0, std::max(0, int(dugmeler().size()) - 1));
    Q_EMIT degisti();
    Q_EMIT odakDegisti();
}

// The order of the tests matters: held modifiers first, then closing, then the lower pane, then a
// failure, and the buttons last. Shift is not in the mask and does not block a key.
bool Detay::tus(int tus, int degistiriciler, bool, const QString &)
{
    if (degistiriciler & (int(Qt::ControlModifier) | int(Qt::AltModifier) | int(Qt::MetaModifier)))
        return false;
    if (tus == Qt::Key_Escape || tus == Qt::Key_Backspace) {
        kapat();
        return true;
    }
    const bool ac = tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Space;
    if (m_odak != Dugmeler)
        return _altTus(tus);
    // While a failure stands, the buttons take nothing but the retry, and Down cannot reach the
    // lower pane from here.
    if (m_hata) {
        if (ac && tekrarDenenir()) {
            tekrarDene();
            return true;
        }
        return false;
    }
    const QList<Dugme> l = dugmeler();
    switch (tus) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (l.isEmpty())
            return false;
        // At either end the index stays put, yet the key still counts as taken.
        m_dugmeOdak = std::clamp(m_dugmeOdak + (tus == Qt::Key_Right ? 1 : -1), 0, int(l.size()) - 1);
        Q_EMIT odakDegisti();
        return true;
    default:
        // The size test covers an empty button list, where the focus is 0. Other keys, such as
        // Down, go on to the lower pane.
        if (ac && m_dugmeOdak < l.size()) {
            l[m_dugmeOdak].eylem();
            return true;
        }
        return _altTus(tus);
    }
}

// Completes when the player screen emits kapandi. This screen may be destroyed during that wait,
// so nothing here touches members afterwards, and callers must test their own QPointer before
// going on.
QCoro::Task<bool> Detay::_oynat(QList<Parca> parcalar, int ilk, std::optional<std::chrono::seconds> konum,
                                std::function<void(int)> degisince)
{
    const auto &uretici = EkranUreticileri::ortak().oynatici;
    if (!uretici || parcalar.isEmpty())
        co_return false;
    std::optional<double> baslangic;
    if (konum)
        baslangic = double(konum->count());
    Ekran *e = uretici(parcalar, ilk, baslangic, std::move(degisince));
    if (!e)
        co_return false;
    co_await Gezgin::ortak().acVeBekle(e);
    co_return true;
}

// --- Movie details ----------------------------------------------------------------------

FilmDetay::FilmDetay(Afis afis, Veri &veri, Izleme &izleme, QObject *ust)
    : Detay(std::move(afis), veri, izleme, ust)
{
    // Started here and not in the base constructor, because _yenile calls dugmeler(), which is
    // pure virtual there.
    _yukle();
}

// A failed load sets no error: m_bilgi stays empty, the getters fall back to the list record, and
// the buttons still work.
QCoro::Task<> FilmDetay::_yukle()
{
    QPointer<FilmDetay> ben = this;
    std::optional<Bilgi> sonuc;
    if (const std::shared_ptr<const Xtream> x = m_veri.istemci()) {
        try {
            sonuc = co_await x->filmBilgi(m_afis.id);
        } catch (const std::exception &) {
            // No message: the screen keeps what the list record carries.
        }
    }
    // The screen can be closed and deleted while the request runs; members may be touched only
    // after this test.
    if (!ben)
        co_return;
    if (sonuc)
        m_bilgi = std::move(sonuc);
    m_yukleniyor = false;
    _yenile();
}

// One button without a saved position, two with one. A position of 754 seconds labels the first
// with "12:34" and starts there, while the second passes no position and so starts over.
QList<Detay::Dugme> FilmDetay::dugmeler() const
{
    auto *ben = const_cast<FilmDetay *>(this);
    const std::optional<std::chrono::seconds> p = m_izleme.konum(anahtar());
    if (!p)
        return {{dil(u"▶  İzle"_s), true, [ben] { ben->_izle(std::nullopt); }}};
    return {{dil(u"▶  Devam et  {0}"_s, sureYaz(*p)), true, [ben, p] { ben->_izle(p); }},
            {dil(u"↺  Baştan izle"_s), false, [ben] { ben->_izle(std::nullopt); }}};
}

QCoro::Task<> FilmDetay::_izle(std::optional<std::chrono::seconds> baslangic)
{
    QPointer<FilmDetay> ben = this;
    // The loaded details know the file extension best; the list record's is used when they are
    // absent or leave it empty.
    const QString uzanti = m_bilgi && !m_bilgi->uzanti.isEmpty() ? m_bilgi->uzanti : m_afis.uzanti;
    // Recorded before the player opens, so that it leads the continue list
    // even when playback then fails.
    m_izleme.devamEkle(DevamKaydi::film(m_afis.id, m_afis.ad, m_afis.resim, m_afis.puan, uzanti));
    const std::shared_ptr<const Xtream> x = m_veri.istemci();
    if (x) {
        QList<Parca> parcalar;
        // The entry carries the same key that dugmeler() looks the position up with.
        parcalar.append(Parca{x->filmAdresi(m_afis.id, uzanti), m_afis.ad, QString(), anahtar()});
        co_await _oynat(parcalar, 0, baslangic, std::function<void(int)>());
    }
    if (!ben)
        co_return;
    // The buttons now show the position the player saved.
    m_dugmeOdak = 0;
    _yenile();
    Q_EMIT odakIstendi();
}

// --- Series details ------------------------------------------------------------------------

DiziDetay::DiziDetay(Afis afis, Veri &veri, Izleme &izleme, QObject *ust)
    : Detay(std::move(afis), veri, izleme, ust)
{
    _yukle();
}

// The kind of failure is kept only as its message, so this text must stay identical to the one
// _yukle sets, or the retry disappears. A series without episodes offers none.
bool DiziDetay::tekrarDenenir() const
{
    return m_hata && *m_hata == dil(u"Bölümler yüklenemedi"_s);
}

QCoro::Task<> DiziDetay::_yukle()
{
    QPointer<DiziDetay> ben = this;
    // Each load takes a new number. If a retry starts load 2 while load 1 still waits, load 1
    // finds m_nesil at 2 when it resumes and leaves without touching the newer state.
    const quint64 nesil = ++m_nesil;
    m_yukleniyor = true;
    m_hata.reset();
    _yenile();

    std::optional<DiziBilgi> sonuc;
    if (const std::shared_ptr<const Xtream> x = m_veri.istemci()) {
        try {
            sonuc = co_await x->diziBilgi(m_afis.id);
        } catch (const std::exception &) {}
    }
    if (!ben || m_nesil != nesil)
        co_return;
    if (sonuc) {
        // Looked up before the move below, while sonuc still holds the seasons; the result is a
        // copy and does not depend on it.
        const std::optional<Bolum> son = _sonBolum(*sonuc);
        m_dizi = std::move(sonuc);
        // The season of the last watched episode is preferred, then the lowest season number. A
        // failed load skips this and leaves m_dizi and m_sezon as they were.
        if (son)
            m_sezon = son->sezon;
        else if (!m_dizi->sezonlar.isEmpty())
            m_sezon = m_dizi->sezonlar.firstKey();
        else
            m_sezon.reset();
        if (m_dizi->sezonlar.isEmpty())
            m_hata = dil(u"Bu dizide bölüm yok"_s);
    } else {
        m_hata = dil(u"Bölümler yüklenemedi"_s);
    }
    m_yukleniyor = false;
    // The tab focus is a position in key order, not a season number: with seasons 1, 2 and 4,
    // season 4 gives 2.
    if (m_sezon)
        m_sezonOdak = int(std::distance(m_dizi->sezonlar.keyBegin(),
                                        std::find(m_dizi->sezonlar.keyBegin(), m_dizi->sezonlar.keyEnd(), *m_sezon)));
    _yenile();
}

// Takes the first continue record of this series and searches every season for its episode id, so
// an episode that moved to another season is still found.
std::optional<Bolum> DiziDetay::_sonBolum(const DiziBilgi &bilgi) const
{
    for (const DevamKaydi &k : m_izleme.devamListesi(u"dizi"_s)) {
        if (k.id() != m_afis.id)
            continue;
        const QString bolum = k.metin("bolum");
        for (const QList<Bolum> &sezon : bilgi.sezonlar) {
            for (const Bolum &b : sezon) {
                if (b.id == bolum)
                    return b;
            }
        }
        return std::nullopt; // the series changed on the server
    }
    return std::nullopt;
}

// A title that merely repeats the series name counts as missing and gives the numbered form.
QString DiziDetay::_bolumAd(const Bolum &b) const
{
    if (!b.ad.isEmpty() && b.ad != m_afis.ad)
        return b.ad;
    return dil(u"{0}. Bölüm"_s, b.no);
}

QString DiziDetay::_satirBasligi(const Bolum &b) const
{
    // An untitled episode reads "3. Bölüm" (in any language, its translated
    // form), never "3. 3. Bölüm".
    const QString ad = _bolumAd(b);
    // The first test catches a Turkish numbered title from the server under another interface
    // language, the second the translated form. Any other title gets its number, as in "3. Pilot".
    if (ad == u"%1. Bölüm"_s.arg(b.no) || ad == dil(u"{0}. Bölüm"_s, b.no))
        return ad;
    return QString::number(b.no) + u". "_s + ad;
}

void DiziDetay::_devamYaz(const Bolum &b)
{
    m_izleme.devamEkle(
        DevamKaydi::dizi(m_afis.id, m_afis.ad, m_afis.resim, m_afis.puan, b.id, u"S%1 B%2"_s.arg(b.sezon).arg(b.no)));
}

// Keeps one entry per episode in the order of the season, because _izle uses the same index for
// both lists. Without a client the list is empty and _oynat opens nothing.
QList<Parca> DiziDetay::_parcalar(const QList<Bolum> &sezon) const
{
    QList<Parca> l;
    const std::shared_ptr<const Xtream> x = m_veri.istemci();
    if (!x)
        return l;
    for (const Bolum &e : sezon) {
        const QString ad = _bolumAd(e);
        // Keeps an untitled episode from having its number repeated after the season and episode.
        const QString ek = ad == dil(u"{0}. Bölüm"_s, e.no) ? QString() : u" · "_s + ad;
        l << Parca{x->bolumAdresi(e), m_afis.ad, dil(u"{0}. Sezon · {1}. Bölüm{2}"_s, e.sezon, e.no, ek),
                   bolumAnahtari(e)};
    }
    return l;
}

// The episode is taken by value, since a reference could dangle once the coroutine is suspended.
QCoro::Task<> DiziDetay::_izle(Bolum bolum, std::optional<std::chrono::seconds> konum)
{
    if (!m_dizi)
        co_return;
    QPointer<DiziDetay> ben = this;
    const QList<Bolum> sezon = m_dizi->sezonlar.value(bolum.sezon);
    _devamYaz(bolum);
    int ilk = 0;
    for (int i = 0; i < sezon.size(); ++i) {
        if (sezon[i].id == bolum.id)
            ilk = i;
    }
    // The player moving on to another episode keeps the continue record on it.
    const auto degisince = [ben, sezon](int j) {
        // The season list is captured by copy, so j still matches the playlist if m_dizi is
        // replaced during playback.
        if (ben && j >= 0 && j < sezon.size())
            ben->_devamYaz(sezon[j]);
    };
    co_await _oynat(_parcalar(sezon), ilk, konum, degisince);
    if (!ben)
        co_return;
    // The button can start an episode outside the selected season, so the tab follows the recorded
    // episode once the player has closed.
    if (const std::optional<Bolum> son = _sonBolum(*m_dizi)) {
        m_sezon = son->sezon;
        m_sezonOdak = int(std::distance(m_dizi->sezonlar.keyBegin(),
                                        std::find(m_dizi->sezonlar.keyBegin(), m_dizi->sezonlar.keyEnd(), *m_sezon)));
    }
    _yenile();
    Q_EMIT odakIstendi();
}

// Offers at most one button: the first episode when nothing is recorded, the next one when the
// recorded one is finished, else the recorded one with its position.
QList<Detay::Dugme> DiziDetay::dugmeler() const
{
    if (!m_dizi || m_dizi->sezonlar.isEmpty())
        return {};
    auto *ben = const_cast<DiziDetay *>(this);
    const std::optional<Bolum> son = _sonBolum(*m_dizi);
    if (!son) {
        const QList<Bolum> &ilkSezon = m_dizi->sezonlar.first();
        if (ilkSezon.isEmpty())
            return {};
        const Bolum f = ilkSezon.first();
        return {{dil(u"▶  İzle: S{0} B{1}"_s, f.sezon, f.no), true, [ben, f] { ben->_izle(f); }}};
    }
    const Bolum l = *son;
    const QString k = bolumAnahtari(l);
    const std::optional<std::chrono::seconds> p = m_izleme.konum(k);
    const QList<Bolum> sezon = m_dizi->sezonlar.value(l.sezon);
    // An episode that is not found leaves i at the list's size, and the test below fails. So does
    // the last of 8 episodes: i is 7 and 8 < 8 is false, which keeps the resume button.
    qsizetype i = 0;
    while (i < sezon.size() && sezon[i].id != l.id)
        ++i;
    // The next episode, never across a season.
    if (m_izleme.bitti(k) && i + 1 < sezon.size()) {
        const Bolum n = sezon[i + 1];
        return {{dil(u"▶  Sıradaki: S{0} B{1}"_s, n.sezon, n.no), true,
                 [ben, n] { ben->_izle(n, ben->m_izleme.konum(bolumAnahtari(n))); }}};
    }
    const QString zaman = p ? u"  "_s + sureYaz(*p) : QString();
    return {{dil(u"▶  Devam et: S{0} B{1}{2}"_s, l.sezon, l.no, zaman), true, [ben, l, p] { ben->_izle(l, p); }}};
}

QVariantList DiziDetay::sezonlar() const
{
    QVariantList l;
    if (!m_dizi || m_dizi->sezonlar.isEmpty())
        return l;
    for (auto it = m_dizi->sezonlar.keyBegin(); it != m_dizi->sezonlar.keyEnd(); ++it)
        l << QVariantMap{{u"no"_s, *it}, {u"etiket"_s, dil(u"{0}. Sezon"_s, *it)}};
    return l;
}

QList<Bolum> DiziDetay::seciliSezon() const
{
    if (!m_dizi || !m_sezon)
        return {};
    return m_dizi->sezonlar.value(*m_sezon);
}

QVariantList DiziDetay::bolumSatirlari() const
{
    QVariantList l;
    for (const Bolum &b : seciliSezon()) {
        const QString k = bolumAnahtari(b);
        // A finished episode shows a full bar whatever progress is stored.
        const double ilerleme = m_izleme.bitti(k) ? 1.0 : m_izleme.ilerleme(k);
        l << QVariantMap{{u"baslik"_s, _satirBasligi(b)},
                         {u"sure"_s, b.sure},
                         {u"konu"_s, b.konu},
                         {u"resim"_s, b.resim},
                         {u"ilerleme"_s, ilerleme}};
    }
    return l;
}

// Takes a tab position, the same order sezonlar() lists: for seasons 1, 2 and 4, position 2
// selects season 4. The episode focus returns to the top, as the old row means nothing in the new
// season.
void DiziDetay::sezonSec(int sira)
{
    if (!m_dizi || sira < 0 || sira >= m_dizi->sezonlar.size())
        return;
    m_sezon = *std::next(m_dizi->sezonlar.keyBegin(), sira);
    m_sezonOdak = sira;
    m_bolumOdak = 0;
    _yenile();
}

void DiziDetay::bolumTikla(int sira)
{
    const QList<Bolum> l = seciliSezon();
    if (sira < 0 || sira >= l.size())
        return;
    m_bolumOdak = sira;
    _odakla(Bolumler);
    _bolumIzle(l[sira]);
}

void DiziDetay::_bolumIzle(const Bolum &b)
{
    _izle(b, m_izleme.konum(bolumAnahtari(b)));
}

// Until a series with seasons is loaded no key is taken, so the focus cannot move to empty tabs.
bool DiziDetay::_altTus(int tus)
{
    if (!m_dizi || m_dizi->sezonlar.isEmpty())
        return false;
    const bool ac = tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Space;
    const int sezonSayisi = int(m_dizi->sezonlar.size());
    const int bolumSayisi = int(seciliSezon().size());
    switch (m_odak) {
    case Dugmeler:
        if (tus != Qt::Key_Down)
            return false;
        _odakla(Sezonlar);
        return true;
    case Sezonlar:
        // Left and Right move only the highlight; the episode list changes when the season is
        // confirmed, so m_sezonOdak and m_sezon may differ meanwhile.
        if (tus == Qt::Key_Left || tus == Qt::Key_Right) {
            m_sezonOdak = std::clamp(m_sezonOdak + (tus == Qt::Key_Right ? 1 : -1), 0, sezonSayisi - 1);
            Q_EMIT odakDegisti();
        } else if (ac) {
            sezonSec(m_sezonOdak);
        } else if (tus == Qt::Key_Up) {
            _odakla(Dugmeler);
        } else if (tus == Qt::Key_Down) {
            // In a season without episodes the key is taken but the focus stays on the tabs.
            if (bolumSayisi > 0) {
                m_bolumOdak = std::clamp(m_bolumOdak, 0, bolumSayisi - 1);
                _odakla(Bolumler);
            }
        } else {
            return false;
        }
        return true;
    case Bolumler: {
        // The keys below only compute a target, which may lie outside the list until the clamp:
        // from row 9 of 12, Page Down aims at 14 and lands on 11.
        int hedef = m_bolumOdak;
        switch (tus) {
        case Qt::Key_Up:
            if (m_bolumOdak == 0) {
                _odakla(Sezonlar);
                return true;
            }
            hedef = m_bolumOdak - 1;
            break;
        case Qt::Key_Down:
            hedef = m_bolumOdak + 1;
            break;
        case Qt::Key_PageUp:
            hedef = m_bolumOdak - 5;
            break;
        case Qt::Key_PageDown:
            hedef = m_bolumOdak + 5;
            break;
        case Qt::Key_Home:
            hedef = 0;
            break;
        case Qt::Key_End:
            hedef = bolumSayisi - 1;
            break;
        default:
            if (ac && m_bolumOdak < bolumSayisi) {
                _bolumIzle(seciliSezon()[m_bolumOdak]);
                return true;
            }
            return tus == Qt::Key_Left || tus == Qt::Key_Right; // nothing beside the list
        }
        // The inner maximum keeps the upper bound from falling to -1, below the lower one, when
        // there are no rows.
        m_bolumOdak = std::clamp(hedef, 0, std::max(0, bolumSayisi - 1));
        Q_EMIT odakDegisti();
        return true;
    }
    }
    return false;
}

// The film and episode player: the playlist, opening an item, resume points,
// the end of an item, failure detection, seeking, volume, speed, picture
// fit, full screen, the bars' hiding, the speed and track menus and the keys.
#include "oynatici_ekran.h"

#include "ag.h"
#include "ayar.h"
#include "dil.h"
#include "gezgin.h"
#include "izleme.h"
#include "pencere.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

// Plays one item of a list at a time on a single engine that the caller's factory makes. Moving to
// an item saves the old one's position, changes the index m_i, looks up the new item's stored
// position and hands the open to m_oynatma, which reports back when loading ends or is given up.
// Engine signals then drive the bars, the messages and the desktop's media state. Until
// m_oynatma.yuklendi() holds, the engine's figures may belong to the previous item, so they are
// not stored. m_kapandi is set once on closing, and the handlers that can still run afterwards
// test it.
Q_LOGGING_CATEGORY(lcFilm, "tovarin.film")

// --- The menu ----------------------------------------------------------------------------

OynaticiMenusu::OynaticiMenusu(QPointF nokta, QList<Satir> satirlar, QObject *ust)
    : Diyalog(ust)
    , m_nokta(nokta)
    , m_satirlar(std::move(satirlar))
{
    // The highlight starts on the first checked choice, else on the first choice. With the rows
    // heading, choice, checked choice, m_secili becomes 1, then 2, and the loop stops. Without a
    // choice it keeps its initial value, which tus() tests for being negative.
    for (int i = 0; i < m_satirlar.size(); ++i) {
        if (m_satirlar[i].tur != Tur::Secim)
            continue;
        if (m_secili < 0 || m_satirlar[i].isaretli) {
            m_secili = i;
            if (m_satirlar[i].isaretli)
                break;
        }
    }
}

QVariantList OynaticiMenusu::satirlar() const
{
    // Indexed by the number of the Tur value, so the order here must follow the enum.
    static const QString turler[] = {u"baslik"_s, u"secim"_s, u"bilgi"_s, u"ayirici"_s};
    QVariantList l;
    for (const Satir &s : m_satirlar)
        l << QVariantMap{{u"tur"_s, turler[int(s.tur)]}, {u"etiket"_s, s.etiket}, {u"yukseklik"_s, s.yukseklik}};
    return l;
}

bool OynaticiMenusu::tus(int tus)
{
    switch (tus) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int n = int(m_satirlar.size());
        // Going up is n - 1 steps forward modulo n, which avoids a negative index: with 5 rows,
        // from row 0, (0 + 4) % 5 is 4.
        const int adim = tus == Qt::Key_Up ? n - 1 : 1;
        // Skips headings, notes and separators. At most n steps are taken, the last of which lands
        // on the starting row, so a menu with a single choice ends the loop and vurgula() ignores
        // the unchanged row.
        for (int i = 1, j = m_secili; m_secili >= 0 && i <= n; ++i) {
            j = (j + adim) % n;
            if (m_satirlar[j].tur == Tur::Secim) {
                vurgula(j);
                break;
            }
        }
        break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        sec(m_secili);
        break;
    case Qt::Key_Escape:
    case Qt::Key_Back:
    case Qt::Key_Backspace:
        vazgec();
        break;
    default:
        break;
    }
    // Unknown keys count as handled too, so none reaches the player under the menu.
    return true;
}

void OynaticiMenusu::sec(int satir)
{
    // The range check also covers Enter in a menu with no choice, where m_secili is still
    // negative.
    if (satir >= 0 && satir < m_satirlar.size() && m_satirlar[satir].tur == Tur::Secim)
        bitir(m_satirlar[satir].deger);
}

void OynaticiMenusu::vurgula(int satir)
{
    if (satir < 0 || satir >= m_satirlar.size() || satir == m_secili || m_satirlar[satir].tur != Tur::Secim)
        return;
    m_secili = satir;
    Q_EMIT seciliDegisti();
}

// --- The screen ----------------------------------------------------------------------------

double OynaticiEkran::s_hiz = 1.0;

const QList<double> &OynaticiEkran::hizlar()
{
    // Kept in ascending order because hizAdim() moves by position, and 1.0 must be present as its
    // fallback. These values are exact in binary, so comparing them with == and indexOf() works.
    static const QList<double> h{0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 5.0};
    return h;
}

OynaticiIstegi OynaticiEkran::oynaticiIstegi(const Ayar &ayar)
{
    OynaticiIstegi istek;
    // The cast comes first so that the whole product is computed in 64 bits: a setting of 32 gives
    // 67108864, and one of 1024 gives 2147483648, which a 32-bit int could not hold.
    istek.tampon = qint64(ayar.tampon()) * 2 * 1024 * 1024;
    istek.donanimCozme = ayar.donanim();
    istek.sonundaBekle = true;
    istek.altyazi = {altyaziBoyu, altyaziYanKenari, altyaziKenari(true)};
    istek.baslik = u"Tovarin TV"_s;
    return istek;
}

const OynatmaKurallari &OynaticiEkran::oynatmaKurallari()
{
    static const OynatmaKurallari kurallar = [] {
        OynatmaKurallari k;
        k.vazgecmeSuresi = 4;
        k.goruntuOku = false;
        return k;
    }();
    return kurallar;
}

OynaticiEkran::OynaticiEkran(Baglam baglam, OynaticiUretici uretici, QList<Parca> parcalar, int ilk,
                             std::optional<double> konum, Degisince degisince, QObject *ust, Uyku uyku)
    : Ekran(ust)
    , m_baglam(baglam)
    , m_parcalar(std::move(parcalar))
    , m_degisince(std::move(degisince))
    // The open is always the current item's.
    , m_oynatma(
          oynatmaKurallari(), [this](const QString &) { return std::optional(_parca().adres); },
          {{u"User-Agent"_s, QString::fromLatin1(Ag::yayinKimligi)}}, std::move(uyku), this)
{
    if (m_parcalar.isEmpty())
        m_parcalar.append(Parca{}); // a caller's mistake: an empty item fails to open and says so
    // An index outside the list falls on the nearest end: with 3 items, 7 becomes 2 and -1 becomes
    // 0. The list must not be empty here, or the upper bound would lie below the lower one.
    m_i = std::clamp(ilk, 0, int(m_parcalar.size()) - 1);

    const auto kur = [this](QTimer &t, std::chrono::milliseconds aralik, bool tekSefer, auto isleyici) {
        t.setInterval(aralik);
        t.setSingleShot(tekSefer);
        connect(&t, &QTimer::timeout, this, isleyici);
    };
    // Only the saving timer repeats. The other two fire once and are started again by the event
    // they wait on.
    kur(m_kayit, kayitAraligi, false, &OynaticiEkran::kayitZamani);
    kur(m_gizleme, gizlemeSuresi, true, &OynaticiEkran::gizlemeZamani);
    kur(m_tiklama, tiklamaSuresi, true, &OynaticiEkran::tiklamaZamani);
    connect(this, &Ekran::kapandi, this, &OynaticiEkran::_kapat);
    // These signals cover the state that medya() reads, so the desktop's controls are told of each
    // such change.
    for (auto sinyal : {&OynaticiEkran::parcaDegisti, &OynaticiEkran::durumDegisti, &OynaticiEkran::konumDegisti,
                        &OynaticiEkran::sesDegisti})
        connect(this, sinyal, this, [this] { medyaDegisti(); });
    // Connected after _kapat(), and slots run in the order of connection: by now m_kapandi is set,
    // so medya() answers with an empty state.
    connect(this, &Ekran::kapandi, this, [this] { medyaDegisti(); });

    Oynatici *o = uretici(oynaticiIstegi(m_baglam.ayar), this);
    m_oynatici = o;
    // The picture fit follows the setting, also when the key changes it.
    o->oranAyarla(m_baglam.ayar.oran());
    // The engine is the context object, so this connection ends with it and the captured pointer
    // is not used after its deletion.
    connect(&m_baglam.ayar, &Ayar::oranDegisti, o, [o, &ayar = m_baglam.ayar] { o->oranAyarla(ayar.oran()); });
    m_oynatma.oynaticiAyarla(o);
    m_oynatma.izle();
    connect(&m_oynatma, &OynatmaDenetimi::vazgecildi, this, &OynaticiEkran::_vazgecildi);
    connect(&m_oynatma, &OynatmaDenetimi::acilisBitti, this, [this] {
        Q_EMIT durumDegisti();
        Q_EMIT konumDegisti();
    });
    // Subtitles stand clear of the bottom bar while it shows.
    connect(this, &OynaticiEkran::cubukDegisti, o, [this, o] { o->altyaziKenariAyarla(altyaziKenari(m_cubuk)); });
    // Kept so that _kapat() can cut them: the engine outlives the closing for a while and could
    // still emit.
    m_abonelikler = {
        connect(o, &Oynatici::bitti, this, &OynaticiEkran::_sonaGeldi),
        connect(o, &Oynatici::sureDegisti, this,
                [this](double sure) {
                    // A duration that arrives after the open was given up means the item did load,
                    // so the error message is withdrawn.
                    if (sure > 0 && !m_hata.isEmpty() && !m_kapandi) {
                        m_hata.clear();
                        Q_EMIT durumDegisti();
                    }
                    Q_EMIT konumDegisti();
                }),
        connect(o, &Oynatici::caliyorDegisti, this,
                [this] {
                    Q_EMIT durumDegisti();
                    // The hide timer fires once and does nothing while paused, so resuming has to
                    // start it again.
                    _gizleKur();
                }),
        connect(o, &Oynatici::konumDegisti, this, &OynaticiEkran::konumDegisti),
        connect(o, &Oynatici::tamponDegisti, this, &OynaticiEkran::durumDegisti),
        connect(o, &Oynatici::sesDegisti, this, &OynaticiEkran::sesDegisti),
    };
    m_kayit.start();
    // Has to come after the connections and m_oynatici above: _ac() returns without an engine, and
    // what the open emits must find its handlers.
    _ac(konum);
}

OynaticiEkran::~OynaticiEkran()
{
    // Covers a screen destroyed without having been closed, so that the position is still saved
    // and full screen left.
    if (!m_kapandi)
        _kapat();
}

void OynaticiEkran::_kapat()
{
    // Reached from the kapandi signal and from the destructor; the second call must do nothing.
    if (m_kapandi)
        return;
    // Must come before m_kapandi is set, because _konumKaydet() does nothing on a closed screen.
    _konumKaydet();
    m_kapandi = true;
    // Cut before the engine is stopped, so that what it emits while stopping cannot run this
    // screen's handlers.
    for (const QMetaObject::Connection &c : std::as_const(m_abonelikler))
        disconnect(c);
    m_abonelikler.clear();
    for (QTimer *t : {&m_kayit, &m_gizleme, &m_tiklama})
        t->stop();
    m_oynatma.birak();
    if (m_oynatici) {
        // Silence at once; the engine itself goes with the view, which may
        // still be fading out.
        m_oynatici->durdur();
        m_oynatici->deleteLater();
    }
    // Leaving the player always leaves the window's full screen.
    m_baglam.pencere.tamEkran(false);
}

// --- Opening and moving through the playlist -----------------------------------------------------

void OynaticiEkran::_ac(std::optional<double> baslangic)
{
    if (m_kapandi || !m_oynatici)
        return;
    m_hata.clear();
    m_bitti = false;
    // A new open plays at once, also after the engine paused itself at the
    // end of an item.
    m_oynatma.oynat(_parca().anahtar, baslangic);
    // s_hiz is static, so a speed chosen in one player also applies to the next item and to a
    // player opened later.
    if (s_hiz != 1.0)
        m_oynatici->hizAyarla(s_hiz);
    Q_EMIT durumDegisti();
    Q_EMIT konumDegisti();
    _cubukGoster();
}

void OynaticiEkran::git(int sira)
{
    // Callers may pass m_i - 1 or m_i + 1 unchecked: an index beyond either end leaves the current
    // item playing.
    if (m_kapandi || sira < 0 || sira >= m_parcalar.size())
        return;
    // Saved while m_i still names the old item, since the position is stored under the current
    // item's key.
    _konumKaydet();
    m_i = sira;
    Q_EMIT parcaDegisti();
    if (m_degisince)
        m_degisince(sira);
    if (m_kapandi)
        return; // the listener closed the player
    // The stored position is in whole seconds: 754 s opens at 754.0. Without one, the open gets no
    // starting position.
    const std::optional<std::chrono::seconds> kaldigi = m_baglam.izleme.konum(_parca().anahtar);
    _ac(kaldigi ? std::optional<double>(double(kaldigi->count())) : std::nullopt);
}

bool OynaticiEkran::_sureBilinir() const
{
    // Until the item's open has loaded, the engine's duration and position
    // may still be the previous item's.
    return m_oynatici && m_oynatma.yuklendi() && m_oynatici->sure() > 0;
}

void OynaticiEkran::_konumKaydet(bool bitti)
{
    if (m_kapandi || !_sureBilinir())
        return; // an item that never started leaves the history untouched
    const double sure = m_oynatici->sure();
    // At the end the position is written as the full duration, whatever the engine reports: a
    // two-hour film is stored as 7200 s of 7200 s.
    const double konum = bitti ? sure : m_oynatici->konum();
    // Rounds to the nearest microsecond and turns negatives into 0: 12.3456789 s becomes 12345679.
    const auto us = [](double sn) { return std::chrono::microseconds(std::llround(std::max(0.0, sn) * 1e6)); };
    // The store hands the write to its own thread: this costs the UI thread
    // a snapshot of the history, not the disk.
    m_baglam.izleme.konumYaz(_parca().anahtar, us(konum), us(sure));
}

void OynaticiEkran::_sonaGeldi()
{
    if (m_kapandi || !m_oynatma.yuklendi())
        return; // an item that never loaded has no end; its failure is reported as such
    _konumKaydet(true);
    if (sonrakiVar()) {
        bildir(dil(u"Sonraki bölüm"_s));
        git(m_i + 1);
        return;
    }
    // The last item has ended. The bars are shown here directly because _cubukGoster() would start
    // the hide timer again, and they are to stay beside the replay button.
    m_bitti = true;
    m_gizleme.stop();
    Q_EMIT durumDegisti();
    if (!m_cubuk) {
        m_cubuk = true;
        Q_EMIT cubukDegisti();
    }
}

// --- Failures ----------------------------------------------------------------------------------

void OynaticiEkran::_vazgecildi()
{
    // m_hata doubles as the failed flag. A failure already on show is kept, and _ac() or a late
    // duration clears it.
    if (m_kapandi || !m_hata.isEmpty())
        return;
    m_hata = dil(u"Video açılamadı"_s);
    Q_EMIT durumDegisti();
}

QString OynaticiEkran::mesajDugmesi() const
{
    // A failure takes precedence over the end of the item; mesajDugmesiTikla() tests in the same
    // order, so the label matches what the button does.
    if (!m_hata.isEmpty())
        return dil(u"Tekrar dene"_s);
    if (m_bitti)
        return dil(u"Baştan izle"_s);
    return {};
}

void OynaticiEkran::mesajDugmesiTikla()
{
    if (!m_hata.isEmpty()) {
        // Where the item stopped; an item that never loaded has no place of
        // its own (the engine may still report the previous item's).
        const double konum = m_oynatici && m_oynatma.yuklendi() ? m_oynatici->konum() : 0;
        _ac(konum > 0 ? std::optional(konum) : std::nullopt);
    } else if (m_bitti) {
        _ac(std::nullopt);
    }
    Q_EMIT odakIstendi();
}

bool OynaticiEkran::donuyor() const
{
    // Busy means that the open has not loaded yet or the engine is filling its buffer. A failed or
    // finished item is never busy.
    return m_hata.isEmpty() && !m_bitti && (!m_oynatma.yuklendi() || (m_oynatici && m_oynatici->tamponda()));
}

// --- Pause, seeking, volume ----------------------------------------------------------------------

void OynaticiEkran::oynatDuraklat()
{
    if (m_oynatici)
        m_oynatici->duraklatDegistir();
    _cubukGoster();
}

void OynaticiEkran::fareHareketi(double x, double y)
{
    const QPointF p(x, y);
    // An event at the same point is not a movement; letting it through would restart the hide
    // timer and keep the bars up under a resting mouse.
    if (m_fare && *m_fare == p)
        return;
    m_fare = p;
    _cubukGoster();
}

void OynaticiEkran::videoTikla()
{
    // The pause waits for tiklamaSuresi, since the first click of a double click looks just like a
    // single one.
    m_tiklama.start();
}

void OynaticiEkran::videoCiftTikla()
{
    // Cancels the waiting pause, so a double click changes full screen without also pausing.
    m_tiklama.stop();
    tamEkran();
}

void OynaticiEkran::tiklamaZamani()
{
    m_tiklama.stop();
    if (!m_kapandi)
        oynatDuraklat();
}

void OynaticiEkran::sar(double fark)
{
    if (!m_oynatici)
        return;
    // Skipping back near the start stops at 0: from 4 s, -10 gives 0.
    double hedef = std::max(0.0, m_oynatici->konum() + fark);
    const double sure = m_oynatici->sure();
    // Skipping past the end stops a second short of it: at 95 s of 100, +10 gives 105, then 99.
    // With an unknown duration there is no upper limit. In an item under a second long, sure - 1
    // is negative, which the max below turns into 0.
    if (sure > 0 && hedef > sure)
        hedef = sure - 1;
    m_oynatici->sar(std::max(0.0, hedef));
    _cubukGoster();
}

double OynaticiEkran::ses() const
{
    return m_oynatici ? std::clamp(m_oynatici->ses(), 0.0, 100.0) : 100.0;
}

void OynaticiEkran::_ses(double fark)
{
    if (!m_oynatici)
        return;
    // Clamped before it is set and shown, so 98 + 5 both sets and announces 100.
    const double v = std::clamp(m_oynatici->ses() + fark, 0.0, 100.0);
    m_oynatici->sesAyarla(v);
    bildir(dil(u"Ses: {0}"_s, std::lround(v)));
}

void OynaticiEkran::sessiz()
{
    // The earlier level is not remembered: 40 goes to 0, and the next press to 100.
    if (m_oynatici)
        m_oynatici->sesAyarla(m_oynatici->ses() > 0 ? 0.0 : 100.0);
}

void OynaticiEkran::sesAyarla(double deger)
{
    if (m_oynatici)
        m_oynatici->sesAyarla(std::clamp(deger, 0.0, 100.0));
}

void OynaticiEkran::sarmaBasladi(double deger)
{
    // While this is set, degerMs() returns the dragged value, so the engine's own progress does
    // not pull the handle away. The engine itself is moved only in sarmaBitti().
    m_sariliyor = true;
    m_sarDeger = deger;
    Q_EMIT konumDegisti();
}

void OynaticiEkran::sarmaDegisti(double deger)
{
    if (!m_sariliyor)
        return;
    m_sarDeger = deger;
    Q_EMIT konumDegisti();
}

void OynaticiEkran::sarmaBitti(double deger)
{
    // The slider counts milliseconds and the engine seconds: 61234.6 is rounded to 61235 and sent
    // as 61.235.
    if (m_oynatici)
        m_oynatici->sar(std::round(deger) / 1000.0);
    m_sariliyor = false;
    // A timer that ran out during the drag did not hide the bars, so it is started again now that
    // the flag is cleared.
    _gizleKur();
    Q_EMIT konumDegisti();
    Q_EMIT odakIstendi();
}

double OynaticiEkran::sureMs() const
{
    return _sureBilinir() ? m_oynatici->sure() * 1000.0 : 0.0;
}

double OynaticiEkran::degerMs() const
{
    if (m_sariliyor)
        return m_sarDeger;
    const double d = sureMs();
    // Kept within 0 and the duration, and 0 while the duration is unknown, so the slider never
    // gets a value outside its range.
    return d > 0 ? std::clamp(m_oynatici->konum() * 1000.0, 0.0, d) : 0.0;
}

// --- Speed -------------------------------------------------------------------------------------

void OynaticiEkran::hizAyarla(double deger)
{
    // Stored even without an engine, as _ac() applies it at the next open.
    s_hiz = deger;
    if (m_oynatici)
        m_oynatici->hizAyarla(deger);
    Q_EMIT hizDegisti();
    bildir(dil(u"Hız: {0}"_s, hizAdi(deger)));
    _cubukGoster();
}

void OynaticiEkran::hizAdim(int adim)
{
    const QList<double> &h = hizlar();
    // hizAyarla() takes any number, so the current speed may be missing from the list; stepping
    // then starts from 1.0.
    qsizetype i = h.indexOf(s_hiz);
    if (i < 0)
        i = h.indexOf(1.0);
    // Steps stop at the ends: from 1.0 (index 2) one step up is 1.25, while at 5.0 it stays 5.0
    // and the notice is shown again.
    hizAyarla(h[std::clamp<qsizetype>(i + adim, 0, h.size() - 1)]);
}

QString OynaticiEkran::hizAdi(double deger)
{
    // Whole speeds lose their decimals (2.0 is "2x"), others use the fewest digits that give the
    // value back (1.25 is "1.25x"). The limit keeps the cast within qint64.
    if (std::isfinite(deger) && deger == std::trunc(deger) && std::abs(deger) < 1e15)
        return QString::number(qint64(deger)) + u'x';
    return QString::number(deger, 'g', QLocale::FloatingPointShortest) + u'x';
}

// --- Picture fit, full screen, back ----------------------------------------------------------------

void OynaticiEkran::_oran()
{
    // Nothing is sent to the engine here: the change of the setting reaches it through the
    // oranDegisti connection made in the constructor.
    const ResimOrani yeni = m_baglam.ayar.sonrakiOran();
    bildir(dil(u"Görüntü: {0}"_s, Ayar::oranAdi(yeni)));
}

void OynaticiEkran::tamEkran()
{
    // The pointer is a parameter, not a capture: parameters are copied into the coroutine's frame,
    // while captures would die with this temporary lambda at the first suspension. It turns null
    // if the screen is deleted during the wait.
    [](QPointer<OynaticiEkran> ben) -> QCoro::Task<> {
        co_await ben->m_baglam.pencere.degistir();
        if (ben)
            Q_EMIT ben->odakIstendi();
    }(this);
}

void OynaticiEkran::geri()
{
    [](QPointer<OynaticiEkran> ben) -> QCoro::Task<> {
        // In full screen the first "back" only leaves full screen; a second one closes the player.
        // The window answers asynchronously, so the screen may be gone or closed by then.
        const bool tam = co_await ben->m_baglam.pencere.tamMi();
        if (!ben || ben->m_kapandi)
            co_return;
        if (tam)
            ben->m_baglam.pencere.tamEkran(false);
        else
            Gezgin::ortak().kapat(ben);
    }(this);
}

bool OynaticiEkran::geriKendin()
{
    // A pop from elsewhere (the mouse's back button) leaves full screen first,
    // as Escape does.
    geri();
    return true;
}

void OynaticiEkran::sonrakiDugmesi()
{
    if (sonrakiVar())
        git(m_i + 1);
    Q_EMIT odakIstendi();
}

// --- The bars ------------------------------------------------------------------------------------

void OynaticiEkran::_cubukGoster()
{
    if (m_kapandi)
        return;
    // Signalled only on a real change, as each signal also moves the subtitles; the hide timer
    // restarts either way.
    if (!m_cubuk) {
        m_cubuk = true;
        Q_EMIT cubukDegisti();
    }
    _gizleKur();
}

void OynaticiEkran::_gizleKur()
{
    if (m_kapandi)
        return;
    m_gizleme.start(); // restarts a running one
}

void OynaticiEkran::gizlemeZamani()
{
    m_gizleme.stop();
    // The bars stay while paused, dragging or finished. The timer is not started again here:
    // resuming, the end of a drag and a new open each do that.
    if (m_kapandi || !caliyor() || m_sariliyor || m_bitti || !m_cubuk)
        return;
    m_cubuk = false;
    Q_EMIT cubukDegisti();
}

QString OynaticiEkran::sure(double saniye)
{
    // Fractions are cut off, and negative, infinite or NaN input counts as 0. 59.9 gives "00:59"
    // and 3725 gives "1:02:05"; the hours appear only when there are any.
    const qint64 t = std::isfinite(saniye) && saniye > 0 ? qint64(saniye) : 0;
    const qint64 h = t / 3600;
    const auto iki = [](qint64 n) { return u"%1"_s.arg(n, 2, 10, QChar(u'0')); };
    if (h == 0)
        return iki(t / 60 % 60) + u':' + iki(t % 60);
    return QString::number(h) + u':' + iki(t / 60 % 60) + u':' + iki(t % 60);
}

QString OynaticiEkran::iz(const QString &dilKodu, const QString &baslik, const QString &id)
{
    struct Ad {
        std::initializer_list<const char16_t *> kodlar;
        const char16_t *ad;
    };
    // A language can have two three-letter codes besides its two-letter one (ger and deu, fre and
    // fra), and files use any of them. The names go through dil() at each call, not when this
    // static table is built.
    static const Ad adlar[] = {
        {{u"tur", u"tr"}, u"Türkçe"},          {{u"eng", u"en"}, u"İngilizce"},
        {{u"ger", u"deu", u"de"}, u"Almanca"}, {{u"fre", u"fra", u"fr"}, u"Fransızca"},
        {{u"ara", u"ar"}, u"Arapça"},          {{u"rus", u"ru"}, u"Rusça"},
        {{u"spa", u"es"}, u"İspanyolca"},      {{u"ita", u"it"}, u"İtalyanca"},
        {{u"bul", u"bg"}, u"Bulgarca"},
    };
    const QString k = dilKodu.toLower();
    QString n;
    for (const Ad &a : adlar) {
        for (const char16_t *kod : a.kodlar) {
            if (k == QStringView(kod))
                n = dil(QString::fromUtf16(a.ad));
        }
    }
    // A code that is not in the table is shown in capitals, as "jpn" becomes "JPN"; an empty code
    // stays empty.
    if (n.isEmpty())
        n = k.toUpper();
    const QString t = baslik.trimmed();
    if (n.isEmpty() && t.isEmpty())
        return dil(u"İz {0}"_s, id);
    if (n.isEmpty())
        return t;
    // A title that only repeats the code is dropped: "eng" titled "ENG" gives just the language
    // name, while "Commentary" is added after the dot.
    if (!t.isEmpty() && t.toLower() != k)
        return n + u" · "_s + t;
    return n;
}

// --- The menus -----------------------------------------------------------------------------------

namespace {

using Satir = OynaticiMenusu::Satir;
using Tur = OynaticiMenusu::Tur;

QString isaret(bool secili)
{
    // The spaces stand in for the mark, so that checked and unchecked labels begin at about the
    // same place.
    return secili ? u"✓ "_s : u"    "_s;
}

Satir baslikSatiri(const QString &metin)
{
    return {Tur::Baslik, metin, {}, 30};
}

Satir secimSatiri(bool secili, const QString &metin, const QString &deger, int yukseklik = 48)
{
    // The flag is passed on as well as drawn: the menu's constructor uses it to place the
    // highlight.
    return {Tur::Secim, isaret(secili) + metin, deger, yukseklik, secili};
}

// The tracks a user can choose: the engine's, without the pseudo-tracks.
QList<Iz> gercekIzler(QList<Iz> izler)
{
    // izSatirlari() writes its own rows for "auto" and "no", so leaving them in would list them
    // twice.
    izler.removeIf([](const Iz &iz) { return iz.id == u"auto" || iz.id == u"no"; });
    return izler;
}

} // namespace

QList<OynaticiMenusu::Satir> OynaticiEkran::hizSatirlari() const
{
    QList<Satir> s{baslikSatiri(dil(u"HIZ"_s))};
    for (double h : hizlar())
        s << secimSatiri(h == s_hiz, hizAdi(h) + (h == 1.0 ? u"  (normal)"_s : QString()), QString::number(h), 36);
    return s;
}

QList<OynaticiMenusu::Satir> OynaticiEkran::izSatirlari() const
{
    QList<Satir> s;
    if (!m_oynatici)
        return s;
    const QList<Iz> sesler = gercekIzler(m_oynatici->sesIzleri());
    const QList<Iz> altyazilar = gercekIzler(m_oynatici->altyaziIzleri());
    const QString ses = m_oynatici->secilenSes();
    QString altyazi = m_oynatici->secilenAltyazi();
    if (altyazi.isEmpty())
        altyazi = u"no"_s; // no subtitle track selected: subtitles are off

    s << baslikSatiri(dil(u"SES"_s));
    if (sesler.isEmpty())
        s << Satir{Tur::Bilgi, dil(u"Tek ses"_s), {}, 48};
    // An automatic choice is offered only when there are at least two sound tracks to choose from.
    // With none, a note that cannot be chosen stands in their place.
    if (sesler.size() >= 2)
        s << Satir{Tur::Secim, dil(u"{0}Otomatik"_s, isaret(ses == u"auto")), u"ses:auto"_s, 48, ses == u"auto"};
    // The prefix tells the two kinds apart in _izMenu(), as a sound and a subtitle track may share
    // an id.
    for (const Iz &i : sesler)
        s << secimSatiri(i.id == ses, iz(i.dil, i.baslik, i.id), u"ses:"_s + i.id);
    s << Satir{Tur::Ayirici, {}, {}, 16};
    s << baslikSatiri(dil(u"ALTYAZI"_s));
    if (!altyazilar.isEmpty())
        s << Satir{Tur::Secim, dil(u"{0}Otomatik"_s, isaret(altyazi == u"auto")), u"alt:auto"_s, 48,
                   altyazi == u"auto"};
    // Offered even without subtitle tracks, so this part of the menu always has a row to choose.
    s << Satir{Tur::Secim, dil(u"{0}Kapalı"_s, isaret(altyazi == u"no")), u"alt:no"_s, 48, altyazi == u"no"};
    for (const Iz &i : altyazilar)
        s << secimSatiri(i.id == altyazi, iz(i.dil, i.baslik, i.id), u"alt:"_s + i.id);
    return s;
}

QCoro::Task<QString> OynaticiEkran::_menuSec(QPointF nokta, QList<OynaticiMenusu::Satir> satirlar)
{
    // The screen can be deleted while the menu is open, so after the wait only this pointer may be
    // used, not the members directly.
    QPointer<OynaticiEkran> ben = this;
    const QVariant secim = co_await Gezgin::ortak().diyalog(new OynaticiMenusu(nokta, std::move(satirlar)));
    if (!ben)
        co_return QString();
    // Focus goes back to the player after a dismissed menu too, hence before the answer is looked
    // at.
    Q_EMIT ben->odakIstendi();
    if (ben->m_kapandi || !secim.isValid())
        co_return QString();
    co_return secim.toString();
}

QCoro::Task<> OynaticiEkran::_hizMenu(QPointF nokta)
{
    QPointer<OynaticiEkran> ben = this;
    const QString secim = co_await _menuSec(nokta, hizSatirlari());
    bool tamam = false;
    // A dismissed menu gives an empty string, which fails to convert and leaves the speed alone.
    const double h = secim.toDouble(&tamam);
    if (ben && tamam)
        ben->hizAyarla(h);
}

QCoro::Task<> OynaticiEkran::_izMenu(QPointF nokta)
{
    QPointer<OynaticiEkran> ben = this;
    const QString secim = co_await _menuSec(nokta, izSatirlari());
    if (!ben || !ben->m_oynatici || secim.isEmpty())
        co_return;
    // Both prefixes are four characters long, so mid(4) leaves the id: "ses:2" selects sound track
    // 2, and "alt:no" turns subtitles off.
    if (secim.startsWith(u"ses:"))
        ben->m_oynatici->izSec(Oynatici::IzTuru::Ses, secim.mid(4));
    else if (secim.startsWith(u"alt:"))
        ben->m_oynatici->izSec(Oynatici::IzTuru::Altyazi, secim.mid(4));
}

// --- Keys ----------------------------------------------------------------------------------------

const QList<OynaticiEkran::TusEylemi> &OynaticiEkran::tusTablosu()
{
    // A row without shift also serves the shifted key unless that has a row of its own. Greater
    // and Less are listed because a shifted period or comma can arrive as those keys.
    static const QList<TusEylemi> t{
        {Qt::Key_Space, false, Eylem::OynatDuraklat},
        {Qt::Key_K, false, Eylem::OynatDuraklat},
        {Qt::Key_MediaTogglePlayPause, false, Eylem::OynatDuraklat},
        {Qt::Key_Left, false, Eylem::Geri10},
        {Qt::Key_Left, true, Eylem::Geri60},
        {Qt::Key_Right, false, Eylem::Ileri10},
        {Qt::Key_Right, true, Eylem::Ileri60},
        {Qt::Key_Up, false, Eylem::SesArtir},
        {Qt::Key_Down, false, Eylem::SesAzalt},
        {Qt::Key_F, false, Eylem::TamEkran},
        {Qt::Key_F11, false, Eylem::TamEkran},
        {Qt::Key_O, false, Eylem::Oran},
        {Qt::Key_Period, false, Eylem::HizArtir},
        {Qt::Key_Greater, false, Eylem::HizArtir},
        {Qt::Key_BracketRight, false, Eylem::HizArtir},
        {Qt::Key_Comma, false, Eylem::HizAzalt},
        {Qt::Key_Less, false, Eylem::HizAzalt},
        {Qt::Key_BracketLeft, false, Eylem::HizAzalt},
        {Qt::Key_0, false, Eylem::HizNormal}, // also the keypad's 0
        {Qt::Key_M, false, Eylem::Sessiz},
        {Qt::Key_N, false, Eylem::Sonraki},
        {Qt::Key_Escape, false, Eylem::Geri},
        {Qt::Key_Backspace, false, Eylem::Geri},
    };
    return t;
}

std::optional<OynaticiEkran::Eylem> OynaticiEkran::eylemBul(int tus, int degistiriciler)
{
    // Only Shift is looked at; other modifiers make no difference. Shift+Left first notes the
    // plain row's 10 seconds, then finds its own row and returns 60. Shift+F finds no such row and
    // falls back to full screen.
    const bool shift = degistiriciler & Qt::ShiftModifier;
    std::optional<Eylem> duz;
    for (const TusEylemi &t : tusTablosu()) {
        if (t.tus != tus)
            continue;
        if (t.shift == shift)
            return t.eylem;
        if (!t.shift)
            duz = t.eylem;
    }
    return duz; // a shifted key without an action of its own does what it does alone
}

bool OynaticiEkran::tus(int tus, int degistiriciler, bool, const QString &)
{
    const std::optional<Eylem> e = eylemBul(tus, degistiriciler);
    return e && _eylem(*e);
}

bool OynaticiEkran::_eylem(Eylem e)
{
    if (m_kapandi)
        return false;
    switch (e) {
    case Eylem::OynatDuraklat:
        oynatDuraklat();
        break;
    case Eylem::Geri10:
        sar(-10);
        break;
    case Eylem::Ileri10:
        sar(10);
        break;
    case Eylem::Geri60:
        sar(-60);
        break;
    case Eylem::Ileri60:
        sar(60);
        break;
    case Eylem::SesArtir:
        _ses(5);
        break;
    case Eylem::SesAzalt:
        _ses(-5);
        break;
    case Eylem::TamEkran:
        tamEkran();
        break;
    case Eylem::Oran:
        _oran();
        break;
    case Eylem::HizArtir:
        hizAdim(1);
        break;
    case Eylem::HizAzalt:
        hizAdim(-1);
        break;
    case Eylem::HizNormal:
        hizAyarla(1.0);
        break;
    case Eylem::Sessiz:
        sessiz();
        break;
    case Eylem::Sonraki:
        // On the last item the key is reported as not handled; the other actions count as handled
        // even when they change nothing.
        if (!sonrakiVar())
            return false;
        git(m_i + 1);
        break;
    case Eylem::Geri:
        geri();
        break;
    }
    return true;
}

// --- The desktop's media controls --------------------------------------------------------------

MedyaKumandasi::Medya OynaticiEkran::medya() const
{
    Medya b;
    // A failed, finished or closed player reports an empty state, so the desktop shows nothing as
    // playing.
    if (m_kapandi || !m_oynatici || !m_hata.isEmpty() || m_bitti)
        return b;
    b.durum = m_oynatici->duraklatildi() ? MedyaDurumu::Duraklatildi : MedyaDurumu::Oynuyor;
    const Parca &p = _parca();
    b.kimlik = p.anahtar;
    // An episode is titled by its own line, under the series' name.
    b.baslik = p.altBaslik.isEmpty() ? p.ad : p.altBaslik;
    b.kaynak = p.altBaslik.isEmpty() ? QString() : p.ad;
    // sureMs() is 0 until the item has loaded, which keeps the previous item's length from
    // appearing under the new title.
    b.uzunlukMs = qint64(std::llround(sureMs()));
    b.sonrakiVar = sonrakiVar();
    b.oncekiVar = m_i > 0;
    // The desktop's scale runs from 0 to 1, the player's from 0 to 100; medyaSesi() converts the
    // other way.
    b.ses = ses() / 100.0;
    return b;
}

void OynaticiEkran::medyaIstegi(MedyaKomutu komut)
{
    if (m_kapandi)
        return;
    switch (komut) {
    case MedyaKomutu::OynatDuraklat:
        oynatDuraklat();
        break;
    case MedyaKomutu::Oynat:
    case MedyaKomutu::Duraklat:
        // The engine is only toggled, so the state is compared first: Play acts when paused and
        // Pause when playing. A repeated command changes nothing.
        if (m_oynatici && m_oynatici->duraklatildi() == (komut == MedyaKomutu::Oynat))
            oynatDuraklat();
        break;
    case MedyaKomutu::Durdur:
        Gezgin::ortak().kapat(this); // as "back" from the window does, keeping the resume point
        break;
    case MedyaKomutu::Sonraki:
        _eylem(Eylem::Sonraki);
        break;
    case MedyaKomutu::Onceki:
        // On the first item this passes -1, which git() ignores.
        git(m_i - 1);
        break;
    }
}

void OynaticiEkran::medyaSesi(double ses)
{
    // sesAyarla() clamps the result: 0.4 sets 40, and 1.2 sets 100.
    sesAyarla(ses * 100);
}

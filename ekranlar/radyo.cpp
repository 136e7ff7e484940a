/*
 * Lets the user pick a radio station from a column of categories and a column of stations, and
 * keeps the chosen one playing. Keys, clicks and desktop media requests change the two selection
 * indices or end in _cal, which records the station in m_calan and hands its sid to m_oynatma;
 * that supervisor asks _adres for the address to open. The indices refer to m_kategoriler and
 * m_liste, so a category change rebuilds m_liste and the model together. The status line and the
 * media data are computed on request from this state, so code that changes it emits a signal
 * afterwards. Closing releases the supervisor first, then the player.
 */
#include "radyo.h"

#include "ag.h"
#include "ayar.h"
#include "dil.h"
#include "gezgin.h"
#include "gizle.h"
#include "veri.h"
#include "xtream.h"

#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcRadyo, "tovarin.radyo")

// --- Station model ------------------------------------------------------------------------

int IstasyonModeli::rowCount(const QModelIndex &ust) const
{
    // A flat list: only the invisible root has rows.
    return ust.isValid() ? 0 : int(m_liste.size());
}

QVariant IstasyonModeli::data(const QModelIndex &i, int rol) const
{
    // Also rejects a row past the end, so the lookup below stays within m_liste.
    if (!checkIndex(i, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Kanal &k = m_liste[i.row()];
    switch (rol) {
    case AdRolu:
        return k.ad;
    case SidRolu:
        return k.sid;
    case LogoRolu:
        return k.logo;
    default:
        return {};
    }
}

QHash<int, QByteArray> IstasyonModeli::roleNames() const
{
    return {{AdRolu, "ad"}, {SidRolu, "sid"}, {LogoRolu, "logo"}};
}

void IstasyonModeli::kur(const QList<Kanal> &liste)
{
    // The reset makes attached views drop everything they hold about the old rows. The selection
    // is not kept here, so the screen must set its own index to suit the new list.
    beginResetModel();
    m_liste = liste;
    endResetModel();
}

// --- Key map --------------------------------------------------------------------------------

const QList<RadyoEkran::Tus> &RadyoEkran::tuslar()
{
    using E = RadyoEylemi;
    // The keypad's Enter, "+" and "-" arrive as the same key codes with the
    // keypad modifier. A single play/pause key reaches X11 as "play" on many
    // keyboards, so both act the same.
    static const QList<Tus> harita{
        {Qt::Key_Escape, E::Kapat},
        {Qt::Key_Backspace, E::Kapat},
        {Qt::Key_Up, E::Yukari},
        {Qt::Key_Down, E::Asagi},
        {Qt::Key_Left, E::KategoriSutunu},
        {Qt::Key_Right, E::IstasyonSutunu},
        {Qt::Key_Return, E::Gir},
        {Qt::Key_Enter, E::Gir},
        {Qt::Key_Space, E::Duraklat},
        {Qt::Key_MediaTogglePlayPause, E::Duraklat},
        {Qt::Key_MediaPlay, E::Duraklat},
        {Qt::Key_PageDown, E::Sonraki},
        {Qt::Key_MediaNext, E::Sonraki},
        {Qt::Key_PageUp, E::Onceki},
        {Qt::Key_MediaPrevious, E::Onceki},
        {Qt::Key_Plus, E::SesArti},
        {Qt::Key_Equal, E::SesArti},
        {Qt::Key_Minus, E::SesEksi},
        {Qt::Key_M, E::Sessiz},
    };
    return harita;
}

// --- Opening and closing ----------------------------------------------------------------------

OynaticiIstegi RadyoEkran::oynaticiIstegi()
{
    OynaticiIstegi istek;
    istek.tampon = qint64(32) * 1024 * 1024;
    istek.goruntu = false;
    istek.ag.zamanAsimi = 15;
    istek.ag.yenidenBaglanmaSiniri = 5;
    istek.baslik = u"Tovarin Radyo"_s;
    return istek;
}

// Waits of 1, 2, 4, 8 and then 15 s, the user told from the fourth attempt
// on. A failure within 3 s of a start is looked at again after as long,
// instead of counting as a drop: the engine's own reconnect may still be at
// work. Playing 20 s ends the back-off.
const OynatmaKurallari &RadyoEkran::oynatmaKurallari()
{
    // The stall limits and vazgecmeSuresi are left at zero: there is no watchdog and the stream is
    // never given up, so failed reopens go on every 15 s. The first three waits, 1 + 2 + 4 = 7 s,
    // pass without telling the user. Designated initialisers must keep the order of the struct's
    // fields.
    static const OynatmaKurallari kurallar{
        .beklemeler = {1, 2, 4, 8, 15},
        .iyiOynatmaSuresi = 20,
        .korumaMs = 3000,
        .motorOnarir = true,
        .durmaKopmadir = true,
        .bildirimDenemesi = 4,
        .orguIzle = false,
        .goruntuOku = false,
        .gunlukKategorisi = &lcRadyo,
        .gunlukOneki = u"radyo"_s,
    };
    return kurallar;
}

RadyoEkran::RadyoEkran(Veri &veri, Ayar &ayar, OynaticiUretici uretici, QObject *ust, Uyku uyku)
    : Ekran(ust)
    , m_veri(veri)
    , m_ayar(ayar)
    , m_oynatma(
          oynatmaKurallari(), [this](const QString &sid) { return _adres(sid); },
          {{u"User-Agent"_s, QString::fromLatin1(Ag::yayinKimligi)}}, std::move(uyku), this)
{
    // Whatever medya() reports is covered by these signals. secimDegisti belongs here because a
    // category change alters the length of m_liste, and with it whether there is a next station.
    for (auto sinyal :
         {&RadyoEkran::calanDegisti, &RadyoEkran::durumDegisti, &RadyoEkran::sesDegisti, &RadyoEkran::secimDegisti})
        connect(this, sinyal, this, [this] { medyaDegisti(); });
    connect(this, &Ekran::kapandi, this, [this] { medyaDegisti(); });

    // The categories, once: "Tümü" and those holding a station the user may see.
    m_kategoriler.append({tumu, dil(u"Tümü"_s)});
    m_kategoriler.append(m_veri.radyoKategoriler());
    // Needs m_kategoriler filled. The "Tümü" entry makes sure it is never empty, which the
    // indexing in _listeKur and the modulo in eylem rely on.
    _listeKur();

    // The last station started is selected, not started.
    if (!m_ayar.sonRadyo().isEmpty()) {
        // A remembered station that is no longer listed leaves the index as it was.
        for (int i = 0; i < m_liste.size(); ++i) {
            if (m_liste[i].sid == m_ayar.sonRadyo()) {
                m_istasyonIndeks = i;
                break;
            }
        }
    }

    // The factory may return null. The lists still work then, and later uses of m_oynatici check
    // it first.
    m_oynatici = uretici(oynaticiIstegi(), this);
    if (m_oynatici) {
        // Set before anything can play, so that the first stream already has the stored volume.
        // The supervisor gets the player before izle(), which starts counting that player's
        // events.
        _oynaticiSesi();
        m_oynatma.oynaticiAyarla(m_oynatici);
        m_oynatma.izle();
        connect(m_oynatici, &Oynatici::caliyorDegisti, this, &RadyoEkran::durumDegisti);
        connect(m_oynatici, &Oynatici::tamponDegisti, this, &RadyoEkran::durumDegisti);
    }
    connect(&m_oynatma, &OynatmaDenetimi::degisti, this, &RadyoEkran::durumDegisti);
    connect(this, &Ekran::kapandi, this, &RadyoEkran::_kapandi);
    _gorunurYap();
}

RadyoEkran::~RadyoEkran()
{
    // Covers a screen destroyed without having been closed; after a normal close this does
    // nothing.
    _kapandi();
}

void RadyoEkran::_kapandi()
{
    if (m_kapandi)
        return;
    m_kapandi = true;
    // Must precede the stop below: under durmaKopmadir a stream that stops counts as a drop, and a
    // supervisor still at work could reopen it.
    m_oynatma.birak();
    if (Oynatici *o = m_oynatici) {
        // Cut off before stopping, so the stop does not send status changes into a closing screen.
        o->disconnect(this);
        o->durdur();
        m_oynatici = nullptr;
        // Deferred, since closing may have been set off from within one of the player's own
        // signals.
        o->deleteLater();
    }
}

void RadyoEkran::kapat()
{
    Gezgin::ortak().kapat(this);
}

// --- Lists ------------------------------------------------------------------------------------

int RadyoEkran::istasyonSayisi() const
{
    // Counts the whole catalogue, so the number does not follow the category and can exceed what
    // "Tümü" shows.
    return int(m_veri.radyolar().size());
}

QStringList RadyoEkran::katAdlari() const
{
    QStringList adlar;
    for (const Kategori &k : m_kategoriler)
        adlar << k.ad;
    return adlar;
}

// Fills m_liste for the category at m_katIndeks and passes the same list to the model, so that a
// row clicked in the view is an index into m_liste. It neither adjusts m_istasyonIndeks nor emits
// a selection signal; that is left to the callers.
void RadyoEkran::_listeKur()
{
    const Kategori &kat = m_kategoriler[m_katIndeks];
    const QList<Kanal> &radyolar = m_veri.radyolar();
    m_liste.clear();
    if (kat.id == tumu) {
        // The shown categories, and stations of a category the catalogue does
        // not name (nothing says it is adult); stations of hidden adult
        // categories stay out.
        QSet<QString> gorunen, bilinen;
        for (const Kategori &k : m_kategoriler)
            gorunen.insert(k.id);
        for (const Kategori &k : m_veri.kategoriler())
            bilinen.insert(k.id);
        for (const Kanal &k : radyolar) {
            if (gorunen.contains(k.katId) || !bilinen.contains(k.katId))
                m_liste.append(k);
        }
    } else {
        for (const Kanal &k : radyolar) {
            if (k.katId == kat.id)
                m_liste.append(k);
        }
    }
    m_model.kur(m_liste);
}

void RadyoEkran::_kategoriSec(int satir)
{
    // The row is not checked here, so callers must pass a valid one. It is set first because
    // _listeKur reads it. Choosing the category already shown also sends the station selection
    // back to the top.
    m_katIndeks = satir;
    m_istasyonIndeks = 0;
    _listeKur();
    // The new list starts at its top.
    m_sutunlar[1].kaydirma = 0;
    Q_EMIT kaydirIstendi(1, 0);
}

void RadyoEkran::_secimSinyali()
{
    Q_EMIT secimDegisti();
}

// --- Scrolling into view -----------------------------------------------------------------------

void RadyoEkran::_gorunurYap()
{
    // Several requests before the timer fires share one pass, which reads the indices as they are
    // by then.
    if (m_gorunurYapBekliyor)
        return;
    m_gorunurYapBekliyor = true;
    // After the next frame: the view has laid out a rebuilt list by then.
    QTimer::singleShot(0, this, &RadyoEkran::_gorunurYapSimdi);
}

void RadyoEkran::_gorunurYapSimdi()
{
    m_gorunurYapBekliyor = false;
    _sutunaKaydir(0, m_katIndeks, m_kategoriler.size());
    _sutunaKaydir(1, m_istasyonIndeks, m_liste.size());
}

// Scrolls by the least amount that shows the whole row, and not at all if it is visible. With rows
// of 40, a height of 200 and an offset of 0, row 6 spans 240 to 280 and moves the offset to 80,
// while row 3, 120 to 160, changes nothing.
void RadyoEkran::_sutunaKaydir(int sutun, int indeks, qsizetype satirSayisi)
{
    Sutun &s = m_sutunlar[sutun];
    if (s.yukseklik <= 0 || satirSayisi == 0)
        return; // not laid out, or nothing to show
    const double ust = double(indeks) * satirYuksekligi;
    const double alt = ust + satirYuksekligi;
    // Zero when all rows fit, so a short list cannot be scrolled.
    const double enFazla = std::max(0.0, double(satirSayisi) * satirYuksekligi - s.yukseklik);
    double hedef;
    if (ust < s.kaydirma)
        hedef = ust;
    else if (alt > s.kaydirma + s.yukseklik)
        hedef = alt - s.yukseklik;
    else
        return;
    // Matters when the known offset is past the end of the list. With ten rows of 40 and a height
    // of 200 the limit is 200: from an offset of 300, row 7 asks for 280 and gets 200, where it is
    // still in view.
    hedef = std::clamp(hedef, 0.0, enFazla);
    // Recorded at once, so the next pass does not depend on the view reporting back.
    s.kaydirma = hedef;
    Q_EMIT kaydirIstendi(sutun, hedef);
}

void RadyoEkran::sutunBildir(int sutun, double kaydirma, double yukseklik)
{
    if (sutun < 0 || sutun > 1)
        return;
    m_sutunlar[sutun] = {kaydirma, yukseklik};
}

// --- Keys ----------------------------------------------------------------------------------------

bool RadyoEkran::tus(int tus, int degistiriciler, bool, const QString &)
{
    // Shift is let through because "+" needs it on many layouts, and the keypad modifier because
    // keypad keys carry it. With Ctrl, Alt or Meta held, no key of the map acts.
    if (degistiriciler & ~int(Qt::ShiftModifier | Qt::KeypadModifier))
        return false; // the window's shortcuts
    for (const Tus &t : tuslar()) {
        if (t.tus == tus) {
            eylem(t.eylem);
            return true;
        }
    }
    return false;
}

void RadyoEkran::eylem(RadyoEylemi e)
{
    switch (e) {
    case RadyoEylemi::Kapat:
        kapat();
        return;
    case RadyoEylemi::Yukari:
    case RadyoEylemi::Asagi: {
        const int adim = e == RadyoEylemi::Yukari ? -1 : 1;
        if (m_katOdakta) {
            const int n = int(m_kategoriler.size());
            // Adding n keeps the remainder from going negative: up from row 0 of 5 gives (0 - 1 +
            // 5) % 5 = 4, the last row. The station list follows each step at once, without Enter.
            _kategoriSec((m_katIndeks + adim + n) % n);
        } else if (!m_liste.isEmpty()) {
            const int n = int(m_liste.size());
            m_istasyonIndeks = (m_istasyonIndeks + adim + n) % n;
        }
        _secimSinyali();
        _gorunurYap();
        return;
    }
    case RadyoEylemi::KategoriSutunu:
    case RadyoEylemi::IstasyonSutunu:
        m_katOdakta = e == RadyoEylemi::KategoriSutunu;
        _secimSinyali();
        return;
    case RadyoEylemi::Gir:
        if (m_katOdakta) {
            m_katOdakta = false;
            _secimSinyali();
        } else if (!m_liste.isEmpty()) {
            // The type is spelled out because the int index and the qsizetype bound would not
            // deduce to one type.
            _cal(m_liste[std::clamp<qsizetype>(m_istasyonIndeks, 0, m_liste.size() - 1)]);
        }
        return;
    case RadyoEylemi::Duraklat:
        duraklat();
        return;
    case RadyoEylemi::Sonraki:
    case RadyoEylemi::Onceki:
        komsu(e == RadyoEylemi::Sonraki ? 1 : -1);
        return;
    case RadyoEylemi::SesArti:
    case RadyoEylemi::SesEksi:
        _sesAdim(e == RadyoEylemi::SesArti ? sesAdimi : -sesAdimi);
        return;
    case RadyoEylemi::Sessiz:
        sessizDegistir();
        return;
    }
}

void RadyoEkran::katTikla(int satir)
{
    // _kategoriSec relies on this check. A click also moves the focus on to the stations, whereas
    // the arrow keys stay among the categories.
    if (satir < 0 || satir >= m_kategoriler.size())
        return;
    _kategoriSec(satir);
    m_katOdakta = false;
    _secimSinyali();
    _gorunurYap();
    Q_EMIT odakIstendi();
}

void RadyoEkran::istasyonTikla(int satir)
{
    if (satir < 0 || satir >= m_liste.size())
        return;
    m_istasyonIndeks = satir;
    m_katOdakta = false;
    _secimSinyali();
    _cal(m_liste[satir]);
    Q_EMIT odakIstendi();
}

// --- Playing --------------------------------------------------------------------------------------

void RadyoEkran::_cal(const Kanal &k)
{
    m_duraklatildi = false;
    // Must come before oynat, as _adres refuses a sid other than that of m_calan. k may be the
    // value inside m_calan, which duraklat passes, so m_calan must not be reset first or k would
    // dangle.
    m_calan = k;
    // Remembered on starting, whether or not the stream ever plays.
    m_ayar.sonRadyoAyarla(k.sid);
    m_oynatma.oynat(k.sid);
    Q_EMIT calanDegisti();
    Q_EMIT durumDegisti();
}

std::optional<QString> RadyoEkran::_adres(const QString &sid) const
{
    // Holding the shared pointer keeps the client alive for the whole call. The address is built
    // anew each time, so a reopen uses the client present at that moment.
    const std::shared_ptr<const Xtream> istemci = m_veri.istemci();
    if (!m_calan || m_calan->sid != sid || !istemci)
        return std::nullopt;
    return istemci->yayinAdresi(*m_calan, YayinBicimi::Ts);
}

void RadyoEkran::duraklat()
{
    // With nothing chosen yet, the key starts the selected station.
    if (!m_calan) {
        if (!m_liste.isEmpty())
            _cal(m_liste[std::clamp<qsizetype>(m_istasyonIndeks, 0, m_liste.size() - 1)]);
        return;
    }
    if (caliyor()) {
        // Set before the stop, so that a status change raised by it reads as paused and not as
        // connecting. Pausing ends the stream but keeps m_calan; resuming opens the station again
        // through _cal.
        m_duraklatildi = true;
        m_oynatma.durdur();
        Q_EMIT durumDegisti();
        return;
    }
    _cal(*m_calan);
}

void RadyoEkran::komsu(int adim)
{
    if (m_liste.isEmpty())
        return;
    // The step counts from the playing station if the current list holds it, even when the
    // selection has moved elsewhere; otherwise from the selection.
    int satir = m_istasyonIndeks;
    if (m_calan) {
        for (int i = 0; i < m_liste.size(); ++i) {
            if (m_liste[i].sid == m_calan->sid) {
                satir = i;
                break;
            }
        }
    }
    const int n = int(m_liste.size());
    // The second + n handles steps below zero: from row 0 of 5 with a step of -1, -1 % 5 is -1,
    // then -1 + 5 = 4. With a single station the result is that same row, which starts again.
    m_istasyonIndeks = ((std::clamp(satir, 0, n - 1) + adim) % n + n) % n;
    _secimSinyali();
    _gorunurYap();
    _cal(m_liste[m_istasyonIndeks]);
}

// --- Status line ----------------------------------------------------------------------------------

bool RadyoEkran::tamponda() const
{
    // Held back while a reconnection is being announced, so the two states are never shown
    // together.
    return !m_oynatma.bildiriliyor() && m_oynatici && m_oynatici->tamponda();
}

QString RadyoEkran::durumSatiri() const
{
    // The order decides which state wins. An announced reconnection hides all others, buffering
    // gives an empty line, and "Bağlanıyor…" is what remains: a station chosen, neither playing
    // nor paused.
    if (m_oynatma.bildiriliyor())
        return dil(u"Bağlantı koptu, yeniden bağlanıyor…"_s);
    if (tamponda())
        return {};
    if (!m_calan)
        return dil(u"Enter ya da tıklayarak çalın"_s);
    if (caliyor())
        return dil(u"Çalıyor"_s);
    if (m_duraklatildi)
        return dil(u"Duraklatıldı"_s);
    return dil(u"Bağlanıyor…"_s);
}

// --- Volume -----------------------------------------------------------------------------------------

double RadyoEkran::ses() const
{
    // During a drag the dragged value stands in for the stored one.
    return m_surukleme.value_or(m_ayar.radyoSes());
}

void RadyoEkran::_oynaticiSesi()
{
    // Muting only sends 0 to the player. ses() keeps its value, so the slider stays put and
    // unmuting brings the old volume back.
    if (m_oynatici)
        m_oynatici->sesAyarla(m_sessiz ? 0 : ses());
}

void RadyoEkran::_sesKaydet(double deger)
{
    m_ayar.radyoSesAyarla(deger);
}

void RadyoEkran::_sesAdim(int adim)
{
    // A step keeps the muting: the stored volume changes, the sound stays off.
    m_surukleme.reset();
    // The drag is dropped first; otherwise ses() would go on returning its value and hide the
    // step.
    _sesKaydet(m_ayar.radyoSes() + adim);
    _oynaticiSesi();
    Q_EMIT sesDegisti();
}

void RadyoEkran::sessizDegistir()
{
    m_sessiz = !m_sessiz;
    _oynaticiSesi();
    Q_EMIT sesDegisti();
}

void RadyoEkran::sesSurukle(double deger)
{
    // Heard at once, stored when the drag ends.
    if (!std::isfinite(deger))
        return;
    // std::clamp would let a NaN through, hence the check above.
    m_surukleme = std::clamp(deger, 0.0, 100.0);
    // Unlike a step by key, moving the slider ends the muting.
    m_sessiz = false;
    _oynaticiSesi();
    Q_EMIT sesDegisti();
}

void RadyoEkran::sesSurukleBitti()
{
    // Without a drag, or after a key step has dropped it, there is nothing to store.
    if (!m_surukleme)
        return;
    const double deger = *m_surukleme;
    m_surukleme.reset();
    // The player needs no update, as each move of the drag has already set this volume.
    _sesKaydet(deger);
    Q_EMIT sesDegisti();
}

// --- The desktop's media controls --------------------------------------------------------------

MedyaKumandasi::Medya RadyoEkran::medya() const
{
    Medya b;
    // An empty result stands for nothing to control, and medyaIstegi ignores commands under the
    // same condition.
    if (!m_calan || m_kapandi)
        return b;
    // A station that is still connecting counts as Oynuyor, since only the pause flag is
    // consulted.
    b.durum = m_duraklatildi ? MedyaDurumu::Duraklatildi : MedyaDurumu::Oynuyor;
    b.kimlik = m_calan->sid;
    b.baslik = m_calan->ad;
    // Everyone on the session bus sees the artwork: never an address that
    // carries the stream password.
    const auto istemci = m_veri.istemci();
    if (!istemci || !Gizle::sirIceriyor(m_calan->logo, {istemci->sifre()}))
        b.resim = m_calan->logo;
    // komsu wraps around at both ends, so two stations are enough for both directions.
    b.sonrakiVar = b.oncekiVar = m_liste.size() > 1;
    b.ses = ses() / 100.0;
    return b;
}

void RadyoEkran::medyaIstegi(MedyaKomutu komut)
{
    if (m_kapandi || !m_calan)
        return;
    switch (komut) {
    case MedyaKomutu::OynatDuraklat:
        duraklat();
        break;
    case MedyaKomutu::Oynat:
    case MedyaKomutu::Duraklat:
        // Acts only if the pause flag differs from what is asked. Oynat on a paused station
        // compares true with true and toggles; on one not paused it compares false with true and
        // does nothing.
        if (m_duraklatildi == (komut == MedyaKomutu::Oynat))
            duraklat();
        break;
    case MedyaKomutu::Durdur:
        // Stop closes the whole screen, not just the stream.
        kapat();
        break;
    case MedyaKomutu::Sonraki:
        komsu(1);
        break;
    case MedyaKomutu::Onceki:
        komsu(-1);
        break;
    }
}

// The desktop's scale runs from 0 to 1, so 0.4 becomes 40. sesSurukle limits the value, 1.5 ending
// at 100, and ends any muting.
void RadyoEkran::medyaSesi(double ses)
{
    // As one move of the slider: heard and stored.
    sesSurukle(ses * 100);
    sesSurukleBitti();
}

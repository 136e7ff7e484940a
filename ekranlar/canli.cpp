// The live TV screen: its start and close, the keys through the key map, the
// commands, the views and the menus. Playback is in canli_oynatma.cpp, the
// desktop's media controls in canli_medya.cpp; the lists are KanalListesi's
// and the guide RehberPaneli's.
#include "canli.h"

#include "ag.h"
#include "ayar.h"
#include "ayarlar.h"
#include "dil.h"
#include "duzen.h"
#include "epg.h"
#include "gezgin.h"
#include "menu.h"
#include "oynatici.h"
#include "pencere.h"
#include "saat.h"
#include "veri.h"

using namespace Qt::StringLiterals;

// Turns keys, clicks and menu choices into commands for the channel list, the guide and playback.
// A key goes through tus to _eylem, while clicks call their handlers directly; both paths tend to
// select a row in m_liste, start it with _oynat and ask _gorunurYap to scroll it into view. The
// full screen, move mode and search focus flags are shared by these paths and decide what a key or
// click means at that moment. Menus and the search window are coroutines, so the screen may be
// closed or destroyed before they resume, and _kapat marks the closed state they test.
Q_LOGGING_CATEGORY(lcCanli, "tovarin.canli")

CanliEkran::CanliEkran(Baglam baglam, const QString &kanalSid, const QString &tercihKat, OynaticiUretici uretici,
                       QObject *ust, Uyku uyku)
    : Ekran(ust)
    , m_baglam(baglam)
    , m_kanalSid(kanalSid)
    , m_tercihKat(tercihKat)
    , m_uretici(std::move(uretici))
    , m_liste(baglam.duzen, baglam.veri, this)
    , m_rehber(baglam.epg, this)
    , m_oynatma(
          oynatmaKurallari(), [this](const QString &sid) { return _adres(sid); },
          {{u"User-Agent"_s, QString::fromLatin1(Ag::yayinKimligi)}}, std::move(uyku), this)
{
    // Sets a timer up without starting it; the code that needs the wait starts it later.
    const auto kur = [this](QTimer &t, std::chrono::milliseconds aralik, bool tekSefer, auto isleyici) {
        t.setInterval(aralik);
        t.setSingleShot(tekSefer);
        connect(&t, &QTimer::timeout, this, isleyici);
    };
    kur(m_listeZamanlayici, listeSuresi, true, &CanliEkran::listeZamani);
    kur(m_bilgi, bilgiSuresi, true, &CanliEkran::bilgiZamani);
    kur(m_numara, numaraSuresi, true, &CanliEkran::numaraZamani);
    kur(m_tazele, tazelemeAraligi, false, &CanliEkran::tazeleTik);
    kur(m_tiklama, tiklamaSuresi, true, &CanliEkran::_videoTiklandi);
    connect(this, &Ekran::kapandi, this, &CanliEkran::_kapat);
    connect(&m_liste, &KanalListesi::bildirim, this, &Ekran::bildir);
    connect(&m_rehber, &RehberPaneli::bildirim, this, &Ekran::bildir);
    connect(&m_oynatma, &OynatmaDenetimi::bildirim, this, &Ekran::bildir);
    // The guide does not know its column number, so its scroll requests are passed on as column 2
    // here.
    connect(&m_rehber, &RehberPaneli::kaydirIstendi, this,
            [this](double hedef, bool yumusak) { Q_EMIT kaydirIstendi(2, hedef, yumusak); });
    connect(&m_rehber, &RehberPaneli::satiraKaydir, this, &CanliEkran::akisSatirinaKaydir);
    _medyaBagla();

    // Runs last because it may already play a channel and start timers, which need the connections
    // above.
    _baslat();
}

CanliEkran::~CanliEkran()
{
    // Covers a screen destroyed without having been closed. The body of a destructor runs before
    // the members are destroyed, so _kapat can still use the timers and panels.
    if (!m_kapandi)
        _kapat();
}

void CanliEkran::_baslat()
{
    m_liste.kategorileriKur();

    const bool kanalIstendi = !m_kanalSid.isEmpty();
    // A requested channel wins over the last one watched. The preferred category goes along only
    // with a requested channel; the last channel is looked up without one. If neither can be
    // found, the first category that has channels is used.
    const std::optional<QString> gosterilecek = kanalIstendi ? std::optional(m_kanalSid) : m_baglam.duzen.sonKanal;
    if (gosterilecek && m_liste.konumla(*gosterilecek, kanalIstendi ? std::optional(m_tercihKat) : std::nullopt)) {
        _oynat();
    } else {
        m_liste.ilkDoluKategoriyiSec();
        _oynat();
    }
    if (kanalIstendi)
        m_tamEkranda = true; // the view only; the window keeps its own state

    m_tazele.start();
    // The player is made at the first play; without one it is made now.
    _oynaticiHazirla();
    m_oynatma.izle();
    _gorunurYap();
    listeUyandir();
}

void CanliEkran::_kapat()
{
    // Closing reaches this through the kapandi signal, and the destructor may follow, so a second
    // run must do nothing.
    if (m_kapandi)
        return;
    // Set before the clean-up, so that _gosteriliyor() is already false for whatever the steps
    // below trigger and for coroutines that resume later.
    m_kapandi = true;
    m_rehber.birak();
    // The object can outlive its closing, and a timeout still pending would otherwise run its
    // handler on a closed screen.
    for (QTimer *t : {&m_numara, &m_bilgi, &m_tazele, &m_listeZamanlayici, &m_tiklama})
        t->stop();
    m_oynatma.birak();
    if (m_oynatici) {
        // Silence at once; the engine itself goes with the view, which may
        // still be fading out.
        m_oynatici->durdur();
        m_oynatici->deleteLater();
    }
    // Leaving the live screen always leaves the window's full screen.
    m_baglam.pencere.tamEkran(false);
}

// --- Keys -----------------------------------------------------------------------------

bool CanliEkran::tus(int tus, int degistiriciler, bool, const QString &metin)
{
    const CanliTus &t = CanliTuslari::bul(tus, degistiriciler, metin);
    // The same key can mean different things, so the action depends on four modes in this order:
    // search focus, move mode, guide open, full screen.
    const CanliEylem eylem = CanliTuslari::eylem(t, {m_aramaOdakta, m_tasimaModu, m_rehber.acik(), m_tamEkranda});
    // Done before the action is examined, so a key this screen passes on still wakes the panel.
    if (!m_aramaOdakta && !m_tamEkranda)
        listeUyandir(); // every key wakes the list panel
    // Gecir leaves the key to the caller. Bos and Sonraki also do nothing in _eylem, but true is
    // returned for them, so the key counts as used.
    if (eylem == CanliEylem::Gecir)
        return false;
    _eylem(eylem, metin);
    return true;
}

void CanliEkran::_eylem(CanliEylem eylem, const QString &metin)
{
    // There is no default branch, so a compiler that checks enum switches can point out an action
    // added later without a case.
    switch (eylem) {
    case CanliEylem::Sonraki:
    case CanliEylem::Gecir:
    case CanliEylem::Bos:
        break;
    case CanliEylem::AramayiBosalt:
        // sorguDegis scrolls the channels back to the top, so an empty search is left alone to
        // keep the position.
        if (!m_liste.aramaMetni().isEmpty())
            sorguDegis(QString());
        _odakla();
        break;
    case CanliEylem::AramadanCik:
        _aramadanCik(false);
        break;
    case CanliEylem::AramadanOynat:
        _aramadanCik(true);
        break;
    case CanliEylem::TasiYukari:
        tasi(-1);
        break;
    case CanliEylem::TasiAsagi:
        tasi(1);
        break;
    case CanliEylem::TasiBitir:
        tasiBitir();
        break;
    case CanliEylem::RehberYukari:
        m_rehber.kaydir(-1);
        break;
    case CanliEylem::RehberAsagi:
        m_rehber.kaydir(1);
        break;
    case CanliEylem::RehberOncekiGun:
        m_rehber.gunDegis(-1);
        break;
    case CanliEylem::RehberSonrakiGun:
        m_rehber.gunDegis(1);
        break;
    case CanliEylem::RehberKapat:
        m_rehber.kapat();
        break;
    case CanliEylem::Numara:
        // Needs a non-empty text, because QString::at requires a valid index; the key map may
        // choose this action only for a key that carries its digit.
        _numara(metin.at(0));
        break;
    case CanliEylem::Ara:
        ara();
        break;
    case CanliEylem::RehberAcKapa:
        m_rehber.acKapa();
        break;
    case CanliEylem::TamEkranDegis:
        tamEkranDegis();
        break;
    case CanliEylem::Duraklat:
        m_oynatma.duraklat(true);
        break;
    case CanliEylem::SonrakiKanal:
        kanalDegis(1);
        break;
    case CanliEylem::OncekiKanal:
        kanalDegis(-1);
        break;
    case CanliEylem::Sessiz:
        m_oynatma.sessiz();
        break;
    case CanliEylem::GeriCagir:
        geriCagir();
        break;
    case CanliEylem::FavoriListesi:
        m_liste.favorileriSec();
        break;
    case CanliEylem::Favori:
        m_liste.favoriDegis();
        break;
    case CanliEylem::SesDili:
        m_oynatma.sesDili();
        break;
    case CanliEylem::TamEkrandanCik:
        tamEkran(false);
        break;
    case CanliEylem::EkraniKapat:
        Gezgin::ortak().kapat(this);
        break;
    case CanliEylem::SecimYukari:
    case CanliEylem::SecimAsagi:
        m_liste.secimKaydir(eylem == CanliEylem::SecimYukari ? -1 : 1);
        _gorunurYap();
        break;
    case CanliEylem::KategoriSutunu:
    case CanliEylem::KanalSutunu:
        m_liste.katOdaktaAyarla(eylem == CanliEylem::KategoriSutunu);
        break;
    case CanliEylem::Sec:
        _sec();
        break;
    case CanliEylem::SonrakiOran: {
        const ResimOrani yeni = m_baglam.ayar.sonrakiOran();
        bildir(dil(u"Görüntü: {0}"_s, Ayar::oranAdi(yeni)));
        break;
    }
    case CanliEylem::MenuAc:
        _menuAc();
        break;
    case CanliEylem::TasimaAc:
        _tasimaAc();
        break;
    case CanliEylem::Sil:
        m_liste.sil();
        break;
    }
}

void CanliEkran::_aramadanCik(bool oynat)
{
    // The focus returns to the screen whether or not something is played, and the channel column
    // becomes the active one in both cases.
    _odakla();
    if (oynat && m_liste.secili())
        _oynat();
    m_liste.katOdaktaAyarla(false);
}

void CanliEkran::_sec()
{
    // On a category, Enter only steps over to the channel column; a second Enter then acts on the
    // channel.
    if (m_liste.katOdakta()) {
        m_liste.katOdaktaAyarla(false);
        return;
    }
    const std::optional<Kanal> k = m_liste.secili();
    if (!k)
        return;
    // Compared by sid rather than by row, so the playing channel goes to full screen without a
    // restart even when it was selected in another category.
    if (m_oynayan && m_oynayan->sid == k->sid)
        tamEkran(true);
    else
        _oynat();
}

void CanliEkran::_tasimaAc()
{
    if (!m_liste.tasinabilir())
        return;
    m_tasimaModu = true;
    Q_EMIT gorunumDegisti();
}

void CanliEkran::_menuAc()
{
    // The width is 0 until the view has reported it, so 1280 stands in; the category menu then
    // opens at x = 153.6 and the channel menu at x = 384.
    const double w = m_genislik > 0 ? m_genislik : 1280;
    if (m_liste.katOdakta()) {
        // The menu opens at the lower edge of the selected row. For row 5 with the column scrolled
        // by 100, y is 5 * 46 - 100 + 105 + 46 = 281.
        _katMenu({0.12 * w,
                  m_liste.katIndeks() * double(satirYuksekligi) - m_sutunlar[0].kaydirma + baslikYuksekligi
                      + satirYuksekligi});
    } else {
        _kanalMenu({0.3 * w,
                    m_liste.kanalIndeks() * double(satirYuksekligi) - m_sutunlar[1].kaydirma + baslikYuksekligi
                        + satirYuksekligi});
    }
}

// Undoes one layer per call: first the guide, then move mode, then full screen. False means there
// was nothing left to undo, and ayrilmaIstegi then closes the screen.
bool CanliEkran::geriKendin()
{
    if (m_rehber.acik()) {
        m_rehber.kapat();
        return true;
    }
    if (m_tasimaModu) {
        tasiBitir();
        return true;
    }
    if (m_tamEkranda) {
        tamEkran(false);
        return true;
    }
    return false;
}

void CanliEkran::ayrilmaIstegi()
{
    if (!geriKendin())
        Gezgin::ortak().kapat(this);
}

// --- Commands ---------------------------------------------------------------------------

void CanliEkran::kanalDegis(int adim)
{
    // Checked again after the return to the playing category, since that can replace the list by
    // an empty one.
    if (m_liste.kanallar().isEmpty())
        return;
    // Zapping goes on in the playing channel's own list, even after the user
    // has browsed elsewhere.
    if (m_oynayanKat)
        m_liste.kategoriyeDon(*m_oynayanKat, m_oynayan ? m_oynayan->sid : QString());
    if (m_liste.kanallar().isEmpty())
        return;
    m_liste.kanalKaydir(adim);
    _oynat();
    _gorunurYap();
}

void CanliEkran::geriCagir()
{
    if (!m_oncekiKanal) {
        bildir(dil(u"Önceki kanal yok"_s));
        return;
    }
    // The position is looked up anew because the lists may have changed since; on failure the
    // current channel simply plays on.
    if (m_liste.konumla(*m_oncekiKanal, m_oncekiKat)) {
        _oynat();
        _gorunurYap();
    } else {
        bildir(dil(u"Önceki kanal listede yok"_s));
    }
}

void CanliEkran::_numara(QChar rakam)
{
    m_girilenNumara.append(rakam);
    bildir(dil(u"Kanal: {0}"_s, m_girilenNumara));
    // Starting a running timer restarts it, so each digit gives another 900 ms. Typing 1 and then
    // 2 within that time asks for channel 12.
    m_numara.start();
}

void CanliEkran::numaraZamani()
{
    // Needed when the handler is called directly instead of by the timer, which would otherwise
    // still fire later.
    m_numara.stop();
    bool tamam = false;
    const int n = m_girilenNumara.toInt(&tamam, 10);
    // Cleared before the check, so a rejected number leaves no digits behind for the next entry.
    m_girilenNumara.clear();
    // Numbers count from 1 in the list now shown, rows from 0: 12 selects row 11, and is ignored
    // in a list of 10 channels. Empty or overflowing input leaves tamam false.
    if (tamam && n >= 1 && n <= m_liste.kanallar().size()) {
        m_liste.kanalSec(n - 1);
        _oynat();
        _gorunurYap();
    }
}

void CanliEkran::tasi(int adim)
{
    if (m_liste.tasi(adim))
        _gorunurYap();
}

void CanliEkran::tasiBitir()
{
    // Only ends the mode and tells the user. The order itself was changed step by step through
    // tasi, so there is nothing to undo or apply here.
    m_tasimaModu = false;
    Q_EMIT gorunumDegisti();
    bildir(dil(u"Yeni sıra kaydedildi"_s));
}

QCoro::Task<> CanliEkran::ara()
{
    // A negative position means the list of all channels is not among the categories, and the
    // search window further down is used instead.
    if (const int tum = m_liste.katYeri(Duzen::tumu); tum >= 0) {
        listeUyandir();
        if (tum != m_liste.katIndeks())
            m_liste.katSec(tum);
        m_liste.katOdaktaAyarla(false);
        m_aramaOdakta = true;
        Q_EMIT gorunumDegisti();
        Q_EMIT aramaOdakIstendi();
        co_return;
    }

    // "Tümü" is hidden: the search window over every visible channel.
    QPointer<CanliEkran> ben = this;
    // The pointer above is tested right after this wait, before any member is used, because the
    // screen can be destroyed while the window is open.
    const QVariant sonuc = co_await Gezgin::ortak().diyalog(new KanalAramaDiyalogu(m_baglam.veri.gorunurKanallar()));
    if (!ben)
        co_return;
    _odakla();
    // The screen can be closed but not yet deleted, so _gosteriliyor() is tested besides the
    // pointer. The channel must also still be found in the lists.
    if (sonuc.isValid() && _gosteriliyor() && m_liste.konumla(sonuc.toString())) {
        _oynat();
        _gorunurYap();
    }
}

// --- The list panel -----------------------------------------------------------------------

void CanliEkran::sorguDegis(const QString &metin)
{
    listeUyandir();
    m_liste.sorguDegis(metin);
    Q_EMIT kaydirIstendi(1, 0, false);
    // The stored offset is reset together with the view's, since _sutunaKaydir calculates from it
    // and may run before the view reports back.
    m_sutunlar[1].kaydirma = 0;
}

void CanliEkran::_gorunurYap()
{
    // Several calls before the next pass of the event loop are merged into one scroll, which uses
    // the selection as it stands by then.
    if (m_gorunurYapBekliyor)
        return;
    m_gorunurYapBekliyor = true;
    // After the view has laid out the rebuilt lists.
    QTimer::singleShot(0, this, &CanliEkran::_gorunurYapSimdi);
}

void CanliEkran::_gorunurYapSimdi()
{
    // Cleared before scrolling, so a request made in reaction to the signals below schedules a new
    // pass.
    m_gorunurYapBekliyor = false;
    _sutunaKaydir(1, m_liste.kanalIndeks());
    _sutunaKaydir(0, m_liste.katIndeks());
}

void CanliEkran::_sutunaKaydir(int sutun, int indeks)
{
    Sutun &s = m_sutunlar[sutun];
    if (s.yukseklik <= 0)
        return; // not laid out
    // Scrolls by the smallest amount that shows the whole row, and not at all if it is visible.
    // With a height of 460 and offset 0, row 12 spans 552 to 598, so the target is 598 - 460 =
    // 138. The clamp keeps a downward scroll within the reported content: if that is only 500
    // high, the target becomes 40.
    const double ust = double(indeks) * satirYuksekligi;
    const double alt = ust + satirYuksekligi;
    double hedef;
    if (ust < s.kaydirma)
        hedef = ust;
    else if (alt > s.kaydirma + s.yukseklik)
        hedef = std::clamp(alt - s.yukseklik, 0.0, std::max(0.0, s.icerik - s.yukseklik));
    else
        return;
    // Remembered at once, so a following call starts from the new offset without waiting for the
    // view's report.
    s.kaydirma = hedef;
    Q_EMIT kaydirIstendi(sutun, hedef, false);
}

void CanliEkran::sutunBildir(int sutun, double kaydirma, double yukseklik, double icerik)
{
    // Column 2 belongs to the guide, which keeps its own figures; m_sutunlar has just two entries,
    // so other numbers are dropped.
    if (sutun == 2)
        m_rehber.sutunBildir(kaydirma, yukseklik, icerik);
    else if (sutun == 0 || sutun == 1)
        m_sutunlar[sutun] = {kaydirma, yukseklik, icerik};
}

void CanliEkran::listeUyandir()
{
    m_listeZamanlayici.stop();
    // The signal is sent only when the panel really comes back, while the hiding timer below
    // restarts on every call.
    if (m_listeGizli && _gosteriliyor()) {
        m_listeGizli = false;
        Q_EMIT gorunumDegisti();
    }
    m_listeZamanlayici.start();
}

void CanliEkran::listeZamani()
{
    _listeGizle();
}

void CanliEkran::_listeGizle()
{
    // Returns without restarting the timer, as the panel is not to be hidden in these states; the
    // next listeUyandir starts it again.
    if (!_gosteriliyor() || m_tamEkranda)
        return;
    const bool ustteBirSeyVar = Gezgin::ortak().diyalogAcik() || Gezgin::ortak().ustteki() != this;
    // Move mode, an open guide, search focus, or a dialog or another screen on top keeps the panel
    // visible. The timer is then restarted, so the question is asked again 3 seconds later.
    if (!m_tasimaModu && !m_rehber.acik() && !m_aramaOdakta && !ustteBirSeyVar) {
        m_listeGizli = true;
        Q_EMIT gorunumDegisti();
    } else {
        m_listeZamanlayici.start();
    }
}

void CanliEkran::_odakla()
{
    m_aramaOdakta = false;
    Q_EMIT odakIstendi();
}

QString CanliEkran::saat() const
{
    return Saat::simdi().toLocalTime().toString(u"HH:mm"_s);
}

// --- Mouse ----------------------------------------------------------------------------------

void CanliEkran::katTikla(int satir)
{
    if (satir < 0 || satir >= m_liste.katListesi().size())
        return;
    m_liste.katOdaktaAyarla(false);
    m_liste.katSec(satir);
    // A different category starts at its top, in the stored offset as well as in the view.
    m_sutunlar[1].kaydirma = 0;
    Q_EMIT kaydirIstendi(1, 0, false);
}

void CanliEkran::katSagTikla(int satir, double x, double y)
{
    if (satir < 0 || satir >= m_liste.katListesi().size())
        return;
    m_liste.katOdaktaAyarla(true);
    // Selected before the menu opens, because _katMenu works on the current category and not on a
    // row number.
    m_liste.katSec(satir, false);
    _katMenu({x, y});
}

void CanliEkran::kanalTikla(int satir)
{
    // In move mode a click must not change the selection, as that is the row being moved.
    if (m_tasimaModu || satir < 0 || satir >= m_liste.kanallar().size())
        return;
    m_liste.kanalSec(satir);
    m_liste.katOdaktaAyarla(false);
    if (m_oynayan && m_oynayan->sid == m_liste.kanallar()[satir].sid)
        tamEkran(true);
    else
        _oynat();
}

void CanliEkran::kanalCiftTikla(int satir)
{
    if (satir < 0 || satir >= m_liste.kanallar().size())
        return;
    m_liste.kanalSec(satir);
    // The first click of the pair may already have started this channel, so it is not started a
    // second time.
    if (!m_oynayan || m_oynayan->sid != m_liste.kanallar()[satir].sid)
        _oynat();
    tamEkran(true);
}

void CanliEkran::kanalSagTikla(int satir, double x, double y)
{
    if (satir < 0 || satir >= m_liste.kanallar().size())
        return;
    // Must come before _kanalMenu, which takes its channel from the selection.
    m_liste.kanalSec(satir);
    m_liste.katOdaktaAyarla(false);
    _kanalMenu({x, y});
}

void CanliEkran::videoTikla()
{
    // A double click must not also count as a click.
    m_tiklama.start();
}

void CanliEkran::_videoTiklandi()
{
    // Runs 300 ms after a click unless videoCiftTikla stopped the timer meanwhile. In full screen
    // a click shows the info box; otherwise it goes to full screen.
    if (m_tasimaModu)
        return;
    if (m_tamEkranda)
        _bilgiAc();
    else
        tamEkran(true);
}

void CanliEkran::videoCiftTikla()
{
    m_tiklama.stop();
    tamEkran(!m_tamEkranda);
}

void CanliEkran::fareEtkinligi(bool hareket)
{
    // Outside full screen any report wakes the list, even without movement. In full screen only
    // real movement opens the info box, and only while it is hidden.
    if (!m_tamEkranda)
        listeUyandir();
    else if (hareket && !m_bilgiGorunur)
        _bilgiAc();
}

void CanliEkran::fareIcindeAyarla(bool icinde)
{
    if (icinde == m_fareIcinde)
        return;
    m_fareIcinde = icinde;
    Q_EMIT gorunumDegisti();
}

void CanliEkran::aramaOdaktaAyarla(bool odakta)
{
    // The view writes this property too, so an unchanged value must not send the signal again.
    if (odakta == m_aramaOdakta)
        return;
    m_aramaOdakta = odakta;
    Q_EMIT gorunumDegisti();
}

void CanliEkran::lejant(int giris)
{
    // The numbers are the positions of the legend's entries in the view and must stay in step with
    // it; others are ignored.
    switch (giris) {
    case 0:
        tus(Qt::Key_F1, 0, false); // the same as the key
        break;
    case 1:
        m_rehber.acKapa();
        break;
    case 2:
        m_liste.favoriDegis();
        break;
    case 3:
        m_oynatma.sesDili();
        break;
    case 4:
        ara();
        break;
    default:
        break;
    }
}

// --- Menus ------------------------------------------------------------------------------

QCoro::Task<QString> CanliEkran::_menuSec(QString baslik, QPointF konum, QList<MenuDiyalogu::Oge> ogeler)
{
    QPointer<CanliEkran> ben = this;
    const QVariant secim = co_await Gezgin::ortak().diyalog(new MenuDiyalogu(baslik, konum, ogeler));
    if (!ben)
        co_return QString();
    // Comes before the result is examined, so the keys return to the screen after a dismissed menu
    // as well.
    _odakla();
    if (!_gosteriliyor() || !secim.isValid())
        co_return QString();
    co_return secim.toString();
}

QCoro::Task<> CanliEkran::_kanalMenu(QPointF konum)
{
    // A copy, so the title and the favourite text do not depend on the list while the entries are
    // built.
    const std::optional<Kanal> c = m_liste.secili();
    if (!c)
        co_return;
    const QString katId = m_liste.kat().id;
    QList<MenuDiyalogu::Oge> ogeler{{u"oynat"_s, dil(u"▶  Oynat"_s), u"Enter"_s}};
    if (m_liste.tasinabilir())
        ogeler.append({u"tasi"_s, dil(u"↕  Yukarı / aşağı taşı"_s), u"T"_s});
    // The delete entry is worded by category: in the favourites and the recently watched it speaks
    // of removal from that list, elsewhere of deleting the channel.
    ogeler << QList<MenuDiyalogu::Oge>{
        {u"fav"_s, m_liste.favoride(c->sid) ? dil(u"★  Favorilerden çıkar"_s) : dil(u"☆  Favorilere ekle"_s), u"F3"_s},
        {u"sil"_s,
         katId == Duzen::favori           ? dil(u"✕  Favorilerden çıkar"_s)
             : katId == Duzen::sonIzlenen ? dil(u"✕  Son izlenenlerden çıkar"_s)
                                          : dil(u"✕  Kanalı sil"_s),
         u"Del"_s},
    };
    if (m_liste.siraVar())
        ogeler.append({u"sifirla"_s, dil(u"⟲  Bu kategorinin sırasını sıfırla"_s), QString()});

    // No pointer check is needed here: if the screen is destroyed during the wait the result is
    // empty, no branch matches and no member is touched.
    const QString deger = co_await _menuSec(c->ad, konum, ogeler);
    if (deger == u"oynat") {
        _oynat();
    } else if (deger == u"tasi") {
        m_tasimaModu = true;
        Q_EMIT gorunumDegisti();
    } else if (deger == u"fav") {
        m_liste.favoriDegis();
    } else if (deger == u"sil") {
        m_liste.sil();
    } else if (deger == u"sifirla") {
        m_liste.siraSifirla();
    }
}

QCoro::Task<> CanliEkran::_katMenu(QPointF konum)
{
    const Kategori k = m_liste.kat();
    const int silinen = m_liste.silinenSayisi();
    QList<MenuDiyalogu::Oge> ogeler;
    // The favourites category gets no entry for hiding it.
    if (k.id != Duzen::favori)
        ogeler.append({u"gizle"_s, dil(u"Kategoriyi gizle"_s), QString()});
    if (silinen > 0)
        ogeler.append({u"geri"_s, dil(u"Silinen kanalları geri getir ({0})"_s, silinen), QString()});
    ogeler.append({u"duzenle"_s, dil(u"Tüm kategorileri düzenle…"_s), QString()});

    QPointer<CanliEkran> ben = this;
    const QString deger = co_await _menuSec(k.ad, konum, ogeler);
    if (deger == u"gizle") {
        m_liste.katGizle();
    } else if (deger == u"geri") {
        m_liste.silinenleriGeriGetir();
    } else if (deger == u"duzenle") {
        // This second wait can also outlast the screen, and _menuSec's check does not cover it,
        // hence the separate pointer.
        co_await ayarlarAc(this, m_baglam.ayar, 1);
        if (!ben)
            co_return;
        // The settings may have hidden or reordered categories, so the list is rebuilt, unless the
        // screen was closed in the meantime.
        if (_gosteriliyor())
            m_liste.kategorileriKur();
        _odakla();
    }
}

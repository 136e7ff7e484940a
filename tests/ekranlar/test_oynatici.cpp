// The film and episode player's controller with the fake player, its own
// watch history, settings and window, and waits that end when the test says
// so: the engine setup, the key map, seeking, volume, speed, the bars'
// hiding, failure detection, the playlist's end, the save schedule, the
// track names and the two menus, back and closing.
#include "ayar.h"
#include "diyalog_yardimcisi.h"
#include "dil.h"
#include "ekran_destegi.h"
#include "gezgin.h"
#include "izleme.h"
#include "oynatici_ekran.h"
#include "pencere.h"
#include "sahte_oynatici.h"
#include "sahte_uyku.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QList<Parca> sezon(int n)
{
    QList<Parca> l;
    for (int i = 1; i <= n; ++i)
        l << Parca{u"http://sunucu/series/k/s/%1.mp4"_s.arg(700 + i), u"Dizi"_s, u"S1 B%1"_s.arg(i),
                   u"b%1"_s.arg(700 + i)};
    return l;
}

// The empty third field is the subtitle; the last is the key under which the history stores the
// position. Several tests write that key out as "f5002", so changing it here means changing them
// too.
const Parca film{u"http://sunucu/movie/k/s/5002.mp4"_s, u"Film"_s, {}, u"f5002"_s};

// The entry the history holds for a key: "konum/sure", or "".
QString girdi(const Izleme &izleme, const QString &anahtar)
{
    // The position is printed as stored, so a finished item reads "-1/6000" and not its last
    // second.
    for (const KonumGirdisi &g : izleme.konumlar()) {
        if (g.anahtar == anahtar)
            return u"%1/%2"_s.arg(g.konum).arg(g.sure);
    }
    // An item without an entry gives an empty string, which differs from an entry saved at second
    // 0, "0/6000".
    return {};
}

// The parameters come as id, kind, language, title, but Iz takes the title before the language.
// Both are strings, so a swap here would still compile and only show up as wrong names in the menu
// tests.
Iz iz(const char16_t *id, const char16_t *tur, const char16_t *dil, const char16_t *baslik, bool secili = false)
{
    return Iz{QString::fromUtf16(id), QString::fromUtf16(tur), QString::fromUtf16(baslik), QString::fromUtf16(dil),
              secili};
}

} // namespace

// Qt Test runs every slot, and every data row, on one object, so the members below outlive a
// single case. init() puts the shared state back, ac() opens a screen with a fresh fake engine,
// the test feeds it engine reports and timer calls, and cleanup() waits until that screen is gone.
class TestOynatici : public QObject
{
    Q_OBJECT

    Izleme m_izleme;
    Ayar m_ayar;
    Pencere m_pencere;
    // Stands in for the real window: it notes each switch as "tam+" or "tam-" in islemler and
    // keeps the present state in tam, which tests also set directly.
    SahtePencere m_pencereArayuzu;
    QDateTime m_saat; // the player reads no clock; the waits move it all the same
    // Built from m_saat, so it must stay declared after it: members are initialised in the order
    // of declaration.
    SahteUyku m_uyku{m_saat};
    // Filled by the factory in ac(), so it points to the engine of the screen opened last.
    QPointer<SahteOynatici> m_o;
    // Turns null when the screen is destroyed. Tests wait for that before they look at what
    // closing has saved.
    QPointer<OynaticiEkran> m_e;
    QStringList m_bildirimler;
    QList<int> m_degisenler;

    // Opens the player on top of an empty screen and returns it; the navigator's stack holds it
    // from then on. Without arguments it plays the single film with no start position. The notices
    // and moves it reports collect in m_bildirimler and m_degisenler.
    OynaticiEkran *ac(const QList<Parca> &parcalar = {film}, int ilk = 0, std::optional<double> konum = {})
    {
        auto *e = new OynaticiEkran(
            {m_izleme, m_ayar, m_pencere},
            [this](const OynaticiIstegi &istek, QObject *ust) {
                // The parent comes from the screen, so the test never deletes the engine itself;
                // m_o only watches it.
                auto *o = new SahteOynatici(istek, ust);
                m_o = o;
                return o;
            },
            parcalar, ilk, konum, [this](int i) { m_degisenler << i; }, nullptr, m_uyku.uyku());
        connect(e, &Ekran::bildirimGoster, this, [this](const QString &m) { m_bildirimler << m; });
        // The empty screen lies underneath so that going back from the player has somewhere to go.
        // This call also replaces whatever stack was there before.
        Gezgin::ortak().yenidenKur({new BosEkran, e});
        m_e = e;
        return e;
    }

    // The engine has loaded the current item and plays it.
    void oynat(double sure, double konum = 0)
    {
        // Loaded first, then the length, then the position: the order matters because reports that
        // come before the load do not count for the item, as tekrarDene and yuklenmedenBitisYok
        // show.
        m_o->acilisBitir(true);
        m_o->sureBildir(sure);
        m_o->konumBildir(konum);
    }

    // The check for an empty list is needed because last() must not be called on one.
    QString sonKomut() const { return m_o->komutlar.isEmpty() ? QString() : m_o->komutlar.last(); }

    // Opens a menu, records its rows, and answers with the row whose value is
    // `secim` (empty: dismissed with Escape).
    QList<OynaticiMenusu::Satir> menuCevapla(const std::function<void()> &menuyuAc, const QString &secim,
                                             QPointF *nokta = nullptr)
    {
        // The callback below writes to this list and to other locals by reference, so the function
        // may not return before the dialog has been dealt with; the wait at its end sees to that.
        QList<OynaticiMenusu::Satir> satirlar;
        DiyalogYardimcisi yardimci;
        // Registered before the menu opens, since the callback has to be in place when the dialog
        // appears.
        yardimci.sonra([&](Diyalog *d) {
            auto *m = qobject_cast<OynaticiMenusu *>(d);
            // A dialog of another kind is dismissed and the list stays empty. The caller's
            // comparison then fails, and no open dialog is carried into the next test.
            if (!m) {
                d->vazgec();
                return;
            }
            // The rows are copied before anything is chosen, because choosing ends the menu.
            satirlar = m->satirListesi();
            if (nokta)
                *nokta = m->nokta();
            if (secim.isEmpty()) {
                m->tus(Qt::Key_Escape);
                return;
            }
            // Rows are matched by value and not by label, as labels carry a check mark or padding.
            // If no row matches, nothing is chosen, the menu stays open and the wait below runs
            // out.
            for (int i = 0; i < satirlar.size(); ++i) {
                if (satirlar[i].deger == secim)
                    m->sec(i);
            }
        });
        menuyuAc();
        // Exactly one dialog must have been seen and none may still be open. After 5 s without
        // that the rows are dropped, so that the caller's comparison fails instead of passing on
        // half a run.
        if (!QTest::qWaitFor([&] { return yardimci.gorulen == 1 && !Gezgin::ortak().diyalogAcik(); }, 5000))
            satirlar.clear();
        return satirlar;
    }

    // Flattens rows to strings that can be compared in one go: a header becomes "başlık:SES", a
    // separator "ayırıcı:", and a row that can be chosen keeps its bare label.
    static QStringList etiketler(const QList<OynaticiMenusu::Satir> &satirlar)
    {
        // Indexed by the numeric value of the row's kind, so the order must match that enum; a new
        // kind needs an entry here, or the lookup reads past the end.
        static const char *turler[] = {"başlık", "", "bilgi", "ayırıcı"};
        QStringList l;
        for (const auto &s : satirlar) {
            const QString t = QString::fromUtf8(turler[int(s.tur)]);
            l << (t.isEmpty() ? s.etiket : t + u':' + s.etiket);
        }
        return l;
    }

private Q_SLOTS:
    // The expected notices, labels and track names are Turkish, so the language is fixed before
    // any test runs. The fake window is attached once for the whole run; init() only clears its
    // state.
    void initTestCase()
    {
        Dil::kur(u"tr"_s);
        m_pencere.arayuzAyarla(&m_pencereArayuzu);
    }

    // Runs before every test and every data row. The expectations rely on these values: the O key,
    // for instance, gives "doldur" only when it starts from Sigdir.
    void init()
    {
        m_izleme.sifirla();
        m_ayar.oranAyarla(ResimOrani::Sigdir);
        m_ayar.tamponAyarla(32);
        m_pencereArayuzu.tam = false;
        m_pencereArayuzu.islemler.clear();
        m_bildirimler.clear();
        m_degisenler.clear();
        // The speed is static and survives the screen, so without this a case that ends at 5x
        // would hand that speed to the next one.
        OynaticiEkran::hizSifirla();
    }

    // Closing a player saves its position and may leave full screen. The wait makes sure this has
    // happened before init() clears the history and the window log, or a late close would write
    // into the next test.
    void cleanup()
    {
        Gezgin::ortak().yenidenKur({});
        QTRY_VERIFY(m_e.isNull());
        m_uyku.temizle();
    }

    // --- Opening -------------------------------------------------------------------------

    void acilis()
    {
        // Differs from the 32 set in init(), so the request checked below must really come from
        // the setting.
        m_ayar.tamponAyarla(48);
        OynaticiEkran *e = ac(sezon(3), 1, 754.0);
        // The engine is asked for twice the setting: 48 becomes 96, and 96 << 20 is 100,663,296.
        QCOMPARE(m_o->istek.tampon, 96 << 20);
        QVERIFY(m_o->istek.sonundaBekle);
        QVERIFY(m_o->istek.goruntu);
        QVERIFY(!m_o->istek.canliYayin); // a file has an end: it is read in full before playing
        // The list is compared whole: the picture fit goes out before the open, and at normal
        // speed no speed command is sent at all.
        QCOMPARE(m_o->komutlar, (QStringList{u"oran sigdir"_s, u"ac " + sezon(3)[1].adres}));
        QCOMPARE(m_o->sonBasliklar, (Oynatici::Basliklar{{u"User-Agent"_s, u"Tovarin.Mac.1.2.1"_s}}));
        QCOMPARE(m_o->sonBaslangic, std::optional<double>(754.0));
        QCOMPARE(e->sira(), 1);
        QCOMPARE(e->baslik(), u"Dizi"_s);
        QCOMPARE(e->altBaslik(), u"S1 B2"_s);
        QVERIFY(e->cubuk());
        QVERIFY(e->gizlemeZamanlayici().isActive());
        QVERIFY(e->kayitZamanlayici().isActive());
        QCOMPARE(e->kayitZamanlayici().interval(), 10000);
        QVERIFY(e->donuyor()); // nothing reported yet
        oynat(1500, 754);
        QVERIFY(!e->donuyor());
        // Buffering brings the spinner back even for an item that is already playing.
        m_o->tamponBildir(true);
        QVERIFY(e->donuyor());
        QVERIFY(m_degisenler.isEmpty()); // only moves are reported
    }

    // The speed chosen in one film holds in the next; only choosing it shows a notice.
    void hizSurecBoyunca()
    {
        ac();
        QVERIFY(OynaticiEkran::hiz() == 1.0);
        QVERIFY(m_e->tus(Qt::Key_Period, 0, false));
        QCOMPARE(m_bildirimler, QStringList{u"Hız: 1.25x"_s});
        // The first film must be completely gone before the second opens, so that the speed can
        // only come from the static value and not from a screen that is still alive.
        Gezgin::ortak().yenidenKur({});
        QTRY_VERIFY(m_e.isNull());
        m_bildirimler.clear();
        OynaticiEkran *e = ac();
        // The new engine knows nothing of the earlier choice, so the speed is sent again, after
        // the open.
        QCOMPARE(m_o->komutlar, (QStringList{u"oran sigdir"_s, u"ac "_s + film.adres, u"hiz 1.25"_s}));
        QVERIFY(m_bildirimler.isEmpty());
        QCOMPARE(e->hizAdi(), u"1.25x"_s);
        QVERIFY(!e->hizNormal());
        // A digit from the keypad arrives with KeypadModifier set; the key must work regardless.
        QVERIFY(e->tus(Qt::Key_0, Qt::KeypadModifier, false));
        QCOMPARE(sonKomut(), u"hiz 1"_s);
        QVERIFY(e->hizNormal());
    }

    // --- Keys ----------------------------------------------------------------------------

    void tusHaritasi_data()
    {
        // The keys are stored as int because tus() takes plain numbers. Every row starts from the
        // same state, which tusHaritasi() sets up.
        QTest::addColumn<int>("tus");
        QTest::addColumn<int>("degistirici");
        QTest::addColumn<bool>("alindi");
        QTest::addColumn<QString>("komut");    // the engine command it gave, "" for none
        QTest::addColumn<QString>("bildirim"); // its notice, "" for none
        // At 100 s of 1000 s, volume 50, speed 1x, the middle of three episodes.
        const int shift = Qt::ShiftModifier;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << true << u"duraklatDegistir"_s << u""_s;
        QTest::newRow("K") << int(Qt::Key_K) << 0 << true << u"duraklatDegistir"_s << u""_s;
        QTest::newRow("medya") << int(Qt::Key_MediaTogglePlayPause) << 0 << true << u"duraklatDegistir"_s << u""_s;
        // The arrows move 10 s and, with Shift, 60 s: from 100 s this gives 90 and 40 to the left,
        // 110 and 160 to the right.
        QTest::newRow("Sol") << int(Qt::Key_Left) << 0 << true << u"sar 90"_s << u""_s;
        QTest::newRow("Shift+Sol") << int(Qt::Key_Left) << shift << true << u"sar 40"_s << u""_s;
        QTest::newRow("Sağ") << int(Qt::Key_Right) << 0 << true << u"sar 110"_s << u""_s;
        QTest::newRow("Shift+Sağ") << int(Qt::Key_Right) << shift << true << u"sar 160"_s << u""_s;
        QTest::newRow("Yukarı") << int(Qt::Key_Up) << 0 << true << u"ses 55"_s << u"Ses: 55"_s;
        QTest::newRow("Aşağı") << int(Qt::Key_Down) << 0 << true << u"ses 45"_s << u"Ses: 45"_s;
        QTest::newRow("M") << int(Qt::Key_M) << 0 << true << u"ses 0"_s << u""_s;
        QTest::newRow("nokta") << int(Qt::Key_Period) << 0 << true << u"hiz 1.25"_s << u"Hız: 1.25x"_s;
        // On many layouts this character is typed with Shift, so the row passes the modifier
        // along; Shift must not keep the key from being recognised.
        QTest::newRow(">") << int(Qt::Key_Greater) << shift << true << u"hiz 1.25"_s << u"Hız: 1.25x"_s;
        QTest::newRow("]") << int(Qt::Key_BracketRight) << 0 << true << u"hiz 1.25"_s << u"Hız: 1.25x"_s;
        QTest::newRow("virgül") << int(Qt::Key_Comma) << 0 << true << u"hiz 0.75"_s << u"Hız: 0.75x"_s;
        QTest::newRow("<") << int(Qt::Key_Less) << shift << true << u"hiz 0.75"_s << u"Hız: 0.75x"_s;
        QTest::newRow("[") << int(Qt::Key_BracketLeft) << 0 << true << u"hiz 0.75"_s << u"Hız: 0.75x"_s;
        // The speed is 1x already, yet the command and the notice are still expected.
        QTest::newRow("0") << int(Qt::Key_0) << 0 << true << u"hiz 1"_s << u"Hız: 1x"_s;
        QTest::newRow("O") << int(Qt::Key_O) << 0 << true << u"oran doldur"_s << u"Görüntü: Doldur (kırp)"_s;
        // The middle episode is number 702, so the next address is 703.
        QTest::newRow("N") << int(Qt::Key_N) << 0 << true << u"ac http://sunucu/series/k/s/703.mp4"_s << u""_s;
        // Keys without a meaning here must return false, which tells the caller that they were not
        // used.
        QTest::newRow("A") << int(Qt::Key_A) << 0 << false << u""_s << u""_s;
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << false << u""_s << u""_s;
        QTest::newRow("1") << int(Qt::Key_1) << 0 << false << u""_s << u""_s;
    }

    void tusHaritasi()
    {
        QFETCH(int, tus);
        QFETCH(int, degistirici);
        QFETCH(bool, alindi);
        QFETCH(QString, komut);
        QFETCH(QString, bildirim);
        OynaticiEkran *e = ac(sezon(3), 1);
        oynat(1000, 100);
        m_o->sesBildir(50);
        // Opening has already produced commands. The count taken here lets mid() return only those
        // the key caused.
        const qsizetype once = m_o->komutlar.size();
        m_bildirimler.clear();
        QCOMPARE(e->tus(tus, degistirici, false), alindi);
        const QStringList yeni = m_o->komutlar.mid(once);
        // value(0) gives an empty string when nothing was sent, which matches the "" rows. Only
        // the first command is compared, because moving to another episode may send more.
        QCOMPARE(yeni.value(0), komut);
        QCOMPARE(m_bildirimler.value(0), bildirim);
        // A held key repeats its action.
        if (alindi && tus != Qt::Key_N && tus != Qt::Key_O) {
            QVERIFY(e->tus(tus, degistirici, true));
            // Two commands after two presses means that each press sends exactly one; for Up these
            // would be 55 and then 60.
            QCOMPARE(m_o->komutlar.size(), once + (komut.isEmpty() ? 0 : 2));
        }
    }

    void tamEkranVeGeri()
    {
        OynaticiEkran *e = ac();
        // The player handles its keys only while it has the focus, so it asks for it again after a
        // switch of full screen.
        QSignalSpy odak(e, &OynaticiEkran::odakIstendi);
        QVERIFY(e->tus(Qt::Key_F, 0, false));
        // The switch does not have to happen within the key call, so the checks on the window wait
        // for it.
        QTRY_COMPARE(m_pencereArayuzu.islemler, QStringList{u"tam+"_s});
        QTRY_COMPARE(odak.size(), 1);
        QVERIFY(e->tus(Qt::Key_F11, 0, false));
        QTRY_COMPARE(m_pencereArayuzu.islemler, (QStringList{u"tam+"_s, u"tam-"_s}));
        // Goes into full screen a third time, to give the Escape below something to leave.
        QVERIFY(e->tus(Qt::Key_F, 0, false));
        QTRY_VERIFY(m_pencereArayuzu.tam);

        // Escape in full screen only leaves it; the second closes the player.
        QVERIFY(e->tus(Qt::Key_Escape, 0, false));
        QTRY_VERIFY(!m_pencereArayuzu.tam);
        QVERIFY(Gezgin::ortak().yiginda(e));
        // Outside full screen Backspace takes the closing step, and closing also stops the engine.
        QVERIFY(e->tus(Qt::Key_Backspace, 0, false));
        QTRY_VERIFY(!Gezgin::ortak().yiginda(e));
        QVERIFY(m_o->komutlar.contains(u"durdur"_s));
    }

    // The mouse's back button is refused as a pop and goes through the same
    // steps; closing in full screen leaves full screen.
    void geriDugmesiVeKapanis()
    {
        OynaticiEkran *e = ac();
        // Set directly on the fake, so no "tam+" is recorded and only the player's own reaction
        // shows up.
        m_pencereArayuzu.tam = true;
        Gezgin::ortak().geri();
        QTRY_VERIFY(!m_pencereArayuzu.tam);
        QVERIFY(Gezgin::ortak().yiginda(e));
        m_pencereArayuzu.tam = true;
        m_pencereArayuzu.islemler.clear();
        // Replacing the stack does not go through the back steps, so the "tam-" expected here must
        // come from the closing itself.
        Gezgin::ortak().yenidenKur({new BosEkran});
        QTRY_COMPARE(m_pencereArayuzu.islemler, QStringList{u"tam-"_s});
    }

    // --- Seeking, volume, speed --------------------------------------------------------------

    void sarma_data()
    {
        QTest::addColumn<double>("sure");
        QTest::addColumn<double>("konum");
        QTest::addColumn<double>("fark");
        QTest::addColumn<double>("hedef");
        // 4 - 10 is -6, which is raised to 0.
        QTest::newRow("başa kıstırılır") << 5400.0 << 4.0 << -10.0 << 0.0;
        // 5395 + 10 is 5405, past the end, so the seek stops one second before it, at 5399.
        QTest::newRow("sona kıstırılır") << 5400.0 << 5395.0 << 10.0 << 5399.0;
        // 5390 + 10 is exactly the length. Only targets beyond the end are pulled back, so 5400
        // stays.
        QTest::newRow("tam sona") << 5400.0 << 5390.0 << 10.0 << 5400.0;
        QTest::newRow("içeride") << 5400.0 << 600.0 << -60.0 << 540.0;
        // With a length of 0 there is no upper limit to apply, and 100 + 60 goes through as 160.
        QTest::newRow("süre bilinmiyor") << 0.0 << 100.0 << 60.0 << 160.0;
    }

    void sarma()
    {
        QFETCH(double, sure);
        QFETCH(double, konum);
        QFETCH(double, fark);
        QFETCH(double, hedef);
        OynaticiEkran *e = ac();
        oynat(sure, konum);
        // The timer's handler is called directly, so the test need not sit through the real delay.
        // The bars have to be hidden first, or the last check would prove nothing.
        e->gizlemeZamani();
        QVERIFY(!e->cubuk());
        e->sar(fark);
        QCOMPARE(sonKomut(), u"sar "_s + QString::number(hedef));
        QVERIFY(e->cubuk()); // every seek shows the bars
    }

    void ses_data()
    {
        QTest::addColumn<double>("once");
        QTest::addColumn<int>("tus");
        QTest::addColumn<double>("sonra");
        QTest::addColumn<QString>("bildirim");
        // 97 + 5 is 102 and is held at 100; the next row goes to -2 and is held at 0.
        QTest::newRow("97 +5") << 97.0 << int(Qt::Key_Up) << 100.0 << u"Ses: 100"_s;
        QTest::newRow("3 -5") << 3.0 << int(Qt::Key_Down) << 0.0 << u"Ses: 0"_s;
        // The volume keeps its fraction, 47.4, while the notice shows a whole number.
        QTest::newRow("kesirli") << 42.4 << int(Qt::Key_Up) << 47.4 << u"Ses: 47"_s;
        // Unmuting goes to 100 and not back to an earlier volume.
        QTest::newRow("M açar") << 0.0 << int(Qt::Key_M) << 100.0 << u""_s;
        QTest::newRow("M kapatır") << 60.0 << int(Qt::Key_M) << 0.0 << u""_s;
    }

    void ses()
    {
        QFETCH(double, once);
        QFETCH(int, tus);
        QFETCH(double, sonra);
        QFETCH(QString, bildirim);
        OynaticiEkran *e = ac();
        m_o->sesBildir(once);
        QVERIFY(e->tus(tus, 0, false));
        // QCOMPARE allows doubles a tiny relative difference, which a sum like 42.4 + 5 may need.
        // Against 0 it leaves no room, so the lower limit must be hit exactly.
        QCOMPARE(e->ses(), sonra);
        QCOMPARE(m_bildirimler.value(0), bildirim);
    }

    void hizAdimi_data()
    {
        QTest::addColumn<double>("once");
        QTest::addColumn<int>("adim");
        QTest::addColumn<double>("sonra");
        QTest::addColumn<QString>("bildirim");
        QTest::newRow("1x yukarı") << 1.0 << 1 << 1.25 << u"Hız: 1.25x"_s;
        QTest::newRow("1x aşağı") << 1.0 << -1 << 0.75 << u"Hız: 0.75x"_s;
        // Steps follow the list of speeds and are not a fixed amount: after 2x comes 3x.
        QTest::newRow("2x yukarı") << 2.0 << 1 << 3.0 << u"Hız: 3x"_s;
        // At either end of the list the speed stays where it is, but the notice still appears.
        QTest::newRow("5x tavanda") << 5.0 << 1 << 5.0 << u"Hız: 5x"_s;
        QTest::newRow("0.5x tabanda") << 0.5 << -1 << 0.5 << u"Hız: 0.5x"_s;
        // 1.1 is not in the list, so the step is counted from 1x and one up gives 1.25x.
        QTest::newRow("tabloda yok: 1x'ten") << 1.1 << 1 << 1.25 << u"Hız: 1.25x"_s;
    }

    void hizAdimi()
    {
        QFETCH(double, once);
        QFETCH(int, adim);
        QFETCH(double, sonra);
        QFETCH(QString, bildirim);
        OynaticiEkran *e = ac();
        e->hizAyarla(once);
        // Setting the starting speed shows a notice of its own, which must not be counted with
        // that of the step.
        m_bildirimler.clear();
        e->hizAdim(adim);
        QCOMPARE(OynaticiEkran::hiz(), sonra);
        QCOMPARE(sonKomut(), u"hiz "_s + QString::number(sonra));
        QCOMPARE(m_bildirimler, QStringList{bildirim});
    }

    void hizAdi_data()
    {
        QTest::addColumn<double>("hiz");
        QTest::addColumn<QString>("ad");
        // Whole speeds are written without a decimal point, the others with only the digits they
        // need.
        QTest::newRow("1") << 1.0 << u"1x"_s;
        QTest::newRow("2") << 2.0 << u"2x"_s;
        QTest::newRow("0.75") << 0.75 << u"0.75x"_s;
        QTest::newRow("1.25") << 1.25 << u"1.25x"_s;
        QTest::newRow("0.5") << 0.5 << u"0.5x"_s;
        QTest::newRow("1.1") << 1.1 << u"1.1x"_s;
    }

    void hizAdi()
    {
        QFETCH(double, hiz);
        QFETCH(QString, ad);
        QCOMPARE(OynaticiEkran::hizAdi(hiz), ad);
    }

    void sure_data()
    {
        QTest::addColumn<double>("saniye");
        QTest::addColumn<QString>("metin");
        QTest::newRow("0") << 0.0 << u"00:00"_s;
        // 307.9 s is 5 minutes and 7.9 seconds; the fraction is dropped and not rounded up to 8.
        QTest::newRow("5 dk 7 sn") << 307.9 << u"05:07"_s;
        // 3907 is 3600 + 300 + 7. The hours appear only when there are some, and without a leading
        // zero.
        QTest::newRow("1 sa 5 dk 7 sn") << 3907.0 << u"1:05:07"_s;
        QTest::newRow("10 sa") << 36000.0 << u"10:00:00"_s;
        // Negative times are shown as zero.
        QTest::newRow("eksi") << -3.0 << u"00:00"_s;
    }

    void sure()
    {
        QFETCH(double, saniye);
        QFETCH(QString, metin);
        QCOMPARE(OynaticiEkran::sure(saniye), metin);
    }

    // The seek slider: the label follows the drag, the engine seeks once, at release.
    void sarmaSurukleme()
    {
        OynaticiEkran *e = ac();
        QCOMPARE(e->sureMs(), 0.0); // disabled at 0 until the item reports its length
        QCOMPARE(e->toplam(), u"00:00"_s);
        oynat(5400, 60);
        // The slider works in milliseconds while the engine reports seconds, so 5400 becomes
        // 5400000.
        QCOMPARE(e->sureMs(), 5400000.0);
        QCOMPARE(e->degerMs(), 60000.0);
        QCOMPARE(e->gecen(), u"01:00"_s);
        QCOMPARE(e->toplam(), u"1:30:00"_s);
        const qsizetype once = m_o->komutlar.size();
        e->sarmaBasladi(60000);
        // 3907400 ms is 3907.4 s, hence the label 1:05:07.
        e->sarmaDegisti(3907400);
        QCOMPARE(e->gecen(), u"1:05:07"_s);
        m_o->konumBildir(61); // playback goes on under the thumb
        // The report of 61 s must not pull the thumb back to 61000 while it is being held.
        QCOMPARE(e->degerMs(), 3907400.0);
        e->gizlemeZamani();
        QVERIFY(e->cubuk()); // no hiding during a drag
        QCOMPARE(m_o->komutlar.size(), once);
        QSignalSpy odak(e, &OynaticiEkran::odakIstendi);
        e->sarmaBitti(3907400.4);
        // The release value is divided by 1000 for the engine, and this is the only command of the
        // whole drag.
        QCOMPARE(m_o->komutlar.mid(once), QStringList{u"sar 3907.4"_s});
        QVERIFY(!e->sariliyor());
        QCOMPARE(odak.size(), 1);
        // The handler refused to hide the bars during the drag, so the wait has to run again after
        // it.
        QVERIFY(e->gizlemeZamanlayici().isActive());
    }

    // --- The bars ------------------------------------------------------------------------------

    void cubukGizleme_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("gizlenir");
        QTest::newRow("oynuyor") << u"oynuyor"_s << true;
        QTest::newRow("duraklatıldı") << u"duraklat"_s << false;
        QTest::newRow("duraklat ve devam") << u"devam"_s << true;
        QTest::newRow("açılıyor") << u"aciliyor"_s << false;
        QTest::newRow("sürükleme") << u"surukle"_s << false;
        QTest::newRow("bitti") << u"bitti"_s << false;
    }

    void cubukGizleme()
    {
        QFETCH(QString, durum);
        QFETCH(bool, gizlenir);
        OynaticiEkran *e = ac();
        // The "aciliyor" row gets no engine reports at all, so its item stays unloaded.
        if (durum != u"aciliyor")
            oynat(1000, 10);
        // Space toggles: one press leaves the player paused, while "devam" passes through both
        // branches and ends up playing again.
        if (durum == u"duraklat" || durum == u"devam")
            e->tus(Qt::Key_Space, 0, false);
        if (durum == u"devam")
            e->tus(Qt::Key_Space, 0, false);
        if (durum == u"surukle")
            e->sarmaBasladi(5000);
        if (durum == u"bitti")
            m_o->bitisBildir();
        // The wait runs even in states where the bars must stay. Whether to hide is decided when
        // it fires and not when it starts; only the finished state is excused here.
        QVERIFY(e->gizlemeZamanlayici().isActive() || durum == u"bitti");
        e->gizlemeZamani();
        QCOMPARE(e->cubuk(), !gizlenir);
        // Any movement brings them back and restarts the wait; the pointer
        // seen again where it was is no movement.
        e->fareHareketi(100, 200);
        QVERIFY(e->cubuk());
        // Same point as before, (100, 200): bars that were hidden stay hidden, while those the
        // state keeps visible are still there. One pixel further, below, is enough to bring them
        // back.
        e->gizlemeZamani();
        e->fareHareketi(100, 200);
        QCOMPARE(e->cubuk(), !gizlenir);
        e->fareHareketi(101, 200);
        QVERIFY(e->cubuk());
        QVERIFY(e->gizlemeZamanlayici().isActive());
    }

    // Subtitles are asked for in the player's look, and stand clear of the
    // bottom bar only while it shows.
    void altyaziCubuktanKacar()
    {
        OynaticiEkran *e = ac();
        // The 130 asked for at opening is the margin expected again below once the bars return;
        // with the bars hidden it drops to 36.
        QCOMPARE(m_o->istek.altyazi, (AltyaziBicimi{34, 40, 130}));
        oynat(1000, 10);
        e->gizlemeZamani();
        QVERIFY(!e->cubuk());
        QCOMPARE(m_o->altyaziKenari, 36);
        e->fareHareketi(10, 10);
        QCOMPARE(m_o->altyaziKenari, 130);
    }

    // A playing-state change restarts the wait without showing the bars.
    void caliyorDegisinceGizlemeYenilenir()
    {
        OynaticiEkran *e = ac();
        oynat(1000, 10);
        e->gizlemeZamani();
        QVERIFY(!e->cubuk());
        // The pause comes from the engine and not from a key, so no action of the viewer calls for
        // the bars.
        m_o->duraklatmaBildir(true);
        QVERIFY(!e->cubuk());
        QVERIFY(e->gizlemeZamanlayici().isActive());
    }

    // --- Failures --------------------------------------------------------------------------------

    void hata_data()
    {
        // Each script is a list of events separated by spaces, which hata() plays in order before
        // any wait ends.
        QTest::addColumn<QString>("olaylar");
        QTest::addColumn<bool>("gosterilir");
        QTest::newRow("açılamadı") << u"hata"_s << true;
        // The item loads before the 4 s are over, so when the wait ends there is nothing left to
        // report.
        QTest::newRow("hata, sonra oynadı") << u"hata oynat"_s << false;
        // An item with a known length has started, so an error during playback does not put up the
        // box.
        QTest::newRow("oynarken hata") << u"oynat hata"_s << false;
        QTest::newRow("süresi olan duraklatılmış") << u"oynat duraklat hata"_s << false;
        QTest::newRow("iki hata") << u"hata hata"_s << true;
    }

    void hata()
    {
        QFETCH(QString, olaylar);
        QFETCH(bool, gosterilir);
        OynaticiEkran *e = ac();
        int hatalar = 0;
        for (const QString &olay : olaylar.split(u' ')) {
            if (olay == u"hata") {
                m_o->hataBildir(u"stream: Failed to open"_s);
                ++hatalar;
            } else if (olay == u"oynat") {
                oynat(90, 1);
            } else if (olay == u"duraklat") {
                m_o->duraklatmaBildir(true);
            }
        }
        // Every error starts its own wait, so "hata hata" leaves two pending and both have to be
        // woken.
        QCOMPARE(m_uyku.bekleyen(4000), hatalar);
        QVERIFY(e->hata().isEmpty()); // nothing before the 4 s are up
        // uyandir() returns true as long as it found a wait to end, so the loop stops once none of
        // 4000 ms is left.
        while (m_uyku.uyandir(4000)) {}
        QCOMPARE(e->hata(), gosterilir ? u"Video açılamadı"_s : QString());
        QCOMPARE(e->mesajDugmesi(), gosterilir ? u"Tekrar dene"_s : QString());
        if (gosterilir)
            QVERIFY(!e->donuyor()); // the box, never a spinner over black
        // Nothing was saved for an item that never started.
        e->kayitZamani();
        // Only the failed rows are checked, since the others did play, 1 s of 90, and may rightly
        // have an entry.
        if (gosterilir)
            QCOMPARE(girdi(m_izleme, film.anahtar), QString());
    }

    void tekrarDene()
    {
        OynaticiEkran *e = ac();
        m_o->hataBildir(u"x"_s);
        m_uyku.uyandir(4000);
        QVERIFY(!e->hata().isEmpty());
        e->mesajDugmesiTikla();
        // The film was opened without a start position and never loaded, so the retry has none
        // either.
        QCOMPARE(m_o->sonBaslangic, std::nullopt);
        QVERIFY(e->hata().isEmpty());
        QVERIFY(e->donuyor());

        // An item that never loaded starts again from its start, whatever
        // the engine still says about the previous one.
        m_o->konumBildir(812);
        m_o->hataBildir(u"x"_s);
        m_uyku.uyandir(4000);
        QVERIFY(!e->hata().isEmpty());
        e->mesajDugmesiTikla();
        QCOMPARE(m_o->sonBaslangic, std::nullopt);

        // A failure during playback of an item without a known length
        // reopens where it stopped.
        m_o->acilisBitir(true);
        // The same 812 as before, but this time the item has loaded, so the position belongs to it
        // and the retry below starts there.
        m_o->konumBildir(812);
        m_o->yukluBildir(false); // the engine gave the file up
        m_o->hataBildir(u"x"_s);
        m_uyku.uyandir(4000);
        QVERIFY(!e->hata().isEmpty());
        e->mesajDugmesiTikla();
        QCOMPARE(m_o->sonBaslangic, std::optional<double>(812));

        // A duration report leaves the failed state.
        m_o->hataBildir(u"x"_s);
        m_uyku.uyandir(4000);
        QVERIFY(!e->hata().isEmpty());
        oynat(90);
        QVERIFY(e->hata().isEmpty());
    }

    // A failure timer that fires after the screen closed does nothing.
    void hataKapanistanSonra()
    {
        ac();
        m_o->hataBildir(u"x"_s);
        Gezgin::ortak().yenidenKur({new BosEkran});
        QTRY_VERIFY(m_e.isNull());
        // True means the wait was still pending although the screen was already destroyed. What
        // runs after it must therefore check that the screen exists before touching it.
        QVERIFY(m_uyku.uyandir(4000));
    }

    // --- Saving and the playlist -------------------------------------------------------------------

    void kayitTakvimi()
    {
        OynaticiEkran *e = ac();
        e->kayitZamani(); // nothing loaded yet
        QVERIFY(m_izleme.konumlar().isEmpty());
        // Without a length it cannot be told how far along the item is, so nothing is written.
        m_o->acilisBitir(true); // loaded, but no length known
        e->kayitZamani();
        QVERIFY(m_izleme.konumlar().isEmpty());
        m_o->sureBildir(6000);
        // Stored in whole seconds, with the fraction cut off: 1234.9 becomes 1234.
        m_o->konumBildir(1234.9);
        e->kayitZamani();
        QCOMPARE(girdi(m_izleme, u"f5002"_s), u"1234/6000"_s);
        // 5700 / 6000 is exactly 0.95, so this also fixes that the limit itself already counts as
        // finished.
        m_o->konumBildir(5700);
        e->kayitZamani();
        QCOMPARE(girdi(m_izleme, u"f5002"_s), u"-1/6000"_s); // 95 % is finished
        // Going back below the limit replaces the finished mark with a normal position.
        m_o->konumBildir(2000);
        Gezgin::ortak().yenidenKur({new BosEkran}); // closing saves
        QTRY_VERIFY(m_e.isNull());
        QCOMPARE(girdi(m_izleme, u"f5002"_s), u"2000/6000"_s);
    }

    // Closing while the open still runs saves nothing; nor does a save that
    // comes between a move and the new item's load, when the engine still
    // reports the item that was left.
    void kayitYalnizAcilmisParcaya()
    {
        OynaticiEkran *e = ac(sezon(2));
        oynat(600, 300);
        // From here on the fake takes commands without reporting their effect, so it keeps showing
        // the first episode at 300 of 600.
        m_o->yansit = false; // the engine has not answered the new open yet
        e->git(1);
        // The move saves the episode being left before the new one takes its place.
        QCOMPARE(girdi(m_izleme, u"b701"_s), u"300/600"_s);
        // Without the check for a finished load, this would store 300/600 under b702, an episode
        // that has not played yet.
        e->kayitZamani();
        QCOMPARE(girdi(m_izleme, u"b702"_s), QString());
        Gezgin::ortak().yenidenKur({new BosEkran});
        QTRY_VERIFY(m_e.isNull());
        QCOMPARE(girdi(m_izleme, u"b702"_s), QString());
    }

    // A season started at episode 4: the end moves to episode 5 at its own
    // saved position, marks 4 finished and tells the caller.
    void sonrakiBolum()
    {
        // Stored for episode 5 before the player opens, with the position first and the length
        // second.
        m_izleme.konumYaz(u"b705"_s, std::chrono::seconds(200), std::chrono::seconds(1200));
        OynaticiEkran *e = ac(sezon(10), 3);
        QCOMPARE(m_o->sonBaslangic, std::nullopt);
        oynat(1200, 1200);
        // This pause would otherwise carry over to the next episode, which is why the move has to
        // lift it.
        m_o->duraklatmaBildir(true); // the engine pauses on the last frame
        m_o->bitisBildir();
        QCOMPARE(m_bildirimler, QStringList{u"Sonraki bölüm"_s});
        QCOMPARE(e->sira(), 4);
        QCOMPARE(m_degisenler, QList<int>{4});
        QCOMPARE(girdi(m_izleme, u"b704"_s), u"-1/1200"_s);
        QCOMPARE(m_o->sonAdres, sezon(10)[4].adres);
        // On a move the start position is read from the history; only for the first item does the
        // caller supply it.
        QCOMPARE(m_o->sonBaslangic, std::optional<double>(200));
        QVERIFY(m_o->komutlar.contains(u"duraklat hayır"_s)); // the new item plays at once
        QVERIFY(!e->bitti());
        QCOMPARE(e->altBaslik(), u"S1 B5"_s);
    }

    void sonBolumBitti()
    {
        OynaticiEkran *e = ac(sezon(2), 1);
        oynat(60, 59);
        e->gizlemeZamani();
        QVERIFY(!e->cubuk());
        m_o->bitisBildir();
        QVERIFY(e->bitti());
        QVERIFY(e->cubuk());
        QVERIFY(m_bildirimler.isEmpty());
        QCOMPARE(e->mesajDugmesi(), u"Baştan izle"_s);
        // The end is saved at once, without waiting for the periodic save or for closing.
        QCOMPARE(girdi(m_izleme, u"b702"_s), u"-1/60"_s);
        e->gizlemeZamani();
        QVERIFY(e->cubuk()); // pinned
        // With no next episode the key is reported as not taken.
        QVERIFY(!e->tus(Qt::Key_N, 0, false));
        QVERIFY(!e->sonrakiVar());

        // The same button that retries after a failure now replays the last episode. It starts
        // with no position, so the finished entry plays no part.
        e->mesajDugmesiTikla();
        QVERIFY(!e->bitti());
        QCOMPARE(m_o->sonAdres, sezon(2)[1].adres);
        QCOMPARE(m_o->sonBaslangic, std::nullopt);
    }

    // An end reported before the item loaded (an open that never started) is
    // not an end of the item.
    void yuklenmedenBitisYok()
    {
        // Two episodes are needed here: if the end were accepted, the player would move on and
        // sira() would be 1.
        OynaticiEkran *e = ac(sezon(2));
        m_o->bitisBildir();
        QCOMPARE(e->sira(), 0);
        QVERIFY(!e->bitti());
    }

    void sonrakiDugmesiVeN()
    {
        OynaticiEkran *e = ac(sezon(2));
        oynat(600, 100);
        QSignalSpy odak(e, &OynaticiEkran::odakIstendi);
        e->sonrakiDugmesi();
        QCOMPARE(e->sira(), 1);
        // The button takes the focus when clicked, so the player asks for it back.
        QCOMPARE(odak.size(), 1);
        QCOMPARE(girdi(m_izleme, u"b701"_s), u"100/600"_s);
        e->sonrakiDugmesi(); // dimmed on the last: nothing
        QCOMPARE(e->sira(), 1);
        // The press that had no effect is not reported either, so the caller hears of a single
        // move.
        QCOMPARE(m_degisenler, QList<int>{1});
    }

    // The desktop's media controls: the episode as what plays, next and
    // previous along the season, pause, volume, and stop leaving the player
    // with its resume point kept.
    void masaustuKumandasi()
    {
        using Durum = MedyaKumandasi::MedyaDurumu;
        using Komut = MedyaKumandasi::MedyaKomutu;
        OynaticiEkran *e = ac(sezon(3), 1);
        int bildirim = 0;
        e->medyaDinle([&bildirim] { ++bildirim; }, {});
        oynat(1200, 300);
        // Only that the listener was called matters; how many calls one start produces is left
        // open.
        QVERIFY(bildirim > 0);
        MedyaKumandasi::Medya m = e->medya();
        QCOMPARE(m.durum, Durum::Oynuyor);
        QCOMPARE(m.baslik, u"S1 B2"_s);
        QCOMPARE(m.kaynak, u"Dizi"_s);
        // The item is identified by its history key, which differs for each episode while the
        // series title does not.
        QCOMPARE(m.kimlik, sezon(3)[1].anahtar);
        QCOMPARE(m.uzunlukMs, 1200000);
        QVERIFY(m.oncekiVar && m.sonrakiVar);

        // The engine command is a toggle, so a request to pause has to look at the present state
        // first. Sent again while paused, it would start playback, as the check below guards
        // against.
        e->medyaIstegi(Komut::Duraklat);
        QCOMPARE(sonKomut(), u"duraklatDegistir"_s);
        m_o->duraklatmaBildir(true);
        QCOMPARE(e->medya().durum, Durum::Duraklatildi);
        const qsizetype komutSayisi = m_o->komutlar.size();
        e->medyaIstegi(Komut::Duraklat); // already paused: nothing
        QCOMPARE(m_o->komutlar.size(), komutSayisi);

        // The desktop counts volume from 0 to 1 and the engine from 0 to 100, so 0.25 becomes 25.
        e->medyaSesi(0.25);
        QCOMPARE(sonKomut(), u"ses 25"_s);

        e->medyaIstegi(Komut::Sonraki);
        QCOMPARE(e->sira(), 2);
        QVERIFY(!e->medya().sonrakiVar);
        e->medyaIstegi(Komut::Onceki);
        e->medyaIstegi(Komut::Onceki);
        QCOMPARE(e->sira(), 0);
        QVERIFY(!e->medya().oncekiVar);
        QCOMPARE(m_degisenler, (QList<int>{2, 1, 0}));

        // Back at the first episode, which has to load and report a length before closing can save
        // its position.
        oynat(1200, 90);
        e->medyaIstegi(Komut::Durdur);
        QTRY_VERIFY(m_e.isNull());
        QCOMPARE(girdi(m_izleme, sezon(3)[0].anahtar), u"90/1200"_s);
    }

    // "Baştan izle" of the details: no start position although one is saved;
    // the first periodic save overwrites it.
    void bastanIzle()
    {
        m_izleme.konumYaz(u"f5002"_s, std::chrono::seconds(3000), std::chrono::seconds(6000));
        OynaticiEkran *e = ac({film}, 0, std::nullopt);
        // The history holds 3000 s, yet the player does not look it up when opening; leaving the
        // position out is how the caller asks for a fresh start.
        QCOMPARE(m_o->sonBaslangic, std::nullopt);
        oynat(6000, 10);
        e->kayitZamani();
        QCOMPARE(girdi(m_izleme, u"f5002"_s), u"10/6000"_s);
    }

    // --- Tracks and menus -------------------------------------------------------------------------

    void izAdi_data()
    {
        QTest::addColumn<QString>("dil");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("ad");
        QTest::newRow("eng English") << u"eng"_s << u"English"_s << u"1"_s << u"İngilizce · English"_s;
        QTest::newRow("tur") << u"tur"_s << u""_s << u"1"_s << u"Türkçe"_s;
        // Language codes are matched without regard to case, and both two and three letter codes
        // are known.
        QTest::newRow("TR büyük") << u"TR"_s << u""_s << u"1"_s << u"Türkçe"_s;
        // A code without a known name is shown in capitals.
        QTest::newRow("jpn") << u"jpn"_s << u""_s << u"1"_s << u"JPN"_s;
        QTest::newRow("Commentary") << u""_s << u"Commentary"_s << u"2"_s << u"Commentary"_s;
        // With neither language nor title, the track's id has to do.
        QTest::newRow("hiçbiri") << u""_s << u""_s << u"3"_s << u"İz 3"_s;
        // A title that only repeats the code, whatever its case, is left out.
        QTest::newRow("de DE") << u"de"_s << u"DE"_s << u"1"_s << u"Almanca"_s;
        // Blanks around the title are removed before it is joined to the language name.
        QTest::newRow("boşluklu başlık") << u"fre"_s << u"  Yorum  "_s << u"1"_s << u"Fransızca · Yorum"_s;
        QTest::newRow("bilinmeyen ve başlık") << u"kor"_s << u"Korean"_s << u"1"_s << u"KOR · Korean"_s;
    }

    void izAdi()
    {
        QFETCH(QString, dil);
        QFETCH(QString, baslik);
        QFETCH(QString, id);
        QFETCH(QString, ad);
        QCOMPARE(OynaticiEkran::iz(dil, baslik, id), ad);
    }

    void izMenusu_data()
    {
        QTest::addColumn<QList<Iz>>("izler");
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<QString>("secim");
        QTest::addColumn<QString>("komut");
        // Rows that are not in force get four blanks where the others have the check mark.
        const QString bos = u"    "_s;
        // With a single audio track there is no automatic choice to offer. The video track shares
        // the id 1 but must not be listed: ids are told apart only together with the kind.
        QTest::newRow("tek ses, altyazısız")
            << QList<Iz>{iz(u"1", u"video", u"", u""), iz(u"1", u"audio", u"tur", u"", true)}
            << QStringList{u"başlık:SES"_s, u"✓ Türkçe"_s, u"ayırıcı:"_s, u"başlık:ALTYAZI"_s, u"✓ Kapalı"_s}
            << u"ses:1"_s << u"iz audio 1"_s;
        // A second audio track or any subtitle adds the "Otomatik" row to its section. The title
        // "Türkçe" repeats the language name and not the code, so it is still shown.
        QTest::newRow("iki ses, altyazı açık")
            << QList<Iz>{iz(u"1", u"audio", u"tur", u"", true), iz(u"2", u"audio", u"eng", u"English"),
                         iz(u"1", u"sub", u"tur", u"Türkçe", true)}
            << QStringList{u"başlık:SES"_s,       bos + u"Otomatik"_s,
                           u"✓ Türkçe"_s,         bos + u"İngilizce · English"_s,
                           u"ayırıcı:"_s,         u"başlık:ALTYAZI"_s,
                           bos + u"Otomatik"_s,   bos + u"Kapalı"_s,
                           u"✓ Türkçe · Türkçe"_s}
            << u"alt:no"_s << u"iz sub no"_s;
        // No audio track is marked as selected, so no row of that section gets a check mark.
        QTest::newRow("sessiz, ikinci ses seçilir")
            << QList<Iz>{iz(u"1", u"audio", u"", u""), iz(u"2", u"audio", u"", u"")}
            << QStringList{u"başlık:SES"_s, bos + u"Otomatik"_s, bos + u"İz 1"_s, bos + u"İz 2"_s,
                           u"ayırıcı:"_s,   u"başlık:ALTYAZI"_s, u"✓ Kapalı"_s}
            << u"ses:2"_s << u"iz audio 2"_s;
        // Without audio the section holds a line that only informs. The empty choice dismisses the
        // menu, and no command may follow.
        QTest::newRow("ses izi yok") << QList<Iz>{iz(u"1", u"video", u"", u"")}
                                     << QStringList{u"başlık:SES"_s, u"bilgi:Tek ses"_s, u"ayırıcı:"_s,
                                                    u"başlık:ALTYAZI"_s, u"✓ Kapalı"_s}
                                     << u""_s << u""_s;
    }

    void izMenusu()
    {
        QFETCH(QList<Iz>, izler);
        QFETCH(QStringList, satirlar);
        QFETCH(QString, secim);
        QFETCH(QString, komut);
        OynaticiEkran *e = ac();
        m_o->izlerBildir(izler);
        const qsizetype once = m_o->komutlar.size();
        QSignalSpy odak(e, &OynaticiEkran::odakIstendi);
        QPointF nokta;
        const auto gorulen = menuCevapla([e] { e->izMenusu(640, 700); }, secim, &nokta);
        QCOMPARE(etiketler(gorulen), satirlar);
        QCOMPARE(nokta, QPointF(640, 700));
        QCOMPARE(m_o->komutlar.mid(once), komut.isEmpty() ? QStringList() : QStringList{komut});
        QCOMPARE(odak.size(), 1); // the keys go back to the player, chosen or not
        // The rows differ in height: the first data row adds up to 30 + 48 + 16 + 30 + 48 = 172.
        for (const auto &s : gorulen)
            QCOMPARE(s.yukseklik,
                     s.tur == OynaticiMenusu::Tur::Baslik        ? 30
                         : s.tur == OynaticiMenusu::Tur::Ayirici ? 16
                                                                 : 48);
    }

    void hizMenusu()
    {
        OynaticiEkran *e = ac();
        e->hizAyarla(1.5);
        m_bildirimler.clear();
        const QString b = u"    "_s;
        // The value is the bare number "1"; the label with "(normal)" is only for display.
        const auto satirlar = menuCevapla([e] { e->hizMenusu(1100, 700); }, u"1"_s);
        QCOMPARE(etiketler(satirlar),
                 (QStringList{u"başlık:HIZ"_s, b + u"0.5x"_s, b + u"0.75x"_s, b + u"1x  (normal)"_s, b + u"1.25x"_s,
                              u"✓ 1.5x"_s, b + u"2x"_s, b + u"3x"_s, b + u"5x"_s}));
        QCOMPARE(satirlar[1].yukseklik, 36);
        QVERIFY(e->hizNormal());
        QCOMPARE(m_bildirimler, QStringList{u"Hız: 1x"_s});
        QSignalSpy odak(e, &OynaticiEkran::odakIstendi);
        // Dismissing changes nothing but must still give the focus back.
        menuCevapla([e] { e->hizMenusu(1100, 700); }, QString());
        QVERIFY(e->hizNormal());
        QCOMPARE(odak.size(), 1);
    }

    // The menu's keys: Up and Down skip what cannot be chosen, it opens on
    // the entry in force, Enter chooses.
    void menuTuslari()
    {
        using T = OynaticiMenusu::Tur;
        // Built without a player or navigator. The fields of a row are kind, label, value, height
        // and whether it is in force.
        OynaticiMenusu m({0, 0},
                         {{T::Baslik, u"SES"_s, {}, 30},
                          {T::Secim, u"a"_s, u"a"_s, 48},
                          {T::Secim, u"b"_s, u"b"_s, 48, true},
                          {T::Ayirici, {}, {}, 16},
                          {T::Baslik, u"ALTYAZI"_s, {}, 30},
                          {T::Secim, u"c"_s, u"c"_s, 48}});
        QCOMPARE(m.secili(), 2);
        m.tus(Qt::Key_Down);
        // From row 2 the separator at 3 and the header at 4 are skipped.
        QCOMPARE(m.secili(), 5);
        m.tus(Qt::Key_Down);
        // Past the last row the selection wraps round, and the header at 0 is skipped too; Up goes
        // the same way back to 5.
        QCOMPARE(m.secili(), 1);
        m.tus(Qt::Key_Up);
        QCOMPARE(m.secili(), 5);
        m.vurgula(0); // a header cannot be highlighted
        QCOMPARE(m.secili(), 5);
        QSignalSpy bitti(&m, &Diyalog::bitti);
        m.sec(3); // nor chosen
        QCOMPARE(bitti.size(), 0);
        m.tus(Qt::Key_Return);
        QCOMPARE(bitti.size(), 1);
        // The closing signal carries the value of the chosen row, which is how the caller learns
        // the choice.
        QCOMPARE(bitti[0][0].toString(), u"c"_s);
    }

    // --- Picture fit, clicks ----------------------------------------------------------------------

    void oran()
    {
        OynaticiEkran *e = ac();
        QCOMPARE(m_o->oran, ResimOrani::Sigdir);
        // The order starts after Sigdir, set in init(), and the third press is back there. Each
        // step must reach the stored setting, the engine and the notice.
        const QStringList beklenen{u"doldur"_s, u"uzat"_s, u"sigdir"_s};
        for (const QString &o : beklenen) {
            QVERIFY(e->tus(Qt::Key_O, 0, false));
            QCOMPARE(kelime(m_ayar.oran()), o);
            QCOMPARE(m_o->oran, kelimeden<ResimOrani>(o));
            QCOMPARE(m_bildirimler.last(), u"Görüntü: "_s + Ayar::oranAdi(*kelimeden<ResimOrani>(o)));
        }
    }

    void tiklama()
    {
        OynaticiEkran *e = ac();
        oynat(100, 1);
        e->videoTikla();
        QVERIFY(!m_o->komutlar.contains(u"duraklatDegistir"_s)); // waits to see whether a second click comes
        // Stands for the end of the double click delay: only now does the single click count.
        e->tiklamaZamani();
        QCOMPARE(sonKomut(), u"duraklatDegistir"_s);
        e->videoTikla();
        e->videoCiftTikla();
        QTRY_COMPARE(m_pencereArayuzu.islemler, QStringList{u"tam+"_s});
        // The count is still the one from the single click above, so the double click cancelled
        // the pause that its first click had prepared.
        QCOMPARE(m_o->komutlar.count(u"duraklatDegistir"_s), 1);
    }
};

// Creates only a core application, so the test needs no display; the engine and the window are
// fakes. The include after it is required because a class with Q_OBJECT is defined in this source
// file.
QTEST_GUILESS_MAIN(TestOynatici)
#include "test_oynatici.moc"

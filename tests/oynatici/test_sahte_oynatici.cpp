/*
 * Checks the fake player from both sides, with a fresh SahteOynatici for each test so that none
 * depends on another. Commands such as ac, sesAyarla and izSec go in and are read back as text
 * from komutlar, while acilisBitir and the calls ending in Bildir play the engine's part.
 * QSignalSpy counts what comes out, and the counts matter as much as the values: a report that
 * changes nothing must not signal.
 */
#include "sahte_oynatici.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// The fake is what every player-screen controller test stands on, and the
// state rules it shares with the real session live in Oynatici: both are
// checked here.
class TestSahteOynatici : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void komutlarYazilir()
    {
        SahteOynatici o;
        const quint64 bir = o.ac(u"http://h/live/u/p/1.ts"_s, {{u"User-Agent"_s, u"Tovarin.Mac.1.2.1"_s}});
        const quint64 iki = o.ac(u"http://h/movie/u/p/2.mkv"_s, {}, 95.5);
        QCOMPARE(iki, bir + 1);
        QCOMPARE(o.sonAcilis(), iki);
        // The start position is not part of the "ac" text in komutlar, so it is checked through
        // sonBaslangic.
        QCOMPARE(o.sonBaslangic, std::optional<double>(95.5));
        o.sesAyarla(60);
        o.duraklatDegistir();
        o.hizAyarla(1.25);
        o.izSec(Oynatici::IzTuru::Ses, u"2"_s);
        o.sar(12);
        o.orguCozmeAyarla(true);
        o.oranAyarla(ResimOrani::Doldur);
        o.durdur();
        QCOMPARE(o.komutlar,
                 (QStringList{u"ac http://h/live/u/p/1.ts"_s, u"ac http://h/movie/u/p/2.mkv"_s, u"ses 60"_s,
                              u"duraklatDegistir"_s, u"hiz 1.25"_s, u"iz audio 2"_s, u"sar 12"_s, u"orguCozme evet"_s,
                              u"oran doldur"_s, u"durdur"_s}));
        // With yansit left as it starts, a command also shows in the state at once; yansitmadan
        // covers the other case.
        QCOMPARE(o.ses(), 60.0);
        QVERIFY(o.duraklatildi());
        QVERIFY(o.orguCozme);
        QCOMPARE(o.oran, ResimOrani::Doldur);
    }

    void yansitmadan()
    {
        SahteOynatici o;
        o.yansit = false;
        o.sesAyarla(10);
        o.duraklatDegistir();
        QCOMPARE(o.ses(), 100.0); // the engine has not answered
        QVERIFY(!o.duraklatildi());
    }

    // Interlacing is unknown until a frame says, and again after each open.
    void orgulu()
    {
        SahteOynatici o;
        QSignalSpy degisti(&o, &Oynatici::orguluDegisti);
        QCOMPARE(o.orgulu(), std::nullopt);
        o.orguluBildir(false);
        QCOMPARE(o.orgulu(), std::optional(false));
        o.orguluBildir(true);
        o.orguluBildir(true);
        // Unknown to false and false to true are two changes; the second true adds none.
        QCOMPARE(degisti.size(), 2);
        o.ac(u"b"_s);
        QCOMPARE(o.orgulu(), std::nullopt);
        // Falling back to unknown on ac is itself a signalled change.
        QCOMPARE(degisti.size(), 3);
    }

    void caliyor()
    {
        SahteOynatici o;
        QSignalSpy caliyor(&o, &Oynatici::caliyorDegisti);
        QSignalSpy acildi(&o, &Oynatici::acilisBitti);
        o.ac(u"a"_s);
        QVERIFY(!o.caliyor());
        o.acilisBitir();
        QCOMPARE(acildi.size(), 1);
        QCOMPARE(acildi[0][0].toULongLong(), o.sonAcilis());
        QVERIFY(o.caliyor());
        o.duraklatmaBildir(true);
        o.duraklatmaBildir(true);
        o.sesBildir(30);      // no bearing on playing
        o.yukluBildir(false); // paused and unloaded: still not playing
        // Lifting the pause is not enough while nothing is loaded, so this sends no third signal.
        o.duraklatmaBildir(false);
        QCOMPARE(caliyor.size(), 2);
        QCOMPARE(caliyor[0][0].toBool(), true);
        QCOMPARE(caliyor[1][0].toBool(), false);
        o.ac(u"b"_s);
        // A failed open still ends with acilisBitti, its second argument false, and playing does
        // not start.
        o.acilisBitir(false);
        QCOMPARE(acildi.last()[1].toBool(), false);
        QVERIFY(!o.caliyor());
    }

    void bitis()
    {
        SahteOynatici o;
        QSignalSpy bitti(&o, &Oynatici::bitti);
        o.dosyaSonuBildir(true);
        o.dosyaSonuBildir(true); // the flag staying up is no new end
        QCOMPARE(bitti.size(), 1);
        // The flag has to drop before it can announce another end.
        o.dosyaSonuBildir(false);
        o.dosyaSonuBildir(true);
        QCOMPARE(bitti.size(), 2);
        // The end-of-file flag is still up here, yet this counts as a new end.
        o.bitisBildir(); // an ended live source
        QCOMPARE(bitti.size(), 3);
        QSignalSpy hatalar(&o, &Oynatici::hata);
        o.hataBildir(u"stream: Failed to open"_s);
        QCOMPARE(hatalar.size(), 1);
    }

    void tahminiFps_data()
    {
        QTest::addColumn<QList<double>>("bildirilen");
        QTest::addColumn<double>("sonuc");
        QTest::addColumn<int>("sinyal");
        QTest::newRow("ilk değer") << QList<double>{25.0} << 25.0 << 1;
        // The largest step away from 25.0 is 0.2, and the value kept is the first one, not the
        // last reported 25.2.
        QTest::newRow("kıpırtı yok sayılır") << QList<double>{25.0, 25.1, 24.9, 25.2} << 25.0 << 1;
        QTest::newRow("gerçek değişim") << QList<double>{25.0, 50.0} << 50.0 << 2;
        QTest::newRow("sıfıra dönüş") << QList<double>{25.0, 0.0} << 0.0 << 2;
    }

    void tahminiFps()
    {
        QFETCH(QList<double>, bildirilen);
        QFETCH(double, sonuc);
        QFETCH(int, sinyal);
        SahteOynatici o;
        QSignalSpy degisti(&o, &Oynatici::goruntuDegisti);
        for (double f : bildirilen)
            o.tahminiFpsBildir(f);
        QCOMPARE(o.tahminiFps(), sonuc);
        QCOMPARE(degisti.size(), sinyal);
    }

    void izler()
    {
        SahteOynatici o;
        QSignalSpy degisti(&o, &Oynatici::izlerDegisti);
        // Ids are unique only within a type: "1" names a video, an audio and a subtitle track
        // here, so izSec needs the type as well.
        o.izlerBildir({{u"1"_s, u"video"_s, {}, {}, true},
                       {u"1"_s, u"audio"_s, {}, u"tur"_s, true},
                       {u"2"_s, u"audio"_s, u"English"_s, u"eng"_s, false},
                       {u"1"_s, u"sub"_s, {}, u"tur"_s, false}});
        QCOMPARE(o.sesIzleri().size(), 2);
        QCOMPARE(o.altyaziIzleri().size(), 1);
        QCOMPARE(o.secilenSes(), u"1"_s);
        QCOMPARE(o.secilenAltyazi(), QString());
        o.izSec(Oynatici::IzTuru::Ses, u"2"_s);
        QCOMPARE(o.secilenSes(), u"2"_s);
        o.izSec(Oynatici::IzTuru::Altyazi, u"1"_s);
        QCOMPARE(o.secilenAltyazi(), u"1"_s);
        QCOMPARE(o.secilenSes(), u"2"_s);
        // One signal for the list and one for each of the two selections.
        QCOMPARE(degisti.size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestSahteOynatici)
#include "test_sahte_oynatici.moc"

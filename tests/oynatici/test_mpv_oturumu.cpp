#include "mpv_oturumu.h"
#include "libmpv.h"
#include "sessiz_oturum.h"
#include "yerel_yayin.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <clocale>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const Oynatici::Basliklar yayinBasliklari{{u"User-Agent"_s, u"Tovarin.Mac.1.2.1"_s}};

// The players run on the UI thread: the engine's table offers them no call
// that waits for an answer.
template <typename T>
concept bekleyenOkumaVar = requires(T t)
{
    t.get_property;
}
|| requires(T t)
{
    t.get_property_string;
}
|| requires(T t)
{
    t.set_property;
}
|| requires(T t)
{
    t.set_property_string;
};
static_assert(!bekleyenOkumaVar<Libmpv>);

} // namespace

Q_DECLARE_METATYPE(OynaticiIstegi)
Q_DECLARE_METATYPE(ResimOrani)

class TestMpvOturumu : public QObject
{
    Q_OBJECT

    DenemeMedyasi m_medya;
    YerelYayin m_yayin;
    QByteArray m_ilerici;

    // An engine error line in a test that expects none fails it.
    static void hataSatiriYasak() { QTest::failOnWarning(QRegularExpression(u"^mpv "_s)); }

private Q_SLOTS:
    void initTestCase()
    {
        std::setlocale(LC_NUMERIC, "C"); // libmpv refuses any other numeric locale
        QVERIFY2(m_medya.uret(), qPrintable(m_medya.hata()));
        QFile f(m_medya.ilerici());
        QVERIFY(f.open(QIODevice::ReadOnly));
        m_ilerici = f.readAll();
        m_yayin.ekle(u"canli/1.ts"_s, m_ilerici, 6);
        m_yayin.ekle(u"kopan/2.ts"_s, m_ilerici, 6, m_ilerici.size() / 3);
        m_yayin.ekle(u"takilan/6.ts"_s, m_ilerici, 6, m_ilerici.size() / 3, true);
        m_yayin.ekle(u"bozuk/3.ts"_s, QByteArray(64 * 1024, 'x'), 0.1);
        QFile orgulu(m_medya.orgulu());
        QVERIFY(orgulu.open(QIODevice::ReadOnly));
        m_yayin.ekle(u"orgulu/5.ts"_s, orgulu.readAll(), 4);
        QVERIFY(m_yayin.baslat());
    }

    void hataSatiri_data()
    {
        QTest::addColumn<QString>("modul");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("hata");
        QTest::newRow("stream") << u"stream"_s << u"Failed to open http://x/y.ts."_s << true;
        QTest::newRow("cplayer") << u"cplayer"_s << u"Failed to recognize file format."_s << true;
        QTest::newRow("file") << u"file"_s << u"Cannot open file"_s << true;
        QTest::newRow("vd") << u"vd"_s << u"Could not open codec."_s << true;
        QTest::newRow("ad") << u"ad"_s << u"Could not open codec."_s << true;
        QTest::newRow("ffmpeg tcp") << u"ffmpeg"_s << u"tcp: Connection to tcp://h:1 failed"_s << true;
        // A short read of a live source is no error of its own: the end of
        // file that follows is what the screens react to.
        QTest::newRow("ffmpeg http") << u"ffmpeg"_s << u"http: Stream ends prematurely at 10"_s << false;
        QTest::newRow("ffmpeg/demuxer") << u"ffmpeg/demuxer"_s << u"tcp: x"_s << false;
        QTest::newRow("vo") << u"vo/gpu"_s << u"Failed"_s << false;
        QTest::newRow("ao") << u"ao"_s << u"Failed to initialize audio driver"_s << false;
        QTest::newRow("no sound device") << u"cplayer"_s << u"Could not open/initialize audio device -> no sound."_s
                                         << false;
    }

    void hataSatiri()
    {
        QFETCH(QString, modul);
        QFETCH(QString, metin);
        QFETCH(bool, hata);
        QCOMPARE(MpvOturumu::hataSatiriMi(modul, metin), hata);
    }

    // A live channel opens with its User-Agent, reports its picture and plays.
    void canliYayinOynar()
    {
        hataSatiriYasak();
        MpvOturumu o(sessizAyar());
        QVERIFY(o.gecerli());
        QSignalSpy acildi(&o, &Oynatici::acilisBitti);
        QSignalSpy hatalar(&o, &Oynatici::hata);

        const quint64 no = o.ac(m_yayin.adres(u"canli/1.ts"_s), yayinBasliklari);
        QTRY_COMPARE_WITH_TIMEOUT(acildi.size(), 1, 5000);
        QCOMPARE(acildi[0][0].toULongLong(), no);
        QCOMPARE(acildi[0][1].toBool(), true);
        QVERIFY(o.caliyor());
        QTRY_VERIFY_WITH_TIMEOUT(o.konum() > 1.0, 5000);
        QCOMPARE(o.genislik(), 320);
        QCOMPARE(o.yukseklik(), 180);
        QCOMPARE(qRound(o.kapsayiciFps()), 25);
        QTRY_VERIFY_WITH_TIMEOUT(o.tahminiFps() > 0, 3000);
        QTRY_COMPARE(o.orgulu(), std::optional(false));
        QVERIFY(hatalar.isEmpty());

        QVERIFY(!m_yayin.istekler.isEmpty());
        QCOMPARE(m_yayin.istekler.last().value("user-agent"), QByteArray("Tovarin.Mac.1.2.1"));
    }

    // Opened as a live broadcast, which starts at the first picture without
    // analysing the stream first, nothing the live screen relies on is lost:
    // both audio languages and the switch between them, the sound in step
    // with the picture, the frame rate and the interlacing of the frames.
    void canliYayinAyari_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<bool>("orgulu");
        QTest::addColumn<QStringList>("diller");
        QTest::newRow("iki dilli") << u"canli/1.ts"_s << false << QStringList{u"tur"_s, u"eng"_s};
        QTest::newRow("örgülü, sessiz") << u"orgulu/5.ts"_s << true << QStringList{};
    }

    void canliYayinAyari()
    {
        hataSatiriYasak();
        QFETCH(QString, yol);
        QFETCH(bool, orgulu);
        QFETCH(QStringList, diller);
        OynaticiIstegi istek;
        istek.ag = {10, 4, 3, 10};
        istek.canliYayin = true;
        MpvOturumu o(sessizAyar(istek));
        o.ac(m_yayin.adres(yol), yayinBasliklari);
        QTRY_VERIFY_WITH_TIMEOUT(o.tahminiFps() > 0 && o.konum() > 0.5, 5000);
        QCOMPARE(qRound(o.tahminiFps()), 25);
        QCOMPARE(o.orgulu(), std::optional(orgulu));
        const QList<Iz> sesler = o.sesIzleri();
        QCOMPARE(sesler.size(), diller.size());
        if (sesler.isEmpty())
            return;
        for (qsizetype i = 0; i < sesler.size(); ++i)
            QCOMPARE(sesler[i].dil, diller[i]);

        const auto uyumlu = [&o] {
            // The engine's own measure of the sound's distance from the picture.
            return qAbs(motorOzelligi(&o, "avsync").toDouble()) < 0.1;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(uyumlu(), qPrintable(motorOzelligi(&o, "avsync")), 3000);
        const Iz &son = sesler.last();
        o.izSec(Oynatici::IzTuru::Ses, son.id);
        QTRY_COMPARE(o.secilenSes(), son.id);
        // The chosen language sounds, in step again.
        const double konum = o.konum();
        QTRY_VERIFY_WITH_TIMEOUT(motorOzelligi(&o, "audio-pts").toDouble() > konum + 0.5 && uyumlu(), 3000);
    }

    // A live source that hangs up, or stops sending and stays silent, ends
    // as an end of stream (the second after the network timeout, buffering
    // meanwhile).
    void kopanYayinBiter_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<bool>("tamponlar");
        QTest::newRow("kapanan") << u"kopan/2.ts"_s << false;
        QTest::newRow("takılan") << u"takilan/6.ts"_s << true;
    }

    void kopanYayinBiter()
    {
        QFETCH(QString, yol);
        QFETCH(bool, tamponlar);
        OynaticiIstegi istek;
        istek.ag.zamanAsimi = 2;
        MpvOturumu o(sessizAyar(istek));
        QSignalSpy acildi(&o, &Oynatici::acilisBitti);
        QSignalSpy bitti(&o, &Oynatici::bitti);
        QSignalSpy tampon(&o, &Oynatici::tamponDegisti);
        o.ac(m_yayin.adres(yol), yayinBasliklari);
        QTRY_COMPARE_WITH_TIMEOUT(acildi.size(), 1, 5000);
        QCOMPARE(acildi[0][1].toBool(), true);
        QTRY_COMPARE_WITH_TIMEOUT(bitti.size(), 1, 8000);
        QVERIFY(!o.caliyor());
        if (tamponlar) {
            QVERIFY(!tampon.isEmpty());
            QCOMPARE(tampon[0][0].toBool(), true);
        }
    }

    // Failed opens: one or more error events, the open reported failed, and
    // no address of the source in what the screens get to see.
    void acilamayan_data()
    {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<QString>("ileti");
        QTest::newRow("404") << m_yayin.adres(u"yok/4.ts"_s) << u"stream: Failed to open"_s;
        QTest::newRow("bozuk") << m_yayin.adres(u"bozuk/3.ts"_s) << u"cplayer: Failed to recognize file format."_s;
        QTcpServer bos;
        QVERIFY(bos.listen(QHostAddress::LocalHost));
        const quint16 kapi = bos.serverPort();
        bos.close();
        QTest::newRow("kapalı kapı") << u"http://127.0.0.1:%1/live/ali/Gizli/5.ts"_s.arg(kapi) << u"ffmpeg: tcp: "_s;
    }

    void acilamayan()
    {
        QFETCH(QString, adres);
        QFETCH(QString, ileti);
        // The engine's lines reach the developer console masked as well.
        QTest::failOnWarning(QRegularExpression(u"127\\.0\\.0\\.1|Gizli"_s));
        MpvOturumu o(sessizAyar());
        QSignalSpy acildi(&o, &Oynatici::acilisBitti);
        QSignalSpy hatalar(&o, &Oynatici::hata);
        QSignalSpy bitti(&o, &Oynatici::bitti);
        o.ac(adres, yayinBasliklari);
        QTRY_COMPARE_WITH_TIMEOUT(acildi.size(), 1, 5000);
        QCOMPARE(acildi[0][1].toBool(), false);
        QTRY_VERIFY_WITH_TIMEOUT(!hatalar.isEmpty(), 2000);
        bool bulundu = false;
        for (const QList<QVariant> &h : std::as_const(hatalar)) {
            const QString metin = h[0].toString();
            QVERIFY2(!metin.contains(u"127.0.0.1"_s) && !metin.contains(u"Gizli"_s), qPrintable(metin));
            bulundu = bulundu || metin.startsWith(ileti);
        }
        QVERIFY2(bulundu, qPrintable(hatalar[0][0].toString()));
        QVERIFY(bitti.isEmpty());
    }

    void orgulu_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<bool>("orgulu");
        QTest::newRow("MPEG-2 örgülü") << m_medya.orgulu() << true;
        QTest::newRow("ilerici") << m_medya.ilerici() << false;
    }

    void orgulu()
    {
        hataSatiriYasak();
        QFETCH(QString, dosya);
        QFETCH(bool, orgulu);
        MpvOturumu o(sessizAyar());
        o.ac(QUrl::fromLocalFile(dosya).toString());
        // Frame information arrives with the first decoded frames.
        QTRY_VERIFY_WITH_TIMEOUT(o.tahminiFps() > 0 && o.konum() > 0.3, 5000);
        QCOMPARE(o.orgulu(), std::optional(orgulu));
        o.orguCozmeAyarla(true);
        QTRY_COMPARE(motorOzelligi(&o, "deinterlace"), u"yes"_s);
        // Unknown again once nothing is shown.
        o.durdur();
        QTRY_COMPARE(o.orgulu(), std::nullopt);
    }

    // A film: start position, seeking, speed, volume, tracks and the end.
    void film()
    {
        hataSatiriYasak();
        OynaticiIstegi istek;
        istek.sonundaBekle = true;
        MpvOturumu o(sessizAyar(istek));
        QSignalSpy bitti(&o, &Oynatici::bitti);
        QSignalSpy caliyor(&o, &Oynatici::caliyorDegisti);
        o.ac(QUrl::fromLocalFile(m_medya.film()).toString(), {}, 2.0);
        QTRY_VERIFY_WITH_TIMEOUT(o.caliyor() && o.konum() >= 2.0, 5000);
        QVERIFY(qAbs(o.sure() - 6.0) < 0.2);

        const QList<Iz> sesler = o.sesIzleri();
        QCOMPARE(sesler.size(), 2);
        QCOMPARE(sesler[0].dil, u"tur"_s);
        QCOMPARE(sesler[1].dil, u"eng"_s);
        QCOMPARE(sesler[1].baslik, u"English"_s);
        QCOMPARE(o.secilenSes(), sesler[0].id);
        o.izSec(Oynatici::IzTuru::Ses, sesler[1].id);
        QTRY_COMPARE(o.secilenSes(), sesler[1].id);

        const QList<Iz> altyazilar = o.altyaziIzleri();
        QCOMPARE(altyazilar.size(), 1);
        QCOMPARE(altyazilar[0].dil, u"tur"_s);
        QCOMPARE(altyazilar[0].baslik, u"Türkçe"_s);
        o.izSec(Oynatici::IzTuru::Altyazi, u"no"_s);
        QTRY_COMPARE(o.secilenAltyazi(), QString());
        o.izSec(Oynatici::IzTuru::Altyazi, altyazilar[0].id);
        QTRY_COMPARE(o.secilenAltyazi(), altyazilar[0].id);

        o.sesAyarla(40);
        o.sessizAyarla(true);
        o.hizAyarla(1.25);
        QTRY_COMPARE(o.ses(), 40.0);
        QTRY_VERIFY(o.sessiz());
        QTRY_COMPARE(o.hiz(), 1.25);

        o.duraklatDegistir();
        QTRY_VERIFY(o.duraklatildi());
        QVERIFY(!o.caliyor());
        o.duraklatAyarla(false);
        QTRY_VERIFY(o.caliyor());
        o.sar(4.5);
        QTRY_VERIFY(qAbs(o.konum() - 4.5) < 0.6);

        // At the end the media stays loaded, paused on its last frame.
        QTRY_COMPARE_WITH_TIMEOUT(bitti.size(), 1, 5000);
        QVERIFY(o.dosyaSonu());
        QVERIFY(o.konum() > 5.5);
        QTRY_VERIFY(o.duraklatildi());
        QVERIFY(o.yuklu());
        QVERIFY(caliyor.size() >= 3);

        // Played again to the end: a second end of stream.
        o.sar(5.0);
        o.duraklatAyarla(false);
        QTRY_COMPARE_WITH_TIMEOUT(bitti.size(), 2, 5000);
    }

    // What a screen asks for reaches the engine as its options, before the
    // engine starts.
    void istek_data()
    {
        QTest::addColumn<OynaticiIstegi>("istek");
        QTest::addColumn<QStringList>("beklenen"); // option=value as the engine holds it
        OynaticiIstegi bos;
        QTest::newRow("varsayılan") << bos
                                    << QStringList{u"hwdec=no"_s, u"keep-open=no"_s, u"vid=auto"_s,
                                                   u"demuxer-lavf-probe-info=auto"_s};
        OynaticiIstegi film;
        film.tampon = 64 << 20;
        film.donanimCozme = true;
        film.sonundaBekle = true;
        film.baslik = u"Tovarin TV"_s;
        QTest::newRow("film") << film << QStringList{u"demuxer-max-bytes=67108864"_s,
                                                     u"demuxer-max-back-bytes=67108864"_s,
                                                     u"hwdec=auto-safe"_s,
                                                     u"keep-open=yes"_s,
                                                     u"title=Tovarin TV"_s,
                                                     u"demuxer-lavf-probe-info=auto"_s};
        OynaticiIstegi canli;
        canli.ag = {10, 4, 3, 10};
        canli.canliYayin = true;
        QTest::newRow("canlı") << canli
                               << QStringList{
                                      u"demuxer-lavf-probe-info=nostreams"_s, u"network-timeout=10.000000"_s,
                                      u"stream-lavf-o=reconnect=1,reconnect_streamed=1,reconnect_on_network_error=1,"
                                      "reconnect_delay_max=4"_s,
                                      u"demuxer-lavf-o=reconnect=1,reconnect_streamed=1,reconnect_on_network_error=1,"
                                      "reconnect_delay_max=4,seg_max_retry=3,m3u8_hold_counters=10"_s};
        OynaticiIstegi radyo;
        radyo.goruntu = false;
        radyo.ag.zamanAsimi = 15;
        radyo.ag.yenidenBaglanmaSiniri = 5;
        QTest::newRow("radyo") << radyo
                               << QStringList{
                                      u"vid=no"_s, u"network-timeout=15.000000"_s,
                                      u"stream-lavf-o=reconnect=1,reconnect_streamed=1,reconnect_on_network_error=1,"
                                      "reconnect_delay_max=5"_s,
                                      u"demuxer-lavf-o="_s, u"demuxer-lavf-probe-info=auto"_s};
    }

    void istek()
    {
        QFETCH(OynaticiIstegi, istek);
        QFETCH(QStringList, beklenen);
        MpvOturumu o(sessizAyar(istek));
        QVERIFY(o.gecerli());
        for (const QString &b : beklenen) {
            const qsizetype esit = b.indexOf(u'=');
            QCOMPARE(motorOzelligi(&o, b.left(esit).toUtf8().constData()), b.mid(esit + 1));
        }
    }

    // The radio's player: no video at all, the sound plays.
    void radyo()
    {
        hataSatiriYasak();
        OynaticiIstegi istek;
        istek.goruntu = false;
        istek.ag.zamanAsimi = 15;
        MpvOturumu o(sessizAyar(istek));
        o.sesAyarla(80);
        o.ac(m_yayin.adres(u"canli/1.ts"_s), yayinBasliklari);
        QTRY_VERIFY_WITH_TIMEOUT(o.caliyor() && o.konum() > 0.5, 5000);
        QCOMPARE(o.ses(), 80.0);
        QCOMPARE(o.genislik(), 0);
        QVERIFY(!o.sesIzleri().isEmpty());
    }

    // The picture fit, as the engine's aspect and pan-and-scan.
    void oran_data()
    {
        QTest::addColumn<ResimOrani>("oran");
        QTest::addColumn<QString>("keepaspect");
        QTest::addColumn<double>("panscan");
        QTest::newRow("sigdir") << ResimOrani::Sigdir << u"yes"_s << 0.0;
        QTest::newRow("doldur") << ResimOrani::Doldur << u"yes"_s << 1.0;
        QTest::newRow("uzat") << ResimOrani::Uzat << u"no"_s << 0.0;
    }

    void oran()
    {
        QFETCH(ResimOrani, oran);
        QFETCH(QString, keepaspect);
        QFETCH(double, panscan);
        MpvOturumu o(sessizAyar());
        // A different fit first, and seen taken before the one under test:
        // the engine applies the requests in order, later, and what it reads
        // back before then is its default, which may be the expected value.
        const bool uzatIlk = oran != ResimOrani::Uzat;
        o.oranAyarla(uzatIlk ? ResimOrani::Uzat : ResimOrani::Doldur);
        if (uzatIlk)
            QTRY_COMPARE(motorOzelligi(&o, "keepaspect"), u"no"_s);
        else
            QTRY_COMPARE(motorOzelligi(&o, "panscan").toDouble(), 1.0);
        o.oranAyarla(oran);
        QTRY_COMPARE(motorOzelligi(&o, "keepaspect"), keepaspect);
        QTRY_COMPARE(motorOzelligi(&o, "panscan").toDouble(), panscan);
    }

    // The film player's subtitle look reaches the engine, and the distance
    // from the bottom moves later.
    void altyazi()
    {
        OynaticiIstegi istek;
        istek.altyazi = {34, 40, 130};
        MpvOturumu o(sessizAyar(istek));
        QTRY_COMPARE(motorOzelligi(&o, "sub-font-size").toDouble(), 34.0);
        QCOMPARE(motorOzelligi(&o, "sub-margin-x"), u"40"_s);
        QCOMPARE(motorOzelligi(&o, "sub-margin-y"), u"130"_s);
        o.altyaziKenariAyarla(36);
        QTRY_COMPARE(motorOzelligi(&o, "sub-margin-y"), u"36"_s);
    }

    // A new open replaces a running one; each open is reported under its own number.
    void acilisNumaralari()
    {
        hataSatiriYasak();
        MpvOturumu o(sessizAyar());
        QSignalSpy acildi(&o, &Oynatici::acilisBitti);
        const quint64 bir = o.ac(m_yayin.adres(u"canli/1.ts"_s), yayinBasliklari);
        const quint64 iki = o.ac(QUrl::fromLocalFile(m_medya.orgulu()).toString());
        QVERIFY(iki > bir);
        QTRY_VERIFY_WITH_TIMEOUT(!acildi.isEmpty() && acildi.last()[0].toULongLong() == iki, 5000);
        QCOMPARE(acildi.last()[1].toBool(), true);
        // The replaced open is reported once, as not loaded.
        int birinci = 0;
        for (const QList<QVariant> &a : std::as_const(acildi)) {
            if (a[0].toULongLong() == bir) {
                ++birinci;
                QCOMPARE(a[1].toBool(), false);
            }
        }
        QCOMPARE(birinci, 1);
        QCOMPARE(acildi.size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(o.genislik() == 320, 3000);
        o.durdur();
        QTRY_VERIFY(!o.yuklu());
        QTRY_COMPARE(o.genislik(), 0);
        QCOMPARE(acildi.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestMpvOturumu)
#include "test_mpv_oturumu.moc"

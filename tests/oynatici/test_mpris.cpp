#include "mpris.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

using Durum = MedyaKumandasi::MedyaDurumu;
using Komut = MedyaKumandasi::MedyaKomutu;

// A player screen as the desktop side sees it: it keeps the commands it gets
// and plays or pauses as a player would.
class SahteKumanda : public MedyaKumandasi
{
public:
    Medya b;
    QList<Komut> komutlar;
    QList<double> sesler;

    Medya medya() const override { return b; }
    void medyaIstegi(MedyaKomutu k) override
    {
        komutlar.append(k);
        if (k == Komut::OynatDuraklat && b.durum != Durum::Durdu)
            degis([](Medya &x) { x.durum = x.durum == Durum::Oynuyor ? Durum::Duraklatildi : Durum::Oynuyor; });
    }
    void medyaSesi(double ses) override { sesler.append(ses); }
    void degis(const std::function<void(Medya &)> &f)
    {
        f(b);
        medyaDegisti();
    }
};

// What another program on the bus sees of the player (the desktop's panel,
// the media keys' daemon): it calls methods and reads properties by name.
class Masaustu : public QObject
{
    Q_OBJECT
public:
    explicit Masaustu(const QString &adres)
        : bus(QDBusConnection::connectToBus(adres, u"masaustu"_s))
    {
        bus.connect(QString(), Mpris::yol, u"org.freedesktop.DBus.Properties"_s, u"PropertiesChanged"_s, this,
                    SLOT(degisti(QString, QVariantMap, QStringList)));
    }
    ~Masaustu() override { QDBusConnection::disconnectFromBus(u"masaustu"_s); }

    QDBusConnection bus;
    QList<QVariantMap> degisenler;

    bool adVar(const QString &ad) { return bus.interface()->isServiceRegistered(ad).value(); }

    QDBusMessage cagir(const QString &yontem, const QString &arayuz = u"org.mpris.MediaPlayer2.Player"_s,
                       const QVariantList &argumanlar = {})
    {
        QDBusMessage m = QDBusMessage::createMethodCall(Mpris::temelAd, Mpris::yol, arayuz, yontem);
        m.setArguments(argumanlar);
        // The player answers from this same process: wait with the event loop running.
        return bus.call(m, QDBus::BlockWithGui, 5000);
    }
    QVariant oku(const QString &ozellik, const QString &arayuz = u"org.mpris.MediaPlayer2.Player"_s)
    {
        const QDBusMessage y = cagir(u"Get"_s, u"org.freedesktop.DBus.Properties"_s, {arayuz, ozellik});
        if (y.type() != QDBusMessage::ReplyMessage || y.arguments().isEmpty())
            return {};
        return y.arguments().constFirst().value<QDBusVariant>().variant();
    }
    QVariantMap ustVeri()
    {
        const QVariant v = oku(u"Metadata"_s);
        QVariantMap m;
        v.value<QDBusArgument>() >> m;
        return m;
    }

public Q_SLOTS:
    void degisti(const QString &arayuz, const QVariantMap &degisen, const QStringList &)
    {
        if (arayuz == u"org.mpris.MediaPlayer2.Player")
            degisenler.append(degisen);
    }
};

class TestMpris : public QObject
{
    Q_OBJECT

    QProcess m_bus;
    QString m_adres;

    static MedyaKumandasi::Medya kanal()
    {
        MedyaKumandasi::Medya b;
        b.durum = Durum::Oynuyor;
        b.kimlik = u"101"_s;
        b.baslik = u"Akşam Haberleri"_s;
        b.kaynak = u"TRT 1"_s;
        b.resim = u"http://logo.example/trt1.png"_s;
        b.sonrakiVar = b.oncekiVar = true;
        b.ses = 0.8;
        return b;
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString program = QStandardPaths::findExecutable(u"dbus-daemon"_s);
        if (program.isEmpty())
            QSKIP("no dbus-daemon on this machine");
        m_bus.start(program, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
        QVERIFY(m_bus.waitForReadyRead(5000));
        m_adres = QString::fromUtf8(m_bus.readLine()).trimmed();
        QVERIFY(!m_adres.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_adres.toUtf8());
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    void cleanupTestCase()
    {
        if (m_bus.state() != QProcess::NotRunning) {
            m_bus.terminate();
            m_bus.waitForFinished(3000);
        }
    }

    // The name is held exactly while something plays or is paused, and the
    // desktop reads the state and the item from it.
    void oynarkenBusta()
    {
        Masaustu masaustu(m_adres);
        Mpris mpris;
        SahteKumanda k;
        mpris.kaynakAyarla(&k);
        QVERIFY(mpris.ad().isEmpty()); // a screen that plays nothing yet
        QVERIFY(!masaustu.adVar(Mpris::temelAd));

        k.degis([](auto &b) { b = kanal(); });
        QCOMPARE(mpris.ad(), Mpris::temelAd);
        QVERIFY(masaustu.adVar(Mpris::temelAd));
        QCOMPARE(masaustu.oku(u"PlaybackStatus"_s).toString(), u"Playing"_s);
        QCOMPARE(masaustu.oku(u"Identity"_s, u"org.mpris.MediaPlayer2"_s).toString(), u"Tovarin TV"_s);
        QCOMPARE(masaustu.oku(u"DesktopEntry"_s, u"org.mpris.MediaPlayer2"_s).toString(), u"tv.tovarin.TovarinTV"_s);
        QCOMPARE(masaustu.oku(u"CanGoNext"_s).toBool(), true);
        QCOMPARE(masaustu.oku(u"CanSeek"_s).toBool(), false);
        QCOMPARE(masaustu.oku(u"Volume"_s).toDouble(), 0.8);

        const QVariantMap m = masaustu.ustVeri();
        QCOMPARE(m.value(u"xesam:title"_s).toString(), u"Akşam Haberleri"_s);
        QCOMPARE(m.value(u"xesam:artist"_s).toStringList(), QStringList{u"TRT 1"_s});
        QCOMPARE(m.value(u"mpris:artUrl"_s).toString(), u"http://logo.example/trt1.png"_s);
        QVERIFY(!m.contains(u"mpris:length"_s)); // live: no length
        const QString parca = m.value(u"mpris:trackid"_s).value<QDBusObjectPath>().path();
        QVERIFY(parca.startsWith(u"/tv/tovarin/"_s));

        // The media key: PlayPause pauses, the desktop hears of it and reads it.
        QCOMPARE(masaustu.cagir(u"PlayPause"_s).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(k.komutlar, QList<Komut>{Komut::OynatDuraklat});
        QCOMPARE(masaustu.oku(u"PlaybackStatus"_s).toString(), u"Paused"_s);
        QTRY_VERIFY(!masaustu.degisenler.isEmpty());
        QCOMPARE(masaustu.degisenler.last().value(u"PlaybackStatus"_s).toString(), u"Paused"_s);
        QVERIFY(masaustu.adVar(Mpris::temelAd)); // paused still counts as playing something

        // Zapping to another channel: a new item with its own path and title.
        masaustu.degisenler.clear();
        k.degis([](auto &b) {
            b.durum = Durum::Oynuyor;
            b.kimlik = u"102"_s;
            b.baslik.clear();
            b.kaynak = u"Kanal D"_s;
        });
        const QVariantMap m2 = masaustu.ustVeri();
        QCOMPARE(m2.value(u"xesam:title"_s).toString(), u"Kanal D"_s); // no programme known: the channel
        QVERIFY(m2.value(u"mpris:trackid"_s).value<QDBusObjectPath>().path() != parca);
        QTRY_VERIFY(!masaustu.degisenler.isEmpty());
        QVERIFY(masaustu.degisenler.last().contains(u"Metadata"_s));

        // Volume from the desktop reaches the player, within 0..1.
        QDBusMessage set = QDBusMessage::createMethodCall(Mpris::temelAd, Mpris::yol,
                                                          u"org.freedesktop.DBus.Properties"_s, u"Set"_s);
        set << u"org.mpris.MediaPlayer2.Player"_s << u"Volume"_s << QVariant::fromValue(QDBusVariant(1.7));
        QCOMPARE(masaustu.bus.call(set, QDBus::BlockWithGui, 5000).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(k.sesler, QList<double>{1.0});

        // Playback stops: the name leaves the bus.
        k.degis([](auto &b) { b.durum = Durum::Durdu; });
        QVERIFY(mpris.ad().isEmpty());
        QTRY_VERIFY(!masaustu.adVar(Mpris::temelAd));

        // Plays again, then the screen goes away while playing.
        auto *gecici = new SahteKumanda;
        mpris.kaynakAyarla(gecici);
        gecici->degis([](auto &b) { b = kanal(); });
        QTRY_VERIFY(masaustu.adVar(Mpris::temelAd));
        delete gecici;
        QCOMPARE(mpris.kaynak(), nullptr);
        QTRY_VERIFY(!masaustu.adVar(Mpris::temelAd));
    }

    void komutlar_data()
    {
        QTest::addColumn<QString>("yontem");
        QTest::addColumn<Komut>("komut");
        QTest::newRow("Next: the next channel") << u"Next"_s << Komut::Sonraki;
        QTest::newRow("Previous: the channel before") << u"Previous"_s << Komut::Onceki;
        QTest::newRow("Play") << u"Play"_s << Komut::Oynat;
        QTest::newRow("Pause") << u"Pause"_s << Komut::Duraklat;
        QTest::newRow("Stop") << u"Stop"_s << Komut::Durdur;
    }
    void komutlar()
    {
        QFETCH(QString, yontem);
        QFETCH(Komut, komut);
        Masaustu masaustu(m_adres);
        Mpris mpris;
        SahteKumanda k;
        k.b = kanal();
        mpris.kaynakAyarla(&k);
        QCOMPARE(masaustu.cagir(yontem).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(k.komutlar, QList<Komut>{komut});
    }

    // Artwork reaches every program on the bus: an address with credentials
    // or of another kind is left out, the item itself is still shown.
    void resim_data()
    {
        QTest::addColumn<QString>("resim");
        QTest::addColumn<QString>("giden");
        QTest::newRow("web address") << u"https://cdn.example/l.png?x=1"_s << u"https://cdn.example/l.png?x=1"_s;
        QTest::newRow("local file") << u"file:///tmp/l.png"_s << u"file:///tmp/l.png"_s;
        QTest::newRow("user and password") << u"http://ali:gizli@cdn.example/l.png"_s << QString();
        QTest::newRow("user only") << u"http://ali@cdn.example/l.png"_s << QString();
        QTest::newRow("other scheme") << u"javascript:alert(1)"_s << QString();
        QTest::newRow("no scheme") << u"cdn.example/l.png"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void resim()
    {
        QFETCH(QString, resim);
        QFETCH(QString, giden);
        Masaustu masaustu(m_adres);
        Mpris mpris;
        SahteKumanda k;
        k.b = kanal();
        k.b.resim = resim;
        mpris.kaynakAyarla(&k);
        const QVariantMap m = masaustu.ustVeri();
        QCOMPARE(m.value(u"xesam:title"_s).toString(), u"Akşam Haberleri"_s);
        QCOMPARE(m.value(u"mpris:artUrl"_s).toString(), giden);
    }

    // A second copy of the program playing at the same time takes a name of
    // its own instead of failing.
    void ikinciKopya()
    {
        QDBusConnection ikinciBus = QDBusConnection::connectToBus(m_adres, u"ikinci"_s);
        {
            Mpris bir;
            Mpris iki(ikinciBus);
            SahteKumanda a, b;
            a.b = kanal();
            b.b = kanal();
            bir.kaynakAyarla(&a);
            iki.kaynakAyarla(&b);
            QCOMPARE(bir.ad(), Mpris::temelAd);
            QVERIFY(iki.ad().startsWith(Mpris::temelAd + u".instance"_s));
        }
        QDBusConnection::disconnectFromBus(u"ikinci"_s);
    }
};

QTEST_GUILESS_MAIN(TestMpris)
#include "test_mpris.moc"

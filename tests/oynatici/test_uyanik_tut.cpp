#include "uyanik_tut.h"

#include <QDBusConnection>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

// Plays the desktop's screensaver on a private session bus.
class SahteEkranKoruyucu : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QList<uint> verilen;
    QList<uint> birakilan;

public Q_SLOTS:
    uint Inhibit(const QString &uygulama, const QString &neden)
    {
        Q_UNUSED(neden)
        uygulamaAdi = uygulama;
        verilen.append(uint(40 + verilen.size()));
        return verilen.last();
    }
    void UnInhibit(uint cerez) { birakilan.append(cerez); }

public:
    QString uygulamaAdi;
};

class TestUyanikTut : public QObject
{
    Q_OBJECT

    QProcess m_bus;
    QString m_adres;
    SahteEkranKoruyucu m_koruyucu;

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
        // Before the first use of the session bus in this process.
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

    // A desktop without the interface: nothing happens, nothing breaks.
    void arayuzYok()
    {
        UyanikTut u;
        u.ayarla(true);
        QTest::qWait(300); // the bus answers "unknown service" within a few ms
        QVERIFY(!u.tutuyor());
        u.ayarla(false);
        QVERIFY(!u.tutuyor());
    }

    void tutarVeBirakir()
    {
        QDBusConnection sahte = QDBusConnection::connectToBus(m_adres, u"sahte"_s);
        QVERIFY(sahte.registerObject(u"/org/freedesktop/ScreenSaver"_s, &m_koruyucu, QDBusConnection::ExportAllSlots));
        QVERIFY(sahte.registerService(u"org.freedesktop.ScreenSaver"_s));

        {
            UyanikTut u;
            QSignalSpy degisti(&u, &UyanikTut::tutuyorDegisti);
            u.ayarla(true);
            u.ayarla(true); // no second request
            QTRY_VERIFY(u.tutuyor());
            QCOMPARE(m_koruyucu.verilen, QList<uint>{40});
            QCOMPARE(m_koruyucu.uygulamaAdi, u"Tovarin TV"_s);
            u.ayarla(false);
            QVERIFY(!u.tutuyor());
            QTRY_COMPARE(m_koruyucu.birakilan, QList<uint>{40});
            QCOMPARE(degisti.size(), 2);

            // Stopped again before the desktop answered: the grant is returned at once.
            u.ayarla(true);
            u.ayarla(false);
            QTRY_COMPARE(m_koruyucu.birakilan.size(), 2);
            QCOMPARE(m_koruyucu.birakilan.last(), m_koruyucu.verilen.last());
            QVERIFY(!u.tutuyor());

            u.ayarla(true);
            QTRY_VERIFY(u.tutuyor());
        }
        // Going away while holding the display on gives it back.
        QTRY_COMPARE(m_koruyucu.birakilan.size(), 3);
        QCOMPARE(m_koruyucu.birakilan, m_koruyucu.verilen);
    }
};

QTEST_GUILESS_MAIN(TestUyanikTut)
#include "test_uyanik_tut.moc"

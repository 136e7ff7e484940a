// The program started on a damaged preference file, as a user would find
// it: the window opens on the splash screen with a dialog that says what
// happened and names the kept file; the file itself is kept whole beside a
// fresh one that the run writes to.
#include "gezgin.h"
#include "gorunen_metinler.h"
#include "main.h"
#include "mesaj_diyalogu.h"
#include "panel.h"
#include "tercihler.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestBozukDepo : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dizin;
    Uygulama m_uygulama;

private Q_SLOTS:
    void bozukDosyaEkrandaSoylenir()
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(m_dizin.isValid());
        const QString yol = m_dizin.filePath(u"tercihler.sqlite"_s);
        const QByteArray bozuk = QByteArray("SQLite format 3") + QByteArray(3000, '\x07');
        {
            QFile f(yol);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bozuk);
        }
        TercihDeposu::varsayilanDosyaAyarla(yol);
        Panel::tabanKaynagi([] { return QStringList{u"http://127.0.0.1:1"_s}; }); // no panel

        bool basladi = false;
        QCoro::connect(m_uygulama.baslat(), this, [&](bool tamam) { basladi = tamam; });
        QTRY_VERIFY_WITH_TIMEOUT(basladi, 20000);
        QVERIFY(m_uygulama.pencere()->isVisible());

        // Kept whole, beside the fresh file, never deleted.
        const QStringList kenarda = QDir(m_dizin.path()).entryList({u"*-bozuk-*.sqlite"_s});
        QCOMPARE(kenarda.size(), 1);
        const QString kenardaYol = m_dizin.filePath(kenarda.constFirst());
        QFile k(kenardaYol);
        QVERIFY(k.open(QIODevice::ReadOnly));
        QCOMPARE(k.readAll(), bozuk);

        // The dialog over the splash screen, its text naming that file.
        QTRY_COMPARE(Gezgin::ortak().diyaloglar().size(), 1);
        auto *diyalog = qobject_cast<MesajDiyalogu *>(Gezgin::ortak().diyaloglar().constFirst());
        QVERIFY(diyalog);
        QCOMPARE(diyalog->simge(), u"uyari"_s);
        QVERIFY2(diyalog->metin().contains(kenardaYol), qPrintable(diyalog->metin()));
        QTRY_VERIFY(gorunenMetinler(m_uygulama.pencere()->contentItem()).contains(diyalog->metin()));
        QTRY_VERIFY(gorunenMetinler(m_uygulama.pencere()->contentItem()).contains(diyalog->baslik()));
        QTRY_VERIFY(m_uygulama.pencere()->contentItem()->width() >= 960); // laid out in the window
        QDir().mkpath(u"gorunumler"_s);
        m_uygulama.pencere()->grabWindow().save(u"gorunumler/bozuk_depo.png"_s);

        // Confirmed by its button from the keyboard, it goes; the run writes
        // to the fresh file.
        QPointer<MesajDiyalogu> bakis = diyalog;
        QTest::keyClick(m_uygulama.pencere(), Qt::Key_Return);
        QTRY_VERIFY(!bakis);
        QVERIFY(Gezgin::ortak().diyaloglar().isEmpty());
        auto depo = QCoro::waitFor(TercihDeposu::al());
        QVERIFY(depo->kalici());
        QVERIFY(depo->yaz(u"deneme"_s, u"1"_s).result());
    }
};

QTEST_MAIN(TestBozukDepo)
#include "test_bozuk_depo.moc"

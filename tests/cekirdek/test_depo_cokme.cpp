#include "cokme_adimlari.h"
#include "tercihler.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

// A child process keeps saving the list layout and the watch history and is
// killed with SIGKILL at random moments. Every reload must read complete
// documents, each equal to one that was written.
class TestDepoCokme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oldurulenCocukBelgeleriBozmaz()
    {
        QTemporaryDir klasor;
        const QString yol = klasor.filePath(u"tercihler.sqlite"_s);
        QRandomGenerator rastgele(20261216);
        int dogrulanan = 0;
        qint64 sonDuzen = 0;

        for (int tur = 0; tur < 100; ++tur) {
            QProcess cocuk;
            cocuk.start(QStringLiteral(DEPO_COCUK), {yol});
            QVERIFY(cocuk.waitForStarted());
            QVERIFY(cocuk.waitForReadyRead(30000)); // the child has begun writing
            QTest::qWait(int(rastgele.bounded(20, 180)));
            ::kill(pid_t(cocuk.processId()), SIGKILL);
            QVERIFY(cocuk.waitForFinished());

            auto depo = TercihDeposu::ac(yol);
            if (const auto metin = depo->oku(u"duzen"_s)) {
                Duzen d;
                d.yukle(depo);
                const qint64 n = CokmeAdimlari::duzenNumarasi(d);
                QVERIFY2(n > 0, qPrintable(*metin));
                QVERIFY(n >= sonDuzen); // nothing written earlier came back
                sonDuzen = n;
                QCOMPARE(metin->toUtf8(), CokmeAdimlari::duzenBelgesi(n));
                ++dogrulanan;
            }
            if (const auto metin = depo->oku(u"izleme"_s)) {
                Izleme iz;
                iz.yukle(depo);
                const qint64 n = CokmeAdimlari::izlemeNumarasi(iz);
                QVERIFY2(n > 0, qPrintable(*metin));
                QVERIFY2(CokmeAdimlari::izlemeBelgeleri(n).contains(metin->toUtf8()), qPrintable(*metin));
            }
        }
        // Most rounds found documents to check, and the child made progress.
        QVERIFY2(dogrulanan >= 90, qPrintable(QString::number(dogrulanan)));
        QVERIFY(sonDuzen > 100);
    }
};

QTEST_GUILESS_MAIN(TestDepoCokme)
#include "test_depo_cokme.moc"

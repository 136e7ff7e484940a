#include "saat.h"

#include <QObject>
#include <QTest>

using namespace std::chrono_literals;

class TestSaat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A wait on behalf of an object ends when the object goes, long before its
    // time; one whose object stays ends on its timer.
    void bekleSahibiyleBiter()
    {
        auto *sahip = new QObject;
        bool bitti = false;
        const auto adim = [&]() -> QCoro::Task<> {
            co_await Saat::bekle(sahip, 1h);
            bitti = true;
        };
        adim();
        QVERIFY(!bitti);
        delete sahip;
        QVERIFY(bitti);

        QObject kalan;
        bool zamanla = false;
        const auto kisa = [&]() -> QCoro::Task<> {
            co_await Saat::bekle(&kalan, 1ms);
            zamanla = true;
        };
        kisa();
        QVERIFY(!zamanla);
        QTRY_VERIFY(zamanla);
    }
};

QTEST_GUILESS_MAIN(TestSaat)
#include "test_saat.moc"

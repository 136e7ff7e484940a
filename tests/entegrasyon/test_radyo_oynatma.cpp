// The radio screen with the real engine (sound only, to no sound device)
// against the local operator: a station of "Radyolar" plays with no picture;
// a stream cut mid-way whose reconnections fail, and the operator stopped
// and started again on its port, are recovered without a key pressed; a
// station that never starts is tried no faster than the schedule. The
// screen's clock is the real one moved on by every wait the test skips.
#include "ayar.h"
#include "bekle.h"
#include "gezgin.h"
#include "sessiz_oturum.h"
#include "operatore_gir.h"
#include "panel.h"
#include "radyo.h"
#include "saat.h"
#include "tercihler.h"
#include "yerel_operator.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

qint64 ileri = 0; // milliseconds the screen's clock is ahead of the real one

QList<QPointer<QTimer>> uzunBeklemeler; // the pending waits longer than a second

// A reconnection wait longer than a second is not sat through: it ends when
// the test has looked at the screen's state during it (kosulBekle), and the
// clock moves on by its length.
QCoro::Task<> kisaUyku(std::chrono::milliseconds ms)
{
    if (ms <= std::chrono::seconds(1)) {
        co_await QCoro::sleepFor(ms);
        co_return;
    }
    // Awaited as a timer, not through its timeout signal: a queued call of
    // that signal hands its private argument over as a null reference.
    QTimer bitis;
    bitis.setSingleShot(true);
    bitis.start(std::chrono::hours(1)); // ended by uzunBeklemeleriBitir
    uzunBeklemeler.append(&bitis);
    co_await bitis;
    ileri += ms.count();
}

void uzunBeklemeleriBitir()
{
    for (const QPointer<QTimer> &t : std::exchange(uzunBeklemeler, {})) {
        if (t)
            t->start(0);
    }
}

} // namespace

class TestRadyoOynatma : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dizin;
    YerelOperator m_op;
    Ayar m_ayar;
    Veri m_veri{m_ayar};
    Duzen m_duzen;

    // The screen at a station of the radio category, started.
    RadyoEkran *ac(int sid)
    {
        auto *e = new RadyoEkran(m_veri, m_ayar, &sessizOynatici, nullptr, &kisaUyku);
        Gezgin::ortak().yenidenKur({e});
        for (int i = 0; i < e->kategoriler().size(); ++i) {
            if (e->kategoriler()[i].ad == u"Radyolar")
                e->katTikla(i);
        }
        const QList<Kanal> &l = e->liste();
        for (int i = 0; i < l.size(); ++i) {
            if (l[i].sid == QString::number(sid))
                e->istasyonTikla(i);
        }
        return e;
    }

    // Waits for `kosul`; each time it does not hold yet, the long waits
    // pending then end.
    static bool kosulBekle(const std::function<bool()> &kosul, int sureMs)
    {
        QElapsedTimer t;
        t.start();
        while (!kosul()) {
            if (t.elapsed() > sureMs)
                return false;
            uzunBeklemeleriBitir();
            QTest::qWait(100);
        }
        return true;
    }

    // Playing, and the position moves on.
    static bool caliyor(RadyoEkran *e, int sureMs)
    {
        double onceki = -1;
        return kosulBekle(
            [e, &onceki] {
                Oynatici *o = e->oynatici();
                const bool ilerliyor = o && e->caliyor() && o->konum() > 0.5 && onceki >= 0 && o->konum() > onceki;
                if (o && e->caliyor())
                    onceki = o->konum();
                return ilerliyor;
            },
            sureMs);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(depoVeOperatorHazirla(m_dizin, m_op));
        QVERIFY(m_op.medyaBekle());
        operatoreGir(m_op, m_duzen, m_veri);
        QCOMPARE(m_veri.radyolar().size(), DemoKatalog::radyoSayisi);
        Saat::ayarla([] { return QDateTime::currentDateTime().addMSecs(ileri); });
    }

    void cleanup()
    {
        Gezgin::ortak().yenidenKur({});
        m_op.arizalariTemizle();
        uzunBeklemeleriBitir();
        QTest::qWait(200); // the engine of the closed screen goes
    }

    void cleanupTestCase()
    {
        Saat::ayarla({});
        Panel::tabanKaynagi({});
    }

    void calar()
    {
        RadyoEkran *e = ac(DemoKatalog::ilkRadyo);
        QCOMPARE(e->calanSid(), QString::number(DemoKatalog::ilkRadyo));
        QVERIFY(caliyor(e, 20000));
        Oynatici *o = e->oynatici();
        QVERIFY(!o->sesIzleri().isEmpty());
        QVERIFY(o->izler().size() == o->sesIzleri().size()); // nothing but sound
        QCOMPARE(o->genislik(), 0);
        QCOMPARE(e->durumSatiri(), u"Çalıyor"_s);
        QCOMPARE(m_ayar.sonRadyo(), QString::number(DemoKatalog::ilkRadyo));
    }

    // The stream is cut a few seconds in and every reconnection, the
    // engine's own and then the screen's, is refused until the fault goes.
    void kesilenYayinDoner()
    {
        const QString desen = u"^/live/[^/]+/[^/]+/%1\\.ts"_s.arg(DemoKatalog::ilkRadyo + 1);
        m_op.arizaEkle(desen, u"kesik"_s, 60000, 1);
        m_op.arizaEkle(desen, u"kopar"_s, 0, 0);
        RadyoEkran *e = ac(DemoKatalog::ilkRadyo + 1);
        Oynatici *o = e->oynatici();
        QVERIFY(caliyor(e, 20000));
        const quint64 ilkAcilis = o->sonAcilis();

        QVERIFY2(kosulBekle([e] { return e->oynatma()->denemeSayisi() >= 2; }, 60000), "the drop was not seen");
        QVERIFY(o->sonAcilis() > ilkAcilis);
        QCOMPARE(e->calanSid(), QString::number(DemoKatalog::ilkRadyo + 1));

        m_op.arizalariTemizle();
        QVERIFY2(caliyor(e, 60000), "the station did not come back");
        QVERIFY(!e->oynatma()->bildiriliyor());
    }

    void sunucuGidipGelir()
    {
        RadyoEkran *e = ac(DemoKatalog::ilkRadyo + 2);
        Oynatici *o = e->oynatici();
        QVERIFY(caliyor(e, 20000));
        const quint64 ilkAcilis = o->sonAcilis();

        m_op.durdur();
        QVERIFY2(kosulBekle([&] { return o->sonAcilis() >= ilkAcilis + 2; }, 60000),
                 "no reopen while the server was away");
        QVERIFY(m_op.baslat());
        QVERIFY2(caliyor(e, 60000), "the station did not come back");
    }

    // Every open is refused: looked at again 3 s after each start, then
    // the schedule's wait; never faster.
    void hicBaslamayan()
    {
        m_op.arizaEkle(u"^/live/[^/]+/[^/]+/%1\\.ts"_s.arg(DemoKatalog::ilkRadyo + 3), u"kopar"_s, 0, 0);
        const QDateTime bas = Saat::simdi();
        RadyoEkran *e = ac(DemoKatalog::ilkRadyo + 3);
        Oynatici *o = e->oynatici();
        QVERIFY(kosulBekle([&] { return o->sonAcilis() >= 4; }, 90000));
        // Three waits of the schedule (1, 2, 4 s), each at least 3 s after its start.
        QVERIFY2(bas.msecsTo(Saat::simdi()) >= (3 * 3 + 1 + 2 + 4) * 1000,
                 qPrintable(QString::number(bas.msecsTo(Saat::simdi()))));
        QCOMPARE(e->durumSatiri(), u"Bağlanıyor…"_s);
        // The fourth failure in a row is told.
        QVERIFY(kosulBekle([&] { return e->oynatma()->bildiriliyor(); }, 60000));
        QCOMPARE(e->durumSatiri(), u"Bağlantı koptu, yeniden bağlanıyor…"_s);
        QCOMPARE(o->sonAcilis(), 4u);
        QVERIFY(!e->caliyor());
    }
};

QTEST_GUILESS_MAIN(TestRadyoOynatma)
#include "test_radyo_oynatma.moc"

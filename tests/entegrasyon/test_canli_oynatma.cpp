// The live screen with the real engine (no picture, no sound) against the
// local operator: a channel plays and its size and frame rate are read; the
// interlaced channel gets deinterlacing and a progressive one does not; the
// second audio language sounds after F4; a stream that stalls mid-way is
// opened again; a refused one at once; the server going away and coming back
// is recovered without anyone touching a key. The screen's clock is the real
// one moved on by every long wait, so back-off waits and the watchdog's
// limits pass without sleeping through them.
#include "bekle.h"
#include "ayar.h"
#include "canli.h"
#include "duzen.h"
#include "epg.h"
#include "pencere.h"
#include "veri.h"
#include "gezgin.h"
#include "kalanlari_bitir.h"
#include "sessiz_oturum.h"
#include "panel.h"
#include "saat.h"
#include "tercihler.h"
#include "operatore_gir.h"
#include "yerel_operator.h"

#include <QCoroTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

qint64 ileri = 0; // milliseconds the screen's clock is ahead of the real one
int uyuyan = 0;   // waits not yet over

// Waits up to 1.2 s for real (what the interlace watcher needs to see
// frames), the rest only on the screen's clock.
QCoro::Task<> uyku(std::chrono::milliseconds ms)
{
    const auto gercek = std::min<std::chrono::milliseconds>(ms, 1200ms);
    ileri += (ms - gercek).count();
    ++uyuyan;
    co_await QCoro::sleepFor(gercek);
    --uyuyan;
}

} // namespace

class TestCanliOynatma : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dizin;
    YerelOperator m_op;
    Ayar m_ayar;
    Veri m_veri{m_ayar};
    Duzen m_duzen;
    Epg m_epg{m_veri};
    Pencere m_pencere;

    CanliEkran *ac(const QString &sid)
    {
        auto *e = new CanliEkran({m_veri, m_duzen, m_epg, m_ayar, m_pencere}, sid, Duzen::sonIzlenen, &sessizOynatici,
                                 nullptr, &uyku);
        Gezgin::ortak().yenidenKur({e});
        return e;
    }

    // Until the position has not moved for a while.
    static bool durdu(Oynatici *o)
    {
        double onceki = -1;
        for (int i = 0; i < 20; ++i) {
            QTest::qWait(1000);
            if (o->konum() == onceki)
                return true;
            onceki = o->konum();
        }
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(depoVeOperatorHazirla(m_dizin, m_op));
        QVERIFY(m_op.medyaBekle());
        operatoreGir(m_op, m_duzen, m_veri);
        Saat::ayarla([] { return QDateTime::currentDateTime().addMSecs(ileri); });
    }

    void cleanup()
    {
        Gezgin::ortak().yenidenKur({});
        m_op.arizalariTemizle();
        // The interlace watch of a closed screen ends at its next wake-up.
        QTRY_COMPARE(uyuyan, 0);
        kalanlariBitir();
    }

    void cleanupTestCase()
    {
        Saat::ayarla({});
        Panel::tabanKaynagi({});
    }

    void oynarVeOlcer_data()
    {
        QTest::addColumn<QString>("sid");
        QTest::addColumn<QString>("deinterlace");
        QTest::newRow("ilerlemeli") << u"1"_s << u"no"_s;
        QTest::newRow("örgülü") << QString::number(DemoKatalog::gecmeliKanal) << u"yes"_s;
    }

    void oynarVeOlcer()
    {
        QFETCH(QString, sid);
        QFETCH(QString, deinterlace);
        CanliEkran *e = ac(sid);
        Oynatici *o = e->oynaticiVarsa();
        QVERIFY(o);
        QCOMPARE(e->oynayanSid(), sid);
        QTRY_VERIFY_WITH_TIMEOUT(o->konum() > 1.0, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(e->oynatma()->goruntuBilgisi().contains(u"fps"_s), 15000);
        QVERIFY2(QRegularExpression(u"^\\d+×\\d+ · \\d+ fps$"_s).match(e->oynatma()->goruntuBilgisi()).hasMatch(),
                 qPrintable(e->oynatma()->goruntuBilgisi()));
        if (deinterlace == u"yes") {
            QTRY_COMPARE_WITH_TIMEOUT(motorOzelligi(o, "deinterlace"), deinterlace, 12000);
        } else {
            QTest::qWait(int(OrguDenetimi::aralik.count()) * (OrguDenetimi::hayirSiniri + 1));
            QCOMPARE(motorOzelligi(o, "deinterlace"), deinterlace);
        }
    }

    // The channel with two languages: F4 switches to the second, which then
    // sounds in step with the picture.
    void ikinciSesDili()
    {
        CanliEkran *e = ac(QString::number(DemoKatalog::ikiDilliKanal));
        Oynatici *o = e->oynaticiVarsa();
        QVERIFY(o);
        QTRY_VERIFY_WITH_TIMEOUT(o->konum() > 1.0 && o->sesIzleri().size() == 2, 20000);
        const Iz ikinci = o->sesIzleri()[1];
        QCOMPARE(ikinci.dil, u"eng"_s);
        QVERIFY(e->tus(Qt::Key_F4, 0, false));
        QTRY_COMPARE(o->secilenSes(), ikinci.id);
        const double konum = o->konum();
        QTRY_VERIFY_WITH_TIMEOUT(motorOzelligi(o, "audio-pts").toDouble() > konum + 0.5, 5000);
        // In sync again after the switch: a loaded machine may show a moment's
        // offset while the new track starts; a lasting one fails.
        QTRY_VERIFY2_WITH_TIMEOUT(qAbs(motorOzelligi(o, "avsync").toDouble()) < 0.1,
                                  qPrintable(motorOzelligi(o, "avsync")), 5000);
    }

    void takilanYayinYenidenAcilir()
    {
        // The first request of the channel stops sending after a few
        // seconds of stream; the connection stays open.
        m_op.arizaEkle(u"^/live/[^/]+/[^/]+/2\\.ts"_s, u"takil"_s, 120000, 1);
        CanliEkran *e = ac(u"2"_s);
        Oynatici *o = e->oynaticiVarsa();
        QTRY_VERIFY_WITH_TIMEOUT(o->konum() > 1.0, 20000);
        QVERIFY(durdu(o));
        const quint64 ilkAcilis = o->sonAcilis();

        e->oynatma()->bekciTik(); // the frozen position, seen once
        ileri += CanliEkran::oynatmaKurallari().takilmaSiniri * 1000;
        QTest::ignoreMessage(QtInfoMsg, "canlı: yeniden bağlanılıyor (takıldı, 1. deneme, 0 sn)");
        e->oynatma()->bekciTik();
        QCOMPARE(o->sonAcilis(), ilkAcilis + 1);
        const double donmus = o->konum();
        QTRY_VERIFY_WITH_TIMEOUT(!e->oynatma()->baglaniyor(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(o->konum() > 1.0 && o->konum() != donmus, 20000);
    }

    // A channel whose server refuses the open (HTTP 503) is opened again at
    // once, not after the watchdog's first limit, and plays; a zap from it
    // plays the next channel.
    void reddedilenYayinHemenYenidenAcilir()
    {
        m_op.arizaEkle(u"^/live/[^/]+/[^/]+/3\\.ts"_s, u"durum"_s, 503, 1);
        CanliEkran *e = ac(u"3"_s);
        Oynatici *o = e->oynaticiVarsa();
        const quint64 ilkAcilis = o->sonAcilis();
        QTRY_VERIFY_WITH_TIMEOUT(o->sonAcilis() == ilkAcilis + 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(o->konum() > 1.0 && !e->oynatma()->baglaniyor(), 20000);
        QCOMPARE(e->oynayanSid(), u"3"_s);

        e->kanalDegis(1);
        QVERIFY(e->oynayanSid() != u"3"_s);
        QTRY_VERIFY_WITH_TIMEOUT(o->konum() > 1.0 && !e->oynatma()->baglaniyor(), 20000);
    }

    void sunucuGidipGelir()
    {
        CanliEkran *e = ac(u"5"_s);
        Oynatici *o = e->oynaticiVarsa();
        QTRY_VERIFY_WITH_TIMEOUT(o->konum() > 1.0, 20000);
        const quint64 ilkAcilis = o->sonAcilis();

        m_op.durdur();
        // The engine notices the lost server itself (end of stream, errors);
        // the watchdog's ticks carry on where those stop.
        QTest::qWait(2000);
        for (int i = 0; i < 6; ++i) {
            ileri += 2000;
            e->oynatma()->bekciTik();
            QTest::qWait(400);
        }
        QVERIFY2(o->sonAcilis() > ilkAcilis, "no reopen while the server was away");

        QVERIFY(m_op.baslat());
        bool oynuyor = false;
        double onceki = o->konum();
        for (int i = 0; i < 60 && !oynuyor; ++i) {
            ileri += 2000;
            e->oynatma()->bekciTik();
            QTest::qWait(500);
            oynuyor = o->yuklu() && !e->oynatma()->baglaniyor() && o->konum() > onceki + 0.2;
            onceki = o->konum();
        }
        QVERIFY2(oynuyor, "the channel did not come back");
        QCOMPARE(e->oynayanSid(), u"5"_s);
    }
};

QTEST_GUILESS_MAIN(TestCanliOynatma)
#include "test_canli_oynatma.moc"

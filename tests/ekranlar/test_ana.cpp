// The home screen with a catalogue loaded from the local operator: keys,
// strips, exit confirmation, redraw after a screen closes, and the automatic
// update check.
#include "ana.h"
#include "ayar.h"
#include "bekle.h"
#include "diyalog_yardimcisi.h"
#include "dil.h"
#include "duzen.h"
#include "ekran_destegi.h"
#include "gezgin.h"
#include "guncelle_paneli.h"
#include "kimlik.h"
#include "operatore_gir.h"
#include "panel.h"
#include "tercihler.h"
#include "ureticiler.h"
#include "veri.h"
#include "yerel_operator.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestAna : public QObject
{
    Q_OBJECT

    YerelOperator m_op;
    QTemporaryDir m_dizin;
    Ayar m_ayar;
    // Built from m_ayar, so it has to stay below it: members are initialised in the order they are
    // declared.
    Veri m_veri{m_ayar};
    Duzen m_duzen;

    AnaEkran *ac()
    {
        auto *e = new AnaEkran({m_veri, m_duzen, m_ayar});
        Gezgin::ortak().yenidenKur({e});
        return e;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(depoVeOperatorHazirla(m_dizin, m_op));
        operatoreYonel(m_op);
        Dil::kur(u"tr"_s);
        bekle(m_veri.yukle(bekle(Panel::aktivasyon())));
        bekle(m_veri.seritBekle(false));
        bekle(m_veri.seritBekle(true));
        QVERIFY(!m_veri.kanallar().isEmpty());
    }

    void cleanupTestCase()
    {
        Panel::tabanKaynagi({});
        Gezgin::ortak().yenidenKur({});
    }

    void tuslar_data()
    {
        QTest::addColumn<int>("baslangic");
        QTest::addColumn<int>("tus");
        QTest::addColumn<bool>("tekrar");
        QTest::addColumn<int>("sonuc");
        QTest::addColumn<bool>("alindi");
        // The menu has six entries, 0 to 5, and the selection wraps: Down from 0 gives 1, Up from
        // 0 gives 5, Down from 5 gives 0. A held Down moves it as well. A key the menu has no use
        // for returns false and leaves the selection.
        QTest::newRow("aşağı") << 0 << int(Qt::Key_Down) << false << 1 << true;
        QTest::newRow("ilkte yukarı: Çıkış") << 0 << int(Qt::Key_Up) << false << 5 << true;
        QTest::newRow("Çıkış'ta aşağı: Kanallar") << 5 << int(Qt::Key_Down) << false << 0 << true;
        QTest::newRow("basılı tutulan aşağı") << 2 << int(Qt::Key_Down) << true << 3 << true;
        QTest::newRow("sol geçer") << 2 << int(Qt::Key_Left) << false << 2 << false;
        QTest::newRow("harf geçer") << 2 << int(Qt::Key_A) << false << 2 << false;
    }

    void tuslar()
    {
        QFETCH(int, baslangic);
        QFETCH(int, tus);
        QFETCH(bool, tekrar);
        auto *e = ac();
        e->sec(baslangic);
        QTEST(e->tus(tus, 0, tekrar), "alindi");
        QTEST(e->secili(), "sonuc");
    }

    // The handling is queued before the key that opens the dialog, since the helper takes it from
    // its queue when the dialog appears. The counter rises at the opening and the handling runs
    // later, so the test also waits for the dialog to close before it checks that no close request
    // was sent.
    void cikisOnayi()
    {
        auto *e = ac();
        QSignalSpy kapat(&Gezgin::ortak(), &Gezgin::pencereKapatIstendi);
        DiyalogYardimcisi yardimci;
        yardimci.sonra([](Diyalog *d) {
            QCOMPARE(qobject_cast<OnayDiyalogu *>(d)->metin(), u"Uygulamadan çıkılsın mı?"_s);
            d->vazgec(); // Escape in the dialog
        });
        QVERIFY(e->tus(Qt::Key_Escape, 0, false));
        QTRY_COMPARE(yardimci.gorulen, 1);
        QTRY_VERIFY(!Gezgin::ortak().diyalogAcik());
        QCOMPARE(kapat.size(), 0);

        yardimci.sonra([](Diyalog *d) { d->bitir(true); }); // "Evet"
        // sec moves the highlight; the Enter that follows runs the entry, which opens the question
        // and sends one close request after the yes.
        e->sec(AnaEkran::Cikis);
        QVERIFY(e->tus(Qt::Key_Return, 0, false));
        QTRY_COMPARE(kapat.size(), 1);
    }

    void sonKanallarSeridi()
    {
        const Veri &veri = m_veri;
        QString yetiskin, normal;
        for (const Kanal &k : veri.kanallar()) {
            if (veri.yetiskinKanal(k) && yetiskin.isEmpty())
                yetiskin = k.sid;
            else if (!veri.yetiskinKanal(k) && normal.isEmpty())
                normal = k.sid;
        }
        QVERIFY(!yetiskin.isEmpty() && !normal.isEmpty());

        m_ayar.yetiskinAyarla(true); // adult channels never show in this strip
        // Three entries, one shown: the unknown id has no channel behind it and the adult one is
        // filtered out, which leaves the normal channel.
        m_duzen.son = {u"yok-999"_s, yetiskin, normal};
        auto *e = ac();
        const QVariantList seri = e->sonKanallar();
        QCOMPARE(seri.size(), 1);
        QCOMPARE(seri.first().toMap()[u"sid"_s].toString(), normal);

        m_duzen.son = {u"yok-999"_s};
        QVERIFY(e->sonKanallar().isEmpty());
        m_ayar.yetiskinAyarla(false);
    }

    void afisSeritleri()
    {
        auto *e = ac();
        QCOMPARE(e->filmler().size(), m_veri.filmler().size());
        QVERIFY(!e->filmler().isEmpty());
        QVERIFY(!e->diziler().isEmpty());
        for (const QVariant &a : e->filmler() + e->diziler())
            QVERIFY(a.toMap()[u"puan"_s].toString() != u"0"); // a zero rating shows no tag
        QVERIFY(e->diziler().first().toMap()[u"dizi"_s].toBool());
        QVERIFY(!e->bitis().isEmpty());
    }

    // The screen comes before the whole movie list: the strip is marked as on
    // its way (its place kept, no "İçerik yok"), then fills from the same
    // download, on its own signal.
    void filmSeridiSonradanDolar()
    {
        QVERIFY(m_op.arizaEkle(u"action=get_vod_streams"_s, u"gecikme"_s, 2000) > 0);
        Veri v(m_ayar);
        bekle(v.yukle(bekle(Panel::aktivasyon())));
        auto *e = new AnaEkran({v, m_duzen, m_ayar});
        Gezgin::ortak().yenidenKur({e});
        QVERIFY(e->filmlerGeliyor());
        QVERIFY(e->filmler().isEmpty());
        QVERIFY(!e->bitis().isEmpty()); // the rest of the screen is there already
        QSignalSpy filmler(e, &AnaEkran::filmlerGeldi), diziler(e, &AnaEkran::dizilerGeldi),
            yenilendi(e, &AnaEkran::yenilendi);
        QTRY_COMPARE_WITH_TIMEOUT(filmler.size(), 1, 30000);
        QVERIFY(!e->filmlerGeliyor());
        QCOMPARE(e->filmler().size(), 20);
        QTRY_VERIFY(!e->dizilerGeliyor());
        QVERIFY(!e->diziler().isEmpty());
        QVERIFY(diziler.size() <= 1);  // none when the series were in before the screen was made
        QCOMPARE(yenilendi.size(), 0); // the rest of the screen is left as it is
        Gezgin::ortak().yenidenKur({});
    }

    void kapananEkranSonrasiYenilenir()
    {
        EkranUreticileri::ortak().radyo = [] { return new BosEkran; };
        auto *e = ac();
        QSignalSpy yenilendi(e, &AnaEkran::yenilendi);
        e->calistir(AnaEkran::Radyo);
        QCOMPARE(Gezgin::ortak().derinlik(), 2);
        QCOMPARE(e->secili(), int(AnaEkran::Radyo));
        Gezgin::ortak().geri(); // the mouse back button closes the unguarded screen
        QTRY_COMPARE(yenilendi.size(), 1);
        Gezgin::ortak().geri(); // and does nothing on the home screen
        QCOMPARE(Gezgin::ortak().derinlik(), 1);
        QCOMPARE(e->secili(), int(AnaEkran::Radyo)); // the selection stays
        // The factories are shared by the whole program, so the test's own one is taken out again.
        EkranUreticileri::ortak().radyo = {};
    }

    void otomatikGuncellemeBirKez()
    {
        m_op.surumYayinla(u"9.0.0"_s);
        auto *e = ac();
        QVERIFY(e->guncellemeZamanlayici().isActive());
        QCOMPARE(e->guncellemeZamanlayici().interval(), 3000);
        DiyalogYardimcisi yardimci;
        yardimci.sonra([](Diyalog *d) {
            QVERIFY(qobject_cast<GuncellemeDiyalogu *>(d));
            d->bitir(true);
        });
        // Runs the timer's action at once instead of waiting the three seconds. The dialog still
        // needs the operator's answer, hence the long wait below.
        e->guncellemeZamani();
        QTRY_COMPARE_WITH_TIMEOUT(yardimci.gorulen, 1, 15000);

        // A second home screen in the same run does not check again.
        auto *ikinci = ac();
        ikinci->guncellemeZamani();
        // A dialog that must not come can't be waited for, so the event loop gets half a second
        // and the count must still be 1.
        QTest::qWait(500);
        QCOMPARE(yardimci.gorulen, 1);
        m_op.surumYayinla(QString());
    }
};

QTEST_GUILESS_MAIN(TestAna)
#include "test_ana.moc"

#include "gecici_depo.h"
#include "tercihler.h"

#include <QCoroTask>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class TestDepo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void yazilanKalicidirVeSiraKorunur()
    {
        GeciciDepo g;
        auto depo = g.depo();
        QVERIFY(!depo->oku(u"ayar"_s));
        for (int i = 0; i < 1000; ++i)
            depo->yaz(u"sayac"_s, QString::number(i));
        auto son = depo->yaz(u"metin"_s, u"İğüşçö ✓ \"tırnak\"\n"_s);
        QCOMPARE(depo->oku(u"sayac"_s), u"999"_s); // memory answers at once

        depo.reset();
        depo = g.yenidenAc();
        QCOMPARE(depo->oku(u"sayac"_s), u"999"_s);
        QCOMPARE(depo->oku(u"metin"_s), u"İğüşçö ✓ \"tırnak\"\n"_s);
        QVERIFY(son.isFinished());
        QCOMPARE(son.result(), true);
    }

    void uretilenMetinYaziciIpligindeUretilir()
    {
        GeciciDepo g;
        auto depo = g.depo();
        QString anlik = u"ilk"_s;
        depo->yaz(u"belge"_s, [anlik] { return anlik.toUtf8(); });
        anlik = u"sonra değişti"_s; // the snapshot, not the variable, is written
        QCOMPARE(depo->oku(u"belge"_s), u"ilk"_s);
        depo.reset();
        depo = g.yenidenAc();
        QCOMPARE(depo->oku(u"belge"_s), u"ilk"_s);
    }

    void uretilemeyenBelgeDigerleriniBozmaz()
    {
        GeciciDepo g;
        auto depo = g.depo();
        depo->yaz(u"a"_s, u"eski"_s);
        depo->bosalt();
        depo->yaz(u"a"_s, []() -> QByteArray { throw std::runtime_error("kodlanamadı"); });
        depo->yaz(u"b"_s, u"yeni"_s);
        depo.reset();
        depo = g.yenidenAc();
        QCOMPARE(depo->oku(u"a"_s), u"eski"_s);
        QCOMPARE(depo->oku(u"b"_s), u"yeni"_s);
    }

    void acilamayanDepoHataVerir_data()
    {
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<bool>("klasor");
        QTest::newRow("klasör") << QByteArray() << true;
        QTest::newRow("bozuk dosya") << QByteArray(4096, 'x') << false;
    }

    void acilamayanDepoHataVerir()
    {
        QFETCH(QByteArray, icerik);
        QFETCH(bool, klasor);
        GeciciDepo g;
        if (klasor) {
            QVERIFY(QDir().mkpath(g.yol()));
        } else {
            QFile f(g.yol());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(icerik);
        }
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(u"tercih deposu açılamadı"_s));
        QVERIFY_THROWS_EXCEPTION(DepoHatasi, TercihDeposu::ac(g.yol()));
    }

    void ortakDepoBirKezAcilir()
    {
        GeciciDepo g;
        TercihDeposu::varsayilanDosyaAyarla(g.yol());
        auto a = QCoro::waitFor(TercihDeposu::al());
        auto b = QCoro::waitFor(TercihDeposu::al());
        QCOMPARE(a.get(), b.get());
        QCOMPARE(a->dosya(), g.yol());
        a->yaz(u"x"_s, u"1"_s);
        TercihDeposu::kapat(); // what the end of the process does
        a.reset();
        b.reset();
        QCOMPARE(g.yenidenAc()->oku(u"x"_s), u"1"_s);
    }
};

QTEST_GUILESS_MAIN(TestDepo)
#include "test_depo.moc"

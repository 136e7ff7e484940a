/*
 * Checks how watch progress is kept: a position per key, written with konumYaz and read back
 * through konum, ilerleme and bitti, and the continue-watching records added by devamEkle and
 * listed by kind. Tests of the rules alone use an Izleme with no store behind it. Tests of
 * persistence first hand it the store of a GeciciDepo through yukle, and then compare the text
 * under "izleme" with the expected document. Slots ending in _data fill the rows, and the slot of
 * the same name without the suffix runs once per row.
 */
#include "gecici_depo.h"
#include "izleme.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
const QString posterAdresi
    = QStringLiteral("http:") + QStringLiteral("//r/a.jpg"); // moc reads // in a raw string as a comment

// Lets a row state a time in fractional seconds: 30.5 becomes 30500000 µs, so the cut to whole
// seconds is left to Izleme and can be tested.
std::chrono::microseconds sn(double saniye)
{
    return std::chrono::microseconds(qint64(saniye * 1e6));
}
} // namespace

class TestIzleme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bitirmeKurali_data()
    {
        QTest::addColumn<double>("konum");
        QTest::addColumn<double>("sure");
        // saklanan is the position kept in the entry, with -1 for finished; devam is what konum()
        // gives back, empty when there is no point to resume from.
        QTest::addColumn<qint64>("saklanan");
        QTest::addColumn<std::optional<qint64>>("devam");

        // 95 % of the duration, or under 120 s left of something longer than 10 min.
        QTest::newRow("100 dk, 5700 sn: bitti") << 5700.0 << 6000.0 << qint64(-1) << std::optional<qint64>();
        // 95 % of 6000 is 5700, so one second less is still unfinished, and with 301 s left the
        // second rule does not apply either.
        QTest::newRow("100 dk, 5699 sn") << 5699.0 << 6000.0 << qint64(5699) << std::optional<qint64>(5699);
        // Just 60 s are left, but 540 s is not longer than 10 min, so the 95 % mark (513) alone
        // decides.
        QTest::newRow("9 dk, 480 sn: süre kısa") << 480.0 << 540.0 << qint64(480) << std::optional<qint64>(480);
        // Below the 95 % mark of 1140; the 110 s left finish it.
        QTest::newRow("20 dk, 1090 sn: bitti") << 1090.0 << 1200.0 << qint64(-1) << std::optional<qint64>();
        // Exactly 600 s does not count as longer than 10 min, so 119 s left are not enough.
        QTest::newRow("10 dk tam, 481 sn") << 481.0 << 600.0 << qint64(481) << std::optional<qint64>(481);
        // The position is stored as 29 yet offers no resume point: those begin at 30 s, as the
        // next row shows.
        QTest::newRow("kesirler kesilir") << 29.99 << 600.9 << qint64(29) << std::optional<qint64>();
        QTest::newRow("30 sn ilk devam noktası") << 30.5 << 600.0 << qint64(30) << std::optional<qint64>(30);
        // A position past the end counts as finished and is not rejected.
        QTest::newRow("konum süreden büyük") << 7000.0 << 6000.0 << qint64(-1) << std::optional<qint64>();
    }

    void bitirmeKurali()
    {
        QFETCH(double, konum);
        QFETCH(double, sure);
        QFETCH(qint64, saklanan);
        QFETCH(std::optional<qint64>, devam);
        Izleme iz;
        iz.konumYaz(u"f1"_s, sn(konum), sn(sure));
        QCOMPARE(iz.konumlar().size(), 1);
        QCOMPARE(iz.konumlar().first().konum, saklanan);
        // The duration is cut as well: 600.9 is kept as 600.
        QCOMPARE(iz.konumlar().first().sure, qint64(sure));
        const auto k = iz.konum(u"f1"_s);
        // Turned into plain seconds, since QCOMPARE needs the same type on both sides.
        QCOMPARE(k ? std::optional<qint64>(k->count()) : std::nullopt, devam);
        QCOMPARE(iz.bitti(u"f1"_s), saklanan == -1);
    }

    // Progress is position over duration, 25 / 1000 = 0.025, and it exists even below the 30 s
    // where resuming starts. An unknown key and a finished one both give 0.
    void ilerleme()
    {
        Izleme iz;
        QCOMPARE(iz.ilerleme(u"f1"_s), 0.0);
        iz.konumYaz(u"f1"_s, 25s, 1000s);
        QCOMPARE(iz.ilerleme(u"f1"_s), 0.025);
        QVERIFY(!iz.konum(u"f1"_s));
        iz.konumYaz(u"f1"_s, 990s, 1000s);
        QCOMPARE(iz.ilerleme(u"f1"_s), 0.0); // finished
        QVERIFY(iz.bitti(u"f1"_s));
    }

    // A duration that comes to 0 whole seconds counts as unknown, so 0.9 s is treated like 0 s.
    // The store is attached so that an unwanted write would show.
    void bilinmeyenSureGirdiBirakmaz()
    {
        GeciciDepo g;
        Izleme iz;
        iz.yukle(g.depo());
        iz.konumYaz(u"b7"_s, 100s, 0s);
        iz.konumYaz(u"b7"_s, 100s, sn(0.9));
        QVERIFY(iz.konumlar().isEmpty());
        QVERIFY(!g.depo()->oku(u"izleme"_s)); // and nothing written
    }

    void besYuzSiniri()
    {
        Izleme iz;
        // Keys f0 to f500 are one more than the limit, so f0 is dropped.
        for (int i = 0; i < 501; ++i)
            iz.konumYaz(u"f%1"_s.arg(i), 40s, 1000s);
        QCOMPARE(iz.konumlar().size(), 500);
        QCOMPARE(iz.konumlar().first().anahtar, u"f1"_s); // the oldest went
        iz.konumYaz(u"f1"_s, 50s, 1000s);                 // rewriting makes it the newest
        iz.konumYaz(u"yeni"_s, 50s, 1000s);
        // Rewriting f1 left f2 as the oldest, and "yeni" then pushed f2 out. The order is now f3
        // to f500 at 0 to 497, f1 at 498 and "yeni" at 499.
        QCOMPARE(iz.konumlar().first().anahtar, u"f3"_s);
        QCOMPARE(iz.konumlar().at(498).anahtar, u"f1"_s);
    }

    void devamListesi()
    {
        Izleme iz;
        for (int i = 0; i < 41; ++i)
            iz.devamEkle(DevamKaydi::film(QString::number(i), u"Film %1"_s.arg(i), {}, u"7.5"_s, u"mkv"_s));
        // Newest first, the reverse of the order of adding.
        const auto filmler = iz.devamListesi(u"film"_s);
        QCOMPARE(filmler.size(), 40);
        QCOMPARE(filmler.first().id(), u"40"_s);
        QCOMPARE(filmler.last().id(), u"1"_s); // the 41st dropped the oldest

        // Adding a known id replaces its record and moves it to the front; the length stays 40.
        iz.devamEkle(DevamKaydi::film(u"20"_s, u"Yeni ad"_s, {}, {}, u"mp4"_s));
        QCOMPARE(iz.devamListesi(u"film"_s).first().metin("ad"), u"Yeni ad"_s);
        QCOMPARE(iz.devamListesi(u"film"_s).size(), 40);

        // Two episodes of one series share one record naming the latest.
        iz.devamEkle(DevamKaydi::dizi(u"20"_s, u"Dizi"_s, {}, {}, u"501"_s, u"S1 B1"_s));
        // The first episode pushed out one film; this one replaces the series record and pushes
        // out nothing, which leaves 39 films and 1 series.
        iz.devamEkle(DevamKaydi::dizi(u"20"_s, u"Dizi"_s, {}, {}, u"502"_s, u"S1 B2"_s));
        const auto diziler = iz.devamListesi(u"dizi"_s);
        QCOMPARE(diziler.size(), 1);
        QCOMPARE(diziler.first().metin("bolum"), u"502"_s);
        // Same id, other kind: both kept; the whole list still holds 40.
        QCOMPARE(iz.devamListesi(u"film"_s).size(), 39);
        QCOMPARE(iz.devamListesi(u"film"_s).first().id(), u"20"_s);
    }

    void belgeGidipGelir()
    {
        GeciciDepo g;
        {
            // The inner scope ends this Izleme before the store is reopened, so the second one can
            // know just what was written.
            Izleme iz;
            iz.yukle(g.depo());
            iz.konumYaz(u"f1234"_s, 300s, 6000s);
            // Ten seconds before the end counts as finished: the document holds -1 in place of the
            // position but keeps the duration.
            iz.konumYaz(u"b9"_s, 1190s, 1200s);
            iz.devamEkle(DevamKaydi::film(u"1234"_s, u"Kış Uykusu"_s, posterAdresi, u"8"_s, u"mkv"_s));
            QCOMPARE(
                QString::fromUtf8(iz.belge()),
                uR"({"konum":{"f1234":[300,6000],"b9":[-1,1200]},"devam":[{"tur":"film","id":"1234","ad":"Kış Uykusu","resim":"%1","puan":"8","uzanti":"mkv"}]})"_s
                    .arg(posterAdresi));
        }
        auto depo = g.yenidenAc();
        Izleme iz;
        iz.yukle(depo);
        QCOMPARE(iz.konum(u"f1234"_s), std::optional(300s));
        QVERIFY(iz.bitti(u"b9"_s));
        QCOMPARE(iz.devamListesi(u"film"_s).first().metin("ad"), u"Kış Uykusu"_s);
        // Loading and writing out again gives the stored text unchanged.
        QCOMPARE(QString::fromUtf8(iz.belge()), depo->oku(u"izleme"_s));
    }

    void bozukBelge_data()
    {
        QTest::addColumn<QString>("belge");
        QTest::addColumn<int>("konumSayisi");
        QTest::addColumn<int>("devamSayisi");
        QTest::newRow("JSON değil") << u"]"_s << 0 << 0;
        // One fractional number discards the whole document, including the sound f1 and the film
        // record.
        QTest::newRow("konumda kesir: hepsi boş")
            << uR"({"konum":{"f1":[1,2],"f2":[1.5,2]},"devam":[{"tur":"film"}]})"_s << 0 << 0;
        // A non-object among the records empties that list alone; the positions stay.
        QTest::newRow("devamda sayı") << uR"({"konum":{"f1":[1,2]},"devam":[{"tur":"film"},3]})"_s << 1 << 0;
        QTest::newRow("bilinmeyen anahtarlar korunur") << uR"({"devam":[{"tur":"dizi","id":5,"ek":true}]})"_s << 0 << 1;
    }

    void bozukBelge()
    {
        QFETCH(QString, belge);
        GeciciDepo g;
        g.depo()->yaz(u"izleme"_s, belge);
        Izleme iz;
        iz.yukle(g.depo());
        QTEST(int(iz.konumlar().size()), "konumSayisi");
        // devamListesi returns one kind at a time, so both kinds are added up.
        QTEST(int(iz.devamListesi(u"film"_s).size() + iz.devamListesi(u"dizi"_s).size()), "devamSayisi");
    }

    void sifirla()
    {
        GeciciDepo g;
        Izleme iz;
        iz.yukle(g.depo());
        iz.konumYaz(u"f1"_s, 300s, 6000s);
        iz.devamEkle(DevamKaydi::film(u"1"_s, {}, {}, {}, {}));
        iz.sifirla();
        QVERIFY(iz.konumlar().isEmpty());
        // Resetting writes an empty document over the old one; the entry itself stays in the
        // store.
        QCOMPARE(g.depo()->oku(u"izleme"_s), uR"({"konum":{},"devam":[]})"_s);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestIzleme)
#include "test_izleme.moc"

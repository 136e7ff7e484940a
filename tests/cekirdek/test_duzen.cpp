/*
 * Checks how a Duzen turns a server's categories and channels into the lists shown, and how user
 * changes alter it. Its public fields hold the saved order, the hidden entries, favourites and
 * recents; kategoriler() and kanallar() combine them with the catalogue passed in. Most tests set
 * the fields directly and work in memory. Those about saving attach a store with yukle() and
 * compare the JSON document kept under "duzen". One test loads its catalogue from a local server
 * to get the adult filter as well.
 */
#include "../ortak/bekle.h"
#include "../ortak/deneme_sunucusu.h"
#include "ayar.h"
#include "dil.h"
#include "duzen.h"
#include "gecici_depo.h"
#include "veri.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QList<Kategori> sunucuKategorileri()
{
    return {{u"10"_s, u"Ulusal"_s}, {u"20"_s, u"Spor"_s}, {u"30"_s, u"Haber"_s}};
}

// Channel 6 of category 20 comes after channel 5 of category 30, so a category's list has to be
// filtered from the whole catalogue and is not one unbroken run of it.
QList<Kanal> kanallar()
{
    return {
        {u"1"_s, u"TRT 1"_s, {}, u"10"_s, {}, false},  {u"2"_s, u"Show"_s, {}, u"10"_s, {}, false},
        {u"3"_s, u"Spor 1"_s, {}, u"20"_s, {}, false}, {u"4"_s, u"Spor 2"_s, {}, u"20"_s, {}, false},
        {u"5"_s, u"Haber"_s, {}, u"30"_s, {}, false},  {u"6"_s, u"Spor 3"_s, {}, u"20"_s, {}, false},
    };
}

// Reduces a list to its ids, so that a comparison covers order and content at once and a failure
// prints readable text.
QStringList idler(const QList<Kategori> &l)
{
    QStringList s;
    for (const auto &k : l)
        s << k.id;
    return s;
}

QStringList sidler(const QList<Kanal> &l)
{
    QStringList s;
    for (const auto &k : l)
        s << k.sid;
    return s;
}

} // namespace

class TestDuzen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Needed before each test because the names of the special categories depend on the current
    // language, and one test switches to English.
    void init() { Dil::kur(u"tr"_s); }

    void kategoriSirasi_data()
    {
        QTest::addColumn<QStringList>("katSira");
        QTest::addColumn<QStringList>("katGizli");
        QTest::addColumn<QStringList>("son");
        QTest::addColumn<bool>("hepsi");
        QTest::addColumn<QStringList>("beklenen");

        // With nothing saved, the special lists come first and the server's order follows.
        // "__son__" is absent as long as nothing has been watched.
        QTest::newRow("kayıt yok") << QStringList() << QStringList() << QStringList() << false
                                   << QStringList{u"__fav__"_s, u"__tum__"_s, u"10"_s, u"20"_s, u"30"_s};
        QTest::newRow("izlenen var") << QStringList() << QStringList() << QStringList{u"1"_s} << false
                                     << QStringList{u"__fav__"_s, u"__son__"_s, u"__tum__"_s,
                                                    u"10"_s,      u"20"_s,      u"30"_s};
        QTest::newRow("kayıtlı sıra, adsızlar sonda")
            << QStringList{u"30"_s, u"__fav__"_s, u"__tum__"_s, u"10"_s} << QStringList() << QStringList() << false
            << QStringList{u"30"_s, u"__fav__"_s, u"__tum__"_s, u"10"_s, u"20"_s};
        // An order saved before anything was watched keeps the special lists
        // together at the favourites' place.
        QTest::newRow("son sonradan geldi")
            << QStringList{u"20"_s, u"__fav__"_s, u"__tum__"_s, u"10"_s, u"30"_s} << QStringList()
            << QStringList{u"1"_s} << false
            << QStringList{u"20"_s, u"__fav__"_s, u"__son__"_s, u"__tum__"_s, u"10"_s, u"30"_s};
        // The missing "__tum__" goes right after "__son__", even though "__fav__" comes later in
        // this saved order. Without recents, in the next row, it goes after "__fav__".
        QTest::newRow("tümü kayıtta yok")
            << QStringList{u"20"_s, u"__son__"_s, u"__fav__"_s, u"10"_s} << QStringList() << QStringList{u"1"_s}
            << false << QStringList{u"20"_s, u"__son__"_s, u"__tum__"_s, u"__fav__"_s, u"10"_s, u"30"_s};
        QTest::newRow("tümü kayıtta yok, izlenen yok")
            << QStringList{u"20"_s, u"__fav__"_s} << QStringList() << QStringList() << false
            << QStringList{u"20"_s, u"__fav__"_s, u"__tum__"_s, u"10"_s, u"30"_s};
        // The second "30" is ignored. "__fav__", which this order lacks, joins "__tum__" and so
        // stands before the unnamed "20".
        QTest::newRow("tekrarlanan anahtar ilk yerinde")
            << QStringList{u"30"_s, u"10"_s, u"30"_s, u"__tum__"_s} << QStringList() << QStringList() << false
            << QStringList{u"30"_s, u"10"_s, u"__tum__"_s, u"__fav__"_s, u"20"_s};
        // Hiding works on special lists as well as on the server's categories.
        QTest::newRow("gizli") << QStringList() << QStringList{u"20"_s, u"__tum__"_s} << QStringList() << false
                               << QStringList{u"__fav__"_s, u"10"_s, u"30"_s};
        // With hepsi set, a hidden category is listed again in its usual place and not at the end.
        QTest::newRow("gizliler dahil") << QStringList() << QStringList{u"20"_s} << QStringList() << true
                                        << QStringList{u"__fav__"_s, u"__tum__"_s, u"10"_s, u"20"_s, u"30"_s};
    }

    void kategoriSirasi()
    {
        QFETCH(QStringList, katSira);
        QFETCH(QStringList, katGizli);
        QFETCH(QStringList, son);
        QFETCH(bool, hepsi);
        Duzen d;
        d.katSira = katSira;
        d.katGizli = katGizli;
        d.son = son;
        // QTEST compares with the current row's column of that name.
        QTEST(idler(d.kategoriler(sunucuKategorileri(), hepsi)), "beklenen");
    }

    void ozelKategoriAdlariCevrilir()
    {
        Duzen d;
        // Something must have been watched for index 1 to be "__son__"; otherwise "__tum__" would
        // stand there.
        d.son = {u"1"_s};
        QCOMPARE(d.kategoriler({})[1].ad, u"Son İzlenenler"_s);
        Dil::kur(u"en"_s); // names are translated each time the list is built
        const QString ingilizce = d.kategoriler({})[1].ad;
        QCOMPARE(ingilizce, dil(u"Son İzlenenler"_s));
        // The comparison with dil() would also pass if the text had no English translation, so the
        // name must differ from the Turkish one too.
        QVERIFY(ingilizce != u"Son İzlenenler"_s);
    }

    void kanalListeleri()
    {
        Duzen d;
        const auto k = kanallar();
        QCOMPARE(sidler(d.kanallar(u"20"_s, k)), (QStringList{u"3"_s, u"4"_s, u"6"_s}));
        QCOMPARE(sidler(d.kanallar(u"__tum__"_s, k)), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}));

        // The saved order leads: 6 comes first, 99 is not in the catalogue and is skipped, 3
        // follows, and 4, which the order does not name, goes to the end.
        d.sira.insert(u"20"_s, {u"6"_s, u"99"_s, u"3"_s});
        QCOMPARE(sidler(d.kanallar(u"20"_s, k)), (QStringList{u"6"_s, u"3"_s, u"4"_s}));
        // The all-channels list keeps catalogue order whatever is saved for it.
        d.sira.insert(u"__tum__"_s, {u"6"_s});
        QCOMPARE(sidler(d.kanallar(u"__tum__"_s, k)).first(), u"1"_s);

        // Favourites and recents in their own order; unknown sids skipped, not removed.
        d.fav = {u"5"_s, u"99"_s, u"1"_s};
        // The list follows d.fav and not the catalogue, where 1 comes before 5.
        QCOMPARE(sidler(d.kanallar(u"__fav__"_s, k)), (QStringList{u"5"_s, u"1"_s}));
        QCOMPARE(d.fav.size(), 3);
        d.katGizli = {u"10"_s};
        // Hiding category 10 takes its channels 1 and 2 out of the list of all channels.
        QCOMPARE(sidler(d.kanallar(u"__tum__"_s, k)), (QStringList{u"3"_s, u"4"_s, u"5"_s, u"6"_s}));
        // A hidden category's own list is not filtered; the category list hides it.
        QCOMPARE(sidler(d.kanallar(u"10"_s, k)), (QStringList{u"1"_s, u"2"_s}));
    }

    void silmeHangiListedenSe()
    {
        GeciciDepo g;
        Duzen d;
        d.yukle(g.depo());
        const auto k = kanallar();
        // The first argument is the list the user deletes from, and it decides how far the
        // deletion reaches.
        d.kanalSil(u"__tum__"_s, u"3"_s); // only from "all"
        QCOMPARE(sidler(d.kanallar(u"__tum__"_s, k)), (QStringList{u"1"_s, u"2"_s, u"4"_s, u"5"_s, u"6"_s}));
        QCOMPARE(sidler(d.kanallar(u"20"_s, k)), (QStringList{u"3"_s, u"4"_s, u"6"_s}));

        d.kanalSil(u"20"_s, u"4"_s); // from its own category: gone there and in "all"
        // Deleting the same channel twice must leave a single entry, as the next check shows.
        d.kanalSil(u"20"_s, u"4"_s);
        QCOMPARE(d.gizli.value(u"20"_s), QStringList{u"4"_s});
        QCOMPARE(sidler(d.kanallar(u"20"_s, k)), (QStringList{u"3"_s, u"6"_s}));
        QCOMPARE(sidler(d.kanallar(u"__tum__"_s, k)), (QStringList{u"1"_s, u"2"_s, u"5"_s, u"6"_s}));

        // Bringing back the category's deleted channels restores only those.
        d.gizli.remove(u"20"_s);
        d.kaydet();
        // Channel 4 is back, but 3 stays away because its deletion is recorded under "__tum__" and
        // not under "20".
        QCOMPARE(sidler(d.kanallar(u"__tum__"_s, k)), (QStringList{u"1"_s, u"2"_s, u"4"_s, u"5"_s, u"6"_s}));

        d.fav = {u"1"_s, u"2"_s};
        d.son = {u"2"_s, u"1"_s};
        // Favourites and recents are lists of their own, so the sid is removed from them directly
        // and nothing is recorded in gizli.
        d.kanalSil(u"__fav__"_s, u"1"_s);
        d.kanalSil(u"__son__"_s, u"1"_s);
        QCOMPARE(d.fav, QStringList{u"2"_s});
        QCOMPARE(d.son, QStringList{u"2"_s});
        QVERIFY(!d.gizli.contains(u"__fav__"_s));
    }

    void tasima()
    {
        Duzen d;
        const auto k = kanallar();
        // The two numbers are positions in the shown list, before and after the move. From 3, 4, 6
        // the channel at 0 is taken out and put at 2, giving 4, 6, 3. The full order is saved
        // although none existed before.
        d.kanalTasi(u"20"_s, d.kanallar(u"20"_s, k), 0, 2);
        QCOMPARE(d.sira.value(u"20"_s), (QStringList{u"4"_s, u"6"_s, u"3"_s}));
        QCOMPARE(sidler(d.kanallar(u"20"_s, k)), (QStringList{u"4"_s, u"6"_s, u"3"_s}));
        d.fav = {u"1"_s, u"2"_s, u"5"_s};
        // For favourites the move rewrites d.fav itself; 5 goes from position 2 to 0.
        d.kanalTasi(u"__fav__"_s, d.kanallar(u"__fav__"_s, k), 2, 0);
        QCOMPARE(d.fav, (QStringList{u"5"_s, u"1"_s, u"2"_s}));
    }

    // Moving a channel in "Favoriler" or "Son İzlenenler" keeps the entries
    // that are not shown (an adult category's channel, one gone from the
    // catalogue for a while) where they were.
    void tasimaGizlileriKorur_data()
    {
        QTest::addColumn<QString>("katId");
        QTest::newRow("favourites") << u"__fav__"_s;
        QTest::newRow("recently watched") << u"__son__"_s;
    }
    void tasimaGizlileriKorur()
    {
        QFETCH(QString, katId);
        DenemeSunucusu sunucu;
        // The checks on the path run from specific to general: the last one matches every action
        // and would answer the category and stream requests with an empty list if it came first. A
        // request without an action gets an empty object.
        sunucu.cevapla("/player_api.php", [](const DenemeIstegi &i, QTcpSocket *s) {
            QByteArray govde = "{}";
            if (i.yol.contains("action=get_live_categories"))
                govde = R"([{"category_id":"10","category_name":"Ulusal"},)"
                        R"({"category_id":"99","category_name":"Yetişkin +18"}])";
            else if (i.yol.contains("action=get_live_streams"))
                govde = R"([{"stream_id":"1","category_id":"10"},{"stream_id":"2","category_id":"10"},)"
                        R"({"stream_id":"3","category_id":"10"},{"stream_id":"9","category_id":"99"}])";
            else if (i.yol.contains("action="))
                govde = "[]";
            DenemeSunucusu::yanitYaz(s, 200, govde);
        });
        Ayar ayar;
        // Adult channels are off from the start, so channel 9 of the "+18" category is loaded but
        // not among the visible ones.
        ayar.yetiskinAyarla(false);
        Veri veri(ayar);
        Json::Deger giris = Json::Deger::object();
        giris["domain"] = Json::stdMetin(sunucu.tabanMetni());
        giris["username"] = "u";
        giris["password"] = "p";
        bekle(veri.yukle(giris));

        Duzen d;
        // A reference to the field under test, so the later checks see what kanalTasi() made of
        // it.
        QStringList &liste = katId == u"__fav__" ? d.fav : d.son;
        liste = {u"9"_s, u"1"_s, u"77"_s, u"2"_s, u"3"_s}; // 9 adult, 77 gone
        QCOMPARE(sidler(d.kanallar(katId, veri.gorunurKanallar())), (QStringList{u"1"_s, u"2"_s, u"3"_s}));

        // The positions count only the shown channels 1, 2, 3, so this moves 3 to the front.
        d.kanalTasi(katId, d.kanallar(katId, veri.gorunurKanallar()), 2, 0);
        QCOMPARE(sidler(d.kanallar(katId, veri.gorunurKanallar())), (QStringList{u"3"_s, u"1"_s, u"2"_s}));
        // The hidden 9 and 77 keep positions 0 and 2 of the stored list. The shown channels, now
        // 3, 1, 2, fill the remaining positions 1, 3 and 4 in that order.
        QCOMPARE(liste, (QStringList{u"9"_s, u"3"_s, u"77"_s, u"1"_s, u"2"_s}));

        // Allowed again, the adult channel is back in its place.
        ayar.yetiskinAyarla(true);
        // The setting takes effect without loading again. 77 is still skipped because the
        // catalogue does not have it.
        QCOMPARE(sidler(d.kanallar(katId, veri.gorunurKanallar())), (QStringList{u"9"_s, u"3"_s, u"1"_s, u"2"_s}));
    }

    // A category's saved order keeps the channels deleted from it too; the
    // ones it had no place for yet follow in their shown order.
    void kategoriSirasiGizlileriKorur()
    {
        Duzen d;
        const auto k = kanallar();
        // 9 is not among the channels passed in, so it plays the part of an entry that is saved
        // but not shown.
        d.sira.insert(u"20"_s, {u"6"_s, u"9"_s, u"3"_s});
        QCOMPARE(sidler(d.kanallar(u"20"_s, k)), (QStringList{u"6"_s, u"3"_s, u"4"_s}));
        d.kanalTasi(u"20"_s, d.kanallar(u"20"_s, k), 2, 0);
        // The shown order is now 4, 6, 3. The saved 6, 9, 3 has two places for shown channels,
        // which take 4 and 6 around the unmoved 9; 3 is left over and is appended.
        QCOMPARE(d.sira.value(u"20"_s), (QStringList{u"4"_s, u"9"_s, u"6"_s, u"3"_s}));
        QCOMPARE(sidler(d.kanallar(u"20"_s, k)), (QStringList{u"4"_s, u"6"_s, u"3"_s}));
    }

    void izlenenler()
    {
        Duzen d;
        // One more than the list keeps: the newest goes to the front and the thirteenth pushes out
        // "1", so "2" is the last.
        for (int i = 1; i <= 13; ++i)
            d.izlendi(QString::number(i));
        QCOMPARE(d.son.size(), 12);
        QCOMPARE(d.son.first(), u"13"_s);
        QCOMPARE(d.son.last(), u"2"_s);
        // A channel already in the list moves to the front, so no second entry appears and nothing
        // else drops out.
        d.izlendi(u"5"_s);
        QCOMPARE(d.son.size(), 12);
        QCOMPARE(d.son.first(), u"5"_s);
        QCOMPARE(d.son.count(u"5"_s), 1);
        QCOMPARE(d.sonKanal, u"5"_s);
    }

    void favoriDegis()
    {
        Duzen d;
        d.fav = {u"1"_s};
        // The return value is the new state: true after adding, false after removing.
        QVERIFY(d.favoriDegis(u"2"_s));
        QVERIFY(!d.favoriDegis(u"2"_s));
        QCOMPARE(d.fav, QStringList{u"1"_s});
    }

    void sifirlamalar()
    {
        Duzen d;
        d.katSira = {u"1"_s};
        d.katGizli = {u"2"_s};
        d.sira.insert(u"3"_s, {u"4"_s});
        d.gizli.insert(u"3"_s, {u"5"_s});
        d.fav = {u"6"_s};
        // Fills both son and sonKanal, the two fields on which the resets below differ.
        d.izlendi(u"7"_s);
        // Clears the arrangement and the favourites but keeps what was watched; sifirla() further
        // down clears that too.
        d.hepsiniSifirla();
        QVERIFY(d.katSira.isEmpty() && d.katGizli.isEmpty() && d.sira.isEmpty() && d.gizli.isEmpty()
                && d.fav.isEmpty());
        QCOMPARE(d.son, QStringList{u"7"_s});
        QCOMPARE(d.sonKanal, u"7"_s);
        d.sifirla();
        QVERIFY(d.son.isEmpty());
        QVERIFY(!d.sonKanal);
    }

    void belgeGidipGelir()
    {
        GeciciDepo g;
        {
            // This object is gone before the store is reopened, so the second Duzen can only get
            // its values from the document.
            Duzen d;
            d.yukle(g.depo());
            d.katSira = {u"__fav__"_s, u"20"_s};
            d.katGizli = {u"30"_s};
            // "20" goes in before "10" on purpose: a map sorted by key would swap them in the
            // document and fail the checks.
            d.sira.insert(u"20"_s, {u"6"_s, u"3"_s});
            d.sira.insert(u"10"_s, {u"2"_s});
            d.gizli.insert(u"__tum__"_s, {u"5"_s});
            d.fav = {u"3"_s, u"ş"_s};
            // No kaydet() follows, so this call also has to save the fields set directly above it.
            d.izlendi(u"1"_s);
            QCOMPARE(
                d.belge(),
                QByteArray(
                    R"({"katSira":["__fav__","20"],"katGizli":["30"],"sira":{"20":["6","3"],"10":["2"]},"gizli":{"__tum__":["5"]},"fav":["3","ş"],"son":["1"],"sonKanal":"1"})"));
        }
        auto depo = g.yenidenAc();
        Duzen d;
        d.yukle(depo);
        QCOMPARE(d.sira.anahtarlar(), (QStringList{u"20"_s, u"10"_s}));
        QCOMPARE(d.fav, (QStringList{u"3"_s, u"ş"_s}));
        QCOMPARE(d.sonKanal, u"1"_s);
        // Encoding the loaded values again must give exactly the stored text, so loading loses
        // nothing and reorders nothing.
        QCOMPARE(QString::fromUtf8(d.belge()), depo->oku(u"duzen"_s));

        Duzen bos;
        // Empty fields are still written, and a missing last channel becomes null instead of being
        // left out.
        QCOMPARE(bos.belge(),
                 QByteArray(R"({"katSira":[],"katGizli":[],"sira":{},"gizli":{},"fav":[],"son":[],"sonKanal":null})"));
    }

    void bozukBelge_data()
    {
        QTest::addColumn<QString>("belge");
        QTest::addColumn<QStringList>("katSira");
        QTest::addColumn<int>("siraSayisi");
        QTest::addColumn<QStringList>("fav");

        QTest::newRow("JSON değil") << u"{"_s << QStringList() << 0 << QStringList();
        // One wrong element in "y" empties the whole map, the good "x" included, and fav after it
        // stays empty. katSira, read before it, is kept.
        QTest::newRow("sira'da sayı: harita boş, sonrası okunmaz")
            << uR"({"katSira":["a"],"sira":{"x":["1"],"y":[2]},"fav":["9"]})"_s << QStringList{u"a"_s} << 0
            << QStringList();
        QTest::newRow("eksik anahtarlar boş") << uR"({"fav":["9"]})"_s << QStringList() << 0 << QStringList{u"9"_s};
        // sonKanal comes last, so its wrong type costs none of the other fields.
        QTest::newRow("sonKanal sayı") << uR"({"katSira":["a"],"sira":{"x":["1"]},"fav":["9"],"sonKanal":5})"_s
                                       << QStringList{u"a"_s} << 1 << QStringList{u"9"_s};
    }

    void bozukBelge()
    {
        QFETCH(QString, belge);
        GeciciDepo g;
        g.depo()->yaz(u"duzen"_s, belge);
        Duzen d;
        d.yukle(g.depo());
        QTEST(d.katSira, "katSira");
        QTEST(int(d.sira.size()), "siraSayisi");
        QTEST(d.fav, "fav");
        // Holds in every row: sonKanal is missing, is not reached or has the wrong type.
        QVERIFY(!d.sonKanal);
        QCOMPARE(g.depo()->oku(u"duzen"_s), belge); // loading never writes
    }

    void sonYuklemedeKirpilmaz()
    {
        GeciciDepo g;
        QStringList uzun;
        for (int i = 0; i < 20; ++i)
            uzun << QString::number(i);
        // Writes the document by hand, because izlendi() would never let the list grow past 12.
        g.depo()->yaz(u"duzen"_s, u"{\"son\":[\"%1\"]}"_s.arg(uzun.join(u"\",\""_s)));
        Duzen d;
        d.yukle(g.depo());
        // The limit applies when a channel is watched and not on loading, so a longer saved list
        // comes in whole.
        QCOMPARE(d.son.size(), 20);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed, while the event loop that
// network code relies on is available.
QTEST_GUILESS_MAIN(TestDuzen)
#include "test_duzen.moc"

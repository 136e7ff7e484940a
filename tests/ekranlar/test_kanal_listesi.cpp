// The live channel lists on their own, over a small catalogue served on
// loopback and a layout that is not stored: the name filter as it is typed
// and erased, finding a channel, zapping back to the playing channel's list,
// and the changes the user makes to the layout from the lists.
#include "ayar.h"
#include "bekle.h"
#include "deneme_sunucusu.h"
#include "dil.h"
#include "duzen.h"
#include "kanal_listesi.h"
#include "veri.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QStringList adlar(const QList<Kanal> &l)
{
    QStringList s;
    for (const Kanal &k : l)
        s << k.ad;
    return s;
}

} // namespace

class TestKanalListesi : public QObject
{
    Q_OBJECT

    DenemeSunucusu m_sunucu;
    Ayar m_ayar;
    std::unique_ptr<Veri> m_veri;
    Duzen m_duzen;

private Q_SLOTS:
    void initTestCase()
    {
        Dil::kur(u"tr"_s);
        m_sunucu.cevapla("/player_api.php", [](const DenemeIstegi &i, QTcpSocket *s) {
            QByteArray govde = "[]";
            if (i.yol.contains("action=get_live_categories"))
                govde = R"([{"category_id":"10","category_name":"Ulusal"},{"category_id":"20","category_name":"Spor"},)"
                        R"({"category_id":"99","category_name":"Yetişkin +18"}])";
            else if (i.yol.contains("action=get_live_streams"))
                govde = R"([{"stream_id":1,"name":"İstanbul TV","category_id":"10"},)"
                        R"({"stream_id":2,"name":"Çay TV","category_id":"10"},)"
                        R"({"stream_id":3,"name":"TRT Haber","category_id":"10"},)"
                        R"({"stream_id":4,"name":"Spor 1","category_id":"20"},)"
                        R"({"stream_id":5,"name":"Spor 2","category_id":"20"},)"
                        R"({"stream_id":6,"name":"Spor 10","category_id":"20"},)"
                        R"({"stream_id":9,"name":"Gece","category_id":"99"}])";
            DenemeSunucusu::yanitYaz(s, 200, govde);
        });
        m_ayar.yetiskinAyarla(false);
        m_veri = std::make_unique<Veri>(m_ayar);
        Json::Deger giris = Json::Deger::object();
        giris["domain"] = Json::stdMetin(m_sunucu.tabanMetni());
        giris["username"] = "u";
        giris["password"] = "p";
        bekle(m_veri->yukle(giris));
        QCOMPARE(m_veri->kanallar().size(), 7);
    }

    void init() { static_cast<DuzenAlanlari &>(m_duzen) = DuzenAlanlari(); }

    // Typed and erased one after another on the same list: a query that
    // extends the previous one narrows its matches, one that does not starts
    // over, and the folding makes ISTANBUL find İstanbul.
    void adSuzgeci()
    {
        KanalListesi l(m_duzen, *m_veri);
        QAbstractItemModelTester denetci(l.kanalModeli());
        l.kategorileriKur();
        l.katSec(l.katYeri(Duzen::tumu));
        const QList<std::pair<QString, QStringList>> adimlar{
            {u"s"_s, {u"İstanbul TV"_s, u"Spor 1"_s, u"Spor 2"_s, u"Spor 10"_s}},
            {u"sp"_s, {u"Spor 1"_s, u"Spor 2"_s, u"Spor 10"_s}},
            {u"spor 1"_s, {u"Spor 1"_s, u"Spor 10"_s}},
            {u"spor"_s, {u"Spor 1"_s, u"Spor 2"_s, u"Spor 10"_s}},
            {u"ISTANBUL"_s, {u"İstanbul TV"_s}},
            {u"  cay "_s, {u"Çay TV"_s}},
            {u"gece"_s, {}}, // the adult channel is not in the catalogue's visible lists
            {QString(), {u"İstanbul TV"_s, u"Çay TV"_s, u"TRT Haber"_s, u"Spor 1"_s, u"Spor 2"_s, u"Spor 10"_s}},
        };
        for (const auto &[sorgu, beklenen] : adimlar) {
            l.sorguDegis(sorgu);
            QCOMPARE(adlar(l.kanalListesi()), beklenen);
            QCOMPARE(l.kanalIndeks(), 0);
            QCOMPARE(l.sorgu(), sorgu.trimmed());
            QCOMPARE(l.aramaMetni(), sorgu);
        }
        // Other lists ignore the query.
        l.sorguDegis(u"trt"_s);
        l.katSec(l.katYeri(u"20"_s));
        QCOMPARE(l.kanalListesi().size(), 3);
    }

    void konumla_data()
    {
        QTest::addColumn<QStringList>("fav");
        QTest::addColumn<QStringList>("gizli"); // hidden categories
        QTest::addColumn<QString>("sid");
        QTest::addColumn<QString>("tercih");
        QTest::addColumn<bool>("bulundu");
        QTest::addColumn<QString>("kat");
        QTest::addColumn<int>("satir");
        const QStringList yok;
        QTest::newRow("kendi kategorisinde") << yok << yok << u"5"_s << QString() << true << u"20"_s << 1;
        QTest::newRow("tercih edilen listede")
            << QStringList{u"3"_s, u"5"_s} << yok << u"5"_s << u"__fav__"_s << true << u"__fav__"_s << 1;
        QTest::newRow("tercih edilende yoksa kendi kategorisi")
            << yok << yok << u"5"_s << u"__fav__"_s << true << u"20"_s << 1;
        QTest::newRow("kategorisi gizli: favorilerde")
            << QStringList{u"5"_s} << QStringList{u"20"_s} << u"5"_s << QString() << true << u"__fav__"_s << 0;
        QTest::newRow("kategorisi gizli, favoride değil")
            << yok << QStringList{u"20"_s} << u"5"_s << QString() << false << u"__fav__"_s << 0;
        QTest::newRow("katalogda yok") << yok << yok << u"77"_s << QString() << false << u"__fav__"_s << 0;
    }
    void konumla()
    {
        QFETCH(QStringList, fav);
        QFETCH(QStringList, gizli);
        QFETCH(QString, sid);
        QFETCH(QString, tercih);
        m_duzen.fav = fav;
        m_duzen.katGizli = gizli;
        KanalListesi l(m_duzen, *m_veri);
        l.kategorileriKur();
        QTEST(l.konumla(sid, tercih.isEmpty() ? std::nullopt : std::optional(tercih)), "bulundu");
        QTEST(l.kat().id, "kat");
        QTEST(l.kanalIndeks(), "satir");
    }

    // Zapping goes back to the playing channel's list, to the playing row or
    // the first one when it has gone.
    void kategoriyeDon()
    {
        KanalListesi l(m_duzen, *m_veri);
        l.kategorileriKur();
        l.katSec(l.katYeri(u"10"_s));
        QVERIFY(!l.kategoriyeDon(u"10"_s, u"2"_s)); // already there: nothing switched
        QVERIFY(!l.kategoriyeDon(u"55"_s, u"2"_s)); // not shown
        QVERIFY(l.kategoriyeDon(u"20"_s, u"6"_s));
        QCOMPARE(l.kat().id, u"20"_s);
        QCOMPARE(l.kanalIndeks(), 2);
        l.katSec(l.katYeri(u"10"_s));
        QVERIFY(l.kategoriyeDon(u"20"_s, u"2"_s));
        QCOMPARE(l.kanalIndeks(), 0);
    }

    // Moving, dragging, favourites, deleting and bringing back, each with its
    // notice, and the list of all channels following deletions at once.
    void duzenDegisiklikleri()
    {
        KanalListesi l(m_duzen, *m_veri);
        QSignalSpy bildirim(&l, &KanalListesi::bildirim);
        const auto son
            = [&bildirim] { return bildirim.isEmpty() ? QString() : bildirim.takeLast().first().toString(); };
        l.kategorileriKur();
        l.katSec(l.katYeri(u"20"_s));

        QVERIFY(!l.tasi(-1)); // no wrapping
        QVERIFY(l.tasi(1));
        QCOMPARE(adlar(l.kanalListesi()), (QStringList{u"Spor 2"_s, u"Spor 1"_s, u"Spor 10"_s}));
        QCOMPARE(l.kanalIndeks(), 1);
        QVERIFY(l.siraVar());
        QVERIFY(!l.surukleBirak(1, 2)); // its own place
        QVERIFY(bildirim.isEmpty());
        QVERIFY(l.surukleBirak(0, 3));
        QCOMPARE(son(), u"Yeni sıra kaydedildi"_s);
        QCOMPARE(adlar(l.kanalListesi()), (QStringList{u"Spor 1"_s, u"Spor 10"_s, u"Spor 2"_s}));
        l.siraSifirla();
        QCOMPARE(son(), u"Sıra sıfırlandı"_s);
        QVERIFY(!l.siraVar());
        QCOMPARE(adlar(l.kanalListesi()), (QStringList{u"Spor 1"_s, u"Spor 2"_s, u"Spor 10"_s}));

        l.kanalSec(2);
        l.favoriDegis();
        QCOMPARE(son(), u"Favorilere eklendi"_s);
        QVERIFY(l.favoride(u"6"_s));
        l.favoriDegis();
        QCOMPARE(son(), u"Favorilerden çıkarıldı"_s);

        // The last row deleted: the new last row is selected.
        l.sil();
        QCOMPARE(son(), u"Spor 10 silindi (kategori menüsünden geri getirilebilir)"_s);
        QCOMPARE(l.kanalIndeks(), 1);
        QCOMPARE(l.silinenSayisi(), 1);
        l.katSec(l.katYeri(Duzen::tumu));
        l.sorguDegis(u"spor"_s);
        QCOMPARE(adlar(l.kanalListesi()), (QStringList{u"Spor 1"_s, u"Spor 2"_s}));
        QVERIFY(!l.tasinabilir()); // the list of all channels keeps the server's order
        QVERIFY(!l.surukleBirak(0, 2));

        l.katSec(l.katYeri(u"20"_s));
        l.silinenleriGeriGetir();
        QCOMPARE(son(), u"Geri getirildi"_s);
        QCOMPARE(l.kanalListesi().size(), 3);
        l.katSec(l.katYeri(Duzen::tumu));
        QCOMPARE(adlar(l.kanalListesi()), (QStringList{u"Spor 1"_s, u"Spor 2"_s, u"Spor 10"_s}));

        l.katSec(l.katYeri(u"20"_s));
        l.katGizle();
        QCOMPARE(son(), u"Gizlendi (Ayarlar → Kategoriler)"_s);
        QCOMPARE(l.katIndeks(), 0);
        QCOMPARE(l.katYeri(u"20"_s), -1);
    }
};

QTEST_GUILESS_MAIN(TestKanalListesi)
#include "test_kanal_listesi.moc"

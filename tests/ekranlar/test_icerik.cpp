// The film and series browser's controller over a small catalogue served on
// loopback: the adult rule over categories and counts, the continue-watching
// row and its records, search with the Turkish folding, the grid's geometry,
// failures and retry, the back order, the keys in every place of the
// keyboard, and opening an item.
#include "ayar.h"
#include "bekle.h"
#include "deneme_sunucusu.h"
#include "dil.h"
#include "ekran_destegi.h"
#include "gezgin.h"
#include "icerik.h"
#include "izleme.h"
#include "json.h"
#include "kalanlari_bitir.h"
#include "ureticiler.h"
#include "veri.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// One catalogue entry as the test server sends it. The id must be decimal digits, because ogeJson
// turns it into a JSON number with std::stoi, which throws on other text.
struct Oge {
    const char *id;
    const char *ad;
    const char *kat;
};

// Films: two adult ones, one in a category the server does not list.
const Oge filmOgeleri[] = {
    {"1", "Güneş Batarken", "10"},
    {"2", "İstanbul Hatırası", "10"},
    {"3", "Işık Yılı", "10"},
    {"4", "Kış Masalı", "20"},
    {"5", "Gece +18", "30"},
    {"6", "Başka Gece", "30"},
    {"7", "Sis", "99"},
};

// Builds the category answer, an array of id and name objects in the order given. The expected
// rows in kategorilerVeSayilar follow that same order.
QByteArray kategoriJson(const QList<std::pair<const char *, const char *>> &katlar)
{
    Json::Deger l = Json::Deger::array();
    for (const auto &[id, ad] : katlar) {
        Json::Deger k = Json::Deger::object();
        k["category_id"] = id;
        k["category_name"] = ad;
        l.push_back(std::move(k));
    }
    return Json::yaz(l);
}

// Builds the item list for films or series from the same entries. The flag switches the id and
// picture keys, so "800" becomes series_id 800 for a series and would be stream_id 800 for a film.
QByteArray ogeJson(const QList<Oge> &ogeler, bool dizi)
{
    Json::Deger l = Json::Deger::array();
    for (const Oge &o : ogeler) {
        Json::Deger k = Json::Deger::object();
        // The id goes out as a number while category_id stays text. The tests then expect text ids
        // back, such as "2" in ogeAcilir, so the conversion is covered along the way.
        k[dizi ? "series_id" : "stream_id"] = std::stoi(o.id);
        k["name"] = o.ad;
        k[dizi ? "cover" : "stream_icon"] = "";
        k["rating"] = "7";
        k["category_id"] = o.kat;
        // Only films carry a file extension at this level; a series entry goes out without the
        // key.
        if (!dizi)
            k["container_extension"] = "mp4";
        l.push_back(std::move(k));
    }
    return Json::yaz(l);
}

// Names in the order shown, so a comparison checks the order as well as the content.
QStringList adlar(const IcerikDizisi &d)
{
    QStringList l;
    for (qsizetype i = 0; i < d.size(); ++i)
        l << d.afis(i).ad;
    return l;
}

// Writes each row as key=count, for example "10=3", so one list comparison covers keys, counts and
// order together.
QStringList anahtarlar(const QList<KategoriSatiri> &l)
{
    QStringList s;
    for (const KategoriSatiri &k : l)
        s << k.anahtar + u'=' + QString::number(k.sayi);
    return s;
}

} // namespace

// QtTest runs init before and cleanup after each test function and each data row, so every row
// starts from a fresh store, an empty history and the default answers. The tests steer the server
// through the fields below, which apiCevapla reads at the time of a request.
class TestIcerik : public QObject
{
    Q_OBJECT

    DenemeSunucusu m_sunucu;
    // Bodies sent as they stand when a request arrives. Changing one does not alter a list already
    // fetched, so tests that change one call yenidenGir afterwards.
    QByteArray m_filmKat, m_filmler, m_diziKat, m_diziler;
    // Status of the film list answer alone; the categories and the series are answered with 200
    // whatever it holds.
    int m_filmDurum = 200;
    // Film list requests received, including those held back, since the count goes up before
    // m_beklet is looked at.
    int m_filmIstegi = 0;
    // Sockets whose answer is still owed. QPointer turns null when a socket is deleted, which
    // cleanup checks before aborting it.
    QList<QPointer<QTcpSocket>> m_bekletilen;
    bool m_beklet = false;

    // One catalogue store per test, with its own settings and history.
    struct Ortam {
        // Must stay declared before veri, which is constructed from it: members are built in
        // declaration order and destroyed in reverse.
        Ayar ayar;
        Veri veri{ayar};
        Izleme izleme;
    };
    // Screens are built on the members of this object, so the stack is emptied before it is
    // replaced, as yenidenGir and yuklemeSurerkenKapanir do.
    std::unique_ptr<Ortam> m_o;

    // Answers by the action parameter of the request. Film list requests are the ones that can be
    // counted, held or failed; an action not named here gets an empty list.
    void apiCevapla(const DenemeIstegi &i, QTcpSocket *s)
    {
        // The path arrives with its query as raw bytes, so it is parsed as a relative URL to get
        // at the action. A request without one gives an empty string.
        const QString eylem = QUrlQuery(QUrl(QString::fromUtf8(i.yol)).query()).queryItemValue(u"action"_s);
        if (eylem == u"get_vod_streams") {
            ++m_filmIstegi;
            // A held request gets no reply here, and m_filmDurum plays no part in it. The test
            // writes the status and body itself later, or cleanup aborts the socket.
            if (m_beklet) {
                m_bekletilen << s;
                return;
            }
            DenemeSunucusu::yanitYaz(s, m_filmDurum, m_filmDurum == 200 ? m_filmler : "hata");
        } else if (eylem == u"get_vod_categories") {
            DenemeSunucusu::yanitYaz(s, 200, m_filmKat);
        } else if (eylem == u"get_series_categories") {
            DenemeSunucusu::yanitYaz(s, 200, m_diziKat);
        } else if (eylem == u"get_series") {
            DenemeSunucusu::yanitYaz(s, 200, m_diziler);
        } else if (eylem.isEmpty()) {
            // A request without an action is answered with an empty object, where the list actions
            // get an array.
            DenemeSunucusu::yanitYaz(s, 200, "{}");
        } else {
            DenemeSunucusu::yanitYaz(s, 200, "[]");
        }
    }

    // A signed-in store and a screen on top of a stack, loaded.
    IcerikEkran *ac(bool dizi = false, bool yuklenmisBekle = true)
    {
        // The stack takes the screen over: emptying it destroys the screen, as
        // yuklemeSurerkenKapanir checks. Callers must not delete the returned pointer or use it
        // after yenidenGir.
        auto *e = new IcerikEkran(dizi, m_o->veri, m_o->izleme, m_o->ayar);
        // The blank screen underneath gives the browser something to go back to; escapeSirasi
        // expects a depth of 1 once the browser has closed.
        Gezgin::ortak().yenidenKur({new BosEkran, e});
        if (yuklenmisBekle) {
            // QTRY_VERIFY leaves the enclosing function with a plain return when it fails, which
            // does not compile in a function that returns a pointer. The lambda gives it a void
            // function to leave; after a failure ac still returns the screen.
            [&] { QTRY_VERIFY(!e->yukleniyor()); }();
        }
        return e;
    }

    // A fresh store signed in again (it fetches the lists anew), until the
    // whole lists of that sign-in are in.
    void yenidenGir()
    {
        // The old screens go first, because they were built on the store that the next line
        // destroys.
        Gezgin::ortak().yenidenKur({});
        m_o = std::make_unique<Ortam>();
        Json::Deger giris = Json::Deger::object();
        giris["domain"] = Json::stdMetin(m_sunucu.tabanMetni());
        giris["username"] = "k";
        giris["password"] = "s";
        bekle(m_o->veri.yukle(giris));
        // Waiting for both lists settles the traffic of the sign-in before a test goes on. hatalar
        // relies on this when it expects exactly one film request at this point.
        bekle(m_o->veri.seritBekle(false));
        bekle(m_o->veri.seritBekle(true));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The expected titles and messages in the tests are the Turkish texts, so the language is
        // fixed once for the whole run.
        Dil::kur(u"tr"_s);
        // The handler captures this rather than any data, so one registration serves all tests
        // with whatever the fields hold at the time.
        m_sunucu.cevapla("/player_api.php", [this](const DenemeIstegi &i, QTcpSocket *s) { apiCevapla(i, s); });
    }

    // The answers must be in place before yenidenGir at the end, because the sign-in fetches the
    // lists at once.
    void init()
    {
        // Category 40 has no film, and category 99 of the film "Sis" is left out on purpose, to
        // cover a row without items and an item without a row.
        m_filmKat = kategoriJson({{"10", "Dram"}, {"20", "Komedi"}, {"30", "Yetişkin +18"}, {"40", "Boş Kategori"}});
        m_filmler = ogeJson(QList<Oge>(std::begin(filmOgeleri), std::end(filmOgeleri)), false);
        m_diziKat = kategoriJson({{"50", "Yerli"}});
        m_diziler = ogeJson({{"800", "Kuzey", "50"}, {"801", "Güney", "50"}}, true);
        // Other tests leave these changed. A leftover m_beklet would keep the waits inside
        // yenidenGir from ever getting their film list.
        m_filmDurum = 200;
        m_filmIstegi = 0;
        m_beklet = false;
        yenidenGir();
    }

    void cleanup()
    {
        Gezgin::ortak().yenidenKur({});
        // The maker set by ogeAcilir captures that function's local variables by reference, so it
        // must not outlive the test.
        EkranUreticileri::ortak().detay = {};
        // Requests still unanswered are cut off, so that no open connection reaches into the next
        // test.
        for (const auto &s : std::as_const(m_bekletilen))
            if (s)
                s->abort();
        m_bekletilen.clear();
        kalanlariBitir();
    }

    void kategorilerVeSayilar_data()
    {
        QTest::addColumn<bool>("yetiskin");
        // Rows in the form written by anahtarlar, key=count.
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<int>("icerik");
        // The unknown category counts in "Tümü" but has no row; an empty
        // category has no row; the adult one only when adult content is on.
        QTest::newRow("yetişkin kapalı") << false << QStringList{u"__tumu__=5"_s, u"10=3"_s, u"20=1"_s} << 5;
        // All seven films count: 3 + 1 + 2 in the listed categories and one in 99. With adult
        // content off the two of category 30 drop out, leaving 5. Film 6 has no mark in its own
        // name, so it is its category that removes it.
        QTest::newRow("yetişkin açık") << true << QStringList{u"__tumu__=7"_s, u"10=3"_s, u"20=1"_s, u"30=2"_s} << 7;
    }

    void kategorilerVeSayilar()
    {
        QFETCH(bool, yetiskin);
        // Set after the lists were downloaded and before the screen is made. The request count
        // checked below shows that the rule is applied to the stored list, without a new download.
        m_o->ayar.yetiskinAyarla(yetiskin);
        IcerikEkran *e = ac();
        QTEST(anahtarlar(e->kategoriler()), "satirlar");
        QTEST(int(e->icerik().size()), "icerik");
        QCOMPARE(e->secili(), IcerikEkran::tumu);
        QCOMPARE(e->kategoriler().first().ad, u"Tümü"_s);
        QCOMPARE(e->sayac(), QString::number(e->icerik().size()));
        QCOMPARE(e->icerikModeli()->rowCount(), int(e->icerik().size()));
        QCOMPARE(m_filmIstegi, 1); // the one download of the sign-in serves the browser

        e->kategoriSec(u"10"_s);
        QCOMPARE(adlar(e->liste()), (QStringList{u"Güneş Batarken"_s, u"İstanbul Hatırası"_s, u"Işık Yılı"_s}));
        QCOMPARE(e->sayac(), u"3"_s);
        e->kategoriSec(u"40"_s); // a key without items (never listed)
        QVERIFY(e->liste().isEmpty());
        QCOMPARE(e->bosMetin(), u"Bu kategoride içerik yok"_s);
    }

    // A list that the adult rule empties is not an error: the "Tümü" row stays with 0 and the
    // category message is shown. A list that is empty on the server gives a different message, see
    // hatalar.
    void yetiskinHepsiniEler()
    {
        m_filmler = ogeJson({{"5", "Gece +18", "30"}}, false);
        // init has already fetched the default films, so the new body takes effect through another
        // sign-in.
        yenidenGir();
        IcerikEkran *e = ac();
        QVERIFY(!e->hata());
        QCOMPARE(anahtarlar(e->kategoriler()), QStringList{u"__tumu__=0"_s});
        QCOMPARE(e->bosMetin(), u"Bu kategoride içerik yok"_s);
        QCOMPARE(e->sayac(), u"0"_s);
    }

    void devamListesi_data()
    {
        QTest::addColumn<bool>("dizi");
        QTest::addColumn<QStringList>("kayitlar"); // ad|resim|puan|uzanti|ilerleme|rozet per record
        // Newest record first: devamListesi adds the film with the id 77 first and "Kış Masalı"
        // last, and expects them the other way round.
        QTest::newRow("film") << false
                              << QStringList{u"Kış Masalı|http://r/4.jpg|8||0.5|"_s, u"Sis|||mkv|0|"_s,
                                             u"1234||||0|"_s};
        // 600 of 2400 seconds watched gives 0.25.
        QTest::newRow("dizi") << true << QStringList{u"Kuzey|http://r/800.jpg|7||0.25|S2 B5"_s};
    }

    void devamListesi()
    {
        QFETCH(bool, dizi);
        Izleme &iz = m_o->izleme;
        if (dizi) {
            iz.devamEkle(DevamKaydi::dizi(u"800"_s, u"Kuzey"_s, u"http://r/800.jpg"_s, u"7"_s, u"9001"_s, u"S2 B5"_s));
            // Positions are stored under a letter and an id: b with the episode id here, f with
            // the film id below. A series record takes its progress from the episode 9001, not
            // from the series id 800.
            iz.konumYaz(u"b9001"_s, 600s, 2400s);
        } else {
            // A record with numbers where texts belong: the id and the name
            // become texts, the others empty.
            Json::Deger o = Json::Deger::object();
            o["tur"] = "film";
            o["id"] = 77;
            o["ad"] = 1234;
            o["resim"] = 5;
            o["puan"] = 8.5;
            iz.devamEkle(DevamKaydi(o));
            iz.devamEkle(DevamKaydi::film(u"7"_s, u"Sis"_s, QString(), QString(), u"mkv"_s));
            iz.konumYaz(u"f7"_s, 119s, 120s); // finished: the mark is no fraction
            iz.devamEkle(DevamKaydi::film(u"4"_s, u"Kış Masalı"_s, u"http://r/4.jpg"_s, u"8"_s, QString()));
            // 300 of 600 seconds gives the 0.5 of the first expected record.
            iz.konumYaz(u"f4"_s, 300s, 600s);
        }
        // A record of the other type never shows.
        if (dizi)
            iz.devamEkle(DevamKaydi::film(u"1"_s, u"Başka tür"_s, {}, {}, {}));
        else
            iz.devamEkle(DevamKaydi::dizi(u"1"_s, u"Başka tür"_s, {}, {}, u"1"_s, u"S1 B1"_s));

        QFETCH(QStringList, kayitlar);
        IcerikEkran *e = ac(dizi);
        // When there is something to continue, the browser opens on that row and not on "Tümü".
        QCOMPARE(e->secili(), IcerikEkran::devam);
        const QList<KategoriSatiri> satirlar = e->kategoriler();
        QCOMPARE(satirlar[0].anahtar, IcerikEkran::devam);
        QCOMPARE(satirlar[0].ad, u"İzlemeye Devam Et"_s);
        QCOMPARE(satirlar[0].sayi, int(kayitlar.size()));
        QCOMPARE(satirlar[1].anahtar, IcerikEkran::tumu);

        const QList<IcerikKaydi> l = e->liste().kayitlar();
        QStringList gorulen;
        for (const IcerikKaydi &k : l) {
            // One text per record lets a single comparison cover all six fields. QString::number
            // writes the progress without trailing zeros, so 0.5 stays "0.5" and none is "0".
            gorulen << QStringList{k.afis.ad, k.afis.resim, k.afis.puan, k.afis.uzanti, QString::number(k.ilerleme),
                                   k.rozet}
                           .join(u'|');
            QCOMPARE(k.afis.dizi, dizi);
            // A record from the history carries no category.
            QVERIFY(k.afis.katId.isEmpty());
        }
        QCOMPARE(gorulen, kayitlar);
        if (!dizi)
            QCOMPARE(l.last().afis.id, u"77"_s);
        // The grid's model shows the same records.
        const QModelIndex ilk = e->icerikModeli()->index(0, 0);
        QCOMPARE(ilk.data(IcerikModeli::RozetRolu).toString(), l.first().rozet);
        QCOMPARE(ilk.data(IcerikModeli::IlerlemeRolu).toDouble(), l.first().ilerleme);
    }

    // With an empty history the continue row is missing altogether and "Tümü" is both first and
    // selected. Kuzey before Güney is the server's order, not the alphabetical one.
    void devamYoksaTumu()
    {
        IcerikEkran *e = ac(true);
        QCOMPARE(e->secili(), IcerikEkran::tumu);
        QCOMPARE(e->kategoriler().first().anahtar, IcerikEkran::tumu);
        QCOMPARE(adlar(e->liste()), (QStringList{u"Kuzey"_s, u"Güney"_s}));
        QCOMPARE(e->baslik(), u"Diziler"_s);
        QCOMPARE(e->aramaIpucu(), u"Dizi ara  (Ctrl+F)"_s);
    }

    void arama_data()
    {
        QTest::addColumn<QString>("sorgu");
        QTest::addColumn<QStringList>("bulunan");
        const QString gunes = u"Güneş Batarken"_s, ist = u"İstanbul Hatırası"_s, isik = u"Işık Yılı"_s,
                      kis = u"Kış Masalı"_s, sis = u"Sis"_s;
        // Query and names are compared in folded form, so "gunes" meets "Güneş" from either side
        // and the case makes no difference.
        QTest::newRow("gunes bulur Güneş") << u"gunes"_s << QStringList{gunes};
        QTest::newRow("ISTANBUL") << u"ISTANBUL"_s << QStringList{ist};
        QTest::newRow("istanbul") << u"istanbul"_s << QStringList{ist};
        QTest::newRow("İstanbul") << u"İstanbul"_s << QStringList{ist};
        // ş folds to s, and each of the five visible films has an s or a ş in its name. "Başka
        // Gece" has one too, but adult content is off.
        QTest::newRow("ş: s ve ş") << u"ş"_s << QStringList{gunes, ist, isik, kis, sis};
        // The four kinds of i fold to one letter. "Güneş Batarken" has none of them and is the one
        // visible film left out.
        QTest::newRow("I: ı, i, I, İ") << u"I"_s << QStringList{ist, isik, kis, sis};
        // A query of blanks counts as no query, so the list falls back to category 20, which arama
        // selects, with its one film.
        QTest::newRow("boşluklar sorgu değil: seçili kategori") << u"   "_s << QStringList{kis};
        QTest::newRow("kırpılır") << u"  sis "_s << QStringList{sis};
        QTest::newRow("yetişkin aranmaz") << u"gece"_s << QStringList{};
        QTest::newRow("yok") << u"zzz"_s << QStringList{};
    }

    void arama()
    {
        QFETCH(QString, sorgu);
        QFETCH(QStringList, bulunan);
        IcerikEkran *e = ac();
        e->kategoriSec(u"20"_s); // search runs across every category
        e->aramaDegis(sorgu);
        QCOMPARE(adlar(e->liste()), bulunan);
        // The text is kept as typed, blanks included, although matching trims it: "  sis " finds
        // "Sis" and still reads back with its blanks.
        QCOMPARE(e->aramaMetni(), sorgu);
        QCOMPARE(e->sayac(), QString::number(bulunan.size()));
        QCOMPARE(e->bosMetin(), bulunan.isEmpty() ? u"\"%1\" bulunamadı"_s.arg(sorgu) : QString());
        // Searching leaves the selected category alone, so clearing the query can return to it.
        QCOMPARE(e->secili(), u"20"_s);
    }

    // Typing narrows the previous hits; deleting widens again; every step
    // finds what a fresh search finds.
    void aramaAdimAdim()
    {
        IcerikEkran *e = ac();
        // The second screen is a child of the first and not on the stack, so it is destroyed
        // together with it. It loads on its own, hence the wait on the next line.
        IcerikEkran *taze = new IcerikEkran(false, m_o->veri, m_o->izleme, m_o->ayar, e);
        QTRY_VERIFY(!taze->yukleniyor());
        // "k" has three hits and "ka" none, since the one name with "ka" is an adult film; going
        // back to "k" must bring the three back. "as" to "s" is the other trap: the new query does
        // not extend the old one, and five films match where "as" had two.
        for (const QString &s : {u"k"_s, u"ka"_s, u"kar"_s, u"ka"_s, u"k"_s, u"a"_s, u"as"_s, u"s"_s, u""_s}) {
            e->aramaDegis(s);
            // Clearing first makes the next query start from the whole list, so this screen never
            // narrows earlier hits.
            taze->aramaDegis(QString());
            taze->aramaDegis(s);
            QCOMPARE(adlar(e->liste()), adlar(taze->liste()));
        }
    }

    // The folded names come in after the grid is filled: a query typed at
    // once (in the same turn of the event loop, before they can have come
    // back) finds every hit all the same.
    void aramaAdlarGelmedenOnce()
    {
        auto *e = new IcerikEkran(false, m_o->veri, m_o->izleme, m_o->ayar);
        Gezgin::ortak().yenidenKur({new BosEkran, e});
        QStringList hemen;
        // The signal may come several times. The handler waits for the end of loading and, once it
        // has a result, does nothing more, so hemen keeps the hits found in that very turn.
        connect(e, &IcerikEkran::durumDegisti, this, [e, &hemen] {
            if (e->yukleniyor() || !hemen.isEmpty())
                return;
            e->aramaDegis(u"ş"_s);
            hemen = adlar(e->liste());
        });
        QTRY_VERIFY(!e->yukleniyor());
        const QStringList hepsi{u"Güneş Batarken"_s, u"İstanbul Hatırası"_s, u"Işık Yılı"_s, u"Kış Masalı"_s, u"Sis"_s};
        // The same five films as the "ş" row of arama_data, found here without waiting for the
        // folded names.
        QCOMPARE(hemen, hepsi);
        QCOMPARE(e->sayac(), u"5"_s);
    }

    void kategoriSecimiAramayiBitirir()
    {
        IcerikEkran *e = ac();
        QSignalSpy basa(e, &IcerikEkran::basaDonIstendi);
        e->aramaDegis(u"sis"_s);
        e->kategoriSec(u"10"_s);
        QCOMPARE(e->arama(), QString());
        QCOMPARE(e->aramaMetni(), QString());
        QCOMPARE(e->secili(), u"10"_s);
        QCOMPARE(e->liste().size(), 3);
        // Two requests to return to the top in total, over one query and one category selection.
        QCOMPARE(basa.size(), 2);
    }

    // The first Escape empties the search and keeps the screen; the next one, with nothing left to
    // clear, closes it and leaves the blank screen underneath.
    void escapeSirasi()
    {
        IcerikEkran *e = ac();
        e->aramaDegis(u"gün"_s);
        QVERIFY(e->tus(Qt::Key_Escape, 0, false));
        QCOMPARE(e->aramaMetni(), QString());
        QCOMPARE(Gezgin::ortak().ustteki(), e);
        QVERIFY(e->tus(Qt::Key_Escape, 0, false));
        QCOMPARE(Gezgin::ortak().derinlik(), 1);
    }

    void geometri_data()
    {
        QTest::addColumn<double>("pencere");
        QTest::addColumn<double>("izgara");
        QTest::addColumn<double>("olcek");
        QTest::addColumn<int>("sutun");
        QTest::addColumn<double>("hucre");
        // In every row the column count is the grid width divided by 182 times the scale, rounded
        // up: 990 / 182 is 5.4, so 6. The cell width is what remains after the gaps of 14 times
        // the scale, shared among the columns.
        QTest::newRow("1280") << 1280.0 << 990.0 << 1.0 << 6 << (990.0 - 5 * 14) / 6;
        // 910 is exactly 5 times 182, so five columns still do; one pixel more in the next row
        // tips it to six narrower cells.
        QTest::newRow("tam sığan") << 1280.0 << 910.0 << 1.0 << 5 << (910.0 - 4 * 14) / 5;
        QTest::newRow("bir piksel fazla") << 1280.0 << 911.0 << 1.0 << 6 << (911.0 - 5 * 14) / 6;
        // Twice the 1280 window gives 1.6 and not 2, and half of it gives 0.7 and not 0.5 in the
        // next row: the scale stops at both ends. Here 1990 / 291.2 is 6.8, so 7 columns with six
        // gaps of 22.4.
        QTest::newRow("2560: 1.6") << 2560.0 << 1990.0 << 1.6 << 7 << (1990.0 - 6 * 14 * 1.6) / 7;
        QTest::newRow("640: 0.7") << 640.0 << 480.0 << 0.7 << 4 << (480.0 - 3 * 14 * 0.7) / 4;
        // Narrower than a single full cell, the grid still has one column, with no gap to take
        // off.
        QTest::newRow("dar: bir sütun") << 1280.0 << 90.0 << 1.0 << 1 << 90.0;
    }

    void geometri()
    {
        QFETCH(double, pencere);
        QFETCH(double, izgara);
        QFETCH(double, olcek);
        QFETCH(int, sutun);
        QFETCH(double, hucre);
        IcerikEkran *e = ac();
        e->boyutBildir(pencere, izgara, 3);
        QCOMPARE(e->olcek(), olcek);
        QCOMPARE(e->sutun(), sutun);
        // QCOMPARE compares doubles with a tolerance, so the expected values may be written as
        // formulas.
        QCOMPARE(e->hucreGenislik(), hucre);
        QCOMPARE(e->hucreYukseklik(), 1.5 * hucre);
    }

    void hatalar()
    {
        // Set before the sign-in, so that its own film download fails and the store has no list to
        // hand to the browser.
        m_filmDurum = 500;
        m_filmIstegi = 0;
        yenidenGir(); // the sign-in's download fails too: the browser asks again
        QCOMPARE(m_filmIstegi, 1);
        IcerikEkran *e = ac();
        // The failed download is not kept as a result: opening the browser sends a second request.
        QCOMPARE(m_filmIstegi, 2);
        QCOMPARE(e->hataMetni(), u"Liste yüklenemedi"_s);
        QVERIFY(e->tekrarDenenir());
        // After an error the counter is blank, unlike the "0" of a list that loaded but has
        // nothing to show.
        QCOMPARE(e->sayac(), QString());

        // "Tekrar dene" (Enter reaches it too) fetches anew.
        m_filmDurum = 200;
        const int once = m_filmIstegi;
        // In the error state Enter means retry. Loading must begin within the call itself, as the
        // next line checks without waiting.
        QVERIFY(e->tus(Qt::Key_Return, 0, false));
        QVERIFY(e->yukleniyor());
        QTRY_VERIFY(!e->yukleniyor());
        QVERIFY(m_filmIstegi > once);
        QVERIFY(!e->hata());
        QCOMPARE(e->liste().size(), 5);

        // An empty server list: a message without retry.
        m_filmler = "[]";
        // Destroys the screen that e pointed to, which is why e is assigned again right after.
        yenidenGir();
        e = ac();
        QCOMPARE(e->hataMetni(), u"Film bulunamadı"_s);
        QVERIFY(!e->tekrarDenenir());
        // Without a retry there is nothing for Enter to do, so the key is reported as not taken.
        QVERIFY(!e->tus(Qt::Key_Return, 0, false));
    }

    // A screen closed while its list is on the way: the answer changes nothing.
    void yuklemeSurerkenKapanir()
    {
        Gezgin::ortak().yenidenKur({});
        m_o = std::make_unique<Ortam>(); // not signed in: no client
        // A screen without a client must end loading with the error message instead of waiting for
        // an answer that cannot come.
        QPointer<IcerikEkran> e = ac(false, false);
        QTRY_VERIFY(!e->yukleniyor());
        QCOMPARE(e->hataMetni(), u"Liste yüklenemedi"_s);

        // The sign-in is made to fail so that the screen has to request the films itself. A list
        // already in the store would serve it, and there would be no request to hold.
        m_filmDurum = 500;
        yenidenGir();
        m_filmDurum = 200;
        // Switched on after yenidenGir, whose waits need their film answer.
        m_beklet = true;
        e = ac(false, false);
        // The held socket proves that the request is on its way before the screen is closed.
        QTRY_COMPARE(m_bekletilen.size(), 1);
        Gezgin::ortak().yenidenKur({});
        // The QPointer turns null once the screen is really destroyed, so the late answer below
        // meets no screen.
        QTRY_VERIFY(!e);
        DenemeSunucusu::yanitYaz(m_bekletilen.first(), 200, m_filmler);
        // The store still gets the list; nobody else is touched.
        const Veri::Katalog k = bekle(m_o->veri.filmListesi());
        // Seven, with the adult films: the store keeps the whole list, and the adult rule is
        // applied by the browser.
        QCOMPARE(k.second.size(), 7);
    }

    void tuslar_data()
    {
        // The first three columns give the starting place, the next three the key press, the rest
        // what is expected afterwards. kat is used when the start is outside the grid, and sonKat
        // is compared when the key ends in the categories.
        QTest::addColumn<int>("odak");
        QTest::addColumn<int>("kat");
        QTest::addColumn<int>("kart");
        QTest::addColumn<int>("tus");
        QTest::addColumn<int>("degistirici");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("alindi");
        QTest::addColumn<int>("sonOdak");
        QTest::addColumn<int>("sonKat");
        QTest::addColumn<int>("sonKart");
        QTest::addColumn<QString>("secili");
        QTest::addColumn<QString>("arama");

        // Seven films (adult content on), six columns: 0-5 and 6 below.
        const int A = IcerikEkran::Arama, K = IcerikEkran::Kategoriler, I = IcerikEkran::Izgara;
        const QString t = IcerikEkran::tumu;
        struct Satir {
            const char *ad;
            int odak, kat, kart, tus, deg;
            const char16_t *metin;
            bool alindi;
            int sonOdak, sonKat, sonKart;
            QString secili;
            const char16_t *arama;
        };
        // Targets past the end stop at the last card: down from 4 would be 10 and PageDown from 1
        // would be 7, and both give 6. Typing a letter or choosing a category puts the card back
        // to 0. Ctrl+F comes with a control character as its text, which must not end up in the
        // search.
        const Satir satirlar[] = {
            {"ızgara sağ", I, 0, 0, Qt::Key_Right, 0, u"", true, I, 0, 1, t, u""},
            {"ızgara sağ, sonda kalır", I, 0, 6, Qt::Key_Right, 0, u"", true, I, 0, 6, t, u""},
            {"ızgara sol", I, 0, 3, Qt::Key_Left, 0, u"", true, I, 0, 2, t, u""},
            {"ilk sütunda sol: kategoriler", I, 2, 6, Qt::Key_Left, 0, u"", true, K, 0, 6, t, u""},
            {"aşağı", I, 0, 0, Qt::Key_Down, 0, u"", true, I, 0, 6, t, u""},
            {"kısa son satıra aşağı", I, 0, 4, Qt::Key_Down, 0, u"", true, I, 0, 6, t, u""},
            {"son satırda aşağı", I, 0, 6, Qt::Key_Down, 0, u"", true, I, 0, 6, t, u""},
            {"yukarı", I, 0, 6, Qt::Key_Up, 0, u"", true, I, 0, 0, t, u""},
            {"ilk satırda yukarı: arama", I, 0, 2, Qt::Key_Up, 0, u"", true, A, 0, 2, t, u""},
            {"End", I, 0, 1, Qt::Key_End, 0, u"", true, I, 0, 6, t, u""},
            {"Home", I, 0, 5, Qt::Key_Home, 0, u"", true, I, 0, 0, t, u""},
            {"PageDown", I, 0, 1, Qt::Key_PageDown, 0, u"", true, I, 0, 6, t, u""},
            {"harf aramayı başlatır", I, 0, 3, Qt::Key_K, 0, u"k", true, A, 0, 0, t, u"k"},
            {"Ctrl+F", I, 0, 3, Qt::Key_F, Qt::ControlModifier, u"\x06", true, A, 0, 3, t, u""},
            {"kategoride aşağı", K, 0, 0, Qt::Key_Down, 0, u"", true, K, 1, 0, t, u""},
            {"kategoride sonda aşağı", K, 3, 0, Qt::Key_Down, 0, u"", true, K, 3, 0, t, u""},
            {"kategoride yukarı", K, 2, 0, Qt::Key_Up, 0, u"", true, K, 1, 0, t, u""},
            {"ilk kategoride yukarı: arama", K, 0, 0, Qt::Key_Up, 0, u"", true, A, 0, 0, t, u""},
            {"kategoride Enter seçer", K, 1, 4, Qt::Key_Return, 0, u"\r", true, K, 1, 0, u"10"_s, u""},
            {"kategoride Space seçer", K, 2, 4, Qt::Key_Space, 0, u" ", true, K, 2, 0, u"20"_s, u""},
            {"kategoride sağ: ızgara", K, 2, 4, Qt::Key_Right, 0, u"", true, I, 2, 4, t, u""},
            {"kategoride sol bir şey yapmaz", K, 2, 4, Qt::Key_Left, 0, u"", true, K, 2, 4, t, u""},
            {"aramada aşağı: ızgara", A, 0, 3, Qt::Key_Down, 0, u"", true, I, 0, 3, t, u""},
            {"aramada Enter: ızgara", A, 0, 3, Qt::Key_Return, 0, u"\r", true, I, 0, 3, t, u""},
            {"aramada harf alana kalır", A, 0, 3, Qt::Key_K, 0, u"k", false, A, 0, 3, t, u""},
            {"aramada sol alana kalır", A, 0, 3, Qt::Key_Left, 0, u"", false, A, 0, 3, t, u""},
            {"aramada Backspace alana kalır", A, 0, 3, Qt::Key_Backspace, 0, u"\b", false, A, 0, 3, t, u""},
            {"F5 geçer", I, 0, 3, Qt::Key_F5, 0, u"", false, I, 0, 3, t, u""},
        };
        for (const Satir &s : satirlar) {
            QTest::newRow(s.ad) << s.odak << s.kat << s.kart << s.tus << s.deg << QString::fromUtf16(s.metin)
                                << s.alindi << s.sonOdak << s.sonKat << s.sonKart << s.secili
                                << QString::fromUtf16(s.arama);
        }
    }

    void tuslar()
    {
        QFETCH(int, odak);
        QFETCH(int, kat);
        QFETCH(int, kart);
        QFETCH(int, tus);
        QFETCH(int, degistirici);
        QFETCH(QString, metin);
        // With the adult films there are seven cards, one more than a row of six, which gives the
        // short last row that the down and End cases need.
        m_o->ayar.yetiskinAyarla(true);
        IcerikEkran *e = ac();
        QCOMPARE(e->liste().size(), 7);
        e->boyutBildir(1280, 990, 1); // six columns, one row seen
        // Reach the starting place the way a user would.
        for (int i = 0; i < kart; ++i)
            e->tus(Qt::Key_Right, 0, false);
        if (odak != IcerikEkran::Izgara) {
            // With no history the selected "Tümü" is row 0, so kat steps down from there lead to
            // row kat.
            QVERIFY(e->tus(Qt::Key_Backtab, Qt::ShiftModifier, false)); // to the column
            for (int i = 0; i < kat; ++i)
                e->tus(Qt::Key_Down, 0, false);
        }
        if (odak == IcerikEkran::Arama)
            QVERIFY(e->tus(Qt::Key_F, Qt::ControlModifier, false));
        // Checks the starting place first, so a wrong walk is not mistaken for a wrong answer to
        // the key under test.
        QCOMPARE(e->odak(), odak);
        QCOMPARE(e->kartOdak(), kart);

        QTEST(e->tus(tus, degistirici, false, metin), "alindi");
        QTEST(e->odak(), "sonOdak");
        // The row in the column is compared while the column has the focus; in other places the
        // table's sonKat says nothing.
        if (e->odak() == IcerikEkran::Kategoriler)
            QTEST(e->katOdak(), "sonKat");
        QTEST(e->kartOdak(), "sonKart");
        QTEST(e->secili(), "secili");
        QTEST(e->aramaMetni(), "arama");
    }

    // Enter, a click and Space open the details of the card; coming back
    // redraws the continue row from the history, keeping the place.
    void ogeAcilir()
    {
        QList<Afis> acilan;
        // The stack destroys the detail screen when it closes, so the test watches it through a
        // QPointer.
        QPointer<Ekran> detay;
        // Replaces the shared maker of detail screens, so the test sees which item was asked for
        // and gets a blank screen in its place.
        EkranUreticileri::ortak().detay = [&](const Afis &a) {
            acilan << a;
            detay = new BosEkran;
            return detay.data();
        };
        IcerikEkran *e = ac();
        e->kategoriSec(u"10"_s);
        e->boyutBildir(1280, 990, 3);
        // From card 0 to card 1, the second film of category 10, which has the id "2".
        QVERIFY(e->tus(Qt::Key_Right, 0, false));
        QVERIFY(e->tus(Qt::Key_Return, 0, false));
        QCOMPARE(acilan.size(), 1);
        QCOMPARE(acilan.first().id, u"2"_s);
        QCOMPARE(Gezgin::ortak().ustteki(), detay.data());

        // Meanwhile the film was watched.
        m_o->izleme.devamEkle(DevamKaydi::film(u"2"_s, u"İstanbul Hatırası"_s, {}, {}, u"mp4"_s));
        // Set up after the opening, so the signals counted are those of coming back.
        QSignalSpy liste(e, &IcerikEkran::listeDegisti);
        Gezgin::ortak().kapat(detay);
        QTRY_VERIFY(liste.size() > 0);
        // The selection is held by key, not by row number: the new continue row on top moves "10"
        // from row 1 to row 2, and it stays selected.
        QCOMPARE(e->secili(), u"10"_s);
        QCOMPARE(e->kartOdak(), 1);
        QCOMPARE(anahtarlar(e->kategoriler()).first(), u"__devam__=1"_s);
        // Continue, "Tümü", 10 and 20; the adult category is hidden.
        QCOMPARE(e->kategoriModeli()->rowCount(), 4);

        // The index counts within the list shown, here category 10, and the click moves the focus
        // to that card too.
        e->kartTikla(2);
        QCOMPARE(acilan.size(), 2);
        QCOMPARE(acilan.last().ad, u"Işık Yılı"_s);
        QCOMPARE(e->kartOdak(), 2);
    }
};

// Runs with a QCoreApplication, so the test needs no display: the controller is driven through its
// methods alone.
QTEST_GUILESS_MAIN(TestIcerik)
#include "test_icerik.moc"

// The movie and series details over a scripted stream server on loopback,
// with a fake player builder: the time format, the buttons against the
// watch history, the continue records written before the player opens, the
// playlists handed to the player, the redraw when it closes, loose details
// answers, failures and retry, and the keys.
#include "bekle.h"
#include "ayar.h"
#include "deneme_sunucusu.h"
#include "detay.h"
#include "dil.h"
#include "ekran_destegi.h"
#include "gezgin.h"
#include "izleme.h"
#include "json.h"
#include "kalanlari_bitir.h"
#include "ureticiler.h"
#include "veri.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// What the player was asked to play.
struct Oynatma {
    // The list exactly as the details built it, so tests can check addresses, titles, keys and
    // order in one place.
    QList<Parca> parcalar;
    // Index into parcalar of the item to start with; -1 only until the builder fills it in.
    int ilk = -1;
    // Start time in seconds. No value means from the beginning, which the tests keep apart from a
    // saved time.
    std::optional<double> konum;
    // Called with an index into parcalar when the player moves to another item by itself. Empty
    // for a film, whose list has one item.
    std::function<void(int)> degisince;
    // A QPointer because the screen can be deleted while this record stays in m_oynatmalar; it
    // then reads as null instead of dangling.
    QPointer<Ekran> ekran;
};

// Labels in the order of the buttons, so one comparison checks their number, their order and their
// text.
QStringList etiketler(const Detay *d)
{
    QStringList l;
    for (const Detay::Dugme &b : d->dugmeler())
        l << b.etiket;
    return l;
}

// A season of the scripted series: episodes 1..n, ids s*100 + episode.
Json::Deger sezonJson(int sezon, int n, const char *ad = "")
{
    Json::Deger l = Json::Deger::array();
    for (int i = 1; i <= n; ++i) {
        Json::Deger b = Json::Deger::object();
        // Season 1 episode 3 becomes "103". The tests rely on this form: the first digit is the
        // season and the last one the episode, which holds while both stay below ten.
        b["id"] = std::to_string(sezon * 100 + i);
        b["season"] = sezon;
        b["episode_num"] = i;
        // Episode 2 repeats the name that dizi() gives the series and episode 3 has an empty
        // title; both must be shown by number alone. The others get a name of their own, such as
        // "Bölüm adı 4".
        b["title"] = i == 2 ? std::string("Kuzey")
            : i == 3        ? std::string()
                            : std::string(ad) + "Bölüm adı " + std::to_string(i);
        // Only the first episode names a container, so the rest show which extension the address
        // falls back to.
        b["container_extension"] = i == 1 ? "mkv" : "";
        Json::Deger info = Json::Deger::object();
        // 45 minutes is 2700 s, the length the tests pass when they save a place in an episode.
        info["duration"] = "00:45:00";
        info["plot"] = "Konu <b>kalın</b>";
        b["info"] = std::move(info);
        l.push_back(std::move(b));
    }
    return l;
}

} // namespace

// Each test runs between init() and cleanup(), which rebuild the data objects and the default
// answers; only the server and the language are set up once for the whole run. A test changes the
// answers or the history first and then opens a screen with ac().
class TestDetay : public QObject
{
    Q_OBJECT

    DenemeSunucusu m_sunucu;
    // Bodies of the two details answers. They are read when a request arrives, so a test can
    // replace them any time before the load it wants to affect.
    QByteArray m_filmBilgi, m_diziBilgi;
    // Status of the details answers only; any other request still gets 200.
    int m_durum = 200;
    std::unique_ptr<Ayar> m_ayar;
    std::unique_ptr<Veri> m_veri;
    std::unique_ptr<Izleme> m_izleme;
    // One entry per call of the fake builder, oldest first. An empty list proves that no player
    // was opened.
    QList<Oynatma> m_oynatmalar;

    // All actions share one path and differ only in the query. A request without an action gets an
    // empty object and an unknown action an empty list, so only the details need scripted content.
    void apiCevapla(const DenemeIstegi &i, QTcpSocket *s)
    {
        const QString eylem = QUrlQuery(QUrl(QString::fromUtf8(i.yol)).query()).queryItemValue(u"action"_s);
        // The failure is limited to the two details actions, so the login in init() and other
        // lists keep working while a test plays a server error.
        if (m_durum != 200 && (eylem == u"get_vod_info" || eylem == u"get_series_info"))
            DenemeSunucusu::yanitYaz(s, m_durum, "hata");
        else if (eylem == u"get_vod_info")
            DenemeSunucusu::yanitYaz(s, 200, m_filmBilgi);
        else if (eylem == u"get_series_info")
            DenemeSunucusu::yanitYaz(s, 200, m_diziBilgi);
        else if (eylem.isEmpty())
            DenemeSunucusu::yanitYaz(s, 200, "{}");
        else
            DenemeSunucusu::yanitYaz(s, 200, "[]");
    }

    // The rating 6.5 and the extension avi differ on purpose from the 7.8 and mkv of the scripted
    // details, so a test can tell which source a value came from.
    static Afis film()
    {
        return Afis{u"4711"_s, u"Uzun Film"_s, u"http://r/4711.jpg"_s, u"6.5"_s, 0, u"10"_s, u"avi"_s, false};
    }
    // The list record of a series has no extension; each episode brings its own. The name is also
    // the title of episode 2.
    static Afis dizi()
    {
        return Afis{u"800"_s, u"Kuzey"_s, u"http://r/800.jpg"_s, u"8"_s, 0, u"50"_s, QString(), true};
    }

    // Opens a details screen on top of an empty one and waits for its first load. The stack is
    // then two deep, so closing the details leaves a screen that can be checked.
    template <typename T>
    T *ac(const Afis &a)
    {
        auto *e = new T(a, *m_veri, *m_izleme);
        Gezgin::ortak().yenidenKur({new BosEkran, e});
        // On failure QTRY_VERIFY leaves the enclosing function with a plain return, which does not
        // compile in a function returning a pointer; the lambda gives it a void function. After a
        // timeout the test is marked as failed, but the caller still gets the screen and goes on.
        [&] { QTRY_VERIFY(!e->yukleniyor()); }();
        return e;
    }

    // The player closes after it saved `konum` of `sure` for its item `i`.
    void oynaticiKapat(const QString &anahtar = {}, std::chrono::seconds konum = 0s, std::chrono::seconds sure = 0s)
    {
        // Guards last() below, which must not be called on an empty list.
        QVERIFY(!m_oynatmalar.isEmpty());
        // The time is saved before the screen closes, so the details find it in the history when
        // they redraw. An empty key closes without saving.
        if (!anahtar.isEmpty())
            m_izleme->konumYaz(anahtar, konum, sure);
        Gezgin::ortak().kapat(m_oynatmalar.last().ekran);
        // Gives events queued by the closing one turn of the event loop.
        QTest::qWait(0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The expected labels below are Turkish, so the language is fixed instead of following the
        // machine.
        Dil::kur(u"tr"_s);
        // The handler is installed once. It captures this and reads the member fields at each
        // request, so later changes to them take effect without installing it again.
        m_sunucu.cevapla("/player_api.php", [this](const DenemeIstegi &i, QTcpSocket *s) { apiCevapla(i, s); });
    }

    void init()
    {
        Json::Deger f = Json::Deger::object();
        Json::Deger info = Json::Deger::object();
        info["plot"] = "Bir <i>film</i>.";
        info["director"] = "Yönetmen Kişi";
        info["cast"] = "Oyuncu A, Oyuncu B";
        info["genre"] = "Dram";
        info["releasedate"] = "2021-05-01";
        // 5400 s, the length the film tests save together with a position.
        info["duration"] = "01:30:00";
        info["rating"] = "7.8";
        f["info"] = std::move(info);
        Json::Deger veri = Json::Deger::object();
        veri["container_extension"] = "mkv";
        f["movie_data"] = std::move(veri);
        m_filmBilgi = Json::yaz(f);

        Json::Deger d = Json::Deger::object();
        d["info"] = Json::Deger::object();
        // The seasons have different sizes, five and three, so the length of a playlist shows
        // which season it was made from.
        Json::Deger bolumler = Json::Deger::object();
        bolumler["1"] = sezonJson(1, 5);
        bolumler["2"] = sezonJson(2, 3);
        d["episodes"] = std::move(bolumler);
        m_diziBilgi = Json::yaz(d);
        m_durum = 200;

        m_ayar = std::make_unique<Ayar>();
        m_veri = std::make_unique<Veri>(*m_ayar);
        m_izleme = std::make_unique<Izleme>();
        Json::Deger giris = Json::Deger::object();
        giris["domain"] = Json::stdMetin(m_sunucu.tabanMetni());
        // The user name and password come back in the play addresses, as in /movie/k/s/4711.mkv.
        giris["username"] = "k";
        giris["password"] = "s";
        // Waits for the login to finish, so that screens opened by the test start from loaded
        // data.
        bekle(m_veri->yukle(giris));

        m_oynatmalar.clear();
        EkranUreticileri::ortak().oynatici
            = [this](const QList<Parca> &p, int ilk, std::optional<double> konum, std::function<void(int)> degisince) {
                  // An empty screen stands in for the player. It is recorded before it is
                  // returned, and the record keeps only a weak pointer to it.
                  Oynatma o{p, ilk, konum, std::move(degisince), new BosEkran};
                  m_oynatmalar << o;
                  return o.ekran.data();
              };
    }

    void cleanup()
    {
        // The screens were given references to m_veri and m_izleme, so they are taken off the
        // stack while both still exist; the next init() replaces those objects. This also runs
        // after a failed test.
        Gezgin::ortak().yenidenKur({});
        EkranUreticileri::ortak().oynatici = {};
        kalanlariBitir();
    }

    void sureYazimi_data()
    {
        QTest::addColumn<int>("saniye");
        QTest::addColumn<QString>("metin");
        QTest::newRow("0") << 0 << u"00:00"_s;
        QTest::newRow("59 s") << 59 << u"00:59"_s;
        QTest::newRow("5 dk 7 s") << 307 << u"05:07"_s;
        // The last value without an hour part.
        QTest::newRow("59:59") << 3599 << u"59:59"_s;
        // 3725 = 1 * 3600 + 2 * 60 + 5. The hour is not padded, while the minutes after it are.
        QTest::newRow("1 sa 2 dk 5 s") << 3725 << u"1:02:05"_s;
        QTest::newRow("10 sa") << 36000 << u"10:00:00"_s;
    }

    void sureYazimi()
    {
        QFETCH(int, saniye);
        QTEST(sureYaz(std::chrono::seconds(saniye)), "metin");
    }

    void filmDugmeleri_data()
    {
        QTest::addColumn<int>("konum"); // -1: nothing saved
        QTest::addColumn<int>("sure");
        QTest::addColumn<QStringList>("dugmeler");
        const QString izle = u"▶  İzle"_s, bastan = u"↺  Baştan izle"_s;
        QTest::newRow("yeni") << -1 << 0 << QStringList{izle};
        // Too short to count as started, so the film is offered as new; the 59 s of the next row
        // are enough.
        QTest::newRow("29 s: yok sayılır") << 29 << 5400 << QStringList{izle};
        QTest::newRow("59 s") << 59 << 5400 << QStringList{u"▶  Devam et  00:59"_s, bastan};
        // 2160 / 5400 is 0.4, and 2160 s is 36 minutes.
        QTest::newRow("%40") << 2160 << 5400 << QStringList{u"▶  Devam et  36:00"_s, bastan};
        QTest::newRow("3725 s") << 3725 << 5400 << QStringList{u"▶  Devam et  1:02:05"_s, bastan};
        // 5300 of 5400 s is about 98 %, which counts as finished: there is nothing to resume, and
        // the plain button returns.
        QTest::newRow("bitti") << 5300 << 5400 << QStringList{izle};
    }

    void filmDugmeleri()
    {
        QFETCH(int, konum);
        QFETCH(int, sure);
        // With -1 nothing is written at all, which is a different case from a saved position of
        // zero.
        if (konum >= 0)
            m_izleme->konumYaz(u"f4711"_s, std::chrono::seconds(konum), std::chrono::seconds(sure));
        FilmDetay *e = ac<FilmDetay>(film());
        QTEST(etiketler(e), "dugmeler");
        // The first button is the primary one, whether it resumes or starts anew.
        QCOMPARE(e->dugmelerListesi().first().toMap()[u"birincil"_s].toBool(), true);
    }

    // The details and what the list record carries when they are missing.
    void filmBilgileri_data()
    {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("puan");
        QTest::addColumn<QString>("konu");
        QTest::addColumn<QString>("uzanti"); // of the address played
        // An empty body here means that the default answer of init() stays. The plot is expected
        // with its tags, as the server sent it.
        QTest::newRow("tam") << 200 << QByteArray() << u"7.8"_s << u"Bir <i>film</i>."_s << u"mkv"_s;
        QTest::newRow("nesne değil") << 200 << QByteArray("[1,2]") << u"6.5"_s << QString() << u"avi"_s;
        // An empty array where an object is expected must be read as no details.
        QTest::newRow("boş info") << 200 << QByteArray(R"({"info":[],"movie_data":{}})") << u"6.5"_s << QString()
                                  << u"avi"_s;
        QTest::newRow("sunucu hatası") << 500 << QByteArray() << u"6.5"_s << QString() << u"avi"_s;
    }

    void filmBilgileri()
    {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        m_durum = durum;
        if (!govde.isEmpty())
            m_filmBilgi = govde;
        FilmDetay *e = ac<FilmDetay>(film());
        // Even a 500 is no error for a film, because the list record holds enough to show and play
        // it.
        QVERIFY(!e->hata());
        QTEST(e->puan(), "puan");
        // Year, duration and genre, joined; nothing without details.
        QCOMPARE(e->meta().count(u"  ·  "_s), QString::fromUtf8(QTest::currentDataTag()) == u"tam" ? 2 : 0);
        // Three parts give two separators. A count of zero would also fit a single part, so
        // emptiness is checked as well.
        QCOMPARE(e->meta().isEmpty(), QString::fromUtf8(QTest::currentDataTag()) != u"tam");
        QTEST(e->konu(), "konu");
        QCOMPARE(e->baslik(), u"Uzun Film"_s);
        QCOMPARE(e->arkaPlan(), u"http://r/4711.jpg"_s);
        QCOMPARE(etiketler(e), QStringList{u"▶  İzle"_s}); // the buttons work either way
        e->dugmeTikla(0);
        QCOMPARE(m_oynatmalar.size(), 1);
        QFETCH(QString, uzanti);
        // With full details the mkv of movie_data wins over the avi of the list record; without
        // them avi is used.
        QCOMPARE(m_oynatmalar[0].parcalar[0].adres, m_sunucu.tabanMetni() + u"/movie/k/s/4711."_s + uzanti);
    }

    void filmIzle()
    {
        m_izleme->konumYaz(u"f4711"_s, 600s, 5400s);
        // Another film is put in the list first, so finding 4711 in front later proves that the
        // click added it there.
        m_izleme->devamEkle(DevamKaydi::film(u"1"_s, u"Başka"_s, {}, {}, {}));
        FilmDetay *e = ac<FilmDetay>(film());
        QCOMPARE(etiketler(e).first(), u"▶  Devam et  10:00"_s);

        // "Devam et" resumes; the film leads the continue list before the
        // player opens.
        e->dugmeTikla(0);
        QCOMPARE(m_oynatmalar.size(), 1);
        const DevamKaydi ilk = m_izleme->devamListesi(u"film"_s).first();
        QCOMPARE(ilk.id(), u"4711"_s);
        QCOMPARE(ilk.metin("uzanti"), u"mkv"_s);
        QCOMPARE(ilk.metin("resim"), u"http://r/4711.jpg"_s);
        const Oynatma &o = m_oynatmalar[0];
        QVERIFY(o.parcalar
                == (QList<Parca>{
                    {m_sunucu.tabanMetni() + u"/movie/k/s/4711.mkv"_s, u"Uzun Film"_s, QString(), u"f4711"_s}}));
        QCOMPARE(o.ilk, 0);
        QVERIFY(o.konum == std::optional<double>(600));
        // A single film has no next item to report, so no callback is handed over.
        QVERIFY(!o.degisince);

        // Back from the player: the buttons show the time it saved.
        QSignalSpy degisti(e, &Detay::degisti);
        // The spy is connected before this call, so a signal sent during the closing is counted
        // too.
        oynaticiKapat(u"f4711"_s, 3725s, 5400s);
        // The redraw may need the event loop, so this waits. It asks for at least one signal, not
        // for an exact number.
        QTRY_VERIFY(degisti.size() > 0);
        QCOMPARE(etiketler(e).first(), u"▶  Devam et  1:02:05"_s);

        // "Baştan izle" starts from the beginning although a time is saved.
        e->dugmeTikla(1);
        QCOMPARE(m_oynatmalar.size(), 2);
        QVERIFY(!m_oynatmalar[1].konum);
    }

    // Watching records the film even when there is no player at all.
    void oynaticiYokkenDeKaydedilir()
    {
        // With no builder set, the key is still accepted and the record written, and the details
        // stay on top.
        EkranUreticileri::ortak().oynatici = {};
        FilmDetay *e = ac<FilmDetay>(film());
        QVERIFY(e->tus(Qt::Key_Return, 0, false));
        QCOMPARE(m_izleme->devamListesi(u"film"_s).size(), 1);
        QCOMPARE(Gezgin::ortak().ustteki(), e);
    }

    void filmUzantisiYoksaMp4()
    {
        // Neither the details nor the list record names an extension here, which leaves the mp4
        // default.
        m_filmBilgi = "{}";
        Afis a = film();
        a.uzanti.clear();
        FilmDetay *e = ac<FilmDetay>(a);
        e->dugmeTikla(0);
        QVERIFY(m_oynatmalar[0].parcalar[0].adres.endsWith(u"/4711.mp4"));
    }

    void filmTuslari_data()
    {
        QTest::addColumn<QList<int>>("tuslar");
        QTest::addColumn<int>("dugmeOdak");
        QTest::addColumn<int>("oynatma"); // konum of the play started, -1 none, -2 nothing played
        QTest::addColumn<bool>("kapandi");
        QTest::newRow("Enter devam") << QList<int>{Qt::Key_Return} << 0 << 600 << false;
        QTest::newRow("sağ, Space baştan") << QList<int>{Qt::Key_Right, Qt::Key_Space} << 1 << -1 << false;
        QTest::newRow("sağda sağ kalır") << QList<int>{Qt::Key_Right, Qt::Key_Right} << 1 << -2 << false;
        QTest::newRow("sağ, sol") << QList<int>{Qt::Key_Right, Qt::Key_Left} << 0 << -2 << false;
        QTest::newRow("Escape") << QList<int>{Qt::Key_Escape} << 0 << -2 << true;
        QTest::newRow("Backspace") << QList<int>{Qt::Key_Backspace} << 0 << -2 << true;
    }

    void filmTuslari()
    {
        QFETCH(QList<int>, tuslar);
        // The saved time gives the screen two buttons; with only one, Right would have nowhere to
        // go.
        m_izleme->konumYaz(u"f4711"_s, 600s, 5400s);
        // Escape and Backspace close the screen, which may delete it, so it is held by a QPointer.
        QPointer<FilmDetay> e = ac<FilmDetay>(film());
        // A key must be reported as handled even when it moves nothing, like the second Right on
        // the last button.
        for (int t : tuslar)
            QVERIFY(e->tus(t, 0, false));
        QFETCH(bool, kapandi);
        // The empty screen and the details make 2, a player on top makes 3, and closed details
        // leave 1.
        QCOMPARE(Gezgin::ortak().derinlik(), kapandi ? 1 : m_oynatmalar.isEmpty() ? 2 : 3);
        // The details are closed in these rows and must not be asked anything more.
        if (kapandi)
            return;
        QTEST(e->dugmeOdak(), "dugmeOdak");
        QFETCH(int, oynatma);
        QCOMPARE(m_oynatmalar.size(), oynatma == -2 ? 0 : 1);
        if (oynatma != -2)
            QVERIFY(m_oynatmalar[0].konum == (oynatma < 0 ? std::nullopt : std::optional<double>(oynatma)));
        QVERIFY(!e->tus(Qt::Key_Up, 0, false)); // films have no lower pane
    }

    // --- Series ----------------------------------------------------------------------

    void diziDugmesi_data()
    {
        QTest::addColumn<QString>("devamBolum"); // the continue record's episode, "" for none
        QTest::addColumn<int>("konum");          // saved for that episode, -1 none, -2 finished
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<int>("sezon");       // selected at opening
        QTest::addColumn<QString>("oynanan"); // episode id started by the button
        QTest::addColumn<int>("baslangic");   // its start, -1 from the beginning
        // No continue record exists here, yet episode 104 has a saved time in every row. It is the
        // record that picks the episode, not a saved position.
        QTest::newRow("yeni dizi") << QString() << -1 << u"▶  İzle: S1 B1"_s << 1 << u"101"_s << -1;
        // 1080 s is 18 minutes, 40 % of 2700 s.
        QTest::newRow("%40 izlenmiş") << u"103"_s << 1080 << u"▶  Devam et: S1 B3  18:00"_s << 1 << u"103"_s << 1080;
        QTest::newRow("kayıtsız bölüm") << u"103"_s << -1 << u"▶  Devam et: S1 B3"_s << 1 << u"103"_s << -1;
        // A finished episode hands over to the next one. The label shows no time, but playing
        // starts at the 300 s saved for episode 104.
        QTest::newRow("bitti, sonraki var") << u"103"_s << -2 << u"▶  Sıradaki: S1 B4"_s << 1 << u"104"_s << 300;
        // The step to the next episode does not cross into season 2: the last episode is offered
        // again, from its beginning.
        QTest::newRow("sezonun sonu bitti") << u"105"_s << -2 << u"▶  Devam et: S1 B5"_s << 1 << u"105"_s << -1;
        QTest::newRow("ikinci sezon") << u"202"_s << 100 << u"▶  Devam et: S2 B2  01:40"_s << 2 << u"202"_s << 100;
        // The record names an episode that the series does not have, so the button falls back to
        // the first one.
        QTest::newRow("bölüm artık yok") << u"999"_s << -1 << u"▶  İzle: S1 B1"_s << 1 << u"101"_s << -1;
    }

    void diziDugmesi()
    {
        QFETCH(QString, devamBolum);
        QFETCH(int, konum);
        if (!devamBolum.isEmpty()) {
            // The stored label is deliberately wrong: the button and the new record must build
            // theirs from the episode data.
            m_izleme->devamEkle(DevamKaydi::dizi(u"800"_s, u"Kuzey"_s, {}, {}, devamBolum, u"S? B?"_s));
            // A film with the same id is added later, so the lookup has to keep films and series
            // apart.
            m_izleme->devamEkle(DevamKaydi::film(u"800"_s, u"Aynı kimlikte film"_s, {}, {}, {}));
            // Position equal to length marks the episode as finished.
            if (konum == -2)
                m_izleme->konumYaz(u'b' + devamBolum, 2700s, 2700s);
            else if (konum >= 0)
                m_izleme->konumYaz(u'b' + devamBolum, std::chrono::seconds(konum), 2700s);
        }
        m_izleme->konumYaz(u"b104"_s, 300s, 2700s); // the next episode's own place
        DiziDetay *e = ac<DiziDetay>(dizi());
        QVERIFY(!e->hata());
        QCOMPARE(etiketler(e).size(), 1);
        QTEST(etiketler(e).value(0), "dugme");
        QTEST(e->sezonNo(), "sezon");

        QVERIFY(e->tus(Qt::Key_Return, 0, false));
        QCOMPARE(m_oynatmalar.size(), 1);
        const Oynatma &o = m_oynatmalar[0];
        QFETCH(QString, oynanan);
        QFETCH(int, baslangic);
        // The start index is only meaningful within the list passed with it, so the item is looked
        // up there: episode 103 is index 2 of its season.
        QCOMPARE(o.parcalar[o.ilk].anahtar, u'b' + oynanan);
        QVERIFY(o.konum == (baslangic < 0 ? std::nullopt : std::optional<double>(baslangic)));
        // The whole season is the playlist, and the record names the episode.
        QCOMPARE(o.parcalar.size(), oynanan.startsWith(u'1') ? 5 : 3);
        const DevamKaydi kayit = m_izleme->devamListesi(u"dizi"_s).first();
        QCOMPARE(kayit.metin("bolum"), oynanan);
        // "104" gives "S1 B4": the left digit is the season and the right one the episode.
        QCOMPARE(kayit.metin("etiket"), u"S%1 B%2"_s.arg(oynanan.left(1)).arg(oynanan.right(1)));
        // Unlike a film record, a series record must not contain the extension key at all, not
        // even an empty one.
        QVERIFY(kayit.json().find("uzanti") == kayit.json().end());
    }

    void bolumAdlariVeParcalar()
    {
        DiziDetay *e = ac<DiziDetay>(dizi());
        const QVariantList satirlar = e->bolumSatirlari();
        QCOMPARE(satirlar.size(), 5);
        QStringList basliklar;
        for (const QVariant &s : satirlar)
            basliklar << s.toMap()[u"baslik"_s].toString();
        // Episode 2 is named as the series, episode 3 has no name.
        QCOMPARE(
            basliklar,
            (QStringList{u"1. Bölüm adı 1"_s, u"2. Bölüm"_s, u"3. Bölüm"_s, u"4. Bölüm adı 4"_s, u"5. Bölüm adı 5"_s}));
        QCOMPARE(satirlar[0].toMap()[u"konu"_s].toString(), u"Konu <b>kalın</b>"_s);

        // Index 1 is episode 2. The playlist still begins with episode 1, and only the start index
        // moves.
        e->bolumTikla(1);
        const QList<Parca> &p = m_oynatmalar[0].parcalar;
        QCOMPARE(p[0].adres, m_sunucu.tabanMetni() + u"/series/k/s/101.mkv"_s);
        QCOMPARE(p[1].adres, m_sunucu.tabanMetni() + u"/series/k/s/102.mp4"_s);
        // The main title is the series name; season, episode and any name of its own go into the
        // subtitle.
        QCOMPARE(p[0].ad, u"Kuzey"_s);
        QCOMPARE(p[0].altBaslik, u"1. Sezon · 1. Bölüm · Bölüm adı 1"_s);
        QCOMPARE(p[1].altBaslik, u"1. Sezon · 2. Bölüm"_s);
        QCOMPARE(p[2].altBaslik, u"1. Sezon · 3. Bölüm"_s);
        QCOMPARE(m_oynatmalar[0].ilk, 1);

        // In English an untitled episode is "Episode 3", never "3. Episode 3".
        Dil::kur(u"en"_s);
        const QString ucuncu = e->bolumSatirlari()[2].toMap()[u"baslik"_s].toString();
        QCOMPARE(ucuncu, dil(u"{0}. Bölüm"_s, 3));
        // The language is shared by the whole run and init() does not set it, so Turkish is put
        // back for the tests that follow.
        Dil::kur(u"tr"_s);
    }

    // The player moves on by itself: the continue record follows, and back
    // on the details the button, the season and the marks follow the
    // history.
    void oynaticidanDonus()
    {
        DiziDetay *e = ac<DiziDetay>(dizi());
        // sezonSec() takes an index and sezonNo() returns the season number, so index 1 is season
        // 2.
        e->sezonSec(1);
        QCOMPARE(e->sezonNo(), 2);
        e->bolumTikla(2); // S2 B3, the last of its season
        QCOMPARE(m_oynatmalar[0].ilk, 2);
        // Leaves season 1 selected, so that finding season 2 later proves the screen switched by
        // itself.
        e->sezonSec(0);
        // Meanwhile: S2 B3 ended; the player went on... there is none after it
        // in its list, so it stays; then the user watched S2 B1 from the list.
        m_izleme->konumYaz(u"b203"_s, 2700s, 2700s);
        // Index 0 refers to the season 2 list the player was given, not to the season now selected
        // on the screen, so the record must name S2 B1.
        m_oynatmalar[0].degisince(0);
        QCOMPARE(m_izleme->devamListesi(u"dizi"_s).first().metin("etiket"), u"S2 B1"_s);
        oynaticiKapat(u"b201"_s, 1200s, 2700s);
        QTRY_COMPARE(e->sezonNo(), 2);
        QCOMPARE(etiketler(e), QStringList{u"▶  Devam et: S2 B1  20:00"_s});
        const QVariantList satirlar = e->bolumSatirlari();
        // About 0.44 of the bar. The next row has no saved time and stays at 0.
        QCOMPARE(satirlar[0].toMap()[u"ilerleme"_s].toDouble(), 1200.0 / 2700);
        QCOMPARE(satirlar[1].toMap()[u"ilerleme"_s].toDouble(), 0.0);
        QCOMPARE(satirlar[2].toMap()[u"ilerleme"_s].toDouble(), 1.0); // finished: a full bar and the mark
    }

    void diziHatalari()
    {
        // A failure offers a retry, which loads again.
        m_durum = 500;
        DiziDetay *e = ac<DiziDetay>(dizi());
        QCOMPARE(e->hataMetni(), u"Bölümler yüklenemedi"_s);
        QVERIFY(e->tekrarDenenir());
        QVERIFY(etiketler(e).isEmpty());
        QVERIFY(e->sezonlar().isEmpty());
        // The rating comes from the list record, since no details arrived.
        QCOMPARE(e->puan(), u"8"_s);
        m_durum = 200;
        QVERIFY(e->tus(Qt::Key_Return, 0, false));
        // Loading must be on as soon as the key returns; otherwise the wait below would pass at
        // once on the old state.
        QVERIFY(e->yukleniyor());
        QTRY_VERIFY(!e->yukleniyor());
        QVERIFY(!e->hata());
        QCOMPARE(e->sezonlar().size(), 2);

        // An answer that is not a details object: no episodes, no retry.
        m_diziBilgi = "\"yok\"";
        e = ac<DiziDetay>(dizi());
        QCOMPARE(e->hataMetni(), u"Bu dizide bölüm yok"_s);
        QVERIFY(!e->tekrarDenenir());
        // Without a button or a retry there is nothing to activate, so the key is not taken.
        QVERIFY(!e->tus(Qt::Key_Return, 0, false));
        // -1 means that no season is selected, because there is none.
        QCOMPARE(e->sezonNo(), -1);
    }

    void diziTuslari_data()
    {
        QTest::addColumn<QList<int>>("tuslar");
        QTest::addColumn<int>("odak");
        QTest::addColumn<int>("sezonOdak");
        QTest::addColumn<int>("bolumOdak");
        QTest::addColumn<int>("sezon");
        QTest::addColumn<QString>("oynanan"); // "" when nothing started
        const int D = Detay::Dugmeler, S = Detay::Sezonlar, B = Detay::Bolumler;
        using L = QList<int>;
        QTest::newRow("aşağı: sekmeler") << L{Qt::Key_Down} << S << 0 << 0 << 1 << QString();
        // Left and Right on the tabs move only the focus; the selected season stays 1 until Enter,
        // as the next row shows.
        QTest::newRow("sekmede sağ seçmez") << L{Qt::Key_Down, Qt::Key_Right} << S << 1 << 0 << 1 << QString();
        QTest::newRow("sekmede Enter seçer")
            << L{Qt::Key_Down, Qt::Key_Right, Qt::Key_Return} << S << 1 << 0 << 2 << QString();
        QTest::newRow("sekmede sağ sonda kalır")
            << L{Qt::Key_Down, Qt::Key_Right, Qt::Key_Right} << S << 1 << 0 << 1 << QString();
        QTest::newRow("sekmeden yukarı") << L{Qt::Key_Down, Qt::Key_Up} << D << 0 << 0 << 1 << QString();
        QTest::newRow("listeye in") << L{Qt::Key_Down, Qt::Key_Down} << B << 0 << 0 << 1 << QString();
        // Four steps: from the buttons to the tabs, to row 0, to row 1, to row 2.
        QTest::newRow("listede aşağı") << L{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << B << 0 << 2 << 1
                                       << QString();
        // Season 1 has five episodes, so End lands on row 4 and Down stays there.
        QTest::newRow("listede End, sonda kalır")
            << L{Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Down} << B << 0 << 4 << 1 << QString();
        QTest::newRow("ilk satırda yukarı")
            << L{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << S << 0 << 0 << 1 << QString();
        // The third Down reaches row 1, which is episode 102.
        QTest::newRow("satırda Enter oynatır")
            << L{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << B << 0 << 1 << 1 << u"102"_s;
        QTest::newRow("düğmede Space") << L{Qt::Key_Space} << D << 0 << 0 << 1 << u"101"_s;
    }

    void diziTuslari()
    {
        QFETCH(QList<int>, tuslar);
        DiziDetay *e = ac<DiziDetay>(dizi());
        for (int t : tuslar)
            QVERIFY(e->tus(t, 0, false));
        QTEST(e->odak(), "odak");
        QTEST(e->sezonOdak(), "sezonOdak");
        QTEST(e->bolumOdak(), "bolumOdak");
        QTEST(e->sezonNo(), "sezon");
        QFETCH(QString, oynanan);
        QCOMPARE(m_oynatmalar.size(), oynanan.isEmpty() ? 0 : 1);
        if (!oynanan.isEmpty())
            QCOMPARE(m_oynatmalar[0].parcalar[m_oynatmalar[0].ilk].anahtar, u'b' + oynanan);
        // The key goes straight to the details, even with a player above them. They accept it, and
        // the check below wants the player to remain on top; without one, the empty screen at the
        // bottom comes up.
        QVERIFY(e->tus(Qt::Key_Backspace, 0, false));
        QCOMPARE(Gezgin::ortak().ustteki(),
                 oynanan.isEmpty() ? Gezgin::ortak().ekranAt(0) : m_oynatmalar[0].ekran.data());
    }
};

// Runs the tests on a core application, without a display. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDetay)
#include "test_detay.moc"

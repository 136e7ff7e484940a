#include "ag.h"
#include "kimlik.h"
#include "mesajlar.h"
#include "panel.h"
#include "tercihler.h"

#include "../ortak/bekle.h"
#include "../ortak/deneme_sunucusu.h"

#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <coroutine>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The dialog: confirms at once, or stays open until the test closes it.
class SahteGosterici : public MesajGosterici
{
public:
    bool ekranda = true;
    bool onayla = true;      // the answer when closing by itself
    bool acikKalsin = false; // wait for kapat()
    QList<Kutu> gosterilen;

    bool gosterilebilirMi() const override { return ekranda; }
    // The box is taken by value, so it lives in the coroutine's frame while the dialog waits.
    QCoro::Task<bool> goster(Kutu kutu) override
    {
        // Recorded before the wait, so a test can see that the dialog is open.
        gosterilen.append(kutu);
        if (acikKalsin)
            co_await Bekleyis{this};
        // Read after the wait, so an answer given through kapat() counts.
        co_return onayla;
    }
    // Closes the waiting dialog with the given answer. The handle is taken out before resuming,
    // because the resumed poll may open another dialog and store a new handle, which clearing
    // afterwards would erase. With no dialog waiting, this just sets the next answer.
    void kapat(bool onay)
    {
        onayla = onay;
        if (auto h = std::exchange(m_bekleyen, {}))
            h.resume();
    }
    QStringList basliklar() const
    {
        QStringList l;
        for (const Kutu &k : gosterilen)
            l << k.baslik;
        return l;
    }

private:
    // Suspends goster() every time and leaves its handle with the dialog; kapat() is what
    // continues it.
    struct Bekleyis {
        SahteGosterici *g;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) noexcept { g->m_bekleyen = h; }
        void await_resume() const noexcept {}
    };
    // Null while no dialog waits; there is room for one waiting dialog.
    std::coroutine_handle<> m_bekleyen;
};

// The ids sent to one path, in order of arrival, read from the form-encoded bodies. A repeated
// report would show up twice.
QStringList idler(const DenemeSunucusu &s, const QByteArray &yol)
{
    QStringList l;
    for (const DenemeIstegi &i : s.istekler) {
        if (i.yol == yol)
            l << QUrlQuery(QString::fromUtf8(i.govde)).queryItemValue(u"id"_s);
    }
    return l;
}

int sayi(const DenemeSunucusu &s, const QByteArray &yol)
{
    int n = 0;
    for (const DenemeIstegi &i : s.istekler)
        n += i.yol == yol;
    return n;
}

} // namespace

class TestMesajlar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void zamanlayicilar();
    void yanitlar_data();
    void yanitlar();
    void okunmadanKapanirsa();
    void ekranYoksa();
    void tabanSirasi_data();
    void tabanSirasi();
    void acikkenNabiz();
    void ustUsteYoklanmaz();
    void okunduSonrakiTabana();
    void cikisIlkTabanaSureyle();

private:
    QTemporaryDir m_dizin;
};

void TestMesajlar::initTestCase()
{
    // Set before hazirla, so that the identity is read from and written to the temporary
    // directory.
    TercihDeposu::varsayilanDosyaAyarla(m_dizin.filePath(u"t.db"_s));
    // The requests carry the identity, so it has to be ready before the first poll.
    bekle(Kimlik::hazirla());
}

void TestMesajlar::cleanup()
{
    // The tests' sources capture their servers by reference; one left in place would refer to a
    // destroyed server.
    Panel::tabanKaynagi({});
    // Undoes the shortened time-outs of tabanSirasi and cikisIlkTabanaSureyle.
    Ag::sureOlcegiAyarla(1);
}

// Reads the timers' settings instead of waiting: one single shot after 8 s, then a tick every 60
// s. durdur() stops the repeating one alone.
void TestMesajlar::zamanlayicilar()
{
    Mesajlar m;
    SahteGosterici g;
    QVERIFY(!m.ilkZamanlayici().isActive());
    m.baslat(&g);
    QVERIFY(m.ilkZamanlayici().isActive());
    QVERIFY(m.ilkZamanlayici().isSingleShot());
    QCOMPARE(m.ilkZamanlayici().interval(), 8000);
    QVERIFY(m.sayac().isActive());
    QVERIFY(!m.sayac().isSingleShot());
    QCOMPARE(m.sayac().interval(), 60000);
    m.durdur();
    QVERIFY(!m.sayac().isActive());
    QVERIFY(m.ilkZamanlayici().isActive()); // the first poll still comes
    m.baslat(&g);                           // later calls do nothing
    QVERIFY(!m.sayac().isActive());
}

void TestMesajlar::yanitlar_data()
{
    QTest::addColumn<QByteArray>("govde");
    QTest::addColumn<QStringList>("basliklar");
    QTest::addColumn<QStringList>("okunanlar");

    QTest::newRow("two, in order") << QByteArray(R"({"durum":"ok","mesajlar":[
            {"id":1,"baslik":"Bakım","metin":"Gece 2'de"},{"id":2,"baslik":"Fatura","metin":"Son gün"}]})")
                                   << QStringList{u"Bakım"_s, u"Fatura"_s} << QStringList{u"1"_s, u"2"_s};
    // The number 7 and the text "7" are the same id; the first entry wins, with its title.
    QTest::newRow("same id twice: once") << QByteArray(R"({"durum":"ok","mesajlar":[
            {"id":7,"baslik":"A"},{"id":"7","baslik":"A again"}]})")
                                         << QStringList{u"A"_s} << QStringList{u"7"_s};
    QTest::newRow("id as decimal text") << QByteArray(R"({"durum":"ok","mesajlar":[{"id":"42","baslik":"T"}]})")
                                        << QStringList{u"T"_s} << QStringList{u"42"_s};
    // Text, a missing id and a fraction are each passed over without ending the list, so the
    // fourth entry is still shown.
    QTest::newRow("id not a number: skipped") << QByteArray(R"({"durum":"ok","mesajlar":[
            {"id":"abc","baslik":"X"},{"baslik":"no id"},{"id":1.5,"baslik":"half"},{"id":3,"baslik":"Y"}]})")
                                              << QStringList{u"Y"_s} << QStringList{u"3"_s};
    QTest::newRow("empty title") << QByteArray(R"({"durum":"ok","mesajlar":[{"id":5,"baslik":"","metin":"m"}]})")
                                 << QStringList{u"Mesaj"_s} << QStringList{u"5"_s};
    // A missing title is treated like an empty one: both show "Mesaj".
    QTest::newRow("missing title") << QByteArray(R"({"durum":"ok","mesajlar":[{"id":5}]})") << QStringList{u"Mesaj"_s}
                                   << QStringList{u"5"_s};
    QTest::newRow("non-objects left out")
        << QByteArray(R"({"durum":"ok","mesajlar":[1,"x",null,{"id":9,"baslik":"Z"}]})") << QStringList{u"Z"_s}
        << QStringList{u"9"_s};
    QTest::newRow("no mesajlar") << QByteArray(R"({"durum":"ok"})") << QStringList{} << QStringList{};
    QTest::newRow("mesajlar null") << QByteArray(R"({"durum":"ok","mesajlar":null})") << QStringList{} << QStringList{};
    // The message is well formed, so it is the durum value that keeps it from being shown.
    QTest::newRow("durum not ok") << QByteArray(R"({"durum":"yok","mesajlar":[{"id":1,"baslik":"A"}]})")
                                  << QStringList{} << QStringList{};
    QTest::newRow("not an object") << QByteArray("[]") << QStringList{} << QStringList{};
    QTest::newRow("bad JSON") << QByteArray("{") << QStringList{} << QStringList{};
}

void TestMesajlar::yanitlar()
{
    QFETCH(QByteArray, govde);
    QFETCH(QStringList, basliklar);
    QFETCH(QStringList, okunanlar);
    DenemeSunucusu s;
    s.cevapla("/api/v1/mesajlar", DenemeSunucusu::sabit(200, govde));
    s.cevapla("/api/v1/mesaj-okundu", DenemeSunucusu::sabit(200, R"({"durum":"ok"})"));
    // The source is a function, and the server's address is taken when it is called.
    Panel::tabanKaynagi([&] { return QStringList{s.tabanMetni()}; });
    SahteGosterici g;
    Mesajlar m;
    m.baslat(&g);
    bekle(m.yokla());
    QCOMPARE(g.basliklar(), basliklar);
    for (const auto &k : std::as_const(g.gosterilen))
        QCOMPARE(k.dugme, u"OKUDUM"_s);
    // The reports may still be on their way when yokla() ends, so this retries until they arrive.
    QTRY_COMPARE(idler(s, "/api/v1/mesaj-okundu"), okunanlar);
    QVERIFY(!m.mesgul());
    QVERIFY(!m.acik());
    // Every request carries the identity and the panel User-Agent.
    for (const DenemeIstegi &i : std::as_const(s.istekler)) {
        QCOMPARE(i.baslik("User-Agent"), QByteArray("TovarinMasaustu/1.2.1 (mac)"));
        QCOMPARE(QUrlQuery(QString::fromUtf8(i.govde)).queryItemValue(u"key"_s), Kimlik::key());
    }
    // The panel keeps sending unread messages; the next poll shows them again.
    const qsizetype once = g.gosterilen.size();
    bekle(m.yokla());
    // The server repeats its fixed answer. Doubles are dropped within one answer, not between
    // polls, so the count is exactly twice the first.
    QCOMPARE(g.gosterilen.size(), 2 * once);
}

void TestMesajlar::okunmadanKapanirsa()
{
    DenemeSunucusu s;
    s.cevapla("/api/v1/mesajlar", DenemeSunucusu::sabit(200, R"({"durum":"ok","mesajlar":[
        {"id":1,"baslik":"A"},{"id":2,"baslik":"B"}]})"));
    Panel::tabanKaynagi([&] { return QStringList{s.tabanMetni()}; });
    SahteGosterici g;
    g.onayla = false; // closed by the back button
    Mesajlar m;
    m.baslat(&g);
    bekle(m.yokla());
    // Closing without confirming ends the round: B is not opened after A.
    QCOMPARE(g.basliklar(), QStringList{u"A"_s});
    // A request that must not come cannot be waited for, so a stray one gets 50 ms to arrive.
    QTest::qWait(50);
    QCOMPARE(sayi(s, "/api/v1/mesaj-okundu"), 0);
}

void TestMesajlar::ekranYoksa()
{
    DenemeSunucusu s;
    s.cevapla("/api/v1/mesajlar", DenemeSunucusu::sabit(200, R"({"durum":"ok","mesajlar":[{"id":1,"baslik":"A"}]})"));
    Panel::tabanKaynagi([&] { return QStringList{s.tabanMetni()}; });
    SahteGosterici g;
    g.ekranda = false;
    Mesajlar m;
    bekle(m.yokla()); // not started: no dialog interface at all
    m.baslat(&g);
    bekle(m.yokla()); // the screen stack is not shown
    QVERIFY(g.gosterilen.isEmpty());
    QVERIFY(!m.acik());
    // A message nobody could see is not reported as read.
    QCOMPARE(sayi(s, "/api/v1/mesaj-okundu"), 0);
}

void TestMesajlar::tabanSirasi_data()
{
    // ilk names how the first server behaves, either a status code or a word. The other columns
    // count the requests reaching the second server and the dialogs opened.
    QTest::addColumn<QString>("ilk");
    QTest::addColumn<int>("ikinciyeIstek");
    QTest::addColumn<int>("gosterilen");
    // An answer with an error status is final, while silence or an unusable body moves on to the
    // next base.
    QTest::newRow("500 ends the poll") << u"500"_s << 0 << 0;
    QTest::newRow("403 ends the poll") << u"403"_s << 0 << 0;
    QTest::newRow("time-out: next base") << u"sessiz"_s << 1 << 1;
    QTest::newRow("bad UTF-8: next base") << u"utf8"_s << 1 << 1;
    QTest::newRow("mesajlar not an array: next base") << u"dizi-degil"_s << 1 << 1;
    QTest::newRow("durum not ok: ends") << u"durum"_s << 0 << 0;
}

void TestMesajlar::tabanSirasi()
{
    QFETCH(QString, ilk);
    QFETCH(int, ikinciyeIstek);
    QFETCH(int, gosterilen);
    DenemeSunucusu a, b;
    if (ilk == u"sessiz")
        a.cevapla({}, DenemeSunucusu::sessiz());
    else if (ilk == u"utf8")
        a.cevapla({}, DenemeSunucusu::sabit(200, "{\"durum\":\"ok\",\"mesajlar\":[{\"id\":1,\"baslik\":\"\xC3\"}]}"));
    else if (ilk == u"dizi-degil")
        a.cevapla({}, DenemeSunucusu::sabit(200, R"({"durum":"ok","mesajlar":{"id":1}})"));
    else if (ilk == u"durum")
        a.cevapla({}, DenemeSunucusu::sabit(200, R"({"durum":"hata"})"));
    else
        a.cevapla({}, DenemeSunucusu::sabit(ilk.toInt(), R"({"durum":"ok","mesajlar":[{"id":1}]})"));
    // The second base has one message to offer, so one dialog shows that the poll moved on.
    b.cevapla({}, DenemeSunucusu::sabit(200, R"({"durum":"ok","mesajlar":[{"id":1,"baslik":"B"}]})"));
    Panel::tabanKaynagi([&] { return QStringList{a.tabanMetni(), b.tabanMetni()}; });
    Ag::sureOlcegiAyarla(0.02); // 10 s -> 200 ms
    SahteGosterici g;
    Mesajlar m;
    m.baslat(&g);
    bekle(m.yokla());
    QCOMPARE(sayi(b, "/api/v1/mesajlar"), ikinciyeIstek);
    QCOMPARE(g.gosterilen.size(), gosterilen);
}

void TestMesajlar::acikkenNabiz()
{
    // A dialog stays open for minutes: each tick still reaches the panel,
    // as a ping, and opens nothing new.
    DenemeSunucusu s;
    s.cevapla("/api/v1/mesajlar", DenemeSunucusu::sabit(200, R"({"durum":"ok","mesajlar":[{"id":1,"baslik":"A"}]})"));
    s.cevapla("/api/v1/mesaj-okundu", DenemeSunucusu::sabit(200, "{}"));
    Panel::tabanKaynagi([&] { return QStringList{s.tabanMetni()}; });
    SahteGosterici g;
    g.acikKalsin = true;
    Mesajlar m;
    m.baslat(&g);
    // Kept instead of waited for: this poll stays suspended in the dialog until kapat() is called
    // below.
    auto yoklama = m.yokla();
    QTRY_COMPARE(g.gosterilen.size(), 1);
    QVERIFY(m.acik());
    for (int dakika = 1; dakika <= 3; ++dakika) {
        m.yoklamaZamani(); // the 60-second tick
        // One request came from the poll itself and one from each tick, so the count runs 2, 3, 4.
        QTRY_COMPARE(sayi(s, "/api/v1/mesajlar"), 1 + dakika);
    }
    QCOMPARE(g.gosterilen.size(), 1);
    g.kapat(true);
    // kapat() lets the poll go on, and it has to finish before acik() can be false.
    bekle(std::move(yoklama));
    QVERIFY(!m.acik());
    QTRY_COMPARE(idler(s, "/api/v1/mesaj-okundu"), QStringList{u"1"_s});
}

void TestMesajlar::ustUsteYoklanmaz()
{
    DenemeSunucusu s;
    s.cevapla({}, [](const DenemeIstegi &, QTcpSocket *k) {
        // The 100 ms delay keeps the first poll running while the second is asked for. With the
        // socket as context, the timer does not fire once the socket is gone.
        QTimer::singleShot(100, k, [k] { DenemeSunucusu::yanitYaz(k, 200, R"({"durum":"ok"})"); });
    });
    Panel::tabanKaynagi([&] { return QStringList{s.tabanMetni()}; });
    SahteGosterici g;
    Mesajlar m;
    m.baslat(&g);
    auto birinci = m.yokla();
    QVERIFY(m.mesgul());
    bekle(m.yokla()); // ends at once
    bekle(std::move(birinci));
    // The overlapping call returned without sending a request of its own.
    QCOMPARE(sayi(s, "/api/v1/mesajlar"), 1);
    QVERIFY(!m.mesgul());
}

void TestMesajlar::okunduSonrakiTabana()
{
    DenemeSunucusu a, b;
    a.cevapla("/api/v1/mesajlar", DenemeSunucusu::sabit(200, R"({"durum":"ok","mesajlar":[{"id":11,"baslik":"A"}]})"));
    // Unlike in a poll, an error status here sends the report on to the next base.
    a.cevapla("/api/v1/mesaj-okundu", DenemeSunucusu::sabit(503, ""));
    b.cevapla({}, DenemeSunucusu::sabit(200, "{}"));
    Panel::tabanKaynagi([&] { return QStringList{a.tabanMetni(), b.tabanMetni()}; });
    SahteGosterici g;
    Mesajlar m;
    m.baslat(&g);
    bekle(m.yokla());
    QTRY_COMPARE(idler(b, "/api/v1/mesaj-okundu"), QStringList{u"11"_s});
    // The first base was asked once and not tried again.
    QCOMPARE(idler(a, "/api/v1/mesaj-okundu"), QStringList{u"11"_s});
}

// Signing off is bounded by a time limit so that quitting cannot hang on a silent panel, and it
// tries the first base alone.
void TestMesajlar::cikisIlkTabanaSureyle()
{
    DenemeSunucusu a, b;
    a.cevapla({}, DenemeSunucusu::sessiz()); // unreachable in effect
    b.cevapla({}, DenemeSunucusu::sabit(200, "{}"));
    Panel::tabanKaynagi([&] { return QStringList{a.tabanMetni(), b.tabanMetni()}; });
    Ag::sureOlcegiAyarla(0.02); // 2 s -> 40 ms
    SahteGosterici g;
    Mesajlar m;
    m.baslat(&g);
    bekle(m.cikis()); // returns (never throws) once the limit is reached
    // cikis() also stops the repeating timer, so no further tick follows.
    QVERIFY(!m.sayac().isActive());
    QCOMPARE(sayi(a, "/api/v1/cikis"), 1);
    // The time-out does not pass the request on, although this server would have answered.
    QCOMPARE(b.istekler.size(), 0);
    QCOMPARE(QUrlQuery(QString::fromUtf8(a.istekler[0].govde)).queryItems().size(), 3);

    // With an empty list the call must still return by itself.
    Panel::tabanKaynagi([] { return QStringList{}; });
    bekle(m.cikis()); // no base: nothing to do
}

QTEST_GUILESS_MAIN(TestMesajlar)
#include "test_mesajlar.moc"

/*
 * Runs the HTTP client against a small server inside the test process, covering buffered GET and
 * POST, streamed bodies, block-by-block downloads and the strict and repairing UTF-8 readers. A
 * network test registers its answer with cevapla, waits for the request's coroutine through bekle,
 * then checks both ends: what the client returned or threw, and what the server noted in istekler
 * and kopanlar. Failures are told apart by the kind in AgHatasi (status, timeout, connection,
 * format). The UTF-8 tests need no server and work from tables of bytes.
 */
#include "ag.h"

#include "../ortak/bekle.h"
#include "../ortak/deneme_sunucusu.h"

#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Runs a request to its end and returns the failure, if any.
template <typename T>
std::optional<Ag::AgHatasi> hataAl(QCoro::Task<T> &&g)
{
    // Only AgHatasi becomes a return value. Any other exception passes through to the test, so an
    // unexpected failure cannot be taken for the one being checked.
    try {
        bekle(std::move(g));
    } catch (const Ag::AgHatasi &h) {
        return h;
    }
    return std::nullopt;
}

// zlib stream of `veri` (Qt's qCompress without its 4-byte length prefix),
// what a server sends as Content-Encoding: deflate.
QByteArray deflate(const QByteArray &veri)
{
    return qCompress(veri).mid(4);
}

// Gathers what a streamed body hands over, on the network thread; throws
// once it has `sinir` bytes, when told to.
class DenemeAlici : public Ag::Alici
{
public:
    // The default of -1 never throws, because the check below needs a limit of zero or more.
    explicit DenemeAlici(qsizetype sinir = -1)
        : m_sinir(sinir)
    {}

    void al(QIODevice &kaynak) override
    {
        // The bytes are stored before the limit is tested, so alinan can end up longer than sinir
        // when one piece jumps past it.
        alinan += kaynak.readAll();
        ++bloklar;
        if (m_sinir >= 0 && alinan.size() >= m_sinir)
            throw std::runtime_error("enough");
    }
    void son() override { ++sonlar; }

    QByteArray alinan;
    // Counts rather than flags: sonlar also shows an end told twice, and bloklar shows whether the
    // body came in more than one piece. The tests read them only after bekle has returned or
    // thrown.
    int bloklar = 0, sonlar = 0;

private:
    qsizetype m_sinir;
};

} // namespace

// The tests share no members. A server is a local of the test that needs it, so istekler and
// kopanlar start empty for every data row.
class TestAg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void getDurumVeGovde_data();
    void getDurumVeGovde();
    void yalnizBizimVeQtninBasliklari();
    void formGovdesi_data();
    void formGovdesi();
    void postFormu();
    void cerezSaklanmaz();
    void sikistirilmisGovdeCozulur();
    void tumYanitSureyeTabi_data();
    void tumYanitSureyeTabi();
    void baglantiYok();
    void akarakAlinir();
    void indirmeBloklari();
    void indirmeBlokGecikirse();
    void indirmeBirakilincaBaglantiKapanir();
    void indirmeBaglantiYok();
    void katiUtf8_data();
    void katiUtf8();
    void onarUtf8_data();
    void onarUtf8();
};

void TestAg::getDurumVeGovde_data()
{
    QTest::addColumn<int>("durum");
    QTest::addColumn<QByteArray>("govde");
    // Empty when tamam() must return normally, otherwise the text it must throw.
    QTest::addColumn<QString>("tamamHatasi");
    QTest::newRow("200") << 200 << QByteArray("{\"durum\":\"ok\"}") << QString();
    QTest::newRow("403 body kept") << 403 << QByteArray("{\"durum\":\"pasif\"}") << u"HTTP 403"_s;
    QTest::newRow("404") << 404 << QByteArray("yok") << u"HTTP 404"_s;
    QTest::newRow("500 empty") << 500 << QByteArray() << u"HTTP 500"_s;
    // A success code, yet it belongs with the refused rows: among the statuses listed here tamam()
    // accepts 200 alone.
    QTest::newRow("204") << 204 << QByteArray() << u"HTTP 204"_s;
}

// A status such as 403 is not a failure of the request itself: al() still returns the status and
// the body, and only tamam() turns it into an exception. The answer is registered for the bare
// path, while the recorded yol keeps the query, which proves that the query was sent.
void TestAg::getDurumVeGovde()
{
    QFETCH(int, durum);
    QFETCH(QByteArray, govde);
    QFETCH(QString, tamamHatasi);
    DenemeSunucusu s;
    s.cevapla("/a", DenemeSunucusu::sabit(durum, govde));
    const Ag::Yanit y = bekle(Ag::al(s.taban().resolved(QUrl(u"/a?x=1"_s)), Ag::panelKimligi, 5s));
    QCOMPARE(y.durum, durum);
    QCOMPARE(y.govde, govde);
    QCOMPARE(s.istekler.value(0).yol, QByteArray("/a?x=1"));
    if (tamamHatasi.isEmpty()) {
        y.tamam();
    } else {
        try {
            y.tamam();
            QFAIL("accepted a status other than 200");
        } catch (const Ag::AgHatasi &h) {
            QCOMPARE(h.metin(), tamamHatasi);
            QCOMPARE(h.tur(), Ag::AgHatasi::Tur::Durum);
            QCOMPARE(h.durum(), durum);
        }
    }
}

void TestAg::yalnizBizimVeQtninBasliklari()
{
    DenemeSunucusu s;
    s.cevapla({}, DenemeSunucusu::sabit(200, "ok"));
    bekle(Ag::al(s.taban(), Ag::yayinKimligi, 5s));
    bekle(Ag::gonder(s.taban(), {{u"a"_s, u"b"_s}}, Ag::panelKimligi, 5s));
    QCOMPARE(s.istekler.size(), 2);
    QCOMPARE(s.istekler[0].baslik("User-Agent"), QByteArray("Tovarin.Mac.1.2.1"));
    QCOMPARE(s.istekler[1].baslik("User-Agent"), QByteArray("TovarinMasaustu/1.2.1 (mac)"));
    // What Qt adds by itself is all that may appear besides ours.
    const QList<QByteArray> izinli{"host",         "user-agent",    "connection", "accept-encoding", "accept-language",
                                   "content-type", "content-length"};
    // Names are lower-cased before the lookup, so anything added to izinli must be in lower case.
    for (const DenemeIstegi &i : std::as_const(s.istekler)) {
        for (const auto &b : i.basliklar)
            QVERIFY2(izinli.contains(b.first.toLower()), b.first.constData());
    }
}

void TestAg::formGovdesi_data()
{
    QTest::addColumn<Ag::Form>("form");
    QTest::addColumn<QByteArray>("beklenen");
    QTest::newRow("plain") << Ag::Form{{u"mac"_s, u"02:AB:CD:EF:01:23"_s}, {u"surum"_s, u"mac-1.2.1"_s}}
                           << QByteArray("mac=02%3AAB%3ACD%3AEF%3A01%3A23&surum=mac-1.2.1");
    // A literal plus has to become %2B, because a bare plus stands for a blank in this encoding,
    // as the next row shows.
    QTest::newRow("separators escaped") << Ag::Form{{u"a"_s, u"x&y=z+w"_s}} << QByteArray("a=x%26y%3Dz%2Bw");
    QTest::newRow("blank is plus") << Ag::Form{{u"a b"_s, u"c d"_s}} << QByteArray("a+b=c+d");
    // Escaping works on UTF-8 bytes, not characters: each of these three letters takes two bytes
    // and so gives two escapes.
    QTest::newRow("utf-8") << Ag::Form{{u"baslik"_s, u"çığ"_s}} << QByteArray("baslik=%C3%A7%C4%B1%C4%9F");
    // A null string still writes the name and the equals sign; the field is not dropped.
    QTest::newRow("empty value") << Ag::Form{{u"id"_s, QString()}} << QByteArray("id=");
    QTest::newRow("no fields") << Ag::Form{} << QByteArray();
}

void TestAg::formGovdesi()
{
    QFETCH(Ag::Form, form);
    QFETCH(QByteArray, beklenen);
    QCOMPARE(Ag::formGovdesi(form), beklenen);
}

void TestAg::postFormu()
{
    DenemeSunucusu s;
    s.cevapla("/api/v1/aktivasyon", DenemeSunucusu::sabit(200, "{}"));
    bekle(Ag::gonder(s.taban().resolved(QUrl(u"/api/v1/aktivasyon"_s)),
                     {{u"key"_s, u"A1 B2"_s}, {u"surum"_s, u"mac-1.2.1"_s}}, Ag::panelKimligi, 5s));
    const DenemeIstegi &i = s.istekler.value(0);
    QCOMPARE(i.yontem, QByteArray("POST"));
    QCOMPARE(i.baslik("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(i.govde, QByteArray("key=A1+B2&surum=mac-1.2.1"));
}

void TestAg::cerezSaklanmaz()
{
    DenemeSunucusu s;
    s.cevapla({}, DenemeSunucusu::sabit(200, "ok", "Set-Cookie: oturum=gizli; Path=/\r\n"));
    bekle(Ag::al(s.taban(), Ag::panelKimligi, 5s));
    // Same host and a path the cookie covers, so a client that had kept it from the first answer
    // would send it here.
    bekle(Ag::al(s.taban(), Ag::panelKimligi, 5s));
    QCOMPARE(s.istekler.size(), 2);
    QVERIFY(!s.istekler[1].varMi("Cookie"));
}

void TestAg::sikistirilmisGovdeCozulur()
{
    const QByteArray acik = QByteArray("{\"durum\":\"ok\"}").repeated(50);
    DenemeSunucusu s;
    s.cevapla({}, [&](const DenemeIstegi &i, QTcpSocket *k) {
        if (i.baslik("Accept-Encoding").contains("deflate"))
            DenemeSunucusu::yanitYaz(k, 200, acik);
        else
            DenemeSunucusu::yanitYaz(k, 406, "not asked for a compressed answer");
    });
    // The UI thread's client and both network threads' (which fetch the
    // catalogues) ask for a compressed answer and decode it.
    QCOMPARE(bekle(Ag::al(s.taban(), Ag::panelKimligi, 5s)).govde, acik);
    QCOMPARE(bekle(Ag::alArkada(s.taban(), Ag::yayinKimligi, 5s)).govde, acik);
    QCOMPARE(bekle(Ag::alArkada(s.taban(), Ag::yayinKimligi, 5s, Ag::Hat::Katalog)).govde, acik);
}

void TestAg::tumYanitSureyeTabi_data()
{
    QTest::addColumn<int>("durum"); // which server
    // A server that keeps sending a byte every 20 ms would need 100 s to
    // finish: the limit must cut it although the connection never idles.
    QTest::newRow("trickle") << 0;
    QTest::newRow("silent") << 1;
    QTest::newRow("head, then nothing") << 2;
}

void TestAg::tumYanitSureyeTabi()
{
    QFETCH(int, durum);
    DenemeSunucusu s;
    if (durum == 0)
        s.cevapla({}, DenemeSunucusu::damla(5000, 20));
    else if (durum == 1)
        s.cevapla({}, DenemeSunucusu::sessiz());
    else
        s.cevapla({}, [](const DenemeIstegi &, QTcpSocket *k) {
            // Three of the ten promised bytes arrive. Even with the status and part of the body in
            // hand, the call must fail with a timeout and not return a short answer.
            k->write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc");
        });
    // GET and POST go to the same server, so their two aborted connections add up to the count of
    // 2 awaited at the end.
    for (bool post : {false, true}) {
        auto h = post ? hataAl(Ag::gonder(s.taban(), {{u"a"_s, u"b"_s}}, Ag::panelKimligi, 300ms))
                      : hataAl(Ag::al(s.taban(), Ag::panelKimligi, 300ms));
        QVERIFY(h.has_value());
        QCOMPARE(h->tur(), Ag::AgHatasi::Tur::Sure);
        QCOMPARE(h->metin(), u"Timed out after 300 ms"_s);
    }
    // Aborted: the server sees the connections go away.
    QTRY_COMPARE(s.kopanlar, 2);
}

void TestAg::baglantiYok()
{
    QTcpServer kapali;
    // Port 0 lets the system pick a free port. Once the listener is closed nothing answers there,
    // so the connection is refused at once and the 5 s limit plays no part.
    kapali.listen(QHostAddress::LocalHost, 0);
    const quint16 port = kapali.serverPort();
    kapali.close();
    const auto h = hataAl(Ag::al(QUrl(u"http://127.0.0.1:%1/"_s.arg(port)), Ag::panelKimligi, 5s));
    QVERIFY(h.has_value());
    QCOMPARE(h->tur(), Ag::AgHatasi::Tur::Baglanti);
    QCOMPARE(h->metin(), u"Connection refused"_s);
}

void TestAg::akarakAlinir()
{
    // Bigger than what may wait in the reply: it comes in pieces, whole and
    // in order, compressed or not.
    QByteArray acik;
    // A running count (0,1,2,...) makes every stretch of the body different, so a lost, repeated
    // or swapped piece shows up in the comparison; a constant filler could hide it.
    for (int i = 0; acik.size() < 3 * 1024 * 1024; ++i)
        acik += QByteArray::number(i) + ',';
    DenemeSunucusu s;
    s.cevapla("/liste", [&](const DenemeIstegi &, QTcpSocket *k) { DenemeSunucusu::yanitYaz(k, 200, acik); });
    s.cevapla("/sikistirilmis", [&](const DenemeIstegi &, QTcpSocket *k) {
        DenemeSunucusu::yanitYaz(k, 200, deflate(acik), "Content-Encoding: deflate\r\n");
    });
    s.cevapla("/yok", DenemeSunucusu::sabit(404, "not here"));
    // Both paths must hand over the same plain bytes and tell the end once. The number of pieces
    // is checked for the uncompressed path only.
    for (const QString &yol : {u"liste"_s, u"sikistirilmis"_s}) {
        auto alici = std::make_shared<DenemeAlici>();
        bekle(Ag::alAkarak(s.taban().resolved(QUrl(yol)), Ag::yayinKimligi, 5s, Ag::Hat::Katalog, alici));
        QCOMPARE(alici->alinan, acik);
        QCOMPARE(alici->sonlar, 1);
        if (yol == u"liste")
            QVERIFY(alici->bloklar > 1);
    }

    // Another status: an HTTP failure, and no body taken for the list.
    auto alici = std::make_shared<DenemeAlici>();
    auto h = hataAl(Ag::alAkarak(s.taban().resolved(QUrl(u"yok"_s)), Ag::yayinKimligi, 5s, Ag::Hat::Katalog, alici));
    QVERIFY(h.has_value());
    QCOMPARE(h->tur(), Ag::AgHatasi::Tur::Durum);
    QCOMPARE(h->durum(), 404);
    QVERIFY(alici->alinan.isEmpty());
    QCOMPARE(alici->sonlar, 0);

    // The receiver gives up: its failure reaches the caller, the transfer
    // stops (the server sees the connection go), the end is never told.
    DenemeSunucusu damla;
    // At one byte every 5 ms this body would last 500 s, while the receiver gives up at 10 bytes,
    // after roughly 50 ms. The failure therefore comes well before the 5 s limit, and the server
    // cannot have finished by itself.
    damla.cevapla({}, DenemeSunucusu::damla(100000, 5));
    alici = std::make_shared<DenemeAlici>(10);
    try {
        bekle(Ag::alAkarak(damla.taban(), Ag::yayinKimligi, 5s, Ag::Hat::Katalog, alici));
        QFAIL("the receiver's failure was lost");
    } catch (const std::runtime_error &e) {
        // The exception thrown inside al() must arrive with its own type and text, not wrapped in
        // an AgHatasi. QCOMPARE compares the characters of C strings here, not the pointers.
        QCOMPARE(e.what(), "enough");
    }
    QCOMPARE(alici->sonlar, 0);
    QTRY_COMPARE(damla.kopanlar, 1);
}

void TestAg::indirmeBloklari()
{
    // Declared before the server so that they outlive it: its handler and the delayed write refer
    // to them.
    const QByteArray parca1(3000, 'a'), parca2(2000, 'b');
    DenemeSunucusu s;
    s.cevapla({}, [&](const DenemeIstegi &, QTcpSocket *k) {
        k->write("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\nConnection: close\r\n\r\n" + parca1);
        // The pause splits the body, so the client has to wait in mid-download. With the socket as
        // context, the timer is dropped if the socket goes first.
        QTimer::singleShot(100, k, [k, &parca2] {
            k->write(parca2);
            k->disconnectFromHost();
        });
    });
    auto indirme = bekle(Ag::Indirme::ac(s.taban(), Ag::indirmeKimligi, 2s));
    QCOMPARE(indirme->durum(), 200);
    QCOMPARE(indirme->uzunluk(), 5000);
    QByteArray toplam;
    // An empty optional marks the normal end of the body. Where one block stops and the next
    // starts is not fixed, so only the joined bytes are compared.
    while (auto blok = bekle(indirme->sonraki()))
        toplam += *blok;
    QCOMPARE(toplam, parca1 + parca2);
    QCOMPARE(s.istekler.value(0).baslik("User-Agent"), QByteArray("TovarinMasaustu/1.2.1"));
}

void TestAg::indirmeBlokGecikirse()
{
    DenemeSunucusu s;
    s.cevapla({}, [](const DenemeIstegi &, QTcpSocket *k) {
        // No Content-Length: the end is the connection's end.
        k->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nilk");
    });
    // The server sends three bytes and then keeps the connection open. Without a length, silence
    // must not count as the end, or a cut download would look complete. The loop should receive
    // "ilk" first and then get the timeout as an exception.
    auto indirme = bekle(Ag::Indirme::ac(s.taban(), Ag::indirmeKimligi, 300ms));
    QCOMPARE(indirme->uzunluk(), -1);
    QByteArray alinan;
    try {
        while (auto blok = bekle(indirme->sonraki()))
            alinan += *blok;
        QFAIL("a stalled body ended normally");
    } catch (const Ag::AgHatasi &h) {
        QCOMPARE(h.tur(), Ag::AgHatasi::Tur::Sure);
    }
    QCOMPARE(alinan, QByteArray("ilk"));
}

void TestAg::indirmeBirakilincaBaglantiKapanir()
{
    DenemeSunucusu s;
    s.cevapla({}, DenemeSunucusu::damla(100000, 5));
    {
        // The inner scope is the point of the test: leaving it drops the download with most of its
        // body unsent, and that alone must close the connection. The server sees this only when
        // events are processed, hence the polling check afterwards.
        auto indirme = bekle(Ag::Indirme::ac(s.taban(), Ag::indirmeKimligi, 2s));
        QCOMPARE(indirme->durum(), 200);
        QVERIFY(bekle(indirme->sonraki()).has_value());
    }
    QTRY_COMPARE(s.kopanlar, 1);
}

void TestAg::indirmeBaglantiYok()
{
    QTcpServer kapali;
    kapali.listen(QHostAddress::LocalHost, 0);
    const quint16 port = kapali.serverPort();
    kapali.close();
    // Opening is what fails here, so the caller never gets a download object to ask for blocks.
    const auto h = hataAl(Ag::Indirme::ac(QUrl(u"http://127.0.0.1:%1/x.dmg"_s.arg(port)), Ag::indirmeKimligi, 2s));
    QVERIFY(h.has_value());
    QCOMPARE(h->tur(), Ag::AgHatasi::Tur::Baglanti);
}

void TestAg::katiUtf8_data()
{
    QTest::addColumn<QByteArray>("girdi");
    // The offset of the first byte of the bad sequence, not of the place where decoding got stuck:
    // "abc" followed by a cut three-byte character gives 3, although the input ends at 5.
    QTest::addColumn<int>("hataKonumu"); // -1: valid
    QTest::newRow("ascii") << QByteArray("{\"a\":1}") << -1;
    QTest::newRow("turkish") << QByteArray("\"\xC3\xA7\xC4\xB1\"") << -1;
    QTest::newRow("4-byte") << QByteArray("x\xF0\x9F\x93\xBA") << -1;
    QTest::newRow("lone continuation") << QByteArray("abcdefghij\x80") << 10;
    // A two-byte spelling of the slash, which fits in one byte; UTF-8 allows only the shortest
    // form.
    QTest::newRow("overlong") << QByteArray("\xC0\xAF") << 0;
    QTest::newRow("surrogate") << QByteArray("ab\xED\xA0\x80") << 2;
    QTest::newRow("truncated at end") << QByteArray("abc\xE2\x82") << 3;
    // These bytes would decode to U+110000, one past the last code point.
    QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << 0;
    QTest::newRow("latin-1 byte") << QByteArray("caf\xE9") << 3;
}

// The yes-or-no check and the throwing decoder must agree on every row. Bad input that is accepted
// fails on the comparison with -1, and good input that is refused fails on the message, which
// would have to name byte -1.
void TestAg::katiUtf8()
{
    QFETCH(QByteArray, girdi);
    QFETCH(int, hataKonumu);
    QCOMPARE(Ag::gecerliUtf8(girdi.constData(), girdi.size()), hataKonumu < 0);
    try {
        const QString s = Ag::katiUtf8(girdi);
        QCOMPARE(hataKonumu, -1);
        QCOMPARE(s.toUtf8(), girdi);
    } catch (const Ag::AgHatasi &h) {
        QCOMPARE(h.tur(), Ag::AgHatasi::Tur::Bicim);
        QCOMPARE(h.metin(), u"Invalid UTF-8 at byte %1"_s.arg(hataKonumu));
    }
}

void TestAg::onarUtf8_data()
{
    QTest::addColumn<QByteArray>("girdi");
    QTest::addColumn<QByteArray>("beklenen");
    // U+FFFD, the replacement character, in UTF-8. The rows below fix how many of them each kind
    // of damage produces.
    const QByteArray r("\xEF\xBF\xBD");
    QTest::newRow("valid unchanged") << QByteArray("\xC3\xA7ok") << QByteArray("\xC3\xA7ok");
    QTest::newRow("latin-1 name") << QByteArray("Caf\xE9 TV") << "Caf" + r + " TV";
    // E2 82 is a correct beginning of a three-byte character, so the two bytes together become one
    // mark and the z after them is kept.
    QTest::newRow("truncated 3-byte is one") << QByteArray("a\xE2\x82z") << "a" + r + "z";
    QTest::newRow("each bad lead byte") << QByteArray("\xFF\xFE") << r + r;
    // A0 may not follow ED, so ED is replaced alone; the two bytes left over are stray
    // continuations and get a mark each.
    QTest::newRow("surrogate: three") << QByteArray("\xED\xA0\x80") << r + r + r;
    QTest::newRow("at end") << QByteArray("ok\xF0\x9F\x93") << "ok" + r;
}

void TestAg::onarUtf8()
{
    QFETCH(QByteArray, girdi);
    QFETCH(QByteArray, beklenen);
    const QByteArray sonuc = Ag::onarUtf8(girdi);
    // Whatever the repair returns must also pass the strict check, so repaired text can go on to
    // code that insists on valid UTF-8.
    QCOMPARE(sonuc, beklenen);
    QVERIFY(Ag::gecerliUtf8(sonuc.constData(), sonuc.size()));
}

// Sockets and timers need an application object with an event loop, but no display.
QTEST_GUILESS_MAIN(TestAg)
#include "test_ag.moc"

// The local operator's fault injection: each fault mode does what it says,
// only on the paths its pattern names, as often as it was asked to.
#include "istemci.h"
#include "yerel_operator.h"

#include <httplib.h>

#include <QJsonObject>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>

// Arms faults on a running operator with arizaEkle and checks what a client then receives over
// HTTP. A fault is a pattern for the request, a kind, a value, a repeat count and sometimes a
// body; a count of 0 keeps it until it is removed. The ariza test goes through the kinds row by
// row, and the others cover exact byte counts, repeats, pattern matching and media streams. The
// tests share one operator, so cleanup removes the faults after each of them.
class TestOperatorAriza : public QObject
{
    Q_OBJECT

    YerelOperator m_op;
    // Used for the ordinary requests; tests where a reused connection would matter make a manager
    // of their own.
    QNetworkAccessManager m_nam;
    // The password, set in initTestCase; _adres puts it in place of "@".
    QString m_s;

    // Takes yol by value because replace changes the string.
    QUrl _adres(QString yol) const { return m_op.panelAdresi().resolved(QUrl(yol.replace(u"@"_s, m_s))); }
    QUrl _eylem(const QString &eylem) const
    {
        return _adres(u"/player_api.php?username=demo&password=@&action="_s + eylem);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_op.baslat());
        m_s = m_op.sifre();
    }

    // Qt Test calls this after each data row as well as after each plain test, so a fault with
    // count 0, or one that was never used up, cannot reach the next row.
    void cleanup() { QVERIFY(m_op.arizalariTemizle()); }

    // The meaning of deger depends on tur: a status for durum, bytes for kesik and takil,
    // milliseconds for gecikme, bytes per second for yavas. For kesik, 0 stands for half of the
    // body.
    void ariza_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<qint64>("deger");
        QTest::addColumn<QString>("govde");
        QTest::addColumn<QString>("yol");
        const QString kategoriler = u"/player_api.php?username=demo&password=@&action=get_vod_categories"_s;
        const QString kanallar = u"/player_api.php?username=demo&password=@&action=get_live_streams"_s;
        const QString surum = u"/api/v1/surum-platform?platform=mac-arm"_s;
        QTest::newRow("status code") << u"durum"_s << qint64(503) << QString() << kategoriler;
        QTest::newRow("status code with a body") << u"durum"_s << qint64(403) << u"{\"durum\":\"pasif\"}"_s << surum;
        QTest::newRow("garbage") << u"cop"_s << qint64(0) << QString() << kategoriler;
        QTest::newRow("wrong kind: object for an array") << u"yanlis_tur"_s << qint64(0) << QString() << kategoriler;
        QTest::newRow("wrong kind: array for an object") << u"yanlis_tur"_s << qint64(0) << QString() << surum;
        QTest::newRow("wrong kind: given text") << u"yanlis_tur"_s << qint64(0) << u"\"ok\""_s << surum;
        QTest::newRow("truncated") << u"kesik"_s << qint64(100) << QString() << kanallar;
        QTest::newRow("truncated at half") << u"kesik"_s << qint64(0) << QString() << kanallar;
        QTest::newRow("connection dropped") << u"kopar"_s << qint64(0) << QString() << kategoriler;
        QTest::newRow("delay") << u"gecikme"_s << qint64(600) << QString() << kategoriler;
        QTest::newRow("slow trickle") << u"yavas"_s << qint64(1000) << QString() << kategoriler;
        QTest::newRow("stall after N bytes") << u"takil"_s << qint64(100) << QString() << kanallar;
    }

    // Makes the same request three times: before the fault as a reference, with the fault armed,
    // and after it is spent or removed, when the first body has to come back.
    void ariza()
    {
        QFETCH(QString, tur);
        QFETCH(qint64, deger);
        QFETCH(QString, govde);
        QFETCH(QString, yol);
        const auto normal = istek(m_nam, _adres(yol));
        QCOMPARE(normal.durum, 200);
        // Qt silently sends a request again (twice) when its connection drops
        // before any answer, so that fault stays until cleared here.
        const int kez = tur == u"kopar"_s ? 0 : 1;
        // Uses the last query parameter as the pattern, escaped to match literally: the categories
        // address gives action=get_vod_categories. An address without a query would be used whole.
        const QString desen
            = QRegularExpression::escape(yol.section(u'?', 1).isEmpty() ? yol : yol.section(u'?', 1).section(u'&', -1));
        const qint64 id = m_op.arizaEkle(desen, tur, deger, kez, govde);
        QVERIFY(id > 0);
        // A fresh connection: on a reused one Qt silently repeats a request
        // whose connection dropped, and a one-shot fault would go unseen.
        QNetworkAccessManager taze;
        // Two seconds are enough for the 600 ms delay and the trickle, and end the wait in the
        // stalled row.
        const auto c = istek(taze, _adres(yol), nullptr, 2000);

        if (tur == u"durum"_s) {
            QCOMPARE(c.durum, int(deger));
            if (!govde.isEmpty())
                QCOMPARE(c.govde, govde.toUtf8());
        } else if (tur == u"cop"_s) {
            QCOMPARE(c.durum, 200);
            QVERIFY(c.json().isNull());
            auto utf8 = QStringDecoder(QStringDecoder::Utf8);
            // The decoder notes errors while it decodes, so hasError means something only after
            // this call.
            const QString metin = utf8.decode(c.govde);
            QVERIFY(utf8.hasError());
            QVERIFY(!metin.isEmpty());
        } else if (tur == u"yanlis_tur"_s) {
            QCOMPARE(c.durum, 200);
            if (!govde.isEmpty())
                QCOMPARE(c.govde, govde.toUtf8());
            else
                QCOMPARE(c.json().isArray(), normal.json().isObject());
            QVERIFY(!c.govde.isEmpty());
        } else if (tur == u"kesik"_s) {
            // Qt 6.4 reports no error for a body cut short by the server's
            // close: what arrives is shorter than announced and not JSON.
            QVERIFY(!c.zamanAsimi);
            QCOMPARE(c.durum, 200);
            QVERIFY(c.govde.size() < normal.govde.size());
            QVERIFY(c.json().isNull());
        } else if (tur == u"kopar"_s) {
            // istek reports 0 when no status line arrived.
            QCOMPARE(c.durum, 0);
            QVERIFY(c.hata != QNetworkReply::NoError);
            QVERIFY(c.govde.isEmpty());
        } else if (tur == u"gecikme"_s) {
            QVERIFY(c.sureMs >= deger);
            QCOMPARE(c.govde, normal.govde);
        } else if (tur == u"yavas"_s) {
            QCOMPARE(c.govde, normal.govde);
            // 378 bytes at 1000 bytes a second come in several pieces.
            QVERIFY(c.parcaSayisi >= 3);
            // 378 bytes at that rate take about 378 ms; the lower bound of 250 leaves room for a
            // first piece sent at once.
            QVERIFY(c.sureMs >= 250);
        } else if (tur == u"takil"_s) {
            // Headers and 100 bytes, then an open connection with no data.
            QVERIFY(c.zamanAsimi);
            // The status came before the stall, so it is there even though istek gave up waiting.
            QCOMPARE(c.durum, 200);
        }
        // A fault with count 0 never runs out, so it has to go before the request below can
        // succeed.
        if (kez == 0)
            QVERIFY(m_op.arizaSil(id));
        // One-shot: the next request is answered normally.
        const auto sonra = istek(m_nam, _adres(yol));
        QCOMPARE(sonra.durum, 200);
        QCOMPARE(sonra.govde, normal.govde);
    }

    void takilanYayinBaytSayisi()
    {
        // Stalls are judged without compression, byte for byte.
        QVERIFY(m_op.arizaEkle(u"get_live_streams"_s, u"takil"_s, 100) > 0);
        httplib::Client c(m_op.panelAdresi().host().toStdString(), m_op.panelAdresi().port());
        // Ends the read after one second without data, since the stalled connection stays open.
        c.set_read_timeout(1, 0);
        std::string alinan;
        int durum = 0;
        const auto r = c.Get(
            _eylem(u"get_live_streams"_s).toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).toStdString(),
            [&](const httplib::Response &y) {
                // Keeps the status here, because the result of a read that timed out holds no
                // response. Returning true lets the transfer go on.
                durum = y.status;
                return true;
            },
            [&](const char *d, size_t n) {
                alinan.append(d, n);
                return true;
            });
        // The transfer has to fail: a result would mean the body came to a regular end.
        QVERIFY(!r);
        QCOMPARE(durum, 200);
        QCOMPARE(alinan.size(), size_t(100));
    }

    // arizali is how many requests in a row have to fail. With count 0 five are tried, as a sample
    // of no limit.
    void tekrarSayisi_data()
    {
        QTest::addColumn<int>("kez");
        QTest::addColumn<int>("arizali");
        QTest::newRow("one-shot") << 1 << 1;
        QTest::newRow("three times") << 3 << 3;
        QTest::newRow("until cleared") << 0 << 5;
    }

    // After the failing requests one more has to give 200: a limited fault has run out by itself,
    // an unlimited one is removed first.
    void tekrarSayisi()
    {
        QFETCH(int, kez);
        QFETCH(int, arizali);
        const qint64 id = m_op.arizaEkle(u"action=get_series_categories"_s, u"durum"_s, 500, kez);
        QVERIFY(id > 0);
        for (int i = 0; i < arizali; ++i)
            QCOMPARE(istek(m_nam, _eylem(u"get_series_categories"_s)).durum, 500);
        if (kez == 0)
            QVERIFY(m_op.arizaSil(id));
        QCOMPARE(istek(m_nam, _eylem(u"get_series_categories"_s)).durum, 200);
    }

    void yalnizDesenineUyanYol()
    {
        // Count 0 keeps the fault armed, so the two requests that pass show that the pattern did
        // not match, not that the fault was spent.
        QVERIFY(m_op.arizaEkle(u"action=get_vod_streams"_s, u"durum"_s, 502, 0) > 0);
        QCOMPARE(istek(m_nam, _eylem(u"get_vod_categories"_s)).durum, 200);
        QCOMPARE(istek(m_nam, _eylem(u"get_series"_s)).durum, 200);
        QCOMPARE(istek(m_nam, _eylem(u"get_vod_streams"_s)).durum, 502);
        QCOMPARE(istek(m_nam, _eylem(u"get_vod_streams"_s)).durum, 502);
    }

    void gecersizDesenReddedilir()
    {
        // The pattern is not a valid regular expression; the next call has a valid one but an
        // unknown kind. Both give -1 in place of an id.
        QCOMPARE(m_op.arizaEkle(u"(["_s, u"durum"_s, 500), qint64(-1));
        QCOMPARE(m_op.arizaEkle(u"x"_s, u"bilinmeyen"_s, 500), qint64(-1));
    }

    void canliYayinTakilir()
    {
        // A live stream that stops after 20000 bytes but keeps the
        // connection: the viewer's ffmpeg goes when the viewer gives up.
        QVERIFY(m_op.arizaEkle(u"^/live/"_s, u"takil"_s, 20000) > 0);
        // Read before the request, so that the check afterwards does not depend on streams opened
        // earlier.
        const qint64 acilislar = m_op.durum().value(u"canli_istek"_s).toInteger();
        const auto c = istek(m_nam, _adres(u"/live/demo/@/1.ts"_s), nullptr, 3000);
        QCOMPARE(m_op.durum().value(u"canli_istek"_s).toInteger(), acilislar + 1); // counted though faulted
        QVERIFY(c.zamanAsimi);
        QCOMPARE(c.durum, 200);
        QCOMPARE(c.govde.size(), 20000);
        QCOMPARE(c.govde.at(0), char(0x47)); // MPEG-TS sync byte
        // The viewer goes a little after the client hangs up, so the count is polled for up to
        // five seconds; a single reading could come too early.
        QTRY_COMPARE_WITH_TIMEOUT(m_op.durum().value(u"canli_izleyici"_s).toInt(), 0, 5000);
    }

    void filmKesilir()
    {
        QVERIFY(m_op.medyaBekle());
        QVERIFY(m_op.arizaEkle(u"^/movie/"_s, u"kesik"_s, 50000) > 0);
        // A fresh connection for the same reason as in ariza: a repeated request would meet no
        // fault and bring the whole film.
        QNetworkAccessManager taze;
        const auto c = istek(taze, _adres(u"/movie/demo/@/5002.mp4"_s));
        QCOMPARE(c.govde.size(), 50000);
        // The header still announces the full length although 50000 bytes arrive; that difference
        // is how a client can tell the film was cut.
        QVERIFY(c.baslik("content-length").toLongLong() > 50000);
    }
};

QTEST_GUILESS_MAIN(TestOperatorAriza)
#include "test_operator_ariza.moc"

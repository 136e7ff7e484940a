// The stream server's answers read into records: field rules and the loose
// shapes real servers send, from small fixtures.
#include "saat.h"
#include "xtream_okur.h"

#include <QFile>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Missing fixtures end the whole run through qFatal, so no test goes on to compare records against
// an empty body. The bytes pass through XtreamOkur::hazirla before any reader sees them, as the
// readers expect a prepared body: bozukUtf8 shows one refusing raw bytes.
QByteArray fixture(const char *ad)
{
    // TOVARIN_KAYNAK has to expand to a string literal, because it is joined to the path behind it
    // at compile time.
    QFile f(QStringLiteral(TOVARIN_KAYNAK "/tests/fixtures/xtream/") + QString::fromLatin1(ad));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", ad);
    return XtreamOkur::hazirla(f.readAll());
}

// Builds the record by position, so the arguments must stay in the order of Afis's members. Two
// neighbouring texts swapped here would still compile and only show up as failed comparisons.
Afis afis(const char *id, const QString &ad, const char *resim, const char *puan, qint64 eklenme, const char *kat,
          const char *uzanti, bool dizi)
{
    return Afis{QString::fromUtf8(id),     ad,      QString::fromUtf8(resim),
                QString::fromUtf8(puan),   eklenme, QString::fromUtf8(kat),
                QString::fromUtf8(uzanti), dizi};
}

// Built without a zone, so this is noon in the local time of the machine that runs the test.
const QDateTime sabitAn = QDateTime(QDate(2024, 3, 1), QTime(12, 0));

} // namespace

// Each x_data slot fills the table whose rows the slot x then fetches one at a time. The small
// field rules are tested first on plain text, then the readers that turn whole answers into
// records, and last the details, account and guide readers.
class TestXtreamOkur : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test and pins the clock for all of them, so no result can depend
    // on the day the suite runs.
    void initTestCase()
    {
        Saat::ayarla([] { return sabitAn; });
    }
    // Takes the fixed clock out again by setting an empty function, the same way the other tests
    // give the clock back.
    void cleanupTestCase() { Saat::ayarla({}); }

    // Blanks around the number and one leading sign are accepted; anything else in the text means
    // no value at all, not the digits read so far. So "12abc" and "12.5" give nothing instead of
    // 12.
    void tamsayi_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("gecerli");
        QTest::addColumn<qint64>("deger");
        QTest::newRow("plain") << u"1700000000"_s << true << qint64(1700000000);
        QTest::newRow("blanks and sign") << u"  -42\t"_s << true << qint64(-42);
        QTest::newRow("plus") << u"+7"_s << true << qint64(7);
        QTest::newRow("decimal") << u"12.5"_s << false << qint64(0);
        QTest::newRow("empty") << u""_s << false << qint64(0);
        QTest::newRow("sign only") << u"-"_s << false << qint64(0);
        QTest::newRow("word") << u"12abc"_s << false << qint64(0);
        // Twenty nines lie above 9223372036854775807, the largest qint64. The result must be no
        // value, not one that is clamped or wrapped round.
        QTest::newRow("overflow") << u"99999999999999999999"_s << false << qint64(0);
        QTest::newRow("inner blank") << u"1 2"_s << false << qint64(0);
    }
    void tamsayi()
    {
        QFETCH(QString, metin);
        QFETCH(bool, gecerli);
        QFETCH(qint64, deger);
        const QByteArray b = metin.toUtf8();
        // The parser gets a view into b, not a copy, so b has to be a named array that lives
        // through the call.
        const auto n = XtreamOkur::tamsayi({b.constData(), size_t(b.size())});
        QCOMPARE(n.has_value(), gecerli);
        // The value is looked at only for valid rows, since reading an empty optional is
        // undefined. The zeros in the invalid rows are therefore just fillers.
        if (gecerli)
            QCOMPARE(*n, deger);
    }

    // A rating comes out with one decimal, or with none if the number read is whole. Whatever is
    // no positive, finite number gives an empty text.
    void puan_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("whole with decimals") << u"8.0"_s << u"8"_s;
        QTest::newRow("rounded") << u"7.46"_s << u"7.5"_s;
        // Whether a number is whole is settled before rounding: 8.0 is whole and prints as "8",
        // while 7.96 is not and keeps its decimal after rounding, as "8.0".
        QTest::newRow("rounds up to whole") << u"7.96"_s << u"8.0"_s;
        QTest::newRow("zero") << u"0"_s << u""_s;
        QTest::newRow("negative") << u"-1"_s << u""_s;
        QTest::newRow("word") << u"iyi"_s << u""_s;
        // Common number parsers accept "Infinity" and "nan" as floating point values, so parsing
        // without an error is not enough to make a rating.
        QTest::newRow("infinity") << u"Infinity"_s << u""_s;
        QTest::newRow("nan") << u"nan"_s << u""_s;
        QTest::newRow("blanks") << u" 6.5 "_s << u"6.5"_s;
        QTest::newRow("trailing text") << u"6.5/10"_s << u""_s;
        QTest::newRow("empty") << u""_s << u""_s;
    }
    void puan()
    {
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        const QByteArray b = metin.toUtf8();
        QCOMPARE(XtreamOkur::puan({b.constData(), size_t(b.size())}), beklenen);
    }

    // Two sources compete for one duration: a count of seconds and a free text. A usable count
    // above zero wins, otherwise the text is read as a clock or as minutes, and a text of neither
    // form is passed on as it is.
    void sure_data()
    {
        QTest::addColumn<QString>("saniye");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        // 5400 seconds are one hour of 3600 and 1800 left over, hence 1 sa 30 dk.
        QTest::newRow("seconds, hours") << u"5400"_s << u""_s << u"1 sa 30 dk"_s;
        // The two sources disagree on purpose: 2700 seconds are 45 minutes, and the hour in the
        // text must not be used.
        QTest::newRow("seconds, minutes") << u"2700"_s << u"01:00:00"_s << u"45 dk"_s;
        QTest::newRow("zero falls back") << u"0"_s << u"01:05:00"_s << u"1 sa 5 dk"_s;
        QTest::newRow("clock, minutes only") << u""_s << u"00:45:10"_s << u"45 dk"_s;
        // The seconds of a clock are dropped, not rounded: 2:03:59 stays at 3 minutes.
        QTest::newRow("clock, one hour digit") << u""_s << u"2:03:59"_s << u"2 sa 3 dk"_s;
        // Three hour digits do not count as a clock, so the text comes back unchanged instead of
        // as a hundred hours.
        QTest::newRow("three hour digits") << u""_s << u"100:00:00"_s << u"100:00:00"_s;
        // A bare number in the text counts as minutes and is not split into hours, so 95 does not
        // become 1 sa 35 dk.
        QTest::newRow("minutes") << u""_s << u"95"_s << u"95 dk"_s;
        QTest::newRow("letters unchanged") << u"abc"_s << u"1h 40m"_s << u"1h 40m"_s;
        QTest::newRow("nothing") << u""_s << u""_s << u""_s;
    }
    void sure()
    {
        QFETCH(QString, saniye);
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        const QByteArray s = saniye.toUtf8(), m = metin.toUtf8();
        QCOMPARE(XtreamOkur::sure({s.constData(), size_t(s.size())}, {m.constData(), size_t(m.size())}), beklenen);
    }

    // The first run of four digits that reads as 19xx or 20xx is taken, wherever it stands in the
    // text; without one the year is empty.
    void yil_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("date") << u"2014-05-16"_s << u"2014"_s;
        QTest::newRow("inside text") << u"yil 1987 ve 2001"_s << u"1987"_s;
        // The match need not start at the edge of a number: "1201" fails at the first digit, then
        // "2019" fits at the second.
        QTest::newRow("after a digit") << u"12019"_s << u"2019"_s;
        QTest::newRow("other century") << u"1850"_s << u""_s;
        QTest::newRow("empty") << u""_s << u""_s;
    }
    void yil()
    {
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        const QByteArray b = metin.toUtf8();
        QCOMPARE(XtreamOkur::yil({b.constData(), size_t(b.size())}), beklenen);
    }

    // Titles may come in base64 or as plain text with nothing to tell which. The decoder therefore
    // has to hand back its input unchanged whenever decoding does not give a believable text.
    void coz_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("base64") << u"SGFiZXJsZXI="_s << u"Haberler"_s;
        QTest::newRow("turkish letters") << u"xZ5hcmvEsQ=="_s << u"Şarkı"_s;
        QTest::newRow("url-safe alphabet") << u"xZ5hcmvEsQ=="_s.replace(u'+', u'-') << u"Şarkı"_s;
        QTest::newRow("plain") << u"Haberler"_s << u"Haberler"_s;
        QTest::newRow("not utf-8") << u"/w=="_s << u"/w=="_s;
        QTest::newRow("unpadded") << u"SGFiZXJsZXI"_s << u"Haberler"_s;
        QTest::newRow("unpadded, two left") << u"xZ5hcmvEsSE"_s << u"Şarkı!"_s;
        // Nine characters leave one over after two groups of four. One character carries only six
        // bits, less than a byte, so no encoder can produce this length.
        QTest::newRow("bad length") << u"SGFiZXJsZ"_s << u"SGFiZXJsZ"_s;
        // Without padding a word passes only with the zero bits an encoder
        // leaves and no control characters in what it decodes to.
        QTest::newRow("word, bits left over") << u"Cinema"_s << u"Cinema"_s;
        QTest::newRow("word, control characters") << u"ATVHDg"_s << u"ATVHDg"_s;
        // The padding sign is allowed only at the end; here it stands third, so the word is taken
        // as plain text.
        QTest::newRow("padding inside") << u"SG=iZXJs"_s << u"SG=iZXJs"_s;
    }
    void coz()
    {
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        const QByteArray b = metin.toUtf8();
        QCOMPARE(XtreamOkur::coz({b.constData(), size_t(b.size())}), beklenen);
    }

    // The timestamp is tried first and the date text only if that fails. A date with a zone is
    // converted to local time, one without is taken as local already, and if neither can be read
    // there is no time.
    void zaman_data()
    {
        QTest::addColumn<QString>("damga");
        QTest::addColumn<QString>("tarih");
        QTest::addColumn<QDateTime>("beklenen");
        // The "x" in the date column shows that the second text does not matter once the timestamp
        // is good.
        QTest::newRow("timestamp") << u"1700000000"_s << u"x"_s << QDateTime::fromSecsSinceEpoch(1700000000);
        QTest::newRow("blank date time, local")
            << u""_s << u"2024-03-01 20:00:00"_s << QDateTime(QDate(2024, 3, 1), QTime(20, 0));
        QTest::newRow("iso with zone") << u"abc"_s << u"2024-03-01T20:00:00Z"_s
                                       << QDateTime(QDate(2024, 3, 1), QTime(20, 0), Qt::UTC).toLocalTime();
        QTest::newRow("digits only, local")
            << u""_s << u"20240301200000"_s << QDateTime(QDate(2024, 3, 1), QTime(20, 0));
        // 20:00 at three hours ahead of UTC is 17:00 UTC, which is then shown in local time.
        QTest::newRow("digits only, with zone")
            << u"x"_s << u"20240301200000 +0300"_s << QDateTime(QDate(2024, 3, 1), QTime(17, 0), Qt::UTC).toLocalTime();
        QTest::newRow("unreadable") << u""_s << u"yarın"_s << QDateTime();
        // The fourteen digits have the right shape, but month 13 and day 99 do not exist, so shape
        // alone must not pass.
        QTest::newRow("digits, no date") << u""_s << u"20241399000000"_s << QDateTime();
        QTest::newRow("nothing") << u""_s << u""_s << QDateTime();
    }
    void zaman()
    {
        QFETCH(QString, damga);
        QFETCH(QString, tarih);
        QFETCH(QDateTime, beklenen);
        const QByteArray d = damga.toUtf8(), t = tarih.toUtf8();
        const std::optional<QDateTime> z
            = XtreamOkur::zaman({d.constData(), size_t(d.size())}, {t.constData(), size_t(t.size())});
        // No value is compared as an invalid QDateTime, which is what the unreadable rows expect.
        // Two QDateTimes are equal if they mean the same instant, so the rows hold in any zone the
        // machine is set to.
        QCOMPARE(z.value_or(QDateTime()), beklenen);
    }

    // Checks the list record by record and in order. Ids, names and categories are kept as text
    // even where they look like another type, as in "true", "12345" and "5,6".
    void kanallar()
    {
        const QList<Kanal> k = XtreamOkur::kanallar(fixture("canli_kanallar.json"));
        // The long id is 2^53 + 1, the first whole number a double cannot hold. Read through a
        // double it would end in 2 instead of 3. Rows 202 and 203 share a category and differ in
        // the last flag, so that flag does not follow from the category.
        const QList<Kanal> beklenen{
            {u"101"_s, u"TRT 1 HD"_s, u"http://logo/1.png"_s, u"5"_s, u"trt1.tr"_s, false},
            {u"202"_s, u"Radyo Şarkı"_s, u""_s, u"7"_s, u""_s, true},
            {u"203"_s, u"Radyo Büyük Harf"_s, u""_s, u"7"_s, u""_s, false},
            {u"true"_s, u"12345"_s, u""_s, u"5,6"_s, u""_s, false},
            {u"9007199254740993"_s, u"Son ad"_s, u""_s, u""_s, u""_s, false},
        };
        QCOMPARE(k, beklenen);
    }

    // The texts of a big list share blocks: every text must read as the
    // general converter reads it, end in a zero like any QString, outlive
    // its list and its neighbours, and change without touching them.
    void buyukListeMetinleri()
    {
        // The twelve names are used in turn, so very long, short, blank and non-ASCII ones keep
        // meeting as neighbours. With 6000 records each name appears 500 times at different
        // places.
        const QList<QByteArray> adlar{
            QByteArray(3000, 'a') + "ğ", // more than the next block holds
            "TRT 1 HD",
            "  Kanal D  ",
            "Çılgın Şehir Güneşi Yıldızlı Ağaç Işıkları",
            "日本 ニュース",
            "Euro € 24",
            "Ça\\u00e7 \\\"alıntı\\\"",
            "   ",
            "\\t sekme \\n",
            "Emoji 📺 TV",
            QByteArray(9000, 'x'),
            QByteArray("Uzun ") + QByteArray(300, 'y') + QByteArray(" Ğ"),
        };
        QByteArray govde = "[";
        const int adet = 6000;
        for (int i = 0; i < adet; ++i) {
            if (i)
                govde += ',';
            // The doubled backslashes leave JSON escapes in the body, so every logo address
            // arrives with its slashes escaped and must come out plain. The id is written as a
            // number but expected as text.
            govde += "{\"stream_id\":" + QByteArray::number(i) + ",\"name\":\"" + adlar[i % adlar.size()]
                + "\",\"stream_icon\":\"http:\\/\\/logo.example\\/kanal\\/" + QByteArray::number(i)
                + ".png\",\"epg_channel_id\":\"k" + QByteArray::number(i) + ".tr\",\"category_id\":\"3\"}";
        }
        govde += ']';
        QList<Kanal> k = XtreamOkur::kanallar(XtreamOkur::hazirla(govde));
        QCOMPARE(k.size(), adet);

        // Works out the expected name on its own path: first the escapes, then the trimming. The
        // order counts for the name that starts with an escaped tab and ends in an escaped line
        // feed: both must be real blanks before trimmed() can remove them, leaving "sekme".
        const auto beklenenAd = [&](int i) {
            QByteArray ad = adlar[i % adlar.size()];
            ad.replace("\\u00e7", "ç").replace("\\\"", "\"").replace("\\t", "\t").replace("\\n", "\n");
            return QString::fromUtf8(ad).trimmed();
        };
        // Looks at the unit just past the last character, where a QString keeps its closing zero.
        // Empty texts, such as the trimmed blank name, pass without a look at their buffer.
        const auto sifirBitisli = [](const QString &s) { return s.isEmpty() || s.utf16()[s.size()] == 0; };
        for (int i = 0; i < adet; ++i) {
            QCOMPARE(k[i].sid, QString::number(i));
            QCOMPARE(k[i].ad, beklenenAd(i));
            QCOMPARE(k[i].logo, u"http://logo.example/kanal/%1.png"_s.arg(i));
            QCOMPARE(k[i].epgId, u"k%1.tr"_s.arg(i));
            QVERIFY(sifirBitisli(k[i].sid) && sifirBitisli(k[i].ad) && sifirBitisli(k[i].logo)
                    && sifirBitisli(k[i].epgId));
        }

        // A copy changed while its block is shared leaves the others alone.
        QString degisen = k[2].ad;
        degisen.append(u" +1"_s);
        // Record 2 carries the name with blanks around it, so the copy starts from the trimmed
        // "Kanal D" and becomes "Xanal D +1".
        degisen[0] = u'X';
        QCOMPARE(k[2].ad, u"Kanal D"_s);
        // The next record's name is checked too, as a write that missed its own text would most
        // likely hit a neighbour.
        QCOMPARE(k[3].ad, beklenenAd(3));

        // Texts kept after their list is gone stay whole, and the last one
        // left of a block may grow in place.
        QString kalan = k[adet / 2].logo;
        const QString beklenenLogo = kalan;
        // 5999 leaves 11 when divided by 12, so this is the last name of the table: 307
        // characters, with a non-ASCII letter at its end.
        QString son = k[adet - 1].ad;
        const QString beklenenSon = son;
        // Drops the list's hold on all its texts; from here on kalan and son must live by their
        // own references.
        k.clear();
        QCOMPARE(kalan, beklenenLogo);
        QCOMPARE(son, beklenenSon);
        son.append(QString(500, u'z'));
        QCOMPARE(son, beklenenSon + QString(500, u'z'));
        // The other survivor is compared once more after the growth, since 500 characters written
        // in the wrong place could have run over it.
        QCOMPARE(kalan, beklenenLogo);
        QVERIFY(sifirBitisli(son) && sifirBitisli(kalan));
    }

    // Answers of another shape: the details and the guide are empty, the
    // lists are empty only for an empty array or null and fail otherwise.
    void yanlisBicim_data()
    {
        // Every body here is valid JSON; only the shape is wrong. Bodies that are not JSON at all
        // are the matter of bozukJson, and end in a different exception.
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("liste"); // a valid (empty) list
        QTest::newRow("account refused") << QByteArray(R"({"user_info":{"auth":0}})") << false;
        QTest::newRow("null") << QByteArray("null") << true;
        QTest::newRow("text") << QByteArray(R"("Hata")") << false;
        QTest::newRow("empty array") << QByteArray("[]") << true;
    }
    void yanlisBicim()
    {
        QFETCH(QByteArray, govde);
        QFETCH(bool, liste);
        const QByteArray b = XtreamOkur::hazirla(govde);
        if (liste) {
            QVERIFY(XtreamOkur::kanallar(b).isEmpty());
            QVERIFY(XtreamOkur::kategoriler(b).isEmpty());
            QVERIFY(XtreamOkur::filmler(b).isEmpty());
            QVERIFY(XtreamOkur::sonlar(b, true).isEmpty());
        } else {
            // The list readers must not return an empty list here: a refused account would then
            // look like a server without channels. ListeDegil lets the caller tell the two apart.
            QVERIFY_THROWS_EXCEPTION(XtreamOkur::ListeDegil, XtreamOkur::kanallar(b));
            QVERIFY_THROWS_EXCEPTION(XtreamOkur::ListeDegil, XtreamOkur::kategoriler(b));
            QVERIFY_THROWS_EXCEPTION(XtreamOkur::ListeDegil, XtreamOkur::filmler(b));
            QVERIFY_THROWS_EXCEPTION(XtreamOkur::ListeDegil, XtreamOkur::sonlar(b, true));
        }
        // The remaining readers are checked for all four rows, as they treat a wrong shape and an
        // empty answer alike.
        QCOMPARE(XtreamOkur::filmBilgi(b), Bilgi{});
        QCOMPARE(XtreamOkur::diziBilgi(b), DiziBilgi{});
        QVERIFY(XtreamOkur::programlar(b).isEmpty());
    }

    // An invalid body inside an object is still a JSON error, not a reason.
    void nesneIcindeBozukJson()
    {
        // An object keyed by index is an accepted form of a list, so the reader cannot refuse at
        // the first brace. The first record is good and the second lacks its value, so the fault
        // only shows once reading is under way.
        const QByteArray b = XtreamOkur::hazirla(R"({"0":{"stream_id":1},"1":{"stream_id":})");
        try {
            // The returned list is not needed; only the kind of exception counts. ListeDegil is
            // caught first, so it is told apart even if the second clause would match it as well.
            XtreamOkur::kanallar(b);
            QFAIL("no failure");
        } catch (const XtreamOkur::ListeDegil &) {
            QFAIL("taken for a reason");
        } catch (const XtreamOkur::JsonHatasi &) {}
    }

    // An empty body is an error, unlike the word null, which stands for an empty list. The last
    // row starts with a complete list, so the reader has to look past the closing bracket before
    // it accepts anything.
    void bozukJson_data()
    {
        QTest::addColumn<QByteArray>("govde");
        QTest::newRow("cut off") << QByteArray(R"([{"name":"a")");
        QTest::newRow("html") << QByteArray("<html>502</html>");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("trailing garbage") << QByteArray("[] x");
    }
    void bozukJson()
    {
        QFETCH(QByteArray, govde);
        const QByteArray b = XtreamOkur::hazirla(govde);
        QVERIFY_THROWS_EXCEPTION(XtreamOkur::JsonHatasi, XtreamOkur::kanallar(b));
        // The details reader forgives a wrong shape with an empty result, but not broken JSON.
        QVERIFY_THROWS_EXCEPTION(XtreamOkur::JsonHatasi, XtreamOkur::diziBilgi(b));
        try {
            XtreamOkur::filmler(b);
        } catch (const XtreamOkur::JsonHatasi &h) {
            // qstrlen gives 0 for a null pointer too, so both a missing and an empty message fail
            // here.
            QVERIFY(qstrlen(h.what()) > 0);
        }
    }

    // Numbers no parser type can hold keep the digits the server sent,
    // instead of failing the whole list.
    void sigmayanSayilar()
    {
        // The id has 24 digits, more than any 64-bit integer holds, and 1e400 is beyond the range
        // of a double. The name holds a similar number between escaped quotes: whatever is done to
        // keep the big numbers must leave texts alone.
        const QList<Kanal> k = XtreamOkur::kanallar(
            XtreamOkur::hazirla("[{\"stream_id\":123456789012345678901234,\"name\":\"a \\\"1e999\\\" b\","
                                "\"category_id\":-1e400},{\"stream_id\":7,\"name\":\"b\",\"category_id\":5}]"));
        QCOMPARE(k.size(), 2);
        QCOMPARE(k[0].sid, u"123456789012345678901234"_s);
        QCOMPARE(k[0].ad, QStringLiteral("a \"1e999\" b"));
        QCOMPARE(k[0].katId, u"-1e400"_s);
        QCOMPARE(k[1].sid, u"7"_s);
        // Only the size of a number is forgiven, not its form: a leading zero is not valid JSON
        // and still fails the list.
        QVERIFY_THROWS_EXCEPTION(XtreamOkur::JsonHatasi, XtreamOkur::kanallar(XtreamOkur::hazirla("[01]")));
    }

    // Malformed UTF-8 in a name is replaced, the answer is not failed.
    void bozukUtf8()
    {
        // 0xC3 opens a two-byte letter, but 0x28 is a plain "(" and cannot continue it. Only the
        // first byte is replaced, so the name reads A, the replacement character, "(", B, and the
        // record behind it is untouched.
        const QByteArray govde = QByteArray(R"([{"category_id":"1","category_name":"A)") + char(0xC3) + char(0x28)
            + QByteArray(R"(B"},{"category_id":"2","category_name":"Ç"}])");
        const QList<Kategori> k = XtreamOkur::kategoriler(XtreamOkur::hazirla(govde));
        QCOMPARE(k.size(), 2);
        QCOMPARE(k[0].ad, u"A\uFFFD(B"_s);
        QCOMPARE(k[1].ad, u"Ç"_s);
        // Unprepared bytes are not silently accepted either.
        QVERIFY_THROWS_EXCEPTION(XtreamOkur::JsonHatasi, XtreamOkur::kategoriler(govde));
    }

    // A record whose rating or date is of no use stays in the list, with an empty text or 0 in
    // that place.
    void filmler()
    {
        const QList<Afis> f = XtreamOkur::filmler(fixture("filmler.json"));
        const QList<Afis> beklenen{
            afis("1", u"Kış Uykusu"_s, "http://p/1.jpg", "8", 1700000000, "3", "mkv", false),
            afis("2", u"Çiçek"_s, "", "7.5", 1700000500, "3", "mp4", false),
            afis("3", u"Puansız"_s, "", "", 1600000000, "4", "", false),
            afis("4", u"Eksi"_s, "", "", 0, "", "", false),
            afis("5", u"Kelime"_s, "", "", 0, "", "", false),
            afis("6", u"Sonsuz"_s, "", "", 1700000000, "", "", false),
        };
        QCOMPARE(f, beklenen);
    }

    // Here the extension is left empty and record 13 has no date, while sonlar gets "mkv" for
    // record 11 and a date for record 13 out of the same fixture. The two readers follow different
    // rules on purpose in these tests, so one cannot stand in for the other.
    void diziler()
    {
        const QList<Afis> d = XtreamOkur::diziler(fixture("diziler.json"));
        const QList<Afis> beklenen{
            afis("11", u"Diriliş"_s, "http://p/d.jpg", "9", 1650000000, "8", "", true),
            afis("12", u"Yeni Dizi"_s, "", "6.5", 1750000000, "8", "", true),
            afis("13", u"Tarihsiz"_s, "", "", 0, "", "", true),
        };
        QCOMPARE(d, beklenen);
    }

    void sonlar()
    {
        // Newest first, server order among equals, names untrimmed.
        const QList<Afis> f = XtreamOkur::sonlar(fixture("filmler.json"), false, 3);
        // Record 2 is 500 seconds newer than the rest. Records 1 and 6 share the date 1700000000,
        // so their places are decided by the order in the answer.
        QCOMPARE(f.size(), 3);
        QCOMPARE(f[0].id, u"2"_s);
        QCOMPARE(f[1], afis("1", u" Kış Uykusu "_s, "http://p/1.jpg", "8", 1700000000, "3", "mkv", false));
        QCOMPARE(f[2].id, u"6"_s);
        // Without a count the whole fixture comes back, so the default limit must not be below
        // six.
        QCOMPARE(XtreamOkur::sonlar(fixture("filmler.json"), false).size(), 6);

        // "added" wins over "last_modified"; the extension is kept.
        const QList<Afis> d = XtreamOkur::sonlar(fixture("diziler.json"), true);
        QCOMPARE(d.size(), 3);
        // Record 13 leads with its date of 1900000000, though the plain series list gives it 0.
        QCOMPARE(d[0], afis("13", u"Tarihsiz"_s, "", "", 1900000000, "", "", true));
        QCOMPARE(d[1].id, u"12"_s);
        QCOMPARE(d[2], afis("11", u" Diriliş "_s, "http://p/d.jpg", "9", 1650000000, "8", "mkv", true));
    }

    // One pass gives the whole list and its newest items, exactly as the two
    // readers give them on their own.
    void afislerVeSonlar_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<bool>("dizi");
        QTest::newRow("filmler") << u"filmler.json"_s << false;
        QTest::newRow("diziler") << u"diziler.json"_s << true;
    }

    void afislerVeSonlar()
    {
        QFETCH(QString, dosya);
        QFETCH(bool, dizi);
        // The array made by toUtf8 lives until the end of this statement, so the pointer into it
        // stays valid throughout the call.
        const QByteArray b = fixture(dosya.toUtf8().constData());
        const auto [liste, yeniler] = XtreamOkur::afislerVeSonlar(b, dizi, 3);
        // Guards the comparison below, which two empty lists would pass as well.
        QVERIFY(!liste.isEmpty());
        // For series the two results differ in date, extension and trimming, so the single pass
        // has to keep both sets of rules apart for the same element.
        QVERIFY(liste == (dizi ? XtreamOkur::diziler(b) : XtreamOkur::filmler(b)));
        QCOMPARE(yeniler.size(), 3);
        QVERIFY(yeniler == XtreamOkur::sonlar(b, dizi, 3));
    }

    // A big answer is read in runs of whole elements: the same records and
    // the same newest items as read whole, whatever the run length, and the
    // same refusal of what is not valid (the runs are never more lenient).
    void parcaParca_data()
    {
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("gecerli");
        // Both marks are filled in per record; %1 occurs twice, as id and as part of the name, and
        // replace() changes both.
        const QByteArray film = "{\"stream_id\":%1,\"name\":\"F%1\",\"added\":\"%2\",\"container_extension\":\"mp4\"}";
        const auto filmler = [&](int n) -> QByteArray {
            // Blanks and line breaks before the bracket, between the elements and after the end
            // make sure that the places to cut are not found by fixed distances.
            QByteArray b = " [\n";
            for (int i = 1; i <= n; ++i) {
                if (i > 1)
                    b.append(",\n ");
                // The dates go round five values: 1002, 1004, 1001, 1003, 1000 for records 1 to 5,
                // then again. Records 2, 7, 12, 17 and 22 all have 1004, so the five newest are a
                // pure tie that only the server's order can settle.
                b.append(QByteArray(film)
                             .replace("%1", QByteArray::number(i))
                             .replace("%2", QByteArray::number(1000 + (i * 7) % 5)));
            }
            b.append("\n] ");
            return b;
        };
        QTest::newRow("plain, equal dates in server order") << filmler(40) << true;
        // Whether a quote ends a text depends on the backslashes before it. The second name ends
        // in two, an escaped backslash, so its quote closes the text. The third has three before
        // its inner quote, so that one is escaped and the "]," behind it still belongs to the
        // name.
        QTest::newRow("brackets, commas, quotes and escapes in texts")
            << QByteArray("[{\"stream_id\":1,\"name\":\"a],[{\\\"b\\\",}\",\"added\":\"5\"},"
                          "{\"stream_id\":2,\"name\":\"c\\\\\",\"added\":\"6\"},{\"stream_id\":3,\"name\":\"\\\\\\\"],"
                          "\",\"added\":\"6\"}]")
            << true;
        // Inside the name stands a brace, a comma and a brace, just like the border between two
        // records. A cut there would tear the first record apart.
        QTest::newRow("an element's end and start inside a text")
            << QByteArray("[{\"stream_id\":1,\"name\":\"a\\\"},{\\\"b\",\"added\":\"5\"},{\"stream_id\":2}]") << true;
        // Only commas directly in the outer list separate elements; those in the nested arrays do
        // not. Elements that are not records must not make the answer invalid.
        QTest::newRow("nested values and other elements")
            << QByteArray("[{\"stream_id\":1,\"x\":[1,{\"y\":[2,3]}],\"added\":\"1\"},null,7,\"s\",[1,2],"
                          "{\"stream_id\":2,\"name\":\"n\",\"added\":\"9\"},{}]")
            << true;
        QTest::newRow("empty list") << QByteArray("[ ]") << true;
        // In this row and the next two each element is valid by itself and only the commas are
        // wrong. Checking each run alone would miss that, so the places between the runs need
        // checking too.
        QTest::newRow("trailing comma") << QByteArray("[{\"stream_id\":1},{\"stream_id\":2},]") << false;
        QTest::newRow("leading comma") << QByteArray("[,{\"stream_id\":1},{\"stream_id\":2}]") << false;
        QTest::newRow("two commas") << QByteArray("[{\"stream_id\":1},,{\"stream_id\":2}]") << false;
        QTest::newRow("after its end") << QByteArray("[{\"stream_id\":1},{\"stream_id\":2}] x") << false;
        QTest::newRow("never closed") << QByteArray("[{\"stream_id\":1},{\"stream_id\":2}") << false;
        QTest::newRow("text never closed") << QByteArray("[{\"stream_id\":1},{\"stream_id\":\"2}]") << false;
        // Three brackets open and three close, so merely counting the depth would come out at
        // zero. The kinds have to match as well.
        QTest::newRow("brackets that do not pair") << QByteArray("[{\"stream_id\":1],{\"stream_id\":2}]") << false;
        QTest::newRow("closed by a brace") << QByteArray("[{\"stream_id\":1},{\"stream_id\":2}}") << false;
        // This form has no outer list to cut, yet it must give the same result for every run
        // length.
        QTest::newRow("an object keyed by index")
            << QByteArray("{\"1\":{\"stream_id\":2,\"added\":\"3\"},\"0\":{\"stream_id\":1,\"added\":\"3\"}}") << true;
        QTest::newRow("nothing") << QByteArray(" ") << false;
    }

    void parcaParca()
    {
        QFETCH(QByteArray, govde);
        QFETCH(bool, gecerli);
        const QByteArray b = XtreamOkur::hazirla(govde);
        std::optional<std::pair<QList<Afis>, QList<Afis>>> butun;
        try {
            // A run length greater than the body leaves nothing to cut, so this result is the
            // measure for all the others.
            butun = XtreamOkur::afislerVeSonlar(b, false, 5, b.size() + 1);
        } catch (const XtreamOkur::JsonHatasi &) {}
        QCOMPARE(butun.has_value(), gecerli);
        // 0 and 1 ask for the shortest runs possible. A record of the plain row takes about 70
        // bytes, so 7 and 40 end inside one, and 300 takes in several at once.
        for (qsizetype parca : {0, 1, 7, 40, 300}) {
            if (!butun) {
                QVERIFY_THROWS_EXCEPTION(XtreamOkur::JsonHatasi, XtreamOkur::afislerVeSonlar(b, false, 5, parca));
                // A refused body has no result to compare with, and butun must not be read while
                // it is empty.
                continue;
            }
            const auto [liste, yeniler] = XtreamOkur::afislerVeSonlar(b, false, 5, parca);
            QVERIFY2(liste == butun->first, qPrintable(u"runs of %1 bytes"_s.arg(parca)));
            QVERIFY2(yeniler == butun->second, qPrintable(u"runs of %1 bytes"_s.arg(parca)));
        }
        // As it comes from the network: in pieces that cut texts, escapes
        // and brackets anywhere.
        for (qsizetype parca : {0, 7, 300}) {
            // With pieces of one byte every escape and every pair of brackets is split; the larger
            // sizes move the cuts to other places.
            for (qsizetype blok : {1, 2, 5, 64}) {
                const QString ne = u"runs of %1 bytes, pieces of %2"_s.arg(parca).arg(blok);
                // A new stream for each combination, since it carries what it has read from one
                // piece to the next.
                XtreamOkur::AfisAkisi akis(false, 5, parca);
                std::optional<XtreamOkur::AfislerVeSonlar> sonuc;
                try {
                    // The pieces come from govde and not from the prepared b, as they would arrive
                    // from the network. The last one may be shorter, hence the std::min.
                    for (qsizetype i = 0; i < govde.size(); i += blok)
                        akis.ekle(QByteArrayView(govde).sliced(i, std::min(blok, govde.size() - i)));
                    // Has to follow the last piece: only then can an answer that was never closed
                    // be told from one still on its way. A refusal may come from either call, so
                    // both stand in the try block.
                    sonuc = akis.bitir();
                } catch (const XtreamOkur::JsonHatasi &) {}
                QVERIFY2(sonuc.has_value() == gecerli, qPrintable(ne));
                if (sonuc) {
                    QVERIFY2(sonuc->first == butun->first, qPrintable(ne));
                    QVERIFY2(sonuc->second == butun->second, qPrintable(ne));
                }
            }
        }
    }

    // The texts of the details come ready for display: a duration in hours and minutes, a year
    // alone, and one address for the background.
    void filmBilgi()
    {
        const Bilgi b = XtreamOkur::filmBilgi(fixture("film_bilgi.json"));
        QCOMPARE(b.konu, u"Bir kasaba öyküsü."_s);
        QCOMPARE(b.oyuncular, u"Haluk B."_s);
        QCOMPARE(b.yonetmen, u"Nuri"_s);
        QCOMPARE(b.tarz, u"Dram"_s);
        QCOMPARE(b.yil, u"2014"_s);
        QCOMPARE(b.sure, u"1 sa 30 dk"_s);
        QCOMPARE(b.puan, u"8.0"_s);
        QCOMPARE(b.resim, u"http://p/b.jpg"_s);
        QCOMPARE(b.arkaPlan, u"http://p/bd1.jpg"_s);
        QCOMPARE(b.uzanti, u"mkv"_s);

        // [] in place of the "info" and "movie_data" objects
        QCOMPARE(XtreamOkur::filmBilgi(fixture("film_bilgi_bos.json")), Bilgi{});
    }

    void diziBilgiSezonlu()
    {
        const DiziBilgi d = XtreamOkur::diziBilgi(fixture("dizi_bilgi_sezonlu.json"));
        QCOMPARE(d.bilgi.konu, u"Konu"_s);
        QCOMPARE(d.bilgi.sure, u"45 dk"_s);
        QCOMPARE(d.bilgi.yil, u"2019"_s);
        QCOMPARE(d.bilgi.arkaPlan, u""_s);
        QCOMPARE(d.bilgi.resim, u"http://p/m.jpg"_s);
        QCOMPARE(d.bilgi.uzanti, u""_s);
        // The seasons are ordered as numbers; as texts, 10 would come before 2.
        QCOMPARE(d.sezonlar.keys(), (QList<int>{1, 2, 10}));
        const QList<Bolum> on = d.sezonlar.value(10);
        QCOMPARE(on.size(), 2);
        QCOMPARE(on[0], (Bolum{u"1000"_s, 10, 1, u""_s, u""_s, u"45 dk"_s, u"Açılış"_s, u"http://p/e.jpg"_s}));
        QCOMPARE(on[1], (Bolum{u"1001"_s, 10, 2, u"Onuncu iki"_s, u"mkv"_s, u""_s, u""_s, u""_s}));
        // value() gives a default for a season or an episode that is not there, so a missing one
        // fails the comparison instead of reading outside the list.
        QCOMPARE(d.sezonlar.value(2).value(0).sure, u"45 dk"_s);
        // no "season": season 1; an unreadable number: 0
        QCOMPARE(d.sezonlar.value(1), (QList<Bolum>{{u"x1"_s, 1, 0, u""_s, u""_s, u"1h 40m"_s, u""_s, u""_s}}));
    }

    // The second form of the same answer, read into the same map of seasons. Its general details
    // are empty, which must not keep the episodes from being read.
    void diziBilgiDizili()
    {
        const DiziBilgi d = XtreamOkur::diziBilgi(fixture("dizi_bilgi_dizili.json"));
        QCOMPARE(d.bilgi, Bilgi{});
        QCOMPARE(d.sezonlar.keys(), (QList<int>{1, 3}));
        QStringList ids;
        for (const Bolum &b : d.sezonlar.value(1))
            ids << b.id;
        // Comparing the ids as one list checks the number and the order of the episodes together.
        QCOMPARE(ids, (QStringList{u"a0"_s, u"a1"_s, u"a2"_s}));
        QCOMPARE(d.sezonlar.value(3).value(0).id, u"b1"_s);
    }

    // The fields of user_info are looked up directly in the result, without the object around
    // them. metinBicimi then turns whatever type a field has into text.
    void hesap()
    {
        const QVariantMap h = XtreamOkur::hesap(XtreamOkur::hazirla(
            R"({"user_info":{"username":"ali","exp_date":1735689600,"is_trial":"0","x":null,"y":[1,2.5]},"server_info":{}})"));
        // The number has to come out as plain digits, without an exponent or decimals.
        QCOMPARE(XtreamOkur::metinBicimi(h.value(u"exp_date"_s)), u"1735689600"_s);
        QCOMPARE(XtreamOkur::metinBicimi(h.value(u"username"_s)), u"ali"_s);
        QCOMPARE(XtreamOkur::metinBicimi(h.value(u"x"_s)), u""_s);
        // A list becomes its elements joined by commas.
        QCOMPARE(XtreamOkur::metinBicimi(h.value(u"y"_s)), u"1,2.5"_s);
        // A key that is absent gives an invalid QVariant, which reads as empty text just like the
        // null above.
        QCOMPARE(XtreamOkur::metinBicimi(h.value(u"yok"_s)), u""_s);
        QVERIFY(XtreamOkur::hesap(XtreamOkur::hazirla(R"({"user_info":[]})")).isEmpty());
        QVERIFY(XtreamOkur::hesap(XtreamOkur::hazirla(R"({"user_info":null})")).isEmpty());
        // The account is looked for only in an object at the top, not inside a list that holds
        // one.
        QVERIFY(XtreamOkur::hesap(XtreamOkur::hazirla(R"([{"user_info":{"a":1}}])")).isEmpty());
    }

    void programlar()
    {
        const QList<Program> p = XtreamOkur::programlar(fixture("kisa_epg.json"));
        QCOMPARE(p.size(), 2); // the row without times is left out
        QCOMPARE(p[0],
                 (Program{u"Haberler"_s, QDateTime::fromSecsSinceEpoch(1700000000),
                          QDateTime::fromSecsSinceEpoch(1700003600), u"Hava durumu"_s}));
        // This row's times are expected as local date and time, while the first row's are given as
        // seconds since 1970.
        QCOMPARE(p[1],
                 (Program{u"Haberler"_s, QDateTime(QDate(2024, 3, 1), QTime(20, 0)),
                          QDateTime(QDate(2024, 3, 1), QTime(21, 30)), u""_s}));
    }

    void panelProgramlari()
    {
        const auto p = XtreamOkur::panelProgramlari(fixture("panel_epg.json"));
        QVERIFY(p);
        // value() also gives an empty list for an unknown channel, so the number of keys is what
        // shows that a channel without programmes is kept.
        QCOMPARE(p->keys().size(), 2);
        QCOMPARE(p->value(u"303"_s), QList<Program>{});
        const QList<Program> l = p->value(u"101"_s);
        QCOMPARE(l.size(), 2);
        QCOMPARE(l[0],
                 (Program{u"Film"_s, QDateTime::fromSecsSinceEpoch(1700000000),
                          QDateTime::fromSecsSinceEpoch(1700003600), u"Açıklama"_s}));
        // A programme without a title stays in the list, and its end is 0 seconds since 1970, not
        // an invalid time.
        QCOMPARE(l[1],
                 (Program{u""_s, QDateTime::fromSecsSinceEpoch(1700003600), QDateTime::fromSecsSinceEpoch(0), u""_s}));

        // The wrong shape gives no value, which the caller can tell from a panel that has no
        // programmes. Bytes that cannot be read raise an exception instead.
        QVERIFY(!XtreamOkur::panelProgramlari(XtreamOkur::hazirla("[]")));
        QVERIFY(!XtreamOkur::panelProgramlari(XtreamOkur::hazirla(R"({"programlar":[]})")));
        // The panel is read strictly: malformed UTF-8 is an error, not replaced.
        QVERIFY_THROWS_EXCEPTION(
            XtreamOkur::JsonHatasi,
            XtreamOkur::panelProgramlari(QByteArray("{\"programlar\":{\"1\":[{\"t\":\"\xff\"}]}}")));
    }
};

// Makes the main function with a QCoreApplication only, so the test runs without a display. The
// moc file has to be included after it because the class with Q_OBJECT is declared in this source
// and not in a header.
QTEST_GUILESS_MAIN(TestXtreamOkur)
#include "test_xtream_okur.moc"

/*
 * Checks how Ayar turns a stored JSON document into settings and back: defaults, range limits,
 * tolerance of malformed fields, the language it applies, the adult-name test and password
 * handling. Most tests build a Yuklu, which puts a document (or nothing) into a temporary store,
 * loads an Ayar from it and gives back the saved text, so both the values in memory and the
 * written form can be compared. The interface language lives in Dil, outside any Ayar, and
 * therefore carries over from one load to the next.
 */
#include "ayar.h"
#include "dil.h"
#include "gecici_depo.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Compared byte for byte with what Ayar produces, so the key order, the absence of blanks and the
// "80.0" spelling are all part of the expected format.
const QByteArray varsayilanBelge
    = R"({"bicim":"ts","donanim":true,"oran":"sigdir","tampon":32,"yetiskin":false,"sifre":"","sonRadyo":"","radyoSes":80.0,"arayuzDili":""})";

// Settings loaded from a stored document (or none).
struct Yuklu {
    // Declared before ayar so that it is constructed first and destroyed last: ayar is loaded from
    // this object's store.
    GeciciDepo g;
    Ayar ayar;
    explicit Yuklu(const std::optional<QString> &belge)
    {
        // With nullopt the key stays absent, which is a different case from a stored but empty or
        // broken document.
        if (belge)
            g.depo()->yaz(u"ayar"_s, *belge);
        ayar.yukle(g.depo());
    }
    QString kayitli() { return g.depo()->oku(u"ayar"_s).value_or(QString()); }
};

} // namespace

class TestAyar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this before each test function and each data row, so a language applied by an
    // earlier load does not leak in. A load inside the test replaces it again.
    void init() { Dil::kur(u"tr"_s); }

    void varsayilanBelgeninBicimi()
    {
        Yuklu y(std::nullopt);
        QCOMPARE(y.ayar.belge(), varsayilanBelge);
        QVERIFY(!y.g.depo()->oku(u"ayar"_s)); // loading writes nothing
        y.ayar.kaydet();
        QCOMPARE(y.kayitli().toUtf8(), varsayilanBelge);
    }

    void yukleme_data()
    {
        QTest::addColumn<QString>("belge");
        QTest::addColumn<QString>("bicim");
        QTest::addColumn<bool>("donanim");
        QTest::addColumn<QString>("oran");
        QTest::addColumn<int>("tampon");
        QTest::addColumn<bool>("yetiskin");
        QTest::addColumn<double>("radyoSes");
        QTest::addColumn<QString>("arayuzDili");

        // Fills only the first column; the caller streams the other seven onto the returned row,
        // in the order and with the exact types declared above.
        const auto satir = [](const char *ad, const char *belge) -> QTestData & {
            return QTest::newRow(ad) << QString::fromUtf8(belge);
        };
        satir(
            "hepsi geçerli",
            R"({"bicim":"m3u8","donanim":false,"oran":"uzat","tampon":64,"yetiskin":true,"sifre":"","sonRadyo":"7","radyoSes":55.5,"arayuzDili":"de"})")
            << u"m3u8"_s << false << u"uzat"_s << 64 << true << 55.5 << u"de"_s;
        satir("boş nesne", "{}") << u"ts"_s << true << u"sigdir"_s << 32 << false << 80.0 << QString();
        satir("JSON değil", "{bozuk") << u"ts"_s << true << u"sigdir"_s << 32 << false << 80.0 << QString();
        satir("nesne değil", "[1,2]") << u"ts"_s << true << u"sigdir"_s << 32 << false << 80.0 << QString();
        // Integers outside the range are pulled to the nearest limit, 16 or 256, rather than
        // dropped: 300 gives 256, 8 gives 16, and -5 below also gives 16.
        satir("tampon sınırları 300", R"({"tampon":300})")
            << u"ts"_s << true << u"sigdir"_s << 256 << false << 80.0 << QString();
        satir("tampon sınırları 8", R"({"tampon":8})")
            << u"ts"_s << true << u"sigdir"_s << 16 << false << 80.0 << QString();
        // A number written with a fraction is not taken as an integer, even when it is whole, so
        // the default 32 stays instead of 64.
        satir("tampon 64.0", R"({"tampon":64.0})")
            << u"ts"_s << true << u"sigdir"_s << 32 << false << 80.0 << QString();
        satir("tampon metin", R"({"tampon":"64"})")
            << u"ts"_s << true << u"sigdir"_s << 32 << false << 80.0 << QString();
        // Too large for a 64-bit integer: the result is the default 32, not the upper limit 256.
        satir("tampon dev", R"({"tampon":99999999999999999999})")
            << u"ts"_s << true << u"sigdir"_s << 32 << false << 80.0 << QString();
        satir("tampon eksi", R"({"tampon":-5})") << u"ts"_s << true << u"sigdir"_s << 16 << false << 80.0 << QString();
        satir("büyük harf M3U8", R"({"bicim":"M3U8"})")
            << u"ts"_s << true << u"sigdir"_s << 32 << false << 80.0 << QString();
        satir("donanim metin false", R"({"donanim":"false"})")
            << u"ts"_s << true << u"sigdir"_s << 32 << false << 80.0 << QString();
        satir("yetiskin metin true", R"({"yetiskin":"true"})")
            << u"ts"_s << true << u"sigdir"_s << 32 << false << 80.0 << QString();
        satir("ses 150", R"({"radyoSes":150})") << u"ts"_s << true << u"sigdir"_s << 32 << false << 100.0 << QString();
        satir("ses -5", R"({"radyoSes":-5})") << u"ts"_s << true << u"sigdir"_s << 32 << false << 0.0 << QString();
        // Unlike a text, null only leaves this field at its default; reading goes on and "fr" is
        // still taken.
        satir("ses null", R"({"radyoSes":null,"arayuzDili":"fr"})")
            << u"ts"_s << true << u"sigdir"_s << 32 << false << 80.0 << u"fr"_s;
        // A wrong kind stops the reading: later fields keep their defaults.
        satir("ses metin durdurur", R"({"oran":"doldur","radyoSes":"80","arayuzDili":"en"})")
            << u"ts"_s << true << u"doldur"_s << 32 << false << 80.0 << QString();
        // What was read before the stop is kept (128), while radyoSes stays 80.0 instead of 10 and
        // the language stays empty.
        satir("sifre sayı durdurur", R"({"tampon":128,"sifre":1234,"radyoSes":10,"arayuzDili":"en"})")
            << u"ts"_s << true << u"sigdir"_s << 128 << false << 80.0 << QString();
        satir("dil es", R"({"arayuzDili":"es"})") << u"ts"_s << true << u"sigdir"_s << 32 << false << 80.0 << QString();
        satir("oran bilinmeyen", R"({"oran":"kirp"})")
            << u"ts"_s << true << u"sigdir"_s << 32 << false << 80.0 << QString();
    }

    void yukleme()
    {
        QFETCH(QString, belge);
        Yuklu y(belge);
        QTEST(kelime(y.ayar.bicim()), "bicim");
        QTEST(y.ayar.donanim(), "donanim");
        QTEST(kelime(y.ayar.oran()), "oran");
        QTEST(y.ayar.tampon(), "tampon");
        QTEST(y.ayar.yetiskin(), "yetiskin");
        QTEST(y.ayar.radyoSes(), "radyoSes");
        QTEST(y.ayar.arayuzDili(), "arayuzDili");
    }

    // Loading also switches the program's language. The second load has to replace the "en" left
    // by the first, although its own "fr" is never reached.
    void yuklemeDiliUygular()
    {
        Yuklu en(u"{\"arayuzDili\":\"en\"}"_s);
        QCOMPARE(Dil::kod(), u"en"_s);
        Yuklu bozuk(u"{\"radyoSes\":\"x\",\"arayuzDili\":\"fr\"}"_s); // reading stopped: device language
        QCOMPARE(Dil::kod(), Dil::sistem());
    }

    void tamsayiVeKesirliAyrilir()
    {
        Yuklu y(u"{\"tampon\":128,\"radyoSes\":33}"_s);
        y.ayar.kaydet();
        // The comma in the searched text closes the number, so "128.0," would not match. The
        // volume was read as the integer 33 yet must be written as 33.0.
        QVERIFY(y.kayitli().contains(u"\"tampon\":128,"_s));
        QVERIFY(y.kayitli().contains(u"\"radyoSes\":33.0,"_s));
    }

    void yetiskinMi_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<bool>("yetiskin");
        for (const char *ad : {"XXX Movies", "Adult TV", "FILMS +18", "18 + Kanallar", "YETISKIN", "Yetişkin", "EROTIK",
                               "yetİşkİn yok ama porno var", "+\u00A018 boşluklu", "TR | ADULT", "YETIŞKIN",
                               "Erotic Movies", "EROTICA", "🔞 Gece", "VOD 🔞"})
            QTest::newRow(ad) << QString::fromUtf8(ad) << true;
        // A bare 18 or one inside a year is not enough, and spellings with dotted İ or lower-case
        // ı do not match. The last name is A, the Kelvin sign U+212A and "dult", so it does not
        // contain "Adult".
        for (const char *ad : {"Kids", "Belgesel", "2018 Yapımları", "YETİŞKİN", "yetıskın", "18", "A\u212Adult"})
            QTest::newRow(ad) << QString::fromUtf8(ad) << false;
    }

    void yetiskinMi()
    {
        QFETCH(QString, ad);
        QTEST(Ayar::yetiskinMi(ad), "yetiskin");
    }

    // Setters keep each value in its range, write the whole document every
    // time (also the same value again) and signal only a change.
    void ayarlayicilar()
    {
        Yuklu y(std::nullopt);
        QSignalSpy tampon(&y.ayar, &Ayar::tamponDegisti);
        QSignalSpy ses(&y.ayar, &Ayar::radyoSesDegisti);
        QSignalSpy dil(&y.ayar, &Ayar::arayuzDiliDegisti);
        QSignalSpy oran(&y.ayar, &Ayar::oranDegisti);
        y.ayar.tamponAyarla(300);
        QCOMPARE(y.ayar.tampon(), 256);
        y.ayar.tamponAyarla(8);
        QCOMPARE(y.ayar.tampon(), 16);
        y.ayar.radyoSesAyarla(150);
        QCOMPARE(y.ayar.radyoSes(), 100.0);
        y.ayar.radyoSesAyarla(-5);
        QCOMPARE(y.ayar.radyoSes(), 0.0);
        // An unsupported code becomes the empty string, which is already the value, hence no
        // signal.
        y.ayar.arayuzDiliAyarla(u"es"_s);
        QCOMPARE(y.ayar.arayuzDili(), QString());
        QCOMPARE(dil.size(), 0);
        y.ayar.arayuzDiliAyarla(u"de"_s);
        QCOMPARE(y.ayar.arayuzDili(), u"de"_s);
        // Two changes each: the buffer went 32, 256, 16 and the volume 80, 100, 0.
        QCOMPARE(tampon.size(), 2);
        QCOMPARE(ses.size(), 2);
        QCOMPARE(dil.size(), 1);
        QVERIFY(y.kayitli().contains(u"\"tampon\":16"_s));
        QVERIFY(y.kayitli().contains(u"\"arayuzDili\":\"de\""_s));
        // Empties the stored document behind the object's back, so the last check can pass only if
        // the setter really writes.
        y.g.depo()->yaz(u"ayar"_s, u"{}"_s);
        y.ayar.oranAyarla(ResimOrani::Sigdir); // the same value: written, not signalled
        QCOMPARE(oran.size(), 0);
        QVERIFY(y.kayitli().contains(u"\"oran\":\"sigdir\""_s));
    }

    // The cycle is uzat, sigdir, doldur and back to uzat; each call returns the new value.
    void oranDongusu()
    {
        Yuklu y(u"{\"oran\":\"uzat\"}"_s);
        QCOMPARE(kelime(y.ayar.sonrakiOran()), u"sigdir"_s);
        QVERIFY(y.kayitli().contains(u"\"oran\":\"sigdir\""_s)); // written at once
        QCOMPARE(kelime(y.ayar.sonrakiOran()), u"doldur"_s);
        QCOMPARE(kelime(y.ayar.sonrakiOran()), u"uzat"_s);
        Dil::kur(u"tr"_s); // loading followed the device's language
        QCOMPARE(Ayar::oranAdi(ResimOrani::Doldur), u"Doldur (kırp)"_s);
        QCOMPARE(Ayar::oranAdi(ResimOrani::Sigdir), u"Sığdır (oranı koru)"_s);
    }

    // A password stored as plain text is accepted, and the first correct entry replaces it with
    // the protected form and saves it, without a call to kaydet().
    void duzSifreYukseltilir()
    {
        Yuklu y(u"{\"sifre\":\"1234\"}"_s);
        QVERIFY(y.ayar.sifreVar());
        QVERIFY(!y.ayar.sifreDogru(u"12345"_s));
        QVERIFY(!y.ayar.sifreDogru(QString()));
        QCOMPARE(y.ayar.sifre(), u"1234"_s); // a wrong entry changes nothing
        QVERIFY(y.ayar.sifreDogru(u"1234"_s));

        // Now protected: salt and digest, never the digits, also on disk.
        const QRegularExpression korumali(u"^[0-9a-f]{32}:[0-9a-f]{64}$"_s);
        QVERIFY(korumali.match(y.ayar.sifre()).hasMatch());
        QVERIFY(!y.kayitli().contains(u"1234"_s));
        QVERIFY(y.kayitli().contains(y.ayar.sifre()));

        QVERIFY(y.ayar.sifreDogru(u"1234"_s));
        QVERIFY(!y.ayar.sifreDogru(u"1235"_s));
        QVERIFY(!y.ayar.sifreDogru(QString()));
    }

    void sifreAyarlaVeKaldir()
    {
        Yuklu y(std::nullopt);
        QVERIFY(!y.ayar.sifreVar());
        // With no password set, an empty entry does not count as correct.
        QVERIFY(!y.ayar.sifreDogru(QString()));
        y.ayar.sifreAyarla(u"0000"_s);
        const QString ilk = y.ayar.sifre();
        y.ayar.sifreAyarla(u"0000"_s);
        QVERIFY(y.ayar.sifre() != ilk); // a fresh salt each time
        QVERIFY(y.ayar.sifreDogru(u"0000"_s));
        // An empty text removes the password, and the removal is saved at once.
        y.ayar.sifreAyarla(QString());
        QVERIFY(!y.ayar.sifreVar());
        QVERIFY(y.kayitli().contains(u"\"sifre\":\"\""_s));
    }

    // Before yukle() there is no store, so setters change only the values in memory; the password
    // can still be checked there.
    void kaydetYuklemedenOnceYazmaz()
    {
        Ayar a;
        a.kaydet(); // no store yet: nothing happens, nothing crashes
        a.sifreAyarla(u"12"_s);
        QVERIFY(a.sifreDogru(u"12"_s));
    }
};

QTEST_GUILESS_MAIN(TestAyar)
#include "test_ayar.moc"

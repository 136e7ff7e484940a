/*
 * Feeds texts and arguments to dil() and compares the result in the language last chosen with
 * Dil::kur(). That choice is shared by the whole process, so tests that depend on a language set
 * it first, and cleanup() puts Turkish back afterwards. The checks are tables: a _data slot fills
 * the rows and the slot of the same name runs once for each. Other rows cover how a device locale
 * becomes a language code and what kur() returns on a change.
 */
#include "dil.h"

#include <QTest>
#include <QVariantList>

using namespace Qt::StringLiterals;

namespace {

// Calls dil() with the row's arguments as real C++ values: ints stay ints,
// so the number-to-text path of dil() is the one under test.
template <typename... T>
QString dilCagir(const QString &metin, const QVariantList &argumanlar, const T &...onceki)
{
    // Each call moves one more entry from the list into the parameter pack. For {1, 30} the packs
    // are (), (1) and (1, 30), and the last call ends in dil(metin, 1, 30). The limit of four
    // stops the template from instantiating itself without end; a fifth argument in a row would be
    // dropped.
    constexpr qsizetype verilen = sizeof...(T);
    if constexpr (verilen < 4) {
        if (argumanlar.size() > verilen) {
            const QVariant &a = argumanlar[verilen];
            if (a.typeId() == QMetaType::Int)
                return dilCagir(metin, argumanlar, onceki..., a.toInt());
            // Everything but an int goes on as text, so a double in a row would not reach dil() as
            // a number. argumanBicimi covers the other types.
            return dilCagir(metin, argumanlar, onceki..., a.toString());
        }
    }
    return dil(metin, onceki...);
}

} // namespace

class TestDil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each row, also a failed one, so a row that ends in German does not colour the
    // next test.
    void cleanup() { Dil::kur(u"tr"_s); }

    void ceviri_data();
    void ceviri();
    void argumanBicimi_data();
    void argumanBicimi();
    void sistemden_data();
    void sistemden();
    void kur_data();
    void kur();
    void bitisOnEki_data();
    void bitisOnEki();
};

void TestDil::ceviri_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QVariantList>("argumanlar");
    QTest::addColumn<QString>("beklenen");

    const QString sonraki = u"Sonraki kanal (PgDn)"_s;
    QTest::newRow("de: key names follow German keyboards")
        << u"de"_s << sonraki << QVariantList{} << u"Nächster Sender (Bild↓)"_s;
    QTest::newRow("tr: the text itself") << u"tr"_s << sonraki << QVariantList{} << sonraki;
    QTest::newRow("fr: Échap") << u"fr"_s << u"Geri (Esc)"_s << QVariantList{} << u"Retour (Échap)"_s;

    // The key has the percent sign in front, as Turkish writes it. The sign belongs to the text
    // and not to the argument, so each translation can place it differently around the same 42.
    const QString indiriliyor = u"İndiriliyor… %{0}"_s;
    QTest::newRow("fr: percent moves after the number")
        << u"fr"_s << indiriliyor << QVariantList{42} << u"Téléchargement… 42 %"_s;
    QTest::newRow("en: percent moves after the number")
        << u"en"_s << indiriliyor << QVariantList{42} << u"Downloading… 42%"_s;
    QTest::newRow("tr: percent stays in front") << u"tr"_s << indiriliyor << QVariantList{42} << u"İndiriliyor… %42"_s;
    QTest::newRow("de: argument moves inside the sentence")
        << u"de"_s << u"{0} gün kaldı"_s << QVariantList{5} << u"noch 5 Tage"_s;
    QTest::newRow("en: two markers") << u"en"_s << u"{0} sa {1} dk"_s << QVariantList{1, 30} << u"1 h 30 min"_s;
    // Day and month are strings to keep their leading zero: as an int, 05 would come out as "5".
    // The year is an int and must come out without digit grouping.
    QTest::newRow("de: line break inside the key")
        << u"de"_s << u"Bitiş: {0}/{1}/{2}\n{3}"_s << QVariantList{u"05"_s, u"03"_s, 2027, u"noch 9 Tage"_s}
        << u"Läuft ab: 05/03/2027\nnoch 9 Tage"_s;
    // Two different keys may share one translation, so a translation cannot be turned back into
    // its key.
    QTest::newRow("fr: shared row Güncelle") << u"fr"_s << u"Güncelle"_s << QVariantList{} << u"Mise à jour"_s;
    QTest::newRow("fr: shared row Güncelleme") << u"fr"_s << u"Güncelleme"_s << QVariantList{} << u"Mise à jour"_s;
    QTest::newRow("en: trailing space is part of the key") << u"en"_s << u"Şimdi "_s << QVariantList{} << u"Now "_s;

    // Lookup is exact: a near miss is not a key and comes back unchanged.
    QTest::newRow("de: without the trailing space") << u"de"_s << u"Şimdi"_s << QVariantList{} << u"Şimdi"_s;
    QTest::newRow("de: other letter case")
        << u"de"_s << u"sonraki kanal (PgDn)"_s << QVariantList{} << u"sonraki kanal (PgDn)"_s;
    QTest::newRow("en: a channel name") << u"en"_s << u"TRT 1 HD"_s << QVariantList{} << u"TRT 1 HD"_s;
    // Filling does not depend on finding a translation, and a marker that occurs twice is filled
    // in both places.
    QTest::newRow("de: not a key, markers still filled")
        << u"de"_s << u"Spor {0} – {1} {0}"_s << QVariantList{u"A"_s, 2} << u"Spor A – 2 A"_s;

    // Arguments are filled one after the other on the translated text.
    QTest::newRow("en: an earlier argument brings in a later marker")
        << u"en"_s << u"{0}Kapalı"_s << QVariantList{u"{1}"_s, u"✓ "_s} << u"✓ Off"_s;
    // The pass for {0} does not look again at the text it has just put in, and there is no second
    // argument whose pass could touch the rest.
    QTest::newRow("tr: a later argument's marker text is left alone")
        << u"tr"_s << u"Kanal: {0}"_s << QVariantList{u"{0}{5}"_s} << u"Kanal: {0}{5}"_s;
}

void TestDil::ceviri()
{
    QFETCH(QString, kod);
    QFETCH(QString, metin);
    QFETCH(QVariantList, argumanlar);
    QFETCH(QString, beklenen);

    Dil::kur(kod);
    // Makes sure the code was accepted. An unknown one would switch to the device's language and
    // the next comparison would fail for a misleading reason.
    QCOMPARE(Dil::kod(), kod);
    QCOMPARE(dilCagir(metin, argumanlar), beklenen);
}

void TestDil::argumanBicimi_data()
{
    QTest::addColumn<QString>("sonuc");
    QTest::addColumn<QString>("beklenen");

    // dil() is called while the table is built, because the arguments have different C++ types and
    // a column holds only one.
    QTest::newRow("int") << dil(u"{0}"_s, -42) << u"-42"_s;
    QTest::newRow("unsigned") << dil(u"{0}"_s, 7u) << u"7"_s;
    // Too large for 32 bits, so a conversion through int would change the digits.
    QTest::newRow("64-bit") << dil(u"{0}"_s, qint64(5'000'000'000)) << u"5000000000"_s;
    // A decimal point is expected, not the comma of Turkish, German or French number formats.
    QTest::newRow("double") << dil(u"{0}"_s, 2.5) << u"2.5"_s;
    QTest::newRow("QChar") << dil(u"{0}"_s, QChar(u'Ş')) << u"Ş"_s;
    QTest::newRow("QStringView") << dil(u"{0}"_s, QStringView(u"görünüm")) << u"görünüm"_s;
}

void TestDil::argumanBicimi()
{
    QFETCH(QString, sonuc);
    QFETCH(QString, beklenen);
    QCOMPARE(sonuc, beklenen);
}

void TestDil::sistemden_data()
{
    QTest::addColumn<QString>("yerel");
    QTest::addColumn<QString>("beklenen");

    QTest::newRow("de_AT") << u"de_AT"_s << u"de"_s;
    QTest::newRow("fr_CA") << u"fr_CA"_s << u"fr"_s;
    QTest::newRow("tr_TR") << u"tr_TR"_s << u"tr"_s;
    QTest::newRow("en_US") << u"en_US"_s << u"en"_s;
    // The case of a locale name does not matter here, unlike in kur(), where "EN" is not a known
    // code.
    QTest::newRow("upper case") << u"TR_tr"_s << u"tr"_s;
    // A language without a translation falls back to English, and so do the empty name and "C"
    // below.
    QTest::newRow("es_ES") << u"es_ES"_s << u"en"_s;
    QTest::newRow("empty") << QString() << u"en"_s;
    QTest::newRow("C") << u"C"_s << u"en"_s;
}

void TestDil::sistemden()
{
    QFETCH(QString, yerel);
    QFETCH(QString, beklenen);
    QCOMPARE(Dil::sistemden(yerel), beklenen);
}

void TestDil::kur_data()
{
    QTest::addColumn<QString>("baslangic");
    QTest::addColumn<QString>("secim");
    QTest::addColumn<QString>("beklenen"); // empty: the device's language

    QTest::newRow("tr to en") << u"tr"_s << u"en"_s << u"en"_s;
    QTest::newRow("en again") << u"en"_s << u"en"_s << u"en"_s;
    QTest::newRow("fr to de") << u"fr"_s << u"de"_s << u"de"_s;
    QTest::newRow("de back to tr") << u"de"_s << u"tr"_s << u"tr"_s;
    QTest::newRow("empty follows the device") << u"de"_s << QString() << QString();
    QTest::newRow("unknown code follows the device") << u"fr"_s << u"es"_s << QString();
    QTest::newRow("codes are exact") << u"tr"_s << u"EN"_s << QString();
}

void TestDil::kur()
{
    QFETCH(QString, baslangic);
    QFETCH(QString, secim);
    QFETCH(QString, beklenen);
    // The device's language differs between machines, so it is looked up at run time instead of
    // standing in the table.
    if (beklenen.isEmpty())
        beklenen = Dil::sistem();

    Dil::kur(baslangic);
    QCOMPARE(Dil::kod(), baslangic);
    // kur() returns whether the language really changed. On a French device the row from "fr" to
    // the unknown "es" stays at "fr", so false is the right answer there.
    QCOMPARE(Dil::kur(secim), beklenen != baslangic);
    QCOMPARE(Dil::kod(), beklenen);
}

void TestDil::bitisOnEki_data()
{
    QTest::addColumn<QString>("kod");
    // Goes through the program's own list of codes, so a language added there is checked without a
    // new row.
    for (const QString &kod : Dil::kodlar)
        QTest::newRow(qPrintable(kod)) << kod;
}

// The account tab shows the expiry date by cutting the translated "Bitiş: "
// off the translated expiry line, so the one must begin the other.
void TestDil::bitisOnEki()
{
    QFETCH(QString, kod);
    Dil::kur(kod);
    const QString satir = dil(u"Bitiş: {0}/{1}/{2}\n{3}"_s, u"01"_s, u"02"_s, 2030, u"x"_s);
    // This is a separate key with its own translation. If it were missing, the Turkish text would
    // come back and no longer begin the translated line.
    const QString onEk = dil(u"Bitiş: "_s);
    QVERIFY2(satir.startsWith(onEk), qPrintable(satir + u" / "_s + onEk));
}

QTEST_GUILESS_MAIN(TestDil)
#include "test_dil.moc"

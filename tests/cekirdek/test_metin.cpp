// The name folding of the search fields: the stated cases, and the one-pass
// folding against the rule written out step by step for every character.
#include "metin.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The rule as stated: Turkish capitals, lower case, then the Turkish letters
// to their plain Latin ones.
QString kuralla(const QString &metin)
{
    QString s = metin;
    s.replace(u'İ', u'i').replace(u'I', u'ı');
    s = s.toLower();
    for (const auto &[turkce, duz] :
         {std::pair{u'ı', u'i'}, {u'ş', u's'}, {u'ğ', u'g'}, {u'ü', u'u'}, {u'ö', u'o'}, {u'ç', u'c'}})
        s.replace(QChar(turkce), QChar(duz));
    return s;
}

} // namespace

class TestMetin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aramaKatla_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("ISTANBUL") << u"ISTANBUL"_s << u"istanbul"_s;
        QTest::newRow("İstanbul") << u"İstanbul"_s << u"istanbul"_s;
        QTest::newRow("ıstanbul") << u"ıstanbul"_s << u"istanbul"_s;
        QTest::newRow("Çay") << u"Çay"_s << u"cay"_s;
        QTest::newRow("büyük Türkçe harfler") << u"ŞĞÜÖÇI"_s << u"sguoci"_s;
        QTest::newRow("Iğdır") << u"Iğdır"_s << u"igdir"_s;
        QTest::newRow("Güneş") << u"Güneş"_s << u"gunes"_s;
        QTest::newRow("başka diller") << u"ÀÉ Ω Straße"_s << u"àé ω straße"_s;
        QTest::newRow("temel düzlem dışı") << u"𐐀 İz"_s << u"𐐨 iz"_s; // Deseret capital long I
        QTest::newRow("boş") << QString() << QString();
    }
    void aramaKatla()
    {
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        QCOMPARE(Metin::aramaKatla(metin), beklenen);
        // Appended in UTF-8 after what the buffer already holds.
        QByteArray tampon = "önce\n";
        Metin::aramaKatlaEkle(metin, tampon);
        QCOMPARE(tampon, "önce\n" + beklenen.toUtf8());
    }

    // The fast path may not drift from the rule for any character of the
    // basic plane.
    void herKarakterKurala()
    {
        for (char32_t c = 0; c < 0x10000; ++c) {
            if (QChar::isSurrogate(c))
                continue;
            const QString s{QChar(char16_t(c))};
            const QString hizli = Metin::aramaKatla(s), kural = kuralla(s);
            if (hizli != kural)
                QFAIL(qPrintable(u"U+%1: %2 yerine %3"_s.arg(uint(c), 4, 16, QChar(u'0')).arg(kural, hizli)));
            QByteArray utf8;
            Metin::aramaKatlaEkle(s, utf8);
            if (utf8 != kural.toUtf8())
                QFAIL(qPrintable(u"U+%1: UTF-8 %2"_s.arg(uint(c), 4, 16, QChar(u'0')).arg(QString::fromUtf8(utf8))));
        }
    }
};

QTEST_GUILESS_MAIN(TestMetin)
#include "test_metin.moc"

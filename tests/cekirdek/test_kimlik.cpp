/*
 * Checks that a device's mac, key and belirtec follow from its machine id alone, and how that id
 * is found. Kimlik::turet is fed chosen strings directly. makineKimligi goes through a list of
 * candidate files and, when none gives an id, falls back to one kept under "yedek_kimlik". It is a
 * coroutine, so the tests run it to its end with QCoro::waitFor. The last test goes the whole way
 * through hazirla, which fills the values that the static getters return.
 */
#include "gecici_depo.h"
#include "kimlik.h"
#include "tercihler.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The first machine id (a counter) whose identity digest starts with `bayt`.
QString ilkBaytiOlan(quint8 bayt)
{
    // Tries 0, 1, 2 and so on; one digest in 256 fits on average, so the search is short. The
    // hashed prefix has to match the one used by turet, or the rows of ilkBaytDuzeltmesi would not
    // reach the byte they name.
    for (int i = 0;; ++i) {
        const QString kimlik = QString::number(i);
        const QByteArray ozet
            = QCryptographicHash::hash(QByteArray("tovarin|pc|" + kimlik.toUtf8()), QCryptographicHash::Sha256);
        // The cast matters where char is signed: 0xFF would be read as -1 and would not equal 255.
        if (quint8(ozet[0]) == bayt)
            return kimlik;
    }
}

// The file is closed when f goes out of scope, so the content is on disk before the caller reads
// it.
void dosyaYaz(const QString &yol, const QByteArray &icerik)
{
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

} // namespace

class TestKimlik : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pinned: a change here changes every device's identity at the panel.
    void ayniMakineAyniKimlik()
    {
        const auto d = Kimlik::turet(u"4c4c4544-0051-3510-8052-b4c04f4e4d32"_s);
        QCOMPARE(d.mac, u"7E:CB:1B:D3:8E:A2"_s);
        QCOMPARE(d.key, u"CC56ACDE"_s);
        QCOMPARE(d.belirtec, u"C0A57D1E5AD902A36626CF1034DE90AD"_s);

        // The ids differ in their last character, yet all three values must differ.
        const auto baska = Kimlik::turet(u"4c4c4544-0051-3510-8052-b4c04f4e4d33"_s);
        QVERIFY(baska.mac != d.mac && baska.key != d.key && baska.belirtec != d.belirtec);
    }

    void bicimler()
    {
        for (int i = 0; i < 200; ++i) {
            const auto d = Kimlik::turet(QString::number(i));
            QVERIFY(QRegularExpression(u"^[0-9A-F]{2}(:[0-9A-F]{2}){5}$"_s).match(d.mac).hasMatch());
            QVERIFY(QRegularExpression(u"^[0-9A-F]{8}$"_s).match(d.key).hasMatch());
            QVERIFY(QRegularExpression(u"^[0-9A-F]{32}$"_s).match(d.belirtec).hasMatch());
            // Unicast and locally administered.
            const int ilk = d.mac.left(2).toInt(nullptr, 16);
            // The low two bits must be 10: bit 0 clear, bit 1 set. 0x7E, for example, ends in
            // 1110.
            QCOMPARE(ilk & 0x03, 0x02);
        }
    }

    void ilkBaytDuzeltmesi_data()
    {
        QTest::addColumn<int>("bayt");
        QTest::addColumn<QString>("ilkGrup");
        // The fix clears bit 0 and sets bit 1: 0x01 becomes 02, 0xFF becomes FE, and 0x0C (1100)
        // becomes 0E (1110).
        QTest::newRow("0x01") << 0x01 << u"02"_s;
        QTest::newRow("0xFF") << 0xFF << u"FE"_s;
        QTest::newRow("0x00") << 0x00 << u"02"_s;
        QTest::newRow("0x0C") << 0x0C << u"0E"_s;
    }

    void ilkBaytDuzeltmesi()
    {
        QFETCH(int, bayt);
        QFETCH(QString, ilkGrup);
        QCOMPARE(Kimlik::turet(ilkBaytiOlan(quint8(bayt))).mac.left(3), ilkGrup + u':');
    }

    void hex()
    {
        QCOMPARE(Kimlik::hex(10), u"0A"_s);
        QCOMPARE(Kimlik::hex(255), u"FF"_s);
        QCOMPARE(Kimlik::hex(0), u"00"_s);
    }

    void makineKimligiDosyadan()
    {
        GeciciDepo g;
        QTemporaryDir d;
        // In order: a file that does not exist, one with just a line break, and one with an id.
        const QString yok = d.filePath(u"yok"_s), bos = d.filePath(u"bos"_s), var = d.filePath(u"var"_s);
        dosyaYaz(bos, "\n");
        dosyaYaz(var, "0123456789abcdef0123456789abcdef\n");
        // The first readable, non-empty file wins; its line break is dropped.
        QCOMPARE(QCoro::waitFor(Kimlik::makineKimligi(g.depo(), {yok, bos, var})),
                 u"0123456789abcdef0123456789abcdef"_s);
        QVERIFY(!g.depo()->oku(u"yedek_kimlik"_s)); // no fallback made
    }

    void yedekKimlikBirKezUretilir()
    {
        GeciciDepo g;
        const QStringList yok{u"/yok/machine-id"_s};
        const QString ilk = QCoro::waitFor(Kimlik::makineKimligi(g.depo(), yok));
        QVERIFY(QRegularExpression(u"^[0-9A-F]{32}$"_s).match(ilk).hasMatch());

        // Stored, so the next start with the same failure has the same identity.
        auto depo = g.yenidenAc();
        QCOMPARE(depo->oku(u"yedek_kimlik"_s), ilk);
        QCOMPARE(QCoro::waitFor(Kimlik::makineKimligi(depo, yok)), ilk);
    }

    void bosYedekYenilenir()
    {
        GeciciDepo g;
        // An entry without content counts as no fallback: a new id is made and stored over it.
        g.depo()->yaz(u"yedek_kimlik"_s, QString());
        const QString yeni = QCoro::waitFor(Kimlik::makineKimligi(g.depo(), {u"/yok"_s}));
        QCOMPARE(yeni.size(), 32);
        QCOMPARE(g.depo()->oku(u"yedek_kimlik"_s), yeni);
    }

    void okunabilenMakineKimligiYedegiEzmez()
    {
        GeciciDepo g;
        g.depo()->yaz(u"yedek_kimlik"_s, u"ABCDEF"_s);
        QTemporaryDir d;
        dosyaYaz(d.filePath(u"m"_s), "1234");
        // An id from a file is used as it is, and the stored fallback is neither returned nor
        // replaced.
        QCOMPARE(QCoro::waitFor(Kimlik::makineKimligi(g.depo(), {d.filePath(u"m"_s)})), u"1234"_s);
        QCOMPARE(g.depo()->oku(u"yedek_kimlik"_s), u"ABCDEF"_s);
    }

    void hazirlaDegerleriDoldurur()
    {
        GeciciDepo g;
        // Must come before hazirla, which is given no store and so works on the default file.
        TercihDeposu::varsayilanDosyaAyarla(g.yol());
        QCoro::waitFor(Kimlik::hazirla());
        // Six pairs of digits and five colons.
        QCOMPARE(Kimlik::mac().size(), 17);
        QCOMPARE(Kimlik::key().size(), 8);
        QCOMPARE(Kimlik::belirtec().size(), 32);
        // Closed while g, and with it the temporary file, still exists.
        TercihDeposu::kapat();
    }
};

QTEST_GUILESS_MAIN(TestKimlik)
#include "test_kimlik.moc"

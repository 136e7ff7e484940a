// The catalogue reader's text store on its own: texts that share blocks with
// hand-kept reference counts must read as Qt's own converter reads them,
// outlive their store and their list, survive copies freed in any order, and
// leave each block with exactly one reference once only one of its texts is
// left (a count too high leaks the block, one too low frees it under a text:
// the sanitizer build reports both). The threaded case does what the catalogue
// load does: texts built on a pool thread, handed to this one, freed on both
// sides at once while the pool thread closes its store and drops the body.
#include "metin_deposu.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <barrier>
#include <condition_variable>
#include <mutex>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using XtreamOkur::MetinDeposu;

namespace {

// Texts of every kind the store takes different ways: short and long ASCII,
// two-byte letters (the fast decoder), three- and four-byte letters and
// malformed bytes (the general converter), blanks to trim, too big for a
// block, empty.
std::vector<std::string> ornekler()
{
    std::vector<std::string> o{
        "TRT 1 HD",
        "  Kanal D  ",
        "Çılgın Şehir Güneşi Yıldızlı Ağaç Işıkları",
        "日本 ニュース",
        "Euro € 24",
        "Emoji 📺 TV",
        "A\xC3(B",
        "\xE2\x82",
        "   ",
        "",
        "x",
        "http://logo.ornek.tv/kanal/10001.png",
        std::string(5000, 'u'),
        std::string(3000, 'a') + "ğ",
        "Uzun " + std::string(300, 'y') + " Ğ",
    };
    for (int i = 0; i < 40; ++i)
        o.push_back("Kanal " + std::to_string(i) + (i % 3 ? " Şehir" : ""));
    return o;
}

QString beklenen(const std::string &s, bool kirpilsin)
{
    const QString q = QString::fromUtf8(s.data(), qsizetype(s.size()));
    return kirpilsin ? q.trimmed() : q;
}

// A body as the reader has it: the texts one after another, padding behind.
struct Govde {
    QByteArray bayt;
    std::vector<std::string_view> metinler;
};

Govde govde(const std::vector<std::string> &ornek, int adet)
{
    Govde g;
    qsizetype toplam = 0;
    for (int i = 0; i < adet; ++i)
        toplam += qsizetype(ornek[size_t(i) % ornek.size()].size());
    g.bayt.reserve(toplam + 64);
    std::vector<std::pair<qsizetype, qsizetype>> yerler;
    for (int i = 0; i < adet; ++i) {
        const std::string &s = ornek[size_t(i) % ornek.size()];
        yerler.emplace_back(g.bayt.size(), qsizetype(s.size()));
        g.bayt.append(s.data(), qsizetype(s.size()));
    }
    for (const auto &[bas, boyut] : yerler)
        g.metinler.emplace_back(g.bayt.constData() + bas, size_t(boyut));
    return g;
}

bool sifirBitisli(const QString &s)
{
    return s.isEmpty() || s.utf16()[s.size()] == 0;
}

const void *blogu(const QString &s)
{
    return const_cast<QString &>(s).data_ptr().d_ptr();
}

// Drops all but the last text of every block, in the given order, and checks
// that each survivor then holds its block alone.
void birerKalsin(QList<QString> &liste, const QList<QString> &beklenenler, const std::vector<qsizetype> &sira)
{
    QHash<const void *, qsizetype> sonu; // block -> index of the text kept
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (blogu(liste[i]))
            sonu[blogu(liste[i])] = i;
    }
    QSet<qsizetype> kalanlar;
    for (const qsizetype i : std::as_const(sonu))
        kalanlar.insert(i);
    for (const qsizetype i : sira) {
        if (!kalanlar.contains(i))
            liste[i] = QString();
    }
    for (const qsizetype i : std::as_const(kalanlar)) {
        QCOMPARE(liste[i], beklenenler[i]);
        QVERIFY(sifirBitisli(liste[i]));
        QVERIFY2(liste[i].isDetached(), qPrintable(u"text %1 still shares its block"_s.arg(i)));
    }
}

std::vector<qsizetype> siralama(qsizetype n, int tur)
{
    std::vector<qsizetype> s(static_cast<size_t>(n));
    std::iota(s.begin(), s.end(), 0);
    if (tur == 1)
        std::reverse(s.begin(), s.end());
    if (tur == 2) {
        QRandomGenerator r(20240301);
        std::shuffle(s.begin(), s.end(), r);
    }
    return s;
}

} // namespace

class TestMetinDeposu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every text as the general converter reads it, ending in a zero, with
    // and without readable bytes behind it, trimmed or not.
    void metinler_data()
    {
        QTest::addColumn<bool>("dolgulu");
        QTest::addColumn<bool>("kirpilsin");
        QTest::newRow("padded") << true << false;
        QTest::newRow("unpadded") << false << false;
        QTest::newRow("padded, trimmed") << true << true;
        QTest::newRow("unpadded, trimmed") << false << true;
    }
    void metinler()
    {
        QFETCH(bool, dolgulu);
        QFETCH(bool, kirpilsin);
        const std::vector<std::string> ornek = ornekler();
        const Govde g = govde(ornek, 3000);
        QList<QString> liste;
        {
            MetinDeposu depo;
            for (const std::string_view s : g.metinler)
                liste.append(depo.metin(s, dolgulu, kirpilsin));
        }
        for (qsizetype i = 0; i < liste.size(); ++i) {
            const QString b = beklenen(ornek[size_t(i) % ornek.size()], kirpilsin);
            QCOMPARE(liste[i], b);
            QVERIFY(sifirBitisli(liste[i]));
            QVERIFY(!liste[i].isNull());
        }
    }

    // Strings with their one-letter escapes still in them, as a JSON body
    // holds them: ASCII ones are unescaped in the block, others on the way.
    void kacisli_data()
    {
        QTest::addColumn<QByteArray>("ham");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("address") << QByteArray(R"(http:\/\/logo.ornek.tv\/k\/1.png)")
                                 << u"http://logo.ornek.tv/k/1.png"_s;
        QTest::newRow("quotes and blanks") << QByteArray(R"(a \"b\" \\ \t c\n)") << u"a \"b\" \\ \t c\n"_s;
        QTest::newRow("escape on a block edge") << QByteArray(R"(0123456789abcde\/x)") << u"0123456789abcde/x"_s;
        QTest::newRow("non-ASCII") << QByteArray(R"(Ça\/ğ \"ş\")") << u"Ça/ğ \"ş\""_s;
        QTest::newRow("long") << QByteArray(200, 'k') + R"(\/)" << QString(200, u'k') + u'/';
    }
    void kacisli()
    {
        QFETCH(QByteArray, ham);
        QFETCH(QString, beklenen);
        QByteArray b = ham;
        b.reserve(b.size() + 64); // the body's padding
        QString s, kirpik;
        {
            MetinDeposu depo;
            s = depo.kacisli(std::string_view(b.constData(), size_t(b.size())));
            kirpik = depo.kacisli(std::string_view(b.constData(), size_t(b.size())), true);
        }
        QCOMPARE(s, beklenen);
        QCOMPARE(kirpik, beklenen.trimmed());
        QVERIFY(sifirBitisli(s) && sifirBitisli(kirpik));
    }

    // Texts kept after their store and their list are gone, the list's copies
    // freed in any order: every survivor stays whole and at the end holds its
    // block alone; one grows and changes without touching the others.
    void listedenUzunYasar_data()
    {
        QTest::addColumn<int>("sira");
        QTest::addColumn<bool>("kopyaOnce"); // the copy freed before the list
        QTest::newRow("in order") << 0 << false;
        QTest::newRow("reversed") << 1 << false;
        QTest::newRow("shuffled") << 2 << false;
        QTest::newRow("shuffled, copy first") << 2 << true;
    }
    void listedenUzunYasar()
    {
        QFETCH(int, sira);
        QFETCH(bool, kopyaOnce);
        const std::vector<std::string> ornek = ornekler();
        const int adet = 5000;
        std::optional<Govde> g = govde(ornek, adet);
        QList<QString> liste, beklenenler;
        auto depo = std::make_unique<MetinDeposu>();
        for (const std::string_view s : g->metinler)
            liste.append(depo->metin(s, true));
        g.reset(); // the body goes first, as on the pool thread
        for (int i = 0; i < adet; ++i)
            beklenenler.append(beklenen(ornek[size_t(i) % ornek.size()], false));

        QList<QString> kopya = liste;                      // shares the texts
        QList<QString> tekTek(liste.begin(), liste.end()); // a reference more per text
        QString ortadaki = liste[adet / 2];
        QString degisen = liste[1];
        degisen[0] = u'X'; // copies out while its block is shared
        QCOMPARE(liste[1], beklenenler[1]);
        QCOMPARE(liste[0], beklenenler[0]);
        QCOMPARE(liste[2], beklenenler[2]);

        if (kopyaOnce)
            kopya.clear();
        depo.reset(); // the blocks keep only what their texts hold
        QList<QString> &ilk = kopyaOnce ? tekTek : kopya;
        for (const qsizetype i : siralama(adet, sira))
            ilk[i] = QString();
        ilk.clear();
        if (!kopyaOnce)
            tekTek.clear();

        QCOMPARE(ortadaki, beklenenler[adet / 2]);
        ortadaki = QString();
        birerKalsin(liste, beklenenler, siralama(adet, sira));
        if (QTest::currentTestFailed())
            return;

        // The last text of a block may grow in place.
        qsizetype son = adet - 1;
        while (liste[son].isEmpty() || !blogu(liste[son]))
            --son;
        const QString onceki = liste[son];
        liste[son].append(QString(500, u'z'));
        QCOMPARE(liste[son], onceki + QString(500, u'z'));
        QVERIFY(sifirBitisli(liste[son]));
    }

    // Repeated short texts share one string; past the pool's size new ones
    // are still right, only no longer shared.
    void havuz()
    {
        XtreamOkur::Havuz havuz;
        const QString a = havuz.al("mkv");
        const QString b = havuz.al("mkv");
        QCOMPARE(a, u"mkv"_s);
        QVERIFY(a.isSharedWith(b));
        QCOMPARE(havuz.al(""), QString(u""_s));
        QVERIFY(!havuz.al("").isNull());
        for (int i = 0; i < 20000; ++i) {
            const std::string s = std::to_string(i * 7919);
            QCOMPARE(havuz.al(s), QString::fromStdString(s));
        }
        QVERIFY(havuz.al("mkv").isSharedWith(a));
        const std::string uzun(40, 'q'); // longer than a slot's key
        QCOMPARE(havuz.al(uzun), QString::fromStdString(uzun));
        QCOMPARE(havuz.al("Ğ"), u"Ğ"_s);
    }

    // The catalogue load's hand-over, on a real thread: the pool thread builds
    // a list from a body, hands it over, then drops the body, its copy of the
    // list and its store while this thread copies, keeps some and frees the
    // rest. Both sides count the same blocks down at once; the survivors must
    // come out whole and alone in their blocks.
    void isParcaciklari()
    {
        const std::vector<std::string> ornek = ornekler();
        const int turlar = 60, adet = 3000;
        QList<QString> beklenenler;
        for (int i = 0; i < adet; ++i)
            beklenenler.append(beklenen(ornek[size_t(i) % ornek.size()], true));

        std::mutex kilit;
        std::condition_variable hazir;
        std::optional<QList<QString>> teslim;
        std::barrier<> birlikte(2);
        std::thread havuzIsi([&] {
            for (int tur = 0; tur < turlar; ++tur) {
                std::optional<Govde> g = govde(ornek, adet);
                auto depo = std::make_unique<MetinDeposu>();
                QList<QString> liste;
                for (const std::string_view s : g->metinler)
                    liste.append(depo->metin(s, true, true));
                {
                    std::lock_guard k(kilit);
                    teslim = liste;
                }
                hazir.notify_one();
                birlikte.arrive_and_wait(); // both sides free from here on
                if (tur % 2)
                    depo.reset();
                g.reset();
                for (qsizetype i = 0; i < liste.size(); i += 2)
                    liste[i] = QString();
                depo.reset();
                liste.clear();
                birlikte.arrive_and_wait();
            }
        });

        QList<QString> tutulan;
        for (int tur = 0; tur < turlar; ++tur) {
            QList<QString> liste;
            {
                std::unique_lock k(kilit);
                hazir.wait(k, [&] { return teslim.has_value(); });
                liste = std::move(*teslim);
                teslim.reset();
            }
            QList<QString> kopya = liste;
            birlikte.arrive_and_wait();
            for (const qsizetype i : siralama(adet, tur % 3)) {
                if (i % 97 == tur % 97)
                    tutulan.append(liste[i]);
                liste[i] = QString();
                if (i % 2)
                    kopya[i] = QString();
            }
            kopya.clear();
            birlikte.arrive_and_wait();
        }
        havuzIsi.join();

        qsizetype k = 0;
        for (int tur = 0; tur < turlar; ++tur) {
            for (const qsizetype i : siralama(adet, tur % 3)) {
                if (i % 97 != tur % 97)
                    continue;
                QCOMPARE(tutulan[k], beklenenler[i]);
                QVERIFY(sifirBitisli(tutulan[k]));
                ++k;
            }
        }
        QCOMPARE(k, tutulan.size());
        // Every kept text is now the only one left of its block.
        QHash<const void *, int> blokBasina;
        for (const QString &s : std::as_const(tutulan)) {
            if (blogu(s))
                ++blokBasina[blogu(s)];
        }
        for (const QString &s : std::as_const(tutulan)) {
            if (blogu(s) && blokBasina.value(blogu(s)) == 1)
                QVERIFY(s.isDetached());
        }
    }
};

QTEST_GUILESS_MAIN(TestMetinDeposu)
#include "test_metin_deposu.moc"

#include "gecici_depo.h"
#include "gizle.h"
#include "tercihler.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTest>

#include <sqlite3.h>

#include <atomic>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Every connection the process opens passes here: the test keeps the last
// one (the store's own writer, when it was just opened) and can make the
// disk look full for a new one, with SQLite's page limit.
std::atomic<sqlite3 *> sonBaglanti{nullptr};
std::atomic<int> sayfaSiniri{0};

int baglantiAcildi(sqlite3 *db, char **, const sqlite3_api_routines *)
{
    sonBaglanti = db;
    if (const int sinir = sayfaSiniri.load())
        sqlite3_exec(db, QByteArray("PRAGMA max_page_count=" + QByteArray::number(sinir)).constData(), nullptr, nullptr,
                     nullptr);
    return SQLITE_OK;
}

bool calistir(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

QByteArray dosyaIcerigi(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the file itself holds under a key, read by a connection of the test's.
QString dosyaDegeri(const QString &yol, const char *anahtar)
{
    sqlite3 *db = nullptr;
    QString deger;
    if (sqlite3_open_v2(QFile::encodeName(yol).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT deger FROM tercihler WHERE anahtar = ?1", -1, &s, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(s, 1, anahtar, -1, SQLITE_STATIC);
            if (sqlite3_step(s) == SQLITE_ROW)
                deger = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
        }
        sqlite3_finalize(s);
    }
    sqlite3_close_v2(db);
    return deger;
}

// Makes a file or folder read-only for this process, and undoes it. An
// ordinary user gets the permission bits; root, whom they do not stop, the
// file system's immutable attribute (where the file system has it).
class SaltOkunur
{
public:
    explicit SaltOkunur(QString yol)
        : m_yol(std::move(yol))
    {
        if (::geteuid() != 0) {
            struct stat st {};
            m_tamam = ::stat(QFile::encodeName(m_yol).constData(), &st) == 0
                && ::chmod(QFile::encodeName(m_yol).constData(), S_ISDIR(st.st_mode) ? 0555 : 0444) == 0;
            m_kip = st.st_mode & 07777;
        } else {
            m_tamam = degismez(true);
        }
    }
    ~SaltOkunur()
    {
        if (!m_tamam)
            return;
        if (::geteuid() != 0)
            ::chmod(QFile::encodeName(m_yol).constData(), m_kip);
        else
            degismez(false);
    }
    bool tamam() const { return m_tamam; }

private:
    bool degismez(bool ac)
    {
        const int fd = ::open(QFile::encodeName(m_yol).constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        int bayrak = 0;
        bool tamam = ::ioctl(fd, FS_IOC_GETFLAGS, &bayrak) == 0;
        if (tamam) {
            bayrak = ac ? (bayrak | FS_IMMUTABLE_FL) : (bayrak & ~FS_IMMUTABLE_FL);
            tamam = ::ioctl(fd, FS_IOC_SETFLAGS, &bayrak) == 0;
        }
        ::close(fd);
        return tamam;
    }

    QString m_yol;
    bool m_tamam = false;
    mode_t m_kip = 0;
};

// Collects the problems the stores report while it lives.
class SorunToplayici : public QList<DepoSorunu>
{
public:
    SorunToplayici()
    {
        TercihDeposu::sorunDinleyicisi([this](const DepoSorunu &s) { append(s); });
    }
    ~SorunToplayici() { TercihDeposu::sorunDinleyicisi({}); }
};

// Counts the store's console lines while it lives.
class GunlukSayaci
{
public:
    GunlukSayaci()
    {
        s_etkin = this;
        m_onceki = qInstallMessageHandler([](QtMsgType tur, const QMessageLogContext &baglam, const QString &ileti) {
            if ((tur == QtWarningMsg || tur == QtCriticalMsg) && qstrcmp(baglam.category, "tovarin.depo") == 0)
                s_etkin->satirlar << ileti;
        });
    }
    ~GunlukSayaci()
    {
        qInstallMessageHandler(m_onceki);
        s_etkin = nullptr;
    }
    QStringList satirlar;

private:
    static inline GunlukSayaci *s_etkin = nullptr;
    QtMessageHandler m_onceki = nullptr;
};

} // namespace

class TestDepo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&baglantiAcildi)); }

    void yazilanKalicidirVeSiraKorunur()
    {
        GeciciDepo g;
        auto depo = g.depo();
        QVERIFY(!depo->oku(u"ayar"_s));
        for (int i = 0; i < 1000; ++i)
            depo->yaz(u"sayac"_s, QString::number(i));
        auto son = depo->yaz(u"metin"_s, u"İğüşçö ✓ \"tırnak\"\n"_s);
        QCOMPARE(depo->oku(u"sayac"_s), u"999"_s); // memory answers at once

        depo.reset();
        depo = g.yenidenAc();
        QCOMPARE(depo->oku(u"sayac"_s), u"999"_s);
        QCOMPARE(depo->oku(u"metin"_s), u"İğüşçö ✓ \"tırnak\"\n"_s);
        QVERIFY(son.isFinished());
        QCOMPARE(son.result(), true);
    }

    void uretilenMetinYaziciIpligindeUretilir()
    {
        GeciciDepo g;
        auto depo = g.depo();
        QString anlik = u"ilk"_s;
        depo->yaz(u"belge"_s, [anlik] { return anlik.toUtf8(); });
        anlik = u"sonra değişti"_s; // the snapshot, not the variable, is written
        QCOMPARE(depo->oku(u"belge"_s), u"ilk"_s);
        depo.reset();
        depo = g.yenidenAc();
        QCOMPARE(depo->oku(u"belge"_s), u"ilk"_s);
    }

    void uretilemeyenBelgeDigerleriniBozmaz()
    {
        GeciciDepo g;
        auto depo = g.depo();
        depo->yaz(u"a"_s, u"eski"_s);
        depo->bosalt();
        depo->yaz(u"a"_s, []() -> QByteArray { throw std::runtime_error("kodlanamadı"); });
        depo->yaz(u"b"_s, u"yeni"_s);
        depo.reset();
        depo = g.yenidenAc();
        QCOMPARE(depo->oku(u"a"_s), u"eski"_s);
        QCOMPARE(depo->oku(u"b"_s), u"yeni"_s);
    }

    // A bad file, as a user may have it: the program runs on, the user's
    // file is never overwritten nor deleted, and one problem is reported
    // (with one console line) naming the file.
    void bozukDosyalar_data()
    {
        QTest::addColumn<QString>("bozma");
        QTest::addColumn<int>("tur"); // -1: no problem
        QTest::addColumn<bool>("kenarda");
        QTest::addColumn<bool>("kalici");
        QTest::addColumn<bool>("okunur");
        QTest::addColumn<bool>("diskDolu");

        using T = DepoSorunu::Tur;
        QTest::newRow("çöp") << u"cop"_s << int(T::Bozuk) << true << true << false << false;
        QTest::newRow("yarıya kesilmiş") << u"yari"_s << int(T::Bozuk) << true << true << false << false;
        QTest::newRow("başlığı kesilmiş") << u"baslik"_s << int(T::Bozuk) << true << true << false << false;
        QTest::newRow("bozuk sayfa") << u"sayfa"_s << int(T::Bozuk) << true << true << false << false;
        QTest::newRow("boş dosya: yeni depo") << u"bos"_s << -1 << false << true << false << false;
        QTest::newRow("salt okunur dosya") << u"ro_dosya"_s << int(T::SaltOkunur) << false << false << true << false;
        QTest::newRow("salt okunur klasör") << u"ro_klasor"_s << int(T::SaltOkunur) << false << false << true << false;
        QTest::newRow("salt okunur klasör, dosya yok")
            << u"ro_bos_klasor"_s << int(T::Acilamadi) << false << false << false << false;
        QTest::newRow("salt okunur klasörde çöp") << u"ro_cop"_s << int(T::Bozuk) << false << false << false << false;
        QTest::newRow("yol bir klasör") << u"klasor"_s << int(T::Acilamadi) << false << false << false << false;
        QTest::newRow("disk dolu, yeni dosya") << u"dolu"_s << int(T::SaltOkunur) << false << false << false << true;
    }

    void bozukDosyalar()
    {
        QFETCH(QString, bozma);
        QFETCH(int, tur);
        QFETCH(bool, kenarda);
        QFETCH(bool, kalici);
        QFETCH(bool, okunur);
        QFETCH(bool, diskDolu);

        GeciciDepo g;
        const QString yol = g.yol();
        const QString deger = u"{\"bicim\":\"m3u8\"}"_s;
        if (bozma != u"ro_bos_klasor" && bozma != u"klasor" && bozma != u"dolu") {
            auto depo = TercihDeposu::ac(yol);
            depo->yaz(u"ayar"_s, deger);
            depo->yaz(u"izleme"_s, QString(200000, u'i')); // a file of many pages
        }
        std::unique_ptr<SaltOkunur> kilit;
        QFile f(yol);
        if (bozma == u"cop" || bozma == u"ro_cop") {
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(4096, 'x'));
            f.close();
        } else if (bozma == u"yari") {
            QVERIFY(f.resize(f.size() / 2));
        } else if (bozma == u"baslik") {
            QVERIFY(f.resize(50));
        } else if (bozma == u"sayfa") {
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.seek(3 * 4096);
            f.write(QByteArray(2000, '\xff'));
            f.close();
        } else if (bozma == u"bos") {
            QVERIFY(f.resize(0));
        } else if (bozma == u"klasor") {
            QVERIFY(QDir().mkpath(yol));
        }
        const QByteArray once = dosyaIcerigi(yol);
        const bool vardi = QFileInfo(yol).isFile();

        if (bozma.startsWith(u"ro_")) {
            kilit = std::make_unique<SaltOkunur>(bozma == u"ro_dosya" ? yol : QFileInfo(yol).absolutePath());
            if (!kilit->tamam())
                QSKIP("cannot make a file read-only here (root, without the immutable attribute)");
        }
        if (bozma == u"dolu")
            sayfaSiniri = 1;

        SorunToplayici sorunlar;
        GunlukSayaci gunluk;
        auto depo = TercihDeposu::ac(yol);
        sayfaSiniri = 0;

        QCOMPARE(sorunlar.size(), tur < 0 ? 0 : 1);
        QCOMPARE(gunluk.satirlar.size(), tur < 0 ? 0 : 1); // one console line, once
        QCOMPARE(depo->kalici(), kalici);
        QCOMPARE(depo->oku(u"ayar"_s), okunur ? std::optional(deger) : std::nullopt);
        if (tur >= 0) {
            const DepoSorunu s = sorunlar.constFirst();
            QCOMPARE(int(s.tur), tur);
            QCOMPARE(s.dosya, yol);
            QCOMPARE(s.kalici, kalici);
            QCOMPARE(s.diskDolu, diskDolu);
            QCOMPARE(s.kenarda.isEmpty(), !kenarda);
            // The user is told which file, unmasked, and so is the console.
            const QString adi = kenarda ? s.kenarda : yol;
            QVERIFY2(Gizle::metin(s.metin()).contains(adi), qPrintable(s.metin()));
            QVERIFY(!s.baslik().isEmpty());
            QVERIFY2(Gizle::metin(gunluk.satirlar.constFirst()).contains(adi),
                     qPrintable(gunluk.satirlar.constFirst()));
            if (kenarda) {
                // Kept whole beside the fresh file, never deleted.
                QVERIFY(s.kenarda.endsWith(u".sqlite"_s));
                QCOMPARE(QFileInfo(s.kenarda).absolutePath(), QFileInfo(yol).absolutePath());
                QCOMPARE(dosyaIcerigi(s.kenarda), once);
            }
        }

        // Whatever the case, a change is kept in memory; it reaches the disk
        // only where the store says it does, and a file it cannot write is
        // left as it was.
        auto yazildi = depo->yaz(u"ayar"_s, u"yeni"_s);
        QCOMPARE(depo->oku(u"ayar"_s), u"yeni"_s);
        depo->bosalt();
        QCOMPARE(yazildi.result(), kalici);
        depo.reset();
        kilit.reset();
        if (bozma == u"klasor")
            return;
        if (kalici)
            QCOMPARE(TercihDeposu::ac(yol)->oku(u"ayar"_s), u"yeni"_s);
        else if (!kenarda && vardi)
            QCOMPARE(dosyaIcerigi(yol), once);
    }

    // A full disk while running: the value stays in memory, the file keeps
    // the last one it had, the user hears of it once, and what failed is
    // written with the next write once there is room.
    void yazilamayanDegerBekler()
    {
        GeciciDepo g;
        SorunToplayici sorunlar;
        auto depo = g.depo();
        sqlite3 *baglanti = sonBaglanti.load();
        QVERIFY(baglanti);
        QVERIFY(depo->yaz(u"a"_s, u"ilk"_s).result());
        QVERIFY(calistir(baglanti, "PRAGMA max_page_count=1")); // no more pages than it has

        GunlukSayaci gunluk;
        const QString buyuk(100000, u'b');
        auto b = depo->yaz(u"b"_s, buyuk);
        auto a = depo->yaz(u"a"_s, u"ikinci"_s);
        QCOMPARE(b.result(), false);
        QCOMPARE(a.result(), false);
        QCOMPARE(depo->oku(u"b"_s), buyuk);
        QTRY_COMPARE(sorunlar.size(), 1); // reaches the UI thread
        QCOMPARE(sorunlar[0].tur, DepoSorunu::Tur::Yazilamadi);
        QVERIFY(sorunlar[0].diskDolu);
        QVERIFY(sorunlar[0].kalici);
        QVERIFY(sorunlar[0].metin().contains(g.yol()));
        QCOMPARE(gunluk.satirlar.size(), 1);
        QCOMPARE(dosyaDegeri(g.yol(), "a"), u"ilk"_s);

        QCOMPARE(depo->yaz(u"c"_s, buyuk).result(), false);
        QCoreApplication::processEvents();
        QCOMPARE(sorunlar.size(), 1); // a disk that stays full is told once
        QCOMPARE(gunluk.satirlar.size(), 1);

        QVERIFY(calistir(baglanti, "PRAGMA max_page_count=1000000")); // room again
        QVERIFY(depo->yaz(u"d"_s, u"son"_s).result());
        depo.reset();
        depo = g.yenidenAc();
        QCOMPARE(depo->oku(u"a"_s), u"ikinci"_s);
        QCOMPARE(depo->oku(u"b"_s), buyuk);
        QCOMPARE(depo->oku(u"c"_s), buyuk);
        QCOMPARE(depo->oku(u"d"_s), u"son"_s);
    }

    // The four loaders of start-up share one store: a damaged file is moved
    // aside once and told once, to a listener that comes later.
    void ortakDepoSorunuBirKezSoyler()
    {
        GeciciDepo g;
        QFile f(g.yol());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("SQLite format 3 değil");
        f.close();
        TercihDeposu::varsayilanDosyaAyarla(g.yol());
        {
            SorunToplayici onceki;
        } // whatever earlier tests left unheard
        GunlukSayaci gunluk;
        for (int i = 0; i < 4; ++i)
            QVERIFY(QCoro::waitFor(TercihDeposu::al()));
        SorunToplayici sorunlar;
        QCOMPARE(sorunlar.size(), 1);
        QCOMPARE(gunluk.satirlar.size(), 1);
        QCOMPARE(QDir(QFileInfo(g.yol()).absolutePath()).entryList({u"*-bozuk-*"_s}).size(), 1);
        TercihDeposu::kapat();
    }

    void ortakDepoBirKezAcilir()
    {
        GeciciDepo g;
        TercihDeposu::varsayilanDosyaAyarla(g.yol());
        auto a = QCoro::waitFor(TercihDeposu::al());
        auto b = QCoro::waitFor(TercihDeposu::al());
        QCOMPARE(a.get(), b.get());
        QCOMPARE(a->dosya(), g.yol());
        a->yaz(u"x"_s, u"1"_s);
        TercihDeposu::kapat(); // what the end of the process does
        a.reset();
        b.reset();
        QCOMPARE(g.yenidenAc()->oku(u"x"_s), u"1"_s);
    }
};

QTEST_GUILESS_MAIN(TestDepo)
#include "test_depo.moc"

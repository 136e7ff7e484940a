#include "tercihler.h"

#include "dil.h"
#include "gunluk.h"
#include "saat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPromise>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <sqlite3.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct SqliteKapat {
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};
using Baglanti = std::unique_ptr<sqlite3, SqliteKapat>;

struct Ifade {
    sqlite3_stmt *s = nullptr;
    ~Ifade() { sqlite3_finalize(s); }
};

QString hataMetni(sqlite3 *db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : u"bellek yetersiz"_s;
}

bool calistir(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool bozukMu(int kod)
{
    kod &= 0xff;
    return kod == SQLITE_CORRUPT || kod == SQLITE_NOTADB;
}

// One attempt at opening the file: the connection, every value in it, or the
// first failure (its result code and the database's own words).
struct Deneme {
    Baglanti db;
    QHash<QString, QString> degerler;
    int kod = SQLITE_OK;
    QString hata;

    bool tamam() const { return kod == SQLITE_OK; }
    void basarisiz(int yeniKod, const QString &neden)
    {
        kod = yeniKod;
        hata = neden;
        db.reset();
        degerler.clear();
    }
    void basarisiz() { basarisiz(db ? sqlite3_extended_errcode(db.get()) : SQLITE_NOMEM, hataMetni(db.get())); }
};

// Checks the file's structure, then reads every value. The check finds a
// damaged page that the plain read would never visit, before a later write
// runs into it. A file read without writing may not have the table yet (an
// empty file, or one whose creation the disk refused): it holds nothing.
void hepsiniOku(Deneme &d, bool tablosuzOlabilir = false)
{
    {
        Ifade denetim;
        if (sqlite3_prepare_v2(d.db.get(), "PRAGMA quick_check", -1, &denetim.s, nullptr) != SQLITE_OK)
            return d.basarisiz();
        const int adim = sqlite3_step(denetim.s);
        if (adim != SQLITE_ROW)
            return d.basarisiz();
        const QString sonuc = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(denetim.s, 0)));
        if (sonuc != u"ok")
            return d.basarisiz(SQLITE_CORRUPT, sonuc);
    }
    if (tablosuzOlabilir) {
        Ifade tablo;
        if (sqlite3_prepare_v2(d.db.get(), "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'tercihler'",
                               -1, &tablo.s, nullptr)
            != SQLITE_OK)
            return d.basarisiz();
        const int adim = sqlite3_step(tablo.s);
        if (adim == SQLITE_DONE)
            return;
        if (adim != SQLITE_ROW)
            return d.basarisiz();
    }
    Ifade oku;
    if (sqlite3_prepare_v2(d.db.get(), "SELECT anahtar, deger FROM tercihler", -1, &oku.s, nullptr) != SQLITE_OK)
        return d.basarisiz();
    int adim;
    while ((adim = sqlite3_step(oku.s)) == SQLITE_ROW) {
        const auto metin = [&](int sutun) {
            return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(oku.s, sutun)),
                                     sqlite3_column_bytes(oku.s, sutun));
        };
        d.degerler.insert(metin(0), metin(1));
    }
    if (adim != SQLITE_DONE)
        d.basarisiz();
}

// Opens (creating where needed) for reading and writing.
Deneme yazilabilirAc(const QString &dosya)
{
    Deneme d;
    sqlite3 *ham = nullptr;
    const int sonuc = sqlite3_open_v2(QFile::encodeName(dosya).constData(), &ham,
                                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    d.db.reset(ham);
    if (sonuc != SQLITE_OK) {
        d.basarisiz();
        return d;
    }
    sqlite3_busy_timeout(d.db.get(), 5000);
    // A file the process may not write is opened for reading only, without a
    // word: its first write would fail.
    if (sqlite3_db_readonly(d.db.get(), "main") == 1) {
        d.basarisiz(SQLITE_READONLY, u"salt okunur dosya"_s);
        return d;
    }
    // WAL keeps every commit atomic across a crash; NORMAL syncs at checkpoints,
    // which is enough for preferences and keeps the writer thread quick.
    if (!calistir(d.db.get(), "PRAGMA journal_mode=WAL") || !calistir(d.db.get(), "PRAGMA synchronous=NORMAL")
        || !calistir(d.db.get(),
                     "CREATE TABLE IF NOT EXISTS tercihler(anahtar TEXT PRIMARY KEY NOT NULL, deger TEXT NOT NULL)")) {
        d.basarisiz();
        return d;
    }
    hepsiniOku(d);
    return d;
}

// Reads a file that cannot be written. In a folder that cannot be written
// either, the database cannot make the side files it reads through; nothing
// else writes the file then, so it is read as it lies on the disk.
Deneme saltOkunurAc(const QString &dosya)
{
    const QByteArray yol = QUrl::toPercentEncoding(dosya, "/");
    Deneme d;
    for (const char *secenek : {"?mode=ro", "?immutable=1"}) {
        d = Deneme{};
        sqlite3 *ham = nullptr;
        const QByteArray uri = "file:" + yol + secenek;
        const int sonuc = sqlite3_open_v2(uri.constData(), &ham, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        d.db.reset(ham);
        if (sonuc != SQLITE_OK) {
            d.basarisiz();
            continue;
        }
        sqlite3_busy_timeout(d.db.get(), 5000);
        hepsiniOku(d, true);
        if (d.tamam() || bozukMu(d.kod))
            break;
    }
    d.db.reset(); // everything is in memory now
    return d;
}

// Moves a damaged file, with its side files, to a new name beside it:
// "tercihler-bozuk-20261217-012345.sqlite". Returns that name, or "" when it
// could not be moved (then nothing was).
QString kenaraAl(const QString &dosya)
{
    const QFileInfo bilgi(dosya);
    const QString uzanti = bilgi.suffix().isEmpty() ? QString() : u"."_s + bilgi.suffix();
    const QString kok = bilgi.absolutePath() + u'/' + bilgi.completeBaseName() + u"-bozuk-"_s
        + Saat::simdi().toString(u"yyyyMMdd-HHmmss"_s);
    QString yeni = kok + uzanti;
    for (int i = 2; QFileInfo::exists(yeni) || QFileInfo::exists(yeni + u"-wal"_s); ++i)
        yeni = kok + u'-' + QString::number(i) + uzanti;

    // The side files first: a write-ahead log left behind would be read into
    // the fresh file made in its place.
    QStringList tasinan;
    for (const QString &ek : {u"-wal"_s, u"-shm"_s, QString()}) {
        if (!ek.isEmpty() && !QFileInfo::exists(dosya + ek))
            continue;
        if (!QFile::rename(dosya + ek, yeni + ek)) {
            for (const QString &geri : std::as_const(tasinan))
                QFile::rename(yeni + geri, dosya + geri);
            return {};
        }
        tasinan << ek;
    }
    return yeni;
}

// --- problems, told once to whoever shows them ---

struct Dinleme {
    std::mutex mutex;
    TercihDeposu::SorunDinleyicisi dinleyici;
    QList<DepoSorunu> bekleyen;
};
Dinleme &dinleme()
{
    static Dinleme d;
    return d;
}

void teslimEt(const DepoSorunu &sorun)
{
    auto *uygulama = QCoreApplication::instance();
    if (uygulama && QThread::currentThread() != uygulama->thread()) {
        QMetaObject::invokeMethod(
            uygulama, [sorun] { teslimEt(sorun); }, Qt::QueuedConnection);
        return;
    }
    TercihDeposu::SorunDinleyicisi dinleyici;
    {
        std::lock_guard kilit(dinleme().mutex);
        if (!dinleme().dinleyici) {
            dinleme().bekleyen << sorun;
            return;
        }
        dinleyici = dinleme().dinleyici;
    }
    dinleyici(sorun);
}

void bildir(const DepoSorunu &sorun)
{
    qCWarning(lcDepo).noquote() << sorun.gunlukSatiri();
    teslimEt(sorun);
}

} // namespace

// --- what the user reads ---

QString DepoSorunu::baslik() const
{
    switch (tur) {
    case Tur::Bozuk:
        return dil(u"Ayar dosyası bozuk"_s);
    case Tur::SaltOkunur:
    case Tur::Yazilamadi:
        return dil(u"Ayarlar kaydedilemiyor"_s);
    case Tur::Acilamadi:
        break;
    }
    return dil(u"Ayar dosyası açılamadı"_s);
}

QString DepoSorunu::metin() const
{
    switch (tur) {
    case Tur::Bozuk:
        if (kenarda.isEmpty())
            return dil(u"Ayarların saklandığı dosya bozuk, ama kenara alınamadı:\n{0}\nDosyaya dokunulmadı. Program "
                       u"varsayılan ayarlarla başladı; bu oturumdaki değişiklikler saklanmayacak."_s,
                       dosya);
        if (!kalici)
            return dil(u"Ayarların saklandığı dosya bozuk bulundu. Silinmedi, şu adla kenara alındı:\n{0}\nProgram "
                       u"varsayılan ayarlarla başladı; bu oturumdaki değişiklikler saklanmayacak."_s,
                       kenarda);
        return dil(u"Ayarların saklandığı dosya bozuk bulundu. Silinmedi, şu adla kenara alındı:\n{0}\nProgram "
                   u"varsayılan ayarlarla başladı."_s,
                   kenarda);
    case Tur::SaltOkunur:
        if (diskDolu)
            return dil(u"Disk dolu; ayarların saklandığı dosyaya yazılamıyor:\n{0}\nBu oturumdaki değişiklikler "
                       u"saklanmayacak."_s,
                       dosya);
        return dil(u"Ayarların saklandığı dosyaya yazılamıyor (salt okunur):\n{0}\nAyarlarınız okundu; bu "
                   u"oturumdaki değişiklikler saklanmayacak."_s,
                   dosya);
    case Tur::Yazilamadi:
        if (diskDolu)
            return dil(u"Disk dolu; ayarlar kaydedilemedi:\n{0}\nDeğişiklikleriniz bu oturumda geçerli; yer "
                       u"açıldığında bir sonraki değişiklikle kaydedilecek."_s,
                       dosya);
        return dil(u"Ayarlar kaydedilemedi:\n{0}\nDeğişiklikleriniz bu oturumda geçerli; bir sonraki değişiklikle "
                   u"yeniden kaydedilmeye çalışılacak."_s,
                   dosya);
    case Tur::Acilamadi:
        break;
    }
    return dil(u"Ayarların saklandığı dosya açılamadı:\n{0}\nProgram varsayılan ayarlarla başladı; bu oturumdaki "
               u"değişiklikler saklanmayacak."_s,
               dosya);
}

QString DepoSorunu::gunlukSatiri() const
{
    const QString bellekte = kalici ? QString() : u"; değişiklikler bellekte kalacak"_s;
    switch (tur) {
    case Tur::Bozuk:
        if (kenarda.isEmpty())
            return u"tercih deposu bozuk (%1) ve kenara alınamadı: %2; dokunulmadı, varsayılanlarla"_s.arg(ayrinti,
                                                                                                           dosya)
                + bellekte;
        return u"tercih deposu bozuk (%1); kenara alındı: %2; varsayılanlarla yeni dosya: %3"_s.arg(ayrinti, kenarda,
                                                                                                    dosya)
            + bellekte;
    case Tur::SaltOkunur:
        return u"tercih deposuna yazılamıyor (%1): %2; okundu"_s.arg(ayrinti, dosya) + bellekte;
    case Tur::Yazilamadi:
        return u"tercih yazılamadı (%1): %2; sonraki yazışta yeniden denenecek"_s.arg(ayrinti, dosya);
    case Tur::Acilamadi:
        break;
    }
    return u"tercih deposu açılamadı (%1): %2; varsayılanlarla"_s.arg(ayrinti, dosya) + bellekte;
}

struct TercihDeposu::Yazici {
    using Deger = std::variant<QString, Uretici>;
    struct Is {
        QString anahtar;
        Deger deger;
        std::shared_ptr<QPromise<bool>> soz;
    };

    // Without a connection (the file could not be written) every write
    // reports false and nothing touches the disk.
    Yazici(Baglanti db, QString dosya)
        : db(std::move(db))
        , dosya(std::move(dosya))
        , is([this] { dongu(); })
    {}

    ~Yazici()
    {
        {
            std::lock_guard kilit(mutex);
            dur = true;
        }
        kosul.notify_all();
        is.join();
    }

    void ekle(Is yeni)
    {
        {
            std::lock_guard kilit(mutex);
            kuyruk.push_back(std::move(yeni));
        }
        kosul.notify_one();
    }

    void bekle()
    {
        std::unique_lock kilit(mutex);
        bosKosul.wait(kilit, [this] { return kuyruk.empty() && !mesgul; });
    }

    void dongu()
    {
        for (;;) {
            std::deque<Is> parti;
            bool son;
            {
                std::unique_lock kilit(mutex);
                kosul.wait(kilit, [this] { return dur || !kuyruk.empty(); });
                son = dur && kuyruk.empty();
                parti.swap(kuyruk);
                mesgul = true;
            }
            // On the way out, what failed before gets one more try.
            if (!parti.empty() || !bekleyen.isEmpty())
                uygula(parti);
            {
                std::lock_guard kilit(mutex);
                mesgul = false;
            }
            bosKosul.notify_all();
            if (son)
                return;
        }
    }

    // Applies a batch in one transaction. When a key was written several times
    // while the disk was busy, only its last value is produced and stored.
    // Values whose write failed go again with the next batch, unless it brings
    // newer ones.
    void uygula(std::deque<Is> &parti)
    {
        if (!db) {
            bitir(parti, false);
            return;
        }

        QHash<QString, qsizetype> son;
        for (qsizetype i = 0; i < qsizetype(parti.size()); ++i)
            son.insert(parti[size_t(i)].anahtar, i);
        std::vector<std::pair<QString, Deger>> yazilacak;
        for (auto it = bekleyen.cbegin(); it != bekleyen.cend(); ++it)
            if (!son.contains(it.key()))
                yazilacak.emplace_back(it.key(), it.value());
        for (qsizetype i = 0; i < qsizetype(parti.size()); ++i)
            if (son.value(parti[size_t(i)].anahtar) == i)
                yazilacak.emplace_back(parti[size_t(i)].anahtar, parti[size_t(i)].deger);

        bool tamam = calistir(db.get(), "BEGIN IMMEDIATE");
        if (tamam) {
            Ifade ekle;
            tamam = sqlite3_prepare_v2(db.get(), "INSERT OR REPLACE INTO tercihler(anahtar, deger) VALUES (?1, ?2)", -1,
                                       &ekle.s, nullptr)
                == SQLITE_OK;
            for (size_t i = 0; tamam && i < yazilacak.size(); ++i) {
                const auto &[anahtarMetni, deger] = yazilacak[i];
                QByteArray metin;
                try {
                    metin = std::holds_alternative<QString>(deger) ? std::get<QString>(deger).toUtf8()
                                                                   : std::get<Uretici>(deger)();
                } catch (const std::exception &e) {
                    qCWarning(lcDepo) << "yazılacak belge üretilemedi:" << anahtarMetni << e.what();
                    continue;
                }
                const QByteArray anahtar = anahtarMetni.toUtf8();
                sqlite3_bind_text(ekle.s, 1, anahtar.constData(), int(anahtar.size()), SQLITE_TRANSIENT);
                sqlite3_bind_text(ekle.s, 2, metin.constData(), int(metin.size()), SQLITE_TRANSIENT);
                tamam = sqlite3_step(ekle.s) == SQLITE_DONE;
                sqlite3_reset(ekle.s);
            }
            if (tamam)
                tamam = calistir(db.get(), "COMMIT");
        }

        if (tamam) {
            bekleyen.clear();
            hatada = false;
        } else {
            const int kod = sqlite3_extended_errcode(db.get());
            const QString neden = hataMetni(db.get());
            calistir(db.get(), "ROLLBACK"); // the file keeps every value it had
            bekleyen.clear();
            for (auto &[anahtar, deger] : yazilacak)
                bekleyen.insert(anahtar, std::move(deger));
            if (!hatada) {
                hatada = true;
                DepoSorunu sorun;
                sorun.tur = DepoSorunu::Tur::Yazilamadi;
                sorun.dosya = dosya;
                sorun.diskDolu = (kod & 0xff) == SQLITE_FULL;
                sorun.ayrinti = neden;
                bildir(sorun);
            } else {
                qCDebug(lcDepo).noquote() << u"tercih yine yazılamadı: %1"_s.arg(neden);
            }
        }
        bitir(parti, tamam);
    }

    static void bitir(std::deque<Is> &parti, bool tamam)
    {
        for (Is &bitmis : parti) {
            if (bitmis.soz) {
                bitmis.soz->addResult(tamam);
                bitmis.soz->finish();
            }
        }
    }

    Baglanti db;
    const QString dosya;
    std::mutex mutex;
    std::condition_variable kosul;
    std::condition_variable bosKosul;
    std::deque<Is> kuyruk;
    bool mesgul = false;
    bool dur = false;
    // The writer thread's own: values that failed to reach the disk, and
    // whether the last attempt failed (so that a failing disk is told once).
    QHash<QString, Deger> bekleyen;
    bool hatada = false;
    std::thread is; // last: starts once everything above exists
};

std::shared_ptr<TercihDeposu> TercihDeposu::ac(const QString &dosya)
{
    Deneme d;
    if (!QDir().mkpath(QFileInfo(dosya).absolutePath()))
        d.basarisiz(SQLITE_CANTOPEN, u"klasör oluşturulamadı"_s);
    else
        d = yazilabilirAc(dosya);

    std::optional<DepoSorunu> sorun;
    if (!d.tamam()) {
        sorun.emplace();
        sorun->dosya = dosya;
        sorun->ayrinti = d.hata;
    }

    if (bozukMu(d.kod)) {
        // Damaged: kept aside under a new name, never deleted, and a fresh
        // file started in its place.
        sorun->tur = DepoSorunu::Tur::Bozuk;
        sorun->kenarda = kenaraAl(dosya);
        if (!sorun->kenarda.isEmpty())
            d = yazilabilirAc(dosya);
        if (!d.tamam()) {
            if (!sorun->kenarda.isEmpty())
                sorun->ayrinti += u"; "_s + d.hata;
            sorun->kalici = false;
            d = Deneme{};
        }
    } else if (!d.tamam()) {
        // Not writable (a read-only file or folder, a full disk): read what
        // is there and leave the file alone. Nothing can be read: defaults.
        const int kod = d.kod;
        d = QFileInfo::exists(dosya) ? saltOkunurAc(dosya) : Deneme{};
        sorun->kalici = false;
        sorun->diskDolu = (kod & 0xff) == SQLITE_FULL;
        if (d.tamam() && QFileInfo::exists(dosya)) {
            sorun->tur = DepoSorunu::Tur::SaltOkunur;
        } else {
            sorun->tur = bozukMu(d.kod) ? DepoSorunu::Tur::Bozuk : DepoSorunu::Tur::Acilamadi;
            if (!d.hata.isEmpty() && d.hata != sorun->ayrinti)
                sorun->ayrinti += u"; "_s + d.hata;
            d = Deneme{};
        }
    }

    const bool kalici = bool(d.db);
    std::shared_ptr<TercihDeposu> depo(
        new TercihDeposu(dosya, std::move(d.degerler), std::make_unique<Yazici>(std::move(d.db), dosya)));
    depo->m_kalici = kalici;
    if (sorun)
        bildir(*sorun);
    return depo;
}

TercihDeposu::TercihDeposu(QString dosya, QHash<QString, QString> degerler, std::unique_ptr<Yazici> yazici)
    : m_dosya(std::move(dosya))
    , m_yazici(std::move(yazici))
{
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
        m_degerler.insert(it.key(), it.value());
}

TercihDeposu::~TercihDeposu() = default; // the writer drains its queue before it stops

std::optional<QString> TercihDeposu::oku(const QString &anahtar) const
{
    const auto it = m_degerler.constFind(anahtar);
    if (it == m_degerler.cend())
        return std::nullopt;
    if (const auto *metin = std::get_if<QString>(&*it))
        return *metin;
    try {
        return QString::fromUtf8(std::get<Uretici>(*it)());
    } catch (const std::exception &e) {
        qCWarning(lcDepo) << "belge üretilemedi:" << anahtar << e.what();
        return std::nullopt;
    }
}

QFuture<bool> TercihDeposu::yaz(const QString &anahtar, const QString &deger)
{
    auto soz = std::make_shared<QPromise<bool>>();
    soz->start();
    QFuture<bool> sonuc = soz->future();
    m_degerler.insert(anahtar, deger);
    m_yazici->ekle({anahtar, deger, std::move(soz)});
    return sonuc;
}

void TercihDeposu::yaz(const QString &anahtar, Uretici uretici)
{
    m_degerler.insert(anahtar, uretici);
    m_yazici->ekle({anahtar, std::move(uretici), nullptr});
}

void TercihDeposu::bosalt()
{
    m_yazici->bekle();
}

// --- the process-wide store ---

namespace {
struct Ortak {
    QString dosya;
    std::shared_ptr<TercihDeposu> depo;
};
Ortak &ortak()
{
    static Ortak o;
    return o;
}
} // namespace

QString TercihDeposu::varsayilanDosya()
{
    if (!ortak().dosya.isEmpty())
        return ortak().dosya;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/tercihler.sqlite"_s;
}

void TercihDeposu::varsayilanDosyaAyarla(const QString &dosya)
{
    ortak().dosya = dosya;
}

std::shared_ptr<TercihDeposu> TercihDeposu::ortakDepo()
{
    auto &o = ortak();
    if (!o.depo) {
        o.depo = ac(varsayilanDosya());
        // Everything queued reaches the disk before a normal exit.
        if (auto *uygulama = QCoreApplication::instance())
            QObject::connect(uygulama, &QCoreApplication::aboutToQuit, uygulama, [] { kapat(); });
    }
    return o.depo;
}

QCoro::Task<std::shared_ptr<TercihDeposu>> TercihDeposu::al()
{
    // Kept out of the coroutine body on purpose: GCC 12 treats
    // `co_return o.depo` as movable even when `o` is a reference to the
    // process-wide holder, and would empty it.
    co_return ortakDepo();
}

void TercihDeposu::kapat()
{
    auto &o = ortak();
    if (o.depo) {
        o.depo->bosalt();
        o.depo.reset();
    }
}

void TercihDeposu::sorunDinleyicisi(SorunDinleyicisi dinleyici)
{
    QList<DepoSorunu> bekleyen;
    {
        std::lock_guard kilit(dinleme().mutex);
        dinleme().dinleyici = dinleyici;
        if (dinleyici)
            bekleyen.swap(dinleme().bekleyen);
    }
    for (const DepoSorunu &sorun : std::as_const(bekleyen))
        dinleyici(sorun);
}

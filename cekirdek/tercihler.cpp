#include "tercihler.h"

#include "gunluk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPromise>
#include <QStandardPaths>

#include <sqlite3.h>

#include <condition_variable>
#include <deque>
#include <mutex>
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

} // namespace

struct TercihDeposu::Yazici {
    struct Is {
        QString anahtar;
        std::variant<QString, Uretici> deger;
        std::shared_ptr<QPromise<bool>> soz;
    };

    explicit Yazici(Baglanti db)
        : db(std::move(db))
        , is([this] { dongu(); })
    {
    }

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
            {
                std::unique_lock kilit(mutex);
                kosul.wait(kilit, [this] { return dur || !kuyruk.empty(); });
                if (kuyruk.empty())
                    return; // stopping, and nothing left to write
                parti.swap(kuyruk);
                mesgul = true;
            }
            uygula(parti);
            {
                std::lock_guard kilit(mutex);
                mesgul = false;
            }
            bosKosul.notify_all();
        }
    }

    // Applies a batch in one transaction. When a key was written several times
    // while the disk was busy, only its last value is produced and stored.
    void uygula(std::deque<Is> &parti)
    {
        QHash<QString, qsizetype> son;
        for (qsizetype i = 0; i < qsizetype(parti.size()); ++i)
            son.insert(parti[size_t(i)].anahtar, i);

        bool tamam = calistir(db.get(), "BEGIN IMMEDIATE");
        if (tamam) {
            Ifade ekle;
            tamam = sqlite3_prepare_v2(db.get(),
                                       "INSERT OR REPLACE INTO tercihler(anahtar, deger) VALUES (?1, ?2)",
                                       -1, &ekle.s, nullptr)
                == SQLITE_OK;
            for (qsizetype i = 0; tamam && i < qsizetype(parti.size()); ++i) {
                const Is &yeni = parti[size_t(i)];
                if (son.value(yeni.anahtar) != i)
                    continue;
                QByteArray metin;
                try {
                    metin = std::holds_alternative<QString>(yeni.deger)
                        ? std::get<QString>(yeni.deger).toUtf8()
                        : std::get<Uretici>(yeni.deger)();
                } catch (const std::exception &e) {
                    qCWarning(lcDepo) << "yazılacak belge üretilemedi:" << yeni.anahtar << e.what();
                    continue;
                }
                const QByteArray anahtar = yeni.anahtar.toUtf8();
                sqlite3_bind_text(ekle.s, 1, anahtar.constData(), int(anahtar.size()), SQLITE_TRANSIENT);
                sqlite3_bind_text(ekle.s, 2, metin.constData(), int(metin.size()), SQLITE_TRANSIENT);
                tamam = sqlite3_step(ekle.s) == SQLITE_DONE;
                sqlite3_reset(ekle.s);
            }
            if (tamam)
                tamam = calistir(db.get(), "COMMIT");
            if (!tamam) {
                qCWarning(lcDepo) << "tercih yazılamadı:" << hataMetni(db.get());
                calistir(db.get(), "ROLLBACK");
            }
        } else {
            qCWarning(lcDepo) << "tercih yazılamadı:" << hataMetni(db.get());
        }

        for (Is &bitmis : parti) {
            if (bitmis.soz) {
                bitmis.soz->addResult(tamam);
                bitmis.soz->finish();
            }
        }
    }

    Baglanti db;
    std::mutex mutex;
    std::condition_variable kosul;
    std::condition_variable bosKosul;
    std::deque<Is> kuyruk;
    bool mesgul = false;
    bool dur = false;
    std::thread is; // last: starts once everything above exists
};

std::shared_ptr<TercihDeposu> TercihDeposu::ac(const QString &dosya)
{
    const auto basarisiz = [&dosya](const QString &neden) -> DepoHatasi {
        qCCritical(lcDepo).noquote() << u"tercih deposu açılamadı: %1: %2"_s.arg(dosya, neden);
        return DepoHatasi(u"tercih deposu açılamadı: %1: %2"_s.arg(dosya, neden).toStdString());
    };

    const QFileInfo bilgi(dosya);
    if (!QDir().mkpath(bilgi.absolutePath()))
        throw basarisiz(u"klasör oluşturulamadı"_s);

    sqlite3 *ham = nullptr;
    const int sonuc = sqlite3_open_v2(QFile::encodeName(dosya).constData(), &ham,
                                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Baglanti db(ham);
    if (sonuc != SQLITE_OK)
        throw basarisiz(hataMetni(db.get()));

    sqlite3_busy_timeout(db.get(), 5000);
    // WAL keeps every commit atomic across a crash; NORMAL syncs at checkpoints,
    // which is enough for preferences and keeps the writer thread quick.
    if (!calistir(db.get(), "PRAGMA journal_mode=WAL") || !calistir(db.get(), "PRAGMA synchronous=NORMAL")
        || !calistir(db.get(),
                     "CREATE TABLE IF NOT EXISTS tercihler(anahtar TEXT PRIMARY KEY NOT NULL, deger TEXT NOT NULL)"))
        throw basarisiz(hataMetni(db.get()));

    QHash<QString, QString> degerler;
    {
        Ifade oku;
        if (sqlite3_prepare_v2(db.get(), "SELECT anahtar, deger FROM tercihler", -1, &oku.s, nullptr) != SQLITE_OK)
            throw basarisiz(hataMetni(db.get()));
        int adim;
        while ((adim = sqlite3_step(oku.s)) == SQLITE_ROW) {
            const auto metin = [&](int sutun) {
                return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(oku.s, sutun)),
                                         sqlite3_column_bytes(oku.s, sutun));
            };
            degerler.insert(metin(0), metin(1));
        }
        if (adim != SQLITE_DONE)
            throw basarisiz(hataMetni(db.get()));
    }

    return std::shared_ptr<TercihDeposu>(
        new TercihDeposu(dosya, std::move(degerler), std::make_unique<Yazici>(std::move(db))));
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

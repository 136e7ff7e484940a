#pragma once

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

// A preference store that cannot be opened. Start-up lets it propagate and
// stops: running on without the user's settings would overwrite them.
class DepoHatasi : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Key-to-text preference store backed by one SQLite file.
//
// Every value is read into memory when the file is opened, so reads never
// touch the disk. Writes update memory at once and are handed to one writer
// thread, which applies them in call order, each in a transaction: a crash or
// kill at any moment leaves every key at its old or its new value. The
// destructor (and bosalt) waits until everything queued is on disk.
//
// Owned and used by the UI thread only; the writer thread sees nothing but
// its own queue.
class TercihDeposu
{
public:
    // Produces the text to store; runs on the writer thread, so it must only
    // read data it owns (a snapshot captured by value).
    using Uretici = std::function<QByteArray()>;

    // Opens or creates the store at `dosya`; throws DepoHatasi.
    static std::shared_ptr<TercihDeposu> ac(const QString &dosya);

    // The process-wide store, opened on first use in the user's data folder
    // (or at the path given to varsayilanDosya). Throws DepoHatasi.
    static QCoro::Task<std::shared_ptr<TercihDeposu>> al();
    static QString varsayilanDosya();
    static void varsayilanDosyaAyarla(const QString &dosya);
    // Drains and forgets the process-wide store (tests, and the end of main).
    static void kapat();

    ~TercihDeposu();
    TercihDeposu(const TercihDeposu &) = delete;
    TercihDeposu &operator=(const TercihDeposu &) = delete;

    QString dosya() const { return m_dosya; }

    std::optional<QString> oku(const QString &anahtar) const;

    // Queues a write and returns at once. The future turns true once the value
    // is on disk, false when writing it failed.
    QFuture<bool> yaz(const QString &anahtar, const QString &deger);
    // Queues a write whose text is produced on the writer thread.
    void yaz(const QString &anahtar, Uretici uretici);

    // Blocks until every queued write has been applied.
    void bosalt();

private:
    struct Yazici;
    static std::shared_ptr<TercihDeposu> ortakDepo();
    TercihDeposu(QString dosya, QHash<QString, QString> degerler, std::unique_ptr<Yazici> yazici);

    QString m_dosya;
    // The latest value of each key: a text, or the producer of a write still
    // queued (run again on demand by oku; it only reads its own snapshot).
    QHash<QString, std::variant<QString, Uretici>> m_degerler;
    std::unique_ptr<Yazici> m_yazici;
};

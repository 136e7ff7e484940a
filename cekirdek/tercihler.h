#pragma once

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

// What went wrong with the store's file, for the person at the screen: the
// program runs on in every case, and says so once, with the file's name.
struct DepoSorunu {
    enum class Tur {
        Bozuk,      // damaged: moved aside (kenarda), a fresh file was started
        SaltOkunur, // read, but cannot be written (read-only file or folder, full disk)
        Acilamadi,  // neither read nor created: defaults, left untouched
        Yazilamadi, // a write failed while running (full disk, I/O error)
    };

    Tur tur = Tur::Bozuk;
    QString dosya;
    // Bozuk: the name the damaged file was kept under; empty when it could
    // not be moved (then it was left as it was).
    QString kenarda;
    bool diskDolu = false;
    // Whether this run's changes still reach the disk.
    bool kalici = true;
    QString ayrinti; // the database's own words, for the console

    // The dialog's title and text, translated.
    QString baslik() const;
    QString metin() const;
    // The one console line.
    QString gunlukSatiri() const;
};

// Key-to-text preference store backed by one SQLite file.
//
// Every value is read into memory when the file is opened, so reads never
// touch the disk. Writes update memory at once and are handed to one writer
// thread, which applies them in call order, each in a transaction: a crash or
// kill at any moment leaves every key at its old or its new value. The
// destructor (and bosalt) waits until everything queued is on disk.
//
// Opening never fails. A damaged file is moved aside and a fresh one started;
// a file that can be read but not written is read and then left alone (this
// run's changes stay in memory); one that can be neither read nor created
// leaves the defaults. A write that fails (a full disk) keeps its value in
// memory and is tried again with the next write. Each of these is reported
// once (sorunDinleyicisi), so that the user learns of it on screen.
//
// Owned and used by the UI thread only; the writer thread sees nothing but
// its own queue.
class TercihDeposu
{
public:
    // Produces the text to store; runs on the writer thread, so it must only
    // read data it owns (a snapshot captured by value).
    using Uretici = std::function<QByteArray()>;

    // Opens or creates the store at `dosya` (see above for a bad file).
    static std::shared_ptr<TercihDeposu> ac(const QString &dosya);

    // The process-wide store, opened on first use in the user's data folder
    // (or at the path given to varsayilanDosya).
    static QCoro::Task<std::shared_ptr<TercihDeposu>> al();
    static QString varsayilanDosya();
    static void varsayilanDosyaAyarla(const QString &dosya);
    // Drains and forgets the process-wide store (tests, and the end of main).
    static void kapat();

    // Where problems with a store's file go, on the thread of the
    // application object. Problems found before a listener is set wait for
    // it; an empty function stops listening (and problems wait again).
    using SorunDinleyicisi = std::function<void(const DepoSorunu &)>;
    static void sorunDinleyicisi(SorunDinleyicisi dinleyici);

    ~TercihDeposu();
    TercihDeposu(const TercihDeposu &) = delete;
    TercihDeposu &operator=(const TercihDeposu &) = delete;

    QString dosya() const { return m_dosya; }
    // False when this run's changes stay in memory (the file could not be
    // written or opened).
    bool kalici() const { return m_kalici; }

    std::optional<QString> oku(const QString &anahtar) const;

    // Queues a write and returns at once. The future turns true once the value
    // is on disk, false when writing it failed (the value stays in memory).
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
    bool m_kalici = true;
    // The latest value of each key: a text, or the producer of a write still
    // queued (run again on demand by oku; it only reads its own snapshot).
    QHash<QString, std::variant<QString, Uretici>> m_degerler;
    std::unique_ptr<Yazici> m_yazici;
};

/*
 * Stores accounts, devices, messages, read marks, events and settings in one SQLite database. The
 * constructor opens it and creates the tables. After that, each method that runs a statement locks
 * m_kilit, then prepares, binds and steps a Sorgu; as the later local, the Sorgu is finalised
 * before the lock is released. Methods built on others, such as hesapGecerli(), leave the locking
 * to them.
 */
#include "depo.h"

#include <sqlite3.h>

#include <fstream>
#include <stdexcept>

namespace sunucu {

namespace {

// A prepared statement that finalises itself; every value goes in as a bound
// parameter.
class Sorgu
{
public:
    // A throwing constructor skips the destructor, but a failed prepare leaves m_s null, so there
    // is nothing to finalise.
    Sorgu(sqlite3 *db, const char *sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_s, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db));
    }
    ~Sorgu() { sqlite3_finalize(m_s); }
    Sorgu(const Sorgu &) = delete;
    Sorgu &operator=(const Sorgu &) = delete;

    Sorgu &bagla(int i, const std::string &v)
    {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the argument need not outlive this call.
        // Parameters count from 1, while the columns read by yazi() and sayi() count from 0.
        sqlite3_bind_text(m_s, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Sorgu &bagla(int i, std::int64_t v)
    {
        sqlite3_bind_int64(m_s, i, v);
        return *this;
    }
    // Advances one step: true means a row can be read, false that the statement has finished. An
    // INSERT or DELETE does its work in the first call and returns false, so writers ignore the
    // result; errors throw.
    bool satir()
    {
        const int r = sqlite3_step(m_s);
        if (r == SQLITE_ROW)
            return true;
        if (r != SQLITE_DONE)
            throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(sqlite3_db_handle(m_s)));
        return false;
    }
    std::string yazi(int i)
    {
        // The text is fetched before its length because fetching may convert the value and change
        // the byte count. NULL becomes an empty string.
        const auto *p = sqlite3_column_text(m_s, i);
        return p
            ? std::string(reinterpret_cast<const char *>(p), static_cast<std::size_t>(sqlite3_column_bytes(m_s, i)))
            : std::string();
    }
    std::int64_t sayi(int i) { return sqlite3_column_int64(m_s, i); }

private:
    sqlite3_stmt *m_s = nullptr;
};

std::string durumYazi(CihazDurumu d)
{
    switch (d) {
    case CihazDurumu::Aktif:
        return "aktif";
    case CihazDurumu::Pasif:
        return "pasif";
    case CihazDurumu::Atanmamis:
        return "atanmamis";
    }
    return "aktif";
}

// Reverses durumYazi(); text other than the two names tested here reads as Aktif.
CihazDurumu durumOku(const std::string &s)
{
    if (s == "pasif")
        return CihazDurumu::Pasif;
    if (s == "atanmamis")
        return CihazDurumu::Atanmamis;
    return CihazDurumu::Aktif;
}

} // namespace

// Gives two hex digits per byte, so 8 bytes make 16 characters. A short read throws instead of
// returning a partly filled value.
std::string rastgeleHex(std::size_t bayt)
{
    std::ifstream f("/dev/urandom", std::ios::binary);
    std::string ham(bayt, '\0');
    if (!f.read(ham.data(), static_cast<std::streamsize>(bayt)))
        throw std::runtime_error("/dev/urandom okunamadı");
    static const char hex[] = "0123456789abcdef";
    std::string o;
    for (const char c : ham) {
        // The cast matters where char is signed: byte 0xA7 would be negative and index outside the
        // table. Unsigned, it gives 10 and 7, written "a7".
        o += hex[static_cast<unsigned char>(c) >> 4];
        o += hex[static_cast<unsigned char>(c) & 15];
    }
    return o;
}

Depo::Depo(const std::string &dosya)
{
    if (sqlite3_open_v2(dosya.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr)
        != SQLITE_OK)
        throw std::runtime_error("veritabanı açılamadı: " + dosya);
    // Waits up to 5 seconds for another connection's lock before a statement fails as busy. It is
    // set first so that the journal change and table creation below are covered too.
    sqlite3_busy_timeout(m_db, 5000);
    _calistir("PRAGMA journal_mode=WAL");
    // IF NOT EXISTS leaves existing tables as they are, so a column added to these statements does
    // not reach a database that already has the table.
    _calistir("CREATE TABLE IF NOT EXISTS hesaplar (kullanici TEXT PRIMARY KEY, sifre TEXT NOT NULL)");
    _calistir("CREATE TABLE IF NOT EXISTS cihazlar (mac TEXT PRIMARY KEY, key TEXT NOT NULL, durum TEXT NOT NULL, "
              "hesap TEXT NOT NULL DEFAULT '')");
    _calistir("CREATE TABLE IF NOT EXISTS mesajlar (id INTEGER PRIMARY KEY AUTOINCREMENT, hedef TEXT NOT NULL, baslik "
              "TEXT NOT NULL, metin TEXT NOT NULL, zaman INTEGER NOT NULL)");
    // The paired key allows one read mark per message and device; okundu() relies on it to ignore
    // repeats.
    _calistir("CREATE TABLE IF NOT EXISTS okunmalar (mesaj INTEGER NOT NULL, mac TEXT NOT NULL, zaman INTEGER NOT "
              "NULL, PRIMARY KEY (mesaj, mac))");
    _calistir("CREATE TABLE IF NOT EXISTS olaylar (id INTEGER PRIMARY KEY AUTOINCREMENT, zaman INTEGER NOT NULL, mac "
              "TEXT NOT NULL, tur TEXT NOT NULL, ua TEXT NOT NULL, ayrinti TEXT NOT NULL)");
    _calistir("CREATE TABLE IF NOT EXISTS ayarlar (anahtar TEXT PRIMARY KEY, deger TEXT NOT NULL)");
}

Depo::~Depo()
{
    sqlite3_close(m_db);
}

void Depo::_calistir(const char *sql)
{
    char *hata = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &hata) != SQLITE_OK) {
        // The message belongs to SQLite, so it is copied before being freed and thrown.
        const std::string m = hata ? hata : "?";
        sqlite3_free(hata);
        throw std::runtime_error("sqlite: " + m);
    }
}

// The first call creates the account with a random 16-digit password; later calls return the
// stored one, so the password survives restarts.
Hesap Depo::demoHesap()
{
    if (auto h = hesap("demo"))
        return *h;
    Hesap h{"demo", rastgeleHex(8)};
    hesapYaz(h);
    return h;
}

std::optional<Hesap> Depo::hesap(const std::string &kullanici)
{
    std::lock_guard k(m_kilit);
    Sorgu s(m_db, "SELECT kullanici, sifre FROM hesaplar WHERE kullanici = ?");
    s.bagla(1, kullanici);
    if (!s.satir())
        return std::nullopt;
    return Hesap{s.yazi(0), s.yazi(1)};
}

bool Depo::hesapGecerli(const std::string &kullanici, const std::string &sifre)
{
    const auto h = hesap(kullanici);
    // An empty password is refused even if the stored one is empty.
    return h && !sifre.empty() && h->sifre == sifre;
}

void Depo::hesapYaz(const Hesap &h)
{
    std::lock_guard k(m_kilit);
    Sorgu s(m_db,
            "INSERT INTO hesaplar (kullanici, sifre) VALUES (?, ?) ON CONFLICT(kullanici) DO UPDATE SET sifre = "
            "excluded.sifre");
    s.bagla(1, h.kullanici).bagla(2, h.sifre).satir();
}

std::optional<Cihaz> Depo::cihaz(const std::string &mac)
{
    std::lock_guard k(m_kilit);
    Sorgu s(m_db, "SELECT mac, key, durum, hesap FROM cihazlar WHERE mac = ?");
    s.bagla(1, mac);
    if (!s.satir())
        return std::nullopt;
    return Cihaz{s.yazi(0), s.yazi(1), durumOku(s.yazi(2)), s.yazi(3)};
}

// Replaces key, state and account together when the mac exists, so a caller changing one field
// must pass the current values of the others.
void Depo::cihazYaz(const Cihaz &c)
{
    std::lock_guard k(m_kilit);
    Sorgu s(m_db,
            "INSERT INTO cihazlar (mac, key, durum, hesap) VALUES (?, ?, ?, ?) "
            "ON CONFLICT(mac) DO UPDATE SET key = excluded.key, durum = excluded.durum, hesap = excluded.hesap");
    s.bagla(1, c.mac).bagla(2, c.key).bagla(3, durumYazi(c.durum)).bagla(4, c.hesap).satir();
}

// An unknown mac is no error. Read marks and events of the device stay in their tables.
void Depo::cihazSil(const std::string &mac)
{
    std::lock_guard k(m_kilit);
    Sorgu s(m_db, "DELETE FROM cihazlar WHERE mac = ?");
    s.bagla(1, mac).satir();
}

// The id in the argument is ignored; SQLite assigns one and also supplies the time in Unix
// seconds. The lock covers the rowid lookup, so another thread's insert cannot come between and
// change the answer.
std::int64_t Depo::mesajEkle(const Mesaj &m)
{
    std::lock_guard k(m_kilit);
    Sorgu s(m_db, "INSERT INTO mesajlar (hedef, baslik, metin, zaman) VALUES (?, ?, ?, strftime('%s','now'))");
    s.bagla(1, m.hedef).bagla(2, m.baslik).bagla(3, m.metin).satir();
    return sqlite3_last_insert_rowid(m_db);
}

std::vector<Mesaj> Depo::okunmamis(const std::string &mac)
{
    std::lock_guard k(m_kilit);
    // Both uses of ?1 take the single bound mac. If message 7 is addressed to '*' and one device
    // has read it, it leaves that device's list but stays in the others'.
    Sorgu s(m_db,
            "SELECT id, hedef, baslik, metin FROM mesajlar m WHERE (hedef = ?1 OR hedef = '*') "
            "AND NOT EXISTS (SELECT 1 FROM okunmalar o WHERE o.mesaj = m.id AND o.mac = ?1) ORDER BY id");
    s.bagla(1, mac);
    std::vector<Mesaj> l;
    while (s.satir())
        l.push_back({s.sayi(0), s.yazi(1), s.yazi(2), s.yazi(3)});
    return l;
}

// Returns false when the message does not exist or is addressed to another device. A repeated
// report returns true and keeps the first reading time.
bool Depo::okundu(const std::string &mac, std::int64_t id, std::int64_t zaman)
{
    std::lock_guard k(m_kilit);
    {
        Sorgu v(m_db, "SELECT 1 FROM mesajlar WHERE id = ? AND (hedef = ? OR hedef = '*')");
        v.bagla(1, id).bagla(2, mac);
        if (!v.satir())
            return false;
    }
    Sorgu s(m_db, "INSERT OR IGNORE INTO okunmalar (mesaj, mac, zaman) VALUES (?, ?, ?)");
    s.bagla(1, id).bagla(2, mac).bagla(3, zaman).satir();
    return true;
}

void Depo::olayYaz(const Olay &o)
{
    std::lock_guard k(m_kilit);
    Sorgu s(m_db, "INSERT INTO olaylar (zaman, mac, tur, ua, ayrinti) VALUES (?, ?, ?, ?, ?)");
    s.bagla(1, o.zaman).bagla(2, o.mac).bagla(3, o.tur).bagla(4, o.ua).bagla(5, o.ayrinti).satir();
}

// Newest first by insertion order, not by zaman, and at most 500 rows. An empty mac selects all
// devices; that query has no placeholder, so the bind is skipped.
std::vector<Olay> Depo::olaylar(const std::string &mac)
{
    std::lock_guard k(m_kilit);
    Sorgu s(m_db,
            mac.empty() ? "SELECT zaman, mac, tur, ua, ayrinti FROM olaylar ORDER BY id DESC LIMIT 500"
                        : "SELECT zaman, mac, tur, ua, ayrinti FROM olaylar WHERE mac = ? ORDER BY id DESC LIMIT 500");
    if (!mac.empty())
        s.bagla(1, mac);
    std::vector<Olay> l;
    while (s.satir())
        l.push_back({s.sayi(0), s.yazi(1), s.yazi(2), s.yazi(3), s.yazi(4)});
    return l;
}

// An unset key and a stored empty value both come back as an empty string.
std::string Depo::ayar(const std::string &anahtar)
{
    std::lock_guard k(m_kilit);
    Sorgu s(m_db, "SELECT deger FROM ayarlar WHERE anahtar = ?");
    s.bagla(1, anahtar);
    return s.satir() ? s.yazi(0) : std::string();
}

void Depo::ayarYaz(const std::string &anahtar, const std::string &deger)
{
    std::lock_guard k(m_kilit);
    Sorgu s(
        m_db,
        "INSERT INTO ayarlar (anahtar, deger) VALUES (?, ?) ON CONFLICT(anahtar) DO UPDATE SET deger = excluded.deger");
    s.bagla(1, anahtar).bagla(2, deger).satir();
}

} // namespace sunucu

#pragma once
// The panel's persistent state in one SQLite file: stream accounts, device
// registrations, operator messages with their read receipts, and the log of
// presence and sign-out. One connection, serialised by a mutex: the HTTP
// worker threads all come through here.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace sunucu {

struct Hesap {
    std::string kullanici;
    std::string sifre;
};

enum class CihazDurumu { Aktif, Pasif, Atanmamis };

struct Cihaz {
    std::string mac;
    std::string key;
    CihazDurumu durum = CihazDurumu::Aktif;
    std::string hesap; // user name of the assigned stream account
};

struct Mesaj {
    std::int64_t id = 0;
    std::string hedef; // a MAC, or "*" for every device
    std::string baslik;
    std::string metin;
};

struct Olay {
    std::int64_t zaman = 0;
    std::string mac;
    std::string tur; // "mesajlar" (presence), "cikis", "aktivasyon", "okundu"
    std::string ua;
    std::string ayrinti;
};

class Depo
{
public:
    explicit Depo(const std::string &dosya);
    ~Depo();
    Depo(const Depo &) = delete;
    Depo &operator=(const Depo &) = delete;

    // The demo account exists in every store; its password is made once per
    // store from the system's random source, never built in.
    Hesap demoHesap();
    std::optional<Hesap> hesap(const std::string &kullanici);
    bool hesapGecerli(const std::string &kullanici, const std::string &sifre);
    void hesapYaz(const Hesap &h);

    std::optional<Cihaz> cihaz(const std::string &mac);
    void cihazYaz(const Cihaz &c);
    void cihazSil(const std::string &mac);

    std::int64_t mesajEkle(const Mesaj &m);
    std::vector<Mesaj> okunmamis(const std::string &mac);
    bool okundu(const std::string &mac, std::int64_t id, std::int64_t zaman);

    void olayYaz(const Olay &o);
    std::vector<Olay> olaylar(const std::string &mac);

    std::string ayar(const std::string &anahtar);
    void ayarYaz(const std::string &anahtar, const std::string &deger);

private:
    sqlite3 *m_db = nullptr;
    std::mutex m_kilit;
    void _calistir(const char *sql);
};

std::string rastgeleHex(std::size_t bayt);

} // namespace sunucu

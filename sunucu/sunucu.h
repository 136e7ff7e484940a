#pragma once
// The local operator: the panel (device sign-in, messages, presence, guide,
// versions) and the stream server (player API and streams) on one HTTP port,
// with fault injection and a loopback-only admin interface.
#include "ariza.h"
#include "depo.h"
#include "katalog.h"
#include "medya.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace sunucu {

struct Ayarlar {
    std::string adres = "127.0.0.1";
    int port = 8787;
    std::string veriDizini;
    std::string medyaDizini;
    std::uint64_t tohum = 1;
    bool buyuk = false;
    bool kayitli = false; // registered mode; otherwise the open demo mode
    bool gunluk = false;  // one line per request on stderr, passwords masked
};

// A JSON answer as the handlers produce it; the common wrapper compresses
// it, and acts out a fault rule on it, before it is written.
struct Yanit {
    int durum = 200;
    std::shared_ptr<const std::string> govde;
    std::shared_ptr<const std::string> gz; // the same body gzipped, when cached
    void json(std::string s, int d = 200)
    {
        govde = std::make_shared<const std::string>(std::move(s));
        durum = d;
    }
};

class Operator
{
public:
    explicit Operator(Ayarlar a);
    ~Operator();

    // Binds the port (0 picks a free one); returns the port or -1.
    int bagla();
    // Serves until durdur(); blocks.
    void calistir();
    void durdur();

    Medya &medya() { return *m_medya; }
    const Katalog &katalog() const { return *m_katalog; }
    Depo &depo() { return *m_depo; }
    // Builds the large list answers and their gzip forms ahead of the first
    // request; returns the time taken in ms.
    long long isit();

private:
    using Isleyici = std::function<void(const httplib::Request &, httplib::Response &, Yanit &)>;
    Ayarlar m_a;
    int m_port = -1;
    std::unique_ptr<httplib::Server> m_sunucu;
    std::unique_ptr<Katalog> m_katalog;
    std::unique_ptr<Depo> m_depo;
    std::unique_ptr<Medya> m_medya;
    Arizalar m_arizalar;
    std::atomic<bool> m_kayitli;
    std::atomic<bool> m_duruyor{false};
    // Film and episode requests that asked for a byte range past the start:
    // a seek the client made through HTTP Range instead of reading on.
    std::atomic<long long> m_aralikliIstek{0};
    void _araligiSay(const httplib::Request &req);
    std::atomic<long long> m_canliIstek{0}; // requests to open a live channel

    struct Onbellek {
        std::mutex kilit;
        std::shared_ptr<const std::string> govde;
        std::shared_ptr<const std::string> gz;
    };
    std::map<std::string, Onbellek> m_onbellek;

    // Stream accounts set to answer as refused or not allowed to watch (the
    // rest are active); kept until restart.
    mutable std::mutex m_durumKilidi;
    std::map<std::string, std::string> m_hesapDurumlari;
    std::string _hesapDurumu(const std::string &kullanici) const;
    std::string _hesapKaydi(const std::string &kullanici, const std::string &sifre, const std::string &durum) const;

    void _yollar();
    void _get(const std::string &desen, Isleyici h);
    void _post(const std::string &desen, Isleyici h);
    void _yonetim(const std::string &yontem, const std::string &desen, Isleyici h);
    std::function<void(const httplib::Request &, httplib::Response &)> _sar(Isleyici h);
    void _yaz(const httplib::Request &req, httplib::Response &res, Yanit &y);
    void _yayinArizasi(const httplib::Request &req, httplib::Response &res, const Ariza &a);
    void _kopar(const httplib::Request &req);
    bool _istemciGitti(const httplib::Request &req);
    void _uyu(long long ms);
    void _onbellekli(const std::string &ad, Yanit &y, const std::function<std::string()> &uret, bool gz);

    // Panel
    void _aktivasyon(const httplib::Request &req, httplib::Response &res, Yanit &y);
    bool _cihazDenetle(const httplib::Request &req, Yanit &y, const std::string &olay);
    void _mesajlar(const httplib::Request &req, httplib::Response &res, Yanit &y);
    void _okundu(const httplib::Request &req, httplib::Response &res, Yanit &y);
    void _cikis(const httplib::Request &req, httplib::Response &res, Yanit &y);
    void _panelEpg(const httplib::Request &req, httplib::Response &res, Yanit &y);
    void _surum(const httplib::Request &req, httplib::Response &res, Yanit &y);
    void _dosya(const httplib::Request &req, httplib::Response &res, Yanit &y);

    // Stream server
    void _playerApi(const httplib::Request &req, httplib::Response &res, Yanit &y);
    bool _kimlik(const httplib::Request &req, httplib::Response &res);
    void _canli(const httplib::Request &req, httplib::Response &res, Yanit &y);
    void _hlsParca(const httplib::Request &req, httplib::Response &res, Yanit &y);
    void _film(const httplib::Request &req, httplib::Response &res, Yanit &y);
    void _bolum(const httplib::Request &req, httplib::Response &res, Yanit &y);
    void _resim(const httplib::Request &req, httplib::Response &res, Yanit &y);
    void _dosyaSun(httplib::Response &res, const std::string &yol, const std::string &mime);

    // Admin
    void _adminAriza(const httplib::Request &req, httplib::Response &res, Yanit &y);
    void _adminArizaSil(const httplib::Request &req, httplib::Response &res, Yanit &y);
    void _adminMesaj(const httplib::Request &req, httplib::Response &res, Yanit &y);
    void _adminCihaz(const httplib::Request &req, httplib::Response &res, Yanit &y);
    void _adminHesap(const httplib::Request &req, httplib::Response &res, Yanit &y);
    void _adminMod(const httplib::Request &req, httplib::Response &res, Yanit &y);
    void _adminSurum(const httplib::Request &req, httplib::Response &res, Yanit &y);
    void _adminOlaylar(const httplib::Request &req, httplib::Response &res, Yanit &y);
    void _adminDurum(const httplib::Request &req, httplib::Response &res, Yanit &y);

    std::string _kokAdres(const httplib::Request &req) const;
};

std::string gzip(const std::string &s);
// A request target with the stream password (path or query) masked.
std::string hedefMaskele(const std::string &hedef);
std::string sha256Hex(const std::string &veri);

} // namespace sunucu

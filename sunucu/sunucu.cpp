/*
 * Runs a local IPTV operator on one HTTP port: a device panel, player lists, live, film and
 * episode streams, images, and an admin interface that changes how the others answer. Construction
 * builds the catalogue, store, media and HTTP server and then registers the routes; bagla must
 * bind the port before calistir blocks in listening, and durdur ends both. Public requests pass
 * through _sar, which applies a matching fault around the handler, while admin requests pass
 * through _yonetim. A handler either fills the Yanit, which _yaz sends, or writes the HTTP
 * response itself and leaves the Yanit empty.
 */
#include "sunucu.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <zlib.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace sunucu {

namespace {

constexpr const char *jsonTuru = "application/json; charset=utf-8";

// Wall-clock Unix time, for stored events, read marks and guide times; waits and timeouts use
// steady_clock instead, so a clock change does not stretch them.
std::int64_t simdiSaniye()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A missing parameter and an empty one look the same to callers, so handlers need only test for
// empty.
std::string param(const httplib::Request &req, const char *ad)
{
    return req.has_param(ad) ? req.get_param_value(ad) : std::string();
}

// Blank-only text ends up empty: the first erase removes everything, then find_last_not_of returns
// npos, and npos + 1 wraps to 0, a valid position in an empty string. "  ab \n" becomes "ab".
std::string kirp(std::string s)
{
    s.erase(0, s.find_first_not_of(" \t\r\n"));
    s.erase(s.find_last_not_of(" \t\r\n") + 1);
    return s;
}

// The lambda takes unsigned char because toupper is undefined for the negative values a plain char
// can hold. It works byte by byte, which suits the MAC addresses and hex digests passed to it.
std::string buyukHarf(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Decimal integer of a text; nullopt unless the whole text is one.
std::optional<long long> tamsayi(const std::string &s)
{
    // At 18 characters the value always fits a long long, whose maximum has 19 digits, so the
    // stoll below cannot throw out of range.
    if (s.empty() || s.size() > 18)
        return std::nullopt;
    // Only a leading minus is accepted: "-5" gives -5, while "-", "+5" and " 5" give nullopt.
    std::size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size())
        return std::nullopt;
    for (std::size_t j = i; j < s.size(); ++j)
        if (s[j] < '0' || s[j] > '9')
            return std::nullopt;
    return std::stoll(s);
}

// The third form is how an IPv4 loopback peer appears on a dual-stack IPv6 socket. The comparison
// is textual, so other 127.x.x.x addresses do not count.
bool loopback(const std::string &adres)
{
    return adres == "127.0.0.1" || adres == "::1" || adres == "::ffff:127.0.0.1";
}

json durumJson(const char *d)
{
    return json{{"durum", d}};
}

} // namespace

// Compresses in one call, which works because the output buffer is sized for the worst case first.
// The result is empty if zlib cannot be initialised.
std::string gzip(const std::string &s)
{
    z_stream z{};
    // 31 is the 15-bit window plus 16, which asks zlib for a gzip header and trailer instead of
    // its own zlib format; Content-Encoding: gzip needs that.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    std::string o;
    // deflateBound must follow deflateInit2, since it depends on the chosen settings. It gives an
    // upper limit, so a single Z_FINISH can complete; total_out then trims the string to the real
    // size.
    o.resize(deflateBound(&z, static_cast<uLong>(s.size())));
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(s.data()));
    z.avail_in = static_cast<uInt>(s.size());
    z.next_out = reinterpret_cast<Bytef *>(o.data());
    z.avail_out = static_cast<uInt>(o.size());
    deflate(&z, Z_FINISH);
    o.resize(z.total_out);
    deflateEnd(&z);
    return o;
}

std::string hedefMaskele(const std::string &hedef)
{
    // /live/U/P/..., /movie/U/P/..., /series/U/P/... and password=... in a query.
    static const std::regex yol(R"(^(/(?:live|movie|series)/[^/]*/)[^/]*)");
    static const std::regex sorgu(R"(([?&]password=)[^&]*)");
    return std::regex_replace(std::regex_replace(hedef, yol, "$1***"), sorgu, "$1***");
}

// Gives 64 lowercase hex digits for the 32 digest bytes, high half first: the byte 0xa7 becomes
// "a7".
std::string sha256Hex(const std::string &veri)
{
    unsigned char ozet[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(veri.data(), veri.size(), ozet, &n, EVP_sha256(), nullptr);
    static const char h[] = "0123456789abcdef";
    std::string o;
    for (unsigned int i = 0; i < n; ++i) {
        o += h[ozet[i] >> 4];
        o += h[ozet[i] & 15];
    }
    return o;
}

// create_directories returns true only when it made the folder, which is how an existing one keeps
// its permissions. The catalogue, store, media and server must exist before _yollar runs, because
// it registers on the server and the handlers use the rest.
Operator::Operator(Ayarlar a)
    : m_a(std::move(a))
    , m_kayitli(m_a.kayitli)
{
    // The store holds the stream accounts' passwords: a folder made here is
    // the owner's only (an existing one given on the command line is left
    // as it is).
    if (fs::create_directories(m_a.veriDizini))
        fs::permissions(m_a.veriDizini, fs::perms::owner_all, fs::perm_options::replace);
    fs::create_directories(m_a.veriDizini + "/dosyalar");
    m_katalog = std::make_unique<Katalog>(m_a.tohum, m_a.buyuk);
    m_depo = std::make_unique<Depo>(m_a.veriDizini + "/operator.sqlite");
    m_depo->demoHesap();
    m_medya = std::make_unique<Medya>(m_a.medyaDizini);
    m_sunucu = std::make_unique<httplib::Server>();
    // Every live viewer holds a worker for as long as it watches.
    m_sunucu->new_task_queue = [] { return new httplib::ThreadPool(64); };
    // An idle kept-alive connection occupies a worker of the pool, so a short timeout in seconds
    // gives it back soon.
    m_sunucu->set_keep_alive_timeout(5);
    if (m_a.gunluk)
        m_sunucu->set_logger([](const httplib::Request &req, const httplib::Response &res) {
            // The target goes through hedefMaskele because stream paths and player_api.php queries
            // carry the account password.
            std::fprintf(stderr, "%s %s %d\n", req.method.c_str(), hedefMaskele(req.target).c_str(), res.status);
        });
    // Request bodies are limited to 1 MiB (1048576 bytes); the library refuses larger ones before
    // a handler runs.
    m_sunucu->set_payload_max_length(1 << 20);
    _yollar();
}

Operator::~Operator()
{
    durdur();
}

// Returns the bound port, or -1 when binding fails. Port 0 lets the system pick a free one, so the
// real number, and with it the picture base address, is known only here and not in the
// constructor.
int Operator::bagla()
{
    if (m_a.port == 0)
        m_port = m_sunucu->bind_to_any_port(m_a.adres);
    else
        m_port = m_sunucu->bind_to_port(m_a.adres, m_a.port) ? m_a.port : -1;
    if (m_port > 0)
        // Pictures are served where the lists are: on the address listened on.
        m_katalog->resimTabaniAyarla("http://" + m_a.adres + ":" + std::to_string(m_port));
    return m_port;
}

void Operator::calistir()
{
    // The demo's images are made at start; at benchmark scale only the first
    // hundred of each, the rest when asked for.
    std::vector<ResimIsi> logolar, afisler;
    // Entries without a picture address are skipped, the same test _resim uses to answer 404. The
    // file names join the kind and id that _resim later passes to Medya, so "kanal_7.png" belongs
    // to /resim/kanal/7.png.
    for (const auto &k : m_katalog->kanallar())
        if (!m_katalog->logo(k).empty() && logolar.size() < 100)
            logolar.push_back({"kanal_" + std::to_string(k.id) + ".png", kirp(k.ad)});
    // Films and series share the afisler list, so its size cannot serve as the limit for either.
    // Each has its own counter, which allows up to 100 of both, 200 posters in all.
    std::size_t filmler = 0;
    for (const auto &f : m_katalog->filmler())
        if (!m_katalog->afis(f).empty() && ++filmler <= 100)
            afisler.push_back({"film_" + std::to_string(f.id) + ".png", kirp(f.ad)});
    std::size_t diziler = 0;
    for (const auto &d : m_katalog->diziler())
        if (!m_katalog->kapak(d).empty() && ++diziler <= 100)
            afisler.push_back({"dizi_" + std::to_string(d.id) + ".png", kirp(d.ad)});
    m_medya->hazirla(std::move(logolar), std::move(afisler));
    // Blocks until durdur stops the server, so the image lists have to be handed to Medya before
    // this call.
    m_sunucu->listen_after_bind();
}

// The flag is set first because stopping the server does not interrupt handlers already running.
// The delay, slow, stalled and live stream loops poll m_duruyor and return, which lets the
// library's worker threads finish.
void Operator::durdur()
{
    m_duruyor = true;
    if (m_sunucu)
        m_sunucu->stop();
    if (m_medya)
        m_medya->hlsBitir();
}

// Builds the three long lists and their gzip copies ahead of the first client and returns the
// milliseconds taken. The empty category means the full list, and the keys are the ones _playerApi
// uses, so its requests find the work done. The Yanit is only a throwaway target.
long long Operator::isit()
{
    const auto bas = std::chrono::steady_clock::now();
    Yanit y;
    _onbellekli(
        "get_live_streams", y, [this] { return m_katalog->kanallarJson({}); }, true);
    _onbellekli(
        "get_vod_streams", y, [this] { return m_katalog->filmlerJson({}); }, true);
    _onbellekli(
        "get_series", y, [this] { return m_katalog->dizilerJson({}); }, true);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - bas).count();
}

// Builds a list on first use and then hands out the same shared text. The lock belongs to one
// entry, so simultaneous first requests for a list wait for a single build while other lists stay
// available. If uret throws, the entry stays empty and the next request tries again. Nothing here
// refreshes a filled entry.
void Operator::_onbellekli(const std::string &ad, Yanit &y, const std::function<std::string()> &uret, bool gz)
{
    auto &o = m_onbellek[ad]; // every key is created by _yollar before serving starts
    std::lock_guard k(o.kilit);
    if (!o.govde)
        o.govde = std::make_shared<const std::string>(uret());
    // The 1024-byte limit matches _yaz, which sends smaller bodies uncompressed, so a gzip copy of
    // them would never be used.
    if (gz && !o.gz && o.govde->size() >= 1024)
        o.gz = std::make_shared<const std::string>(gzip(*o.govde));
    // Only pointers are copied, so the lock is held briefly once the entry is filled. y.gz may be
    // null, in which case _yaz compresses by itself if it has to.
    y.govde = o.govde;
    y.gz = o.gz;
    y.durum = 200;
}

std::string Operator::_kokAdres(const httplib::Request &req) const
{
    // The stream server is this same port; answer with the host the client
    // reached us by, when it is a plain host[:port].
    const std::string host = req.get_header_value("Host");
    const bool duz = !host.empty() && host.size() < 100 && std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
    });
    return "http://" + (duz ? host : "127.0.0.1:" + std::to_string(m_port));
}

// ---------------------------------------------------------------- routing

void Operator::_get(const std::string &desen, Isleyici h)
{
    // Wrapping in _sar is what makes a route subject to faults and sends the Yanit its handler
    // fills; a handler registered without it would get neither.
    m_sunucu->Get(desen, _sar(std::move(h)));
}

void Operator::_post(const std::string &desen, Isleyici h)
{
    m_sunucu->Post(desen, _sar(std::move(h)));
}

// Registers an admin route outside _sar, so a fault whose pattern matches everything cannot block
// the request that removes it. Callers from other than a loopback address get 403. Handlers report
// bad input by throwing, and the message is returned with 400, where _sar would answer 500.
void Operator::_yonetim(const std::string &yontem, const std::string &desen, Isleyici h)
{
    auto sar = [this, h = std::move(h)](const httplib::Request &req, httplib::Response &res) {
        Yanit y;
        if (!loopback(req.remote_addr)) {
            y.json(durumJson("yasak").dump(), 403);
        } else {
            try {
                h(req, res, y);
            } catch (const std::exception &e) {
                y.json(json{{"durum", "hata"}, {"hata", e.what()}}.dump(), 400);
            }
        }
        if (y.govde)
            _yaz(req, res, y);
    };
    // Any method name other than "GET" is registered as POST.
    if (yontem == "GET")
        m_sunucu->Get(desen, sar);
    else
        m_sunucu->Post(desen, sar);
}

void Operator::_yollar()
{
    // Indexing creates the empty entries while no request is running. The map itself has no lock,
    // so _onbellekli may only find keys, not insert them. A new cached list needs its name added
    // here, spelled as _playerApi passes it.
    for (const char *a : {"get_live_categories", "get_vod_categories", "get_series_categories", "get_live_streams",
                          "get_vod_streams", "get_series"})
        m_onbellek[a];

    using namespace std::placeholders;
    // Turns a member function into the Isleyici shape by binding this, so each route below can
    // name its method directly.
    auto b = [this](auto f) {
        return [this, f](const httplib::Request &q, httplib::Response &s, Yanit &y) { (this->*f)(q, s, y); };
    };

    _post("/api/v1/aktivasyon", b(&Operator::_aktivasyon));
    _post("/api/v1/mesajlar", b(&Operator::_mesajlar));
    _post("/api/v1/mesaj-okundu", b(&Operator::_okundu));
    _post("/api/v1/cikis", b(&Operator::_cikis));
    _post("/api/v1/epg", b(&Operator::_panelEpg));
    _get("/api/v1/surum-platform", b(&Operator::_surum));
    // The name must start with a letter or digit and cannot contain a slash, so it cannot be ".."
    // or reach into a subfolder. It may be 121 characters long at most.
    _get(R"(/dosyalar/([A-Za-z0-9][A-Za-z0-9._+-]{0,120}))", b(&Operator::_dosya));

    _get("/player_api.php", b(&Operator::_playerApi));
    // Every open of a live channel is counted before any fault acts on it: a
    // client's reconnections show as opens it did not need to make.
    m_sunucu->Get(R"(/live/([^/]+)/([^/]+)/(\d{1,9})\.(ts|m3u8))",
                  [this, canli = _sar(b(&Operator::_canli))](const httplib::Request &req, httplib::Response &res) {
                      // Playlist and transport stream requests both count, including those refused
                      // or for unknown channels. HLS segments have their own route and are not
                      // counted.
                      ++m_canliIstek;
                      canli(req, res);
                  });
    // Nine digits are the limit for ids that the handlers narrow to int: 999999999 still fits in
    // 32 bits.
    _get(R"(/live/([^/]+)/([^/]+)/(\d{1,9})/(seg_\d{1,9}\.ts))", b(&Operator::_hlsParca));
    _get(R"(/resim/(kanal|film|dizi)/(\d{1,9})\.png)", b(&Operator::_resim));
    _get(R"(/movie/([^/]+)/([^/]+)/(\d{1,9})\.([A-Za-z0-9]{1,8}))", b(&Operator::_film));
    // Episode ids may have twelve digits, beyond a 32-bit int, so _bolum passes the value on
    // without narrowing it.
    _get(R"(/series/([^/]+)/([^/]+)/(\d{1,12})\.([A-Za-z0-9]{1,8}))", b(&Operator::_bolum));

    // Both methods lead to the same handler, which tells listing from adding by the request
    // method.
    _yonetim("POST", "/admin/ariza", b(&Operator::_adminAriza));
    _yonetim("GET", "/admin/ariza", b(&Operator::_adminAriza));
    _yonetim("POST", "/admin/ariza-sil", b(&Operator::_adminArizaSil));
    _yonetim("POST", "/admin/mesaj", b(&Operator::_adminMesaj));
    _yonetim("POST", "/admin/cihaz", b(&Operator::_adminCihaz));
    _yonetim("POST", "/admin/hesap", b(&Operator::_adminHesap));
    _yonetim("POST", "/admin/mod", b(&Operator::_adminMod));
    _yonetim("POST", "/admin/surum", b(&Operator::_adminSurum));
    _yonetim("GET", "/admin/olaylar", b(&Operator::_adminOlaylar));
    _yonetim("GET", "/admin/durum", b(&Operator::_adminDurum));
}

// Wraps a public handler with at most one fault, looked up by the request target. Faults that
// replace or delay the answer act before the handler, a wrong JSON type acts on the finished
// Yanit, and cut, stalled or slow bodies act last, on the response's content provider. A handler
// that writes the response itself leaves y.govde null, so _yaz is skipped.
std::function<void(const httplib::Request &, httplib::Response &)> Operator::_sar(Isleyici h)
{
    return [this, h = std::move(h)](const httplib::Request &req, httplib::Response &res) {
        const auto ariza = m_arizalar.eslesen(req.target);
        Yanit y;
        if (ariza) {
            switch (ariza->tur) {
            case ArizaTuru::Kopar:
                // The socket is shut down before the library writes anything, so the 500 set next
                // does not reach the client.
                _kopar(req);
                res.status = 500;
                return;
            case ArizaTuru::Gecikme:
                // After the delay the handler runs as usual; only the time to the first byte
                // changes.
                _uyu(ariza->deger);
                break;
            case ArizaTuru::Durum:
                // deger is the HTTP status here, with 500 standing in for zero or a negative
                // value; govde replaces the default error text when given.
                y.json(ariza->govde.empty() ? R"({"durum":"hata","hata":"ariza"})" : ariza->govde,
                       static_cast<int>(ariza->deger > 0 ? ariza->deger : 500));
                _yaz(req, res, y);
                return;
            case ArizaTuru::Cop: {
                // A body that cannot be parsed as JSON or read as UTF-8, since 0xff never occurs
                // in UTF-8. The tail is computed rather than random (i = 0 gives 11, i = 1 gives
                // 48, i = 7 gives 270 & 0xff = 14), so every run sends the same bytes.
                std::string cop = "\xff\xfe<html><b>Hata</b> \xc3\x28 {\"yar";
                for (int i = 0; i < 64; ++i)
                    cop += static_cast<char>((i * 37 + 11) & 0xff);
                y.json(std::move(cop));
                _yaz(req, res, y);
                return;
            }
            default:
                break;
            }
        }
        try {
            h(req, res, y);
        } catch (const std::exception &e) {
            y.json(json{{"durum", "hata"}, {"hata", e.what()}}.dump(), 500);
        }
        // Keeps the status but changes the JSON shape: a list becomes an object, an object becomes
        // a list, and anything else becomes {}. A body given with the fault takes precedence.
        // Streams and files leave y.govde null and are not touched.
        if (ariza && ariza->tur == ArizaTuru::YanlisTur && y.govde) {
            if (!ariza->govde.empty())
                y.json(ariza->govde, y.durum);
            else if (!y.govde->empty() && y.govde->front() == '[')
                y.json(R"({"durum":"ok","user_info":{"auth":0}})", y.durum);
            else if (!y.govde->empty() && y.govde->front() == '{')
                y.json(R"(["ok"])", y.durum);
            else
                y.json("{}", y.durum);
            // The compressed copy may come from the cache and still hold the replaced text, and
            // _yaz prefers it to compressing again.
            y.gz.reset();
        }
        if (y.govde)
            _yaz(req, res, y);
        // This has to follow _yaz, because the body fault wraps the content provider that _yaz or
        // the handler has installed.
        if (ariza
            && (ariza->tur == ArizaTuru::Kesik || ariza->tur == ArizaTuru::Takil || ariza->tur == ArizaTuru::Yavas))
            _yayinArizasi(req, res, *ariza);
    };
}

// Sends the Yanit as JSON, gzipped when the client accepts it and the body has at least 1024
// bytes. The provider runs after this method has returned, so its lambda holds a shared pointer
// that keeps the text alive until it is sent.
void Operator::_yaz(const httplib::Request &req, httplib::Response &res, Yanit &y)
{
    res.status = y.durum;
    std::shared_ptr<const std::string> govde = y.govde;
    const std::string kabul = req.get_header_value("Accept-Encoding");
    if (kabul.find("gzip") != std::string::npos && govde->size() >= 1024) {
        govde = y.gz ? y.gz : std::make_shared<const std::string>(gzip(*govde));
        res.set_header("Content-Encoding", "gzip");
    }
    // Set on uncompressed answers too, so that a cache between client and server keeps the two
    // variants apart.
    res.set_header("Vary", "Accept-Encoding");
    // Served from the shared text itself: a 60 MB catalogue is not copied
    // per request.
    res.set_content_provider(govde->size(), jsonTuru,
                             [govde](std::size_t bas, std::size_t uzunluk, httplib::DataSink &sink) {
                                 return sink.write(govde->data() + bas, std::min(uzunluk, govde->size() - bas));
                             });
}

// Waits up to ms milliseconds but ends early when the operator stops; zero or a negative value
// returns at once.
void Operator::_uyu(long long ms)
{
    const auto son = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // Slices of at most 50 ms let durdur take effect quickly. The cast rounds down, so with 0.4 ms
    // left it gives 0; the extra millisecond keeps the loop from spinning without sleeping.
    while (!m_duruyor && std::chrono::steady_clock::now() < son)
        std::this_thread::sleep_for(
            std::min(std::chrono::milliseconds(50),
                     std::chrono::duration_cast<std::chrono::milliseconds>(son - std::chrono::steady_clock::now())
                         + std::chrono::milliseconds(1)));
}

namespace {

// The socket of a request, found by its peer port: the HTTP library does not
// hand it to handlers, and a dropped or stalled connection needs it.
int soket(const httplib::Request &req)
{
    // Lists the process's own open descriptors, which Linux shows as numbered entries. The result
    // is -1 when the folder cannot be opened or nothing matches.
    DIR *d = opendir("/proc/self/fd");
    if (!d)
        return -1;
    int bulunan = -1;
    while (dirent *e = readdir(d)) {
        // "." and ".." convert to 0, so the test for the standard streams skips them as well.
        const int fd = std::atoi(e->d_name);
        if (fd <= 2)
            continue;
        sockaddr_storage uzak{};
        socklen_t n = sizeof uzak;
        // Ordinary files, pipes and the listening socket have no peer, so getpeername fails for
        // them and only connected sockets go on.
        if (getpeername(fd, reinterpret_cast<sockaddr *>(&uzak), &n) != 0)
            continue;
        sockaddr_storage yerel{};
        socklen_t m = sizeof yerel;
        if (getsockname(fd, reinterpret_cast<sockaddr *>(&yerel), &m) != 0)
            continue;
        auto port = [](const sockaddr_storage &a) {
            if (a.ss_family == AF_INET)
                return static_cast<int>(ntohs(reinterpret_cast<const sockaddr_in &>(a).sin_port));
            if (a.ss_family == AF_INET6)
                return static_cast<int>(ntohs(reinterpret_cast<const sockaddr_in6 &>(a).sin6_port));
            return -1;
        };
        // Both ends are compared because a peer port alone could also appear on a connection to a
        // different local port. Sockets of other families yield -1.
        if (port(uzak) == req.remote_port && port(yerel) == req.local_port) {
            // The descriptor is only borrowed: the HTTP library still owns it, so callers must not
            // close it.
            bulunan = fd;
            break;
        }
    }
    closedir(d);
    return bulunan;
}

} // namespace

void Operator::_kopar(const httplib::Request &req)
{
    const int fd = soket(req);
    if (fd >= 0) {
        // A reset, not an orderly close: the client sees the connection drop.
        linger l{1, 0};
        // Linger switched on with a time of 0 makes the eventual close discard unsent data instead
        // of finishing in order. That close is left to the library; closing here would free a
        // number it still uses.
        setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
        ::shutdown(fd, SHUT_RDWR);
    }
}

// Tells without blocking whether the peer has left, for the stall loop in _yayinArizasi. A socket
// that can no longer be found counts as gone, so the loop cannot wait on a dead connection.
bool Operator::_istemciGitti(const httplib::Request &req)
{
    const int fd = soket(req);
    if (fd < 0)
        return true;
    // With a timeout of 0 poll returns at once, and no event means a quiet but open connection.
    // POLLRDHUP reports that the peer has closed its sending side.
    pollfd p{fd, POLLIN | POLLRDHUP, 0};
    if (poll(&p, 1, 0) <= 0)
        return false;
    if (p.revents & (POLLRDHUP | POLLHUP | POLLERR))
        return true;
    char c;
    // Readable can mean end of stream or more request data. MSG_PEEK leaves the data for the
    // library; only a result of 0 means the peer has closed, while a byte or an error counts as
    // still there.
    return recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

// Replaces the response's content provider with one that passes the original a sink of its own,
// which counts, limits or slows what is written. Kesik ends the body after a limit, Takil stops
// there but keeps the connection open, and Yavas trickles the whole body.
void Operator::_yayinArizasi(const httplib::Request &req, httplib::Response &res, const Ariza &a)
{
    // Handlers that used set_content, such as the playlist, have a plain body and no provider. It
    // is turned into one so the wrapping below works for both kinds; an empty body has nothing to
    // cut and is left alone.
    if (!res.content_provider_) {
        if (res.body.empty())
            return;
        auto govde = std::make_shared<const std::string>(std::move(res.body));
        res.body.clear();
        const std::string tur = res.get_header_value("Content-Type");
        // The headers are a multimap and set_content_provider adds the type again, so the old
        // entry must go or the header would be sent twice.
        res.headers.erase("Content-Type");
        res.set_content_provider(govde->size(), tur,
                                 [govde](std::size_t bas, std::size_t uzunluk, httplib::DataSink &sink) {
                                     return sink.write(govde->data() + bas, std::min(uzunluk, govde->size() - bas));
                                 });
    }
    auto asil = res.content_provider_;
    // Shared because the provider is called many times and std::function may copy it. It counts
    // body bytes actually sent, not file offsets, so on a range request the limit is measured from
    // the start of the range.
    auto yazilan = std::make_shared<std::size_t>(0);
    const std::size_t toplam = res.content_length_;
    const auto tur = a.tur;
    std::size_t sinir = a.deger > 0 ? static_cast<std::size_t>(a.deger) : 0;
    // Without a value Kesik cuts at half the known length, so 1000 bytes stop at 500. Chunked live
    // streams report length 0 and stop at 65536. Takil keeps a limit of 0, which stalls before the
    // first byte.
    if (tur == ArizaTuru::Kesik && sinir == 0)
        sinir = toplam > 1 ? toplam / 2 : 65536;
    // For Yavas the value is a rate in bytes per second, 4096 if none is given.
    const std::size_t hiz = tur == ArizaTuru::Yavas ? (a.deger > 0 ? static_cast<std::size_t>(a.deger) : 4096) : 0;
    // A plain pointer is enough: the library sends the body while it is still processing this
    // request, so the object outlives the provider's calls.
    const httplib::Request *istek = &req;

    res.content_provider_
        = [this, asil, yazilan, tur, sinir, hiz, istek](std::size_t bas, std::size_t uzunluk, httplib::DataSink &sink) {
              bool kesildi = false;
              httplib::DataSink ic;
              ic.is_writable = [&] { return sink.is_writable(); };
              ic.done = [&] { sink.done(); };
              ic.write = [&](const char *d, std::size_t n) -> bool {
                  if (tur == ArizaTuru::Yavas) {
                      // A trickle: a tenth of the rate every 100 ms.
                      const std::size_t parca = std::max<std::size_t>(hiz / 10, 1);
                      // At 4096 bytes per second each piece has 409 bytes. The minimum of 1 keeps
                      // the loop advancing for rates below 10, where the division gives 0.
                      // Checking m_duruyor per piece lets a stop end a long trickle.
                      for (std::size_t i = 0; i < n; i += parca) {
                          if (m_duruyor || !sink.write(d + i, std::min(parca, n - i)))
                              return false;
                          *yazilan += std::min(parca, n - i);
                          std::this_thread::sleep_for(std::chrono::milliseconds(100));
                      }
                      return true;
                  }
                  // With a limit of 500, 300 already sent and a block of 250, kalan is 200: those
                  // 200 bytes go out and the rest is dropped. A block that exactly fills the
                  // remainder is sent whole and still triggers the cut.
                  const std::size_t kalan = sinir > *yazilan ? sinir - *yazilan : 0;
                  if (n < kalan) {
                      *yazilan += n;
                      return sink.write(d, n);
                  }
                  if (kalan > 0 && !sink.write(d, kalan))
                      return false;
                  *yazilan += kalan;
                  // Returning false looks to the original provider like a lost client. This flag
                  // lets the code after asil tell the intended cut from a real write failure or
                  // the end of the source.
                  kesildi = true;
                  return false;
              };
              const bool sonuc = asil(bas, uzunluk, ic);
              if (!kesildi)
                  return sonuc;
              if (tur == ArizaTuru::Takil) {
                  // Connection open, no more data, until the client gives up (or
                  // ten minutes pass, or the operator stops).
                  const auto son = std::chrono::steady_clock::now() + std::chrono::minutes(10);
                  // The client is checked ten times a second, and the worker thread stays occupied
                  // until one of the three conditions ends the wait.
                  while (!m_duruyor && std::chrono::steady_clock::now() < son && !_istemciGitti(*istek))
                      std::this_thread::sleep_for(std::chrono::milliseconds(100));
              }
              // False makes the library abandon the response, so the client gets fewer bytes than
              // announced, or a chunked stream without its closing chunk.
              return false;
          };
}

// ---------------------------------------------------------------- panel

void Operator::_aktivasyon(const httplib::Request &req, httplib::Response &, Yanit &y)
{
    const std::string mac = buyukHarf(kirp(param(req, "mac")));
    const std::string key = kirp(param(req, "key"));
    // Written before any check, so refused activations also appear in the admin event list.
    m_depo->olayYaz({simdiSaniye(), mac, "aktivasyon", req.get_header_value("User-Agent"), param(req, "surum")});
    auto basarili = [&](const Hesap &h) {
        y.json(json{{"durum", "ok"},
                    {"domain", _kokAdres(req)},
                    {"username", h.kullanici},
                    {"password", h.sifre},
                    {"mesaj", "Hoş geldiniz"}}
                   .dump());
    };
    // In open mode every device gets the demo account, whatever MAC and key it sends.
    if (!m_kayitli) {
        basarili(m_depo->demoHesap());
        return;
    }
    // An unknown MAC, a missing key and a wrong key all give the same answer, so the client cannot
    // tell which was wrong.
    const auto c = mac.empty() ? std::nullopt : m_depo->cihaz(mac);
    if (!c || key.empty() || c->key != key) {
        y.json(durumJson("kayitli_degil").dump(), 403);
        return;
    }
    if (c->durum == CihazDurumu::Pasif) {
        y.json(durumJson("pasif").dump(), 403);
        return;
    }
    // Only an active device has its account looked up. A device without an assignment and one
    // whose account is not in the store therefore both end as "atanmamis".
    const auto h = c->durum == CihazDurumu::Aktif ? m_depo->hesap(c->hesap) : std::nullopt;
    if (!h) {
        y.json(durumJson("atanmamis").dump(), 403);
        return;
    }
    basarili(*h);
}

// The common gate of the panel requests after activation. When it returns false the 403 is already
// in y and the caller must simply return. In open mode any non-empty MAC passes and the key is not
// looked at.
bool Operator::_cihazDenetle(const httplib::Request &req, Yanit &y, const std::string &olay)
{
    const std::string mac = buyukHarf(kirp(param(req, "mac")));
    if (mac.empty()) {
        y.json(durumJson("kayitli_degil").dump(), 403);
        return false;
    }
    // The event is stored before the key is checked, so rejected devices leave a trace too. An
    // empty olay, as _panelEpg passes, records nothing.
    if (!olay.empty())
        m_depo->olayYaz({simdiSaniye(), mac, olay, req.get_header_value("User-Agent"), param(req, "id")});
    if (!m_kayitli)
        return true;
    const auto c = m_depo->cihaz(mac);
    if (!c || c->key != kirp(param(req, "key"))) {
        y.json(durumJson("kayitli_degil").dump(), 403);
        return false;
    }
    if (c->durum == CihazDurumu::Pasif) {
        y.json(durumJson("pasif").dump(), 403);
        return false;
    }
    return true;
}

void Operator::_mesajlar(const httplib::Request &req, httplib::Response &, Yanit &y)
{
    // The request doubles as presence: recorded before anything else.
    if (!_cihazDenetle(req, y, "mesajlar"))
        return;
    json l = json::array();
    // The MAC is trimmed and upper-cased exactly as _adminMesaj does when storing a target;
    // without that the two would not match. This handler sets no read mark, which the client
    // reports separately through _okundu.
    for (const auto &m : m_depo->okunmamis(buyukHarf(kirp(param(req, "mac")))))
        l.push_back({{"id", m.id}, {"baslik", m.baslik}, {"metin", m.metin}});
    y.json(json{{"durum", "ok"}, {"mesajlar", l}}.dump());
}

void Operator::_okundu(const httplib::Request &req, httplib::Response &, Yanit &y)
{
    if (!_cihazDenetle(req, y, "okundu"))
        return;
    // An id that is not a number and one the store does not accept for this MAC get the same 404.
    const auto id = tamsayi(kirp(param(req, "id")));
    if (!id || !m_depo->okundu(buyukHarf(kirp(param(req, "mac"))), *id, simdiSaniye())) {
        y.json(durumJson("yok").dump(), 404);
        return;
    }
    y.json(durumJson("ok").dump());
}

// Signing out changes no state of its own; what remains of it is the "cikis" event written by
// _cihazDenetle.
void Operator::_cikis(const httplib::Request &req, httplib::Response &, Yanit &y)
{
    if (!_cihazDenetle(req, y, "cikis"))
        return;
    y.json(durumJson("ok").dump());
}

void Operator::_panelEpg(const httplib::Request &req, httplib::Response &, Yanit &y)
{
    if (!_cihazDenetle(req, y, ""))
        return;
    const auto bas = tamsayi(kirp(param(req, "bas")));
    const auto son = tamsayi(kirp(param(req, "son")));
    // With exceptions turned off, malformed JSON yields a discarded value that is not an array, so
    // it ends in the 400 below rather than in the 500 from _sar.
    const json kanallar = json::parse(param(req, "kanallar"), nullptr, false);
    if (!bas || !son || !kanallar.is_array()) {
        y.json(durumJson("hata").dump(), 400);
        return;
    }
    // At most a week and 60 channels per request, whatever is asked.
    const std::int64_t b = *bas;
    // With bas = 1000000 and son = 5000000 the end becomes 1000000 + 604800 = 1604800. The
    // 18-character limit in tamsayi keeps this addition from overflowing.
    const std::int64_t s = std::min<std::int64_t>(*son, b + 7 * 86400);
    json programlar = json::object();
    int sayi = 0;
    for (const auto &k : kanallar) {
        // Counted before the entry is examined, so malformed or unknown entries use up the 60 as
        // well.
        if (++sayi > 60)
            break;
        if (!k.is_object() || !k.contains("sid"))
            continue;
        // The id may arrive as text or as a number; both "12" and 12 give the text "12". That text
        // is also the key in the reply, so a repeated channel overwrites its own entry instead of
        // appearing twice.
        const std::string sid = k["sid"].is_string() ? k["sid"].get<std::string>() : k["sid"].dump();
        const auto id = tamsayi(sid);
        const auto *kanal = id ? m_katalog->kanal(static_cast<int>(*id)) : nullptr;
        // Unknown channels and those without a panel guide are left out of the reply altogether,
        // which differs from a channel listed with no programmes.
        if (!kanal || !kanal->panelRehberi)
            continue;
        json l = json::array();
        for (const auto &p : m_katalog->rehber(*kanal, b, s))
            l.push_back({{"t", p.baslik}, {"b", p.bas}, {"s", p.son}, {"a", p.aciklama}});
        programlar[sid] = std::move(l);
    }
    y.json(json{{"durum", "ok"}, {"programlar", programlar}}.dump());
}

void Operator::_surum(const httplib::Request &req, httplib::Response &, Yanit &y)
{
    const std::string platform = param(req, "platform");
    // A record for the exact platform wins over the general "surum:*" one. An empty value counts
    // as no record, which is how _adminSurum withdraws an announcement.
    std::string kayit = m_depo->ayar("surum:" + platform);
    if (kayit.empty())
        kayit = m_depo->ayar("surum:*");
    // An absent record becomes JSON null and a damaged one a discarded value; neither is an
    // object, so both lead to the default answer.
    json j = kayit.empty() ? json() : json::parse(kayit, nullptr, false);
    if (!j.is_object()) {
        // Nothing newer than the program's own version.
        y.json(json{{"durum", "ok"}, {"surum", "1.2.1"}, {"url", ""}, {"boyut", 0}, {"sha256", ""}}.dump());
        return;
    }
    json o = {{"durum", "ok"}, {"surum", j.value("surum", "")}};
    const std::string yol = "/dosyalar/" + j.value("dosya", "");
    // A relative record gives just the path, leaving the client to resolve it; otherwise the
    // address uses the host by which the client reached the server.
    o["url"] = j.value("goreli", false) ? yol : _kokAdres(req) + yol;
    if (j.contains("boyut"))
        o["boyut"] = j["boyut"];
    // Copied only when stored, so a release announced without a digest is answered with no sha256
    // field at all rather than an empty one.
    if (j.contains("sha256"))
        o["sha256"] = j["sha256"];
    o["notlar"] = "Hata düzeltmeleri ve iyileştirmeler.";
    y.json(o.dump());
}

void Operator::_dosya(const httplib::Request &req, httplib::Response &res, Yanit &y)
{
    const std::string yol = klasorIcinde(m_a.veriDizini + "/dosyalar", req.matches[1].str());
    // An empty path from klasorIcinde is answered like a file that does not exist.
    if (yol.empty() || !fs::is_regular_file(yol)) {
        y.json(durumJson("yok").dump(), 404);
        return;
    }
    _dosyaSun(res, yol, "application/octet-stream");
}

// ---------------------------------------------------------------- stream server

namespace {

// The account states the operator can be told to answer with, and the
// "status" a classic panel gives for each ("reddedildi" is no status: the
// credentials are refused outright).
const std::map<std::string, std::string> &hesapDurumAdlari()
{
    // Serves as both translation table and list of accepted states: _adminHesap admits only these
    // keys, which is why the at() in _hesapKaydi finds its entry.
    static const std::map<std::string, std::string> adlar{
        {"aktif", "Active"},   {"reddedildi", ""},         {"suresi_doldu", "Expired"},
        {"yasakli", "Banned"}, {"devre_disi", "Disabled"},
    };
    return adlar;
}

} // namespace

std::string Operator::_hesapDurumu(const std::string &kullanici) const
{
    // Admin requests change the map while viewers read it on other threads, so the lock is needed
    // even for a lookup. An account without an entry counts as "aktif", so only changed ones are
    // stored.
    std::lock_guard k(m_durumKilidi);
    const auto i = m_hesapDurumlari.find(kullanici);
    return i == m_hesapDurumlari.end() ? "aktif" : i->second;
}

std::string Operator::_hesapKaydi(const std::string &kullanici, const std::string &sifre,
                                  const std::string &durum) const
{
    // The expiry date is counted from midnight UTC, so it stays the same all day. At 1700000000
    // midnight is 1699920000; an expired account gets three days less, 1699660800, and the others
    // 40 days and 5 hours more, 1703394000.
    const auto simdi = simdiSaniye();
    // An expired account's date lies in the past, like a real panel's.
    const auto bitis
        = durum == "suresi_doldu" ? simdi - simdi % 86400 - 3 * 86400 : simdi - simdi % 86400 + 40 * 86400 + 5 * 3600;
    json j = {{"user_info",
               {{"username", kullanici},
                {"password", sifre},
                {"message", "Tovarin yerel operatör"},
                {"auth", 1},
                {"status", hesapDurumAdlari().at(durum)},
                {"exp_date", std::to_string(bitis)},
                {"is_trial", "0"},
                {"active_cons", "0"},
                {"created_at", "1700000000"},
                {"max_connections", "2"},
                {"allowed_output_formats", {"m3u8", "ts"}}}},
              {"server_info",
               {{"url", "127.0.0.1"},
                {"port", std::to_string(m_port)},
                {"https_port", ""},
                {"server_protocol", "http"},
                {"rtmp_port", ""},
                {"timezone", "Europe/Istanbul"},
                {"timestamp_now", simdi},
                {"time_now", yerelTarih(simdi)}}}};
    return j.dump();
}

void Operator::_playerApi(const httplib::Request &req, httplib::Response &, Yanit &y)
{
    const std::string kullanici = param(req, "username");
    const std::string sifre = param(req, "password");
    const std::string durum = _hesapDurumu(kullanici);
    // As classic panels do: refused credentials get the account object with
    // auth 0 for every action, and an account that may not watch gets its
    // record (with its status) in place of every list.
    if (!m_depo->hesapGecerli(kullanici, sifre) || durum == "reddedildi") {
        y.json(R"({"user_info":{"auth":0}})");
        return;
    }
    const std::string eylem = param(req, "action");
    const std::string kat = param(req, "category_id");
    const auto &k = *m_katalog;
    // A full list comes from the shared cache, while one limited to a category is built for each
    // request, since the cache has no key for it. The default argument of the list lambdas lets
    // the same lambda be called without a category by the cache and with one here.
    auto liste = [&](const char *ad, auto uret) {
        if (kat.empty())
            _onbellekli(ad, y, uret, true);
        else
            y.json(uret(kat));
    };
    if (eylem.empty() || durum != "aktif") {
        y.json(_hesapKaydi(kullanici, sifre, durum));
    } else if (eylem == "get_live_categories") {
        _onbellekli(
            eylem, y, [&] { return k.canliKategorilerJson(); }, true);
    } else if (eylem == "get_vod_categories") {
        _onbellekli(
            eylem, y, [&] { return k.filmKategorilerJson(); }, true);
    } else if (eylem == "get_series_categories") {
        _onbellekli(
            eylem, y, [&] { return k.diziKategorilerJson(); }, true);
    } else if (eylem == "get_live_streams") {
        liste("get_live_streams", [&](const std::string &c = {}) { return k.kanallarJson(c); });
    } else if (eylem == "get_vod_streams") {
        liste("get_vod_streams", [&](const std::string &c = {}) { return k.filmlerJson(c); });
    } else if (eylem == "get_series") {
        liste("get_series", [&](const std::string &c = {}) { return k.dizilerJson(c); });
    } else if (eylem == "get_vod_info") {
        // An id that is invalid or not in the catalogue gives the reply's usual outline with empty
        // parts, not an HTTP error; the series and guide actions below do the same.
        const auto id = tamsayi(param(req, "vod_id"));
        const auto *f = id ? k.film(static_cast<int>(*id)) : nullptr;
        y.json(f ? k.filmBilgiJson(*f) : R"({"info":[],"movie_data":[]})");
    } else if (eylem == "get_series_info") {
        const auto id = tamsayi(param(req, "series_id"));
        const auto *d = id ? k.dizi(static_cast<int>(*id)) : nullptr;
        y.json(d ? k.diziBilgiJson(*d) : R"({"seasons":[],"info":[],"episodes":[]})");
    } else if (eylem == "get_short_epg" || eylem == "get_simple_data_table") {
        const auto id = tamsayi(param(req, "stream_id"));
        const auto *kanal = id ? k.kanal(static_cast<int>(*id)) : nullptr;
        const auto limit = tamsayi(param(req, "limit"));
        // "500" is reduced to 100, while a missing, zero, negative or non-numeric limit gives 4.
        const int l = limit && *limit > 0 ? static_cast<int>(std::min<long long>(*limit, 100)) : 4;
        y.json(kanal ? k.epgJson(*kanal, eylem == "get_short_epg", l, simdiSaniye()) : R"({"epg_listings":[]})");
    } else {
        // An action it does not know: the account record, as classic panels
        // answer (client libraries read the profile and server info so).
        y.json(_hesapKaydi(kullanici, sifre, durum));
    }
}

// Relies on the route's first two captures being user and password, so any route whose handler
// calls it must keep that order. On refusal the 403 is complete and the caller only returns. Every
// state other than "aktif" is refused here, whereas _playerApi still answers such accounts with
// their record.
bool Operator::_kimlik(const httplib::Request &req, httplib::Response &res)
{
    if (m_depo->hesapGecerli(req.matches[1].str(), req.matches[2].str())
        && _hesapDurumu(req.matches[1].str()) == "aktif")
        return true;
    res.status = 403;
    res.set_content("Forbidden", "text/plain");
    return false;
}

// Serves a file in blocks through one descriptor opened up front. The last lambda closes it when
// the library has finished with the response, whether or not it was fully sent. Because the
// descriptor stays open, a file replaced by rename meanwhile is still sent in its old content.
void Operator::_dosyaSun(httplib::Response &res, const std::string &yol, const std::string &mime)
{
    const int fd = open(yol.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0) {
        if (fd >= 0)
            close(fd);
        res.status = 404;
        return;
    }
    res.set_header("Accept-Ranges", "bytes");
    res.set_content_provider(
        static_cast<std::size_t>(st.st_size), mime,
        [fd](std::size_t bas, std::size_t uzunluk, httplib::DataSink &sink) {
            char tampon[64 * 1024];
            // pread takes the offset the library asks for, so range requests need no seeking. At
            // most 64 KiB go out per call and the library calls again for the rest; an error or an
            // early end of file aborts the response.
            const ssize_t n = pread(fd, tampon, std::min(uzunluk, sizeof tampon), static_cast<off_t>(bas));
            if (n <= 0)
                return false;
            return sink.write(tampon, static_cast<std::size_t>(n));
        },
        [fd](bool) { close(fd); });
}

namespace {
// State of one live viewer, shared by the provider and the cleanup lambda. surec stays empty until
// the first body call, so the command is kept here for that moment. sayildi records whether this
// viewer raised the counter, so cleanup lowers it only then.
struct CanliYayin {
    std::unique_ptr<Surec> surec;
    std::vector<std::string> komut;
    bool sayildi = false;
};
} // namespace

void Operator::_canli(const httplib::Request &req, httplib::Response &res, Yanit &)
{
    if (!_kimlik(req, res))
        return;
    const auto id = tamsayi(req.matches[3].str());
    const auto *k = id ? m_katalog->kanal(static_cast<int>(*id)) : nullptr;
    if (!k) {
        res.status = 404;
        return;
    }
    // Playlist requests are answered at once from the HLS folder of this channel and user; the
    // continuous .ts stream below has its own process. Radio channels have no playlist and give
    // 404.
    if (req.matches[4].str() == "m3u8") {
        if (k->tur == KanalTuru::Radyo) {
            res.status = 404;
            return;
        }
        const std::string dizin = m_medya->hlsOturumu(*k, req.matches[1].str());
        std::ifstream f(dizin + "/index.m3u8", std::ios::binary);
        std::string liste((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        // Without a session folder or a readable playlist the answer is 503, which tells the
        // client the channel exists but cannot be served now.
        if (dizin.empty() || liste.empty()) {
            res.status = 503;
            return;
        }
        res.set_header("Cache-Control", "no-cache");
        res.set_content(liste, "application/vnd.apple.mpegurl");
        return;
    }
    auto yayin = std::make_shared<CanliYayin>();
    yayin->komut = m_medya->canliKomut(*k);
    res.set_header("Cache-Control", "no-cache");
    // One ffmpeg per viewer, started with the first body bytes and killed as
    // soon as the viewer stops reading.
    res.set_chunked_content_provider(
        "video/mp2t",
        [this, yayin](std::size_t, httplib::DataSink &sink) {
            if (!yayin->surec) {
                yayin->surec = std::make_unique<Surec>(yayin->komut, m_medya->dizin(), true);
                // A process that failed to start ends the stream before the viewer is counted.
                if (!yayin->surec->calisiyor())
                    return false;
                yayin->sayildi = true;
                ++m_medya->canliIzleyiciSayaci();
            }
            // Waiting at most half a second keeps the loop responsive to m_duruyor when ffmpeg
            // produces nothing. On a timeout the provider returns true without data and the
            // library calls it again.
            pollfd p{yayin->surec->cikti(), POLLIN, 0};
            const int r = poll(&p, 1, 500);
            if (m_duruyor)
                return false;
            if (r == 0)
                return true;
            char tampon[32 * 1024];
            // read(), not fread(): a partial block goes out at once.
            const ssize_t n = read(yayin->surec->cikti(), tampon, sizeof tampon);
            // Zero means ffmpeg has closed its output; that and a read error both end the stream.
            if (n <= 0)
                return false;
            return sink.write(tampon, static_cast<std::size_t>(n));
        },
        [this, yayin](bool) {
            // The process goes first and the counter after it, so the viewer is counted until its
            // ffmpeg has been released. This lambda also runs when the client leaves early.
            yayin->surec.reset();
            if (yayin->sayildi)
                --m_medya->canliIzleyiciSayaci();
        });
}

void Operator::_resim(const httplib::Request &req, httplib::Response &res, Yanit &)
{
    // Images are public, as posters and logos are on real servers.
    const std::string tur = req.matches[1].str();
    const auto id = tamsayi(req.matches[2].str());
    std::string metin;
    bool var = false;
    if (tur == "kanal") {
        const auto *k = id ? m_katalog->kanal(static_cast<int>(*id)) : nullptr;
        // A picture is served only if the catalogue gives the entry an address for it. var can be
        // true only with a valid id, which is why *id can be used further down without another
        // test.
        var = k && !m_katalog->logo(*k).empty();
        if (var)
            metin = kirp(k->ad);
    } else if (tur == "film") {
        const auto *f = id ? m_katalog->film(static_cast<int>(*id)) : nullptr;
        var = f && !m_katalog->afis(*f).empty();
        if (var)
            metin = kirp(f->ad);
    } else {
        const auto *d = id ? m_katalog->dizi(static_cast<int>(*id)) : nullptr;
        var = d && !m_katalog->kapak(*d).empty();
        if (var)
            metin = kirp(d->ad);
    }
    if (!var) {
        res.status = 404;
        return;
    }
    // The trimmed title goes along as the text for the picture, which Medya can make on request
    // when it was not among those prepared at start. An empty path means it could not be provided,
    // hence 503 instead of 404.
    const std::string yol = m_medya->resim(tur, static_cast<int>(*id), metin, tur == "kanal");
    if (yol.empty()) {
        res.status = 503;
        return;
    }
    res.set_header("Cache-Control", "max-age=86400");
    _dosyaSun(res, yol, "image/png");
}

void Operator::_hlsParca(const httplib::Request &req, httplib::Response &res, Yanit &)
{
    if (!_kimlik(req, res))
        return;
    const auto id = tamsayi(req.matches[3].str());
    if (!id) {
        res.status = 404;
        return;
    }
    const std::string kullanici = req.matches[1].str();
    m_medya->hlsDokun(static_cast<int>(*id), kullanici);
    // The folder is found by the same channel and user that _canli used to open the session, so a
    // segment has to be requested with the account that fetched the playlist.
    const std::string yol = klasorIcinde(m_medya->hlsDizini(static_cast<int>(*id), kullanici), req.matches[4].str());
    if (yol.empty() || !fs::is_regular_file(yol)) {
        res.status = 404;
        return;
    }
    _dosyaSun(res, yol, "video/mp2t");
}

void Operator::_film(const httplib::Request &req, httplib::Response &res, Yanit &)
{
    if (!_kimlik(req, res))
        return;
    const auto id = tamsayi(req.matches[3].str());
    const auto *f = id ? m_katalog->film(static_cast<int>(*id)) : nullptr;
    // The extension has to match the catalogue entry: a film listed as mkv gives 404 when asked
    // for as mp4.
    if (!f || f->uzanti != req.matches[4].str()) {
        res.status = 404;
        return;
    }
    _araligiSay(req);
    // Films have no files of their own: mkv entries share one sample and the others share another,
    // so different ids return the same bytes.
    const auto &d = f->uzanti == "mkv" ? Medya::ozelFilm : Medya::film;
    // At start the media may still be in production, so the request waits up to 90 seconds for the
    // file before it answers 503.
    const std::string yol = m_medya->dosyaBekle(d.ad, std::chrono::seconds(90));
    if (yol.empty()) {
        res.status = 503;
        return;
    }
    _dosyaSun(res, yol, d.mime);
}

// Counts requests that begin inside the file, as after a seek or a resumed download: "bytes=1000-"
// counts, while "bytes=0-" and the suffix form "bytes=-500", whose start the library stores as -1,
// do not.
void Operator::_araligiSay(const httplib::Request &req)
{
    if (!req.ranges.empty() && req.ranges.front().first > 0)
        ++m_aralikliIstek;
}

void Operator::_bolum(const httplib::Request &req, httplib::Response &res, Yanit &)
{
    if (!_kimlik(req, res))
        return;
    const auto id = tamsayi(req.matches[3].str());
    // Every episode is served from the same mp4 file, so the catalogue only decides whether the id
    // exists.
    if (!id || !m_katalog->bolum(*id) || req.matches[4].str() != "mp4") {
        res.status = 404;
        return;
    }
    _araligiSay(req);
    const std::string yol = m_medya->dosyaBekle(Medya::bolum.ad, std::chrono::seconds(90));
    if (yol.empty()) {
        res.status = 503;
        return;
    }
    _dosyaSun(res, yol, Medya::bolum.mime);
}

// ---------------------------------------------------------------- admin

namespace {
json govdeNesnesi(const httplib::Request &req)
{
    // No body counts as an empty object, so handlers fall back to their defaults. Malformed JSON
    // and other JSON types throw, which _yonetim turns into a 400.
    json j = req.body.empty() ? json::object() : json::parse(req.body, nullptr, false);
    if (!j.is_object())
        throw std::runtime_error("gövde bir JSON nesnesi olmalı");
    return j;
}
} // namespace

void Operator::_adminAriza(const httplib::Request &req, httplib::Response &, Yanit &y)
{
    if (req.method == "GET") {
        json l = json::array();
        for (const auto &a : m_arizalar.liste())
            l.push_back({{"id", a.id},
                         {"desen", a.desen},
                         {"tur", arizaAdi(a.tur)},
                         {"deger", a.deger},
                         {"govde", a.govde},
                         {"kez", a.kalan}});
        y.json(l.dump());
        return;
    }
    const json j = govdeNesnesi(req);
    // Fields of the wrong JSON type make value() throw, which also ends as a 400; only absent
    // fields take the default. "kez" is 1 unless given, and the GET listing reports the stored
    // kalan under the same name.
    const auto tur = arizaTuru(j.value("tur", ""));
    if (!tur)
        throw std::runtime_error("bilinmeyen arıza türü");
    Ariza a;
    a.desen = j.value("desen", "");
    if (a.desen.empty())
        throw std::runtime_error("desen boş");
    a.tur = *tur;
    a.deger = j.value("deger", 0LL);
    a.govde = j.value("govde", "");
    a.kalan = j.value("kez", 1);
    try {
        y.json(json{{"id", m_arizalar.ekle(a)}}.dump());
    } catch (const std::regex_error &) {
        // The library's own regex message depends on the implementation, so it is replaced by a
        // fixed text for the 400 reply.
        throw std::runtime_error("desen geçersiz");
    }
}

void Operator::_adminArizaSil(const httplib::Request &req, httplib::Response &, Yanit &y)
{
    const json j = govdeNesnesi(req);
    // Without an id the request clears every fault; with one it removes only that fault and
    // answers "yok" if there was none.
    if (j.contains("id"))
        y.json(durumJson(m_arizalar.sil(j["id"].get<std::int64_t>()) ? "ok" : "yok").dump());
    else {
        m_arizalar.temizle();
        y.json(durumJson("ok").dump());
    }
}

void Operator::_adminMesaj(const httplib::Request &req, httplib::Response &, Yanit &y)
{
    const json j = govdeNesnesi(req);
    Mesaj m;
    m.hedef = j.value("mac", "*");
    // "*" stands for all devices and is stored as it is. A real MAC gets the same form that the
    // device requests are brought into, so that they find the message.
    if (m.hedef != "*")
        m.hedef = buyukHarf(kirp(m.hedef));
    m.baslik = j.value("baslik", "");
    m.metin = j.value("metin", "");
    y.json(json{{"id", m_depo->mesajEkle(m)}}.dump());
}

void Operator::_adminCihaz(const httplib::Request &req, httplib::Response &, Yanit &y)
{
    const json j = govdeNesnesi(req);
    Cihaz c;
    c.mac = buyukHarf(kirp(j.value("mac", "")));
    c.key = kirp(j.value("key", ""));
    // The key is required for a deletion too, although only the MAC selects the device.
    if (c.mac.empty() || c.key.empty())
        throw std::runtime_error("mac ve key gerekli");
    if (j.value("sil", false)) {
        m_depo->cihazSil(c.mac);
        y.json(durumJson("ok").dump());
        return;
    }
    const std::string durum = j.value("durum", "aktif");
    if (durum == "pasif")
        c.durum = CihazDurumu::Pasif;
    else if (durum == "atanmamis")
        c.durum = CihazDurumu::Atanmamis;
    else if (durum == "aktif")
        c.durum = CihazDurumu::Aktif;
    else
        throw std::runtime_error("durum aktif, pasif ya da atanmamis olmalı");
    // An active device without a named account gets "demo", so it can sign in at once; for the
    // other states the account stays empty.
    c.hesap = j.value("hesap", c.durum == CihazDurumu::Aktif ? "demo" : "");
    m_depo->cihazYaz(c);
    y.json(durumJson("ok").dump());
}

void Operator::_adminHesap(const httplib::Request &req, httplib::Response &, Yanit &y)
{
    const json j = govdeNesnesi(req);
    Hesap h{j.value("kullanici", ""), j.value("sifre", "")};
    const std::string durum = j.value("durum", "");
    if (!durum.empty() && !hesapDurumAdlari().contains(durum))
        throw std::runtime_error("durum aktif, reddedildi, suresi_doldu, yasakli ya da devre_disi olmalı");
    // The password may be left out only when a state is given and the account already exists. So a
    // state alone changes an existing account, a password alone writes the account, and both
    // together do both.
    if (h.kullanici.empty() || (h.sifre.empty() && (durum.empty() || !m_depo->hesap(h.kullanici))))
        throw std::runtime_error("kullanici ve sifre gerekli (durum için var olan bir hesap)");
    if (!h.sifre.empty())
        m_depo->hesapYaz(h);
    // The state is kept in memory beside the store and is read by _hesapDurumu on the next request
    // of that account.
    if (!durum.empty()) {
        std::lock_guard k(m_durumKilidi);
        m_hesapDurumlari[h.kullanici] = durum;
    }
    y.json(durumJson("ok").dump());
}

void Operator::_adminMod(const httplib::Request &req, httplib::Response &, Yanit &y)
{
    const std::string mod = govdeNesnesi(req).value("mod", "");
    if (mod != "acik" && mod != "kayitli")
        throw std::runtime_error("mod acik ya da kayitli olmalı");
    // Takes effect on the next panel request, since _aktivasyon and _cihazDenetle read the flag
    // each time.
    m_kayitli = mod == "kayitli";
    y.json(durumJson("ok").dump());
}

void Operator::_adminSurum(const httplib::Request &req, httplib::Response &, Yanit &y)
{
    const json j = govdeNesnesi(req);
    const std::string platform = j.value("platform", "*");
    if (platform != "*" && platform != "mac-arm" && platform != "mac-intel")
        throw std::runtime_error("platform mac-arm ya da mac-intel olmalı");
    const std::string surum = j.value("surum", "");
    // An empty version stores an empty record, after which _surum falls back to the "surum:*"
    // record or its default answer.
    if (surum.empty()) {
        m_depo->ayarYaz("surum:" + platform, "");
        y.json(durumJson("ok").dump());
        return;
    }
    // The version becomes part of a file name, so it may only use characters that the /dosyalar
    // route accepts. With 40 characters at most, the name also stays well below that route's limit
    // of 121.
    if (surum.size() > 40 || !std::all_of(surum.begin(), surum.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '.' || c == '+' || c == '-';
        }))
        throw std::runtime_error("sürüm yalnız harf, rakam, '.', '+', '-' içerebilir");
    const std::string bicim = j.value("bicim", "tam");
    // The default is 256 KiB. Sizes are held between 1 byte and 64 MiB (67108864), because the
    // whole file is built in memory.
    const long long boyut = std::clamp(j.value("boyut", 262144LL), 1LL, 64LL << 20);
    // A real file whose bytes follow from its version: the digest the panel
    // announces can be checked by whoever downloads it.
    const std::string dosya = "TovarinTV-" + surum + ".dmg";
    std::string veri(static_cast<std::size_t>(boyut), '\0');
    // The lowest bit is forced to 1 because the xorshift steps below would stay at zero for ever
    // if they started from zero. The same version gives the same bytes again on the same standard
    // library.
    std::uint64_t x = std::hash<std::string>{}(surum) | 1;
    for (auto &c : veri) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        c = static_cast<char>(x & 0xff);
    }
    {
        const std::string yol = m_a.veriDizini + "/dosyalar/" + dosya;
        // Written under a temporary name and then renamed, so a download sees either the old file
        // or the complete new one, not a half-written one.
        std::ofstream f(yol + ".tmp", std::ios::binary | std::ios::trunc);
        f.write(veri.data(), static_cast<std::streamsize>(veri.size()));
        f.close();
        fs::rename(yol + ".tmp", yol);
    }
    json kayit = {{"surum", surum}, {"dosya", dosya}, {"boyut", boyut}};
    std::string ozet = sha256Hex(veri);
    // Chooses what the panel announces. "yanlis_ozet" reverses the digest, which keeps 64 valid
    // hex digits but no longer fits the file; "buyuk_harf" sends the right digest in capitals;
    // "goreli" makes _surum answer with a path instead of a full address.
    if (bicim == "ozetsiz") {
        // no digest announced
    } else if (bicim == "yanlis_ozet") {
        std::reverse(ozet.begin(), ozet.end());
        kayit["sha256"] = ozet;
    } else if (bicim == "goreli" || bicim == "tam" || bicim == "buyuk_harf") {
        if (bicim == "buyuk_harf")
            ozet = buyukHarf(ozet);
        kayit["sha256"] = ozet;
        kayit["goreli"] = bicim == "goreli";
    } else {
        throw std::runtime_error("bicim tam, ozetsiz, yanlis_ozet, goreli ya da buyuk_harf olmalı");
    }
    m_depo->ayarYaz("surum:" + platform, kayit.dump());
    // The reply carries the true digest whatever was announced, so the caller can compare it with
    // what the client received.
    y.json(json{{"durum", "ok"}, {"dosya", dosya}, {"boyut", boyut}, {"sha256", sha256Hex(veri)}}.dump());
}

void Operator::_adminOlaylar(const httplib::Request &req, httplib::Response &, Yanit &y)
{
    json l = json::array();
    // The filter gets the same trimmed, upper-case form in which the panel handlers write the
    // events.
    for (const auto &o : m_depo->olaylar(buyukHarf(kirp(param(req, "mac")))))
        l.push_back({{"zaman", o.zaman}, {"mac", o.mac}, {"tur", o.tur}, {"ua", o.ua}, {"ayrinti", o.ayrinti}});
    y.json(l.dump());
}

// Shows the state a test can check from outside. canli_istek counts live opens since start and
// only grows, while canli_izleyici is the number of viewers at this moment; a gap between the two
// after a fault shows reconnections.
void Operator::_adminDurum(const httplib::Request &, httplib::Response &, Yanit &y)
{
    const auto h = m_depo->demoHesap();
    y.json(json{{"mod", m_kayitli ? "kayitli" : "acik"},
                {"port", m_port},
                {"tohum", m_a.tohum},
                {"olcek", m_a.buyuk ? "buyuk" : "demo"},
                {"medya",
                 {{"hazir", m_medya->hazirMi()},
                  {"sure_ms", m_medya->uretimSuresiMs()},
                  {"onbellekten", m_medya->onbellektenMi()}}},
                {"canli_izleyici", m_medya->canliIzleyici()},
                {"aralikli_istek", m_aralikliIstek.load()},
                {"canli_istek", m_canliIstek.load()},
                {"demo", {{"kullanici", h.kullanici}, {"sifre", h.sifre}}}}
               .dump());
}

} // namespace sunucu

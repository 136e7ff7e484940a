#pragma once
// Generated media: seekable files for movies and episodes (made once with
// ffmpeg and cached in the media folder), and live channels and radio
// stations as ffmpeg processes started per viewer.
#include "katalog.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sunucu {

// A child process with its standard output on a pipe (or discarded). It dies
// with its owner: the destructor kills it, and the kernel kills it should the
// operator itself die first.
class Surec
{
public:
    Surec(const std::vector<std::string> &argv, const std::string &calismaDizini, bool ciktiBorusu);
    ~Surec();
    Surec(const Surec &) = delete;
    Surec &operator=(const Surec &) = delete;

    bool calisiyor() const { return m_pid > 0; }
    int cikti() const { return m_cikti; }
    int pid() const { return m_pid; }
    int bekle(); // waits for the end; returns the exit status (-1 on failure)
    void oldur();

private:
    int m_pid = -1;
    int m_cikti = -1;
};

struct MedyaDosyasi {
    std::string ad; // file name inside the media folder
    std::string mime;
    int sure = 0; // seconds
};

struct ResimIsi {
    std::string ad;    // "film_5002.png"
    std::string metin; // the text drawn on it
};

class Medya
{
public:
    explicit Medya(std::string dizin);
    ~Medya();

    const std::string &dizin() const { return m_dizin; }

    // Starts the generation of the cached files in the background: the
    // films first, then the logos and posters (one encoder run per size).
    void hazirla(std::vector<ResimIsi> logolar, std::vector<ResimIsi> afisler);
    // Waits until the file exists (at most `sure`); its full path, or empty.
    std::string dosyaBekle(const std::string &ad, std::chrono::milliseconds sure);
    bool hazirMi() const { return m_hazir; }
    long long uretimSuresiMs() const { return m_uretimMs; }
    bool onbellektenMi() const { return m_onbellekten; }

    static const MedyaDosyasi film;
    static const MedyaDosyasi ozelFilm; // two audio tracks and a subtitle track
    static const MedyaDosyasi bolum;

    // The ffmpeg command of a live channel as MPEG-TS on standard output.
    std::vector<std::string> canliKomut(const KatalogKanal &k);
    std::string yaziDizini() const { return m_dizin + "/yazi"; }

    // Live HLS: one ffmpeg per channel and account, stopped when nobody has
    // asked for it for a while. Returns the session folder once its playlist
    // exists, or empty.
    std::string hlsOturumu(const KatalogKanal &k, const std::string &hesap);
    std::string hlsDizini(int kanalId, const std::string &hesap);
    void hlsDokun(int kanalId, const std::string &hesap);
    int canliIzleyici() const { return m_canliIzleyici; }
    std::atomic<int> &canliIzleyiciSayaci() { return m_canliIzleyici; }
    void hlsBitir(); // stops every HLS session (shutdown)

    // A poster (200x300) or logo (160x160) PNG with the given text, made on
    // first request and cached; its path, or empty on failure.
    std::string resim(const std::string &tur, int id, const std::string &metin, bool logo);

private:
    std::string m_dizin;
    std::mutex m_kilit;
    std::condition_variable m_degisti;
    std::atomic<bool> m_hazir{false};
    std::atomic<bool> m_durdu{false};
    std::atomic<long long> m_uretimMs{0};
    bool m_onbellekten = false;
    std::vector<std::string> m_basarisiz;
    std::thread m_uretici;
    std::thread m_temizleyici;
    std::atomic<int> m_canliIzleyici{0};

    struct Hls {
        std::unique_ptr<Surec> surec;
        std::string dizin;
        std::chrono::steady_clock::time_point son;
    };
    std::mutex m_resimKilit; // one image encoder at a time: the cores are shared
    std::mutex m_hlsKilit;
    std::condition_variable m_hlsDur;
    std::map<std::string, Hls> m_hls;

    void _uret(const std::vector<ResimIsi> &logolar, const std::vector<ResimIsi> &afisler);
    void _resimleriUret(const std::vector<ResimIsi> &isler, bool logo);
    std::string _satirla(const std::string &metin, std::size_t genislik);
    bool _dosyaUret(const MedyaDosyasi &d);
    std::string _yaziDosyasi(const std::string &ad, const std::string &icerik);
    std::vector<std::string> _kodlayici(const KatalogKanal &k);
    void _hlsTemizle();
};

// Resolves `ad` inside `dizin`; empty when the result would leave the folder.
std::string klasorIcinde(const std::string &dizin, const std::string &ad);

} // namespace sunucu

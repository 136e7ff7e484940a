#pragma once
// The generated catalogue of the local stream server: categories, live
// channels and radio stations, movies, series with episodes and a programme
// guide, all derived from a seed so two runs with the same seed answer
// byte for byte the same (the guide moves with the clock, and image addresses
// carry the port; nothing else differs).
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace sunucu {

enum class KanalTuru { Normal, Gecmeli, IkiDil, Radyo };

struct KatalogKanal {
    int id = 0;
    std::string ad;
    std::string katId;
    std::string epgId; // empty: the server has no guide key for it
    KanalTuru tur = KanalTuru::Normal;
    bool sunucuRehberi = false; // guide on the stream server
    bool panelRehberi = false;  // guide on the panel
};

struct KatalogFilm {
    int id = 0;
    std::string ad;
    std::string katId;
    std::string puan;
    std::int64_t eklenme = 0;
    std::string uzanti; // "mp4" or "mkv" (the film with two audio tracks and subtitles)
    int yil = 2000;
};

struct KatalogDizi {
    int id = 0;
    std::string ad;
    std::string katId;
    std::string puan;
    std::int64_t degisme = 0;
    std::vector<std::pair<int, int>> sezonlar; // season number, episode count
    int yil = 2000;
};

struct KatalogKategori {
    std::string id;
    std::string ad;
};

struct RehberProgram {
    std::int64_t bas = 0;
    std::int64_t son = 0;
    std::string baslik;
    std::string aciklama;
};

// Where an episode id points.
struct BolumYeri {
    const KatalogDizi *dizi = nullptr;
    int sezon = 0;
    int no = 0;
};

class Katalog
{
public:
    Katalog(std::uint64_t tohum, bool buyuk);

    const std::vector<KatalogKategori> &canliKategoriler() const { return m_canliKat; }
    const std::vector<KatalogKategori> &filmKategoriler() const { return m_filmKat; }
    const std::vector<KatalogKategori> &diziKategoriler() const { return m_diziKat; }
    const std::vector<KatalogKanal> &kanallar() const { return m_kanallar; }
    const std::vector<KatalogFilm> &filmler() const { return m_filmler; }
    const std::vector<KatalogDizi> &diziler() const { return m_diziler; }

    const KatalogKanal *kanal(int id) const;
    const KatalogFilm *film(int id) const;
    const KatalogDizi *dizi(int id) const;
    std::optional<BolumYeri> bolum(long long id) const;
    static long long bolumId(const KatalogDizi &d, int sezon, int no);

    // Durations of the generated media, in seconds.
    static constexpr int filmSuresi = 120;
    static constexpr int ozelFilmSuresi = 90;
    static constexpr int bolumSuresi = 60;
    int filmSuresiOf(const KatalogFilm &f) const { return f.uzanti == "mkv" ? ozelFilmSuresi : filmSuresi; }

    // Guide of a channel between two moments (seconds since 1970).
    std::vector<RehberProgram> rehber(const KatalogKanal &k, std::int64_t bas, std::int64_t son) const;

    // Serialised list answers, built once.
    std::string canliKategorilerJson() const { return _kategoriJson(m_canliKat); }
    std::string filmKategorilerJson() const { return _kategoriJson(m_filmKat); }
    std::string diziKategorilerJson() const { return _kategoriJson(m_diziKat); }
    std::string kanallarJson(const std::string &katId) const;
    std::string filmlerJson(const std::string &katId) const;
    std::string dizilerJson(const std::string &katId) const;
    std::string filmBilgiJson(const KatalogFilm &f) const;
    std::string diziBilgiJson(const KatalogDizi &d) const;
    std::string epgJson(const KatalogKanal &k, bool kisa, int limit, std::int64_t simdi) const;

    std::uint64_t tohum() const { return m_tohum; }

    // Origin of the generated posters and logos ("http://127.0.0.1:PORT");
    // set once, before the first answer is built.
    void resimTabaniAyarla(std::string t) { m_resimTabani = std::move(t); }
    std::string logo(const KatalogKanal &k) const;
    std::string afis(const KatalogFilm &f) const;
    std::string kapak(const KatalogDizi &d) const;

private:
    std::uint64_t m_tohum;
    std::vector<KatalogKategori> m_canliKat, m_filmKat, m_diziKat;
    std::vector<KatalogKanal> m_kanallar;
    std::vector<KatalogFilm> m_filmler;
    std::vector<KatalogDizi> m_diziler;
    int m_ilkDiziId = 0;
    std::string m_resimTabani;

    std::uint64_t _rastgele(std::uint64_t tur, std::uint64_t sira) const;
    static std::string _kategoriJson(const std::vector<KatalogKategori> &l);
};

std::string base64(const std::string &s);
std::string yerelTarih(std::int64_t t); // "YYYY-MM-DD HH:MM:SS", local time

} // namespace sunucu

/*
 * Generates a made-up catalogue of live channels, films and series from a seed and serves it as
 * lookups and JSON answers. The constructor fills the category lists and the item vectors once,
 * giving ids that follow vector position, so kanal, film and dizi find an item by subtraction
 * instead of a search. Guide programmes are not stored: rehber computes them on request from the
 * same seeded hash, and epgJson turns them into an answer. The JSON methods build their text with
 * JsonYazici and only read the catalogue. The same seed and size therefore give the same items on
 * each run.
 */
#include "katalog.h"

#include "json_yazici.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace sunucu {

namespace {

// The arithmetic is unsigned and wraps modulo 2^64, which the mixing depends on. Changing a
// constant or a shift changes the names, ratings and guide that a given seed produces.
constexpr std::uint64_t karistir(std::uint64_t x)
{
    // splitmix64: a cheap, well-spread hash for deterministic choices.
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Entries are picked by hash modulo the list size, so adding, removing or reordering names changes
// the catalogue for existing seeds. The size is written out by hand: raising it without adding an
// entry leaves a null pointer, from which no std::string may be built.
const std::array<const char *, 30> kokler
    = {"Anadolu",  "Güneş",  "Işık",    "Çınar", "Şafak", "Öykü",    "Ülke",  "Boğaz",   "Yıldız",  "Deniz",
       "Kardelen", "Ilgaz",  "Çağ",     "Doğuş", "Ege",   "İpek",    "Lale",  "Gökyüzü", "Ağaç",    "Toros",
       "Kuşak",    "Şimşek", "Marmara", "Fırat", "Dicle", "Erciyes", "Pınar", "Özgür",   "Üsküdar", "Kapadokya"};

const std::array<const char *, 16> sifatlar
    = {"Kırık", "Sessiz", "Son",    "Uzak", "Kayıp", "Gizli", "Yalnız", "Büyük",
       "Soğuk", "Işıklı", "Çılgın", "Eski", "Derin", "Öksüz", "Gümüş",  "Şanslı"};

const std::array<const char *, 17> adlar
    = {"Köprü",  "Gölge", "Yaz", "Liman",    "Şehir", "Ağaç", "Rüya",      "Deniz",  "Yolculuk",
       "Çığlık", "Düğün", "Kış", "İstasyon", "Sır",   "Gemi", "Üzüm Bağı", "Işıklar"};

const std::array<const char *, 12> diziAdlari
    = {"Ağustos Böceği", "Çamlıca Günleri",  "Kızılırmak",    "Şahin Tepesi", "Gölgedeki İzler", "Üç Kardeş",
       "Işıl Işıl",      "Boğaziçi Rüzgârı", "Öğretmen Ayşe", "Değirmen",     "Sarıçiçek",       "İnci Sokağı"};

const std::array<const char *, 16> programlar
    = {"Sabah Haberleri", "Gün Ortası",     "Çocuk Kuşağı",  "Belgesel: Doğu Karadeniz",
       "Akşam Bülteni",   "Maç Önü",        "Sinema Kuşağı", "Gece Sohbeti",
       "Müzik Saati",     "Yemek Atölyesi", "Şehir Rehberi", "Dizi: Ağustos Böceği",
       "Spor Özetleri",   "Hava Durumu",    "Gezi: İğneada", "Öğle Haberleri"};

// Each rating must be empty or readable by std::stod, because the list answers halve it for the
// five-point scale. The empty and "0" entries give clients unrated items to cope with.
const std::array<const char *, 8> puanlar = {"7.4", "8", "6.5", "0", "", "9.1", "5", "7.25"};

// Picked by item id rather than by hash, so a series shows the same genre in the list and in its
// detail answer.
const std::array<const char *, 6> turler = {"Dram", "Komedi", "Aksiyon", "Belgesel", "Aile", "Gerilim"};

constexpr std::int64_t eklenmeTabani = 1765000000; // a fixed moment: "added" must not move between runs

} // namespace

// The result depends only on the seed, tur and sira, not on earlier calls, so items and guide days
// can be computed in any order. Here tur separates the uses: 1 for TV names, 2 for radio names, 3
// for films, 4 for series, and 10 plus the channel id for the guide.
std::uint64_t Katalog::_rastgele(std::uint64_t tur, std::uint64_t sira) const
{
    // The seed and tur are mixed before sira is added, so neighbouring positions start from a
    // scattered value and are then mixed again.
    return karistir(karistir(m_tohum ^ (tur << 56)) + sira);
}

Katalog::Katalog(std::uint64_t tohum, bool buyuk)
    : m_tohum(tohum)
{
    // Live categories: five TV categories (one adult-named) and one holding
    // only radio stations. At scale, more TV packages follow.
    m_canliKat = {{"1", "Ulusal Kanallar"}, {"2", "Haber"},        {"3", "Spor"},
                  {"4", "Çocuk ve Aile"},   {"5", "Yetişkin +18"}, {"6", "Radyolar"}};
    const int tvSayisi = buyuk ? 60000 : 40;
    const int radyoSayisi = buyuk ? 400 : 8;
    // Must stay above zero whenever buyuk is set, since the channel loop takes a remainder by it.
    const int ekKategori = buyuk ? 294 : 0;
    for (int i = 0; i < ekKategori; ++i)
        m_canliKat.push_back({std::to_string(100 + i), "Paket " + std::to_string(i + 1)});

    static const std::array<const char *, 5> ekler = {"TV", "Haber", "Spor", "Çocuk", "Gece +18"};
    // The counts add up to the 40 TV channels of the small catalogue. The loop below relies on
    // that sum: with more channels than this, kat would run past the last entry.
    static const std::array<int, 5> demoDagilim = {12, 8, 8, 8, 4};
    int id = 1;
    for (int i = 0; i < tvSayisi; ++i, ++id) {
        KatalogKanal k;
        k.id = id;
        int kat = 0;
        if (!buyuk) {
            // Takes off group sizes until the rest fits. For i = 13 the first group of 12 leaves
            // 1, which is below 8, so kat is 1 and the channel lands in category "2".
            int s = i;
            while (s >= demoDagilim[static_cast<std::size_t>(kat)])
                s -= demoDagilim[static_cast<std::size_t>(kat++)];
        } else {
            // The first 200 channels rotate through the five named categories, and the rest spread
            // over the extra packages. For i = 200, kat is 5 + 200 = 205.
            kat = i < 200 ? i % 5 : 5 + (i % ekKategori);
        }
        const std::string kok = kokler[_rastgele(1, static_cast<std::uint64_t>(i)) % kokler.size()];
        if (kat < 5) {
            k.katId = std::to_string(kat + 1);
            k.ad = kok + " " + ekler[static_cast<std::size_t>(kat)];
        } else {
            // The + 1 steps over the radio category at index 5, so TV channels stay out of it.
            // With kat = 205 this reads index 206, whose id is "300". The highest kat is 298,
            // which gives index 299, the last of 300 categories.
            k.katId = m_canliKat[static_cast<std::size_t>(kat + 1)].id;
            k.ad = kok + " " + std::to_string(i);
        }
        if (!buyuk || i < 200)
            k.ad += " " + std::to_string(id); // names stay unique and show the number
        if (i % 9 == 4)
            k.ad = " " + k.ad + "  "; // some servers pad names with blanks
        if (id == 3)
            k.tur = KanalTuru::Gecmeli;
        if (id == 4)
            k.tur = KanalTuru::IkiDil;
        // Most channels have a guide on the stream server; every sixth only
        // on the panel; a few none at all.
        const bool hic = i % 13 == 12;
        // A channel at i = 5 has a guide only on the panel, while the one at i = 12 has none and
        // also keeps an empty epgId. Both flags derive from hic, so a channel without a guide
        // cannot claim one on the stream server.
        k.sunucuRehberi = !hic && i % 6 != 5;
        k.panelRehberi = !hic;
        if (!hic)
            k.epgId = "kanal" + std::to_string(id) + ".tr";
        m_kanallar.push_back(std::move(k));
    }
    // The id counter runs on from the TV loop, so stations get 41 to 48 in the small catalogue and
    // 60001 to 60400 in the large one. kanal depends on this unbroken numbering.
    for (int i = 0; i < radyoSayisi; ++i, ++id) {
        KatalogKanal k;
        k.id = id;
        const std::string kok = kokler[_rastgele(2, static_cast<std::uint64_t>(i)) % kokler.size()];
        k.ad = (i % 2 ? "Radyo " + kok : kok + " FM") + " " + std::to_string(id);
        k.katId = "6";
        k.tur = KanalTuru::Radyo;
        m_kanallar.push_back(std::move(k));
    }

    m_filmKat = {{"10", "Yerli Filmler"}, {"11", "Aksiyon"},  {"12", "Komedi"},
                 {"13", "Dram"},          {"14", "Belgesel"}, {"15", "Çocuk Filmleri"}};
    m_diziKat
        = {{"20", "Yerli Diziler"}, {"21", "Yabancı Diziler"}, {"22", "Belgesel Dizileri"}, {"23", "Çocuk Dizileri"}};

    const int filmSayisi = buyuk ? 200000 : 60;
    m_filmler.reserve(static_cast<std::size_t>(filmSayisi));
    for (int i = 0; i < filmSayisi; ++i) {
        KatalogFilm f;
        f.id = 5001 + i;
        // One hash serves several fields, each reading it from a different shift: category from
        // the low end, rating from bit 8, date from bit 16, year from bit 40. A new field should
        // take its own shift, or it will move in step with an existing one.
        const auto r = _rastgele(3, static_cast<std::uint64_t>(i));
        f.ad = std::string(sifatlar[static_cast<std::size_t>(i) % sifatlar.size()]) + " "
            + adlar[static_cast<std::size_t>(i / static_cast<int>(sifatlar.size()) + i) % adlar.size()];
        if (i >= static_cast<int>(sifatlar.size() * adlar.size()))
            f.ad += " " + std::to_string(i / static_cast<int>(sifatlar.size() * adlar.size()) + 1);
        // Blanks on both sides, so clients meet film names that need trimming as well as channel
        // names.
        if (i % 11 == 7)
            f.ad = "  " + f.ad + " ";
        f.katId = m_filmKat[r % m_filmKat.size()].id;
        f.puan = puanlar[(r >> 8) % puanlar.size()];
        // Falls within the two years up to the fixed moment, so the date is never later than
        // eklenmeTabani.
        f.eklenme = eklenmeTabani - static_cast<std::int64_t>((r >> 16) % (2 * 365 * 86400));
        // Only the first film is an mkv, which gives one known id, 5001, for trying a second
        // container type.
        f.uzanti = i == 0 ? "mkv" : "mp4";
        f.yil = 1975 + static_cast<int>((r >> 40) % 50);
        m_filmler.push_back(std::move(f));
    }

    const int diziSayisi = buyuk ? 30000 : 12;
    // Has to be set before the loop and stay equal to the first series id, because dizi subtracts
    // it to find the vector position.
    m_ilkDiziId = 8001;
    m_diziler.reserve(static_cast<std::size_t>(diziSayisi));
    for (int i = 0; i < diziSayisi; ++i) {
        KatalogDizi d;
        d.id = m_ilkDiziId + i;
        const auto r = _rastgele(4, static_cast<std::uint64_t>(i));
        d.ad = diziAdlari[static_cast<std::size_t>(i) % diziAdlari.size()];
        if (i >= static_cast<int>(diziAdlari.size()))
            d.ad += " " + std::to_string(i / static_cast<int>(diziAdlari.size()) + 1);
        d.katId = m_diziKat[r % m_diziKat.size()].id;
        d.puan = puanlar[(r >> 8) % puanlar.size()];
        d.degisme = eklenmeTabani - static_cast<std::int64_t>((r >> 16) % (365 * 86400));
        d.yil = 1995 + static_cast<int>((r >> 40) % 30);
        // Gives 2 to 4 seasons of 3 to 8 episodes each. The shift grows with s, so the seasons of
        // one series can differ in length.
        const int sezonSayisi = 2 + static_cast<int>((r >> 24) % 3);
        for (int s = 1; s <= sezonSayisi; ++s)
            d.sezonlar.emplace_back(s, 3 + static_cast<int>((r >> (28 + s)) % 6));
        if (i == 1)
            d.sezonlar.emplace_back(10, 2); // season 10 must sort after season 2
        m_diziler.push_back(std::move(d));
    }
}

// Ids start at 1 and match the position plus one, so id 1 is element 0. Ids outside the range give
// nullptr. The pointer refers into the vector, so the catalogue must outlive its use.
const KatalogKanal *Katalog::kanal(int id) const
{
    if (id < 1 || id > static_cast<int>(m_kanallar.size()))
        return nullptr;
    return &m_kanallar[static_cast<std::size_t>(id - 1)];
}

const KatalogFilm *Katalog::film(int id) const
{
    // Widened before the subtraction, so a very low id cannot overflow int. Id 5001 gives index 0.
    const long long i = static_cast<long long>(id) - 5001;
    if (i < 0 || i >= static_cast<long long>(m_filmler.size()))
        return nullptr;
    return &m_filmler[static_cast<std::size_t>(i)];
}

const KatalogDizi *Katalog::dizi(int id) const
{
    const long long i = static_cast<long long>(id) - m_ilkDiziId;
    if (i < 0 || i >= static_cast<long long>(m_diziler.size()))
        return nullptr;
    return &m_diziler[static_cast<std::size_t>(i)];
}

// Packs series, season and episode into one number that bolum can take apart again. Series 8002,
// season 10, episode 2 gives 1000000 + 80020000 + 1000 + 2 = 81021002. Season and episode must
// each stay below 100, or they would spill into the next field.
long long Katalog::bolumId(const KatalogDizi &d, int sezon, int no)
{
    return 1000000LL + static_cast<long long>(d.id) * 10000LL + sezon * 100LL + no;
}

std::optional<BolumYeri> Katalog::bolum(long long id) const
{
    if (id <= 1000000LL)
        return std::nullopt;
    // Reverses bolumId: 81021002 leaves 80021002, which splits into series 8002 and 1002, and that
    // into season 10 and episode 2.
    const long long r = id - 1000000LL;
    const auto *d = dizi(static_cast<int>(r / 10000));
    if (!d)
        return std::nullopt;
    const int sezon = static_cast<int>((r % 10000) / 100);
    const int no = static_cast<int>(r % 100);
    // Seasons can have gaps, such as a 10 following directly on the low numbers, so the season is
    // searched for by number and not used as an index. The episode must lie between 1 and that
    // season's count.
    for (const auto &[s, n] : d->sezonlar)
        if (s == sezon && no >= 1 && no <= n)
            return BolumYeri{d, sezon, no};
    return std::nullopt;
}

// Returns the programmes that overlap the span from bas up to but not including son, in time
// order. Whole days are generated and then filtered, so a programme keeps its times and title
// whichever span is asked for. An empty or reversed span gives an empty list.
std::vector<RehberProgram> Katalog::rehber(const KatalogKanal &k, std::int64_t bas, std::int64_t son) const
{
    std::vector<RehberProgram> l;
    if (son <= bas)
        return l;
    static const std::array<int, 5> sureler = {30, 45, 60, 90, 120};
    // Division rounds toward zero, so negative times need one day less to reach the day that holds
    // bas.
    const std::int64_t ilkGun = bas / 86400 - (bas < 0 ? 1 : 0);
    for (std::int64_t gun = ilkGun; gun * 86400 < son; ++gun) {
        std::int64_t t = gun * 86400;
        const std::int64_t gunSonu = t + 86400;
        // Each day owns 64 hash positions. Programmes last at least 30 minutes, so a day uses at
        // most 48 and cannot run into the next day's positions.
        std::uint64_t sira = static_cast<std::uint64_t>(gun) * 64;
        while (t < gunSonu) {
            const auto r = _rastgele(10 + static_cast<std::uint64_t>(k.id), sira++);
            std::int64_t sure = sureler[r % sureler.size()] * 60;
            // With under 150 minutes left, the programme is stretched to the end of the day: 140
            // minutes left makes one of 140. Otherwise, after the longest choice of 120, at least
            // 30 remain. No programme crosses the day boundary or ends up shorter than half an
            // hour.
            if (gunSonu - t < 150 * 60)
                sure = gunSonu - t;
            RehberProgram p;
            p.bas = t;
            p.son = t + sure;
            p.baslik = programlar[(r >> 8) % programlar.size()];
            // Drops the leading blanks that some channel names carry. A name of blanks alone would
            // make substr throw, but the constructor gives every channel a visible name.
            p.aciklama
                = p.baslik + " — " + k.ad.substr(k.ad.find_first_not_of(' ')) + " yayın akışında. Çağrı, şarkı, ödül.";
            t += sure;
            // Keeps programmes that only partly overlap, so one already running at bas is
            // included.
            if (p.son > bas && p.bas < son)
                l.push_back(std::move(p));
        }
    }
    return l;
}

// Most items have an image; some have none, as on real servers.
std::string Katalog::logo(const KatalogKanal &k) const
{
    // The whole "or" is tested before the question mark, so an empty base address or an id ending
    // in 7 gives an empty string. Clients then have to show a channel without a logo.
    return m_resimTabani.empty() || k.id % 10 == 7 ? std::string()
                                                   : m_resimTabani + "/resim/kanal/" + std::to_string(k.id) + ".png";
}

std::string Katalog::afis(const KatalogFilm &f) const
{
    return m_resimTabani.empty() || f.id % 7 == 3 ? std::string()
                                                  : m_resimTabani + "/resim/film/" + std::to_string(f.id) + ".png";
}

std::string Katalog::kapak(const KatalogDizi &d) const
{
    return m_resimTabani.empty() || d.id % 5 == 2 ? std::string()
                                                  : m_resimTabani + "/resim/dizi/" + std::to_string(d.id) + ".png";
}

std::string Katalog::_kategoriJson(const std::vector<KatalogKategori> &l)
{
    JsonYazici j;
    j.diziAc();
    for (const auto &k : l)
        j.nesneAc().yazi("category_id", k.id).yazi("category_name", k.ad).sayi("parent_id", 0).nesneKapa();
    j.diziKapa();
    // metin is a member and not a local variable, so a plain return would copy the whole text.
    return std::move(j.metin);
}

// An empty katId selects every channel, and an unknown one gives an empty array.
std::string Katalog::kanallarJson(const std::string &katId) const
{
    JsonYazici j;
    // A size estimate per channel, which spares repeated regrowth: about 20 MB for the 60400
    // channels of the large catalogue.
    j.metin.reserve(m_kanallar.size() * 330);
    j.diziAc();
    int num = 0;
    for (const auto &k : m_kanallar) {
        if (!katId.empty() && k.katId != katId)
            continue;
        // num counts the rows written, so a filtered answer starts at 1 again. The category goes
        // out as text and also as a number in an array, so katId must hold digits or std::stoi
        // throws.
        j.nesneAc()
            .sayi("num", ++num)
            .yazi("name", k.ad)
            .yazi("stream_type", k.tur == KanalTuru::Radyo ? "radio_streams" : "live")
            .sayi("stream_id", k.id)
            .yazi("stream_icon", logo(k))
            .yazi("epg_channel_id", k.epgId)
            .yazi("added", std::to_string(eklenmeTabani - k.id * 3600))
            .yazi("is_adult", k.katId == "5" ? "1" : "0")
            .yazi("category_id", k.katId)
            .anahtar("category_ids")
            .diziAc()
            .sayi(std::stoi(k.katId))
            .diziKapa()
            .yazi("custom_sid", "")
            .sayi("tv_archive", 0)
            .yazi("direct_source", "")
            .sayi("tv_archive_duration", 0)
            .nesneKapa();
    }
    j.diziKapa();
    return std::move(j.metin);
}

std::string Katalog::filmlerJson(const std::string &katId) const
{
    JsonYazici j;
    j.metin.reserve(m_filmler.size() * 330);
    j.diziAc();
    int num = 0;
    for (const auto &f : m_filmler) {
        if (!katId.empty() && f.katId != katId)
            continue;
        // The halved rating is cut to four characters and written raw as a number: "7.25" becomes
        // 3.625000 and then 3.62. An empty rating is caught first, because std::stod throws on it.
        j.nesneAc()
            .sayi("num", ++num)
            .yazi("name", f.ad)
            .yazi("stream_type", "movie")
            .sayi("stream_id", f.id)
            .yazi("stream_icon", afis(f))
            .yazi("rating", f.puan)
            .ham("rating_5based", f.puan.empty() ? "0" : std::to_string(std::stod(f.puan) / 2).substr(0, 4))
            .yazi("added", std::to_string(f.eklenme))
            .yazi("is_adult", "0")
            .yazi("category_id", f.katId)
            .anahtar("category_ids")
            .diziAc()
            .sayi(std::stoi(f.katId))
            .diziKapa()
            .yazi("container_extension", f.uzanti)
            .yazi("custom_sid", "")
            .yazi("direct_source", "")
            .nesneKapa();
    }
    j.diziKapa();
    return std::move(j.metin);
}

std::string Katalog::dizilerJson(const std::string &katId) const
{
    JsonYazici j;
    j.metin.reserve(m_diziler.size() * 520);
    j.diziAc();
    int num = 0;
    for (const auto &d : m_diziler) {
        if (!katId.empty() && d.katId != katId)
            continue;
        // The rating is halved as in the film list, with the same guard for an empty one.
        // backdrop_path is opened and closed at once, which gives an empty array rather than a
        // missing key.
        j.nesneAc()
            .sayi("num", ++num)
            .yazi("name", d.ad)
            .sayi("series_id", d.id)
            .yazi("cover", kapak(d))
            .yazi("plot", d.ad + ": bir ailenin, bir kasabanın ve bir sırrın öyküsü.")
            .yazi("cast", "Ayşe Yılmaz, Çağan Öztürk, İpek Şahin")
            .yazi("director", "Gülşen Doğan")
            .yazi("genre", turler[static_cast<std::size_t>(d.id) % turler.size()])
            .yazi("releaseDate", std::to_string(d.yil) + "-09-14")
            .yazi("last_modified", std::to_string(d.degisme))
            .yazi("rating", d.puan)
            .ham("rating_5based", d.puan.empty() ? "0" : std::to_string(std::stod(d.puan) / 2).substr(0, 4))
            .anahtar("backdrop_path")
            .diziAc()
            .diziKapa()
            .yazi("youtube_trailer", "")
            .yazi("episode_run_time", "1")
            .yazi("category_id", d.katId)
            .anahtar("category_ids")
            .diziAc()
            .sayi(std::stoi(d.katId))
            .diziKapa()
            .nesneKapa();
    }
    j.diziKapa();
    return std::move(j.metin);
}

std::string Katalog::filmBilgiJson(const KatalogFilm &f) const
{
    const int sure = filmSuresiOf(f);
    char sureMetni[16];
    // Splits seconds into hours, minutes and seconds: 5025 gives 01:23:45. The same value also
    // feeds duration_secs and the run time in minutes, so the three agree.
    std::snprintf(sureMetni, sizeof sureMetni, "%02d:%02d:%02d", sure / 3600, (sure / 60) % 60, sure % 60);
    JsonYazici j;
    j.nesneAc()
        .anahtar("info")
        .nesneAc()
        .yazi("kinopoisk_url", "")
        .yazi("tmdb_id", std::to_string(100000 + f.id))
        .yazi("name", f.ad)
        .yazi("o_name", f.ad)
        .yazi("cover_big", afis(f))
        .yazi("movie_image", afis(f))
        .yazi("releasedate", std::to_string(f.yil) + "-03-21")
        .sayi("episode_run_time", sure / 60)
        .yazi("youtube_trailer", "")
        .yazi("director", "Ömer Çelik")
        .yazi("actors", "Şule Güneş, İlker Aydın, Ümran Koç")
        .yazi("cast", "Şule Güneş, İlker Aydın, Ümran Koç")
        .yazi("description", f.ad + ": küçük bir kasabada geçen, ışığı ve gölgesiyle bir öykü.")
        .yazi("plot", f.ad + ": küçük bir kasabada geçen, ışığı ve gölgesiyle bir öykü.")
        .yazi("age", "")
        .yazi("country", "Türkiye")
        .yazi("genre", turler[static_cast<std::size_t>(f.id) % turler.size()])
        .anahtar("backdrop_path")
        .diziAc()
        .diziKapa()
        .sayi("duration_secs", sure)
        .yazi("duration", sureMetni)
        .sayi("bitrate", 180)
        .yazi("rating", f.puan)
        .nesneKapa()
        .anahtar("movie_data")
        .nesneAc()
        .sayi("stream_id", f.id)
        .yazi("name", f.ad)
        .yazi("added", std::to_string(f.eklenme))
        .yazi("category_id", f.katId)
        .yazi("container_extension", f.uzanti)
        .yazi("custom_sid", "")
        .yazi("direct_source", "")
        .nesneKapa()
        .nesneKapa();
    return std::move(j.metin);
}

std::string Katalog::diziBilgiJson(const KatalogDizi &d) const
{
    JsonYazici j;
    j.nesneAc().anahtar("seasons").diziAc();
    // Season ids are the series id times 100 plus the season, so season 10 of series 8002 is
    // 800210. Air dates move on one year per season.
    for (const auto &[s, n] : d.sezonlar)
        j.nesneAc()
            .yazi("air_date", std::to_string(d.yil + s - 1) + "-09-14")
            .sayi("episode_count", n)
            .sayi("id", d.id * 100 + s)
            .yazi("name", std::to_string(s) + ". Sezon")
            .yazi("overview", "")
            .sayi("season_number", s)
            .yazi("cover", "")
            .yazi("cover_big", "")
            .nesneKapa();
    j.diziKapa();
    j.anahtar("info")
        .nesneAc()
        .yazi("name", d.ad)
        .yazi("cover", kapak(d))
        .yazi("plot", d.ad + ": bir ailenin, bir kasabanın ve bir sırrın öyküsü.")
        .yazi("cast", "Ayşe Yılmaz, Çağan Öztürk, İpek Şahin")
        .yazi("director", "Gülşen Doğan")
        .yazi("genre", turler[static_cast<std::size_t>(d.id) % turler.size()])
        .yazi("releaseDate", std::to_string(d.yil) + "-09-14")
        .yazi("last_modified", std::to_string(d.degisme))
        .yazi("rating", d.puan)
        .anahtar("backdrop_path")
        .diziAc()
        .diziKapa()
        .yazi("youtube_trailer", "")
        .yazi("episode_run_time", "1")
        .yazi("category_id", d.katId)
        .nesneKapa();
    // Episodes keyed by season number, as the common servers send them.
    j.anahtar("episodes").nesneAc();
    for (const auto &[s, n] : d.sezonlar) {
        j.anahtar(std::to_string(s)).diziAc();
        // The id comes from bolumId, so bolum can resolve it when the episode is requested. The
        // last episode carries the series' change time and each earlier one is dated a day before
        // the next. The release day stays a single digit, 1 to 9, to fit behind the written zero.
        for (int no = 1; no <= n; ++no)
            j.nesneAc()
                .yazi("id", std::to_string(bolumId(d, s, no)))
                .sayi("episode_num", no)
                .yazi("title",
                      d.ad + " - S" + (s < 10 ? "0" : "") + std::to_string(s) + "E" + (no < 10 ? "0" : "")
                          + std::to_string(no))
                .yazi("container_extension", "mp4")
                .anahtar("info")
                .nesneAc()
                .yazi("tmdb_id", "")
                .yazi("releasedate", std::to_string(d.yil + s - 1) + "-10-0" + std::to_string(no % 9 + 1))
                .yazi("plot", std::to_string(no) + ". bölümde köyde beklenmedik bir misafir ağırlanır.")
                .sayi("duration_secs", bolumSuresi)
                .yazi("duration", "00:01:00")
                .yazi("movie_image", "")
                .sayi("bitrate", 150)
                .ham("rating", "0")
                .sayi("season", s)
                .nesneKapa()
                .yazi("custom_sid", "")
                .yazi("added", std::to_string(d.degisme - (n - no) * 86400))
                .sayi("season", s)
                .yazi("direct_source", "")
                .nesneKapa();
        j.diziKapa();
    }
    // The first call closes the episodes object, the second the whole answer.
    j.nesneKapa().nesneKapa();
    return std::move(j.metin);
}

std::string Katalog::epgJson(const KatalogKanal &k, bool kisa, int limit, std::int64_t simdi) const
{
    std::vector<RehberProgram> l;
    // Without a guide on the stream server the list stays empty, and the answer is still a valid
    // object with an empty array, even if the panel has a guide for the channel.
    if (k.sunucuRehberi) {
        if (kisa) {
            // The short form starts with the programme now running and stops adding at limit, so
            // zero or less gives none. The long form ignores limit and covers one day back to
            // three days ahead.
            for (auto &p : rehber(k, simdi, simdi + 2 * 86400))
                if (static_cast<int>(l.size()) < limit)
                    l.push_back(std::move(p));
        } else {
            l = rehber(k, simdi - 86400, simdi + 3 * 86400);
        }
    }
    JsonYazici j;
    j.nesneAc().anahtar("epg_listings").diziAc();
    for (const auto &p : l) {
        // Channel id followed by five digits of the start minute. Minute 29416320 on channel 7
        // gives 716320. The minutes repeat only after about 69 days, far beyond the span of one
        // answer, so ids within it stay distinct.
        const std::string id = std::to_string(static_cast<long long>(k.id) * 100000 + (p.bas / 60) % 100000);
        j.nesneAc()
            .yazi("id", id)
            .yazi("epg_id", std::to_string(k.id))
            .yazi("title", base64(p.baslik))
            .yazi("lang", "tr")
            .yazi("start", yerelTarih(p.bas))
            .yazi("end", yerelTarih(p.son))
            .yazi("description", base64(p.aciklama))
            .yazi("channel_id", k.epgId)
            .yazi("start_timestamp", std::to_string(p.bas))
            .yazi("stop_timestamp", std::to_string(p.son));
        // A programme counts as running from its start up to but not including its end, so at a
        // changeover only the new one is marked.
        if (!kisa)
            j.sayi("now_playing", p.bas <= simdi && simdi < p.son ? 1 : 0).sayi("has_archive", 0);
        j.nesneKapa();
    }
    j.diziKapa().nesneKapa();
    return std::move(j.metin);
}

// Turns each three bytes into four characters and pads the end with "=", so "Ege" gives RWdl and
// "Eg" gives RWc=. Empty input gives an empty string.
std::string base64(const std::string &s)
{
    static const char t[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string o;
    o.reserve((s.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Adding to i avoids size() - 2, which would wrap to a huge number for inputs shorter than two
    // bytes.
    for (; i + 2 < s.size(); i += 3) {
        // The casts keep bytes above 0x7f, common in Turkish UTF-8 text, from turning negative and
        // spoiling the table index.
        const unsigned v = static_cast<unsigned char>(s[i]) << 16 | static_cast<unsigned char>(s[i + 1]) << 8
            | static_cast<unsigned char>(s[i + 2]);
        o += t[v >> 18];
        o += t[(v >> 12) & 63];
        o += t[(v >> 6) & 63];
        o += t[v & 63];
    }
    if (i < s.size()) {
        unsigned v = static_cast<unsigned char>(s[i]) << 16;
        if (i + 1 < s.size())
            v |= static_cast<unsigned char>(s[i + 1]) << 8;
        o += t[v >> 18];
        o += t[(v >> 12) & 63];
        // One leftover byte yields two characters and two "=" signs, two leftover bytes yield
        // three characters and one.
        o += i + 1 < s.size() ? t[(v >> 6) & 63] : '=';
        o += '=';
    }
    return o;
}

// Formats in the time zone of the process, whereas the timestamp fields of the guide stay in epoch
// seconds.
std::string yerelTarih(std::int64_t t)
{
    const std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    // Fills the caller's own tm, unlike localtime, whose shared buffer another thread could
    // overwrite.
    localtime_r(&tt, &tm);
    char b[32];
    std::strftime(b, sizeof b, "%Y-%m-%d %H:%M:%S", &tm);
    return b;
}

} // namespace sunucu

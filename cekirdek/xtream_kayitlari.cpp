#include "xtream_okur.h"

#include "dil.h"
#include "json_okuyucu.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::string_view_literals;

// The record readers: which keys make each record and by which rules, over
// the walks of json_okuyucu.h, and the field rules themselves.
namespace XtreamOkur {

namespace {

enum class AfisTuru { Film, Dizi };

// The fields of a movie or series item, for the full lists and the newest
// lists alike.
enum AfisAlani {
    // The values serve twice: as indexes into AfisAlanlari and as bit positions in afisKacisli. A
    // new field therefore goes before AfisAlanSayisi, which sizes the array, and needs its key
    // added in afisAnahtari.
    StreamId,
    SeriesId,
    Name,
    StreamIcon,
    Cover,
    Rating,
    CategoryId,
    ContainerExtension,
    Added,
    LastModified,
    AfisAlanSayisi
};
using AfisAlanlari = std::array<Ham, AfisAlanSayisi>;
// The fields that only ever become texts as they are.
constexpr quint32 afisKacisli = 1u << StreamId | 1u << SeriesId | 1u << Name | 1u << StreamIcon | 1u << Cover;

// Gives the slot of a key, or -1 for one that is not wanted. The length picks the case first, so a
// key is compared with two names at most: a 6-letter key is compared with "rating" alone. A new
// key has to go under the case of its exact length, or it is never found.
inline int afisAnahtari(std::string_view k)
{
    switch (k.size()) {
    case 4:
        return esit(k, "name") ? Name : -1;
    case 5:
        return esit(k, "cover") ? Cover : esit(k, "added") ? Added : -1;
    case 6:
        return esit(k, "rating") ? Rating : -1;
    case 9:
        return esit(k, "stream_id") ? StreamId : esit(k, "series_id") ? SeriesId : -1;
    case 11:
        return esit(k, "stream_icon") ? StreamIcon : esit(k, "category_id") ? CategoryId : -1;
    case 13:
        return esit(k, "last_modified") ? LastModified : -1;
    case 19:
        return esit(k, "container_extension") ? ContainerExtension : -1;
    default:
        return -1;
    }
}

// The id of a movie or a series: without it the item cannot be opened.
constexpr AfisAlani kimlikAlani(AfisTuru tur)
{
    return tur == AfisTuru::Dizi ? SeriesId : StreamId;
}

// An `Afis` by the full lists' rules, or by the newest lists' (`yeni`),
// filled in place (a fresh record at the end of its list).
void afisKur(Afis &f, const AfisAlanlari &a, AfisTuru tur, bool yeni, MetinDeposu &depo, Havuz &havuz,
             Havuz &puanHavuzu)
{
    const bool dizi = tur == AfisTuru::Dizi;
    f.id = metin(depo, a[kimlikAlani(tur)]);
    f.ad = metin(depo, a[Name], !yeni);
    f.resim = metin(depo, a[dizi ? Cover : StreamIcon]);
    // Ratings are converted by puan on their way in, so they keep a pool apart from the plain
    // texts: "0" is an empty rating but a perfectly good category id.
    f.puan = puanHavuzu.al(a[Rating].metin(), [](std::string_view p) { return puan(p); });
    f.katId = havuz.al(a[CategoryId].metin());
    // In the full list a series gets no extension, since the files belong to its episodes (see
    // bolumOku). The newest lists take the key for both kinds.
    f.uzanti = (dizi && !yeni) ? bosMetin() : havuz.al(a[ContainerExtension].metin());
    // The newest lists use the same choice of date as EnYeniler::ekle, so the date shown in the
    // record is the one it was ranked by. The full lists read one fixed key per kind instead, so
    // one series can carry different dates in the two lists.
    const Ham &tarih = yeni ? ilkDolu(a[Added], a[LastModified]) : a[dizi ? LastModified : Added];
    f.eklenme = tamsayi(tarih.metin()).value_or(0);
    f.dizi = dizi;
}

QList<Afis> afisler(const QByteArray &govde, AfisTuru tur)
{
    JsonOkuyucu okuyucu(govde);
    QList<Afis> liste;
    MetinDeposu depo;
    Havuz havuz, puanHavuzu;
    okuyucu.herNesne(
        [&](od::object &o) {
            AfisAlanlari a;
            okuyucu.alanlar(
                o, [](std::string_view k) { return afisAnahtari(k); }, afisKacisli, a);
            if (a[kimlikAlani(tur)].boyut == 0)
                return;
            // The record is added only after the id check: afisKur fills it in place, so adding it
            // earlier would leave a blank entry for each item dropped.
            afisKur(liste.emplaceBack(), a, tur, false, depo, havuz, puanHavuzu);
        },
        [&](qsizetype n) { liste.reserve(n); });
    return liste;
}

Bilgi bilgiOku(const Alan &e)
{
    Bilgi b;
    dom::object o;
    if (!nesne(e, o))
        return b;
    // These names are positions in the key list given to a.oku below. Both must keep the same
    // order and length, or values end up in the wrong fields without any error.
    enum {
        Plot,
        Description,
        Cast,
        Actors,
        Director,
        Genre,
        ReleasedateA,
        ReleasedateB,
        ReleasedateC,
        Year,
        DurationSecs,
        Duration,
        EpisodeRunTime,
        Rating,
        MovieImage,
        CoverBig,
        Cover,
        Backdrop,
        Sayi
    };
    Alanlar<Sayi> a;
    a.oku(o,
          {"plot"sv, "description"sv, "cast"sv, "actors"sv, "director"sv, "genre"sv, "releasedate"sv, "releaseDate"sv,
           "release_date"sv, "year"sv, "duration_secs"sv, "duration"sv, "episode_run_time"sv, "rating"sv,
           "movie_image"sv, "cover_big"sv, "cover"sv, "backdrop_path"sv});
    b.konu = kirpik(ilkDolu(a[Plot], a[Description]));
    b.oyuncular = kirpik(ilkDolu(a[Cast], a[Actors]));
    b.yonetmen = kirpik(a[Director]);
    b.tarz = kirpik(a[Genre]);
    // The text returned by metin may live in the buffer passed to it. Two texts needed in one
    // call, as for sure, take two buffers, and a buffer is used again only when the earlier text
    // has been consumed.
    std::string t1, t2;
    // Three spellings of the release date are tried before the plain year. yil then picks the year
    // out of whatever came: "15.03.2014" gives "2014".
    const Alan &yilAlani = ilkDolu(a[ReleasedateA], ilkDolu(a[ReleasedateB], ilkDolu(a[ReleasedateC], a[Year])));
    b.yil = yil(metin(yilAlani, t1));
    b.sure = sure(metin(a[DurationSecs], t1), metin(ilkDolu(a[Duration], a[EpisodeRunTime]), t2));
    b.puan = puan(metin(a[Rating], t1));
    b.resim = qmetin(ilkDolu(a[MovieImage], ilkDolu(a[CoverBig], a[Cover])));
    b.arkaPlan = ilk(a[Backdrop]);
    return b;
}

Bolum bolumOku(dom::object o)
{
    enum { Id, Season, EpisodeNum, Title, Uzanti, Info, Sayi };
    Alanlar<Sayi> a;
    a.oku(o, {"id"sv, "season"sv, "episode_num"sv, "title"sv, "container_extension"sv, "info"sv});
    Bolum b;
    b.id = qmetin(a[Id]);
    // Reads a whole number that fits an int. Text that is missing, unreadable or too large gives
    // the fallback instead of a cut-off value: a season of "3000000000" becomes 1.
    const auto sinirli = [](const Alan &alan, int yoksa) {
        std::string t;
        const auto n = tamsayi(metin(alan, t));
        return n && *n >= INT_MIN && *n <= INT_MAX ? int(*n) : yoksa;
    };
    // An episode without a season is filed under season 1; one without a number gets 0 and so
    // sorts ahead of episode 1 in diziBilgi.
    b.sezon = sinirli(a[Season], 1);
    b.no = sinirli(a[EpisodeNum], 0);
    b.ad = kirpik(a[Title]);
    b.uzanti = qmetin(a[Uzanti]);
    dom::object info;
    // When info is missing or is not an object, the episode is still kept, just without duration,
    // plot and picture.
    if (nesne(a[Info], info)) {
        enum { DurationSecs, Duration, Plot, MovieImage, BilgiSayi };
        Alanlar<BilgiSayi> i;
        i.oku(info, {"duration_secs"sv, "duration"sv, "plot"sv, "movie_image"sv});
        std::string t1, t2;
        b.sure = sure(metin(i[DurationSecs], t1), metin(i[Duration], t2));
        b.konu = kirpik(i[Plot]);
        b.resim = qmetin(i[MovieImage]);
    }
    return b;
}

bool asciiRakam(char c)
{
    return c >= '0' && c <= '9';
}

// Empty text does not count as digits. tamsayi relies on this to refuse "", and sure to avoid
// showing a duration made of nothing.
bool hepsiRakam(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), asciiRakam);
}

// Value of one letter in either alphabet, 0 to 63, or -1. "=" gives -1 too, so padding anywhere
// but at the very end makes base64Coz refuse the text.
int base64Degeri(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+' || c == '-')
        return 62;
    if (c == '/' || c == '_')
        return 63;
    return -1;
}

// Strict RFC 4648 Base64 (standard or URL-safe alphabet, padded to a
// multiple of four); nullopt for anything else.
std::optional<std::string> base64Coz(std::string_view s)
{
    // Some servers leave the padding out: two or three letters in the last
    // group stand for one or two bytes.
    const bool dolgusuz = s.size() % 4 != 0;
    // One letter over a full group carries only 6 bits, less than a byte, so no encoder ends that
    // way.
    if (s.size() % 4 == 1)
        return std::nullopt;
    size_t dolgu = 0;
    if (!dolgusuz && !s.empty() && s.back() == '=')
        dolgu = s.size() >= 2 && s[s.size() - 2] == '=' ? 2 : 1;
    std::string out;
    // Three bytes per full group, plus up to two for an unpadded last group: "QUI" has no full
    // group and yields 2 bytes.
    out.reserve(s.size() / 4 * 3 + 2);
    const size_t veri = s.size() - dolgu;
    // Only the lowest `bit` bits are still waiting to be written. Older ones are not cleared but
    // drift out at the top, which is well defined for an unsigned type.
    quint32 birikim = 0;
    int bit = 0;
    for (size_t i = 0; i < veri; ++i) {
        const int v = base64Degeri(s[i]);
        if (v < 0)
            return std::nullopt;
        birikim = (birikim << 6) | quint32(v);
        bit += 6;
        // For "QUI=" the values are 16, 20 and 8. After two letters there are 12 bits (1044), and
        // 1044 >> 4 is 65, "A". After the third, 10 bits are waiting, and 66824 >> 2 ends in the
        // byte 66, "B". Two zero bits remain.
        if (bit >= 8) {
            bit -= 8;
            out += char((birikim >> bit) & 0xFF);
        }
    }
    if (dolgusuz) {
        // Without padding an ordinary word can pass for Base64: take it only
        // when the bits left over are zero, as an encoder leaves them, and
        // the text holds no control characters.
        if ((birikim & ((1u << bit) - 1)) != 0)
            return std::nullopt;
        for (const char c : out) {
            const auto b = static_cast<unsigned char>(c);
            if ((b < 0x20 && c != '\n' && c != '\r' && c != '\t') || b == 0x7F)
                return std::nullopt;
        }
    }
    return out;
}

// Seconds since 1970 as a local time; values past any calendar Qt can hold
// are clamped (about ±3000 years) instead of overflowing its arithmetic.
QDateTime saniyeden(qint64 n)
{
    constexpr qint64 sinir = 100'000'000'000;
    return QDateTime::fromSecsSinceEpoch(std::clamp(n, -sinir, sinir));
}

// Unlike zaman, this does not report failure: a missing or unreadable time becomes 0, the start of
// 1970, and the programme stays in the list.
QDateTime panelZamani(const Alan &a)
{
    qint64 n = 0;
    if (a.var && a.deger.type() == dom::element_type::DOUBLE) {
        // Fractions of a second are dropped. The clamp comes before the cast because converting a
        // double outside the range of qint64 is undefined; saniyeden then narrows the value
        // further.
        const double d = std::trunc(a.deger.get_double().value_unsafe());
        n = std::isfinite(d) ? qint64(std::clamp(d, -1e15, 1e15)) : 0;
    } else if (a.var && a.deger.type() == dom::element_type::INT64) {
        n = a.deger.get_int64().value_unsafe();
    } else if (a.var && a.deger.type() == dom::element_type::UINT64) {
        n = 0; // beyond any date; as good as unreadable
    } else {
        std::string t;
        n = tamsayi(metin(a, t)).value_or(0);
    }
    return saniyeden(n);
}

// Copies a JSON value with everything inside it into Qt types, calling itself for lists and
// objects. The result no longer depends on the parsed document, so hesap can return it after its
// Belge is gone.
QVariant varyant(dom::element e)
{
    switch (e.type()) {
    case dom::element_type::STRING:
        return qs(e.get_string().value_unsafe());
    case dom::element_type::INT64:
        return QVariant::fromValue(e.get_int64().value_unsafe());
    case dom::element_type::UINT64:
        return QVariant::fromValue(e.get_uint64().value_unsafe());
    case dom::element_type::DOUBLE:
        return e.get_double().value_unsafe();
    case dom::element_type::BOOL:
        return e.get_bool().value_unsafe();
    case dom::element_type::NULL_VALUE:
        // A JSON null stays a value of its own type, distinct from a missing key, which reads as
        // an invalid QVariant. metinBicimi turns both into empty text.
        return QVariant::fromValue(nullptr);
    case dom::element_type::ARRAY: {
        QVariantList l;
        for (dom::element x : dizisi(e))
            l.append(varyant(x));
        return l;
    }
    case dom::element_type::OBJECT: {
        // When a key is repeated in the object, the last value wins, since insert replaces.
        QVariantMap m;
        for (const dom::key_value_pair kv : nesnesi(e))
            m.insert(qs(kv.key), varyant(kv.value));
        return m;
    }
    }
    return {};
}

} // namespace

QList<Kategori> kategoriler(const QByteArray &govde)
{
    JsonOkuyucu okuyucu(govde);
    QList<Kategori> liste;
    MetinDeposu depo;
    okuyucu.herNesne(
        [&](od::object &o) {
            // Slot 0 is the id and slot 1 the name, as numbered by the lambda below. The mask 0b11
            // has the bit of both set, in the way afisKacisli does for movies and series.
            std::array<Ham, 2> a;
            okuyucu.alanlar(
                o, [](std::string_view k) { return esit(k, "category_id")  ? 0
                                                : esit(k, "category_name") ? 1
                                                                           : -1; },
                0b11, a);
            if (a[0].boyut == 0) // no id: nothing could ever be filed under it
                return;
            liste.append(Kategori{metin(depo, a[0]), metin(depo, a[1])});
        },
        [&](qsizetype n) { liste.reserve(n); });
    return liste;
}

QList<Kanal> kanallar(const QByteArray &govde)
{
    JsonOkuyucu okuyucu(govde);
    QList<Kanal> liste;
    MetinDeposu depo;
    Havuz havuz;
    // Slot numbers, and bit positions in the mask below. Inside this function the name Kategori
    // means this slot, not the record type.
    enum { StreamId, Name, Icon, Kategori, EpgId, Tur, Sayi };
    const auto sira = [](std::string_view k) {
        switch (k.size()) {
        case 4:
            return esit(k, "name") ? Name : -1;
        case 9:
            return esit(k, "stream_id") ? StreamId : -1;
        case 11:
            return esit(k, "stream_icon") ? Icon
                : esit(k, "category_id")  ? Kategori
                : esit(k, "stream_type")  ? Tur
                                          : -1;
        case 14:
            return esit(k, "epg_channel_id") ? EpgId : -1;
        default:
            return -1;
        }
    };
    okuyucu.herNesne(
        [&](od::object &o) {
            std::array<Ham, Sayi> a;
            // The category and the type are left out of the mask because they are read straight
            // from their slots, not through depo.
            okuyucu.alanlar(o, sira, 1u << StreamId | 1u << Name | 1u << Icon | 1u << EpgId, a);
            if (a[StreamId].boyut == 0) // no address can be built for it
                return;
            Kanal &k = liste.emplaceBack();
            k.sid = metin(depo, a[StreamId]);
            k.ad = metin(depo, a[Name], true);
            k.logo = metin(depo, a[Icon]);
            k.katId = havuz.al(a[Kategori].metin());
            k.epgId = metin(depo, a[EpgId]);
            // Only the exact text "radio_streams" makes a radio station; a missing or different
            // type counts as television. Veri::yukle splits the channels by this flag.
            k.radyo = a[Tur].tur == Ham::Tur::Metin && a[Tur].metin() == "radio_streams"sv;
        },
        [&](qsizetype n) { liste.reserve(n); });
    return liste;
}

QList<Afis> filmler(const QByteArray &govde)
{
    return afisler(govde, AfisTuru::Film);
}

QList<Afis> diziler(const QByteArray &govde)
{
    return afisler(govde, AfisTuru::Dizi);
}

namespace {

// The few newest items of a list, chosen while it is read: the best so far
// are kept as the answer's raw texts, in a heap with the weakest on top, and
// only they become records at the end.
class EnYeniler
{
public:
    // A negative count becomes 0, which keeps nothing; cast directly to size_t it would turn into
    // a huge limit.
    explicit EnYeniler(qsizetype adet)
        : m_n(size_t(std::max<qsizetype>(adet, 0)))
    {}

    // Offers one item. Until m_n are held each is taken; after that an item gets in only if it
    // ranks before the weakest, which stands at the front. With room for two and dates 5, 9, 7,
    // the first two are taken, then 7 replaces 5. Most of a long list thus costs one comparison
    // with the front.
    void ekle(const AfisAlanlari &alanlar)
    {
        // The counter moves on for every item offered, kept or not, so it is the item's place in
        // the answer. An unreadable date counts as 0.
        Aday a{tamsayi(ilkDolu(alanlar[Added], alanlar[LastModified]).metin()).value_or(0), m_sira++, alanlar};
        if (m_enIyiler.size() < m_n) {
            m_enIyiler.push_back(a);
            std::push_heap(m_enIyiler.begin(), m_enIyiler.end(), once);
        } else if (m_n > 0 && once(a, m_enIyiler.front())) {
            // pop_heap moves the weakest to the back, where it is overwritten, and push_heap puts
            // the newcomer in its place. The test of m_n above keeps front() from being called on
            // an empty vector.
            std::pop_heap(m_enIyiler.begin(), m_enIyiler.end(), once);
            m_enIyiler.back() = a;
            std::push_heap(m_enIyiler.begin(), m_enIyiler.end(), once);
        }
    }

    QList<Afis> liste(bool dizi, MetinDeposu &depo, Havuz &havuz, Havuz &puanHavuzu)
    {
        // Sorts by `once`, so newest first. This undoes the heap order, so ekle must not be called
        // after liste.
        std::sort_heap(m_enIyiler.begin(), m_enIyiler.end(), once);
        QList<Afis> l;
        l.reserve(qsizetype(m_enIyiler.size()));
        for (const Aday &a : m_enIyiler)
            afisKur(l.emplaceBack(), a.alanlar, dizi ? AfisTuru::Dizi : AfisTuru::Film, true, depo, havuz, puanHavuzu);
        return l;
    }

private:
    struct Aday {
        qint64 eklenme;
        qsizetype sira;
        // Copied slots, still raw. liste makes texts of them, so it has to be called while the
        // caller's JsonOkuyucu and answer are still there.
        AfisAlanlari alanlar;
    };
    static bool once(const Aday &x, const Aday &y)
    {
        // Newer first; on equal dates, the one that came earlier in the answer. No two candidates
        // share a sira, so the result is fixed even though heap operations do not keep the order
        // of equals.
        return x.eklenme != y.eklenme ? x.eklenme > y.eklenme : x.sira < y.sira;
    }

    size_t m_n;
    qsizetype m_sira = 0;
    std::vector<Aday> m_enIyiler;
};

} // namespace

// Reads the whole answer but makes records only for the items that remain at the end, at most
// `adet` of them, newest first.
QList<Afis> sonlar(const QByteArray &govde, bool dizi, qsizetype adet)
{
    JsonOkuyucu okuyucu(govde);
    EnYeniler enYeniler(adet);
    okuyucu.herNesne(
        [&](od::object &o) {
            AfisAlanlari a;
            okuyucu.alanlar(
                o, [](std::string_view k) { return afisAnahtari(k); }, afisKacisli, a);
            if (a[kimlikAlani(dizi ? AfisTuru::Dizi : AfisTuru::Film)].boyut == 0)
                return; // nothing can be opened without an id
            enYeniler.ekle(a);
        },
        [](qsizetype) {});
    MetinDeposu depo;
    Havuz havuz, puanHavuzu;
    return enYeniler.liste(dizi, depo, havuz, puanHavuzu);
}

namespace {

constexpr bool jsonBoslugu(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

AfislerVeSonlar afislerVeSonlarButun(const QByteArray &govde, bool dizi, qsizetype adet)
{
    JsonOkuyucu okuyucu(govde);
    QList<Afis> liste;
    EnYeniler enYeniler(adet);
    MetinDeposu depo;
    Havuz havuz, puanHavuzu;
    const AfisTuru tur = dizi ? AfisTuru::Dizi : AfisTuru::Film;
    okuyucu.herNesne(
        [&](od::object &o) {
            AfisAlanlari a;
            okuyucu.alanlar(
                o, [](std::string_view k) { return afisAnahtari(k); }, afisKacisli, a);
            if (a[kimlikAlani(tur)].boyut == 0)
                return; // nothing can be opened without an id
            afisKur(liste.emplaceBack(), a, tur, false, depo, havuz, puanHavuzu);
            enYeniler.ekle(a);
        },
        [&](qsizetype n) { liste.reserve(n); });
    QList<Afis> yeniler = enYeniler.liste(dizi, depo, havuz, puanHavuzu);
    return {std::move(liste), std::move(yeniler)};
}

} // namespace

AfislerVeSonlar afislerVeSonlar(const QByteArray &govde, bool dizi, qsizetype adet, qsizetype parca)
{
    // Handed over as a network read would hand it, so that no second copy
    // of the whole answer is made.
    AfisAkisi akis(dizi, adet, parca);
    constexpr qsizetype dilim = 64 * 1024;
    for (qsizetype i = 0; i < govde.size(); i += dilim)
        akis.ekle(QByteArrayView(govde).sliced(i, std::min(dilim, govde.size() - i)));
    return akis.bitir();
}

// The cuts: in a valid answer, the runs fall on its own top-level commas,
// each run and its bracket make an array, and every run being a valid array
// makes the whole answer one (its runs joined by the commas cut away). A
// cut that could change what the answer says (an empty element, anything
// after its end, an end never reached) fails, as the whole answer's reading
// fails there. Malformed UTF-8 is mended run by run: a comma ends every
// malformed sequence, so a run's mending is the whole answer's.

AfisAkisi::AfisAkisi(bool dizi, qsizetype adet, qsizetype parca)
    : m_dizi(dizi)
    , m_adet(adet)
    , m_parca(parca)
{}

AfisAkisi::~AfisAkisi() = default;

void AfisAkisi::ekle(QByteArrayView parca)
{
    std::memcpy(yer(parca.size()), parca.data(), size_t(parca.size()));
    eklendi(parca.size());
}

char *AfisAkisi::yer(qsizetype n)
{
    m_ayrilan = m_bekleyen.size();
    m_bekleyen.resize(m_ayrilan + n);
    return m_bekleyen.data() + m_ayrilan;
}

void AfisAkisi::eklendi(qsizetype m)
{
    m_bekleyen.truncate(m_ayrilan + m);
    // A failed reading leaves nothing behind on this thread (see bitir).
    auto birak = qScopeGuard(ayristiriciyiBirak);
    _tara();
    birak.dismiss();
}

void AfisAkisi::_tara()
{
    const char *b = m_bekleyen.constData();
    qsizetype n = m_bekleyen.size();
    qsizetype i = m_tarandi;
    if (m_durum == Durum::Basta) {
        while (i < n && jsonBoslugu(b[i]))
            ++i;
        if (i == n) {
            m_bekleyen.clear();
            m_tarandi = 0;
            return;
        }
        if (b[i] != '[') {
            m_durum = Durum::Butun;
        } else {
            m_durum = Durum::Dizide;
            m_derinlik = 1;
            m_bekleyen.remove(0, i); // the run begins with the list's own bracket
            b = m_bekleyen.constData();
            n = m_bekleyen.size();
            i = 1;
        }
    }
    if (m_durum == Durum::Butun) {
        m_tarandi = n;
        return;
    }
    if (m_durum == Durum::Bitti) {
        for (; i < n; ++i) {
            if (!jsonBoslugu(b[i]))
                throw JsonHatasi("text after the end of the list");
        }
        m_bekleyen.clear();
        m_tarandi = 0;
        return;
    }
    while (i < n) {
        if (m_metinde) {
            // To the closing quote, past escaped ones.
            const void *q = std::memchr(b + i, '"', size_t(n - i));
            if (!q) {
                i = n;
                break;
            }
            const qsizetype k = static_cast<const char *>(q) - b;
            qsizetype ters = 0;
            while (k - ters - 1 >= m_metinBasi && b[k - ters - 1] == '\\')
                ++ters;
            i = k + 1;
            m_metinde = ters % 2 != 0;
            continue;
        }
        const char c = b[i];
        if (c == '"') {
            m_metinde = true;
            m_metinBasi = i + 1;
        } else if (c == '[' || c == '{') {
            ++m_derinlik;
        } else if (c == ']' || c == '}') {
            if (--m_derinlik == 0) {
                if (c != ']')
                    throw JsonHatasi("the list is closed by a brace");
                _kosuyuOku(i);
                m_durum = Durum::Bitti;
                _tara(); // what followed the bracket
                return;
            }
        } else if (c == ',' && m_derinlik == 1 && i - 1 >= m_parca) {
            _kosuyuOku(i);
            b = m_bekleyen.constData();
            n = m_bekleyen.size();
            i = 1;
            continue;
        }
        ++i;
    }
    m_tarandi = i;
}

// Reads the run that the comma or the closing bracket at `son` ends, and
// keeps what follows behind a fresh bracket.
void AfisAkisi::_kosuyuOku(qsizetype son)
{
    const char *b = m_bekleyen.constData();
    qsizetype a = 1;
    while (a < son && jsonBoslugu(b[a]))
        ++a;
    const bool bos = a == son;
    if (bos && (b[son] == ',' || m_kosular > 0))
        throw JsonHatasi("an empty element in the list"); // "[,", ",," or ",]"
    // Room for the next run and the piece that ends it, so that it is
    // gathered without moving.
    QByteArray kalan;
    kalan.reserve(std::max<qsizetype>(m_bekleyen.size() - son, m_parca + m_parca / 2 + 64 * 1024));
    kalan.append('[').append(b + son + 1, m_bekleyen.size() - son - 1);
    if (!bos) {
        m_bekleyen.truncate(son);
        m_bekleyen.append(']');
        auto [kisim, yeniler] = afislerVeSonlarButun(hazirla(std::move(m_bekleyen)), m_dizi, m_adet);
        if (m_liste.isEmpty())
            m_liste = std::move(kisim);
        else
            m_liste.append(std::move(kisim));
        m_adaylar.append(std::move(yeniler));
        ++m_kosular;
    }
    m_bekleyen = std::move(kalan);
    m_tarandi = 1;
}

AfislerVeSonlar AfisAkisi::bitir()
{
    // This thread's parser, sized for a run or for the whole answer, holds
    // several times that in buffers no later answer here needs.
    const auto birak = qScopeGuard(ayristiriciyiBirak);
    switch (m_durum) {
    case Durum::Basta:
    case Durum::Butun:
        return afislerVeSonlarButun(hazirla(std::exchange(m_bekleyen, {})), m_dizi, m_adet);
    case Durum::Dizide:
        throw JsonHatasi("the list never ends");
    case Durum::Bitti:
        break;
    }
    // Each run's newest come in server order among equals, the runs in order:
    // a stable sort of them all gives the whole list's newest.
    std::stable_sort(m_adaylar.begin(), m_adaylar.end(),
                     [](const Afis &x, const Afis &y) { return x.eklenme > y.eklenme; });
    if (m_adaylar.size() > m_adet)
        m_adaylar.resize(std::max<qsizetype>(m_adet, 0));
    return {std::exchange(m_liste, {}), std::exchange(m_adaylar, {})};
}

QVariantMap hesap(const QByteArray &govde)
{
    // The document has to outlive every element taken from it, as simdjson's elements point into
    // it. The same holds wherever a Belge is used below.
    Belge b;
    ayristir(govde, b);
    dom::object o, info;
    if (!nesne(b.kok, o))
        return {};
    const Alan a = anahtar(o, "user_info"sv);
    if (!nesne(a, info))
        return {};
    // The whole user_info object is kept, not chosen keys. Veri::bitis later looks up exp_date in
    // it, and finds nothing if this function returned an empty map.
    return varyant(a.deger).toMap();
}

Bilgi filmBilgi(const QByteArray &govde)
{
    Belge b;
    ayristir(govde, b);
    dom::object o;
    if (!nesne(b.kok, o))
        return {};
    Bilgi bilgi = bilgiOku(anahtar(o, "info"sv));
    // The extension is in movie_data, beside info, and is read even when info is missing. If it
    // stays empty, Xtream::filmAdresi uses "mp4".
    if (dom::object veri; nesne(anahtar(o, "movie_data"sv), veri))
        bilgi.uzanti = qmetin(anahtar(veri, "container_extension"sv));
    return bilgi;
}

DiziBilgi diziBilgi(const QByteArray &govde)
{
    Belge b;
    ayristir(govde, b);
    DiziBilgi d;
    dom::object o;
    if (!nesne(b.kok, o))
        return d;
    d.bilgi = bilgiOku(anahtar(o, "info"sv));
    const Alan bolumler = anahtar(o, "episodes"sv);
    // Files an episode under the season named in its own record. The grouping in the answer is not
    // used, so an episode listed under the key "2" with season 1 goes to season 1. Entries that
    // are not objects are skipped.
    const auto ekle = [&](dom::element e) {
        dom::object bo;
        if (nesne(e, bo)) {
            Bolum bolum = bolumOku(bo);
            d.sezonlar[bolum.sezon].append(std::move(bolum));
        }
    };
    // Episodes are accepted in three shapes: an object of lists, {"1": [...], "2": [...]}; a list
    // of lists; or one flat list. The last two may even be mixed.
    if (bolumler.var && bolumler.deger.type() == dom::element_type::OBJECT) {
        for (const dom::key_value_pair kv : nesnesi(bolumler.deger)) {
            if (kv.value.type() == dom::element_type::ARRAY) {
                for (dom::element e : dizisi(kv.value))
                    ekle(e);
            }
        }
    } else if (bolumler.var && bolumler.deger.type() == dom::element_type::ARRAY) {
        for (dom::element e : dizisi(bolumler.deger)) {
            if (e.type() == dom::element_type::ARRAY) {
                for (dom::element x : dizisi(e))
                    ekle(x);
            } else {
                ekle(e);
            }
        }
    }
    // Sorted by episode number within each season; episodes with equal numbers stay in the order
    // they were added.
    for (QList<Bolum> &sezon : d.sezonlar)
        std::stable_sort(sezon.begin(), sezon.end(), [](const Bolum &x, const Bolum &y) { return x.no < y.no; });
    return d;
}

// Rows come out in the order of the answer, without sorting; Xtream::tumEpg sorts them by start
// afterwards. An answer without an epg_listings list gives an empty guide, not an error.
QList<Program> programlar(const QByteArray &govde)
{
    Belge b;
    ayristir(govde, b);
    QList<Program> liste;
    dom::object o;
    if (!nesne(b.kok, o))
        return liste;
    const Alan l = anahtar(o, "epg_listings"sv);
    if (!l.var || l.deger.type() != dom::element_type::ARRAY)
        return liste;
    herNesne(l.deger, [&](dom::object p) {
        enum { Title, Description, StartTs, StopTs, Start, End, Sayi };
        Alanlar<Sayi> a;
        a.oku(p, {"title"sv, "description"sv, "start_timestamp"sv, "stop_timestamp"sv, "start"sv, "end"sv});
        std::string t1, t2;
        // A programme placed at a made-up time would show as on now: a row
        // without a readable start and end is no guide entry.
        const std::optional<QDateTime> bas = zaman(metin(a[StartTs], t1), metin(a[Start], t2));
        if (!bas)
            return;
        const std::optional<QDateTime> son = zaman(metin(a[StopTs], t1), metin(a[End], t2));
        if (!son)
            return;
        Program pr;
        // Titles and descriptions may arrive as Base64 or as plain text; coz tells them apart.
        pr.baslik = coz(metin(a[Title], t1));
        pr.bas = *bas;
        pr.son = *son;
        pr.aciklama = coz(metin(a[Description], t1));
        liste.append(std::move(pr));
    });
    return liste;
}

// nullopt means the answer has no "programlar" object, while an empty hash means it is there but
// holds no lists. Malformed UTF-8 is refused with JsonHatasi here, not repaired.
std::optional<QHash<QString, QList<Program>>> panelProgramlari(const QByteArray &govde)
{
    if (!simdjson::validate_utf8(govde.constData(), size_t(govde.size())))
        throw JsonHatasi("malformed UTF-8");
    Belge b;
    ayristir(govde, b);
    dom::object o, p;
    if (!nesne(b.kok, o) || !nesne(anahtar(o, "programlar"sv), p))
        return std::nullopt;
    QHash<QString, QList<Program>> sonuc;
    for (const dom::key_value_pair kv : p) {
        // A value that is not a list is passed over, so its key is absent from the result; an
        // empty list keeps its key.
        if (kv.value.type() != dom::element_type::ARRAY)
            continue;
        QList<Program> liste;
        herNesne(kv.value, [&](dom::object e) {
            enum { T, B, S, A, Sayi };
            Alanlar<Sayi> a;
            a.oku(e, {"t"sv, "b"sv, "s"sv, "a"sv});
            liste.append(Program{qmetin(a[T]), panelZamani(a[B]), panelZamani(a[S]), qmetin(a[A])});
        });
        sonuc.insert(qs(kv.key), std::move(liste));
    }
    return sonuc;
}

std::optional<qint64> tamsayi(std::string_view s)
{
    // Most are plain digits (dates, ids): read them at once.
    if (!s.empty() && s.size() <= 18) {
        // Eighteen digits stay below 10^18, well within qint64, so this loop needs no overflow
        // check. A sign, a blank or any other character ends it early, and the slower path below
        // starts again from the whole text.
        qint64 n = 0;
        size_t i = 0;
        for (; i < s.size() && asciiRakam(s[i]); ++i)
            n = n * 10 + (s[i] - '0');
        if (i == s.size())
            return n;
    }
    // Blanks around the number and a single sign are allowed: " -42 " gives -42. "12.5", "+ 5" and
    // "" give nullopt.
    s = asciiKirp(s);
    bool eksi = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        eksi = s.front() == '-';
        s.remove_prefix(1);
    }
    if (!hepsiRakam(s))
        return std::nullopt;
    quint64 n = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    // Too many digits fail in from_chars, and the rest of the excess is caught by the comparison.
    // As n is at most the largest qint64, negating it below cannot overflow; the smallest qint64
    // itself is refused.
    if (r.ec != std::errc() || n > quint64(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return eksi ? -qint64(n) : qint64(n);
}

// Gives a rating as short text, or empty text when there is none worth showing: zero, negative and
// unreadable values all count as no rating.
QString puan(std::string_view s)
{
    s = asciiKirp(s);
    // from_chars does not accept a leading plus.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty() || !(asciiRakam(s.front()) || s.front() == '.' || s.front() == '-'))
        return bosMetin();
    // from_chars would also take "inf" and "nan"; only digits, one point and
    // an exponent make a rating.
    for (char c : s) {
        if (!(asciiRakam(c) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return bosMetin();
    }
    double d = 0;
    // The end pointer must reach the end of the text: in "7.5.1" reading stops after 7.5, so the
    // whole is refused.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(d) || d <= 0)
        return bosMetin();
    char buf[64];
    if (d == std::floor(d))
        return qs(ondalikMetin(d, buf));
    // Rounded to one decimal: "7.86" becomes "7.9". A double that still has a fraction is below
    // 2^53, so the text is at most 18 characters, far less than the buffer, and n is its true
    // length.
    const int n = std::snprintf(buf, sizeof buf, "%.1f", d);
    return QString::fromLatin1(buf, n);
}

// Finds the first four characters that look like a year from 1900 to 2099, wherever they stand.
// The bound is written as i + 4 <= size because size - 4 would wrap round for shorter texts.
QString yil(std::string_view s)
{
    for (size_t i = 0; i + 4 <= s.size(); ++i) {
        if (((s[i] == '1' && s[i + 1] == '9') || (s[i] == '2' && s[i + 1] == '0')) && asciiRakam(s[i + 2])
            && asciiRakam(s[i + 3]))
            return qs(s.substr(i, 4));
    }
    return bosMetin();
}

// Makes the duration shown to the user, preferring the seconds and using the text only when they
// are missing, unreadable or not positive. It calls dil, so it must run on the thread of the
// translation table; Xtream reads the detail answers there for this reason.
QString sure(std::string_view saniye, std::string_view metin)
{
    if (const auto n = tamsayi(saniye); n && *n > 0) {
        // 5400 gives 1 hour 30 minutes, 2700 gives 45 minutes. Leftover seconds are dropped, not
        // rounded.
        const qint64 sa = *n / 3600, dk = *n % 3600 / 60;
        return sa < 1 ? dil(u"{0} dk"_s, dk) : dil(u"{0} sa {1} dk"_s, sa, dk);
    }
    // hh:mm:ss (one or two digits of hours), seconds dropped
    const auto parca = [&](size_t bas, size_t uz) { return int(*tamsayi(metin.substr(bas, uz))); };
    const size_t n = metin.size();
    // Positions are counted from the end, so both lengths fit: in "1:45:30" the hours end at 1, in
    // "01:45:30" at 2. The length is tested first because the subtractions would wrap round on
    // shorter text, and the digit checks make the dereference in parca valid.
    if ((n == 7 || n == 8) && metin[n - 3] == ':' && metin[n - 6] == ':' && hepsiRakam(metin.substr(0, n - 6))
        && hepsiRakam(metin.substr(n - 5, 2)) && hepsiRakam(metin.substr(n - 2))) {
        const int sa = parca(0, n - 6), dk = parca(n - 5, 2);
        return sa > 0 ? dil(u"{0} sa {1} dk"_s, sa, dk) : dil(u"{0} dk"_s, dk);
    }
    // A bare number is taken as minutes, as in "45". Anything else, empty text included, is
    // returned as it came.
    if (hepsiRakam(metin))
        return dil(u"{0} dk"_s, qs(metin));
    return qs(metin);
}

// Decodes Base64 when the result is valid UTF-8, otherwise keeps the text. "Spor" is four Base64
// letters, but decodes to the bytes 4A 9A 2B, and 9A cannot start a character, so "Spor" stays.
// "Sinema" already fails in base64Coz: its last letter leaves the bits 1010 over.
QString coz(std::string_view metin)
{
    if (const auto bayt = base64Coz(metin); bayt && simdjson::validate_utf8(bayt->data(), bayt->size()))
        return qs(*bayt);
    return qs(metin);
}

std::optional<QDateTime> zaman(std::string_view damga, std::string_view tarih)
{
    // A readable stamp wins, and the date text is then not looked at.
    if (const auto n = tamsayi(damga))
        return saniyeden(*n);
    QString t = qs(tarih).trimmed();
    // Digits only, as guides made from XMLTV write it: yyyyMMddhhmmss, maybe
    // followed by the zone as +hhmm.
    static const QRegularExpression rakamlar(u"^(\\d{14})(?:\\s*([+-])(\\d{2})(\\d{2}))?$"_s);
    if (const QRegularExpressionMatch m = rakamlar.match(t); m.hasMatch()) {
        // Without a zone the digits are taken as local time.
        QDateTime d = QDateTime::fromString(m.captured(1), u"yyyyMMddHHmmss"_s);
        if (!d.isValid())
            return std::nullopt;
        if (m.hasCaptured(2)) {
            // setOffsetFromUtc keeps the clock reading and changes the moment it stands for:
            // "20240115203000 +0300" has an offset of 10800 seconds and means 17:30 UTC, which is
            // then returned as local time.
            const int fark = (m.captured(3).toInt() * 60 + m.captured(4).toInt()) * 60;
            d.setOffsetFromUtc(m.captured(2) == u"-" ? -fark : fark);
            if (!d.isValid())
                return std::nullopt;
        }
        return d.toLocalTime();
    }
    // ISO 8601 with a blank between date and time, as servers write it
    if (t.size() > 10 && t.at(10) == u' ')
        t[10] = u'T';
    // Sixteen characters is "yyyy-MM-ddThh:mm". A date alone would be read as midnight, a time the
    // guide never gave, so it is refused.
    if (t.size() >= 16) {
        const QDateTime d = QDateTime::fromString(t, Qt::ISODate);
        if (d.isValid())
            return d.toLocalTime();
    }
    return std::nullopt;
}

// Gives the text form of a value made by varyant. Null, missing and object values become empty
// text.
QString metinBicimi(const QVariant &deger)
{
    switch (deger.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return {};
    case QMetaType::Double: {
        char buf[64];
        return qs(ondalikMetin(deger.toDouble(), buf));
    }
    case QMetaType::Bool:
        return deger.toBool() ? u"true"_s : u"false"_s;
    case QMetaType::QVariantMap:
        return {};
    case QMetaType::QVariantList: {
        QStringList l;
        // Each entry keeps its place, even when its text is empty: [1, null, 2] gives "1,,2".
        for (const QVariant &v : deger.toList())
            l << metinBicimi(v);
        return l.join(u',');
    }
    default:
        return deger.toString();
    }
}

} // namespace XtreamOkur

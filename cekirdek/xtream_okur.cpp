#include "xtream_okur.h"

#include "dil.h"
#include "saat.h"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstring>
#include <climits>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::string_view_literals;

namespace dom = simdjson::dom;

namespace XtreamOkur {

namespace {

// One parser per thread, reused: a fresh parser per answer pays the kernel
// for tens of megabytes of new pages each time, which measured as costly as
// building the records. The whole catalogues are read on pool threads, whose
// parsers (and their memory) go when the idle thread expires.
dom::parser &ortakAyristirici()
{
    thread_local dom::parser p;
    return p;
}

struct _Belge {
    dom::element kok;
};

// Numbers the parser cannot hold (integers past 64 bits, exponents past a
// double) written as texts, so that one such value does not fail a whole
// catalogue: its text form stays the digits the server sent.
simdjson::padded_string sayilariMetneCevir(const char *p, size_t n)
{
    std::string o;
    o.reserve(n + 64);
    bool metinde = false;
    for (size_t i = 0; i < n;) {
        const char c = p[i];
        if (metinde) {
            o += c;
            if (c == '\\' && i + 1 < n) {
                o += p[i + 1];
                i += 2;
                continue;
            }
            metinde = c != '"';
            ++i;
            continue;
        }
        if (c == '"') {
            metinde = true;
            o += c;
            ++i;
            continue;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            size_t j = i;
            bool tamsayi = true;
            while (j < n && (std::isdigit(static_cast<unsigned char>(p[j])) || p[j] == '-' || p[j] == '+' || p[j] == '.'
                             || p[j] == 'e' || p[j] == 'E')) {
                if (p[j] == '.' || p[j] == 'e' || p[j] == 'E')
                    tamsayi = false;
                ++j;
            }
            const std::string_view t(p + i, j - i);
            bool sigmaz = false;
            if (tamsayi) {
                sigmaz = t.size() - (t.front() == '-' ? 1 : 0) > 18;
            } else {
                double d = 0;
                const auto r = std::from_chars(t.data(), t.data() + t.size(), d);
                sigmaz = r.ec == std::errc::result_out_of_range;
            }
            if (sigmaz) {
                o += '"';
                o += t;
                o += '"';
            } else {
                o += t;
            }
            i = j;
            continue;
        }
        o += c;
        ++i;
    }
    return simdjson::padded_string(o);
}

// The document lives in the thread's parser until the next parse there.
void ayristir(const QByteArray &govde, _Belge &b)
{
    const size_t n = size_t(govde.size());
    // The parser reads a little past the end: parse in place only when that
    // room belongs to the array.
    // (data_ptr() has no const form; it only reads here and never detaches.)
    const bool dolgulu =
        const_cast<QByteArray &>(govde).data_ptr().freeSpaceAtEnd() >= qsizetype(simdjson::SIMDJSON_PADDING);
    auto hata = ortakAyristirici().parse(govde.constData(), n, !dolgulu).get(b.kok);
    if (hata == simdjson::NUMBER_ERROR) {
        const simdjson::padded_string yeni = sayilariMetneCevir(govde.constData(), n);
        if (!ortakAyristirici().parse(yeni).get(b.kok))
            return;
    }
    if (hata)
        throw JsonHatasi(simdjson::error_message(hata));
}

constexpr bool asciiBosluk(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view asciiKirp(std::string_view s)
{
    while (!s.empty() && asciiBosluk(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && asciiBosluk(s.back()))
        s.remove_suffix(1);
    return s;
}

// ECMAScript's white space and line terminators, which is what "trimmed"
// means for the server's names (Qt's own list adds U+0085, lacks U+FEFF).
constexpr bool bosluk(char16_t c)
{
    if (c <= 0x20)
        return c == 0x20 || (c >= 0x09 && c <= 0x0D);
    if (c < 0xA0)
        return false;
    return c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F
        || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

QString kirp(QString s)
{
    qsizetype bas = 0, son = s.size();
    while (bas < son && bosluk(s.at(bas).unicode()))
        ++bas;
    while (son > bas && bosluk(s.at(son - 1).unicode()))
        --son;
    if (bas == 0 && son == s.size())
        return s;
    return s.mid(bas, son - bas);
}

QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Array and object views by value: the results simdjson hands out are
// temporaries, and a range-for over a reference into one would dangle.
dom::array dizisi(dom::element e)
{
    return dom::array(e.get_array().value_unsafe());
}

dom::object nesnesi(dom::element e)
{
    return dom::object(e.get_object().value_unsafe());
}

// A double as ECMAScript's Number-to-String writes it: plain decimals from
// 1e-7 up to 1e21, exponent form outside, "-0" as "0".
std::string_view ondalikMetin(double d, char (&buf)[64])
{
    if (d == 0)
        return "0"sv;
    if (std::isnan(d))
        return "NaN"sv;
    if (std::isinf(d))
        return d > 0 ? "Infinity"sv : "-Infinity"sv;
    const double a = std::fabs(d);
    if (a >= 1e-7 && a < 1e21) {
        const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
        return {buf, size_t(r.ptr - buf)};
    }
    const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    // "1e+07" -> "1e+7"
    std::string s(buf, r.ptr);
    const size_t e = s.find('e');
    size_t i = e + 2;
    while (i + 1 < s.size() && s[i] == '0')
        s.erase(i, 1);
    std::memcpy(buf, s.data(), s.size());
    return {buf, s.size()};
}

// The text form of a value: "" for null (and absent), strings as they are,
// numbers in decimal, true/false as words, an array as its elements' text
// forms joined by "," (as a script would write it). An object has no useful
// text and gives "".
void metinEkle(dom::element e, std::string &out)
{
    switch (e.type()) {
    case dom::element_type::STRING:
        out += std::string_view(e.get_string().value_unsafe());
        return;
    case dom::element_type::INT64: {
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, e.get_int64().value_unsafe());
        out.append(buf, r.ptr);
        return;
    }
    case dom::element_type::UINT64: {
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, e.get_uint64().value_unsafe());
        out.append(buf, r.ptr);
        return;
    }
    case dom::element_type::DOUBLE: {
        char buf[64];
        out += ondalikMetin(e.get_double().value_unsafe(), buf);
        return;
    }
    case dom::element_type::BOOL:
        out += e.get_bool().value_unsafe() ? "true"sv : "false"sv;
        return;
    case dom::element_type::ARRAY: {
        bool ilk = true;
        for (dom::element x : dizisi(e)) {
            if (!ilk)
                out += ',';
            ilk = false;
            metinEkle(x, out);
        }
        return;
    }
    case dom::element_type::NULL_VALUE:
    case dom::element_type::OBJECT:
        return;
    }
}

// A field's value as seen by the rules: absent and null both count as
// missing, which is when an "else" key is consulted.
struct Alan {
    dom::element deger;
    bool var = false;
    bool dolu() const { return var && !deger.is_null(); }
};

// The text form, pointing into the document for strings (no copy) and
// into `tampon` otherwise.
std::string_view metin(const Alan &a, std::string &tampon)
{
    if (!a.var)
        return {};
    if (a.deger.type() == dom::element_type::STRING)
        return a.deger.get_string().value_unsafe();
    tampon.clear();
    metinEkle(a.deger, tampon);
    return tampon;
}

QString qmetin(const Alan &a)
{
    std::string t;
    return qs(metin(a, t));
}

QString kirpik(const Alan &a)
{
    return kirp(qmetin(a));
}

const Alan &ilkDolu(const Alan &a, const Alan &b)
{
    return a.dolu() ? a : b;
}

qint64 tamsayiAlan(const Alan &a, qint64 yoksa = 0)
{
    if (a.var) {
        switch (a.deger.type()) {
        case dom::element_type::INT64:
            return a.deger.get_int64().value_unsafe();
        case dom::element_type::STRING:
            return tamsayi(a.deger.get_string().value_unsafe()).value_or(yoksa);
        default:
            break;
        }
    }
    std::string t;
    return tamsayi(metin(a, t)).value_or(yoksa);
}

// First-of rule: an array gives its first element's text form.
QString ilk(const Alan &a)
{
    if (a.var && a.deger.type() == dom::element_type::ARRAY) {
        for (dom::element x : dizisi(a.deger))
            return qmetin(Alan{x, true});
        return {};
    }
    return qmetin(a);
}

// The keys of one object, read in a single walk. With a repeated key the
// last one counts, as in the script world the server writes for.
template <size_t N>
struct Alanlar {
    std::array<Alan, N> a{};
    void oku(dom::object o, const std::array<std::string_view, N> &anahtarlar)
    {
        for (const dom::key_value_pair kv : o) {
            for (size_t i = 0; i < N; ++i) {
                if (kv.key == anahtarlar[i]) {
                    a[i] = Alan{kv.value, true};
                    break;
                }
            }
        }
    }
    const Alan &operator[](size_t i) const { return a[i]; }
};

bool nesne(dom::element e, dom::object &o)
{
    return e.type() == dom::element_type::OBJECT && !e.get_object().get(o);
}

bool nesne(const Alan &a, dom::object &o)
{
    return a.var && nesne(a.deger, o);
}

// The elements of a list answer that are objects; an answer that is not an
// array gives nothing.
template <typename F>
void herNesne(dom::element kok, F &&f)
{
    if (kok.type() != dom::element_type::ARRAY)
        return;
    for (dom::element x : dizisi(kok)) {
        dom::object o;
        if (nesne(x, o))
            f(o);
    }
}

qsizetype uzunluk(dom::element kok)
{
    if (kok.type() != dom::element_type::ARRAY)
        return 0;
    return qsizetype(dizisi(kok).size());
}

// Repeated short texts (category ids, extensions, ratings) share one QString
// per answer instead of one allocation per item. A small direct-mapped table:
// a miss only costs building the text, as without it.
class Havuz
{
public:
    template <typename F>
    QString al(std::string_view s, F &&donustur)
    {
        if (s.size() > 16)
            return donustur(s);
        size_t h = s.size();
        for (char c : s)
            h = h * 31 + static_cast<unsigned char>(c);
        Yuva &y = m_yuvalar[h % m_yuvalar.size()];
        if (!y.dolu || std::string_view(y.anahtar) != s) {
            y.anahtar.assign(s);
            y.deger = donustur(s);
            y.dolu = true;
        }
        return y.deger;
    }
    QString al(std::string_view s) { return al(s, qs); }

private:
    struct Yuva {
        std::string anahtar;
        QString deger;
        bool dolu = false;
    };
    std::array<Yuva, 1024> m_yuvalar{};
};

enum class AfisTuru { Film, Dizi };

Afis afisOku(dom::object o, AfisTuru tur, Havuz &havuz, Havuz &puanHavuzu, Alan &added, Alan &lastModified, bool yeni)
{
    std::array<Alan, 10> a{};
    for (const dom::key_value_pair kv : o) {
        const std::string_view k = kv.key;
        int i = -1;
        switch (k.size()) {
        case 4:
            i = k == "name"sv ? 2 : -1;
            break;
        case 5:
            i = k == "cover"sv ? 4 : k == "added"sv ? 8 : -1;
            break;
        case 6:
            i = k == "rating"sv ? 5 : -1;
            break;
        case 9:
            i = k == "stream_id"sv ? 0 : k == "series_id"sv ? 1 : -1;
            break;
        case 11:
            i = k == "stream_icon"sv ? 3 : k == "category_id"sv ? 6 : -1;
            break;
        case 13:
            i = k == "last_modified"sv ? 9 : -1;
            break;
        case 19:
            i = k == "container_extension"sv ? 7 : -1;
            break;
        default:
            break;
        }
        if (i >= 0)
            a[size_t(i)] = Alan{kv.value, true};
    }
    added = a[8];
    lastModified = a[9];

    std::string t;
    Afis f;
    const bool dizi = tur == AfisTuru::Dizi;
    f.id = qs(metin(dizi ? a[1] : a[0], t));
    f.ad = qs(metin(a[2], t));
    if (!yeni)
        f.ad = kirp(std::move(f.ad));
    f.resim = qs(metin(dizi ? a[4] : a[3], t));
    f.puan = puanHavuzu.al(metin(a[5], t), [](std::string_view p) { return puan(p); });
    f.katId = havuz.al(metin(a[6], t));
    f.uzanti = (dizi && !yeni) ? QString() : havuz.al(metin(a[7], t));
    return f;
}

QList<Afis> afisler(const QByteArray &govde, AfisTuru tur)
{
    _Belge b;
    ayristir(govde, b);
    QList<Afis> liste;
    liste.reserve(uzunluk(b.kok));
    Havuz havuz, puanHavuzu;
    Alan added, lastModified;
    herNesne(b.kok, [&](dom::object o) {
        Afis f = afisOku(o, tur, havuz, puanHavuzu, added, lastModified, false);
        f.eklenme = tamsayiAlan(tur == AfisTuru::Dizi ? lastModified : added);
        f.dizi = tur == AfisTuru::Dizi;
        liste.append(std::move(f));
    });
    return liste;
}

Bilgi bilgiOku(const Alan &e)
{
    Bilgi b;
    dom::object o;
    if (!nesne(e, o))
        return b;
    enum {
        Plot, Description, Cast, Actors, Director, Genre, ReleasedateA, ReleasedateB, ReleasedateC, Year,
        DurationSecs, Duration, EpisodeRunTime, Rating, MovieImage, CoverBig, Cover, Backdrop, Sayi
    };
    Alanlar<Sayi> a;
    a.oku(o, {"plot"sv, "description"sv, "cast"sv, "actors"sv, "director"sv, "genre"sv, "releasedate"sv,
              "releaseDate"sv, "release_date"sv, "year"sv, "duration_secs"sv, "duration"sv,
              "episode_run_time"sv, "rating"sv, "movie_image"sv, "cover_big"sv, "cover"sv, "backdrop_path"sv});
    b.konu = kirpik(ilkDolu(a[Plot], a[Description]));
    b.oyuncular = kirpik(ilkDolu(a[Cast], a[Actors]));
    b.yonetmen = kirpik(a[Director]);
    b.tarz = kirpik(a[Genre]);
    std::string t1, t2;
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
    const auto sinirli = [](const Alan &alan, int yoksa) {
        std::string t;
        const auto n = tamsayi(metin(alan, t));
        return n && *n >= INT_MIN && *n <= INT_MAX ? int(*n) : yoksa;
    };
    b.sezon = sinirli(a[Season], 1);
    b.no = sinirli(a[EpisodeNum], 0);
    b.ad = kirpik(a[Title]);
    b.uzanti = qmetin(a[Uzanti]);
    dom::object info;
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

Alan anahtar(dom::object o, std::string_view k)
{
    Alan a;
    for (const dom::key_value_pair kv : o) {
        if (kv.key == k)
            a = Alan{kv.value, true};
    }
    return a;
}

bool asciiRakam(char c)
{
    return c >= '0' && c <= '9';
}

bool hepsiRakam(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), asciiRakam);
}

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
    if (s.size() % 4 != 0)
        return std::nullopt;
    size_t dolgu = 0;
    if (!s.empty() && s.back() == '=')
        dolgu = s.size() >= 2 && s[s.size() - 2] == '=' ? 2 : 1;
    std::string out;
    out.reserve(s.size() / 4 * 3);
    const size_t veri = s.size() - dolgu;
    quint32 birikim = 0;
    int bit = 0;
    for (size_t i = 0; i < veri; ++i) {
        const int v = base64Degeri(s[i]);
        if (v < 0)
            return std::nullopt;
        birikim = (birikim << 6) | quint32(v);
        bit += 6;
        if (bit >= 8) {
            bit -= 8;
            out += char((birikim >> bit) & 0xFF);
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

QDateTime panelZamani(const Alan &a)
{
    qint64 n = 0;
    if (a.var && a.deger.type() == dom::element_type::DOUBLE) {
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
        return QVariant::fromValue(nullptr);
    case dom::element_type::ARRAY: {
        QVariantList l;
        for (dom::element x : dizisi(e))
            l.append(varyant(x));
        return l;
    }
    case dom::element_type::OBJECT: {
        QVariantMap m;
        for (const dom::key_value_pair kv : nesnesi(e))
            m.insert(qs(kv.key), varyant(kv.value));
        return m;
    }
    }
    return {};
}

} // namespace

QByteArray hazirla(QByteArray govde)
{
    if (!simdjson::validate_utf8(govde.constData(), size_t(govde.size())))
        govde = QString::fromUtf8(govde).toUtf8();
    // Reserving on a shared array would copy it even when the room is there.
    if (govde.data_ptr().freeSpaceAtEnd() < qsizetype(simdjson::SIMDJSON_PADDING))
        govde.reserve(govde.size() + qsizetype(simdjson::SIMDJSON_PADDING));
    return govde;
}

QList<Kategori> kategoriler(const QByteArray &govde)
{
    _Belge b;
    ayristir(govde, b);
    QList<Kategori> liste;
    liste.reserve(uzunluk(b.kok));
    herNesne(b.kok, [&](dom::object o) {
        Alanlar<2> a;
        a.oku(o, {"category_id"sv, "category_name"sv});
        liste.append(Kategori{qmetin(a[0]), qmetin(a[1])});
    });
    return liste;
}

QList<Kanal> kanallar(const QByteArray &govde)
{
    _Belge b;
    ayristir(govde, b);
    QList<Kanal> liste;
    liste.reserve(uzunluk(b.kok));
    Havuz havuz;
    herNesne(b.kok, [&](dom::object o) {
        enum { StreamId, Name, Icon, Kategori, EpgId, Tur, Sayi };
        Alanlar<Sayi> a;
        a.oku(o, {"stream_id"sv, "name"sv, "stream_icon"sv, "category_id"sv, "epg_channel_id"sv, "stream_type"sv});
        std::string t;
        Kanal k;
        k.sid = qs(metin(a[StreamId], t));
        k.ad = kirp(qs(metin(a[Name], t)));
        k.logo = qs(metin(a[Icon], t));
        k.katId = havuz.al(metin(a[Kategori], t));
        k.epgId = qs(metin(a[EpgId], t));
        k.radyo = a[Tur].var && a[Tur].deger.type() == dom::element_type::STRING
            && std::string_view(a[Tur].deger.get_string().value_unsafe()) == "radio_streams"sv;
        liste.append(std::move(k));
    });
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

QList<Afis> sonlar(const QByteArray &govde, bool dizi, qsizetype adet)
{
    _Belge b;
    ayristir(govde, b);
    // Only the few newest become records: rank every item by its date first.
    struct Sira {
        qint64 eklenme;
        qsizetype sira;
        dom::object o;
    };
    std::vector<Sira> siralar;
    siralar.reserve(size_t(uzunluk(b.kok)));
    herNesne(b.kok, [&](dom::object o) {
        Alan added, lastModified;
        for (const dom::key_value_pair kv : o) {
            if (kv.key == "added"sv)
                added = Alan{kv.value, true};
            else if (kv.key == "last_modified"sv)
                lastModified = Alan{kv.value, true};
        }
        siralar.push_back({tamsayiAlan(ilkDolu(added, lastModified)), qsizetype(siralar.size()), o});
    });
    const size_t n = std::min(siralar.size(), size_t(std::max<qsizetype>(adet, 0)));
    std::partial_sort(siralar.begin(), siralar.begin() + qsizetype(n), siralar.end(), [](const Sira &x, const Sira &y) {
        return x.eklenme != y.eklenme ? x.eklenme > y.eklenme : x.sira < y.sira;
    });
    QList<Afis> liste;
    liste.reserve(qsizetype(n));
    Havuz havuz, puanHavuzu;
    for (size_t i = 0; i < n; ++i) {
        Alan added, lastModified;
        Afis f = afisOku(siralar[i].o, dizi ? AfisTuru::Dizi : AfisTuru::Film, havuz, puanHavuzu, added, lastModified, true);
        f.eklenme = siralar[i].eklenme;
        f.dizi = dizi;
        liste.append(std::move(f));
    }
    return liste;
}

QVariantMap hesap(const QByteArray &govde)
{
    _Belge b;
    ayristir(govde, b);
    dom::object o, info;
    if (!nesne(b.kok, o))
        return {};
    const Alan a = anahtar(o, "user_info"sv);
    if (!nesne(a, info))
        return {};
    return varyant(a.deger).toMap();
}

Bilgi filmBilgi(const QByteArray &govde)
{
    _Belge b;
    ayristir(govde, b);
    dom::object o;
    if (!nesne(b.kok, o))
        return {};
    Bilgi bilgi = bilgiOku(anahtar(o, "info"sv));
    if (dom::object veri; nesne(anahtar(o, "movie_data"sv), veri))
        bilgi.uzanti = qmetin(anahtar(veri, "container_extension"sv));
    return bilgi;
}

DiziBilgi diziBilgi(const QByteArray &govde)
{
    _Belge b;
    ayristir(govde, b);
    DiziBilgi d;
    dom::object o;
    if (!nesne(b.kok, o))
        return d;
    d.bilgi = bilgiOku(anahtar(o, "info"sv));
    const Alan bolumler = anahtar(o, "episodes"sv);
    const auto ekle = [&](dom::element e) {
        dom::object bo;
        if (nesne(e, bo)) {
            Bolum bolum = bolumOku(bo);
            d.sezonlar[bolum.sezon].append(std::move(bolum));
        }
    };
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
    for (QList<Bolum> &sezon : d.sezonlar)
        std::stable_sort(sezon.begin(), sezon.end(), [](const Bolum &x, const Bolum &y) { return x.no < y.no; });
    return d;
}

QList<Program> programlar(const QByteArray &govde)
{
    _Belge b;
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
        Program pr;
        pr.baslik = coz(metin(a[Title], t1));
        pr.bas = zaman(metin(a[StartTs], t1), metin(a[Start], t2));
        pr.son = zaman(metin(a[StopTs], t1), metin(a[End], t2));
        pr.aciklama = coz(metin(a[Description], t1));
        liste.append(std::move(pr));
    });
    return liste;
}

std::optional<QHash<QString, QList<Program>>> panelProgramlari(const QByteArray &govde)
{
    if (!simdjson::validate_utf8(govde.constData(), size_t(govde.size())))
        throw JsonHatasi("malformed UTF-8");
    _Belge b;
    ayristir(govde, b);
    dom::object o, p;
    if (!nesne(b.kok, o) || !nesne(anahtar(o, "programlar"sv), p))
        return std::nullopt;
    QHash<QString, QList<Program>> sonuc;
    for (const dom::key_value_pair kv : p) {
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
    if (r.ec != std::errc() || n > quint64(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return eksi ? -qint64(n) : qint64(n);
}

QString puan(std::string_view s)
{
    s = asciiKirp(s);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty() || !(asciiRakam(s.front()) || s.front() == '.' || s.front() == '-'))
        return {};
    // from_chars would also take "inf" and "nan"; only digits, one point and
    // an exponent make a rating.
    for (char c : s) {
        if (!(asciiRakam(c) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return {};
    }
    double d = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(d) || d <= 0)
        return {};
    char buf[64];
    if (d == std::floor(d))
        return qs(ondalikMetin(d, buf));
    const int n = std::snprintf(buf, sizeof buf, "%.1f", d);
    return QString::fromLatin1(buf, n);
}

QString yil(std::string_view s)
{
    for (size_t i = 0; i + 4 <= s.size(); ++i) {
        if (((s[i] == '1' && s[i + 1] == '9') || (s[i] == '2' && s[i + 1] == '0')) && asciiRakam(s[i + 2])
            && asciiRakam(s[i + 3]))
            return qs(s.substr(i, 4));
    }
    return {};
}

QString sure(std::string_view saniye, std::string_view metin)
{
    if (const auto n = tamsayi(saniye); n && *n > 0) {
        const qint64 sa = *n / 3600, dk = *n % 3600 / 60;
        return sa < 1 ? dil(u"{0} dk"_s, dk) : dil(u"{0} sa {1} dk"_s, sa, dk);
    }
    // hh:mm:ss (one or two digits of hours), seconds dropped
    const auto parca = [&](size_t bas, size_t uz) { return int(*tamsayi(metin.substr(bas, uz))); };
    const size_t n = metin.size();
    if ((n == 7 || n == 8) && metin[n - 3] == ':' && metin[n - 6] == ':' && hepsiRakam(metin.substr(0, n - 6))
        && hepsiRakam(metin.substr(n - 5, 2)) && hepsiRakam(metin.substr(n - 2))) {
        const int sa = parca(0, n - 6), dk = parca(n - 5, 2);
        return sa > 0 ? dil(u"{0} sa {1} dk"_s, sa, dk) : dil(u"{0} dk"_s, dk);
    }
    if (hepsiRakam(metin))
        return dil(u"{0} dk"_s, qs(metin));
    return qs(metin);
}

QString coz(std::string_view metin)
{
    if (const auto bayt = base64Coz(metin); bayt && simdjson::validate_utf8(bayt->data(), bayt->size()))
        return qs(*bayt);
    return qs(metin);
}

QDateTime zaman(std::string_view damga, std::string_view tarih)
{
    if (const auto n = tamsayi(damga))
        return saniyeden(*n);
    QString t = qs(tarih).trimmed();
    // ISO 8601 with a blank between date and time, as servers write it
    if (t.size() > 10 && t.at(10) == u' ')
        t[10] = u'T';
    if (t.size() >= 16) {
        const QDateTime d = QDateTime::fromString(t, Qt::ISODate);
        if (d.isValid())
            return d.toLocalTime();
    }
    return Saat::simdi();
}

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
        for (const QVariant &v : deger.toList())
            l << metinBicimi(v);
        return l.join(u',');
    }
    default:
        return deger.toString();
    }
}

} // namespace XtreamOkur

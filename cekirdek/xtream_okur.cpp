#include "xtream_okur.h"

#include "ag.h"
#include "dil.h"

#include <QRegularExpression>

#include <simdjson.h>

#include <algorithm>
#include <bit>
#include <array>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstring>
#include <climits>
#include <deque>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace Qt::StringLiterals;
using namespace std::string_view_literals;

namespace dom = simdjson::dom;
namespace od = simdjson::ondemand;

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

struct Belge {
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
void ayristir(const QByteArray &govde, Belge &b)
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

// The empty text as the records hold it: never null, and shared, so a
// missing value costs no allocation.
const QString &bosMetin()
{
    static const QString bos = u""_s;
    return bos;
}

// Trims in place: no copy when nothing is cut, and none when something is
// (the text's own block is kept).
QString kirp(QString s)
{
    qsizetype bas = 0, son = s.size();
    while (bas < son && bosluk(s.at(bas).unicode()))
        ++bas;
    while (son > bas && bosluk(s.at(son - 1).unicode()))
        --son;
    if (bas == 0 && son == s.size())
        return s;
    if (bas == son)
        return bosMetin();
    s.truncate(son);
    s.remove(0, bas);
    return s;
}

// UTF-8 to UTF-16 into h, which has room for the text's bytes and 16
// letters more (blocks are written whole). A catalogue is mostly short
// ASCII texts (ids, addresses, extensions, digits), widened 16 bytes at a
// time, and names in Latin letters with some two-byte letters (Turkish,
// most European languages), decoded without a branch per letter. Gives the
// number of letters, or -1 for a text this cannot decode (three- and
// four-byte letters, anything malformed): those go to the general
// converter. `dolgulu` tells that readable bytes follow the text (the
// body's rest and its padding), so blocks may run past its end.
qsizetype utf16Yaz(std::string_view s, bool dolgulu, char16_t *h)
{
    const qsizetype n = qsizetype(s.size());
    const auto *p = reinterpret_cast<const unsigned char *>(s.data());
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i sifir = _mm_setzero_si128();
    if (dolgulu || n >= 16) {
        const qsizetype blokSonu = dolgulu ? n : n - 15;
        for (; i < blokSonu; i += 16) {
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
            const qsizetype burada = n - i;
            const unsigned icinde = burada >= 16 ? 0xFFFFu : (1u << burada) - 1;
            if (unsigned(_mm_movemask_epi8(c)) & icinde)
                break;
            _mm_storeu_si128(reinterpret_cast<__m128i *>(h + i), _mm_unpacklo_epi8(c, sifir));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(h + i + 8), _mm_unpackhi_epi8(c, sifir));
        }
        if (i >= n)
            return n;
    }
#endif
    for (; i < n && p[i] < 0x80; ++i)
        h[i] = p[i];
    if (i == n)
        return n;

    // From the first non-ASCII byte on (i is where a letter starts): every
    // byte gives its letter (a lead byte with the next one), and
    // continuation bytes give none; a continuation byte must follow each
    // lead byte and nothing else.
    qsizetype j = i;
    unsigned bozuk = unsigned((p[i] & 0xC0) == 0x80), oncekiBas = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time: the letters of every position are worked out
    // together, then the continuation bytes' positions are dropped. Each
    // block reads the byte after it too, so without padding behind the text
    // the last bytes go one by one below; with padding the last block is
    // cut to the text.
    if (dolgulu || n - i >= 17) {
        const __m128i ustIki = _mm_set1_epi8(char(0xC0));
        const __m128i ustUc = _mm_set1_epi8(char(0xE0));
        const __m128i devamDeseni = _mm_set1_epi8(char(0x80));
        const qsizetype blokSonu = dolgulu ? n : n - 16;
        for (; i < blokSonu; i += 16) {
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i + 1));
            const __m128i basC = _mm_cmpeq_epi8(_mm_and_si128(c, ustIki), ustIki);
            const __m128i devamC = _mm_cmpeq_epi8(_mm_and_si128(c, ustIki), devamDeseni);
            const __m128i devamD = _mm_cmpeq_epi8(_mm_and_si128(d, ustIki), devamDeseni);
            // A continuation byte right after each lead byte; C0/C1 are never
            // leads, and leads of longer letters are left to the general
            // converter. Only positions inside the text count; a lead byte as
            // the very last byte is caught below.
            const __m128i fazla = _mm_or_si128(
                _mm_cmpeq_epi8(_mm_and_si128(c, _mm_set1_epi8(char(0xFE))), ustIki),
                _mm_cmpeq_epi8(_mm_and_si128(c, ustUc), ustUc));
            const qsizetype burada = n - i; // bytes of the text in this block
            const unsigned icinde = burada >= 16 ? 0xFFFFu : (1u << burada) - 1;
            const unsigned ciftler = burada > 16 ? 0xFFFFu : (1u << (burada - 1)) - 1;
            bozuk |= (unsigned(_mm_movemask_epi8(_mm_xor_si128(basC, devamD))) & ciftler)
                | (unsigned(_mm_movemask_epi8(fazla)) & icinde);
            alignas(16) char16_t harf[16];
            for (int yari = 0; yari < 2; ++yari) {
                const __m128i c16 = yari ? _mm_unpackhi_epi8(c, sifir) : _mm_unpacklo_epi8(c, sifir);
                const __m128i d16 = yari ? _mm_unpackhi_epi8(d, sifir) : _mm_unpacklo_epi8(d, sifir);
                const __m128i bas16 = yari ? _mm_unpackhi_epi8(basC, basC) : _mm_unpacklo_epi8(basC, basC);
                const __m128i iki = _mm_or_si128(_mm_slli_epi16(_mm_and_si128(c16, _mm_set1_epi16(0x1F)), 6),
                                                 _mm_and_si128(d16, _mm_set1_epi16(0x3F)));
                const __m128i harf16 = _mm_or_si128(_mm_and_si128(bas16, iki), _mm_andnot_si128(bas16, c16));
                _mm_store_si128(reinterpret_cast<__m128i *>(harf + 8 * yari), harf16);
            }
            const unsigned kalan = ~unsigned(_mm_movemask_epi8(devamC)) & icinde;
            for (int k = 0; k < 16; ++k) {
                h[j] = harf[k];
                j += qsizetype((kalan >> k) & 1u);
            }
        }
        if (i >= n)
            return (p[n - 1] >= 0xC0 || bozuk) ? -1 : j;
        oncekiBas = unsigned(p[i - 1] >= 0xC0);
    }
#endif
    for (; i + 1 < n; ++i) {
        const unsigned c = p[i], d = p[i + 1];
        const unsigned bas = unsigned(c >= 0xC0), devam = unsigned((c & 0xC0) == 0x80);
        bozuk |= (devam ^ oncekiBas) | unsigned((c & 0xFE) == 0xC0) | unsigned(c >= 0xE0);
        oncekiBas = bas;
        const unsigned maske = 0u - bas;
        h[j] = char16_t(((((c & 0x1F) << 6) | (d & 0x3F)) & maske) | (c & ~maske));
        j += qsizetype(1 - devam);
    }
    const unsigned c = p[n - 1];
    const unsigned devam = unsigned((c & 0xC0) == 0x80);
    bozuk |= unsigned(c >= 0xC0) | (devam ^ oncekiBas);
    if (bozuk)
        return -1;
    if (!devam)
        h[j++] = char16_t(c);
    return j;
}

// UTF-8 to a QString of exactly the right size.
QString qs(std::string_view s, bool dolgulu = false)
{
    const qsizetype n = qsizetype(s.size());
    if (n == 0)
        return bosMetin();
    char16_t yerel[256 + 16];
    std::unique_ptr<char16_t[]> buyuk;
    char16_t *h = yerel;
    if (n > 256) {
        buyuk.reset(new char16_t[size_t(n) + 16]);
        h = buyuk.get();
    }
    const qsizetype j = utf16Yaz(s, dolgulu, h);
    if (j < 0)
        return QString::fromUtf8(s.data(), n);
    return QString(reinterpret_cast<const QChar *>(h), j);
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

// Short byte runs compared in line (no library call for a few bytes).
bool esitBaytlar(const char *a, std::string_view b)
{
    for (size_t i = 0; i < b.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// Repeated short texts (category ids, extensions, ratings) share one QString
// per answer instead of one allocation per item: an open-addressing table of
// the short texts seen, which grows while it is small and past that only
// stops learning (a miss then costs building the text, as without it).
class Havuz
{
public:
    template <typename F>
    QString al(std::string_view s, F &&donustur)
    {
        if (s.size() > sizeof(Yuva::anahtar))
            return donustur(s);
        quint32 h = 2166136261u;
        for (char c : s)
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        if (m_yuvalar.empty())
            m_yuvalar.resize(256);
        for (size_t i = h & (m_yuvalar.size() - 1);; i = (i + 1) & (m_yuvalar.size() - 1)) {
            Yuva &y = m_yuvalar[i];
            if (y.uzunluk == bosYuva) {
                if (m_sayi * 2 >= m_yuvalar.size()) {
                    if (m_yuvalar.size() >= enCok)
                        return donustur(s);
                    buyut();
                    return al(s, std::forward<F>(donustur));
                }
                if (!s.empty())
                    std::memcpy(y.anahtar, s.data(), s.size());
                y.uzunluk = quint8(s.size());
                y.deger = donustur(s);
                ++m_sayi;
                return y.deger;
            }
            if (y.uzunluk == s.size() && esitBaytlar(y.anahtar, s))
                return y.deger;
        }
    }
    QString al(std::string_view s)
    {
        return al(s, [](std::string_view x) { return qs(x); });
    }

private:
    static constexpr quint8 bosYuva = 0xFF;
    static constexpr size_t enCok = 1 << 14;
    struct Yuva {
        char anahtar[16];
        quint8 uzunluk = bosYuva;
        QString deger;
    };
    void buyut()
    {
        std::vector<Yuva> eski(m_yuvalar.size() * 2);
        eski.swap(m_yuvalar);
        for (Yuva &y : eski) {
            if (y.uzunluk == bosYuva)
                continue;
            quint32 h = 2166136261u;
            for (size_t k = 0; k < y.uzunluk; ++k)
                h = (h ^ static_cast<unsigned char>(y.anahtar[k])) * 16777619u;
            size_t i = h & (m_yuvalar.size() - 1);
            while (m_yuvalar[i].uzunluk != bosYuva)
                i = (i + 1) & (m_yuvalar.size() - 1);
            m_yuvalar[i] = std::move(y);
        }
    }
    std::vector<Yuva> m_yuvalar;
    size_t m_sayi = 0;
};

enum class AfisTuru { Film, Dizi };

// ---------------------------------------------------------------------------
// The list answers (categories, channels, movies, series) are the big ones:
// a whole catalogue runs to tens of megabytes. They are read on demand,
// straight from the parser's index of the body, without the tape a document
// parse builds: every value is visited once, in order, and only the texts a
// record keeps are converted. The values a record does not keep are still
// checked, so a body that is not valid JSON fails here just as it fails a
// document parse.

od::parser &okuyucuAyristirici()
{
    thread_local od::parser p;
    return p;
}

[[noreturn]] void hata(simdjson::error_code e)
{
    throw JsonHatasi(simdjson::error_message(e));
}

void tamam(simdjson::error_code e)
{
    if (e) [[unlikely]]
        hata(e);
}

constexpr bool jsonBosluk(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

constexpr bool rakam(char c)
{
    return c >= '0' && c <= '9';
}

// JSON's number grammar on a whole token; `tam` tells an integer (no
// fraction, no exponent).
bool sayiMi(std::string_view t, bool &tam)
{
    size_t i = 0;
    const size_t n = t.size();
    if (i < n && t[i] == '-')
        ++i;
    if (i == n)
        return false;
    if (t[i] == '0') {
        ++i;
    } else if (rakam(t[i])) {
        while (i < n && rakam(t[i]))
            ++i;
    } else {
        return false;
    }
    tam = true;
    if (i < n && t[i] == '.') {
        tam = false;
        if (++i == n || !rakam(t[i]))
            return false;
        while (i < n && rakam(t[i]))
            ++i;
    }
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        tam = false;
        if (++i < n && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (i == n || !rakam(t[i]))
            return false;
        while (i < n && rakam(t[i]))
            ++i;
    }
    return i == n;
}

// Whether a number too big or too small for a double is at least 1 in
// size (an overflow rather than an underflow): its leading digit's place
// plus its exponent.
bool tasmaMi(std::string_view t)
{
    size_t i = t.front() == '-' ? 1 : 0;
    qint64 basamak = 0; // place of the leading nonzero digit, 0 for the ones
    bool bulundu = false;
    qint64 tamKisim = 0;
    while (i < t.size() && rakam(t[i])) {
        if (!bulundu && t[i] != '0')
            bulundu = true;
        if (bulundu)
            ++tamKisim;
        ++i;
    }
    if (bulundu) {
        basamak = tamKisim - 1;
    } else if (i < t.size() && t[i] == '.') {
        ++i;
        qint64 sifir = 0;
        while (i < t.size() && t[i] == '0') {
            ++sifir;
            ++i;
        }
        basamak = -(sifir + 1);
    }
    while (i < t.size() && t[i] != 'e' && t[i] != 'E')
        ++i;
    qint64 us = 0;
    if (i < t.size()) {
        ++i;
        const bool eksi = i < t.size() && t[i] == '-';
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        for (; i < t.size(); ++i)
            us = std::min<qint64>(us * 10 + (t[i] - '0'), qint64(1) << 40);
        if (eksi)
            us = -us;
    }
    return basamak + us >= 0;
}

// Where the string starting at p ends, or its first escape: the first '"'
// or '\\' at or after p. The parser found every string's closing quote, and
// padding follows the body, so reading in blocks of 16 up to that quote
// stays in memory of the body.
const char *tirnakYaDaKacis(const char *p)
{
#if defined(__SSE2__)
    const __m128i tirnak = _mm_set1_epi8('"'), kacis = _mm_set1_epi8('\\');
    for (;; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const int m = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, tirnak), _mm_cmpeq_epi8(v, kacis)));
        if (m != 0)
            return p + std::countr_zero(unsigned(m));
    }
#else
    while (*p != '"' && *p != '\\')
        ++p;
    return p;
#endif
}

// The escapes that stand for one letter; \u escapes are left to the parser.
constexpr char tekHarfKacisi(char c)
{
    switch (c) {
    case '"':
    case '\\':
    case '/':
        return c;
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    default:
        return 0;
    }
}

// One field's value as the rules see it.
struct Ham {
    enum class Tur : quint8 {
        Yok,   // the key is absent
        Bos,   // null
        Metin, // a JSON string
        Diger, // a number, true, false, an array or an object
    };
    const char *bas = "";
    quint32 boyut = 0;
    Tur tur = Tur::Yok;
    // A string kept as sent, with one-letter escapes still in it (only for
    // the fields that become texts as they are; see qs(Ham) below).
    bool kacisli = false;

    // The text form, UTF-8; "" for absent, null and objects.
    std::string_view metin() const
    {
        Q_ASSERT(!kacisli);
        return {bas, boyut};
    }
    bool dolu() const { return tur == Tur::Metin || tur == Tur::Diger; }
};

const Ham &ilkDolu(const Ham &a, const Ham &b)
{
    return a.dolu() ? a : b;
}

// A string with one-letter escapes unescaped into h (room for its bytes and
// 16 letters more) when it is all ASCII, as web addresses with "\/" are;
// -1 otherwise. The string lies in the body, so its padding may be read.
qsizetype kacisliAscii(const char *s, qsizetype n, char16_t *h)
{
    const auto *p = reinterpret_cast<const unsigned char *>(s);
    qsizetype i = 0, j = 0;
#if defined(__SSE2__)
    // Sixteen bytes widened at a time, up to the next escape.
    const __m128i sifir = _mm_setzero_si128(), ters = _mm_set1_epi8('\\');
    while (i < n) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        const qsizetype burada = n - i;
        const unsigned icinde = burada >= 16 ? 0xFFFFu : (1u << burada) - 1;
        if (unsigned(_mm_movemask_epi8(c)) & icinde)
            return -1;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(h + j), _mm_unpacklo_epi8(c, sifir));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(h + j + 8), _mm_unpackhi_epi8(c, sifir));
        const unsigned kacis = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(c, ters))) & icinde;
        const qsizetype k = kacis ? std::countr_zero(kacis) : std::min<qsizetype>(burada, 16);
        i += k;
        j += k;
        if (kacis) {
            h[j++] = char16_t(tekHarfKacisi(s[i + 1]));
            i += 2;
        }
    }
#else
    for (; i < n; ++i, ++j) {
        if (p[i] >= 0x80)
            return -1;
        h[j] = p[i] == '\\' ? char16_t(tekHarfKacisi(s[++i])) : char16_t(p[i]);
    }
#endif
    return j;
}

// The texts of one list answer, written one after another into shared
// blocks instead of an allocation each: a catalogue holds hundreds of
// thousands of short texts, and allocating them one by one took longer than
// reading the whole answer. Each text is an ordinary QString over its part
// of a block, with its own terminating zero, so it is copied, changed
// (which copies it out first while the block is shared) and freed like any
// other; a block goes with its last text. Blocks are small (at most 32 KB),
// so a few texts kept after their list is gone hold little.
//
// The reference count is not raised text by text: while a block is being
// filled it holds one reference for every text it could ever give (each
// takes at least 17 letters of room), so a text dropped meanwhile never
// frees the block under the others; closing the block gives back those not
// given.
class MetinDeposu
{
public:
    MetinDeposu() = default;
    ~MetinDeposu() { kapat(); }
    Q_DISABLE_COPY_MOVE(MetinDeposu)

    // The text of UTF-8 bytes; `dolgulu` as for utf16Yaz.
    QString metin(std::string_view s, bool dolgulu, bool kirpilsin = false)
    {
        if (s.empty())
            return bosMetin();
        char16_t *h = yer(qsizetype(s.size()));
        if (!h)
            return kirpilsin ? kirp(qs(s, dolgulu)) : qs(s, dolgulu);
        const qsizetype j = utf16Yaz(s, dolgulu, h);
        if (j >= 0)
            return ver(h, j, kirpilsin);
        const QString genel = QString::fromUtf8(s.data(), qsizetype(s.size()));
        return kirpilsin ? kirp(genel) : genel;
    }

    // The text of a field. Strings kept with their one-letter escapes are
    // unescaped on the way: ASCII ones straight into the block, others
    // through UTF-8 first.
    QString metin(const Ham &a, bool kirpilsin = false)
    {
        // A string's own bytes lie in the body or the parser's buffer, both
        // with padding behind them.
        if (!a.kacisli)
            return metin(std::string_view(a.bas, a.boyut), a.tur == Ham::Tur::Metin, kirpilsin);
        const qsizetype n = a.boyut;
        if (char16_t *h = yer(n)) {
            const qsizetype j = kacisliAscii(a.bas, n, h);
            if (j >= 0)
                return ver(h, j, kirpilsin);
        }
        std::string utf8;
        utf8.reserve(size_t(n));
        for (qsizetype i = 0; i < n; ++i) {
            if (a.bas[i] == '\\')
                utf8 += tekHarfKacisi(a.bas[++i]);
            else
                utf8 += a.bas[i];
        }
        return metin(std::string_view(utf8), false, kirpilsin);
    }

private:
    using Blok = QTypedArrayData<char16_t>;
    static constexpr qsizetype ilkBlok = 1024, enBuyukBlok = 16 * 1024; // letters
    static constexpr qsizetype blokPayi = 16 + 1; // block writes past a text, its zero

    // Room for n letters, or null for a text too big to share a block.
    char16_t *yer(qsizetype n)
    {
        if (m_blok && m_son - m_yaz >= n + blokPayi)
            return m_yaz;
        if (n + blokPayi > enBuyukBlok / 4)
            return nullptr;
        kapat();
        m_boyut = std::max(m_boyut ? std::min(m_boyut * 2, enBuyukBlok) : ilkBlok, n + blokPayi);
        auto [blok, veri] = Blok::allocate(m_boyut);
        Q_CHECK_PTR(blok);
        m_boyut = blok->allocatedCapacity();
        blok->ref_.storeRelaxed(int(m_boyut));
        m_blok = blok;
        m_yaz = veri;
        m_son = veri + m_boyut;
        m_verilen = 0;
        return m_yaz;
    }

    // Gives the n letters written at h (from yer()) as a text.
    QString ver(char16_t *h, qsizetype n, bool kirpilsin)
    {
        if (kirpilsin) {
            while (n > 0 && bosluk(h[n - 1]))
                --n;
            while (n > 0 && bosluk(h[0])) {
                ++h;
                --n;
            }
        }
        if (n == 0)
            return bosMetin();
        h[n] = u'\0';
        m_yaz = h + n + 1;
        ++m_verilen;
        return QString(QString::DataPointer(m_blok, h, n));
    }

    void kapat()
    {
        if (!m_blok)
            return;
        const int geriVerilen = int(m_boyut) - m_verilen;
        if (m_blok->ref_.fetchAndAddOrdered(-geriVerilen) == geriVerilen)
            Blok::deallocate(m_blok);
        m_blok = nullptr;
    }

    Blok *m_blok = nullptr;
    char16_t *m_yaz = nullptr;
    char16_t *m_son = nullptr;
    qsizetype m_boyut = 0; // letters in the current block
    int m_verilen = 0;     // texts given from it
};

// An object where a list belongs (defined below): the text of the array an
// index-keyed object stands for, or ListeDegil saying why it is no list.
std::string nesneDizisi(const QByteArray &govde);

// One answer being read. The texts handed out point into the body, into
// the parser's buffer (strings with other escapes) or into the reader
// itself (numbers rewritten, arrays joined): they live as long as the reader.
class JsonOkuyucu
{
public:
    explicit JsonOkuyucu(const QByteArray &govde)
        : m_govde(govde)
    {
        const size_t n = size_t(govde.size());
        // The parser reads a little past the end: read in place only when
        // that room belongs to the array.
        const qsizetype bos = const_cast<QByteArray &>(govde).data_ptr().freeSpaceAtEnd();
        simdjson::padded_string_view gorunum;
        if (bos >= qsizetype(simdjson::SIMDJSON_PADDING)) {
            gorunum = simdjson::padded_string_view(govde.constData(), n, n + size_t(bos));
        } else {
            m_kopya = simdjson::padded_string(govde.constData(), n);
            gorunum = m_kopya;
        }
        m_son = gorunum.data() + n;
        tamam(okuyucuAyristirici().iterate(gorunum).get(m_belge));
    }

    // Calls f(object) for every element of the answer that is an object, in
    // order; every other element is checked and passed over. Once the
    // second element is reached, ayir(n) is told how many elements the
    // answer probably holds, from the size of the first. An object keyed by
    // index is read as the array it stands for; null gives nothing; any
    // other answer throws ListeDegil.
    template <typename F, typename A>
    void herNesne(F &&f, A &&ayir)
    {
        std::string_view kok = kokJetonu();
        if (kok.front() == '{') {
            // Rare and usually small: worked out on a whole document, then
            // read from its array text like any array answer.
            m_kopya = simdjson::padded_string(nesneDizisi(m_govde));
            m_son = m_kopya.data() + m_kopya.size();
            tamam(okuyucuAyristirici().iterate(m_kopya).get(m_belge));
            kok = kokJetonu();
        }
        if (kok.front() != '[') {
            kokSkaleri(kok);
            return;
        }
        od::array dizi;
        tamam(m_belge.get_array().get(dizi));
        const char *ilk = nullptr;
        qsizetype sira = 0;
        for (auto e : dizi) {
            tamam(e.error());
            od::value &v = e.value_unsafe();
            const std::string_view t = v.raw_json_token();
            if (sira == 0) {
                ilk = t.data();
            } else if (sira == 1 && t.data() > ilk) {
                const auto boyut = size_t(t.data() - ilk);
                ayir(qsizetype((size_t(m_son - ilk) / boyut) * 21 / 20 + 16));
            }
            ++sira;
            if (!t.empty() && t.front() == '{') {
                od::object o;
                tamam(v.get_object().get(o));
                f(o);
            } else {
                gec(v, 2);
            }
        }
        sonaKadar();
    }

    // The fields of an object: the value of each key that sira(key) numbers
    // (0 to N-1) is read, every other value checked. With a repeated key the
    // last one counts, as in the script world the server writes for. The
    // fields in `kacisliOlabilir` (a bit each) may keep their one-letter
    // escapes: they only ever go through MetinDeposu::metin(Ham).
    template <size_t N, typename S>
    void alanlar(od::object &o, S &&sira, quint32 kacisliOlabilir, std::array<Ham, N> &a)
    {
        for (auto alan : o) {
            tamam(alan.error());
            od::field &f = alan.value_unsafe();
            const int i = sira(anahtar(f));
            od::value &v = f.value();
            const std::string_view ham = v.raw_json_token();
            // Most values are strings without escapes and short integers:
            // those are taken here, everything else out of line.
            if (!ham.empty() && ham.front() == '"') {
                const char *ic = ham.data() + 1;
                const char *son = tirnakYaDaKacis(ic);
                if (*son == '"') [[likely]] {
                    const char *sonraki = ham.data() + ham.size();
                    if (sonraki < m_son && *sonraki == ':')
                        hata(simdjson::TAPE_ERROR);
                    if (i >= 0)
                        a[size_t(i)] = {ic, quint32(son - ic), Ham::Tur::Metin, false};
                    continue;
                }
            }
            if (!ham.empty() && (rakam(ham.front()) || ham.front() == '-')) {
                const std::string_view t = kirpikJeton(ham);
                bool tam = false;
                if (!sayiMi(t, tam))
                    hata(simdjson::NUMBER_ERROR);
                if (i >= 0)
                    a[size_t(i)] = duz(tam && t != "-0"sv ? t : sayi(t));
                continue;
            }
            if (i >= 0)
                oku(v, 3, (kacisliOlabilir >> i) & 1, a[size_t(i)]);
            else
                gec(v, 3);
        }
    }

private:
    std::string_view kokJetonu()
    {
        std::string_view kok;
        tamam(m_belge.raw_json_token().get(kok));
        if (kok.empty())
            hata(simdjson::TAPE_ERROR);
        return kok;
    }

    // Nothing may follow the root value.
    void sonaKadar()
    {
        const char *yer = nullptr;
        if (m_belge.current_location().get(yer) != simdjson::OUT_OF_BOUNDS)
            hata(simdjson::TRAILING_CONTENT);
    }

    // A root that is a single number, text, true, false or null: null is a
    // list with nothing in it, the others an error (a text is its message).
    void kokSkaleri(std::string_view t)
    {
        t = kirpikJeton(t);
        for (const char *p = t.data() + t.size(); p < m_son; ++p) {
            if (!jsonBosluk(*p))
                hata(simdjson::TRAILING_CONTENT);
        }
        switch (t.front()) {
        case '"': {
            std::string_view s;
            tamam(m_belge.get_string().get(s));
            throw ListeDegil(ListeDegil::Neden::Hata, std::string(s));
        }
        case 'n':
            return atom(t, "null"sv, simdjson::N_ATOM_ERROR);
        case 't':
            atom(t, "true"sv, simdjson::T_ATOM_ERROR);
            break;
        case 'f':
            atom(t, "false"sv, simdjson::F_ATOM_ERROR);
            break;
        default:
            sayiDenetimi(t);
            break;
        }
        throw ListeDegil(ListeDegil::Neden::Hata, {});
    }

    // Nesting as deep as the document parser allows.
    static void derinlik(int d)
    {
        if (d > 1024)
            hata(simdjson::DEPTH_ERROR);
    }

    // A value's bytes as sent: the raw token runs on to the next structural
    // character, blanks included.
    static std::string_view kirpikJeton(std::string_view t)
    {
        while (!t.empty() && jsonBosluk(t.back()))
            t.remove_suffix(1);
        if (t.empty())
            hata(simdjson::TAPE_ERROR);
        return t;
    }

    // A key, checked: its own bytes when it has no escape (nearly always),
    // else unescaped by the parser.
    static std::string_view anahtar(od::field &f)
    {
        const char *bas = f.key().raw();
#if defined(__SSE2__)
        // Short keys end inside the first 16 bytes: no second look at the
        // byte found.
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bas));
        const unsigned tirnak = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('"'))));
        const unsigned kacis = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))));
        if (tirnak != 0 && (kacis & (tirnak ^ (tirnak - 1))) == 0)
            return {bas, size_t(std::countr_zero(tirnak))};
#endif
        const char *s = tirnakYaDaKacis(bas);
        if (*s == '"')
            return {bas, size_t(s - bas)};
        std::string_view k;
        tamam(f.unescaped_key().get(k));
        return k;
    }

    // A string, checked. Its text is its own bytes when it has no escape;
    // with one-letter escapes only, the bytes as sent if the caller takes
    // them (kacisliOlabilir); else what the parser unescapes. A string the
    // iterator passes over while a colon follows it would be taken for a key,
    // which is not valid JSON where a value stands.
    Q_NEVER_INLINE void metin(od::value &v, std::string_view t, bool kacisliOlabilir, Ham &h)
    {
        const char *ic = t.data() + 1;
        const char *p = tirnakYaDaKacis(ic);
        bool kacisli = false;
        while (*p == '\\') {
            if (!tekHarfKacisi(p[1])) {
                std::string_view s;
                tamam(v.get_string().get(s));
                h = {s.data(), quint32(s.size()), Ham::Tur::Metin, false};
                return;
            }
            kacisli = true;
            p = tirnakYaDaKacis(p + 2);
        }
        if (kacisli && !kacisliOlabilir) {
            std::string_view s;
            tamam(v.get_string().get(s));
            h = {s.data(), quint32(s.size()), Ham::Tur::Metin, false};
            return;
        }
        const char *sonraki = t.data() + t.size();
        if (sonraki < m_son && *sonraki == ':')
            hata(simdjson::TAPE_ERROR);
        h = {ic, quint32(p - ic), Ham::Tur::Metin, kacisli};
    }

    static void sayiDenetimi(std::string_view t)
    {
        bool tam = false;
        if (!sayiMi(t, tam))
            hata(simdjson::NUMBER_ERROR);
    }

    // A number's text form as a script writes it: integers keep the digits
    // sent (also past 64 bits), "-0" is "0", other numbers go through a
    // double; one past a double's range keeps the digits sent, one below it
    // is 0.
    std::string_view sayi(std::string_view t)
    {
        bool tam = false;
        if (!sayiMi(t, tam))
            hata(simdjson::NUMBER_ERROR);
        if (tam)
            return t == "-0"sv ? "0"sv : t;
        double d = 0;
        const auto r = std::from_chars(t.data(), t.data() + t.size(), d);
        if (r.ec == std::errc::result_out_of_range)
            return tasmaMi(t) ? t : "0"sv;
        char buf[64];
        return sakla(std::string(ondalikMetin(d, buf)));
    }

    static void atom(std::string_view t, std::string_view beklenen, simdjson::error_code e)
    {
        if (t != beklenen)
            hata(e);
    }

    static Ham duz(std::string_view s, Ham::Tur tur = Ham::Tur::Diger)
    {
        return {s.data(), quint32(s.size()), tur, false};
    }

    Q_NEVER_INLINE void oku(od::value &v, int d, bool kacisliOlabilir, Ham &h)
    {
        const std::string_view ham = v.raw_json_token();
        if (ham.empty())
            hata(simdjson::TAPE_ERROR);
        switch (ham.front()) {
        case '"':
            return metin(v, ham, kacisliOlabilir, h);
        case 'n':
            atom(kirpikJeton(ham), "null"sv, simdjson::N_ATOM_ERROR);
            h = duz({}, Ham::Tur::Bos);
            return;
        case 't':
            atom(kirpikJeton(ham), "true"sv, simdjson::T_ATOM_ERROR);
            h = duz("true"sv);
            return;
        case 'f':
            atom(kirpikJeton(ham), "false"sv, simdjson::F_ATOM_ERROR);
            h = duz("false"sv);
            return;
        case '[': {
            std::string s;
            diziMetni(v, d, s);
            h = duz(sakla(std::move(s)));
            return;
        }
        case '{':
            gec(v, d);
            h = duz({});
            return;
        default:
            h = duz(sayi(kirpikJeton(ham)));
            return;
        }
    }

    // An array's text form: its elements' text forms joined by ",".
    void diziMetni(od::value &v, int d, std::string &out)
    {
        derinlik(d);
        od::array dizi;
        tamam(v.get_array().get(dizi));
        bool ilk = true;
        for (auto e : dizi) {
            tamam(e.error());
            od::value &x = e.value_unsafe();
            if (!ilk)
                out += ',';
            ilk = false;
            if (x.raw_json_token().front() == '[') {
                diziMetni(x, d + 1, out);
            } else {
                Ham h;
                oku(x, d + 1, false, h);
                out += h.metin();
            }
        }
    }

    // Checks a value nothing keeps.
    Q_NEVER_INLINE void gec(od::value &v, int d)
    {
        const std::string_view ham = v.raw_json_token();
        if (ham.empty())
            hata(simdjson::TAPE_ERROR);
        switch (ham.front()) {
        case '[': {
            derinlik(d);
            od::array dizi;
            tamam(v.get_array().get(dizi));
            for (auto e : dizi) {
                tamam(e.error());
                gec(e.value_unsafe(), d + 1);
            }
            return;
        }
        case '{': {
            derinlik(d);
            od::object o;
            tamam(v.get_object().get(o));
            for (auto alan : o) {
                tamam(alan.error());
                od::field &f = alan.value_unsafe();
                anahtar(f);
                gec(f.value(), d + 1);
            }
            return;
        }
        case '"': {
            Ham h;
            metin(v, ham, true, h);
            return;
        }
        case 'n':
            return atom(kirpikJeton(ham), "null"sv, simdjson::N_ATOM_ERROR);
        case 't':
            return atom(kirpikJeton(ham), "true"sv, simdjson::T_ATOM_ERROR);
        case 'f':
            return atom(kirpikJeton(ham), "false"sv, simdjson::F_ATOM_ERROR);
        default:
            return sayiDenetimi(kirpikJeton(ham));
        }
    }

    std::string_view sakla(std::string s)
    {
        return m_saklanan.emplace_back(std::move(s));
    }

    QByteArray m_govde;
    simdjson::padded_string m_kopya;
    const char *m_son = nullptr;
    od::document m_belge;
    std::deque<std::string> m_saklanan;
};

// A key against a known one: a compare of fixed size, which the compiler
// writes out in place.
template <size_t N>
bool esit(std::string_view k, const char (&s)[N])
{
    return k.size() == N - 1 && std::memcmp(k.data(), s, N - 1) == 0;
}

// The fields of a movie or series item, for the full lists and the newest
// lists alike.
enum AfisAlani {
    StreamId, SeriesId, Name, StreamIcon, Cover, Rating, CategoryId, ContainerExtension, Added, LastModified,
    AfisAlanSayisi
};
using AfisAlanlari = std::array<Ham, AfisAlanSayisi>;
// The fields that only ever become texts as they are.
constexpr quint32 afisKacisli = 1u << StreamId | 1u << SeriesId | 1u << Name | 1u << StreamIcon | 1u << Cover;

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
    f.id = depo.metin(a[kimlikAlani(tur)]);
    f.ad = depo.metin(a[Name], !yeni);
    f.resim = depo.metin(a[dizi ? Cover : StreamIcon]);
    f.puan = puanHavuzu.al(a[Rating].metin(), [](std::string_view p) { return puan(p); });
    f.katId = havuz.al(a[CategoryId].metin());
    f.uzanti = (dizi && !yeni) ? bosMetin() : havuz.al(a[ContainerExtension].metin());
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
            okuyucu.alanlar(o, [](std::string_view k) { return afisAnahtari(k); }, afisKacisli, a);
            if (a[kimlikAlani(tur)].boyut == 0)
                return;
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

bool kucukHarfleEsit(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// "auth" 0 (or false): the server refused the user name or password.
bool reddedildi(const Alan &auth)
{
    std::string t;
    const std::string_view m = metin(auth, t);
    return auth.dolu() && (tamsayi(m) == 0 || m == "false"sv);
}

// Why an object that is not keyed by index is no list.
[[noreturn]] void listeDegil(dom::object o)
{
    using Neden = ListeDegil::Neden;
    std::string t;
    if (dom::object bilgi; nesne(anahtar(o, "user_info"sv), bilgi)) {
        if (reddedildi(anahtar(bilgi, "auth"sv)))
            throw ListeDegil(Neden::Reddedildi, {});
        // Expired, Banned, Disabled…: the panel answers list actions with
        // the account record when the account may not watch.
        const std::string durum(asciiKirp(metin(anahtar(bilgi, "status"sv), t)));
        if (!durum.empty() && !kucukHarfleEsit(durum, "active"sv))
            throw ListeDegil(Neden::Hesap, durum);
        throw ListeDegil(Neden::Hata, {});
    }
    if (reddedildi(anahtar(o, "auth"sv)))
        throw ListeDegil(Neden::Reddedildi, {});
    for (const std::string_view k : {"error"sv, "message"sv, "msg"sv}) {
        const Alan a = anahtar(o, k);
        if (a.var && a.deger.type() == dom::element_type::STRING)
            throw ListeDegil(Neden::Hata, std::string(metin(a, t)));
    }
    throw ListeDegil(Neden::Hata, {});
}

std::string nesneDizisi(const QByteArray &govde)
{
    Belge b;
    ayristir(govde, b);
    const dom::object o = nesnesi(b.kok);
    std::vector<std::pair<quint64, dom::element>> ogeler;
    for (const dom::key_value_pair kv : o) {
        quint64 sira = 0;
        const char *son = kv.key.data() + kv.key.size();
        const auto r = std::from_chars(kv.key.data(), son, sira);
        if (kv.key.empty() || r.ec != std::errc() || r.ptr != son)
            listeDegil(o);
        ogeler.emplace_back(sira, kv.value);
    }
    std::stable_sort(ogeler.begin(), ogeler.end(), [](const auto &x, const auto &y) { return x.first < y.first; });
    std::string dizi = "[";
    for (const auto &[sira, deger] : ogeler) {
        if (dizi.size() > 1)
            dizi += ',';
        dizi += simdjson::to_string(deger);
    }
    dizi += ']';
    return dizi;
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
    // Some servers leave the padding out: two or three letters in the last
    // group stand for one or two bytes.
    const bool dolgusuz = s.size() % 4 != 0;
    if (s.size() % 4 == 1)
        return std::nullopt;
    size_t dolgu = 0;
    if (!dolgusuz && !s.empty() && s.back() == '=')
        dolgu = s.size() >= 2 && s[s.size() - 2] == '=' ? 2 : 1;
    std::string out;
    out.reserve(s.size() / 4 * 3 + 2);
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

ListeDegil::ListeDegil(Neden neden, std::string ayrinti)
    : JsonHatasi(neden == Neden::Reddedildi ? "account refused"
                     : neden == Neden::Hesap ? "account not usable: " + ayrinti
                                             : "not a list: " + ayrinti)
    , m_neden(neden)
    , m_ayrinti(std::move(ayrinti))
{
}

QByteArray hazirla(QByteArray govde)
{
    // The fast check first: nearly every body is valid and is then not copied.
    if (!simdjson::validate_utf8(govde.constData(), size_t(govde.size())))
        govde = Ag::onarUtf8(govde);
    // Reserving on a shared array would copy it even when the room is there.
    if (govde.data_ptr().freeSpaceAtEnd() < qsizetype(simdjson::SIMDJSON_PADDING))
        govde.reserve(govde.size() + qsizetype(simdjson::SIMDJSON_PADDING));
    return govde;
}

QList<Kategori> kategoriler(const QByteArray &govde)
{
    JsonOkuyucu okuyucu(govde);
    QList<Kategori> liste;
    MetinDeposu depo;
    okuyucu.herNesne(
        [&](od::object &o) {
            std::array<Ham, 2> a;
            okuyucu.alanlar(
                o, [](std::string_view k) { return esit(k, "category_id") ? 0 : esit(k, "category_name") ? 1 : -1; },
                0b11, a);
            if (a[0].boyut == 0) // no id: nothing could ever be filed under it
                return;
            liste.append(Kategori{depo.metin(a[0]), depo.metin(a[1])});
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
            okuyucu.alanlar(o, sira, 1u << StreamId | 1u << Name | 1u << Icon | 1u << EpgId, a);
            if (a[StreamId].boyut == 0) // no address can be built for it
                return;
            Kanal &k = liste.emplaceBack();
            k.sid = depo.metin(a[StreamId]);
            k.ad = depo.metin(a[Name], true);
            k.logo = depo.metin(a[Icon]);
            k.katId = havuz.al(a[Kategori].metin());
            k.epgId = depo.metin(a[EpgId]);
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
    explicit EnYeniler(qsizetype adet) : m_n(size_t(std::max<qsizetype>(adet, 0))) {}

    void ekle(const AfisAlanlari &alanlar)
    {
        Aday a{tamsayi(ilkDolu(alanlar[Added], alanlar[LastModified]).metin()).value_or(0), m_sira++, alanlar};
        if (m_enIyiler.size() < m_n) {
            m_enIyiler.push_back(a);
            std::push_heap(m_enIyiler.begin(), m_enIyiler.end(), once);
        } else if (m_n > 0 && once(a, m_enIyiler.front())) {
            std::pop_heap(m_enIyiler.begin(), m_enIyiler.end(), once);
            m_enIyiler.back() = a;
            std::push_heap(m_enIyiler.begin(), m_enIyiler.end(), once);
        }
    }

    QList<Afis> liste(bool dizi, MetinDeposu &depo, Havuz &havuz, Havuz &puanHavuzu)
    {
        std::sort_heap(m_enIyiler.begin(), m_enIyiler.end(), once);
        QList<Afis> l;
        l.reserve(qsizetype(m_enIyiler.size()));
        for (const Aday &a : m_enIyiler)
            afisKur(l.emplaceBack(), a.alanlar, dizi ? AfisTuru::Dizi : AfisTuru::Film, true, depo, havuz,
                    puanHavuzu);
        return l;
    }

private:
    struct Aday {
        qint64 eklenme;
        qsizetype sira;
        AfisAlanlari alanlar;
    };
    static bool once(const Aday &x, const Aday &y)
    {
        return x.eklenme != y.eklenme ? x.eklenme > y.eklenme : x.sira < y.sira;
    }

    size_t m_n;
    qsizetype m_sira = 0;
    std::vector<Aday> m_enIyiler;
};

} // namespace

QList<Afis> sonlar(const QByteArray &govde, bool dizi, qsizetype adet)
{
    JsonOkuyucu okuyucu(govde);
    EnYeniler enYeniler(adet);
    okuyucu.herNesne(
        [&](od::object &o) {
            AfisAlanlari a;
            okuyucu.alanlar(o, [](std::string_view k) { return afisAnahtari(k); }, afisKacisli, a);
            if (a[kimlikAlani(dizi ? AfisTuru::Dizi : AfisTuru::Film)].boyut == 0)
                return; // nothing can be opened without an id
            enYeniler.ekle(a);
        },
        [](qsizetype) {});
    MetinDeposu depo;
    Havuz havuz, puanHavuzu;
    return enYeniler.liste(dizi, depo, havuz, puanHavuzu);
}

std::pair<QList<Afis>, QList<Afis>> afislerVeSonlar(const QByteArray &govde, bool dizi, qsizetype adet)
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
            okuyucu.alanlar(o, [](std::string_view k) { return afisAnahtari(k); }, afisKacisli, a);
            if (a[kimlikAlani(tur)].boyut == 0)
                return; // nothing can be opened without an id
            afisKur(liste.emplaceBack(), a, tur, false, depo, havuz, puanHavuzu);
            enYeniler.ekle(a);
        },
        [&](qsizetype n) { liste.reserve(n); });
    QList<Afis> yeniler = enYeniler.liste(dizi, depo, havuz, puanHavuzu);
    return {std::move(liste), std::move(yeniler)};
}

QVariantMap hesap(const QByteArray &govde)
{
    Belge b;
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
    Belge b;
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
    Belge b;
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
        pr.baslik = coz(metin(a[Title], t1));
        pr.bas = *bas;
        pr.son = *son;
        pr.aciklama = coz(metin(a[Description], t1));
        liste.append(std::move(pr));
    });
    return liste;
}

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
        qint64 n = 0;
        size_t i = 0;
        for (; i < s.size() && asciiRakam(s[i]); ++i)
            n = n * 10 + (s[i] - '0');
        if (i == s.size())
            return n;
    }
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
        return bosMetin();
    // from_chars would also take "inf" and "nan"; only digits, one point and
    // an exponent make a rating.
    for (char c : s) {
        if (!(asciiRakam(c) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return bosMetin();
    }
    double d = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(d) || d <= 0)
        return bosMetin();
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
    return bosMetin();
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

std::optional<QDateTime> zaman(std::string_view damga, std::string_view tarih)
{
    if (const auto n = tamsayi(damga))
        return saniyeden(*n);
    QString t = qs(tarih).trimmed();
    // Digits only, as guides made from XMLTV write it: yyyyMMddhhmmss, maybe
    // followed by the zone as +hhmm.
    static const QRegularExpression rakamlar(u"^(\\d{14})(?:\\s*([+-])(\\d{2})(\\d{2}))?$"_s);
    if (const QRegularExpressionMatch m = rakamlar.match(t); m.hasMatch()) {
        QDateTime d = QDateTime::fromString(m.captured(1), u"yyyyMMddHHmmss"_s);
        if (!d.isValid())
            return std::nullopt;
        if (m.hasCaptured(2)) {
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
    if (t.size() >= 16) {
        const QDateTime d = QDateTime::fromString(t, Qt::ISODate);
        if (d.isValid())
            return d.toLocalTime();
    }
    return std::nullopt;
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

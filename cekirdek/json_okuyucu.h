#pragma once

// The catalogue reader's JSON walking, shared by its two halves: the reader
// (the document and on-demand parses, what makes an answer no list) and the
// record readers. Internal to the core: callers use xtream_okur.h.

#include "metin_deposu.h"
#include "xtream_okur.h"

#include <simdjson.h>

#include <array>
#include <bit>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace XtreamOkur {

namespace dom = simdjson::dom;
namespace od = simdjson::ondemand;

// ---------------------------------------------------------------------------
// Small answers (details, the account, the guide) are read as a whole
// document.

struct Belge {
    dom::element kok;
};

// Parses the body into the thread's parser; the document lives there until
// the next parse on this thread. Numbers the parser cannot hold are kept as
// the digits sent. Throws JsonHatasi.
void ayristir(const QByteArray &govde, Belge &b);

constexpr bool asciiBosluk(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

inline std::string_view asciiKirp(std::string_view s)
{
    while (!s.empty() && asciiBosluk(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && asciiBosluk(s.back()))
        s.remove_suffix(1);
    return s;
}

// Array and object views by value: the results simdjson hands out are
// temporaries, and a range-for over a reference into one would dangle.
inline dom::array dizisi(dom::element e)
{
    return dom::array(e.get_array().value_unsafe());
}

inline dom::object nesnesi(dom::element e)
{
    return dom::object(e.get_object().value_unsafe());
}

// A double as ECMAScript's Number-to-String writes it: plain decimals from
// 1e-7 up to 1e21, exponent form outside, "-0" as "0".
std::string_view ondalikMetin(double d, char (&buf)[64]);

// The text form of a value: "" for null (and absent), strings as they are,
// numbers in decimal, true/false as words, an array as its elements' text
// forms joined by "," (as a script would write it). An object has no useful
// text and gives "".
void metinEkle(dom::element e, std::string &out);

// A field's value as seen by the rules: absent and null both count as
// missing, which is when an "else" key is consulted.
struct Alan {
    dom::element deger;
    bool var = false;
    bool dolu() const { return var && !deger.is_null(); }
};

// The text form, pointing into the document for strings (no copy) and
// into `tampon` otherwise.
inline std::string_view metin(const Alan &a, std::string &tampon)
{
    if (!a.var)
        return {};
    if (a.deger.type() == dom::element_type::STRING)
        return a.deger.get_string().value_unsafe();
    tampon.clear();
    metinEkle(a.deger, tampon);
    return tampon;
}

inline const Alan &ilkDolu(const Alan &a, const Alan &b)
{
    return a.dolu() ? a : b;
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

inline bool nesne(dom::element e, dom::object &o)
{
    return e.type() == dom::element_type::OBJECT && !e.get_object().get(o);
}

inline bool nesne(const Alan &a, dom::object &o)
{
    return a.var && nesne(a.deger, o);
}

// The elements of a list answer that are objects; an answer that is not an
// array gives nothing.
template <typename F>
inline void herNesne(dom::element kok, F &&f)
{
    if (kok.type() != dom::element_type::ARRAY)
        return;
    for (dom::element x : dizisi(kok)) {
        dom::object o;
        if (nesne(x, o))
            f(o);
    }
}

// The texts of a document's values (from the text store, so file-local as
// it is).
namespace {

inline QString qmetin(const Alan &a)
{
    std::string t;
    return qs(metin(a, t));
}

inline QString kirpik(const Alan &a)
{
    return kirp(qmetin(a));
}

// First-of rule: an array gives its first element's text form.
inline QString ilk(const Alan &a)
{
    if (a.var && a.deger.type() == dom::element_type::ARRAY) {
        for (dom::element x : dizisi(a.deger))
            return qmetin(Alan{x, true});
        return {};
    }
    return qmetin(a);
}

} // namespace

// The value of key k in o (the last one when it is repeated).
Alan anahtar(dom::object o, std::string_view k);

// ---------------------------------------------------------------------------
// The list answers (categories, channels, movies, series) are the big ones:
// a whole catalogue runs to tens of megabytes. They are read on demand,
// straight from the parser's index of the body, without the tape a document
// parse builds: every value is visited once, in order, and only the texts a
// record keeps are converted. The values a record does not keep are still
// checked, so a body that is not valid JSON fails here just as it fails a
// document parse.

// The thread's on-demand parser, reused as the document one is.
od::parser &okuyucuAyristirici();
// Gives back its buffers, several times the size of the biggest answer it
// has read: after a catalogue, tens of megabytes.
void ayristiriciyiBirak();

[[noreturn]] void hata(simdjson::error_code e);

inline void tamam(simdjson::error_code e)
{
    if (e) [[unlikely]]
        hata(e);
}

// Whether a number too big or too small for a double is at least 1 in
// size (an overflow rather than an underflow): its leading digit's place
// plus its exponent.
bool tasmaMi(std::string_view t);

// The steps of the walk over every field, file-local to each reader file
// like the text store, so that the compiler treats them as its own.
namespace {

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
inline bool sayiMi(std::string_view t, bool &tam)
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

// Where the string starting at p ends, or its first escape: the first '"'
// or '\\' at or after p. The parser found every string's closing quote, and
// padding follows the body, so reading in blocks of 16 up to that quote
// stays in memory of the body.
inline const char *tirnakYaDaKacis(const char *p)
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

// A value's bytes as sent: the raw token runs on to the next structural
// character, blanks included.
inline std::string_view kirpikJeton(std::string_view t)
{
    while (!t.empty() && jsonBosluk(t.back()))
        t.remove_suffix(1);
    if (t.empty())
        hata(simdjson::TAPE_ERROR);
    return t;
}

// A key, checked: its own bytes when it has no escape (nearly always),
// else unescaped by the parser.
inline std::string_view anahtarMetni(od::field &f)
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

} // namespace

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
    // the fields that become texts as they are; see metin(MetinDeposu &,
    // const Ham &) below).
    bool kacisli = false;

    // The text form, UTF-8; "" for absent, null and objects.
    std::string_view metin() const
    {
        Q_ASSERT(!kacisli);
        return {bas, boyut};
    }
    bool dolu() const { return tur == Tur::Metin || tur == Tur::Diger; }
};

inline const Ham &ilkDolu(const Ham &a, const Ham &b)
{
    return a.dolu() ? a : b;
}

namespace {

inline Ham duz(std::string_view s, Ham::Tur tur = Ham::Tur::Diger)
{
    return {s.data(), quint32(s.size()), tur, false};
}

// The text of a field, from the store. Strings kept with their one-letter
// escapes are unescaped on the way.
inline QString metin(MetinDeposu &depo, const Ham &a, bool kirpilsin = false)
{
    // A string's own bytes lie in the body or the parser's buffer, both
    // with padding behind them.
    return depo.alan(std::string_view(a.bas, a.boyut), a.tur == Ham::Tur::Metin, a.kacisli, kirpilsin);
}

} // namespace

// One answer being read. The texts handed out point into the body, into
// the parser's buffer (strings with other escapes) or into the reader
// itself (numbers rewritten, arrays joined): they live as long as the reader.
class JsonOkuyucu
{
public:
    explicit JsonOkuyucu(const QByteArray &govde);
    ~JsonOkuyucu();
    JsonOkuyucu(const JsonOkuyucu &) = delete;
    JsonOkuyucu &operator=(const JsonOkuyucu &) = delete;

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
        if (kok.front() == '{')
            kok = nesneyiDiziyeCevir();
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
    // escapes: they only ever go through metin(MetinDeposu &, const Ham &).
    template <size_t N, typename S>
    void alanlar(od::object &o, S &&sira, quint32 kacisliOlabilir, std::array<Ham, N> &a)
    {
        for (auto alan : o) {
            tamam(alan.error());
            od::field &f = alan.value_unsafe();
            const int i = sira(anahtarMetni(f));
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
                    a[size_t(i)] = duz(tam && t != std::string_view("-0") ? t : sayi(t));
                continue;
            }
            if (i >= 0)
                oku(v, 3, (kacisliOlabilir >> i) & 1, a[size_t(i)]);
            else
                gec(v, 3);
        }
    }

private:
    std::string_view kokJetonu();

    // An object keyed by index, read again as the array it stands for; the
    // new root's token.
    std::string_view nesneyiDiziyeCevir();

    // Nothing may follow the root value.
    void sonaKadar();

    // A root that is a single number, text, true, false or null: null is a
    // list with nothing in it, the others an error (a text is its message).
    void kokSkaleri(std::string_view t);

    // Nesting as deep as the document parser allows.
    static void derinlik(int d)
    {
        if (d > 1024)
            hata(simdjson::DEPTH_ERROR);
    }

    // A string, checked. Its text is its own bytes when it has no escape;
    // with one-letter escapes only, the bytes as sent if the caller takes
    // them (kacisliOlabilir); else what the parser unescapes. A string the
    // iterator passes over while a colon follows it would be taken for a key,
    // which is not valid JSON where a value stands.
    Q_NEVER_INLINE void metin(od::value &v, std::string_view t, bool kacisliOlabilir, Ham &h);

    static void sayiDenetimi(std::string_view t);

    // A number's text form as a script writes it: integers keep the digits
    // sent (also past 64 bits), "-0" is "0", other numbers go through a
    // double; one past a double's range keeps the digits sent, one below it
    // is 0.
    std::string_view sayi(std::string_view t);

    static void atom(std::string_view t, std::string_view beklenen, simdjson::error_code e);

    Q_NEVER_INLINE void oku(od::value &v, int d, bool kacisliOlabilir, Ham &h);

    // An array's text form: its elements' text forms joined by ",".
    void diziMetni(od::value &v, int d, std::string &out);

    // Checks a value nothing keeps.
    Q_NEVER_INLINE void gec(od::value &v, int d);

    std::string_view sakla(std::string s) { return m_saklanan.emplace_back(std::move(s)); }

    QByteArray m_govde;
    simdjson::padded_string m_kopya;
    const char *m_son = nullptr;
    od::document m_belge;
    std::deque<std::string> m_saklanan;
};

// A key against a known one: a compare of fixed size, which the compiler
// writes out in place.
template <size_t N>
inline bool esit(std::string_view k, const char (&s)[N])
{
    return k.size() == N - 1 && std::memcmp(k.data(), s, N - 1) == 0;
}

} // namespace XtreamOkur

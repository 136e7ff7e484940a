#pragma once

// The text store of the catalogue reader: UTF-8 to UTF-16 decoding (16 bytes
// at a time where SSE2 is there), the pool of repeated short texts, and the
// block allocator that lets hundreds of thousands of texts share a few
// allocations. Everything a list reader hands out as a QString is built
// here. This is the part that leans on Qt's own string data layout (the
// array header and its reference count), so it is kept apart from the JSON
// walking and tested on its own.

#include <QArrayData>
#include <QString>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace XtreamOkur {

// File-local in every reader file that includes it: the compiler then
// inlines these as freely as it does a file's own helpers (measured: with
// shared definitions the film list read about 5 % slower).
namespace {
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
inline const QString &bosMetin()
{
    static const QString bos = QStringLiteral("");
    return bos;
}

// Trims in place: no copy when nothing is cut, and none when something is
// (the text's own block is kept).
inline QString kirp(QString s)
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

// letters more (blocks are written whole). A catalogue is mostly short
// ASCII texts (ids, addresses, extensions, digits), widened 16 bytes at a
// time, and names in Latin letters with some two-byte letters (Turkish,
// most European languages), decoded without a branch per letter. Gives the
// number of letters, or -1 for a text this cannot decode (three- and
// four-byte letters, anything malformed): those go to the general
// converter. `dolgulu` tells that readable bytes follow the text (the
// body's rest and its padding), so blocks may run past its end.
inline qsizetype utf16Yaz(std::string_view s, bool dolgulu, char16_t *h)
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
            const __m128i fazla = _mm_or_si128(_mm_cmpeq_epi8(_mm_and_si128(c, _mm_set1_epi8(char(0xFE))), ustIki),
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
inline QString qs(std::string_view s, bool dolgulu = false)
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

// Short byte runs compared in line (no library call for a few bytes).
inline bool esitBaytlar(const char *a, std::string_view b)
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

// A string with one-letter escapes unescaped into h (room for its bytes and
// 16 letters more) when it is all ASCII, as web addresses with "\/" are;
// -1 otherwise. The string lies in the body, so its padding may be read.
inline qsizetype kacisliAscii(const char *s, qsizetype n, char16_t *h)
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

    // The text of a JSON string's bytes as sent, one-letter escapes still in
    // it (no \u escapes): ASCII ones are unescaped straight into the block,
    // others through UTF-8 first. The string lies in a body with padding
    // behind it.
    QString kacisli(std::string_view s, bool kirpilsin = false) { return alan(s, true, true, kirpilsin); }

    // A field's text as a JSON walk keeps it: a string's own bytes
    // (`metinMi`: the body's padding follows them) or another value's text
    // form, with one-letter escapes still in it when `kacisliMi`.
    QString alan(std::string_view s, bool metinMi, bool kacisliMi, bool kirpilsin = false)
    {
        if (!kacisliMi)
            return metin(s, metinMi, kirpilsin);
        const qsizetype n = qsizetype(s.size());
        if (char16_t *h = yer(n)) {
            const qsizetype j = kacisliAscii(s.data(), n, h);
            if (j >= 0)
                return ver(h, j, kirpilsin);
        }
        std::string utf8;
        utf8.reserve(size_t(n));
        for (qsizetype i = 0; i < n; ++i) {
            if (s[size_t(i)] == '\\')
                utf8 += tekHarfKacisi(s[size_t(++i)]);
            else
                utf8 += s[size_t(i)];
        }
        return metin(std::string_view(utf8), false, kirpilsin);
    }

private:
    using Blok = QTypedArrayData<char16_t>;
    static constexpr qsizetype ilkBlok = 1024, enBuyukBlok = 16 * 1024; // letters
    static constexpr qsizetype blokPayi = 16 + 1;                       // block writes past a text, its zero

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

} // namespace

} // namespace XtreamOkur

#include "xtream_okur.h"

#include "ag.h"
#include "json_okuyucu.h"

#include <simdjson.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

using namespace std::string_view_literals;

// The reader: preparing a body, the two parses, what makes an answer no
// list, and the on-demand walk over a list answer. What a record keeps of
// the values is the record readers' (xtream_kayitlari.cpp); the texts they
// hand out are built by the text store (metin_deposu.h).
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
            while (j < n
                   && (std::isdigit(static_cast<unsigned char>(p[j])) || p[j] == '-' || p[j] == '+' || p[j] == '.'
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

} // namespace

// The document lives in the thread's parser until the next parse there.
void ayristir(const QByteArray &govde, Belge &b)
{
    const size_t n = size_t(govde.size());
    // The parser reads a little past the end: parse in place only when that
    // room belongs to the array.
    // (data_ptr() has no const form; it only reads here and never detaches.)
    const bool dolgulu
        = const_cast<QByteArray &>(govde).data_ptr().freeSpaceAtEnd() >= qsizetype(simdjson::SIMDJSON_PADDING);
    auto hata = ortakAyristirici().parse(govde.constData(), n, !dolgulu).get(b.kok);
    if (hata == simdjson::NUMBER_ERROR) {
        const simdjson::padded_string yeni = sayilariMetneCevir(govde.constData(), n);
        if (!ortakAyristirici().parse(yeni).get(b.kok))
            return;
    }
    if (hata)
        throw JsonHatasi(simdjson::error_message(hata));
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

Alan anahtar(dom::object o, std::string_view k)
{
    Alan a;
    for (const dom::key_value_pair kv : o) {
        if (kv.key == k)
            a = Alan{kv.value, true};
    }
    return a;
}

od::parser &okuyucuAyristirici()
{
    thread_local od::parser p;
    return p;
}

void ayristiriciyiBirak()
{
    okuyucuAyristirici() = od::parser{};
}

[[noreturn]] void hata(simdjson::error_code e)
{
    throw JsonHatasi(simdjson::error_message(e));
}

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

JsonOkuyucu::JsonOkuyucu(const QByteArray &govde)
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

JsonOkuyucu::~JsonOkuyucu()
{
    // A parser grown for a whole catalogue holds several times that
    // catalogue's size, tens of megabytes, that no later answer on this
    // thread needs: the big lists come once per sign-in, each on a thread of
    // its own, and the pool thread lives on decoding pictures. Small
    // answers keep their parser, and so its pages.
    constexpr size_t buyukGovde = 4 * 1024 * 1024;
    if (okuyucuAyristirici().capacity() > buyukGovde)
        ayristiriciyiBirak();
}

std::string_view JsonOkuyucu::nesneyiDiziyeCevir()
{
    // Rare and usually small: worked out on a whole document, then read from
    // its array text like any array answer.
    m_kopya = simdjson::padded_string(nesneDizisi(m_govde));
    m_son = m_kopya.data() + m_kopya.size();
    tamam(okuyucuAyristirici().iterate(m_kopya).get(m_belge));
    return kokJetonu();
}

std::string_view JsonOkuyucu::kokJetonu()
{
    std::string_view kok;
    tamam(m_belge.raw_json_token().get(kok));
    if (kok.empty())
        hata(simdjson::TAPE_ERROR);
    return kok;
}

void JsonOkuyucu::sonaKadar()
{
    const char *yer = nullptr;
    if (m_belge.current_location().get(yer) != simdjson::OUT_OF_BOUNDS)
        hata(simdjson::TRAILING_CONTENT);
}

void JsonOkuyucu::kokSkaleri(std::string_view t)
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

void JsonOkuyucu::metin(od::value &v, std::string_view t, bool kacisliOlabilir, Ham &h)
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

void JsonOkuyucu::sayiDenetimi(std::string_view t)
{
    bool tam = false;
    if (!sayiMi(t, tam))
        hata(simdjson::NUMBER_ERROR);
}

std::string_view JsonOkuyucu::sayi(std::string_view t)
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

void JsonOkuyucu::atom(std::string_view t, std::string_view beklenen, simdjson::error_code e)
{
    if (t != beklenen)
        hata(e);
}

void JsonOkuyucu::oku(od::value &v, int d, bool kacisliOlabilir, Ham &h)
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

void JsonOkuyucu::diziMetni(od::value &v, int d, std::string &out)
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

void JsonOkuyucu::gec(od::value &v, int d)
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
            anahtarMetni(f);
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

ListeDegil::ListeDegil(Neden neden, std::string ayrinti)
    : JsonHatasi(neden == Neden::Reddedildi  ? "account refused"
                     : neden == Neden::Hesap ? "account not usable: " + ayrinti
                                             : "not a list: " + ayrinti)
    , m_neden(neden)
    , m_ayrinti(std::move(ayrinti))
{}

// The network thread leaves room for the padding behind a catalogue's body.
static_assert(Ag::govdeBoslugu >= qsizetype(simdjson::SIMDJSON_PADDING));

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

} // namespace XtreamOkur

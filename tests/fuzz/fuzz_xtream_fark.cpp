// The catalogue's list readers against a plain reader written from their
// rules on nlohmann::json's event parser: for every body both accept, the
// records are the same; a body the plain reader takes as valid JSON the list
// readers must take too (as records, or as no list for the same reason).
// The fast reader's blocks, pool, escapes kept as sent and SIMD decoding all
// have to come out as this slow, obvious code does.
#include "xtream_okur.h"

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A JSON value kept with what the rules need: its kind and, for scalars, its
// text form as a script writes it.
struct Deger {
    enum class Tur { Bos, Metin, Sayi, Mantik, Dizi, Nesne } tur = Tur::Bos;
    std::string metin;                // scalars
    std::vector<Deger> dizi;          // an array's elements, an object's values
    std::vector<std::string> anahtar; // an object's keys, in order, repeats kept

    // The value of a key: the last one when it is repeated.
    const Deger *alan(const std::string &k) const
    {
        const Deger *d = nullptr;
        for (size_t i = 0; i < anahtar.size(); ++i) {
            if (anahtar[i] == k)
                d = &dizi[i];
        }
        return d;
    }
};

// A double as Number-to-String writes it.
std::string ondalik(double d)
{
    if (d == 0)
        return "0";
    char buf[64];
    const double a = std::fabs(d);
    if (a >= 1e-7 && a < 1e21) {
        const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
        return std::string(buf, r.ptr);
    }
    const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    std::string s(buf, r.ptr);
    const size_t e = s.find('e');
    std::string us = s.substr(e + 2);
    us.erase(0, std::min(us.find_first_not_of('0'), us.size() - 1));
    return s.substr(0, e + 2) + us;
}

bool tamsayiMetni(const std::string &s)
{
    return s.find_first_of(".eE") == std::string::npos;
}

// Builds the tree from the parser's events.
class Kurucu : public nlohmann::json_sax<nlohmann::json>
{
public:
    Deger kok;
    size_t enDerin = 0;

    bool null() override { return skaler(Deger::Tur::Bos, {}); }
    bool boolean(bool b) override { return skaler(Deger::Tur::Mantik, b ? "true" : "false"); }
    bool number_integer(number_integer_t n) override { return skaler(Deger::Tur::Sayi, std::to_string(n)); }
    bool number_unsigned(number_unsigned_t n) override { return skaler(Deger::Tur::Sayi, std::to_string(n)); }
    bool number_float(number_float_t d, const string_t &s) override
    {
        // Integers past 64 bits keep the digits sent; a value past a
        // double's range never gets here (the parser refuses it).
        return skaler(Deger::Tur::Sayi, tamsayiMetni(s) ? s : ondalik(d));
    }
    bool string(string_t &s) override { return skaler(Deger::Tur::Metin, s); }
    bool binary(binary_t &) override { return false; }
    bool start_object(std::size_t) override { return ac(Deger::Tur::Nesne); }
    bool key(string_t &k) override
    {
        m_anahtar.back() = k;
        return true;
    }
    bool end_object() override { return kapat(); }
    bool start_array(std::size_t) override { return ac(Deger::Tur::Dizi); }
    bool end_array() override { return kapat(); }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override { return false; }

private:
    bool skaler(Deger::Tur tur, std::string metin)
    {
        Deger d;
        d.tur = tur;
        d.metin = std::move(metin);
        ekle(std::move(d));
        return true;
    }
    bool ac(Deger::Tur tur)
    {
        m_yigin.emplace_back();
        m_yigin.back().tur = tur;
        m_anahtar.emplace_back();
        enDerin = std::max(enDerin, m_yigin.size());
        return true;
    }
    bool kapat()
    {
        Deger d = std::move(m_yigin.back());
        m_yigin.pop_back();
        m_anahtar.pop_back();
        ekle(std::move(d));
        return true;
    }
    void ekle(Deger d)
    {
        if (m_yigin.empty()) {
            kok = std::move(d);
        } else if (m_yigin.back().tur == Deger::Tur::Dizi) {
            m_yigin.back().dizi.push_back(std::move(d));
        } else {
            m_yigin.back().anahtar.push_back(m_anahtar.back());
            m_yigin.back().dizi.push_back(std::move(d));
        }
    }
    std::vector<Deger> m_yigin;
    std::vector<std::string> m_anahtar;
};

// The text form: null, objects and absent keys give "", arrays their
// elements' forms joined by ",".
std::string metin(const Deger *d)
{
    if (!d)
        return {};
    switch (d->tur) {
    case Deger::Tur::Bos:
    case Deger::Tur::Nesne:
        return {};
    case Deger::Tur::Dizi: {
        std::string s;
        for (size_t i = 0; i < d->dizi.size(); ++i) {
            if (i)
                s += ',';
            s += metin(&d->dizi[i]);
        }
        return s;
    }
    default:
        return d->metin;
    }
}

QString q(const std::string &s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Trimmed as a script trims: its white space and line terminators.
QString kirpik(const std::string &s)
{
    static const std::u16string bosluklar = u"\t\n\v\f\r \u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006"
                                            u"\u2007\u2008\u2009\u200A\u2028\u2029\u202F\u205F\u3000\uFEFF";
    const QString t = q(s);
    qsizetype bas = 0, son = t.size();
    while (bas < son && bosluklar.find(t.at(bas).unicode()) != std::u16string::npos)
        ++bas;
    while (son > bas && bosluklar.find(t.at(son - 1).unicode()) != std::u16string::npos)
        --son;
    return t.mid(bas, son - bas);
}

bool dolu(const Deger *d)
{
    return d && d->tur != Deger::Tur::Bos;
}

// Why a root that is an object not keyed by index is no list.
XtreamOkur::ListeDegil listeDegil(const Deger &o)
{
    using Neden = XtreamOkur::ListeDegil::Neden;
    const auto reddedildi = [](const Deger *auth) {
        const std::string m = metin(auth);
        return dolu(auth) && (XtreamOkur::tamsayi(m) == 0 || m == "false");
    };
    if (const Deger *bilgi = o.alan("user_info"); bilgi && bilgi->tur == Deger::Tur::Nesne) {
        if (reddedildi(bilgi->alan("auth")))
            return {Neden::Reddedildi, {}};
        std::string durum = metin(bilgi->alan("status"));
        const auto bosluk = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        while (!durum.empty() && bosluk(durum.back()))
            durum.pop_back();
        while (!durum.empty() && bosluk(durum.front()))
            durum.erase(0, 1);
        std::string kucuk = durum;
        std::transform(kucuk.begin(), kucuk.end(), kucuk.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
        if (!durum.empty() && kucuk != "active")
            return {Neden::Hesap, durum};
        return {Neden::Hata, {}};
    }
    if (reddedildi(o.alan("auth")))
        return {Neden::Reddedildi, {}};
    for (const char *k : {"error", "message", "msg"}) {
        if (const Deger *d = o.alan(k); d && d->tur == Deger::Tur::Metin)
            return {Neden::Hata, d->metin};
    }
    return {Neden::Hata, {}};
}

// The objects of a list answer, or why it is no list.
using Ogeler = std::vector<const Deger *>;
std::optional<XtreamOkur::ListeDegil> ogeler(const Deger &kok, Ogeler &sonuc)
{
    switch (kok.tur) {
    case Deger::Tur::Bos:
        return std::nullopt;
    case Deger::Tur::Dizi:
        for (const Deger &d : kok.dizi) {
            if (d.tur == Deger::Tur::Nesne)
                sonuc.push_back(&d);
        }
        return std::nullopt;
    case Deger::Tur::Nesne: {
        // Keyed by index: the values in the order of their numbers.
        std::vector<std::pair<uint64_t, const Deger *>> sirali;
        for (size_t i = 0; i < kok.anahtar.size(); ++i) {
            const std::string &k = kok.anahtar[i];
            const Deger &d = kok.dizi[i];
            uint64_t n = 0;
            const auto r = std::from_chars(k.data(), k.data() + k.size(), n);
            if (k.empty() || r.ec != std::errc() || r.ptr != k.data() + k.size())
                return listeDegil(kok);
            sirali.emplace_back(n, &d);
        }
        std::stable_sort(sirali.begin(), sirali.end(), [](auto &a, auto &b) { return a.first < b.first; });
        for (const auto &[n, d] : sirali) {
            if (d->tur == Deger::Tur::Nesne)
                sonuc.push_back(d);
        }
        return std::nullopt;
    }
    case Deger::Tur::Metin:
        return XtreamOkur::ListeDegil(XtreamOkur::ListeDegil::Neden::Hata, kok.metin);
    default:
        return XtreamOkur::ListeDegil(XtreamOkur::ListeDegil::Neden::Hata, {});
    }
}

QList<Kategori> kategoriler(const Ogeler &l)
{
    QList<Kategori> s;
    for (const Deger *o : l) {
        const std::string id = metin(o->alan("category_id"));
        if (!id.empty())
            s.append(Kategori{q(id), q(metin(o->alan("category_name")))});
    }
    return s;
}

QList<Kanal> kanallar(const Ogeler &l)
{
    QList<Kanal> s;
    for (const Deger *o : l) {
        const std::string id = metin(o->alan("stream_id"));
        if (id.empty())
            continue;
        const Deger *tur = o->alan("stream_type");
        s.append(Kanal{q(id), kirpik(metin(o->alan("name"))), q(metin(o->alan("stream_icon"))),
                       q(metin(o->alan("category_id"))), q(metin(o->alan("epg_channel_id"))),
                       tur && tur->tur == Deger::Tur::Metin && tur->metin == "radio_streams"});
    }
    return s;
}

Afis afis(const Deger &o, bool dizi, bool yeni)
{
    Afis f;
    f.id = q(metin(o.alan(dizi ? "series_id" : "stream_id")));
    f.ad = yeni ? q(metin(o.alan("name"))) : kirpik(metin(o.alan("name")));
    f.resim = q(metin(o.alan(dizi ? "cover" : "stream_icon")));
    f.puan = XtreamOkur::puan(metin(o.alan("rating")));
    f.katId = q(metin(o.alan("category_id")));
    f.uzanti = dizi && !yeni ? QString() : q(metin(o.alan("container_extension")));
    const Deger *tarih = yeni ? (dolu(o.alan("added")) ? o.alan("added") : o.alan("last_modified"))
                              : o.alan(dizi ? "last_modified" : "added");
    f.eklenme = XtreamOkur::tamsayi(metin(tarih)).value_or(0);
    f.dizi = dizi;
    return f;
}

QList<Afis> afisler(const Ogeler &l, bool dizi)
{
    QList<Afis> s;
    for (const Deger *o : l) {
        if (!metin(o->alan(dizi ? "series_id" : "stream_id")).empty())
            s.append(afis(*o, dizi, false));
    }
    return s;
}

QList<Afis> sonlar(const Ogeler &l, bool dizi, qsizetype adet)
{
    QList<Afis> s;
    for (const Deger *o : l) {
        if (!metin(o->alan(dizi ? "series_id" : "stream_id")).empty())
            s.append(afis(*o, dizi, true));
    }
    std::stable_sort(s.begin(), s.end(), [](const Afis &a, const Afis &b) { return a.eklenme > b.eklenme; });
    return s.mid(0, adet);
}

[[noreturn]] void fark(const char *ne)
{
    std::fprintf(stderr, "the list reader and the plain reader differ: %s\n", ne);
    std::abort();
}

// The reader's answer against the plain one: the same records, or no list
// for the same reason.
template <typename F, typename T>
void karsilastir(const char *ad, F &&oku, const std::optional<XtreamOkur::ListeDegil> &degil, const T &beklenen)
{
    try {
        const auto sonuc = oku();
        if (degil)
            fark(ad);
        if (!(sonuc == beklenen))
            fark(ad);
    } catch (const XtreamOkur::ListeDegil &h) {
        if (!degil || h.neden() != degil->neden() || h.ayrinti() != degil->ayrinti())
            fark(ad);
    } catch (const XtreamOkur::JsonHatasi &) {
        fark(ad); // valid JSON refused
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *veri, size_t boyut)
{
    const QByteArray govde = XtreamOkur::hazirla(QByteArray(reinterpret_cast<const char *>(veri), qsizetype(boyut)));
    // A raw zero byte is never valid JSON, but the plain parser takes it for
    // the end of the input.
    if (govde.contains('\0'))
        return 0;
    Kurucu kurucu;
    const char *bas = govde.constData();
    if (!nlohmann::json::sax_parse(bas, bas + govde.size(), &kurucu))
        return 0;
    // Nesting deeper than the fast parser's limit is refused there by design.
    if (kurucu.enDerin > 1000)
        return 0;
    Ogeler l;
    const std::optional<XtreamOkur::ListeDegil> degil = ogeler(kurucu.kok, l);
    const Ogeler bos;
    const Ogeler &o = degil ? bos : l;
    const qsizetype adet = qsizetype(boyut % 5);
    karsilastir(
        "categories", [&] { return XtreamOkur::kategoriler(govde); }, degil, kategoriler(o));
    karsilastir(
        "channels", [&] { return XtreamOkur::kanallar(govde); }, degil, kanallar(o));
    karsilastir(
        "movies", [&] { return XtreamOkur::filmler(govde); }, degil, afisler(o, false));
    karsilastir(
        "series", [&] { return XtreamOkur::diziler(govde); }, degil, afisler(o, true));
    karsilastir(
        "newest movies", [&] { return XtreamOkur::sonlar(govde, false, adet); }, degil, sonlar(o, false, adet));
    karsilastir(
        "newest series", [&] { return XtreamOkur::sonlar(govde, true, adet); }, degil, sonlar(o, true, adet));
    karsilastir(
        "list and newest", [&] { return XtreamOkur::afislerVeSonlar(govde, true, adet); }, degil,
        std::pair{afisler(o, true), sonlar(o, true, adet)});
    karsilastir(
        "list and newest, read in runs",
        [&] { return XtreamOkur::afislerVeSonlar(govde, false, adet, qsizetype(boyut % 97)); }, degil,
        std::pair{afisler(o, false), sonlar(o, false, adet)});
    return 0;
}

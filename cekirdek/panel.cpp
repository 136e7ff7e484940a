/*
 * Supplies what exchanges with the panel share and runs the device sign-in on top of it. A sign-in
 * takes the list of bases, posts the identity form to each in turn, decodes the reply strictly and
 * returns the first one that is a JSON object; if none is, it builds an object of the same shape,
 * so callers read "durum" either way. The one piece of shared state is the replaceable source of
 * bases, consulted anew on each call.
 */
#include "panel.h"

#include "dil.h"
#include "kimlik.h"

#include <cmath>

using namespace Qt::StringLiterals;

#ifndef TOVARIN_PANEL_VARSAYILAN
#error "TOVARIN_PANEL_VARSAYILAN (the default panel origin) comes from the build"
#endif

namespace {

// Hands out a reference to the single stored function, so a replacement is seen by the next
// tabanlar() call. Being local, the static is constructed on first use, whatever the order in
// which other globals start.
std::function<QStringList()> &kaynak()
{
    static std::function<QStringList()> k;
    return k;
}

QString sayiMetni(double x)
{
    // Whole numbers are written without a fraction (5.0 is "5"), as the
    // panel's other clients print them.
    if (std::isfinite(x) && x == std::trunc(x) && std::fabs(x) < 1e21)
        return QString::number(qint64(x));
    if (std::isnan(x))
        return u"NaN"_s;
    // Seventeen significant digits are enough to read the same double back: 0.1 becomes
    // "0.10000000000000001".
    return QString::number(x, 'g', 17);
}

Json::Deger baglantiYok(const QString &hata)
{
    Json::Deger sonuc = Json::Deger::object();
    sonuc["durum"] = "baglanti_yok";
    sonuc["hata"] = Json::stdMetin(hata);
    return sonuc;
}

// Built outside the coroutine: g++ 12 rejects braced lists in coroutine bodies.
Ag::Form aktivasyonFormu()
{
    return Panel::kimlikFormu({{u"surum"_s, QString::fromLatin1(Panel::surumAlani)}});
}

} // namespace

namespace Panel {

QString varsayilanTaban()
{
    return QStringLiteral(TOVARIN_PANEL_VARSAYILAN);
}

QStringList tabanlar()
{
    // An empty std::function tests false, which is how clearing the source brings the environment
    // and the default back.
    if (const auto &k = kaynak())
        return k();
    const QString ortam = qEnvironmentVariable("ZELVOR_PANEL");
    if (!ortam.isEmpty())
        return {ortam};
    return {varsayilanTaban()};
}

void tabanKaynagi(std::function<QStringList()> yeni)
{
    kaynak() = std::move(yeni);
}

QHash<QString, QString> uaBaslik()
{
    return {{u"User-Agent"_s, QString::fromLatin1(Ag::yayinKimligi)}};
}

Ag::Form kimlikFormu(const Ag::Form &ek)
{
    Ag::Form f{{u"mac"_s, Kimlik::mac()}, {u"key"_s, Kimlik::key()}, {u"belirtec"_s, Kimlik::belirtec()}};
    f.append(ek);
    return f;
}

QUrl adres(const QString &taban, const QString &yol)
{
    return QUrl(taban + yol);
}

Json::Deger cozumle(const QByteArray &govde)
{
    // Strict first, so that a malformed byte fails as such even inside a
    // text the parser would otherwise take.
    if (!Ag::gecerliUtf8(govde.constData(), govde.size()))
        Ag::katiUtf8(govde);
    try {
        return Json::Deger::parse(govde.constBegin(), govde.constEnd());
    } catch (const Json::Deger::exception &e) {
        // Parser errors are rethrown as the network layer's type, so bad UTF-8 and bad JSON reach
        // callers alike.
        throw Ag::AgHatasi(Ag::AgHatasi::Tur::Bicim, QString::fromUtf8(e.what()));
    }
}

QString metinHali(const Json::Deger &d)
{
    if (d.is_string())
        return Json::qMetin(d.get_ref<const std::string &>());
    if (d.is_null() || d.is_discarded())
        return u"null"_s;
    if (d.is_boolean())
        return d.get<bool>() ? u"true"_s : u"false"_s;
    // Unsigned values also count as integers here, so they are told apart first:
    // 18446744073709551615 would not fit in qint64.
    if (d.is_number_integer())
        return d.is_number_unsigned() ? QString::number(d.get<quint64>()) : QString::number(d.get<qint64>());
    if (d.is_number_float())
        return sayiMetni(d.get<double>());
    return QString::fromUtf8(Json::yaz(d));
}

QString alan(const Json::Deger &o, const char *anahtar, const QString &yoksa)
{
    if (!o.is_object())
        return yoksa;
    const auto it = o.find(anahtar);
    // Only an absent key gives `yoksa`; a key present with null goes through metinHali and reads
    // "null".
    return it == o.end() ? yoksa : metinHali(*it);
}

std::optional<qint64> tamSayi(const QString &s)
{
    const qsizetype bas = (s.startsWith(u'-') || s.startsWith(u'+')) ? 1 : 0;
    // Turns away the empty text and a lone sign.
    if (bas >= s.size())
        return std::nullopt;
    // Checked by hand because toLongLong alone would accept surrounding blanks, as in " 5".
    for (qsizetype k = bas; k < s.size(); ++k) {
        if (s[k] < u'0' || s[k] > u'9')
            return std::nullopt;
    }
    bool tamam = false;
    const qint64 n = s.toLongLong(&tamam, 10);
    // Digits alone can still overflow: "9223372036854775808" is one past the largest qint64.
    if (!tamam)
        return std::nullopt;
    return n;
}

QCoro::Task<Json::Deger> aktivasyon()
{
    std::optional<QString> sonHata;
    const QStringList liste = tabanlar();
    for (const QString &taban : liste) {
        try {
            // The status code is not judged: the panel answers its refusals
            // (403 with "pasif", …) with the same kind of object.
            const Ag::Yanit y = co_await Ag::gonder(adres(taban, u"/api/v1/aktivasyon"_s), aktivasyonFormu(),
                                                    QByteArray(Ag::panelKimligi), aktivasyonSuresi);
            Json::Deger d = cozumle(y.govde);
            // A reply that parses but is no object moves on to the next base and leaves sonHata as
            // it was.
            if (d.is_object())
                co_return d;
        } catch (const std::exception &e) {
            sonHata = QString::fromUtf8(e.what());
        }
    }
    co_return baglantiYok(sonHata.value_or(u"null"_s));
}

QString mesaj(const QString &durum)
{
    if (durum == u"kayitli_degil")
        return dil(u"Cihaz kayıtlı değil ya da KEY eşleşmiyor. MAC + KEY'i panele girin."_s);
    if (durum == u"pasif")
        return dil(u"Abonelik pasif. Yöneticinize başvurun."_s);
    if (durum == u"atanmamis")
        return dil(u"Cihaz kayıtlı ama yayın kaynağı atanmamış."_s);
    if (durum == u"baglanti_yok")
        return dil(u"Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin."_s);
    return dil(u"Beklenmeyen yanıt: {0}"_s, durum);
}

} // namespace Panel

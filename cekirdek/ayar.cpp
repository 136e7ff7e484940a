#include "ayar.h"

#include "dil.h"
#include "gunluk.h"
#include "json.h"
#include "metin.h"
#include "tercihler.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString belgeAnahtari = u"ayar"_s;
const QStringList oranlar{u"sigdir"_s, u"doldur"_s, u"uzat"_s};
const QStringList diller{u"tr"_s, u"en"_s, u"fr"_s, u"de"_s};

QString korumaliSifre(const QByteArray &tuz, const QString &sifre)
{
    const QByteArray ozet = QCryptographicHash::hash(QByteArray(tuz + sifre.toUtf8()), QCryptographicHash::Sha256);
    return QString::fromLatin1(tuz.toHex()) + u':' + QString::fromLatin1(ozet.toHex());
}

bool yalnizRakam(const QString &s)
{
    return !s.isEmpty() && std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Compares without stopping at the first difference, so the time taken says
// nothing about how much of a guess was right.
bool esitSabitSure(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char fark = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        fark |= static_cast<unsigned char>(a[i] ^ b[i]);
    return fark == 0;
}

// A text or nothing: missing and null give "", any other kind stops reading.
QString metinYaDaBos(const Json::Deger &o, const char *anahtar)
{
    const auto it = o.find(anahtar);
    if (it == o.end() || it->is_null())
        return {};
    if (!it->is_string())
        throw std::domain_error(std::string(anahtar) + " metin değil");
    return Json::qMetin(it->get_ref<const std::string &>());
}

} // namespace

Ayar &Ayar::ortak()
{
    static Ayar a;
    return a;
}

QCoro::Task<> Ayar::yukle()
{
    yukle(co_await TercihDeposu::al());
}

void Ayar::yukle(std::shared_ptr<TercihDeposu> depo)
{
    m_depo = std::move(depo);
    try {
        const Json::Deger o = Json::oku(m_depo->oku(belgeAnahtari).value_or(u"{}"_s));
        if (!o.is_object())
            throw std::domain_error("ayar belgesi nesne değil");
        const auto deger = [&o](const char *anahtar) {
            const auto it = o.find(anahtar);
            return it == o.end() ? Json::Deger() : *it;
        };

        bicim = deger("bicim") == "m3u8" ? u"m3u8"_s : u"ts"_s;
        donanim = deger("donanim") != Json::Deger(false);
        const Json::Deger o_oran = deger("oran");
        oran = o_oran.is_string() && oranlar.contains(Json::qMetin(o_oran.get<std::string>()))
            ? Json::qMetin(o_oran.get<std::string>())
            : u"sigdir"_s;
        const Json::Deger o_tampon = deger("tampon");
        if (o_tampon.is_number_unsigned())
            tampon = int(std::clamp<std::uint64_t>(o_tampon.get<std::uint64_t>(), 16, 256));
        else if (o_tampon.is_number_integer())
            tampon = int(std::clamp<std::int64_t>(o_tampon.get<std::int64_t>(), 16, 256));
        else
            tampon = 32;
        yetiskin = deger("yetiskin") == Json::Deger(true);
        sifre = metinYaDaBos(o, "sifre");
        sonRadyo = metinYaDaBos(o, "sonRadyo");
        const Json::Deger o_ses = deger("radyoSes");
        if (o_ses.is_null())
            radyoSes = 80;
        else if (o_ses.is_number())
            radyoSes = std::clamp(o_ses.get<double>(), 0.0, 100.0);
        else
            throw std::domain_error("radyoSes sayı değil");
        const Json::Deger o_dil = deger("arayuzDili");
        arayuzDili = o_dil.is_string() && diller.contains(Json::qMetin(o_dil.get<std::string>()))
            ? Json::qMetin(o_dil.get<std::string>())
            : QString();
    } catch (const std::exception &e) {
        qCInfo(lcAyar) << "ayar belgesi kısmen okunamadı, kalanlar varsayılan:" << e.what();
    }
    Dil::kur(arayuzDili);
}

QByteArray Ayar::belge() const
{
    Json::Deger o = Json::Deger::object();
    o["bicim"] = Json::stdMetin(bicim);
    o["donanim"] = donanim;
    o["oran"] = Json::stdMetin(oran);
    o["tampon"] = tampon;
    o["yetiskin"] = yetiskin;
    o["sifre"] = Json::stdMetin(sifre);
    o["sonRadyo"] = Json::stdMetin(sonRadyo);
    o["radyoSes"] = double(radyoSes); // always with a fraction: 80.0
    o["arayuzDili"] = Json::stdMetin(arayuzDili);
    return Json::yaz(o);
}

void Ayar::kaydet()
{
    if (!m_depo)
        return;
    // Nine small fields: cheaper to encode here than to copy them for the
    // writer thread.
    const QByteArray metin = belge();
    m_depo->yaz(belgeAnahtari, [metin] { return metin; });
}

bool Ayar::yetiskinMi(QStringView kategoriAdi)
{
    static const QRegularExpression desen(u"xxx|18[%1]*\\+|\\+[%1]*18|adult|yeti[sşŞ]kin|erotik|erotic|porn|🔞"_s.arg(
        Metin::boslukSinifi));
    return desen.match(Metin::asciiKucuk(kategoriAdi.toString())).hasMatch();
}

QString Ayar::oranAdi(const QString &deger)
{
    if (deger == u"doldur")
        return dil(u"Doldur (kırp)"_s);
    if (deger == u"uzat")
        return dil(u"Ekrana yay"_s);
    return dil(u"Sığdır (oranı koru)"_s);
}

QString Ayar::sonrakiOran()
{
    const qsizetype i = oranlar.indexOf(oran);
    oran = i < 0 ? oranlar[0] : oranlar[(i + 1) % oranlar.size()];
    kaydet();
    return oran;
}

bool Ayar::sifreVar() const
{
    return !sifre.isEmpty();
}

bool Ayar::sifreDogru(const QString &girilen)
{
    if (sifre.isEmpty())
        return false;
    if (yalnizRakam(sifre)) {
        // A password kept in plain by an older version: upgrade it on the
        // first right answer.
        if (girilen != sifre)
            return false;
        sifreAyarla(girilen);
        return true;
    }
    const QStringList parcalar = sifre.split(u':');
    if (parcalar.size() != 2)
        return false;
    const QByteArray tuz = QByteArray::fromHex(parcalar[0].toLatin1());
    const QString beklenen = korumaliSifre(tuz, girilen);
    return esitSabitSure(beklenen.toLatin1(), sifre.toLatin1());
}

void Ayar::sifreAyarla(const QString &yeni)
{
    if (yeni.isEmpty()) {
        sifre.clear();
    } else {
        QByteArray tuz(16, Qt::Uninitialized);
        QRandomGenerator::system()->generate(tuz.begin(), tuz.end());
        sifre = korumaliSifre(tuz, yeni);
    }
    kaydet();
}

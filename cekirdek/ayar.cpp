/*
 * Keeps the user's settings in memory and mirrors them as one JSON document in a TercihDeposu.
 * Loading assigns the fields directly, so it neither saves nor signals; the setters go through
 * _ayarla, which stores the value, writes the whole document and then signals a real change. Until
 * yukle has supplied a store, changes live in memory only. The parental password is held as salted
 * hash text, and checking it can itself cause a save.
 */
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
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString belgeAnahtari = u"ayar"_s;
const QStringList diller{u"tr"_s, u"en"_s, u"fr"_s, u"de"_s};

// Gives "salt:hash" in lower-case hex, the hash being SHA-256 over the salt bytes followed by the
// UTF-8 password. A 16-byte salt makes 32 + 1 + 64 = 97 characters whatever the password;
// sifreDogru relies on the colon to split the text again.
QString korumaliSifre(const QByteArray &tuz, const QString &sifre)
{
    const QByteArray ozet = QCryptographicHash::hash(QByteArray(tuz + sifre.toUtf8()), QCryptographicHash::Sha256);
    return QString::fromLatin1(tuz.toHex()) + u':' + QString::fromLatin1(ozet.toHex());
}

bool yalnizRakam(const QString &s)
{
    // The empty check is needed because all_of is true for an empty range. Only ASCII digits
    // count, not those of other scripts.
    return !s.isEmpty() && std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Compares without stopping at the first difference, so the time taken says
// nothing about how much of a guess was right.
bool esitSabitSure(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Collects the differing bits of all byte pairs; it stays 0 only if every pair is equal.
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

Ayar::Ayar(QObject *parent)
    : QObject(parent)
{}

Ayar &Ayar::ortak()
{
    static Ayar a;
    return a;
}

template <typename T>
void Ayar::_ayarla(T &alan, const T &deger, void (Ayar::*sinyal)())
{
    // Compared before the assignment, which would otherwise hide the change. The save happens even
    // for an equal value, and before the signal, so a slot that reads the setting finds it already
    // updated.
    const bool degisti = alan != deger;
    alan = deger;
    kaydet();
    if (degisti)
        Q_EMIT(this->*sinyal)();
}

void Ayar::bicimAyarla(YayinBicimi bicim)
{
    _ayarla(m_bicim, bicim, &Ayar::bicimDegisti);
}

void Ayar::donanimAyarla(bool acik)
{
    _ayarla(m_donanim, acik, &Ayar::donanimDegisti);
}

void Ayar::oranAyarla(ResimOrani oran)
{
    _ayarla(m_oran, oran, &Ayar::oranDegisti);
}

ResimOrani Ayar::sonrakiOran()
{
    oranAyarla(sonraki(m_oran));
    return m_oran;
}

void Ayar::tamponAyarla(int mib)
{
    _ayarla(m_tampon, std::clamp(mib, tamponEnAz, tamponEnCok), &Ayar::tamponDegisti);
}

void Ayar::yetiskinAyarla(bool acik)
{
    _ayarla(m_yetiskin, acik, &Ayar::yetiskinDegisti);
}

void Ayar::sonRadyoAyarla(const QString &sid)
{
    _ayarla(m_sonRadyo, sid, &Ayar::sonRadyoDegisti);
}

void Ayar::radyoSesAyarla(double ses)
{
    // A value that is no number at all keeps the volume it had.
    _ayarla(m_radyoSes, std::isfinite(ses) ? std::clamp(ses, 0.0, 100.0) : m_radyoSes, &Ayar::radyoSesDegisti);
}

void Ayar::arayuzDiliAyarla(const QString &kod)
{
    // An unknown code is stored as the empty text, the same fallback yukle uses.
    _ayarla(m_arayuzDili, diller.contains(kod) ? kod : QString(), &Ayar::arayuzDiliDegisti);
}

QCoro::Task<> Ayar::yukle()
{
    yukle(co_await TercihDeposu::al());
}

void Ayar::yukle(std::shared_ptr<TercihDeposu> depo)
{
    // Set before reading, so that later changes are saved even if the document turns out to be
    // unreadable.
    m_depo = std::move(depo);
    try {
        // A missing document is read as an empty object, which gives the defaults below without an
        // exception.
        const Json::Deger o = Json::oku(m_depo->oku(belgeAnahtari).value_or(u"{}"_s));
        if (!o.is_object())
            throw std::domain_error("ayar belgesi nesne değil");
        const auto deger = [&o](const char *anahtar) {
            const auto it = o.find(anahtar);
            return it == o.end() ? Json::Deger() : *it;
        };

        // A word of a vocabulary: exactly one of its stored words, or nothing.
        const auto kelimesi = [&deger](const char *anahtar) {
            const Json::Deger d = deger(anahtar);
            return d.is_string() ? Json::qMetin(d.get<std::string>()) : QString();
        };
        m_bicim = kelimeden<YayinBicimi>(kelimesi("bicim")).value_or(YayinBicimi::Ts);
        // On unless the document holds a literal false, so a missing key or another kind of value
        // means on. The adult setting below is the reverse: only a literal true turns it on.
        m_donanim = deger("donanim") != Json::Deger(false);
        m_oran = kelimeden<ResimOrani>(kelimesi("oran")).value_or(ResimOrani::Sigdir);
        const Json::Deger o_tampon = deger("tampon");
        // Unsigned is tested first because is_number_integer is true for it as well. A number
        // above the signed 64-bit range would turn negative when read as signed and be clamped to
        // the minimum instead of the maximum.
        if (o_tampon.is_number_unsigned())
            m_tampon = int(std::clamp<std::uint64_t>(o_tampon.get<std::uint64_t>(), tamponEnAz, tamponEnCok));
        else if (o_tampon.is_number_integer())
            m_tampon = int(std::clamp<std::int64_t>(o_tampon.get<std::int64_t>(), tamponEnAz, tamponEnCok));
        else
            m_tampon = tamponVarsayilan;
        m_yetiskin = deger("yetiskin") == Json::Deger(true);
        // From here on a value of the wrong kind can throw. The fields already read keep their new
        // values, while those after the bad one stay as they were before the call.
        m_sifre = metinYaDaBos(o, "sifre");
        m_sonRadyo = metinYaDaBos(o, "sonRadyo");
        const Json::Deger o_ses = deger("radyoSes");
        if (o_ses.is_null())
            m_radyoSes = 80;
        else if (o_ses.is_number())
            m_radyoSes = std::clamp(o_ses.get<double>(), 0.0, 100.0);
        else
            throw std::domain_error("radyoSes sayı değil");
        const QString dil = kelimesi("arayuzDili");
        m_arayuzDili = diller.contains(dil) ? dil : QString();
    } catch (const std::exception &e) {
        qCInfo(lcAyar) << "ayar belgesi kısmen okunamadı, kalanlar varsayılan:" << e.what();
    }
    // Outside the try block, so the interface language is set up even when reading stopped early.
    Dil::kur(m_arayuzDili);
}

QByteArray Ayar::belge() const
{
    // Built from nothing on each save: a key in the stored document that is not listed here is
    // gone after the next write.
    Json::Deger o = Json::Deger::object();
    o["bicim"] = Json::stdMetin(kelime(m_bicim));
    o["donanim"] = m_donanim;
    o["oran"] = Json::stdMetin(kelime(m_oran));
    o["tampon"] = m_tampon;
    o["yetiskin"] = m_yetiskin;
    o["sifre"] = Json::stdMetin(m_sifre);
    o["sonRadyo"] = Json::stdMetin(m_sonRadyo);
    o["radyoSes"] = double(m_radyoSes); // always with a fraction: 80.0
    o["arayuzDili"] = Json::stdMetin(m_arayuzDili);
    return Json::yaz(o);
}

void Ayar::kaydet()
{
    if (!m_depo)
        return;
    // Nine small fields: cheaper to encode here than to copy them for the
    // writer thread.
    const QByteArray metin = belge();
    // The closure carries finished bytes, so a setter called before the write takes place cannot
    // alter this snapshot.
    m_depo->yaz(belgeAnahtari, [metin] { return metin; });
}

bool Ayar::yetiskinMi(QStringView kategoriAdi)
{
    // Compiled once and searched for anywhere in the name. "18 +" and "+18" match, a bare "18"
    // does not.
    static const QRegularExpression desen(
        u"xxx|18[%1]*\\+|\\+[%1]*18|adult|yeti[sşŞ]kin|erotik|erotic|porn|🔞"_s.arg(Metin::boslukSinifi));
    return desen.match(Metin::asciiKucuk(kategoriAdi.toString())).hasMatch();
}

QString Ayar::oranAdi(ResimOrani oran)
{
    switch (oran) {
    case ResimOrani::Doldur:
        return dil(u"Doldur (kırp)"_s);
    case ResimOrani::Uzat:
        return dil(u"Ekrana yay"_s);
    case ResimOrani::Sigdir:
        break;
    }
    return dil(u"Sığdır (oranı koru)"_s);
}

bool Ayar::sifreVar() const
{
    return !m_sifre.isEmpty();
}

bool Ayar::sifreDogru(const QString &girilen)
{
    if (m_sifre.isEmpty())
        return false;
    // Protected text contains a colon, so text made of digits alone can only be a plain password.
    if (yalnizRakam(m_sifre)) {
        // A password kept in plain by an older version: upgrade it on the
        // first right answer.
        if (girilen != m_sifre)
            return false;
        sifreAyarla(girilen);
        return true;
    }
    const QStringList parcalar = m_sifre.split(u':');
    if (parcalar.size() != 2)
        return false;
    const QByteArray tuz = QByteArray::fromHex(parcalar[0].toLatin1());
    const QString beklenen = korumaliSifre(tuz, girilen);
    // The entered password was hashed with the stored salt, so the two full texts agree only if
    // the hashes do.
    return esitSabitSure(beklenen.toLatin1(), m_sifre.toLatin1());
}

void Ayar::sifreAyarla(const QString &yeni)
{
    // Stays empty for an empty password, which removes the protection: sifreVar is then false and
    // sifreDogru refuses any entry.
    QString korumali;
    if (!yeni.isEmpty()) {
        QByteArray tuz(16, Qt::Uninitialized);
        // Fills all 16 uninitialized bytes from the system generator. With a fresh salt per call,
        // setting the same password again still gives a different text and so emits sifreDegisti.
        QRandomGenerator::system()->generate(tuz.begin(), tuz.end());
        korumali = korumaliSifre(tuz, yeni);
    }
    _ayarla(m_sifre, korumali, &Ayar::sifreDegisti);
}

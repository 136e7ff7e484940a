#include "xtream.h"

#include "dil.h"
#include "iz.h"
#include "saat.h"
#include "xtream_okur.h"

#include <QCoroFuture>
#include <QIODevice>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Answers bigger than this are read on a pool thread: a whole catalogue takes
// tens to hundreds of milliseconds to read, far more than the interface may
// stall. Smaller ones are read at once, where a thread hop costs more.
constexpr qsizetype isParcacigiSiniri = 256 * 1024;

// The player API's body as the readers take it: malformed UTF-8 replaced,
// padding behind the data. For a whole catalogue this is tens of
// megabytes of scanning (and maybe a copy), so it runs where the reading runs.
QByteArray hazir(const QByteArray &govde)
{
    return XtreamOkur::hazirla(govde);
}

template <typename T>
struct Sonuc {
    T deger{};
    std::string hata;
    std::optional<XtreamOkur::ListeDegil> listeDegil;
    bool tamam = false;
};

// The failure of a list request whose answer was no list, in the user's
// language (the splash screen shows it inside its catalogue-failure line).
Ag::AgHatasi listeHatasi(const XtreamOkur::ListeDegil &h)
{
    using Neden = XtreamOkur::ListeDegil::Neden;
    const QString ayrinti = QString::fromStdString(h.ayrinti()).simplified().left(200);
    switch (h.neden()) {
    case Neden::Reddedildi:
        return Ag::AgHatasi(Ag::AgHatasi::Tur::Hesap,
                            dil(u"yayın hesabı reddedildi: kullanıcı adı ya da şifre geçersiz"_s));
    case Neden::Hesap: {
        const QString durum = ayrinti.toLower();
        if (durum == u"expired")
            return Ag::AgHatasi(Ag::AgHatasi::Tur::Hesap, dil(u"yayın hesabının süresi dolmuş"_s));
        if (durum == u"banned")
            return Ag::AgHatasi(Ag::AgHatasi::Tur::Hesap, dil(u"yayın hesabı engellenmiş"_s));
        if (durum == u"disabled")
            return Ag::AgHatasi(Ag::AgHatasi::Tur::Hesap, dil(u"yayın hesabı devre dışı"_s));
        return Ag::AgHatasi(Ag::AgHatasi::Tur::Hesap, dil(u"yayın hesabı kullanılamıyor, durumu: {0}"_s, ayrinti));
    }
    case Neden::Hata:
        break;
    }
    if (ayrinti.isEmpty())
        return Ag::AgHatasi(Ag::AgHatasi::Tur::Bicim, dil(u"yayın sunucusu liste yerine başka bir yanıt verdi"_s));
    return Ag::AgHatasi(Ag::AgHatasi::Tur::Bicim, dil(u"yayın sunucusu liste yerine hata verdi: {0}"_s, ayrinti));
}

// Runs a reader on the answer of the request `ad` and turns its JSON error
// into the request's failure. Only the list readers go to a pool thread;
// they touch nothing but the bytes they are given (no translation, no clock).
template <typename F>
auto oku(QLatin1StringView ad, QByteArray govde, F okur) -> QCoro::Task<decltype(okur(govde))>
{
    using T = decltype(okur(govde));
    const auto calistir = [ad](const QByteArray &b, const F &o) {
        Sonuc<T> s;
        const bool izle = Iz::acik();
        const QString etiket = !izle ? QString() : ad.isEmpty() ? u"player_api.php"_s : QString(ad);
        if (izle)
            Iz::not_("read start"_L1, u"%1, %2 B"_s.arg(etiket).arg(b.size()));
        try {
            s.deger = o(hazir(b));
            s.tamam = true;
        } catch (const XtreamOkur::ListeDegil &h) {
            s.listeDegil = h;
        } catch (const XtreamOkur::JsonHatasi &h) {
            s.hata = h.what();
        }
        if (izle)
            Iz::not_("read end"_L1, etiket);
        return s;
    };
    Sonuc<T> s;
    if (govde.size() < isParcacigiSiniri)
        s = calistir(govde, okur);
    else
        // The body goes with the task, so that its tens of megabytes are
        // freed on the pool thread too, not here when this frame ends.
        s = co_await QtConcurrent::run(calistir, std::move(govde), okur);
    if (s.listeDegil)
        throw listeHatasi(*s.listeDegil);
    if (!s.tamam)
        throw Ag::AgHatasi(Ag::AgHatasi::Tur::Bicim, QString::fromStdString(s.hata));
    co_return std::move(s.deger);
}

QString yuzde(const QString &s)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

Ag::Form eylem(const QString &e)
{
    return Ag::Form{{u"action"_s, e}};
}

Ag::Form eylemVeKimlik(const QString &e, const QString &anahtar, const QString &id)
{
    Ag::Form f = eylem(e);
    f.append({anahtar, id});
    return f;
}

} // namespace

Xtream::Xtream(QString taban, QString kullanici, QString sifre)
    : m_taban(std::move(taban))
    , m_kullanici(std::move(kullanici))
    , m_sifre(std::move(sifre))
{
    if (!m_taban.endsWith(u'/'))
        m_taban += u'/';
}

QUrl Xtream::adres(const Ag::Form &parametreler) const
{
    QString sorgu = u"username="_s + yuzde(m_kullanici) + u"&password="_s + yuzde(m_sifre);
    for (const auto &[ad, deger] : parametreler)
        sorgu += u'&' + yuzde(ad) + u'=' + yuzde(deger);
    QUrl u(m_taban + u"player_api.php"_s);
    u.setQuery(sorgu, QUrl::StrictMode);
    return u;
}

QCoro::Task<QByteArray> Xtream::_api(Ag::Form parametreler, int sn, Ag::Hat hat) const
{
    // Everything from `this` is taken before the first wait: the caller may
    // drop the client while the request runs.
    const QUrl hedef = adres(parametreler);
    // On a network thread: whole catalogues run to tens of megabytes.
    const Ag::Yanit y = co_await Ag::alArkada(hedef, QByteArray(Ag::yayinKimligi), std::chrono::seconds(sn), hat);
    y.tamam();
    co_return y.govde;
}

template <typename F>
auto Xtream::_liste(QLatin1StringView e, int sn, F okur, Ag::Hat hat) const -> QCoro::Task<decltype(okur(QByteArray()))>
{
    // In steps, not as one expression: written with the conditional and the
    // inner wait inside the awaited call's arguments, GCC 12's code corrupted
    // the heap here.
    const Ag::Form parametreler = e.isEmpty() ? Ag::Form() : eylem(e);
    QByteArray govde = co_await _api(parametreler, sn, hat);
    co_return co_await oku(e, std::move(govde), std::move(okur));
}

QCoro::Task<QList<Kategori>> Xtream::canliKategoriler() const
{
    return _liste("get_live_categories"_L1, 30, XtreamOkur::kategoriler);
}

QCoro::Task<QList<Kanal>> Xtream::canliKanallar() const
{
    return _liste("get_live_streams"_L1, 60, XtreamOkur::kanallar);
}

QCoro::Task<QVariantMap> Xtream::hesap() const
{
    return _liste(QLatin1StringView(), 30, XtreamOkur::hesap);
}

QCoro::Task<QList<Afis>> Xtream::_afisler(QLatin1StringView e, bool dizi) const
{
    try {
        const auto okur = [dizi](const QByteArray &b) { return XtreamOkur::sonlar(b, dizi); };
        co_return co_await _liste(e, 60, okur, Ag::Hat::Katalog);
    } catch (const std::exception &) {
        // The newest-items strips are optional content.
        co_return QList<Afis>();
    }
}

QCoro::Task<QList<Afis>> Xtream::sonFilmler() const
{
    return _afisler("get_vod_streams"_L1, false);
}

QCoro::Task<QList<Afis>> Xtream::sonDiziler() const
{
    return _afisler("get_series"_L1, true);
}

QCoro::Task<QList<Kategori>> Xtream::filmKategoriler() const
{
    return _liste("get_vod_categories"_L1, 30, XtreamOkur::kategoriler);
}

QCoro::Task<QList<Kategori>> Xtream::diziKategoriler() const
{
    return _liste("get_series_categories"_L1, 30, XtreamOkur::kategoriler);
}

QCoro::Task<QList<Afis>> Xtream::filmler() const
{
    return _liste("get_vod_streams"_L1, 90, XtreamOkur::filmler, Ag::Hat::Katalog);
}

QCoro::Task<QList<Afis>> Xtream::diziler() const
{
    return _liste("get_series"_L1, 90, XtreamOkur::diziler, Ag::Hat::Katalog);
}

namespace {

// A list answer read as it arrives, on the network thread.
class AfisAlicisi : public Ag::Alici
{
public:
    AfisAlicisi(QLatin1StringView ad, bool dizi)
        : m_ad(ad)
        , m_akis(dizi)
    {}

    void al(QIODevice &kaynak) override
    {
        if (!m_basladi && Iz::acik())
            Iz::not_("read start"_L1, u"%1, as it arrives"_s.arg(m_ad));
        m_basladi = true;
        const qint64 n = kaynak.bytesAvailable();
        m_akis.eklendi(qMax<qint64>(0, kaynak.read(m_akis.yer(n), n)));
    }

    void son() override
    {
        sonuc = m_akis.bitir();
        if (Iz::acik())
            Iz::not_("read end"_L1, m_ad);
    }

    XtreamOkur::AfislerVeSonlar sonuc;

private:
    QLatin1StringView m_ad;
    XtreamOkur::AfisAkisi m_akis;
    bool m_basladi = false;
};

} // namespace

QCoro::Task<Xtream::AfisVeSonlar> Xtream::_afisAkisi(QLatin1StringView e, bool dizi) const
{
    const QUrl hedef = adres(eylem(e));
    const QByteArray kimlik(Ag::yayinKimligi);
    auto alici = std::make_shared<AfisAlicisi>(e, dizi);
    try {
        co_await Ag::alAkarak(hedef, kimlik, 90s, Ag::Hat::Katalog, alici);
    } catch (const XtreamOkur::ListeDegil &h) {
        throw listeHatasi(h);
    } catch (const XtreamOkur::JsonHatasi &h) {
        throw Ag::AgHatasi(Ag::AgHatasi::Tur::Bicim, QString::fromStdString(h.what()));
    }
    co_return std::move(alici->sonuc);
}

QCoro::Task<Xtream::AfisVeSonlar> Xtream::filmlerVeSonlar() const
{
    return _afisAkisi("get_vod_streams"_L1, false);
}

QCoro::Task<Xtream::AfisVeSonlar> Xtream::dizilerVeSonlar() const
{
    return _afisAkisi("get_series"_L1, true);
}

QCoro::Task<Bilgi> Xtream::filmBilgi(QString id) const
{
    const QByteArray govde = co_await _api(eylemVeKimlik(u"get_vod_info"_s, u"vod_id"_s, id));
    try {
        // Read here, not on a pool thread: durations go through the
        // translation table, which lives on this thread.
        co_return XtreamOkur::filmBilgi(hazir(govde));
    } catch (const XtreamOkur::JsonHatasi &h) {
        throw Ag::AgHatasi(Ag::AgHatasi::Tur::Bicim, QString::fromUtf8(h.what()));
    }
}

QCoro::Task<DiziBilgi> Xtream::diziBilgi(QString id) const
{
    const QByteArray govde = co_await _api(eylemVeKimlik(u"get_series_info"_s, u"series_id"_s, id), 45);
    try {
        co_return XtreamOkur::diziBilgi(hazir(govde));
    } catch (const XtreamOkur::JsonHatasi &h) {
        throw Ag::AgHatasi(Ag::AgHatasi::Tur::Bicim, QString::fromUtf8(h.what()));
    }
}

QCoro::Task<QList<Program>> Xtream::epg(QString e, QString sid, int sn) const
{
    Ag::Form p = eylemVeKimlik(e, u"stream_id"_s, sid);
    if (e == u"get_short_epg")
        p.append({u"limit"_s, u"3"_s});
    try {
        const QByteArray govde = co_await _api(p, sn);
        // Read on this thread: small, and the times are local ones.
        co_return XtreamOkur::programlar(hazir(govde));
    } catch (const std::exception &) {
        co_return QList<Program>();
    }
}

namespace {

void basaGore(QList<Program> &l)
{
    std::stable_sort(l.begin(), l.end(), [](const Program &a, const Program &b) { return a.bas < b.bas; });
}

} // namespace

QCoro::Task<QList<Program>> Xtream::tumEpg(QString sid) const
{
    QList<Program> l = co_await epg(u"get_simple_data_table"_s, sid, 20);
    basaGore(l);
    co_return l;
}

QCoro::Task<QList<Program>> Xtream::kisaEpg(QString sid) const
{
    // Both requests are made before anything of `this` could be gone: the
    // second one's task is created only from copies.
    const Xtream kopya = *this;
    QList<Program> l = co_await kopya.epg(u"get_short_epg"_s, sid);
    if (!l.isEmpty())
        co_return l;
    l = co_await kopya.epg(u"get_simple_data_table"_s, sid, 20);
    const QDateTime simdi = Saat::simdi();
    l.removeIf([&](const Program &p) { return !(p.son > simdi); });
    basaGore(l);
    co_return l.first(std::min<qsizetype>(3, l.size()));
}

QString Xtream::yayinAdresi(const Kanal &k, YayinBicimi bicim) const
{
    return m_taban + u"live/"_s + m_kullanici + u'/' + m_sifre + u'/' + k.sid + u'.' + kelime(bicim);
}

QString Xtream::filmAdresi(const QString &id, const QString &uzanti) const
{
    return m_taban + u"movie/"_s + m_kullanici + u'/' + m_sifre + u'/' + id + u'.'
        + (uzanti.isEmpty() ? u"mp4"_s : uzanti);
}

QString Xtream::bolumAdresi(const Bolum &b) const
{
    return m_taban + u"series/"_s + m_kullanici + u'/' + m_sifre + u'/' + b.id + u'.'
        + (b.uzanti.isEmpty() ? u"mp4"_s : b.uzanti);
}

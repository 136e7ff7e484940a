#include "veri.h"

#include "ayar.h"
#include "bitis.h"
#include "dil.h"
#include "iz.h"
#include "panel.h"
#include "saat.h"
#include "xtream_okur.h"

#include <QSet>

#include <exception>

using namespace Qt::StringLiterals;

// A catalogue on its way or arrived. Callers wait on it; the request that
// fills it wakes them all at once.
struct Veri::Paylasim : Bitis {
    std::optional<Katalog> deger;
    QList<Afis> sonlar; // the newest items of the list, for the home screen's strip
    std::exception_ptr hata;
};

namespace {

// Awaits a request that was started with others and notes its failure the
// moment it happens, so that "the failure that occurred first" is the first
// in time, not the first in the order of awaiting.
template <typename T>
QCoro::Task<std::optional<T>> izle(QCoro::Task<T> gorev, std::shared_ptr<std::exception_ptr> ilkHata)
{
    try {
        co_return co_await std::move(gorev);
    } catch (...) {
        if (!*ilkHata)
            *ilkHata = std::current_exception();
        co_return std::nullopt;
    }
}

QCoro::Task<QVariantMap> hesapYoksaBos(std::shared_ptr<const Xtream> x)
{
    try {
        co_return co_await x->hesap();
    } catch (const std::exception &) {
        co_return QVariantMap();
    }
}

} // namespace

Veri &Veri::ortak()
{
    static Veri v(Ayar::ortak());
    return v;
}

Veri::Veri(Ayar &ayar)
    : m_ayar(ayar)
{}

Veri::~Veri() = default;

QCoro::Task<> Veri::yukle(Json::Deger giris, Ilerleme ilerleme)
{
    auto x = std::make_shared<const Xtream>(Panel::alan(giris, "domain"), Panel::alan(giris, "username"),
                                            Panel::alan(giris, "password"));
    auto ilkHata = std::make_shared<std::exception_ptr>();
    auto kategoriGorevi = izle(x->canliKategoriler(), ilkHata);
    auto kanalGorevi = izle(x->canliKanallar(), ilkHata);
    auto hesapGorevi = hesapYoksaBos(x);
    // The whole movie and series lists, downloaded and read once per
    // sign-in: the home screen's newest-items strips come from the same read
    // as the browser's lists. Not waited for here. A failure leaves the strip
    // empty, and the browser asks again.
    auto filmKatalogu = std::make_shared<Paylasim>();
    auto diziKatalogu = std::make_shared<Paylasim>();
    _doldur(x, filmKatalogu, m_canli, this, false);
    _doldur(x, diziKatalogu, m_canli, this, true);

    // Counted in the order awaited: a list that finishes early is counted
    // when those before it are in, so the count never runs ahead of the truth.
    int biten = 0;
    const auto birDahaBitti = [&] {
        if (ilerleme)
            ilerleme(++biten, yuklemeParcalari);
    };
    std::optional<QList<Kategori>> kategoriler = co_await std::move(kategoriGorevi);
    birDahaBitti();
    std::optional<QList<Kanal>> kanallar = co_await std::move(kanalGorevi);
    birDahaBitti();
    QVariantMap hesap = co_await std::move(hesapGorevi);
    birDahaBitti();
    if (*ilkHata)
        std::rethrow_exception(*ilkHata);

    // Split in place, on the UI thread: the TV channels stay in the block
    // the reader filled, closed up in their order, and only the few radio
    // stations move to a list of their own. A second block for tens of
    // thousands of channels would be thousands of fresh pages touched here.
    QList<Kanal> tv = std::move(*kanallar), radyo;
    Kanal *kanal = tv.data();
    qsizetype kalan = 0;
    for (qsizetype i = 0; i < tv.size(); ++i) {
        if (kanal[i].radyo) {
            radyo.append(std::move(kanal[i]));
        } else {
            if (kalan != i)
                kanal[kalan] = std::move(kanal[i]);
            ++kalan;
        }
    }
    tv.resize(kalan);
    m_istemci = std::move(x);
    m_kategoriler = std::move(*kategoriler);
    m_kanallar = std::move(tv);
    m_radyolar = std::move(radyo);
    m_hesap = std::move(hesap);
    // Whatever of the strips is in already; the rest follows (_doldur).
    m_filmler = filmKatalogu->sonlar;
    m_diziler = diziKatalogu->sonlar;
    m_filmKatalogu = filmKatalogu->hata ? nullptr : filmKatalogu;
    m_diziKatalogu = diziKatalogu->hata ? nullptr : diziKatalogu;
    m_filmSeridi = std::move(filmKatalogu);
    m_diziSeridi = std::move(diziKatalogu);
    Iz::not_("catalogue stored"_L1);
}

bool Veri::seritGeliyor(bool dizi) const
{
    const std::shared_ptr<Paylasim> &p = dizi ? m_diziSeridi : m_filmSeridi;
    return p && !p->bitti();
}

QCoro::Task<> Veri::seritBekle(bool dizi) const
{
    // Held here: a later load may replace the member meanwhile.
    const std::shared_ptr<Paylasim> p = dizi ? m_diziSeridi : m_filmSeridi;
    if (p)
        co_await *p;
}

bool Veri::_yetiskinSerbest() const
{
    return m_ayar.yetiskin();
}

QList<Kanal> Veri::gorunurKanallar() const
{
    if (_yetiskinSerbest())
        return m_kanallar;
    QSet<QString> yetiskin;
    for (const Kategori &k : m_kategoriler) {
        if (Ayar::yetiskinMi(k.ad))
            yetiskin.insert(k.id);
    }
    if (yetiskin.isEmpty())
        return m_kanallar;
    QList<Kanal> sonuc;
    sonuc.reserve(m_kanallar.size());
    for (const Kanal &k : m_kanallar) {
        if (!yetiskin.contains(k.katId))
            sonuc.append(k);
    }
    return sonuc;
}

QList<Kategori> Veri::suz(const QList<Kategori> &liste) const
{
    if (_yetiskinSerbest())
        return liste;
    QList<Kategori> sonuc;
    for (const Kategori &k : liste) {
        if (!Ayar::yetiskinMi(k.ad))
            sonuc.append(k);
    }
    return sonuc;
}

QList<Kategori> Veri::_kategorileri(const QList<Kanal> &kanallar) const
{
    QSet<QString> dolu;
    for (const Kanal &k : kanallar)
        dolu.insert(k.katId);
    QList<Kategori> sonuc;
    for (const Kategori &k : m_kategoriler) {
        if (dolu.contains(k.id))
            sonuc.append(k);
    }
    return suz(sonuc);
}

QList<Kategori> Veri::tvKategoriler() const
{
    return _kategorileri(m_kanallar);
}

QList<Kategori> Veri::radyoKategoriler() const
{
    return _kategorileri(m_radyolar);
}

std::optional<Kanal> Veri::kanal(const QString &sid) const
{
    for (const Kanal &k : m_kanallar) {
        if (k.sid == sid)
            return k;
    }
    return std::nullopt;
}

bool Veri::yetiskinKanal(const Kanal &k) const
{
    for (const Kategori &kat : m_kategoriler) {
        if (kat.id == k.katId)
            return Ayar::yetiskinMi(kat.ad);
    }
    return false;
}

QCoro::Task<Veri::Katalog> Veri::filmListesi()
{
    return _katalog(m_filmKatalogu, false);
}

QCoro::Task<Veri::Katalog> Veri::diziListesi()
{
    return _katalog(m_diziKatalogu, true);
}

QCoro::Task<Veri::Katalog> Veri::_katalog(std::shared_ptr<Paylasim> &onbellek, bool dizi)
{
    std::shared_ptr<Paylasim> p = onbellek;
    if (!p) {
        p = std::make_shared<Paylasim>();
        onbellek = p;
        _doldur(m_istemci, p, m_canli, this, dizi); // runs on its own; every caller waits on p
    }
    co_await *p;
    if (p->hata)
        std::rethrow_exception(p->hata);
    // A copy made here: QCoro 0.8's return_value(U &&) moves from any
    // non-const lvalue it is given, which would empty the shared result.
    co_return Katalog(*p->deger);
}

QCoro::Task<> Veri::_doldur(std::shared_ptr<const Xtream> istemci, std::shared_ptr<Paylasim> p,
                            std::weak_ptr<bool> canli, Veri *veri, bool dizi)
{
    auto ilkHata = std::make_shared<std::exception_ptr>();
    std::optional<QList<Kategori>> kategoriler;
    std::optional<Xtream::AfisVeSonlar> liste;
    if (!istemci) {
        *ilkHata = std::make_exception_ptr(Ag::AgHatasi(Ag::AgHatasi::Tur::Baglanti, u"Katalog henüz yüklenmedi"_s));
    } else {
        auto kategoriGorevi = izle(dizi ? istemci->diziKategoriler() : istemci->filmKategoriler(), ilkHata);
        auto listeGorevi = izle(dizi ? istemci->dizilerVeSonlar() : istemci->filmlerVeSonlar(), ilkHata);
        kategoriler = co_await std::move(kategoriGorevi);
        liste = co_await std::move(listeGorevi);
    }
    // The strip's newest items stand on the list alone: a failed category
    // request does not hide them. They reach the store when this is the
    // strips' request of its last load.
    if (liste)
        p->sonlar = std::move(liste->second);
    if (!canli.expired() && (dizi ? veri->m_diziSeridi : veri->m_filmSeridi) == p)
        (dizi ? veri->m_diziler : veri->m_filmler) = p->sonlar;
    if (*ilkHata) {
        p->hata = *ilkHata;
        // Empty the cache (if it still holds this request) so that the next
        // call asks again.
        if (!canli.expired()) {
            std::shared_ptr<Paylasim> &onbellek = dizi ? veri->m_diziKatalogu : veri->m_filmKatalogu;
            if (onbellek == p)
                onbellek.reset();
        }
    } else {
        p->deger = Katalog(std::move(*kategoriler), std::move(liste->first));
    }
    Iz::not_(dizi ? "series catalogue in"_L1 : "movie catalogue in"_L1);
    p->bitir();
}

QString Veri::bitis() const
{
    const QString metin = XtreamOkur::metinBicimi(m_hesap.value(u"exp_date"_s));
    const QByteArray b = metin.toUtf8();
    const auto saniye = XtreamOkur::tamsayi({b.constData(), size_t(b.size())});
    if (!saniye)
        return {};
    const QDateTime an = QDateTime::fromSecsSinceEpoch(*saniye);
    const qint64 gun = Saat::simdi().msecsTo(an) / (24 * 3600 * 1000);
    const QString durum = gun < 0 ? dil(u"süresi doldu"_s) : dil(u"{0} gün kaldı"_s, gun);
    const QDate tarih = an.date();
    return dil(u"Bitiş: {0}/{1}/{2}\n{3}"_s, u"%1"_s.arg(tarih.day(), 2, 10, QChar(u'0')),
               u"%1"_s.arg(tarih.month(), 2, 10, QChar(u'0')), tarih.year(), durum);
}

#include "ana.h"

#include "ayarlar.h"
#include "dil.h"
#include "duzen.h"
#include "gezgin.h"
#include "guncelle_paneli.h"
#include "ureticiler.h"
#include "veri.h"

using namespace Qt::StringLiterals;

namespace {

QVariantMap afisKarosu(const Afis &a)
{
    return {{u"id"_s, a.id},
            {u"ad"_s, a.ad},
            {u"resim"_s, a.resim},
            {u"puan"_s, a.puan == u"0" ? QString() : a.puan},
            {u"dizi"_s, a.dizi}};
}

} // namespace

EkranUreticileri &EkranUreticileri::ortak()
{
    static EkranUreticileri u;
    return u;
}

AnaEkran::AnaEkran(Baglam baglam, QObject *ust)
    : Ekran(ust)
    , m_baglam(baglam)
{
    m_guncelleme.setSingleShot(true);
    m_guncelleme.setInterval(guncellemeGecikmesi);
    connect(&m_guncelleme, &QTimer::timeout, this, &AnaEkran::guncellemeZamani);
    m_guncelleme.start();
    // The screen shows before the whole movie and series lists are in; each
    // strip fills when its list is.
    if (filmlerGeliyor())
        _afisleriBekle(false);
    if (dizilerGeliyor())
        _afisleriBekle(true);
}

QCoro::Task<> AnaEkran::_afisleriBekle(bool dizi)
{
    QPointer<AnaEkran> ben = this;
    co_await m_baglam.veri.seritBekle(dizi);
    if (ben)
        Q_EMIT(dizi ? ben->dizilerGeldi() : ben->filmlerGeldi());
}

void AnaEkran::sec(int satir)
{
    satir = std::clamp(satir, 0, SatirSayisi - 1);
    if (satir == m_secili)
        return;
    m_secili = satir;
    Q_EMIT seciliDegisti();
}

QStringList AnaEkran::menu() const
{
    return {dil(u"Kanallar"_s), dil(u"Filmler"_s), dil(u"Diziler"_s),
            dil(u"Radyo"_s),    dil(u"Ayarlar"_s), dil(u"Çıkış"_s)};
}

QVariantList AnaEkran::sonKanallar() const
{
    const Veri &veri = m_baglam.veri;
    QVariantList karolar;
    for (const QString &sid : m_baglam.duzen.son) {
        // The first TV channel with that id; adult channels never show here,
        // whatever the adult-content setting.
        for (const Kanal &k : veri.kanallar()) {
            if (k.sid != sid)
                continue;
            if (!veri.yetiskinKanal(k))
                karolar << QVariantMap{{u"sid"_s, k.sid}, {u"ad"_s, k.ad}, {u"logo"_s, k.logo}};
            break;
        }
    }
    return karolar;
}

QVariantList AnaEkran::filmler() const
{
    QVariantList l;
    for (const Afis &a : m_baglam.veri.filmler())
        l << afisKarosu(a);
    return l;
}

QVariantList AnaEkran::diziler() const
{
    QVariantList l;
    for (const Afis &a : m_baglam.veri.diziler())
        l << afisKarosu(a);
    return l;
}

bool AnaEkran::filmlerGeliyor() const
{
    return m_baglam.veri.seritGeliyor(false);
}

bool AnaEkran::dizilerGeliyor() const
{
    return m_baglam.veri.seritGeliyor(true);
}

QString AnaEkran::bitis() const
{
    return m_baglam.veri.bitis();
}

bool AnaEkran::tus(int tus, int, bool, const QString &)
{
    switch (tus) {
    case Qt::Key_Down:
        sec((m_secili + 1) % SatirSayisi);
        return true;
    case Qt::Key_Up:
        sec((m_secili + SatirSayisi - 1) % SatirSayisi);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        calistir(m_secili);
        return true;
    case Qt::Key_Escape:
        cikis();
        return true;
    default:
        return false;
    }
}

void AnaEkran::calistir(int satir)
{
    if (satir < 0 || satir >= SatirSayisi)
        return;
    sec(satir);
    const auto &u = EkranUreticileri::ortak();
    switch (satir) {
    case Kanallar:
        if (u.canli)
            ac(u.canli(QString(), QString()));
        break;
    case Filmler:
    case Diziler:
        if (u.icerik)
            ac(u.icerik(satir == Diziler));
        break;
    case Radyo:
        if (u.radyo)
            ac(u.radyo());
        break;
    case Ayarlar: {
        QPointer<AnaEkran> ben = this;
        [](QPointer<AnaEkran> ben) -> QCoro::Task<> {
            co_await ayarlarAc(ben.data(), ben->m_baglam.ayar);
            if (ben)
                Q_EMIT ben->yenilendi();
        }(ben);
        break;
    }
    case Cikis:
        cikis();
        break;
    }
}

void AnaEkran::kanalAc(const QString &sid)
{
    if (const auto &canli = EkranUreticileri::ortak().canli)
        ac(canli(sid, Duzen::sonIzlenen));
}

void AnaEkran::afisAc(bool dizi, int sira)
{
    const QList<Afis> &liste = dizi ? m_baglam.veri.diziler() : m_baglam.veri.filmler();
    if (sira < 0 || sira >= liste.size())
        return;
    if (const auto &detay = EkranUreticileri::ortak().detay)
        ac(detay(liste[sira]));
}

QCoro::Task<> AnaEkran::ac(Ekran *e)
{
    QPointer<AnaEkran> ben = this;
    co_await Gezgin::ortak().acVeBekle(e);
    if (ben)
        Q_EMIT ben->yenilendi(); // a channel watched meanwhile now leads the strip
}

QCoro::Task<> AnaEkran::cikis()
{
    const QVariant cevap = co_await Gezgin::ortak().diyalog(new OnayDiyalogu(dil(u"Uygulamadan çıkılsın mı?"_s)));
    if (cevap.toBool())
        Gezgin::ortak().pencereyiKapat();
}

void AnaEkran::guncellemeZamani()
{
    otomatikGuncellemeDenetle(this);
}

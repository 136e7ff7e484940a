#include "ayarlar.h"

#include "ayar.h"
#include "dil.h"
#include "duzen.h"
#include "gezgin.h"
#include "kimlik.h"
#include "ureticiler.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

QVariantMap satir(const QString &etiket, const QString &deger)
{
    return {{u"etiket"_s, etiket}, {u"deger"_s, deger}};
}

QVariantMap secenek(const QVariant &deger, const QString &etiket)
{
    return {{u"deger"_s, deger}, {u"etiket"_s, etiket}};
}

const QString surum = u"1.2.1"_s;

} // namespace

AyarlarKaynaklari &AyarlarKaynaklari::ortak()
{
    static AyarlarKaynaklari k;
    return k;
}

// --- password prompt ---

SifreDiyalogu::SifreDiyalogu(QString baslik, bool tekrar, QObject *ust)
    : Diyalog(ust)
    , m_baslik(std::move(baslik))
    , m_tekrar(tekrar)
{}

void SifreDiyalogu::yaz(int alan, const QString &metin)
{
    if (alan < 0 || alan > 1)
        return;
    QString rakamlar;
    for (QChar c : metin) {
        if (c >= u'0' && c <= u'9' && rakamlar.size() < enFazla)
            rakamlar += c;
    }
    m_alan[alan] = rakamlar;
    Q_EMIT alanlarDegisti(); // also when nothing changed: the view shows the filtered text again
}

void SifreDiyalogu::tamam()
{
    if (m_tekrar) {
        QString hata;
        if (m_alan[0].size() < 4)
            hata = dil(u"En az 4 hane"_s);
        else if (m_alan[0] != m_alan[1])
            hata = dil(u"Şifreler aynı değil"_s);
        if (!hata.isEmpty()) {
            m_hata = hata;
            Q_EMIT hataDegisti();
            return;
        }
    }
    bitir(m_alan[0]);
}

// --- opening behind the password ---

QCoro::Task<> ayarlarAc(Ekran *cagiran, Ayar &ayar, int sekme)
{
    QPointer<Ekran> ekran = cagiran;
    Gezgin &gezgin = Gezgin::ortak();
    if (ayar.sifreVar()) {
        const QVariant girilen = co_await gezgin.diyalog(new SifreDiyalogu(dil(u"Ayarlar şifresi"_s), false));
        if (!girilen.isValid())
            co_return;
        if (!ayar.sifreDogru(girilen.toString())) {
            if (ekran)
                ekran->bildir(dil(u"Şifre yanlış"_s));
            co_return;
        }
    }
    const auto &uretici = EkranUreticileri::ortak().ayarlar;
    if (!ekran || !gezgin.yiginda(ekran.data()) || !uretici)
        co_return;
    co_await gezgin.acVeBekle(uretici(sekme));
}

// --- the window ---

AyarlarEkran::AyarlarEkran(Baglam baglam, int sekme, QObject *ust)
    : Ekran(ust)
    , m_baglam(baglam)
    , m_sekme(std::clamp(sekme, 0, 5))
    , m_hesap(new HesapSekmesi(baglam.kaynaklar, this))
    , m_kategoriler(new KategoriSekmesi(this, baglam.duzen, baglam.kaynaklar))
    , m_oynatici(new OynaticiSekmesi(baglam.ayar, this))
    , m_ebeveyn(new EbeveynSekmesi(this, baglam.ayar))
    , m_genel(new GenelSekmesi(this, baglam))
{}

void AyarlarEkran::sekmeSec(int sekme)
{
    sekme = std::clamp(sekme, 0, 5); // anything past the last shows the update tab
    if (sekme == m_sekme)
        return;
    m_sekme = sekme;
    Q_EMIT sekmeDegisti();
}

QStringList AyarlarEkran::sekmeAdlari() const
{
    return {dil(u"Hesap"_s),          dil(u"Kategoriler"_s), dil(u"Oynatıcı"_s),
            dil(u"Ebeveyn kilidi"_s), dil(u"Genel"_s),       dil(u"Güncelle"_s)};
}

HesapSekmesi *AyarlarEkran::hesap() const
{
    return m_hesap;
}
KategoriSekmesi *AyarlarEkran::kategoriler() const
{
    return m_kategoriler;
}
OynaticiSekmesi *AyarlarEkran::oynatici() const
{
    return m_oynatici;
}
EbeveynSekmesi *AyarlarEkran::ebeveyn() const
{
    return m_ebeveyn;
}
GenelSekmesi *AyarlarEkran::genel() const
{
    return m_genel;
}

GuncellePaneli *AyarlarEkran::guncelle()
{
    if (!m_guncelle && m_baglam.kaynaklar.guncellePaneli)
        m_guncelle = m_baglam.kaynaklar.guncellePaneli(this);
    return m_guncelle;
}

void AyarlarEkran::kapat()
{
    Gezgin::ortak().kapat(this);
}

bool AyarlarEkran::tus(int tus, int, bool, const QString &)
{
    if (tus == Qt::Key_Escape && !Gezgin::ortak().diyalogAcik()) {
        kapat();
        return true;
    }
    return false;
}

// --- account tab ---

HesapSekmesi::HesapSekmesi(const AyarlarKaynaklari &kaynaklar, QObject *ust)
    : QObject(ust)
    , m_kaynaklar(kaynaklar)
{}

QVariantList HesapSekmesi::uyelik() const
{
    const auto &k = m_kaynaklar;
    const QVariantMap hesap = k.hesap ? k.hesap() : QVariantMap();
    const QString kullanici = hesap.value(u"username"_s).toString();

    // The expiry's first line without its translated "Bitiş: ".
    QString tarih = (k.bitis ? k.bitis() : QString()).section(u'\n', 0, 0);
    const QString onEk = dil(u"Bitiş: "_s);
    if (tarih.startsWith(onEk))
        tarih = tarih.mid(onEk.size());
    tarih = tarih.trimmed();

    const bool deneme = hesap.value(u"is_trial"_s).toString() == u"1";
    return {
        satir(dil(u"Hesap İsmi:"_s), kullanici.isEmpty() ? u"—"_s : kullanici),
        satir(dil(u"Bitiş Tarihi:"_s), tarih.isEmpty() ? u"—"_s : tarih),
        satir(dil(u"Deneme:"_s), deneme ? dil(u"Evet"_s) : dil(u"Hayır"_s)),
    };
}

QVariantList HesapSekmesi::uygulama() const
{
    return {
        satir(dil(u"MAC Adresi:"_s), Kimlik::mac()),
        satir(u"KEY:"_s, Kimlik::key()),
        satir(dil(u"Versiyon:"_s), u"mac "_s + surum),
    };
}

// --- categories tab ---

KategoriSekmesi::KategoriSekmesi(Ekran *ekran, Duzen &duzen, const AyarlarKaynaklari &kaynaklar)
    : QObject(ekran)
    , m_ekran(ekran)
    , m_duzen(duzen)
    , m_kaynaklar(kaynaklar)
{}

QList<Kategori> KategoriSekmesi::liste() const
{
    const auto &k = m_kaynaklar;
    return m_duzen.kategoriler(k.tvKategoriler ? k.tvKategoriler() : QList<Kategori>(), true);
}

QVariantList KategoriSekmesi::satirlar() const
{
    const QList<Kategori> l = liste();
    const QStringList &gizliler = m_duzen.katGizli;
    QVariantList satirlar;
    for (qsizetype i = 0; i < l.size(); ++i) {
        const bool gizli = gizliler.contains(l[i].id);
        const QString etiket = (gizli ? u"✕"_s : u"✓"_s) + u"   "_s + QString::number(i + 1) + u". "_s + l[i].ad
            + (gizli ? u"   — gizli"_s : QString());
        satirlar << QVariantMap{{u"id"_s, l[i].id},
                                {u"etiket"_s, etiket},
                                {u"gizli"_s, gizli},
                                {u"ilk"_s, i == 0},
                                {u"son"_s, i == l.size() - 1}};
    }
    return satirlar;
}

void KategoriSekmesi::tikla(int i)
{
    const QList<Kategori> l = liste();
    if (i < 0 || i >= l.size())
        return;
    if (l[i].id == Duzen::favori) {
        m_ekran->bildir(dil(u"Favoriler gizlenemez"_s));
        return;
    }
    m_duzen.katGizleDegis(l[i].id);
    Q_EMIT degisti();
}

void KategoriSekmesi::tasi(int eski, int yeni)
{
    QList<Kategori> l = liste();
    if (eski < 0 || eski >= l.size() || yeni < 0 || yeni >= l.size())
        return;
    l.move(eski, yeni);
    m_duzen.katSiraYaz(l);
    Q_EMIT degisti();
}

void KategoriSekmesi::yukari(int i)
{
    tasi(i, i - 1);
}

void KategoriSekmesi::asagi(int i)
{
    tasi(i, i + 1);
}

void KategoriSekmesi::birak(int kaynak, int bosluk)
{
    QList<Kategori> l = liste();
    if (kaynak < 0 || kaynak >= l.size() || bosluk < 0 || bosluk > l.size())
        return;
    const Kategori k = l.takeAt(kaynak);
    l.insert(kaynak < bosluk ? bosluk - 1 : bosluk, k);
    m_duzen.katSiraYaz(l);
    Q_EMIT degisti();
}

void KategoriSekmesi::sifirla()
{
    m_duzen.katSifirla();
    Q_EMIT degisti();
    m_ekran->bildir(dil(u"Sıfırlandı"_s));
}

// --- player tab ---

OynaticiSekmesi::OynaticiSekmesi(Ayar &ayar, QObject *ust)
    : QObject(ust)
    , m_ayar(ayar)
{}

QVariantList OynaticiSekmesi::bicimler() const
{
    return {secenek(kelime(YayinBicimi::Ts), dil(u"MPEG-TS (önerilen)"_s)),
            secenek(kelime(YayinBicimi::M3u8), u"HLS (m3u8)"_s)};
}

QVariantList OynaticiSekmesi::oranlar() const
{
    QVariantList l;
    for (const auto &[oran, kelimesi] : Kelimeler<ResimOrani>::liste)
        l << secenek(kelimesi.toString(), Ayar::oranAdi(oran));
    return l;
}

QVariantList OynaticiSekmesi::tamponlar() const
{
    return {secenek(16, dil(u"Düşük"_s)), secenek(32, dil(u"Normal"_s)), secenek(64, dil(u"Yüksek"_s)),
            secenek(128, dil(u"Çok yüksek"_s))};
}

QString OynaticiSekmesi::bicim() const
{
    return kelime(m_ayar.bicim());
}
QString OynaticiSekmesi::oran() const
{
    return kelime(m_ayar.oran());
}
int OynaticiSekmesi::tampon() const
{
    return m_ayar.tampon();
}
bool OynaticiSekmesi::donanim() const
{
    return m_ayar.donanim();
}

// The chips hand over the stored words; anything else changes nothing.
void OynaticiSekmesi::bicimSec(const QString &deger)
{
    if (const auto bicim = kelimeden<YayinBicimi>(deger)) {
        m_ayar.bicimAyarla(*bicim);
        Q_EMIT degisti();
    }
}

void OynaticiSekmesi::oranSec(const QString &deger)
{
    if (const auto oran = kelimeden<ResimOrani>(deger)) {
        m_ayar.oranAyarla(*oran);
        Q_EMIT degisti();
    }
}

void OynaticiSekmesi::tamponSec(int deger)
{
    m_ayar.tamponAyarla(deger);
    Q_EMIT degisti();
}

void OynaticiSekmesi::donanimSec(bool acik)
{
    m_ayar.donanimAyarla(acik);
    Q_EMIT degisti();
}

// --- parental tab ---

EbeveynSekmesi::EbeveynSekmesi(Ekran *ekran, Ayar &ayar)
    : QObject(ekran)
    , m_ekran(ekran)
    , m_ayar(ayar)
{}

QString EbeveynSekmesi::sifreDurumu() const
{
    return dil(u"Ayarlar şifresi: {0}"_s, m_ayar.sifreVar() ? dil(u"var"_s) : dil(u"yok"_s));
}

bool EbeveynSekmesi::sifreVar() const
{
    return m_ayar.sifreVar();
}
bool EbeveynSekmesi::yetiskin() const
{
    return m_ayar.yetiskin();
}

QCoro::Task<bool> EbeveynSekmesi::eskiDogrula()
{
    Ayar &ayar = m_ayar; // the store outlives the tab
    if (!ayar.sifreVar())
        co_return true;
    QPointer<EbeveynSekmesi> ben = this;
    const QVariant girilen = co_await Gezgin::ortak().diyalog(new SifreDiyalogu(dil(u"Mevcut şifre"_s), false));
    if (!girilen.isValid())
        co_return false;
    if (ayar.sifreDogru(girilen.toString()))
        co_return true;
    if (ben && ben->m_ekran)
        ben->m_ekran->bildir(dil(u"Şifre yanlış"_s));
    co_return false;
}

QCoro::Task<> EbeveynSekmesi::yetiskinDegistir(bool acik)
{
    Ayar &ayar = m_ayar; // the store outlives the tab
    QPointer<EbeveynSekmesi> ben = this;
    // Switching adult content on needs the password; switching it off never does.
    if (acik && !co_await eskiDogrula()) {
        if (ben)
            Q_EMIT ben->degisti(); // the switch goes back to off
        co_return;
    }
    ayar.yetiskinAyarla(acik);
    if (ben)
        Q_EMIT ben->degisti();
}

QCoro::Task<> EbeveynSekmesi::sifreBelirleGorevi()
{
    QPointer<EbeveynSekmesi> ben = this;
    if (!co_await eskiDogrula() || !ben || !Gezgin::ortak().yiginda(ben->m_ekran))
        co_return;
    const QVariant yeni
        = co_await Gezgin::ortak().diyalog(new SifreDiyalogu(dil(u"Yeni şifre (en az 4 hane)"_s), true));
    if (!yeni.isValid() || !ben || !Gezgin::ortak().yiginda(ben->m_ekran))
        co_return;
    ben->m_ayar.sifreAyarla(yeni.toString());
    Q_EMIT ben->degisti();
    ben->m_ekran->bildir(dil(u"Ayarlar şifresi kaydedildi"_s));
}

QCoro::Task<> EbeveynSekmesi::sifreKaldirGorevi()
{
    QPointer<EbeveynSekmesi> ben = this;
    if (!co_await eskiDogrula() || !ben || !Gezgin::ortak().yiginda(ben->m_ekran))
        co_return;
    ben->m_ayar.sifreAyarla(QString());
    Q_EMIT ben->degisti();
    ben->m_ekran->bildir(dil(u"Ayarlar şifresi kaldırıldı"_s));
}

void EbeveynSekmesi::yetiskinSec(bool acik)
{
    yetiskinDegistir(acik);
}
void EbeveynSekmesi::sifreBelirle()
{
    sifreBelirleGorevi();
}
void EbeveynSekmesi::sifreKaldir()
{
    sifreKaldirGorevi();
}

// --- general tab ---

GenelSekmesi::GenelSekmesi(Ekran *ekran, AyarlarEkran::Baglam baglam)
    : QObject(ekran)
    , m_ekran(ekran)
    , m_baglam(baglam)
{}

// Chosen by the current language, not through the table: the label must be
// readable by someone who does not read the language shown.
QString GenelSekmesi::dilBasligi() const
{
    const QString kod = Dil::kod();
    if (kod == u"tr")
        return u"Dil / Language"_s;
    if (kod == u"fr")
        return u"Langue / Language"_s;
    if (kod == u"de")
        return u"Sprache / Language"_s;
    return u"Language"_s;
}

QVariantList GenelSekmesi::diller() const
{
    const QString kod = Dil::kod();
    const QString cihaz = kod == u"tr" ? u"Cihaz dili"_s
        : kod == u"fr"                 ? u"Langue de l'appareil"_s
        : kod == u"de"                 ? u"Gerätesprache"_s
                                       : u"Device language"_s;
    return {secenek(QString(), cihaz), secenek(u"tr"_s, u"Türkçe"_s), secenek(u"en"_s, u"English"_s),
            secenek(u"fr"_s, u"Français"_s), secenek(u"de"_s, u"Deutsch"_s)};
}

QString GenelSekmesi::arayuzDili() const
{
    return m_baglam.ayar.arayuzDili();
}

void GenelSekmesi::dilSec(const QString &deger)
{
    Ayar &ayar = m_baglam.ayar;
    ayar.arayuzDiliAyarla(deger);
    if (!Dil::kur(ayar.arayuzDili())) {
        Q_EMIT degisti();
        return;
    }
    // Texts are translated when a screen is built: rebuild the stack in the
    // new language, the settings window back on this tab.
    const auto &k = m_baglam.kaynaklar;
    QList<Ekran *> yeni;
    if (k.anaEkran)
        yeni << k.anaEkran();
    yeni << new AyarlarEkran(m_baglam, 4);
    Gezgin::ortak().yenidenKur(yeni);
}

void GenelSekmesi::onbellegiTemizle()
{
    if (const auto &temizle = m_baglam.kaynaklar.resimOnbellegiTemizle)
        temizle();
    if (m_ekran)
        m_ekran->bildir(dil(u"Önbellek temizlendi"_s));
}

QCoro::Task<> GenelSekmesi::duzeniSifirlaGorevi()
{
    QPointer<GenelSekmesi> ben = this;
    Duzen &duzen = m_baglam.duzen; // the store outlives the tab
    const QVariant cevap = co_await Gezgin::ortak().diyalog(
        new OnayDiyalogu(dil(u"Kanal sırası, silinen kanallar ve favoriler sıfırlansın mı?"_s)));
    if (!cevap.toBool())
        co_return;
    duzen.hepsiniSifirla();
    if (ben && ben->m_ekran)
        ben->m_ekran->bildir(dil(u"Düzen sıfırlandı"_s));
}

void GenelSekmesi::duzeniSifirla()
{
    duzeniSifirlaGorevi();
}

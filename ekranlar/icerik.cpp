// The film and series browser: loading and the adult rule, the category
// column, the grid's lists and search, its geometry, and the keys.
#include "icerik.h"

#include "ayar.h"
#include "dil.h"
#include "gezgin.h"
#include "izleme.h"
#include "metin.h"
#include "ureticiler.h"
#include "veri.h"

#include <QCoroFuture>
#include <QPointer>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The folded query as the name buffer holds it.
QByteArray katliSorgu(const QString &sorgu)
{
    return Metin::aramaKatla(sorgu).toUtf8();
}

// A continue record's text field, or "" when it is missing or not a text.
QString yalnizMetin(const DevamKaydi &k, const char *anahtar)
{
    const Json::Deger &o = k.json();
    const auto it = o.find(anahtar);
    if (it == o.end() || !it->is_string())
        return {};
    return Json::qMetin(it->get_ref<const std::string &>());
}

} // namespace

const QString IcerikEkran::devam = u"__devam__"_s;
const QString IcerikEkran::tumu = u"__tumu__"_s;

// --- Lists and models -----------------------------------------------------------

QList<IcerikKaydi> IcerikDizisi::kayitlar() const
{
    if (m_kendi)
        return m_kayitlar;
    QList<IcerikKaydi> l;
    l.reserve(m_yerler.size());
    for (int y : m_yerler)
        l.append({m_taban[y], 0, {}});
    return l;
}

KatlanmisAdlar::KatlanmisAdlar(const QList<Afis> &tum, const QList<int> &yerler)
{
    // Room for names that fold to ASCII, as most do, with no growing.
    qsizetype uzunluk = 0, enUzun = 0;
    for (int y : yerler) {
        uzunluk += tum[y].ad.size();
        enUzun = std::max(enUzun, tum[y].ad.size());
    }
    m_metin.reserve(uzunluk + yerler.size() + 2 * enUzun);
    m_baslar.reserve(yerler.size() + 1);
    for (int y : yerler) {
        const qsizetype bas = m_metin.size();
        m_baslar.append(int(bas));
        Metin::aramaKatlaEkle(tum[y].ad, m_metin);
        std::replace(m_metin.begin() + bas, m_metin.end(), '\n', ' ');
        m_metin += '\n';
    }
    m_baslar.append(int(m_metin.size()));
    m_metin.squeeze();
}

QList<int> KatlanmisAdlar::ara(const QByteArray &sorgu, const QList<int> *adaylar) const
{
    QList<int> bulunan;
    if (sorgu.isEmpty() || sorgu.contains('\n'))
        return bulunan;
    const QByteArrayView aranan(sorgu);
    if (adaylar) {
        for (int i : *adaylar) {
            const QByteArrayView ad(m_metin.constData() + m_baslar[i], m_baslar[i + 1] - m_baslar[i] - 1);
            if (ad.indexOf(aranan) >= 0)
                bulunan.append(i);
        }
        return bulunan;
    }
    // One scan over the whole buffer; a hit names the item it falls in, and
    // the scan goes on after that item. No hit spans two names: the query
    // holds no separator. The C library's memmem looks for the first bytes
    // with vector instructions, which on the short queries of the first
    // keystrokes is many times faster than a skip-table search.
    // Hits come in order, so the item a hit falls in is found by walking on
    // from the previous one, not by a search per hit (a one-letter query
    // hits most of the list).
    const char *bas = m_metin.constData();
    const char *son = bas + m_metin.size();
    const char *p = bas;
    int sira = 0;
    while (p < son) {
        const auto *h = static_cast<const char *>(memmem(p, size_t(son - p), sorgu.constData(), size_t(sorgu.size())));
        if (!h)
            break;
        const int konum = int(h - bas);
        while (m_baslar[sira + 1] <= konum)
            ++sira;
        bulunan.append(sira);
        p = bas + m_baslar[sira + 1];
    }
    return bulunan;
}

int IcerikKategoriModeli::rowCount(const QModelIndex &ust) const
{
    return ust.isValid() ? 0 : int(m_satirlar.size());
}

QVariant IcerikKategoriModeli::data(const QModelIndex &i, int rol) const
{
    Q_ASSERT(checkIndex(i, CheckIndexOption::IndexIsValid));
    const KategoriSatiri &s = m_satirlar[i.row()];
    switch (rol) {
    case AnahtarRolu:
        return s.anahtar;
    case AdRolu:
        return s.ad;
    case SayiRolu:
        return s.sayi;
    case DevamRolu:
        return s.anahtar == IcerikEkran::devam;
    default:
        return {};
    }
}

QHash<int, QByteArray> IcerikKategoriModeli::roleNames() const
{
    return {{AnahtarRolu, "anahtar"}, {AdRolu, "ad"}, {SayiRolu, "sayi"}, {DevamRolu, "devam"}};
}

void IcerikKategoriModeli::kur(const QList<KategoriSatiri> &satirlar)
{
    if (satirlar == m_satirlar)
        return;
    beginResetModel();
    m_satirlar = satirlar;
    endResetModel();
}

int IcerikModeli::rowCount(const QModelIndex &ust) const
{
    return ust.isValid() ? 0 : int(m_dizi.size());
}

QVariantMap IcerikModeli::afisHaritasi(const Afis &a)
{
    // A rating of "0" is the server's "none": no tag, as on the home screen.
    return {{u"id"_s, a.id},
            {u"ad"_s, a.ad},
            {u"resim"_s, a.resim},
            {u"puan"_s, a.puan == u"0" ? QString() : a.puan},
            {u"dizi"_s, a.dizi}};
}

QVariant IcerikModeli::data(const QModelIndex &i, int rol) const
{
    Q_ASSERT(checkIndex(i, CheckIndexOption::IndexIsValid));
    switch (rol) {
    case AfisRolu:
        return afisHaritasi(m_dizi.afis(i.row()));
    case IlerlemeRolu:
        return m_dizi.ilerleme(i.row());
    case RozetRolu:
        return m_dizi.rozet(i.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> IcerikModeli::roleNames() const
{
    return {{AfisRolu, "afis"}, {IlerlemeRolu, "ilerleme"}, {RozetRolu, "rozet"}};
}

void IcerikModeli::kur(const IcerikDizisi &dizi)
{
    beginResetModel();
    m_dizi = dizi;
    endResetModel();
}

// --- Loading ---------------------------------------------------------------------------

// The server's lists turned into what the screen shows, in one pass over the
// items, on a thread of its own (below) that hands back plain values. The
// folded names for the search come after it, apart: the grid needs none.
struct IcerikEkran::Hazirlik {
    QList<Afis> tum;                       // the server's items, shared with the store
    QList<Kategori> katlar;                // listed categories, server order
    QHash<QString, int> sayilar;           // items per category id, over the server's list
    QList<int> icerik;                     // positions in `tum` after the adult rule
    QHash<QString, QList<int>> katYerleri; // positions in `tum` per listed category
};

namespace {

// The browser's preparations, off the global pool, where picture decodes
// and the catalogue readers queue; one thread, so the folded names of a list
// follow its grid's lists.
QThreadPool &hazirlikHavuzu()
{
    struct Havuz : QThreadPool {
        Havuz() { setMaxThreadCount(1); }
    };
    static Havuz havuz;
    return havuz;
}

IcerikEkran::Hazirlik hazirla(const Veri::Katalog &katalog, const QSet<QString> &yetiskin)
{
    IcerikEkran::Hazirlik h;
    h.tum = katalog.second;
    const QList<Afis> &tum = h.tum;
    h.icerik.reserve(tum.size());
    // One look-up per category, not three per item: a category's running
    // count, its adult mark and its positions, found again by its id only
    // when the id changes from the item before (servers mostly list a category's
    // items together).
    struct Kat {
        QString id;
        int sayi = 0;
        bool yetiskin = false;
        QList<int> yerler;
    };
    std::vector<Kat> katlar;
    QHash<QString, qsizetype> katSirasi;
    qsizetype k = -1;
    for (qsizetype i = 0; i < tum.size(); ++i) {
        const Afis &a = tum[i];
        if (k < 0 || a.katId != katlar[size_t(k)].id) {
            auto it = katSirasi.constFind(a.katId);
            if (it == katSirasi.cend()) {
                it = katSirasi.insert(a.katId, qsizetype(katlar.size()));
                katlar.push_back({a.katId, 0, yetiskin.contains(a.katId), {}});
            }
            k = *it;
        }
        Kat &kat = katlar[size_t(k)];
        ++kat.sayi;
        if (kat.yetiskin)
            continue;
        h.icerik.append(int(i));
        kat.yerler.append(int(i));
    }
    for (Kat &kat : katlar) {
        h.sayilar.insert(kat.id, kat.sayi);
        if (!kat.yetiskin)
            h.katYerleri.insert(kat.id, std::move(kat.yerler));
    }
    for (const Kategori &kat : katalog.first) {
        if (h.sayilar.value(kat.id) >= 1 && !yetiskin.contains(kat.id))
            h.katlar.append(kat);
    }
    return h;
}

} // namespace

IcerikEkran::IcerikEkran(bool dizi, Veri &veri, Izleme &izleme, Ayar &ayar, QObject *ust)
    : Ekran(ust)
    , m_dizi(dizi)
    , m_veri(veri)
    , m_izleme(izleme)
    , m_ayar(ayar)
    , m_secili(tumu)
{
    _kategorileriKur();
    _yukle();
}

IcerikEkran::~IcerikEkran() = default;

QString IcerikEkran::tur() const
{
    return m_dizi ? u"dizi"_s : u"film"_s;
}

QString IcerikEkran::baslik() const
{
    return m_dizi ? dil(u"Diziler"_s) : dil(u"Filmler"_s);
}

QString IcerikEkran::aramaIpucu() const
{
    return m_dizi ? dil(u"Dizi ara  (Ctrl+F)"_s) : dil(u"Film ara  (Ctrl+F)"_s);
}

bool IcerikEkran::tekrarDenenir() const
{
    return m_hata && *m_hata == dil(u"Liste yüklenemedi"_s);
}

QCoro::Task<> IcerikEkran::_yukle()
{
    QPointer<IcerikEkran> ben = this;
    const quint64 nesil = ++m_nesil;
    m_yukleniyor = true;
    m_hata.reset();
    Q_EMIT durumDegisti();
    Q_EMIT listeDegisti();

    std::optional<Veri::Katalog> katalog;
    try {
        // Not one conditional expression of two tasks: GCC 12 destroys such a
        // temporary twice inside a coroutine.
        if (m_dizi)
            katalog = co_await m_veri.diziListesi();
        else
            katalog = co_await m_veri.filmListesi();
    } catch (const std::exception &) {}
    if (!ben || m_nesil != nesil)
        co_return;

    if (katalog) {
        // The adult set: the categories whose names the adult test accepts,
        // unless adult content is allowed.
        QSet<QString> yetiskin;
        if (!m_ayar.yetiskin()) {
            for (const Kategori &k : katalog->first) {
                if (Ayar::yetiskinMi(k.ad))
                    yetiskin.insert(k.id);
            }
        }
        Hazirlik h = co_await QtConcurrent::run(&hazirlikHavuzu(), hazirla, std::move(*katalog), std::move(yetiskin));
        if (!ben || m_nesil != nesil)
            co_return;
        _uygula(std::move(h));
    } else {
        m_hata = dil(u"Liste yüklenemedi"_s);
    }
    m_yukleniyor = false;
    Q_EMIT durumDegisti();
    Q_EMIT listeDegisti();
}

void IcerikEkran::_uygula(Hazirlik h)
{
    const bool bos = h.tum.isEmpty();
    m_katlar = h.katlar;
    m_sayilar = h.sayilar;
    m_hazir = std::make_shared<const Hazirlik>(std::move(h));
    m_sonKatli.clear();
    m_isabetler.clear();
    m_adlar.reset();
    m_adlarGorevi
        = QtConcurrent::run(&hazirlikHavuzu(), [hazir = m_hazir] { return KatlanmisAdlar(hazir->tum, hazir->icerik); });
    _adlariBekle();
    if (!m_izleme.devamListesi(tur()).isEmpty())
        m_secili = devam;
    if (bos)
        m_hata = m_dizi ? dil(u"Dizi bulunamadı"_s) : dil(u"Film bulunamadı"_s);
    _kategorileriKur();
    m_katOdak = _seciliSatir();
    m_kartOdak = 0;
    _izgarayiKur();
    _odakla(m_gosterilen.isEmpty() ? Kategoriler : Izgara);
    Q_EMIT basaDonIstendi();
}

QCoro::Task<> IcerikEkran::_adlariBekle()
{
    QPointer<IcerikEkran> ben = this;
    const quint64 nesil = m_nesil;
    const QFuture<KatlanmisAdlar> gorev = m_adlarGorevi;
    co_await gorev;
    if (!ben || m_nesil != nesil || m_adlar)
        co_return;
    _adlariAl();
}

void IcerikEkran::_adlariAl()
{
    // A query typed before the names are folded waits for them; when their
    // thread has not begun on them yet, they are folded here.
    m_adlar = m_adlarGorevi.result();
    m_adlarGorevi = {};
}

QList<Afis> IcerikEkran::icerik() const
{
    QList<Afis> l;
    if (!m_hazir)
        return l;
    l.reserve(m_hazir->icerik.size());
    for (int y : m_hazir->icerik)
        l.append(m_hazir->tum[y]);
    return l;
}

// --- The lists ------------------------------------------------------------------

QList<KategoriSatiri> IcerikEkran::kategoriler() const
{
    QList<KategoriSatiri> l;
    const qsizetype devamSayisi = m_izleme.devamListesi(tur()).size();
    if (devamSayisi > 0)
        l.append({devam, dil(u"İzlemeye Devam Et"_s), int(devamSayisi)});
    l.append({tumu, dil(u"Tümü"_s), m_hazir ? int(m_hazir->icerik.size()) : 0});
    for (const Kategori &k : m_katlar)
        l.append({k.id, k.ad, m_sayilar.value(k.id)});
    return l;
}

IcerikDizisi IcerikEkran::liste() const
{
    if (!m_arama.isEmpty()) {
        if (!m_hazir)
            return {};
        QList<int> yerler;
        yerler.reserve(m_isabetler.size());
        for (int i : m_isabetler)
            yerler.append(m_hazir->icerik[i]);
        return IcerikDizisi(m_hazir->tum, std::move(yerler));
    }
    if (m_secili == devam) {
        QList<IcerikKaydi> l;
        for (const DevamKaydi &k : m_izleme.devamListesi(tur())) {
            IcerikKaydi c;
            c.afis.id = k.metin("id");
            c.afis.ad = k.metin("ad");
            c.afis.resim = yalnizMetin(k, "resim");
            c.afis.puan = yalnizMetin(k, "puan");
            c.afis.uzanti = yalnizMetin(k, "uzanti");
            c.afis.dizi = m_dizi;
            c.ilerleme = m_izleme.ilerleme(m_dizi ? u"b"_s + k.metin("bolum") : u"f"_s + c.afis.id);
            c.rozet = k.metin("etiket");
            l.append(std::move(c));
        }
        return IcerikDizisi(std::move(l));
    }
    if (!m_hazir)
        return {};
    if (m_secili == tumu)
        return IcerikDizisi(m_hazir->tum, m_hazir->icerik);
    return IcerikDizisi(m_hazir->tum, m_hazir->katYerleri.value(m_secili));
}

void IcerikEkran::_izgarayiKur()
{
    m_gosterilen = liste();
    m_icerikModeli.kur(m_gosterilen);
    m_kartOdak = std::clamp(m_kartOdak, 0, std::max(0, int(m_gosterilen.size()) - 1));
    Q_EMIT listeDegisti();
    Q_EMIT odakDegisti();
}

void IcerikEkran::_kategorileriKur()
{
    m_kategoriModeli.kur(kategoriler());
    m_katOdak = std::clamp(m_katOdak, 0, std::max(0, m_kategoriModeli.rowCount() - 1));
}

int IcerikEkran::_seciliSatir() const
{
    const QList<KategoriSatiri> l = kategoriler();
    for (int i = 0; i < l.size(); ++i) {
        if (l[i].anahtar == m_secili)
            return i;
    }
    return 0;
}

void IcerikEkran::kategoriSec(const QString &anahtar)
{
    m_secili = anahtar;
    if (!m_arama.isEmpty() || !m_aramaMetni.isEmpty()) {
        m_aramaMetni.clear();
        m_arama.clear();
    }
    m_kartOdak = 0;
    _izgarayiKur();
    Q_EMIT basaDonIstendi();
}

void IcerikEkran::aramaDegis(const QString &metin)
{
    m_aramaMetni = metin;
    const QString sorgu = metin.trimmed();
    if (sorgu == m_arama) {
        Q_EMIT listeDegisti();
        return;
    }
    m_arama = sorgu;
    if (!m_arama.isEmpty() && m_hazir) {
        // A query that contains the previous one only narrows its hits.
        const QByteArray katli = katliSorgu(m_arama);
        const bool daralir = !m_sonKatli.isEmpty() && katli.contains(m_sonKatli);
        if (!m_adlar)
            _adlariAl();
        m_isabetler = m_adlar->ara(katli, daralir ? &m_isabetler : nullptr);
        m_sonKatli = katli;
    } else {
        m_isabetler.clear();
        m_sonKatli.clear();
    }
    m_kartOdak = 0;
    _izgarayiKur();
    Q_EMIT basaDonIstendi();
}

void IcerikEkran::_aramayiTemizle()
{
    aramaDegis(QString());
}

QString IcerikEkran::sayac() const
{
    if (m_yukleniyor || m_hata)
        return {};
    return QString::number(m_gosterilen.size());
}

QString IcerikEkran::bosMetin() const
{
    if (!m_gosterilen.isEmpty())
        return {};
    if (!m_arama.isEmpty())
        return dil(u"\"{0}\" bulunamadı"_s, m_arama);
    return dil(u"Bu kategoride içerik yok"_s);
}

QCoro::Task<> IcerikEkran::_ac(Afis afis)
{
    const auto &detay = EkranUreticileri::ortak().detay;
    if (!detay)
        co_return;
    QPointer<IcerikEkran> ben = this;
    co_await Gezgin::ortak().acVeBekle(detay(afis));
    if (!ben)
        co_return;
    // What was watched meanwhile: the continue row, its count, the progress
    // bars and the badges. The query, the category and the grid's place stay.
    const QString odaktaki = m_kategoriModeli.index(m_katOdak).data(IcerikKategoriModeli::AnahtarRolu).toString();
    _kategorileriKur();
    const QList<KategoriSatiri> simdi = kategoriler();
    for (int i = 0; i < simdi.size(); ++i) {
        if (simdi[i].anahtar == odaktaki)
            m_katOdak = i; // the continue row may have appeared above it
    }
    if (m_arama.isEmpty() && m_secili == devam) {
        const int kart = m_kartOdak;
        _izgarayiKur();
        m_kartOdak = std::clamp(kart, 0, std::max(0, int(m_gosterilen.size()) - 1));
    }
    Q_EMIT listeDegisti();
    Q_EMIT odakDegisti();
    Q_EMIT odakIstendi();
}

void IcerikEkran::geri()
{
    if (!m_aramaMetni.isEmpty() || !m_arama.isEmpty()) {
        _aramayiTemizle();
        return;
    }
    Gezgin::ortak().kapat(this);
}

// --- Geometry ---------------------------------------------------------------------

double IcerikEkran::olcekHesapla(double pencereGenisligi)
{
    return std::clamp(pencereGenisligi / 1280.0, enAzOlcek, enCokOlcek);
}

int IcerikEkran::sutunHesapla(double izgaraGenisligi, double s)
{
    // The smallest whole number not below W / (168s + 14s): no cell wider
    // than 168s. A hair of tolerance keeps an exact fit exact.
    const double n = std::ceil(izgaraGenisligi / ((enGenisHucre + sutunAraligi) * s) - 1e-9);
    return std::max(1, int(n));
}

double IcerikEkran::hucreGenisligiHesapla(double izgaraGenisligi, double s)
{
    const int n = sutunHesapla(izgaraGenisligi, s);
    return std::max(0.0, (izgaraGenisligi - sutunAraligi * s * (n - 1)) / n);
}

void IcerikEkran::boyutBildir(double pencereGenisligi, double izgaraGenisligi, int gorunenSatir)
{
    m_olcek = olcekHesapla(pencereGenisligi);
    m_izgaraGenisligi = std::max(0.0, izgaraGenisligi);
    m_gorunenSatir = std::max(1, gorunenSatir);
    Q_EMIT geometriDegisti();
}

// --- Keys and focus ------------------------------------------------------------------

namespace {

enum class Eylem { Geri, Ara, Yukari, Asagi, Sol, Sag, SayfaYukari, SayfaAsagi, Basa, Sona, Ac, Ileri, Geriye };

struct TusEylemi {
    int tus;
    int degistirici; // exactly these of Shift, Control, Alt, Meta
    Eylem eylem;
};

// One table for every place of the keyboard; what an action does depends on
// where the keyboard is (the search field lets its editing keys through).
constexpr TusEylemi tusTablosu[] = {
    {Qt::Key_Escape, 0, Eylem::Geri},        {Qt::Key_F, Qt::ControlModifier, Eylem::Ara},
    {Qt::Key_Up, 0, Eylem::Yukari},          {Qt::Key_Down, 0, Eylem::Asagi},
    {Qt::Key_Left, 0, Eylem::Sol},           {Qt::Key_Right, 0, Eylem::Sag},
    {Qt::Key_PageUp, 0, Eylem::SayfaYukari}, {Qt::Key_PageDown, 0, Eylem::SayfaAsagi},
    {Qt::Key_Home, 0, Eylem::Basa},          {Qt::Key_End, 0, Eylem::Sona},
    {Qt::Key_Return, 0, Eylem::Ac},          {Qt::Key_Enter, 0, Eylem::Ac},
    {Qt::Key_Space, 0, Eylem::Ac},           {Qt::Key_Tab, 0, Eylem::Ileri},
    {Qt::Key_Backtab, 0, Eylem::Geriye},     {Qt::Key_Backtab, Qt::ShiftModifier, Eylem::Geriye},
};

constexpr int degistiriciMaskesi
    = int(Qt::ShiftModifier) | int(Qt::ControlModifier) | int(Qt::AltModifier) | int(Qt::MetaModifier);

std::optional<Eylem> eylemBul(int tus, int degistiriciler)
{
    const int d = degistiriciler & degistiriciMaskesi;
    for (const TusEylemi &t : tusTablosu) {
        if (t.tus == tus && t.degistirici == d)
            return t.eylem;
    }
    return std::nullopt;
}

} // namespace

void IcerikEkran::_odakla(Odak odak)
{
    m_odak = odak;
    Q_EMIT odakDegisti();
    if (odak == Arama)
        Q_EMIT aramaOdakIstendi();
    else
        Q_EMIT odakIstendi();
}

void IcerikEkran::_kartaGit(int sira)
{
    if (m_gosterilen.isEmpty())
        return;
    m_kartOdak = std::clamp(sira, 0, int(m_gosterilen.size()) - 1);
    m_odak = Izgara;
    Q_EMIT odakDegisti();
}

void IcerikEkran::_katOdagaGit(int satir)
{
    m_katOdak = std::clamp(satir, 0, std::max(0, m_kategoriModeli.rowCount() - 1));
    m_odak = Kategoriler;
    Q_EMIT odakDegisti();
}

void IcerikEkran::aramaOdaklandi()
{
    if (m_odak == Arama)
        return;
    m_odak = Arama;
    Q_EMIT odakDegisti();
}

void IcerikEkran::kategoriTikla(int satir)
{
    const QList<KategoriSatiri> l = kategoriler();
    if (satir < 0 || satir >= l.size())
        return;
    m_katOdak = satir;
    kategoriSec(l[satir].anahtar);
    _odakla(Kategoriler);
}

void IcerikEkran::kartTikla(int sira)
{
    if (sira < 0 || sira >= m_gosterilen.size())
        return;
    _kartaGit(sira);
    Q_EMIT odakIstendi();
    _ac(m_gosterilen.afis(sira));
}

bool IcerikEkran::tus(int tus, int degistiriciler, bool, const QString &metin)
{
    const std::optional<Eylem> e = eylemBul(tus, degistiriciler);
    const bool govde = !m_yukleniyor && !m_hata; // the column and the grid are shown

    if (e == Eylem::Geri) {
        geri();
        return true;
    }
    if (e == Eylem::Ara) {
        if (govde)
            _odakla(Arama);
        return true;
    }
    if (!govde) {
        if (e == Eylem::Ac && tekrarDenenir()) {
            _yukle();
            return true;
        }
        return false;
    }

    if (m_odak == Arama) {
        // The field edits; only leaving it is ours.
        switch (e.value_or(Eylem::Geri)) {
        case Eylem::Asagi:
        case Eylem::Ac:
        case Eylem::Ileri:
            if (!m_gosterilen.isEmpty()) {
                _kartaGit(m_kartOdak);
                Q_EMIT odakIstendi();
            } else {
                _katOdagaGit(_seciliSatir());
                Q_EMIT odakIstendi();
            }
            return true;
        case Eylem::Geriye:
            _katOdagaGit(m_katOdak);
            Q_EMIT odakIstendi();
            return true;
        default:
            return false;
        }
    }

    if (!e) {
        // Typing anywhere starts a search, as on a TV box.
        const bool duz = !(degistiriciler & (int(Qt::ControlModifier) | int(Qt::AltModifier) | int(Qt::MetaModifier)));
        if (duz && metin.size() == 1 && metin[0].isPrint() && !metin[0].isSpace()) {
            aramaDegis(m_aramaMetni + metin);
            _odakla(Arama);
            return true;
        }
        return false;
    }

    const int satirSayisi = m_kategoriModeli.rowCount();
    if (m_odak == Kategoriler) {
        switch (*e) {
        case Eylem::Yukari:
            if (m_katOdak == 0)
                _odakla(Arama);
            else
                _katOdagaGit(m_katOdak - 1);
            return true;
        case Eylem::Asagi:
            _katOdagaGit(m_katOdak + 1);
            return true;
        case Eylem::SayfaYukari:
            _katOdagaGit(m_katOdak - m_gorunenSatir * 3);
            return true;
        case Eylem::SayfaAsagi:
            _katOdagaGit(m_katOdak + m_gorunenSatir * 3);
            return true;
        case Eylem::Basa:
            _katOdagaGit(0);
            return true;
        case Eylem::Sona:
            _katOdagaGit(satirSayisi - 1);
            return true;
        case Eylem::Ac:
            if (m_katOdak < satirSayisi)
                kategoriSec(kategoriler()[m_katOdak].anahtar);
            return true;
        case Eylem::Sag:
        case Eylem::Ileri:
            _kartaGit(m_kartOdak);
            return true;
        case Eylem::Geriye:
            _odakla(Arama);
            return true;
        default:
            return true; // nothing to the left of the column
        }
    }

    // The grid.
    const int n = sutun();
    const int toplam = int(m_gosterilen.size());
    if (toplam == 0) {
        _katOdagaGit(_seciliSatir());
        return true;
    }
    switch (*e) {
    case Eylem::Sol:
        if (m_kartOdak % n == 0)
            _katOdagaGit(_seciliSatir());
        else
            _kartaGit(m_kartOdak - 1);
        return true;
    case Eylem::Sag:
        _kartaGit(m_kartOdak + 1);
        return true;
    case Eylem::Yukari:
        if (m_kartOdak < n)
            _odakla(Arama);
        else
            _kartaGit(m_kartOdak - n);
        return true;
    case Eylem::Asagi:
        // From the row above a short last row, down lands on its last card.
        if (m_kartOdak / n < (toplam - 1) / n)
            _kartaGit(m_kartOdak + n);
        return true;
    case Eylem::SayfaYukari:
        _kartaGit(m_kartOdak - n * m_gorunenSatir);
        return true;
    case Eylem::SayfaAsagi:
        _kartaGit(std::min(m_kartOdak + n * m_gorunenSatir, toplam - 1));
        return true;
    case Eylem::Basa:
        _kartaGit(0);
        return true;
    case Eylem::Sona:
        _kartaGit(toplam - 1);
        return true;
    case Eylem::Ac:
        _ac(m_gosterilen.afis(m_kartOdak));
        return true;
    case Eylem::Ileri:
        _odakla(Arama);
        return true;
    case Eylem::Geriye:
        _katOdagaGit(_seciliSatir());
        return true;
    default:
        return false;
    }
}

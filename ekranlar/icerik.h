#pragma once

#include "ekran.h"
#include "kayitlar.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QString>

#include <QCoroTask>

#include <memory>
#include <optional>

class Ayar;
class Izleme;
class Veri;

// One cell of the poster grid: the item, its progress (0 to 1, 0 for none)
// and an optional badge ("S2 B5").
struct IcerikKaydi {
    Afis afis;
    double ilerleme = 0;
    QString rozet;
};

// The records the grid shows: positions in the shared catalogue list (a
// category, everything, search hits), or records of their own (continue
// watching). A category of a hundred thousand films is never copied.
class IcerikDizisi
{
public:
    IcerikDizisi() = default;
    IcerikDizisi(QList<Afis> taban, QList<int> yerler)
        : m_taban(std::move(taban))
        , m_yerler(std::move(yerler))
    {}
    explicit IcerikDizisi(QList<IcerikKaydi> kayitlar)
        : m_kayitlar(std::move(kayitlar))
        , m_kendi(true)
    {}

    qsizetype size() const { return m_kendi ? m_kayitlar.size() : m_yerler.size(); }
    bool isEmpty() const { return size() == 0; }
    const Afis &afis(qsizetype i) const { return m_kendi ? m_kayitlar[i].afis : m_taban[m_yerler[i]]; }
    double ilerleme(qsizetype i) const { return m_kendi ? m_kayitlar[i].ilerleme : 0.0; }
    QString rozet(qsizetype i) const { return m_kendi ? m_kayitlar[i].rozet : QString(); }
    QList<IcerikKaydi> kayitlar() const;

private:
    QList<Afis> m_taban;
    QList<int> m_yerler;
    QList<IcerikKaydi> m_kayitlar;
    bool m_kendi = false;
};

// The folded names of a list, one after the other in one buffer, so that a
// query scans a few megabytes of bytes instead of a hundred thousand strings.
class KatlanmisAdlar
{
public:
    KatlanmisAdlar() = default;
    // The names of the items of `tum` at `yerler`, in that order.
    KatlanmisAdlar(const QList<Afis> &tum, const QList<int> &yerler);
    // Indexes (in the given list's order) of the names that contain the
    // folded query; only among `adaylar` when given (a narrower query).
    QList<int> ara(const QByteArray &katliSorgu, const QList<int> *adaylar = nullptr) const;
    qsizetype size() const { return m_baslar.isEmpty() ? 0 : m_baslar.size() - 1; }

private:
    QByteArray m_metin;  // every folded name in UTF-8, each followed by '\n'
    QList<int> m_baslar; // where each name starts; one more at the end
};

// One row of the category column.
struct KategoriSatiri {
    QString anahtar; // a category id, "__devam__" or "__tumu__"
    QString ad;
    int sayi = 0;
    friend bool operator==(const KategoriSatiri &, const KategoriSatiri &) = default;
};

class IcerikKategoriModeli : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Rol { AnahtarRolu = Qt::UserRole + 1, AdRolu, SayiRolu, DevamRolu };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &ust = {}) const override;
    QVariant data(const QModelIndex &i, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;
    void kur(const QList<KategoriSatiri> &satirlar);

private:
    QList<KategoriSatiri> m_satirlar;
};

class IcerikModeli : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Rol { AfisRolu = Qt::UserRole + 1, IlerlemeRolu, RozetRolu };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &ust = {}) const override;
    QVariant data(const QModelIndex &i, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;
    void kur(const IcerikDizisi &dizi);

    // The poster card's item as the views read it.
    static QVariantMap afisHaritasi(const Afis &a);

private:
    IcerikDizisi m_dizi;
};

// The film or series browser: a search field, the category column (continue
// watching, everything, the server's categories) and a grid of posters that
// opens the details of one. Keys move between the column, the grid and the
// search field as on a TV box.
class IcerikEkran : public Ekran
{
    Q_OBJECT
    Q_PROPERTY(bool dizi READ dizi CONSTANT FINAL)
    Q_PROPERTY(QString baslik READ baslik CONSTANT FINAL)
    Q_PROPERTY(QString aramaIpucu READ aramaIpucu CONSTANT FINAL)
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY durumDegisti FINAL)
    Q_PROPERTY(QString hata READ hataMetni NOTIFY durumDegisti FINAL)
    Q_PROPERTY(bool tekrarDenenir READ tekrarDenenir NOTIFY durumDegisti FINAL)
    Q_PROPERTY(QAbstractItemModel *kategoriModeli READ kategoriModeli CONSTANT FINAL)
    Q_PROPERTY(QAbstractItemModel *icerikModeli READ icerikModeli CONSTANT FINAL)
    Q_PROPERTY(QString secili READ secili NOTIFY listeDegisti FINAL)
    Q_PROPERTY(QString arama READ arama NOTIFY listeDegisti FINAL)
    Q_PROPERTY(QString aramaMetni READ aramaMetni NOTIFY listeDegisti FINAL)
    Q_PROPERTY(QString sayac READ sayac NOTIFY listeDegisti FINAL)
    Q_PROPERTY(QString bosMetin READ bosMetin NOTIFY listeDegisti FINAL)
    Q_PROPERTY(int odak READ odak NOTIFY odakDegisti FINAL)
    Q_PROPERTY(int katOdak READ katOdak NOTIFY odakDegisti FINAL)
    Q_PROPERTY(int kartOdak READ kartOdak NOTIFY odakDegisti FINAL)
    Q_PROPERTY(double olcek READ olcek NOTIFY geometriDegisti FINAL)
    Q_PROPERTY(int sutun READ sutun NOTIFY geometriDegisti FINAL)
    Q_PROPERTY(double hucreGenislik READ hucreGenislik NOTIFY geometriDegisti FINAL)
    Q_PROPERTY(double hucreYukseklik READ hucreYukseklik NOTIFY geometriDegisti FINAL)

public:
    // Where the keyboard is: the search field, the category column or the grid.
    enum Odak { Arama, Kategoriler, Izgara };
    Q_ENUM(Odak)

    static const QString devam; // "__devam__": continue watching
    static const QString tumu;  // "__tumu__": every item

    // Grid geometry: scale limits, insets, gaps and the widest cell, at scale 1.
    static constexpr double enAzOlcek = 0.7;
    static constexpr double enCokOlcek = 1.6;
    static constexpr double solBosluk = 16, sagBosluk = 18, ustBosluk = 14, altBosluk = 20;
    static constexpr double sutunAraligi = 14, satirAraligi = 16, enGenisHucre = 168;

    IcerikEkran(bool dizi, Veri &veri, Izleme &izleme, Ayar &ayar, QObject *ust = nullptr);
    ~IcerikEkran() override;
    QString gorunum() const override { return QStringLiteral("IcerikEkrani"); }

    bool dizi() const { return m_dizi; }
    QString tur() const; // the watch history's type: "dizi" or "film"
    QString baslik() const;
    QString aramaIpucu() const;

    // --- Loading ------------------------------------------------------------------
    bool yukleniyor() const { return m_yukleniyor; }
    std::optional<QString> hata() const { return m_hata; }
    QString hataMetni() const { return m_hata.value_or(QString()); }
    bool tekrarDenenir() const;

    // --- The lists --------------------------------------------------------------------
    // The categories after the adult rule, the items of the mode after it
    // (server order) and the count per category id.
    QList<Kategori> katlar() const { return m_katlar; }
    QList<Afis> icerik() const;
    int sayi(const QString &katId) const { return m_sayilar.value(katId); }
    QList<KategoriSatiri> kategoriler() const;
    IcerikDizisi liste() const;
    void kategoriSec(const QString &anahtar);

    QString secili() const { return m_secili; }
    QString arama() const { return m_arama; }
    QString aramaMetni() const { return m_aramaMetni; }
    QString sayac() const;
    QString bosMetin() const;

    // --- Geometry ----------------------------------------------------------------------
    static double olcekHesapla(double pencereGenisligi);
    // Columns for a grid `izgaraGenisligi` wide inside its insets, at scale s.
    static int sutunHesapla(double izgaraGenisligi, double s);
    static double hucreGenisligiHesapla(double izgaraGenisligi, double s);
    double olcek() const { return m_olcek; }
    int sutun() const { return sutunHesapla(m_izgaraGenisligi, m_olcek); }
    double hucreGenislik() const { return hucreGenisligiHesapla(m_izgaraGenisligi, m_olcek); }
    double hucreYukseklik() const { return 1.5 * hucreGenislik(); }

    // --- Keys and focus ----------------------------------------------------------------
    bool tus(int tus, int degistiriciler, bool tekrar, const QString &metin = {}) override;
    int odak() const { return m_odak; }
    int katOdak() const { return m_katOdak; }
    int kartOdak() const { return m_kartOdak; }

    // --- What the view reports and asks for ------------------------------------------------
    QAbstractItemModel *kategoriModeli() { return &m_kategoriModeli; }
    QAbstractItemModel *icerikModeli() { return &m_icerikModeli; }
    // The window's width and the grid's width inside its insets, in pixels;
    // the rows the grid shows at once (for the page keys).
    Q_INVOKABLE void boyutBildir(double pencereGenisligi, double izgaraGenisligi, int gorunenSatir);
    Q_INVOKABLE void aramaDegis(const QString &metin);
    Q_INVOKABLE void aramaOdaklandi();
    Q_INVOKABLE void kategoriTikla(int satir);
    Q_INVOKABLE void kartTikla(int sira);
    Q_INVOKABLE void tekrarDene() { _yukle(); }
    // Back: a search is cleared first, then the screen closes.
    Q_INVOKABLE void geri();

    struct Hazirlik; // the lists prepared off the interface thread

Q_SIGNALS:
    void durumDegisti();
    void listeDegisti();
    void odakDegisti();
    void geometriDegisti();
    // The view moves the keyboard focus: into the search field, or back to
    // the screen's main focus.
    void aramaOdakIstendi();
    void odakIstendi();
    // Scroll the grid to its top (a new category, a new query).
    void basaDonIstendi();

private:
    QCoro::Task<> _yukle();
    QCoro::Task<> _ac(Afis afis);
    QCoro::Task<> _adlariBekle();
    void _adlariAl();
    void _uygula(Hazirlik h);
    void _izgarayiKur();
    void _kategorileriKur();
    void _odakla(Odak odak);
    void _kartaGit(int sira);
    void _katOdagaGit(int satir);
    int _seciliSatir() const;
    void _aramayiTemizle();

    const bool m_dizi;
    Veri &m_veri;
    Izleme &m_izleme;
    Ayar &m_ayar;

    std::shared_ptr<const Hazirlik> m_hazir;
    QList<Kategori> m_katlar;
    QHash<QString, int> m_sayilar;
    QString m_secili;
    bool m_yukleniyor = true;
    std::optional<QString> m_hata;
    QString m_arama;
    QString m_aramaMetni;
    // The folded names of the items, made after the grid is filled: until
    // they are in, the task that folds them.
    std::optional<KatlanmisAdlar> m_adlar;
    QFuture<KatlanmisAdlar> m_adlarGorevi;
    QByteArray m_sonKatli;  // the folded query of the current hits
    QList<int> m_isabetler; // hits, as indexes into the filtered items
    quint64 m_nesil = 0;    // each load supersedes the one before

    Odak m_odak = Izgara;
    int m_katOdak = 0;
    int m_kartOdak = 0;
    double m_olcek = 1;
    double m_izgaraGenisligi = 1280 * 0.8 - solBosluk - sagBosluk;
    int m_gorunenSatir = 3;

    IcerikKategoriModeli m_kategoriModeli;
    IcerikModeli m_icerikModeli;
    IcerikDizisi m_gosterilen;
};

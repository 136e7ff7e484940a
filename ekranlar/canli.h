#pragma once

#include "ekran.h"
#include "kayitlar.h"
#include "medya_kumandasi.h"
#include "menu.h"
#include "oynatici.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QLoggingCategory>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QVariantList>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcCanli)

// The categories of the left column.
class KategoriModeli : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Rol { AdRolu = Qt::UserRole + 1, IdRolu };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &ust = {}) const override;
    QVariant data(const QModelIndex &i, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;
    void kur(const QList<Kategori> &liste);

private:
    QList<Kategori> m_liste;
};

// The channels of the selected list: a list of its own or, while the list
// of all channels is filtered by name, positions in the unfiltered list, so
// that a keystroke never copies tens of thousands of records.
class KanalDizisi
{
public:
    KanalDizisi() = default;
    KanalDizisi(QList<Kanal> liste) : m_liste(std::move(liste)) {}
    KanalDizisi(QList<Kanal> taban, QList<qsizetype> yerler)
        : m_liste(std::move(taban)), m_yerler(std::move(yerler)), m_suzgecli(true)
    {
    }
    qsizetype size() const { return m_suzgecli ? m_yerler.size() : m_liste.size(); }
    bool isEmpty() const { return size() == 0; }
    const Kanal &operator[](qsizetype i) const { return m_suzgecli ? m_liste[m_yerler[i]] : m_liste[i]; }
    qsizetype sidYeri(const QString &sid) const; // -1 when absent
    QList<Kanal> liste() const;

private:
    QList<Kanal> m_liste;
    QList<qsizetype> m_yerler;
    bool m_suzgecli = false;
};

// The channels of the right column: tens of thousands of rows, of which the
// view only ever makes the few on screen.
class KanalModeli : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Rol { AdRolu = Qt::UserRole + 1, SidRolu, LogoRolu, FavRolu };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &ust = {}) const override;
    QVariant data(const QModelIndex &i, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;
    void kur(const KanalDizisi &liste, const QStringList &favoriler);

private:
    KanalDizisi m_liste;
    QSet<QString> m_fav;
};

// Switches the engine's deinterlacing on for a stream whose frames are
// reported interlaced soon after it opens, and leaves it off otherwise. Every
// start and every release moves the generation on, which stops a watch that
// belongs to an earlier open.
class OrguDenetimi
{
public:
    using Uyku = std::function<QCoro::Task<>(std::chrono::milliseconds)>;
    OrguDenetimi(Oynatici *oynatici, Uyku uyku);
    OrguDenetimi(const OrguDenetimi &) = delete;
    OrguDenetimi &operator=(const OrguDenetimi &) = delete;

    QCoro::Task<> basla();
    void birak() { ++m_nesil; }

    static constexpr std::chrono::milliseconds aralik{1200};
    static constexpr int okumaSiniri = 8;
    static constexpr int hayirSiniri = 3;

private:
    QPointer<Oynatici> m_oynatici;
    Uyku m_uyku;
    quint64 m_nesil = 0;
    std::shared_ptr<bool> m_yasiyor = std::make_shared<bool>(true); // a running watch outlives it
};

// The live TV screen: the video over the whole window and, over it, the list
// panel with categories and channels, the info box, the guide panel and the
// menus, driven by keys like a set-top box and by the mouse. Everything that
// decides is here; the view (CanliEkrani.qml) lays it out, reports the
// pointer and its scroll positions, and follows the signals.
class CanliEkran : public Ekran, public MedyaKumandasi
{
    Q_OBJECT
    Q_PROPERTY(QObject *oynatici READ oynaticiNesnesi CONSTANT FINAL)
    Q_PROPERTY(QString oran READ oran NOTIFY oranDegisti FINAL)
    Q_PROPERTY(QAbstractItemModel *kategoriModeli READ kategoriModeli CONSTANT FINAL)
    Q_PROPERTY(QAbstractItemModel *kanalModeli READ kanalModeli CONSTANT FINAL)
    Q_PROPERTY(int katIndeks READ katIndeks NOTIFY secimDegisti FINAL)
    Q_PROPERTY(int kanalIndeks READ kanalIndeks NOTIFY secimDegisti FINAL)
    Q_PROPERTY(bool katOdakta READ katOdakta NOTIFY secimDegisti FINAL)
    Q_PROPERTY(QString katBasligi READ katBasligi NOTIFY secimDegisti FINAL)
    Q_PROPERTY(QString sayac READ sayac NOTIFY secimDegisti FINAL)
    Q_PROPERTY(bool tumde READ tumde NOTIFY secimDegisti FINAL)
    Q_PROPERTY(QString bosMetin READ bosMetin NOTIFY secimDegisti FINAL)
    Q_PROPERTY(QString sorgu READ sorgu NOTIFY secimDegisti FINAL)
    Q_PROPERTY(QString aramaMetni READ aramaMetni NOTIFY secimDegisti FINAL)
    Q_PROPERTY(QString tasimaMetni READ tasimaMetni NOTIFY secimDegisti FINAL)
    Q_PROPERTY(QString oynayanSid READ oynayanSid NOTIFY oynayanDegisti FINAL)
    Q_PROPERTY(QString oynayanAd READ oynayanAd NOTIFY oynayanDegisti FINAL)
    Q_PROPERTY(QString oynayanLogo READ oynayanLogo NOTIFY oynayanDegisti FINAL)
    Q_PROPERTY(bool tamEkranda READ tamEkranda NOTIFY gorunumDegisti FINAL)
    Q_PROPERTY(bool tasimaModu READ tasimaModu NOTIFY gorunumDegisti FINAL)
    Q_PROPERTY(bool listeGizli READ listeGizli NOTIFY gorunumDegisti FINAL)
    Q_PROPERTY(bool bilgiGorunur READ bilgiGorunur NOTIFY gorunumDegisti FINAL)
    Q_PROPERTY(bool fareIcinde READ fareIcinde WRITE fareIcindeAyarla NOTIFY gorunumDegisti FINAL)
    Q_PROPERTY(bool aramaOdakta READ aramaOdakta WRITE aramaOdaktaAyarla NOTIFY gorunumDegisti FINAL)
    Q_PROPERTY(bool duraklatildi READ duraklatildi NOTIFY oynatmaDegisti FINAL)
    Q_PROPERTY(double ses READ ses NOTIFY sesDegisti FINAL)
    Q_PROPERTY(QString goruntuBilgisi READ goruntuBilgisi NOTIFY oynatmaDegisti FINAL)
    Q_PROPERTY(QString saat READ saat NOTIFY tazelendi FINAL)
    Q_PROPERTY(QVariantMap simdiSonra READ simdiSonra NOTIFY tazelendi FINAL)
    Q_PROPERTY(bool akisAcik READ akisAcik NOTIFY akisDegisti FINAL)
    Q_PROPERTY(bool akisYukleniyor READ akisYukleniyor NOTIFY akisDegisti FINAL)
    Q_PROPERTY(int akisGun READ akisGunSecili NOTIFY akisDegisti FINAL)
    Q_PROPERTY(QStringList akisGunAdlari READ akisGunAdlari NOTIFY akisDegisti FINAL)
    Q_PROPERTY(QVariantList akisSatirlari READ akisSatirlari NOTIFY akisDegisti FINAL)

public:
    using OynaticiUretici = std::function<Oynatici *(QObject *ust)>;
    using Uyku = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

    static constexpr int satirYuksekligi = 46;
    static constexpr int baslikYuksekligi = 105;
    static constexpr int akisSatirYuksekligi = 58;
    static constexpr int akisAdimi = 116;
    static constexpr std::chrono::seconds listeSuresi{3};
    static constexpr std::chrono::seconds bilgiSuresi{5};
    static constexpr std::chrono::milliseconds numaraSuresi{900};
    static constexpr std::chrono::milliseconds goruntuAraligi{1500};
    static constexpr int goruntuOkumaSiniri = 8;
    static constexpr std::chrono::seconds tazelemeAraligi{20};
    static constexpr std::chrono::seconds bekciAraligi{2};
    static constexpr int ilkTakilmaSiniri = 20; // seconds without any progress since the open
    static constexpr int takilmaSiniri = 8;     // seconds without progress after playing
    static constexpr int iyiOynatmaSuresi = 30; // seconds of progress that end the back-off
    static constexpr qint64 korumaMs = 1500;    // triggers right after an open are the old stream's
    static constexpr int akisTazelemeDakikasi = 10;
    static constexpr int akisGunSiniri = 5;
    static constexpr std::chrono::milliseconds tiklamaSuresi{300}; // a second click within it makes a double click

    // Live engine options, set when the screen starts.
    static const QList<std::pair<QString, QString>> &canliSecenekleri();

    // kanalSid: the channel to open with; tercihKat: the list to show it in
    // (only with kanalSid). The player is made by `uretici` at first use.
    CanliEkran(const QString &kanalSid, const QString &tercihKat, OynaticiUretici uretici,
               QObject *ust = nullptr, Uyku uyku = {});
    ~CanliEkran() override;
    QString gorunum() const override { return QStringLiteral("CanliEkrani"); }

    // --- The lists ----------------------------------------------------------
    const QList<Kategori> &katListesi() const { return m_katListesi; }
    QList<Kanal> kanalListesi() const { return m_kanalListesi.liste(); }
    int katIndeks() const { return m_katIndeks; }
    int kanalIndeks() const { return m_kanalIndeks; }
    bool katOdakta() const { return m_katOdakta; }
    QString sorgu() const { return m_sorgu; }
    QString aramaMetni() const { return m_aramaMetni; } // the search field's text, untrimmed
    const Kategori &_kat() const;
    void _kategorileriKur();
    void _kanallariKur();
    bool _konumla(const QString &sid, const std::optional<QString> &tercih = std::nullopt);
    Q_INVOKABLE void sorguDegis(const QString &metin) { _sorguDegis(metin); }
    void _sorguDegis(const QString &metin);
    QCoro::Task<> _ara();
    void _gorunurYap();
    void _listeUyandir();
    void _listeGizle();

    // --- Playback -------------------------------------------------------------
    Oynatici *oynaticiVarsa() const { return m_oynatici; } // none before the first play
    QObject *oynaticiNesnesi();
    const std::optional<Kanal> &oynayan() const { return m_oynayan; }
    std::optional<QString> oynayanKat() const { return m_oynayanKat; }
    std::optional<QString> oncekiKanal() const { return m_oncekiKanal; }
    void _oynat();
    QCoro::Task<> _yenidenBaglan(QString neden);
    void _goruntuOku();
    void _sesDili();
    void _sessiz();
    void _duraklat(bool bildirimle);
    QCoro::Task<> _tamEkran(bool acik);
    void _bilgiAc();
    QCoro::Task<> _epgTazele();
    int denemeSayisi() const { return m_denemeSayisi; }
    bool baglaniyor() const { return m_baglaniyor; }

    // Timer handlers, named so tests drive them with their own clock.
    void bekciTik();
    void goruntuTik();
    void tazeleTik();
    void listeZamani() { _listeGizle(); }
    void bilgiZamani();
    void numaraZamani();
    const QTimer &bekciZamanlayici() const { return m_bekci; }
    const QTimer &listeZamanlayici() const { return m_listeZamanlayici; }
    const QTimer &numaraZamanlayici() const { return m_numara; }
    const QTimer &goruntuZamanlayici() const { return m_goruntu; }
    const QTimer &bilgiZamanlayici() const { return m_bilgi; }

    // --- Keys and commands ------------------------------------------------------
    bool tus(int tus, int degistiriciler, bool tekrar, const QString &metin = {}) override;
    bool geriKendin() override;
    void _kanalDegis(int adim);
    void _geriCagir();
    void _tasi(int adim);
    void _tasiBitir();
    bool _tasinabilir() const; // move mode is offered for the selected list
    void _sil();
    void _favori();
    QString girilenNumara() const { return m_girilenNumara; }

    // --- Guide panel --------------------------------------------------------------
    void _akisAc();
    QCoro::Task<> _akisYukle(Kanal k);
    void _akisGunDegis(int adim);
    void _akisSimdiyeKaydir();
    QList<QDateTime> _akisGunleri() const;
    QList<Program> _akisGunProgramlari(const QDateTime &gun) const;
    static QDateTime _gunBasi(const QDateTime &an);
    static QString _gunAdi(const QDateTime &gun);
    const QList<Program> &kisaAkis() const { return m_kisaAkis; }
    const QList<Program> &tumAkis() const { return m_tumAkis; }

    // --- Menus ------------------------------------------------------------------
    QCoro::Task<> _kanalMenu(QPointF konum);
    QCoro::Task<> _katMenu(QPointF konum);

    // --- The desktop's media controls (canli_medya.cpp) ----------------------------
    Medya medya() const override;
    void medyaIstegi(MedyaKomutu komut) override;
    void medyaSesi(double ses) override;

    // --- What the view reads --------------------------------------------------------
    QString oran() const;
    QAbstractItemModel *kategoriModeli() { return &m_kategoriModeli; }
    QAbstractItemModel *kanalModeli() { return &m_kanalModeli; }
    QString katBasligi() const;
    QString sayac() const;
    bool tumde() const;
    QString bosMetin() const;
    QString tasimaMetni() const;
    QString oynayanSid() const { return m_oynayan ? m_oynayan->sid : QString(); }
    QString oynayanAd() const { return m_oynayan ? m_oynayan->ad : QString(); }
    QString oynayanLogo() const { return m_oynayan ? m_oynayan->logo : QString(); }
    bool tamEkranda() const { return m_tamEkranda; }
    bool tasimaModu() const { return m_tasimaModu; }
    bool listeGizli() const { return m_listeGizli; }
    bool bilgiGorunur() const { return m_bilgiGorunur; }
    bool fareIcinde() const { return m_fareIcinde; }
    void fareIcindeAyarla(bool icinde);
    bool aramaOdakta() const { return m_aramaOdakta; }
    void aramaOdaktaAyarla(bool odakta);
    bool duraklatildi() const { return m_duraklatildi; }
    double ses() const;
    QString goruntuBilgisi() const { return m_goruntuBilgisi; }
    QString saat() const;
    // The info box: {var, simdiSaat, simdiBaslik, sonraVar, sonraSaat,
    // sonraBaslik, ilerleme}.
    QVariantMap simdiSonra() const;
    bool akisAcik() const { return m_akisAcik; }
    bool akisYukleniyor() const { return m_akisYukleniyor; }
    int akisGunSecili() const;
    QStringList akisGunAdlari() const;
    // Rows of the selected day: {saat, baslik, aciklama, simdi, gecmis, ilerleme}.
    QVariantList akisSatirlari() const;

    // --- What the view reports and asks for -------------------------------------------
    // Scroll offsets and visible heights of the two columns and the guide list.
    Q_INVOKABLE void sutunBildir(int sutun, double kaydirma, double yukseklik, double icerik);
    Q_INVOKABLE void genislikBildir(double genislik) { m_genislik = genislik; }
    Q_INVOKABLE void katTikla(int satir);
    Q_INVOKABLE void katSagTikla(int satir, double x, double y);
    Q_INVOKABLE void kanalTikla(int satir);
    Q_INVOKABLE void kanalCiftTikla(int satir);
    Q_INVOKABLE void kanalSagTikla(int satir, double x, double y);
    // A dragged row dropped; `yeni` counts the row itself before its removal.
    Q_INVOKABLE void surukleBirak(int eski, int yeni);
    Q_INVOKABLE void aramaTiklandi() { _listeUyandir(); }
    Q_INVOKABLE void videoTikla();
    Q_INVOKABLE void videoCiftTikla();
    Q_INVOKABLE void fareEtkinligi(bool hareket);
    Q_INVOKABLE void lejant(int giris);
    Q_INVOKABLE void listeyeDon() { _tamEkran(false); }
    Q_INVOKABLE void tamEkranDegis() { _tamEkran(!m_tamEkranda); }
    Q_INVOKABLE void kanalAdim(int adim) { _kanalDegis(adim); }
    Q_INVOKABLE void duraklatDugmesi() { _duraklat(false); }
    Q_INVOKABLE void geriCagirDugmesi() { _geriCagir(); }
    Q_INVOKABLE void akisDugmesi() { _akisAc(); }
    Q_INVOKABLE void akisKapat();
    Q_INVOKABLE void akisGunSec(int gun);
    Q_INVOKABLE void sessizDugmesi() { _sessiz(); }
    Q_INVOKABLE void sesAyarla(double ses);
    Q_INVOKABLE void tasiDugmesi(int adim) { _tasi(adim); }
    Q_INVOKABLE void tasiBitirDugmesi() { _tasiBitir(); }
    // The "Ana Menü" button: a request to leave, subject to the leave guard.
    Q_INVOKABLE void ayrilmaIstegi();

Q_SIGNALS:
    void oranDegisti();
    void secimDegisti();
    void oynayanDegisti();
    void gorunumDegisti();
    void oynatmaDegisti();
    void sesDegisti();
    void tazelendi();
    void akisDegisti();
    // The view moves the keyboard focus: to the screen's main focus, or to the
    // inline search field with its whole text selected.
    void odakIstendi();
    void aramaOdakIstendi();
    // Scroll a list (0 categories, 1 channels, 2 guide) to an offset.
    void kaydirIstendi(int sutun, double hedef, bool yumusak);
    // Scroll the guide list so that this row is at its top.
    void akisSatirinaKaydir(int satir);

private:
    struct _Sutun {
        double kaydirma = 0;
        double yukseklik = 0;
        double icerik = 0;
    };

    void _baslat();
    void _kapat();
    void _medyaBagla();
    bool _gosteriliyor() const { return !m_kapandi; }
    Oynatici *_oynaticiHazirla();
    void _kopmaKorumasiKur();
    quint64 _adresiAc(const Kanal &k); // the open's number, 0 when nothing could be opened
    QCoro::Task<bool> _acilisiBekle(quint64 no);
    void _acildi(quint64 no);
    QCoro::Task<> _kisaAkisGetir(Kanal k);
    void _secimSinyali();
    void _gorunurYapSimdi();
    void _videoTiklandi();
    void _odakla();
    void _sutunaKaydir(int sutun, int indeks);
    void _numara(QChar rakam);
    bool _ortakTus(int tus, int degistiriciler, const QString &metin);
    bool _gorunumTusu(int tus);
    void _katSec(int indeks);
    void _secimKaydir(int adim);
    void _favoriListe();
    void _menuAc();
    void _tumTabaniniBirak()
    {
        m_tumGecerli = false;
        m_sonAranan.clear();
    }
    // Opens a menu and waits: the chosen value, or "" when it was dismissed or
    // the screen has gone meanwhile. The keys go back to the screen either way.
    QCoro::Task<QString> _menuSec(QString baslik, QPointF konum, QList<MenuDiyalogu::Oge> ogeler);

    // Parameters.
    const QString m_kanalSid;
    const QString m_tercihKat;
    OynaticiUretici m_uretici;
    Uyku m_uyku;

    // The lists.
    QList<Kategori> m_katListesi;
    KanalDizisi m_kanalListesi;
    int m_katIndeks = 0;
    int m_kanalIndeks = 0;
    bool m_katOdakta = false;
    QString m_sorgu;
    QString m_aramaMetni;
    KategoriModeli m_kategoriModeli;
    KanalModeli m_kanalModeli;
    // The unfiltered list of all channels and its folded names, kept between
    // keystrokes of the name filter.
    QList<Kanal> m_tumTaban;
    QStringList m_tumKatlanmis;
    bool m_tumGecerli = false;
    QString m_sonAranan;         // the folded query of the last filter run
    QList<qsizetype> m_eslesen;  // its matches, as positions in m_tumTaban

    // The view.
    bool m_tamEkranda = false;
    bool m_tasimaModu = false;
    bool m_bilgiGorunur = true;
    bool m_listeGizli = false;
    bool m_fareIcinde = false;
    bool m_aramaOdakta = false;
    bool m_kapandi = false;
    double m_genislik = 0;
    _Sutun m_sutunlar[3];
    bool m_gorunurYapBekliyor = false;

    // Playback.
    QPointer<Oynatici> m_oynatici;
    std::optional<OrguDenetimi> m_orgu;
    std::optional<Kanal> m_oynayan;
    std::optional<QString> m_oynayanKat;
    std::optional<QString> m_oncekiKanal;
    std::optional<QString> m_oncekiKat;
    bool m_duraklatildi = false;
    QString m_goruntuBilgisi;
    double m_oncekiSes = 100;
    double m_sonKonum = 0;
    QDateTime m_sonIlerleme;
    QDateTime m_sonBaslatma;
    int m_denemeSayisi = 0;
    QDateTime m_sonAkisCekimi;
    bool m_baglaniyor = false;
    QMetaObject::Connection m_bitisAboneligi;
    QMetaObject::Connection m_hataAboneligi;
    int m_goruntuSayaci = 0;

    // Guide.
    QList<Program> m_kisaAkis;
    QList<Program> m_tumAkis;
    bool m_akisAcik = false;
    bool m_akisYukleniyor = false;
    int m_akisGun = 0;

    QString m_girilenNumara;

    QTimer m_listeZamanlayici;
    QTimer m_bilgi;
    QTimer m_numara;
    QTimer m_goruntu;
    QTimer m_tazele;
    QTimer m_bekci;
    QTimer m_tiklama;
};

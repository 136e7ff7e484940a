#pragma once

#include "ekran.h"
#include "medya_kumandasi.h"
#include "oynatici.h"
#include "oynatma_denetimi.h"
#include "parca.h"

#include <QLoggingCategory>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QTimer>
#include <QVariantList>

#include <QCoroTask>

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>

class Ayar;
class Izleme;
class Pencere;

// A popup menu of the film player: rows that are headers, choices, plain
// lines or dividers, anchored at a point of the window (the centre of the
// button that opened it). Answers the chosen row's value, or nothing when
// dismissed.
class OynaticiMenusu : public Diyalog
{
    Q_OBJECT
    Q_PROPERTY(QPointF nokta READ nokta CONSTANT FINAL)
    Q_PROPERTY(QVariantList satirlar READ satirlar CONSTANT FINAL)
    Q_PROPERTY(int secili READ secili NOTIFY seciliDegisti FINAL)

public:
    enum class Tur { Baslik, Secim, Bilgi, Ayirici };
    struct Satir {
        Tur tur;
        QString etiket;
        QString deger; // for a choice
        int yukseklik;
        bool isaretli = false; // a choice that is in force now: the menu opens on it
        bool operator==(const Satir &) const = default;
    };

    OynaticiMenusu(QPointF nokta, QList<Satir> satirlar, QObject *ust = nullptr);
    QString gorunum() const override { return QStringLiteral("OynaticiMenusu"); }

    QPointF nokta() const { return m_nokta; }
    QVariantList satirlar() const; // {tur: "baslik"|"secim"|"bilgi"|"ayirici", etiket, yukseklik}
    const QList<Satir> &satirListesi() const { return m_satirlar; }
    int secili() const { return m_secili; } // a choice row, or -1 when there is none

    // Up and Down move between the choices (wrapping), Enter chooses, Escape
    // and Backspace dismiss; every other key is swallowed while it is open.
    Q_INVOKABLE bool tus(int tus);
    Q_INVOKABLE void sec(int satir);
    Q_INVOKABLE void vurgula(int satir);

Q_SIGNALS:
    void seciliDegisti();

private:
    QPointF m_nokta;
    QList<Satir> m_satirlar;
    int m_secili = -1;
};

Q_DECLARE_LOGGING_CATEGORY(lcFilm)

// The full-window player of films and series episodes. Plays one item of its
// playlist at a time, keeps the item's resume point in the watch history
// (every 10 s, when it moves to another item, at the end and on closing),
// moves on to the next item by itself, and offers pause, seeking, volume,
// speed, picture fit and full screen by keys and through its bars and menus.
// The view (OynaticiEkrani.qml) lays out the picture, the bars and the
// message box; every decision is here.
class OynaticiEkran : public Ekran, public MedyaKumandasi
{
    Q_OBJECT
    Q_PROPERTY(Oynatici *oynatici READ oynaticiNesnesi CONSTANT FINAL)
    Q_PROPERTY(QString baslik READ baslik NOTIFY parcaDegisti FINAL)
    Q_PROPERTY(QString altBaslik READ altBaslik NOTIFY parcaDegisti FINAL)
    Q_PROPERTY(int sira READ sira NOTIFY parcaDegisti FINAL)
    Q_PROPERTY(int parcaSayisi READ parcaSayisi CONSTANT FINAL)
    Q_PROPERTY(bool sonrakiVar READ sonrakiVar NOTIFY parcaDegisti FINAL)
    Q_PROPERTY(bool cubuk READ cubuk NOTIFY cubukDegisti FINAL)
    Q_PROPERTY(QString hata READ hata NOTIFY durumDegisti FINAL)
    Q_PROPERTY(bool bitti READ bitti NOTIFY durumDegisti FINAL)
    Q_PROPERTY(bool donuyor READ donuyor NOTIFY durumDegisti FINAL)
    Q_PROPERTY(bool caliyor READ caliyor NOTIFY durumDegisti FINAL)
    Q_PROPERTY(QString mesajDugmesi READ mesajDugmesi NOTIFY durumDegisti FINAL)
    Q_PROPERTY(bool sariliyor READ sariliyor NOTIFY konumDegisti FINAL)
    Q_PROPERTY(double sureMs READ sureMs NOTIFY konumDegisti FINAL)
    Q_PROPERTY(double degerMs READ degerMs NOTIFY konumDegisti FINAL)
    Q_PROPERTY(QString gecen READ gecen NOTIFY konumDegisti FINAL)
    Q_PROPERTY(QString toplam READ toplam NOTIFY konumDegisti FINAL)
    Q_PROPERTY(double ses READ ses NOTIFY sesDegisti FINAL)
    Q_PROPERTY(QString hizAdi READ hizAdi NOTIFY hizDegisti FINAL)
    Q_PROPERTY(bool hizNormal READ hizNormal NOTIFY hizDegisti FINAL)

public:
    using Uyku = OynatmaDenetimi::Uyku;
    using Degisince = std::function<void(int)>;

    // The stores and the window control the screen works with.
    struct Baglam {
        Izleme &izleme;
        Ayar &ayar;
        Pencere &pencere;
    };

    static constexpr std::chrono::seconds kayitAraligi{10};
    static constexpr std::chrono::seconds gizlemeSuresi{3};
    static constexpr std::chrono::milliseconds tiklamaSuresi{300}; // a second click within it makes a double click
    // Subtitles, in the engine's scaled units: their size, their distance
    // from the sides, and from the bottom with the bars shown or hidden.
    static constexpr int altyaziBoyu = 34, altyaziYanKenari = 40;
    static constexpr int altyaziKenari(bool cubuk) { return cubuk ? 130 : 36; }
    // The player the screen asks for: twice the live buffer, the settings'
    // decoding, and the media kept loaded (paused on its last frame) at its
    // end, so that a save after the end still finds its position there.
    static OynaticiIstegi oynaticiIstegi(const Ayar &ayar);
    // An item is never reopened by itself: 4 s after an engine error with
    // nothing loaded and nothing playing, it shows its failure instead.
    static const OynatmaKurallari &oynatmaKurallari();
    static const QList<double> &hizlar(); // the speeds the keys and the menu offer

    // The speed every film and episode plays at until the program ends.
    static double hiz() { return s_hiz; }
    static void hizSifirla() { s_hiz = 1.0; } // tests

    // `parcalar` must not be empty; `ilk` is clamped into it. The player is
    // made by `uretici` when the screen opens, as oynaticiIstegi says.
    OynaticiEkran(Baglam baglam, OynaticiUretici uretici, QList<Parca> parcalar, int ilk, std::optional<double> konum,
                  Degisince degisince = {}, QObject *ust = nullptr, Uyku uyku = {});
    ~OynaticiEkran() override;
    QString gorunum() const override { return QStringLiteral("OynaticiEkrani"); }

    // --- The playlist ---------------------------------------------------------------
    const QList<Parca> &parcalar() const { return m_parcalar; }
    int sira() const { return m_i; }
    int parcaSayisi() const { return int(m_parcalar.size()); }
    bool sonrakiVar() const { return m_i + 1 < m_parcalar.size(); }
    QString baslik() const { return _parca().ad; }
    QString altBaslik() const { return _parca().altBaslik; }

    // --- Playback --------------------------------------------------------------------
    Oynatici *oynaticiVarsa() const { return m_oynatici; }
    Oynatici *oynaticiNesnesi() const { return m_oynatici; }
    void git(int sira);
    Q_INVOKABLE void oynatDuraklat();
    Q_INVOKABLE void sar(double fark); // seconds from the position, backwards when negative
    Q_INVOKABLE void sessiz();         // silence, or full volume again
    void hizAyarla(double deger);
    void hizAdim(int adim);
    static QString hizAdi(double deger);
    Q_INVOKABLE void tamEkran(); // full screen on or off
    // Leaves full screen, or closes the player when it is not full screen.
    Q_INVOKABLE void geri();

    // --- The bars ---------------------------------------------------------------------
    static QString sure(double saniye);
    static QString iz(const QString &dilKodu, const QString &baslik, const QString &id);

    // --- The menus (anchored at a point of a window of the given size) -------------------
    QList<OynaticiMenusu::Satir> hizSatirlari() const;
    QList<OynaticiMenusu::Satir> izSatirlari() const;

    // Timer handlers, named so tests drive them with their own clock.
    void kayitZamani() { _konumKaydet(); }
    void gizlemeZamani();
    void tiklamaZamani();
    const QTimer &kayitZamanlayici() const { return m_kayit; }
    const QTimer &gizlemeZamanlayici() const { return m_gizleme; }

    // --- Keys ---------------------------------------------------------------------------
    enum class Eylem {
        OynatDuraklat,
        Geri10,
        Ileri10,
        Geri60,
        Ileri60,
        SesArtir,
        SesAzalt,
        TamEkran,
        Oran,
        HizArtir,
        HizAzalt,
        HizNormal,
        Sessiz,
        Sonraki,
        Geri,
    };
    Q_ENUM(Eylem)
    struct TusEylemi {
        int tus;
        bool shift; // the action of the key with Shift held; without it, the key's plain action
        Eylem eylem;
    };
    // The key map: each key with its plain action, and with Shift where that differs.
    static const QList<TusEylemi> &tusTablosu();
    static std::optional<Eylem> eylemBul(int tus, int degistiriciler);
    bool tus(int tus, int degistiriciler, bool tekrar, const QString &metin = {}) override;
    bool geriKendin() override;

    // --- What the view reads ------------------------------------------------------------
    bool cubuk() const { return m_cubuk; }
    QString hata() const { return m_hata; }
    bool bitti() const { return m_bitti; }
    bool donuyor() const;
    bool caliyor() const { return m_oynatici && m_oynatici->caliyor(); }
    QString mesajDugmesi() const;
    bool sariliyor() const { return m_sariliyor; }
    double sarDeger() const { return m_sarDeger; }
    double sureMs() const;
    double degerMs() const;
    QString gecen() const { return sure(std::round(degerMs()) / 1000.0); }
    QString toplam() const { return sure(sureMs() / 1000.0); }
    double ses() const;
    QString hizAdi() const { return hizAdi(s_hiz); }
    bool hizNormal() const { return s_hiz == 1.0; }
    bool kapandiMi() const { return m_kapandi; }

    // --- What the view reports and asks for -------------------------------------------------
    // The pointer over the player, at a point of the window. Only a real move
    // counts: the scene also reports the pointer when the bars slide under a
    // pointer at rest.
    Q_INVOKABLE void fareHareketi(double x, double y);
    Q_INVOKABLE void videoTikla();
    Q_INVOKABLE void videoCiftTikla();
    Q_INVOKABLE void sonrakiDugmesi();
    Q_INVOKABLE void sesAyarla(double deger); // the volume slider: continuous, no notice
    Q_INVOKABLE void mesajDugmesiTikla();
    Q_INVOKABLE void sarmaBasladi(double deger);
    Q_INVOKABLE void sarmaDegisti(double deger);
    Q_INVOKABLE void sarmaBitti(double deger);
    Q_INVOKABLE void hizMenusu(double x, double y) { _hizMenu({x, y}); }
    Q_INVOKABLE void izMenusu(double x, double y) { _izMenu({x, y}); }

    // --- The desktop's media controls: the item as what plays, next and previous
    // as the playlist's neighbours ---------------------------------------------------------
    Medya medya() const override;
    void medyaIstegi(MedyaKomutu komut) override;
    void medyaSesi(double ses) override;

Q_SIGNALS:
    void parcaDegisti();
    void cubukDegisti();
    void durumDegisti();
    void konumDegisti();
    void sesDegisti();
    void hizDegisti();
    // The view gives the keyboard focus back to the player.
    void odakIstendi();

private:
    const Parca &_parca() const { return m_parcalar[m_i]; }
    void _ac(std::optional<double> baslangic);
    void _konumKaydet(bool bitti = false);
    void _ses(double fark);
    void _oran();
    void _cubukGoster();
    void _gizleKur();
    QCoro::Task<> _hizMenu(QPointF nokta);
    QCoro::Task<> _izMenu(QPointF nokta);
    bool _eylem(Eylem e); // false when the action does not apply now (N on the last item)
    void _kapat();
    void _sonaGeldi();
    void _vazgecildi();
    QCoro::Task<QString> _menuSec(QPointF nokta, QList<OynaticiMenusu::Satir> satirlar);
    bool _sureBilinir() const; // the engine's duration belongs to the current item

    static double s_hiz;

    Baglam m_baglam;
    QList<Parca> m_parcalar;
    Degisince m_degisince;
    QPointer<Oynatici> m_oynatici;
    OynatmaDenetimi m_oynatma; // numbers the opens, watches interlacing and tells a failure
    QList<QMetaObject::Connection> m_abonelikler;

    int m_i = 0;
    bool m_cubuk = true;
    bool m_sariliyor = false;
    double m_sarDeger = 0;
    QString m_hata;
    bool m_bitti = false;
    bool m_kapandi = false;
    std::optional<QPointF> m_fare; // where the pointer was last seen

    QTimer m_kayit;
    QTimer m_gizleme;
    QTimer m_tiklama;
};

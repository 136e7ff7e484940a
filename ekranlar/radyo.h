#pragma once

#include "ekran.h"
#include "kayitlar.h"
#include "medya_kumandasi.h"
#include "oynatici.h"
#include "oynatma_denetimi.h"

#include <QAbstractListModel>
#include <QLoggingCategory>
#include <QPointer>
#include <QStringList>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcRadyo)

class Ayar;
class Veri;

// The stations of the selected category, for the middle column.
class IstasyonModeli : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Rol { AdRolu = Qt::UserRole + 1, SidRolu, LogoRolu };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &ust = {}) const override;
    QVariant data(const QModelIndex &i, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;
    void kur(const QList<Kanal> &liste);

private:
    QList<Kanal> m_liste;
};

// What a key of the radio screen does.
enum class RadyoEylemi {
    Kapat,
    Yukari,
    Asagi,
    KategoriSutunu,
    IstasyonSutunu,
    Gir,
    Duraklat,
    Sonraki,
    Onceki,
    SesArti,
    SesEksi,
    Sessiz,
};

// The radio screen: radio categories, the stations of the selected one and a
// now-playing box with transport and volume, driven by keys like a set-top
// box and by the mouse. Sound only: its player makes no picture. A dropped
// station is started again on a schedule of its own (its OynatmaKurallari)
// until the user pauses it or picks another one. The view (RadyoEkrani.qml)
// lays out and binds; every decision is here.
//
// Nothing here depends on the window: the sound goes on with the window
// minimised or covered. Nor does the screen keep the display awake: that is
// the video surface's, while a picture shows; sound alone leaves the
// desktop's screensaver and idle rules as they are, as music players do.
class RadyoEkran : public Ekran, public MedyaKumandasi
{
    Q_OBJECT
    Q_PROPERTY(int istasyonSayisi READ istasyonSayisi CONSTANT FINAL)
    Q_PROPERTY(QStringList katAdlari READ katAdlari CONSTANT FINAL)
    Q_PROPERTY(QAbstractItemModel *istasyonModeli READ istasyonModeli CONSTANT FINAL)
    Q_PROPERTY(int katIndeks READ katIndeks NOTIFY secimDegisti FINAL)
    Q_PROPERTY(int istasyonIndeks READ istasyonIndeks NOTIFY secimDegisti FINAL)
    Q_PROPERTY(bool katOdakta READ katOdakta NOTIFY secimDegisti FINAL)
    Q_PROPERTY(QString calanSid READ calanSid NOTIFY calanDegisti FINAL)
    Q_PROPERTY(QString calanAd READ calanAd NOTIFY calanDegisti FINAL)
    Q_PROPERTY(QString calanLogo READ calanLogo NOTIFY calanDegisti FINAL)
    Q_PROPERTY(bool caliyor READ caliyor NOTIFY durumDegisti FINAL)
    Q_PROPERTY(bool tamponda READ tamponda NOTIFY durumDegisti FINAL)
    Q_PROPERTY(QString durumSatiri READ durumSatiri NOTIFY durumDegisti FINAL)
    Q_PROPERTY(double ses READ ses NOTIFY sesDegisti FINAL)
    Q_PROPERTY(bool sessiz READ sessiz NOTIFY sesDegisti FINAL)

public:
    using Uyku = OynatmaDenetimi::Uyku;
    static inline const QString tumu = QStringLiteral("__tumu__");
    static constexpr int satirYuksekligi = 50;
    static constexpr int sesAdimi = 5;
    // The player the screen asks for: sound only, a buffer of its own (32
    // MiB, whatever the live TV setting holds), and the network layer's own
    // reconnect within an open stream (waits up to 5 s, a read gives up
    // after 15 s of silence): only what that cannot mend reaches the
    // reconnection of oynatmaKurallari.
    static OynaticiIstegi oynaticiIstegi();
    static const OynatmaKurallari &oynatmaKurallari();

    struct Tus {
        int tus;
        RadyoEylemi eylem;
    };
    // The whole key map. Keys act with no modifier, or with Shift (the "+"
    // of many layouts) or the keypad's; others are passed on.
    static const QList<Tus> &tuslar();

    RadyoEkran(Veri &veri, Ayar &ayar, OynaticiUretici uretici, QObject *ust = nullptr, Uyku uyku = {});
    ~RadyoEkran() override;
    QString gorunum() const override { return QStringLiteral("RadyoEkrani"); }

    // --- Lists ---------------------------------------------------------------------
    const QList<Kategori> &kategoriler() const { return m_kategoriler; }
    const QList<Kanal> &liste() const { return m_liste; } // stations of the selected category
    int istasyonSayisi() const;
    QStringList katAdlari() const;
    QAbstractItemModel *istasyonModeli() { return &m_model; }
    int katIndeks() const { return m_katIndeks; }
    int istasyonIndeks() const { return m_istasyonIndeks; }
    bool katOdakta() const { return m_katOdakta; }

    // --- Playback ------------------------------------------------------------------
    Oynatici *oynatici() const { return m_oynatici; }
    const OynatmaDenetimi *oynatma() const { return &m_oynatma; }
    OynatmaDenetimi *oynatma() { return &m_oynatma; }
    const std::optional<Kanal> &calan() const { return m_calan; }
    QString calanSid() const { return m_calan ? m_calan->sid : QString(); }
    QString calanAd() const { return m_calan ? m_calan->ad : QString(); }
    QString calanLogo() const { return m_calan ? m_calan->logo : QString(); }
    bool caliyor() const { return m_oynatici && m_oynatici->caliyor(); }
    bool tamponda() const;       // the status line is a progress circle
    QString durumSatiri() const; // "" while tamponda
    bool duraklatildi() const { return m_duraklatildi; }
    double ses() const;
    bool sessiz() const { return m_sessiz; }

    // --- Keys and the view ------------------------------------------------------------
    bool tus(int tus, int degistiriciler, bool tekrar, const QString &metin = {}) override;
    void eylem(RadyoEylemi e);
    Q_INVOKABLE void katTikla(int satir);
    Q_INVOKABLE void istasyonTikla(int satir);
    Q_INVOKABLE void duraklat();      // pause or play; with nothing playing, the selected station starts
    Q_INVOKABLE void komsu(int adim); // the next (1) or previous (-1) station
    Q_INVOKABLE void sessizDegistir();
    // The volume slider: each move while dragging, then the end of the drag.
    Q_INVOKABLE void sesSurukle(double deger);
    Q_INVOKABLE void sesSurukleBitti();
    // Scroll offset and visible height of a column (0: categories, 1: stations).
    Q_INVOKABLE void sutunBildir(int sutun, double kaydirma, double yukseklik);
    Q_INVOKABLE void kapat();

    // --- The desktop's media controls: the station as what plays, next and
    // previous as the neighbouring stations -----------------------------------------------
    Medya medya() const override;
    void medyaIstegi(MedyaKomutu komut) override;
    void medyaSesi(double ses) override;

Q_SIGNALS:
    void secimDegisti();
    void calanDegisti();
    void durumDegisti();
    void sesDegisti();
    void odakIstendi();
    // The view scrolls a column to this offset.
    void kaydirIstendi(int sutun, double hedef);

private:
    void _cal(const Kanal &k);
    std::optional<QString> _adres(const QString &sid) const;
    void _sesAdim(int adim);
    void _kapandi();
    void _kategoriSec(int satir);
    void _listeKur();
    void _gorunurYap();
    void _gorunurYapSimdi();
    void _sutunaKaydir(int sutun, int indeks, qsizetype satirSayisi);
    void _secimSinyali();
    void _oynaticiSesi();
    void _sesKaydet(double deger);

    Veri &m_veri;
    Ayar &m_ayar;

    QList<Kategori> m_kategoriler; // built once, "Tümü" first
    QList<Kanal> m_liste;
    IstasyonModeli m_model;
    int m_katIndeks = 0;
    int m_istasyonIndeks = 0;
    bool m_katOdakta = false;

    struct Sutun {
        double kaydirma = 0;
        double yukseklik = 0;
    };
    Sutun m_sutunlar[2];
    bool m_gorunurYapBekliyor = false;

    QPointer<Oynatici> m_oynatici;
    OynatmaDenetimi m_oynatma;
    std::optional<Kanal> m_calan;
    bool m_sessiz = false;
    std::optional<double> m_surukleme; // the volume slider's value while it is dragged
    bool m_duraklatildi = false;
    bool m_kapandi = false;
};

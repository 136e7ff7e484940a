#pragma once

#include "canli_tuslari.h"
#include "ekran.h"
#include "kanal_listesi.h"
#include "kayitlar.h"
#include "medya_kumandasi.h"
#include "menu.h"
#include "oynatici.h"
#include "oynatma_denetimi.h"
#include "rehber_paneli.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcCanli)

// The live TV screen: the video over the whole window and, over it, the list
// panel with categories and channels, the info box, the guide panel and the
// menus, driven by keys like a set-top box and by the mouse. It composes the
// channel lists (KanalListesi), the guide (RehberPaneli) and the key map
// (CanliTuslari), and owns what ties them together: the playing channel and
// the one before it, playback, the views and the commands. The view
// (CanliEkrani.qml) lays it out, reports the pointer and its scroll
// positions, and follows the signals.
class Ayar;
class Duzen;
class Epg;
class Pencere;
class Veri;

class CanliEkran : public Ekran, public MedyaKumandasi
{
    Q_OBJECT
    Q_PROPERTY(KanalListesi *liste READ liste CONSTANT FINAL)
    Q_PROPERTY(RehberPaneli *rehber READ rehber CONSTANT FINAL)
    Q_PROPERTY(OynatmaDenetimi *oynatma READ oynatma CONSTANT FINAL)
    Q_PROPERTY(Oynatici *oynatici READ oynaticiNesnesi CONSTANT FINAL)
    Q_PROPERTY(QString oynayanSid READ oynayanSid NOTIFY oynayanDegisti FINAL)
    Q_PROPERTY(QString oynayanAd READ oynayanAd NOTIFY oynayanDegisti FINAL)
    Q_PROPERTY(QString oynayanLogo READ oynayanLogo NOTIFY oynayanDegisti FINAL)
    Q_PROPERTY(bool tamEkranda READ tamEkranda NOTIFY gorunumDegisti FINAL)
    Q_PROPERTY(bool tasimaModu READ tasimaModu NOTIFY gorunumDegisti FINAL)
    Q_PROPERTY(bool listeGizli READ listeGizli NOTIFY gorunumDegisti FINAL)
    Q_PROPERTY(bool bilgiGorunur READ bilgiGorunur NOTIFY gorunumDegisti FINAL)
    Q_PROPERTY(bool fareIcinde READ fareIcinde WRITE fareIcindeAyarla NOTIFY gorunumDegisti FINAL)
    Q_PROPERTY(bool aramaOdakta READ aramaOdakta WRITE aramaOdaktaAyarla NOTIFY gorunumDegisti FINAL)
    Q_PROPERTY(QString saat READ saat NOTIFY tazelendi FINAL)

public:
    using Uyku = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

    // The stores and the window control the screen works with.
    struct Baglam {
        Veri &veri;
        Duzen &duzen;
        Epg &epg;
        Ayar &ayar;
        Pencere &pencere;
    };

    static constexpr int satirYuksekligi = 46;
    static constexpr int baslikYuksekligi = 105;
    static constexpr std::chrono::seconds listeSuresi{3};
    static constexpr std::chrono::seconds bilgiSuresi{5};
    static constexpr std::chrono::milliseconds numaraSuresi{900};
    static constexpr std::chrono::seconds tazelemeAraligi{20};
    static constexpr std::chrono::milliseconds tiklamaSuresi{300}; // a second click within it makes a double click

    // The live stream's supervision: reopens after 0, 2, 4, 8, 16, 16 … s,
    // a stall after 20 s without progress since the open or 8 s once it
    // played, the back-off over after 30 s of progress, triggers within
    // 1.5 s of an open ignored, the user told from the second attempt on.
    static const OynatmaKurallari &oynatmaKurallari();

    // How the network layer holds on to a live stream before the watchdog
    // below has to: a read gives up after 10 s of silence, a drop is
    // reconnected within the open (waits up to 4 s), and an HLS channel
    // retries a segment 3 times and waits out 10 reloads of an unchanged
    // playlist.
    static constexpr AgDayanikliligi canliAg{10, 4, 3, 10};
    // The player the screen asks for: the settings' buffer and decoding.
    static OynaticiIstegi oynaticiIstegi(const Ayar &ayar);

    // kanalSid: the channel to open with; tercihKat: the list to show it in
    // (only with kanalSid). The player is made by `uretici` at first use.
    CanliEkran(Baglam baglam, const QString &kanalSid, const QString &tercihKat, OynaticiUretici uretici,
               QObject *ust = nullptr, Uyku uyku = {});
    ~CanliEkran() override;
    QString gorunum() const override { return QStringLiteral("CanliEkrani"); }

    KanalListesi *liste() { return &m_liste; }
    const KanalListesi *liste() const { return &m_liste; }
    RehberPaneli *rehber() { return &m_rehber; }
    const RehberPaneli *rehber() const { return &m_rehber; }
    OynatmaDenetimi *oynatma() { return &m_oynatma; }
    const OynatmaDenetimi *oynatma() const { return &m_oynatma; }

    // --- Playback -------------------------------------------------------------
    Oynatici *oynaticiVarsa() const { return m_oynatici; } // none before the first play
    Oynatici *oynaticiNesnesi();
    const std::optional<Kanal> &oynayan() const { return m_oynayan; }
    std::optional<QString> oynayanKat() const { return m_oynayanKat; }
    std::optional<QString> oncekiKanal() const { return m_oncekiKanal; }

    // --- Commands -------------------------------------------------------------
    bool tus(int tus, int degistiriciler, bool tekrar, const QString &metin = {}) override;
    bool geriKendin() override;
    // Zaps by `adim` in the playing channel's own list, wrapping around.
    Q_INVOKABLE void kanalDegis(int adim);
    Q_INVOKABLE void geriCagir(); // the channel played before this one
    Q_INVOKABLE void tasi(int adim);
    Q_INVOKABLE void tasiBitir();
    // The inline search field in the list of all channels, or the search
    // window when that list is hidden.
    QCoro::Task<> ara();
    QCoro::Task<> tamEkran(bool acik);
    QString girilenNumara() const { return m_girilenNumara; }

    // Timer handlers, named so tests drive them with their own clock.
    void tazeleTik();
    void listeZamani();
    void bilgiZamani();
    void numaraZamani();
    const QTimer &listeZamanlayici() const { return m_listeZamanlayici; }
    const QTimer &numaraZamanlayici() const { return m_numara; }
    const QTimer &bilgiZamanlayici() const { return m_bilgi; }

    // --- The desktop's media controls (canli_medya.cpp) ----------------------------
    Medya medya() const override;
    void medyaIstegi(MedyaKomutu komut) override;
    void medyaSesi(double ses) override;

    // --- What the view reads --------------------------------------------------------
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
    QString saat() const;

    // --- What the view reports and asks for -------------------------------------------
    // Scroll offsets and visible heights of the two columns and the guide list.
    Q_INVOKABLE void sutunBildir(int sutun, double kaydirma, double yukseklik, double icerik);
    Q_INVOKABLE void genislikBildir(double genislik) { m_genislik = genislik; }
    Q_INVOKABLE void sorguDegis(const QString &metin);
    Q_INVOKABLE void katTikla(int satir);
    Q_INVOKABLE void katSagTikla(int satir, double x, double y);
    Q_INVOKABLE void kanalTikla(int satir);
    Q_INVOKABLE void kanalCiftTikla(int satir);
    Q_INVOKABLE void kanalSagTikla(int satir, double x, double y);
    // A dragged row dropped; `yeni` counts the row itself before its removal.
    Q_INVOKABLE void surukleBirak(int eski, int yeni) { m_liste.surukleBirak(eski, yeni); }
    // Shows the list panel if it had slid away, and restarts its hiding timer.
    Q_INVOKABLE void listeUyandir();
    Q_INVOKABLE void videoTikla();
    Q_INVOKABLE void videoCiftTikla();
    Q_INVOKABLE void fareEtkinligi(bool hareket);
    Q_INVOKABLE void lejant(int giris);
    Q_INVOKABLE void listeyeDon() { tamEkran(false); }
    Q_INVOKABLE void tamEkranDegis() { tamEkran(!m_tamEkranda); }
    // The "Ana Menü" button: a request to leave, subject to the leave guard.
    Q_INVOKABLE void ayrilmaIstegi();

Q_SIGNALS:
    void oynayanDegisti();
    void gorunumDegisti();
    void tazelendi();
    // The view moves the keyboard focus: to the screen's main focus, or to the
    // inline search field with its whole text selected.
    void odakIstendi();
    void aramaOdakIstendi();
    // Scroll a list (0 categories, 1 channels, 2 guide) to an offset.
    void kaydirIstendi(int sutun, double hedef, bool yumusak);
    // Scroll the guide list so that this row is at its top.
    void akisSatirinaKaydir(int satir);

private:
    struct Sutun {
        double kaydirma = 0;
        double yukseklik = 0;
        double icerik = 0;
    };

    void _baslat();
    void _kapat();
    void _medyaBagla();
    bool _gosteriliyor() const { return !m_kapandi; }
    void _eylem(CanliEylem eylem, const QString &metin);

    // Playback (canli_oynatma.cpp).
    void _oynat(); // the selected channel
    Oynatici *_oynaticiHazirla();
    std::optional<QString> _adres(const QString &sid); // the stream address of a channel, if there is one
    void _bilgiAc();

    // The lists and the views.
    void _gorunurYap();
    void _gorunurYapSimdi();
    void _sutunaKaydir(int sutun, int indeks);
    void _listeGizle();
    void _videoTiklandi();
    void _odakla();
    void _numara(QChar rakam);
    void _menuAc();
    void _tasimaAc();
    void _sec(); // Enter in the list view
    void _aramadanCik(bool oynat);
    // Opens a menu and waits: the chosen value, or "" when it was dismissed or
    // the screen has gone meanwhile. The keys go back to the screen either way.
    QCoro::Task<QString> _menuSec(QString baslik, QPointF konum, QList<MenuDiyalogu::Oge> ogeler);
    QCoro::Task<> _kanalMenu(QPointF konum);
    QCoro::Task<> _katMenu(QPointF konum);

    // Parameters.
    Baglam m_baglam;
    const QString m_kanalSid;
    const QString m_tercihKat;
    OynaticiUretici m_uretici;

    KanalListesi m_liste;
    RehberPaneli m_rehber;
    OynatmaDenetimi m_oynatma;

    // The view.
    bool m_tamEkranda = false;
    bool m_tasimaModu = false;
    bool m_bilgiGorunur = true;
    bool m_listeGizli = false;
    bool m_fareIcinde = false;
    bool m_aramaOdakta = false;
    bool m_kapandi = false;
    double m_genislik = 0;
    Sutun m_sutunlar[2];
    bool m_gorunurYapBekliyor = false;

    // Playback.
    QPointer<Oynatici> m_oynatici;
    std::optional<Kanal> m_oynayan;
    std::optional<QString> m_oynayanKat;
    std::optional<QString> m_oncekiKanal;
    std::optional<QString> m_oncekiKat;

    QString m_girilenNumara;

    QTimer m_listeZamanlayici;
    QTimer m_bilgi;
    QTimer m_numara;
    QTimer m_tazele;
    QTimer m_tiklama;
};

#pragma once

#include "secenekler.h"

#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcOynatici)

// One audio, subtitle or video track of the media being played.
struct Iz {
    QString id;     // the engine's track id, as text ("1", "2" ...)
    QString tur;    // "audio", "sub" or "video"
    QString baslik; // may be empty
    QString dil;    // language code, may be empty
    bool secili = false;

    bool operator==(const Iz &) const = default;
};

// How the network layer holds on to a stream within one open, before the
// player reports a failure. Zero leaves the engine's own behaviour.
struct AgDayanikliligi {
    int zamanAsimi = 0;            // seconds without data before a read fails
    int yenidenBaglanmaSiniri = 0; // after a drop it reconnects by itself, waiting at most this many seconds
    int parcaDenemesi = 0;         // playlist streams (HLS): tries per segment
    int bosListeSiniri = 0;        // playlist streams: reloads without a new segment before giving up

    bool operator==(const AgDayanikliligi &) const = default;
};

// How subtitles look: white text on a translucent black box, its size and
// distances from the picture's edges in the engine's scaled units (those of
// a 720-line picture, so they grow with the window). A size of 0 leaves the
// engine's own look.
struct AltyaziBicimi {
    int boy = 0;
    int yanKenar = 0; // from the left and right edges
    int altKenar = 0; // from the bottom edge; altyaziKenariAyarla moves it

    bool operator==(const AltyaziBicimi &) const = default;
};

// What a screen asks of the player it is given: settled when the engine
// starts, the same for every open of that player.
struct OynaticiIstegi {
    qint64 tampon = 0;         // bytes the demultiplexer may hold ahead, and as many behind; 0: the engine's own
    bool goruntu = true;       // false: sound only, no video is decoded or drawn
    bool donanimCozme = false; // decode video on the graphics card where it can
    bool sonundaBekle = false; // at the end keep the media loaded, paused on its last frame
    // Live MPEG-TS or HLS over HTTP: start at the first picture, without
    // analysing the stream before playing it.
    bool canliYayin = false;
    AltyaziBicimi altyazi;
    AgDayanikliligi ag;
    QString baslik; // the engine's title

    bool operator==(const OynaticiIstegi &) const = default;
};

class Oynatici;
// Makes the player of a screen; the screen owns it through `ust`.
using OynaticiUretici = std::function<Oynatici *(const OynaticiIstegi &istek, QObject *ust)>;

// The media player as the screens see it. A screen controller talks only to
// this class, so its tests drive it with SahteOynatici; the real engine is
// MpvOturumu. Commands return at once; what the engine reports arrives later
// as signals on the UI thread, and the last reported values are kept here so
// a controller can read them without asking the engine. Nothing here waits
// for the engine: there is no call that reads from it.
class Oynatici : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double konum READ konum NOTIFY konumDegisti FINAL)
    Q_PROPERTY(double sure READ sure NOTIFY sureDegisti FINAL)
    Q_PROPERTY(bool duraklatildi READ duraklatildi NOTIFY duraklatmaDegisti FINAL)
    Q_PROPERTY(double ses READ ses NOTIFY sesDegisti FINAL)
    Q_PROPERTY(bool sessiz READ sessiz NOTIFY sessizDegisti FINAL)
    Q_PROPERTY(bool tamponda READ tamponda NOTIFY tamponDegisti FINAL)
    Q_PROPERTY(bool caliyor READ caliyor NOTIFY caliyorDegisti FINAL)
    Q_PROPERTY(double hiz READ hiz NOTIFY hizDegisti FINAL)
    Q_PROPERTY(int genislik READ genislik NOTIFY goruntuDegisti FINAL)
    Q_PROPERTY(int yukseklik READ yukseklik NOTIFY goruntuDegisti FINAL)

public:
    using Basliklar = QList<std::pair<QString, QString>>; // HTTP request headers, in order
    enum class IzTuru { Ses, Altyazi };
    Q_ENUM(IzTuru)

    explicit Oynatici(QObject *parent = nullptr);
    ~Oynatici() override;

    // Opens an address and starts playing it, replacing whatever played.
    // Returns the number of this open; acilisBitti() reports its outcome.
    virtual quint64 ac(const QString &adres, const Basliklar &basliklar = {},
                       std::optional<double> baslangic = std::nullopt)
        = 0;
    virtual void durdur() = 0;           // unloads the media; playback stops
    virtual void duraklatDegistir() = 0; // toggles pause
    virtual void duraklatAyarla(bool duraklat) = 0;
    virtual void sar(double saniye) = 0; // seeks to an absolute position
    virtual void hizAyarla(double hiz) = 0;
    virtual void sesAyarla(double ses) = 0; // 0 to 100
    virtual void sessizAyarla(bool sessiz) = 0;
    virtual void izSec(IzTuru tur, const QString &id) = 0;
    virtual void orguCozmeAyarla(bool acik) = 0;        // deinterlacing of the picture
    virtual void oranAyarla(ResimOrani oran) = 0;       // how the picture fills the surface
    virtual void altyaziKenariAyarla(int altKenar) = 0; // subtitles' distance from the bottom, as AltyaziBicimi

    // The last reported state. Numbers are 0 and flags false while unknown.
    double konum() const { return m_konum; }
    double sure() const { return m_sure; }
    bool duraklatildi() const { return m_duraklatildi; }
    double ses() const { return m_ses; }
    bool sessiz() const { return m_sessiz; }
    bool tamponda() const { return m_tamponda; }
    bool caliyor() const { return m_yuklu && !m_duraklatildi; } // media loaded and not paused
    bool yuklu() const { return m_yuklu; }
    double hiz() const { return m_hiz; }
    int genislik() const { return m_genislik; }
    int yukseklik() const { return m_yukseklik; }
    double kapsayiciFps() const { return m_kapsayiciFps; }
    double tahminiFps() const { return m_tahminiFps; }
    // Whether the frames shown are interlaced; nothing until a frame says.
    std::optional<bool> orgulu() const { return m_orgulu; }
    bool dosyaSonu() const { return m_dosyaSonu; }
    QList<Iz> izler() const { return m_izler; }
    QList<Iz> sesIzleri() const { return izler(u"audio"); }
    QList<Iz> altyaziIzleri() const { return izler(u"sub"); }
    QString secilenSes() const { return secilen(u"audio"); } // id of the selected track, "" for none
    QString secilenAltyazi() const { return secilen(u"sub"); }
    quint64 sonAcilis() const { return m_sonAcilis; }

Q_SIGNALS:
    void konumDegisti(double konum);
    void sureDegisti(double sure);
    void duraklatmaDegisti(bool duraklatildi);
    void sesDegisti(double ses);
    void sessizDegisti(bool sessiz);
    void tamponDegisti(bool tamponda);
    void caliyorDegisti(bool caliyor);
    void hizDegisti(double hiz);
    void goruntuDegisti(); // size or frame rate
    void orguluDegisti();
    void izlerDegisti();
    void acilisBitti(quint64 no, bool basarili); // the open numbered no has loaded or failed
    void bitti();                                // the media reached its end, or a live source ended
    void hata(const QString &ileti);             // one engine error, addresses already masked

protected:
    // Called by the engine side (and by tests through SahteOynatici) with what
    // the engine reported; each emits its signal only on a real change.
    quint64 acilisBaslat(); // numbers a new open
    void konumBildir(double konum);
    void sureBildir(double sure);
    void duraklatmaBildir(bool duraklatildi);
    void sesBildir(double ses);
    void sessizBildir(bool sessiz);
    void tamponBildir(bool tamponda);
    void yukluBildir(bool yuklu);
    void hizBildir(double hiz);
    void boyutBildir(int genislik, int yukseklik);
    void kapsayiciFpsBildir(double fps);
    void tahminiFpsBildir(double fps);
    void orguluBildir(std::optional<bool> orgulu);
    void dosyaSonuBildir(bool dosyaSonu); // a change to true is an end of stream
    void izlerBildir(const QList<Iz> &izler);

private:
    QList<Iz> izler(QStringView tur) const;
    QString secilen(QStringView tur) const;

    double m_konum = 0;
    double m_sure = 0;
    bool m_duraklatildi = false;
    double m_ses = 100;
    bool m_sessiz = false;
    bool m_tamponda = false;
    bool m_yuklu = false;
    double m_hiz = 1;
    int m_genislik = 0;
    int m_yukseklik = 0;
    double m_kapsayiciFps = 0;
    double m_tahminiFps = 0;
    std::optional<bool> m_orgulu;
    bool m_dosyaSonu = false;
    QList<Iz> m_izler;
    quint64 m_sonAcilis = 0;
};

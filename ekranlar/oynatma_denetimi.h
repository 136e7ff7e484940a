#pragma once

#include "oynatici.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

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

// How one screen keeps its stream playing; each player screen has its own.
// A zero or an empty list leaves that piece out.
struct OynatmaKurallari {
    // Seconds waited before each reopen of a run of failures; past the end
    // the last one repeats. Empty: a stream is never reopened.
    QList<int> beklemeler;
    // Seconds without progress that count as a stall: since the open, and
    // once the stream has played. Zero: no watchdog.
    int ilkTakilmaSiniri = 0;
    int takilmaSiniri = 0;
    // Seconds of playback after an open that end a run of failures: seen by
    // the watchdog as progress, or without one, the stream still playing
    // that long after it began to.
    int iyiOynatmaSuresi = 0;
    qint64 korumaMs = 0; // the guard after an open
    // The engine's own reconnect may mend a drop: a trigger within the guard
    // is looked at again once the guard has passed (an end, which it does
    // not mend, counts at once), a reopen does not hold triggers back while
    // it loads, and a stream that plays again by the end of a wait is left
    // as it is. Otherwise a trigger within the guard is the old stream's
    // and is ignored.
    bool motorOnarir = false;
    bool durmaKopmadir = false; // a stream that has played and stops has dropped
    int bildirimDenemesi = 1;   // the attempt from which the user is told
    // Seconds after an engine error at which a stream that has no duration
    // and does not play is given up (vazgecildi). Zero: never.
    int vazgecmeSuresi = 0;
    bool orguIzle = true;   // the interlace watch of each open
    bool goruntuOku = true; // the size and frame-rate readout
    // The developer log of the reopens: "<oneki>: yeniden bağlanılıyor (…)".
    const QLoggingCategory &(*gunlukKategorisi)() = nullptr;
    QString gunlukOneki;
};

// The supervision of one player screen's stream: each play is numbered by
// a key, opened and watched; a stall, an end, an engine error or a drop
// reopens it with growing waits, as the screen's rules say. Around it the
// pause, mute and audio language, the interlace watch of each open and the
// video size and frame-rate readout.
class OynatmaDenetimi : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool duraklatildi READ duraklatildi NOTIFY degisti FINAL)
    Q_PROPERTY(QString goruntuBilgisi READ goruntuBilgisi NOTIFY degisti FINAL)
    Q_PROPERTY(double ses READ ses NOTIFY sesDegisti FINAL)

public:
    using Uyku = OrguDenetimi::Uyku;
    // The address to open for a key, nothing when it cannot be opened now.
    using Adres = std::function<std::optional<QString>(const QString &anahtar)>;

    static constexpr std::chrono::seconds bekciAraligi{2};
    static constexpr std::chrono::milliseconds goruntuAraligi{1500};
    static constexpr int goruntuOkumaSiniri = 8;

    // Without `uyku`, its waits (and its interlace watch's) are the system's,
    // ended early when it goes.
    OynatmaDenetimi(OynatmaKurallari kurallar, Adres adres, Oynatici::Basliklar basliklar, Uyku uyku = {},
                    QObject *ust = nullptr);

    // The screen's one player, when it is made.
    void oynaticiAyarla(Oynatici *oynatici);
    // From here on the player's end and error events count, and the
    // watchdog runs.
    void izle();
    void birak(); // the screen closes: nothing more is opened or read
    Oynatici *oynatici() const { return m_oynatici; }

    // Plays the stream of `anahtar` from the start of a new run; a pending
    // reconnection is dropped.
    void oynat(const QString &anahtar, std::optional<double> baslangic = std::nullopt);
    // The user stops the stream: nothing plays, nothing is reopened.
    void durdur();

    Q_INVOKABLE void duraklat(bool bildirimle = false); // toggles
    Q_INVOKABLE void sessiz();                          // toggles, back to the volume before
    Q_INVOKABLE void sesAyarla(double ses);
    void sesDili(); // the next audio language

    bool duraklatildi() const { return m_duraklatildi; }
    double ses() const;
    QString goruntuBilgisi() const { return m_goruntuBilgisi; } // "1920×1080 · 25 fps"
    bool yuklendi() const { return m_yuklendi; } // the newest open has loaded: what the engine says is this stream's
    int denemeSayisi() const { return m_denemeSayisi; }
    bool baglaniyor() const { return m_baglaniyor; }
    std::chrono::milliseconds bekleme() const { return m_bekleme; } // the wait in progress, zero when none
    bool yenidenBakiyor() const { return m_yenidenBakis; }          // that wait is the look-again after the guard
    // The user is told of the reconnection: from the rules' attempt on,
    // until the reopen, or until the stream plays again.
    bool bildiriliyor() const { return m_bildiriliyor; }

    // Timer handlers, named so tests drive them with their own clock.
    void bekciTik();
    void goruntuTik();
    void iyiOynatmaZamani();
    const QTimer &bekciZamanlayici() const { return m_bekci; }
    const QTimer &goruntuZamanlayici() const { return m_goruntu; }

Q_SIGNALS:
    void degisti();
    void sesDegisti();
    void bildirim(const QString &metin);
    void acilisBitti(bool basarili); // the newest open has loaded or failed
    void vazgecildi();               // the stream is given up (vazgecmeSuresi)

private:
    enum class Tetik { Takildi, Bitti, Hata, Durdu, Acilamadi };
    static QString _neden(Tetik t);
    bool _izleniyor() const { return bool(m_hataAboneligi); }    // between izle() and birak()
    quint64 _ac(std::optional<double> baslangic = std::nullopt); // the open's number, 0 when nothing could be opened
    void _yeniAcilis();
    QCoro::Task<bool> _acilisiBekle(quint64 no);
    void _acildi(quint64 no, bool basarili);
    void _calmaDegisti(bool caliyor);
    QCoro::Task<> _yenidenBaglan(Tetik tetik);
    QCoro::Task<bool> _bekle(std::chrono::milliseconds sure, bool yenidenBakis);
    QCoro::Task<> _vazgecmeyiBekle();
    int _bekleme() const;

    const OynatmaKurallari m_kurallar;
    Adres m_adres;
    const Oynatici::Basliklar m_basliklar;
    Uyku m_uyku;
    QPointer<Oynatici> m_oynatici;
    std::optional<OrguDenetimi> m_orgu;
    bool m_birakildi = false;

    std::optional<QString> m_anahtar; // what plays
    quint64 m_acilis = 0;             // the number of its newest open
    bool m_yuklendi = false;
    bool m_caldi = false; // it has played since that open
    bool m_duraklatildi = false;
    double m_oncekiSes = 100;
    double m_sonKonum = 0;   // the position at the last watchdog tick
    QDateTime m_sonIlerleme; // when it last moved
    QDateTime m_sonBaslatma; // when the stream was last opened
    int m_denemeSayisi = 0;
    bool m_baglaniyor = false;
    quint64 m_beklemeNo = 0; // moves on with every wait and every start: a wait that ends superseded does nothing
    std::chrono::milliseconds m_bekleme{0};
    bool m_yenidenBakis = false;
    bool m_bildiriliyor = false;
    QString m_goruntuBilgisi;
    int m_goruntuSayaci = 0;
    QMetaObject::Connection m_bitisAboneligi;
    QMetaObject::Connection m_hataAboneligi;
    QTimer m_bekci;
    QTimer m_goruntu;
    QTimer m_iyiOynatma;
};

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
struct OynatmaKurallari {
    // Seconds waited before each reopen of a run of failures; past the end
    // the last one repeats.
    QList<int> beklemeler;
    int ilkTakilmaSiniri = 20; // seconds without progress since the open that count as a stall
    int takilmaSiniri = 8;     // the same once the stream has played
    int iyiOynatmaSuresi = 30; // seconds of progress after an open that end a run of failures
    qint64 korumaMs = 1500;    // triggers this soon after an open are the old stream's
    int bildirimDenemesi = 2;  // the attempt from which the user is told
    // The developer log of the reopens: "<oneki>: yeniden bağlanılıyor (…)".
    const QLoggingCategory &(*gunlukKategorisi)() = nullptr;
    QString gunlukOneki;
};

// The supervision of one player screen's stream: each play is numbered by
// a key, opened and watched; a stall, an end or an engine error reopens it
// with growing waits, and a trigger right after an open is ignored. Around
// it the pause, mute and audio language, the interlace watch of each open
// and the video size and frame-rate readout.
class OynatmaDenetimi : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool duraklatildi READ duraklatildi NOTIFY degisti FINAL)
    Q_PROPERTY(QString goruntuBilgisi READ goruntuBilgisi NOTIFY degisti FINAL)
    Q_PROPERTY(double ses READ ses NOTIFY sesDegisti FINAL)

public:
    using Uyku = OrguDenetimi::Uyku;
    // The address to open for a key, "" when it cannot be opened now.
    using Adres = std::function<QString(const QString &anahtar)>;

    static constexpr std::chrono::seconds bekciAraligi{2};
    static constexpr std::chrono::milliseconds goruntuAraligi{1500};
    static constexpr int goruntuOkumaSiniri = 8;

    OynatmaDenetimi(OynatmaKurallari kurallar, Adres adres, Oynatici::Basliklar basliklar, Uyku uyku,
                    QObject *ust = nullptr);

    // The screen's one player, when it is made.
    void oynaticiAyarla(Oynatici *oynatici);
    // From here on the player's end and error events start a reopen, and the
    // watchdog runs.
    void izle();
    void birak(); // the screen closes: nothing more is opened or read
    Oynatici *oynatici() const { return m_oynatici; }

    // Plays the stream of `anahtar` from the start of a new run.
    void oynat(const QString &anahtar);
    // `acilisHatasi`: the trigger is the newest open's own failure, which no
    // guard after the open holds back.
    QCoro::Task<> yenidenBaglan(QString neden, bool acilisHatasi = false);

    Q_INVOKABLE void duraklat(bool bildirimle = false); // toggles
    Q_INVOKABLE void sessiz();                          // toggles, back to the volume before
    Q_INVOKABLE void sesAyarla(double ses);
    void sesDili(); // the next audio language

    bool duraklatildi() const { return m_duraklatildi; }
    double ses() const;
    QString goruntuBilgisi() const { return m_goruntuBilgisi; } // "1920×1080 · 25 fps"
    int denemeSayisi() const { return m_denemeSayisi; }
    bool baglaniyor() const { return m_baglaniyor; }

    // Timer handlers, named so tests drive them with their own clock.
    void bekciTik();
    void goruntuTik();
    const QTimer &bekciZamanlayici() const { return m_bekci; }
    const QTimer &goruntuZamanlayici() const { return m_goruntu; }

Q_SIGNALS:
    void degisti();
    void sesDegisti();
    void bildirim(const QString &metin);

private:
    quint64 _ac(); // the open's number, 0 when nothing could be opened
    QCoro::Task<bool> _acilisiBekle(quint64 no);
    void _acildi(quint64 no);
    void _acilamadi(quint64 no);
    int _bekleme() const;

    const OynatmaKurallari m_kurallar;
    Adres m_adres;
    const Oynatici::Basliklar m_basliklar;
    Uyku m_uyku;
    QPointer<Oynatici> m_oynatici;
    std::optional<OrguDenetimi> m_orgu;
    bool m_birakildi = false;
    bool m_izleniyor = false; // between izle() and birak()

    std::optional<QString> m_anahtar; // what plays
    bool m_duraklatildi = false;
    double m_oncekiSes = 100;
    double m_sonKonum = 0;   // the position at the last watchdog tick
    QDateTime m_sonIlerleme; // when it last moved
    QDateTime m_sonBaslatma; // when the stream was last opened
    int m_denemeSayisi = 0;
    bool m_baglaniyor = false;
    QString m_goruntuBilgisi;
    int m_goruntuSayaci = 0;
    QMetaObject::Connection m_bitisAboneligi;
    QMetaObject::Connection m_hataAboneligi;
    QTimer m_bekci;
    QTimer m_goruntu;
};

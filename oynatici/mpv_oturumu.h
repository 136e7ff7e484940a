#pragma once

#include "oynatici.h"

#include <QHash>

#include <atomic>
#include <memory>

struct mpv_handle;
struct mpv_event;

// Owns one libmpv handle. Shared with the video surface's renderer, which
// must free its render context before the handle is destroyed: whoever lets
// go last destroys it.
class MpvTutamac
{
public:
    explicit MpvTutamac(mpv_handle *h)
        : m_h(h)
    {}
    ~MpvTutamac();
    MpvTutamac(const MpvTutamac &) = delete;
    MpvTutamac &operator=(const MpvTutamac &) = delete;
    mpv_handle *h() const { return m_h; }

private:
    mpv_handle *m_h;
};

// How a player is made: what the screen asked for, and where its picture
// and sound go.
struct MpvAyari {
    OynaticiIstegi istek;
    enum class Cikis {
        Yuzey,  // drawn by a VideoYuzeyi
        Hicbir, // decoded and thrown away (no window)
    };
    Cikis cikis = Cikis::Yuzey;
    bool sesCikisi = true; // false: the sound is decoded and thrown away (no sound device)
};

// The player over libmpv. Everything happens on the thread that made it (the
// UI thread): libmpv's wakeup callback only schedules the event drain here.
class MpvOturumu : public Oynatici
{
    Q_OBJECT

public:
    explicit MpvOturumu(const MpvAyari &ayar = {}, QObject *parent = nullptr);
    ~MpvOturumu() override;

    bool gecerli() const { return m_tutamac != nullptr; } // libmpv started

    quint64 ac(const QString &adres, const Basliklar &basliklar = {},
               std::optional<double> baslangic = std::nullopt) override;
    void durdur() override;
    void duraklatDegistir() override;
    void duraklatAyarla(bool duraklat) override;
    void sar(double saniye) override;
    void hizAyarla(double hiz) override;
    void sesAyarla(double ses) override;
    void sessizAyarla(bool sessiz) override;
    void izSec(IzTuru tur, const QString &id) override;
    void orguCozmeAyarla(bool acik) override;
    void oranAyarla(ResimOrani oran) override;
    void altyaziKenariAyarla(int altKenar) override;

    // The engine's options for a network: what set_option takes, by name.
    static QList<std::pair<QByteArray, QByteArray>> agSecenekleri(const AgDayanikliligi &ag);

    // For the video surface. With the "libmpv" output an open waits until the
    // surface has its render context: libmpv fails an open without one.
    std::shared_ptr<MpvTutamac> tutamac() const { return m_tutamac; }
    bool cizimBekleniyor() const { return m_cizimBekle && !m_cizimHazir; }
    void cizimHazir();

    // The error event's rule: an error-level engine log line from one of the
    // modules that report a failed or broken media.
    static bool hataSatiriMi(QStringView modul, QStringView metin);

private:
    static void _uyandir(void *baglam);
    void _olaylariIsle();
    void _olay(const mpv_event &olay);
    void _ozellik(const mpv_event &olay);
    void _yukle(quint64 no);
    void _komut(std::initializer_list<QByteArray> parcalar);
    void _ayarla(const char *ad, const QByteArray &deger);

    std::shared_ptr<MpvTutamac> m_tutamac;
    bool m_cizimBekle = false;
    bool m_cizimHazir = false;
    std::atomic_bool m_uyandirildi{false};

    struct Acilis {
        quint64 no = 0;
        QString adres;
        Basliklar basliklar;
        std::optional<double> baslangic;
    };
    std::optional<Acilis> m_bekleyen;  // an open waiting for the surface
    QHash<qint64, quint64> m_girisler; // libmpv playlist entry id -> our open number, until it starts
    qint64 m_suankiGiris = -1;         // the entry being loaded or played
    quint64 m_yuklenen = 0;            // the open whose file is being loaded or plays
    bool m_hataVar = false;            // an error event came since that open began
    QByteArray m_varsayilanAjan;       // libmpv's own User-Agent, for opens without one
};

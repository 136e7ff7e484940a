#pragma once

#include "json.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <QCoroTask>

#include <chrono>
#include <optional>

// What the message poller needs from the interface: whether a dialog can be
// shown now (the screen stack is on screen) and the modal dialog itself. The
// application fills it over its screen stack; tests with a fake.
class MesajGosterici
{
public:
    struct Kutu {
        QString baslik; // never empty: "Mesaj" (translated) stands in
        QString metin;  // shown as plain, selectable text
        QString dugme;  // "OKUDUM", translated
    };
    virtual ~MesajGosterici() = default;
    virtual bool gosterilebilirMi() const = 0;
    // Shows the dialog and ends when it closes: true when confirmed with its
    // button, false when closed in another way.
    virtual QCoro::Task<bool> goster(Kutu kutu) = 0;
};

// Operator messages and presence: polls the panel 8 s after start, then
// every 60 s, shows each new message in a modal dialog, tells the panel when
// one was read, keeps pinging while a dialog is open, and signs the device
// out when the window closes.
class Mesajlar : public QObject
{
    Q_OBJECT
public:
    struct Mesaj {
        std::optional<qint64> id; // nothing: not a decimal integer (skipped)
        QString baslik, metin;
    };
    // A "/api/v1/mesajlar" answer read: nothing when the poll simply ends (not
    // an object, "durum" not "ok"), else the message objects in order.
    // Throws Ag::AgHatasi on malformed UTF-8 or JSON, or a "mesajlar" that is
    // not an array.
    static std::optional<QList<Mesaj>> cevabiOku(const QByteArray &govde);

    static constexpr std::chrono::milliseconds ilkGecikme{8000};
    static constexpr std::chrono::milliseconds aralik{60000};
    static constexpr std::chrono::milliseconds istekSuresi{10000};
    static constexpr std::chrono::milliseconds cikisSuresi{2000};

    explicit Mesajlar(QObject *ust = nullptr);
    static Mesajlar &ortak();

    // First call: keeps the dialog interface, polls once after 8 s and then
    // every 60 s. Later calls do nothing.
    void baslat(MesajGosterici *gosterici);
    // Stops the 60-second timer (the 8-second poll is not affected).
    void durdur();
    // Stops, then signs out at the first panel base within 2 s. Never throws.
    QCoro::Task<> cikis();

    // One poll; the timers' handler (yoklamaZamani) runs it.
    QCoro::Task<> yokla();

    const QTimer &ilkZamanlayici() const { return m_ilk; }
    const QTimer &sayac() const { return m_sayac; }
    bool acik() const { return m_acik; }
    bool mesgul() const { return m_mesgul; }

public Q_SLOTS:
    void yoklamaZamani();

private:
    static QCoro::Task<> _nabiz();
    // Static: a receipt is not waited for and may outlive its poller.
    static QCoro::Task<> _okundu(qint64 id);
    QCoro::Task<bool> _goster(qint64 id, QString baslik, QString metin);

    MesajGosterici *m_gosterici = nullptr;
    bool m_basladi = false;
    QTimer m_ilk, m_sayac;
    bool m_acik = false;
    bool m_mesgul = false;
    QSet<qint64> m_gosterilen;
};

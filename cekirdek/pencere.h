#pragma once

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>

// What the full-screen control needs from the window manager. Every call is
// asynchronous: the window manager applies changes in its own time. The
// application fills it with the real window; tests with a fake.
class PencereArayuzu
{
public:
    virtual ~PencereArayuzu() = default;
    virtual QCoro::Task<bool> tamEkranMi() = 0;
    virtual QCoro::Task<bool> buyukMu() = 0; // maximised
    virtual QCoro::Task<> tamEkranYap(bool acik) = 0;
    virtual QCoro::Task<> buyut() = 0;          // maximise
    virtual QCoro::Task<> buyutmeyiBirak() = 0; // un-maximise
};

// The serial full-screen control. Window managers misbehave when a change
// is asked for while the previous one is still running, or when a maximised
// window goes to full screen directly; so every request becomes one step of
// a strictly serial queue that applies the newest requested state, passing
// through the un-maximised state on the way in and restoring it on the way out.
class Pencere
{
public:
    using Uyku = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

    Pencere();
    static Pencere &ortak(); // the process-wide control

    // The window to drive (not owned); nullptr until the window exists. A
    // step without a window ends quietly.
    void arayuzAyarla(PencereArayuzu *arayuz) { m_arayuz = arayuz; }
    // How a step waits (tests pass one that moves an injected clock).
    void uykuAyarla(Uyku uyku);

    bool tam() const { return m_tam; } // the latest requested state

    // Requests full screen on or off; the returned task ends when the step
    // that applies it has run. It never throws.
    QCoro::Task<> tamEkran(bool acik);
    QCoro::Task<> degistir() { return tamEkran(!m_tam); }
    // Whether the window is in full screen now (the real state).
    QCoro::Task<bool> tamMi();

    // Settling: at most this many checks, this far apart, then one pause.
    static constexpr int denemeSiniri = 75;
    static constexpr std::chrono::milliseconds denemeAraligi{20};
    static constexpr std::chrono::milliseconds sonBekleme{40};

private:
    struct Adim;
    static QCoro::Task<> _bitisi(std::shared_ptr<Adim> adim);
    QCoro::Task<> _calistir(std::shared_ptr<Adim> onceki, std::shared_ptr<Adim> bu);
    QCoro::Task<> _uygula();
    QCoro::Task<> _bekle(bool hedef);

    PencereArayuzu *m_arayuz = nullptr;
    Uyku m_uyku;
    bool m_tam = false;
    bool m_buyuktu = false;
    std::shared_ptr<Adim> m_sira; // the tail of the queue
};

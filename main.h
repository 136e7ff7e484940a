#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include <QCoroTask>

#include <functional>
#include <memory>

class QGuiApplication;
class QQmlApplicationEngine;
class QThread;
class QtPencere;
class YiginMesajGosterici;
class Ekran;
class Mpris;

// The process-wide settings the program runs with, in two halves around the
// creation of the QGuiApplication. The host and the start-up benchmark both
// call them, so that what is measured starts as the program does.
void uygulamadanOnceAyarla();
void uygulamaAyarla();

// Prepares the interface engine (font, singletons, image providers) and
// compiles the window's and the splash screen's views, creating nothing.
void arayuzuHazirla(QQmlApplicationEngine &motor);
// Makes the window's content (the screen stack's view and what is above it)
// from a prepared engine; it needs no window yet, nor the graphics driver.
QQuickItem *icerigiYukle(QQmlApplicationEngine &motor);
// Loads the window, hidden, from a prepared engine, with that content in it.
QQuickWindow *pencereyiYukle(QQmlApplicationEngine &motor, QQuickItem *icerik);
// All three; the view tests use it.
QQuickWindow *arayuzuYukle(QQmlApplicationEngine &motor);

// The seams through which screens reach each other and the rest of the
// program (which screen a menu row opens, where the settings read from).
void ekranlariBagla();

// Waits for a thread before deleting it, on every way out of its owner.
struct IsBekleyerek {
    void operator()(QThread *is) const;
};

// The program inside App: the ordered start-up, the window, the mouse back
// button and the close sequence that signs the device out.
class Uygulama : public QObject
{
    Q_OBJECT

public:
    using Is = std::unique_ptr<QThread, IsBekleyerek>;

    Uygulama();
    ~Uygulama() override;

    // Runs the start-up. False when it had to stop (the window could not be
    // made); the host then ends with an error.
    QCoro::Task<bool> baslat();

    QQuickWindow *pencere() const { return m_pencere; }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    QCoro::Task<> kapan();
    void secenekleriUygula();

    std::unique_ptr<QQmlApplicationEngine> m_motor;
    std::unique_ptr<QtPencere> m_pencereArayuzu;
    std::unique_ptr<YiginMesajGosterici> m_mesajGosterici;
    std::unique_ptr<Mpris> m_mpris; // the desktop's media controls over the playing screen
    QPointer<QQuickWindow> m_pencere;
    Is m_motorAcici;            // opens the media engine's library
    bool m_kapaniyor = false;   // the first close request was taken up
    bool m_kapanabilir = false; // the sign-out is done: let the close through
};

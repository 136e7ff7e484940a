#pragma once

#include "ekran.h"

#include <QList>
#include <QObject>

#include <QCoroTask>

// The screen stack, reachable from anywhere (the operator message poller
// shows its dialogs through it over whatever screen is open). Owns its
// screens and dialogs; the view follows its signals.
class Gezgin : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int derinlik READ derinlik NOTIFY degisti FINAL)
    // For the views: the same dialogs, as a list QML can take as a model.
    Q_PROPERTY(QVariantList diyaloglar READ diyalogModeli NOTIFY diyaloglarDegisti FINAL)

public:
    static Gezgin &ortak();
    explicit Gezgin(QObject *ust = nullptr);
    ~Gezgin() override;

    int derinlik() const { return int(m_yigin.size()); }
    Ekran *ustteki() const { return m_yigin.isEmpty() ? nullptr : m_yigin.last(); }
    Q_INVOKABLE Ekran *ekranAt(int i) const { return m_yigin.value(i); }
    bool yiginda(const Ekran *e) const;
    QList<QObject *> diyaloglar() const;
    QVariantList diyalogModeli() const;
    bool diyalogAcik() const { return !m_diyaloglar.isEmpty(); }

    // Puts a screen on top.
    void ac(Ekran *e);
    // Puts a screen on top and waits until it has been closed.
    QCoro::Task<> acVeBekle(Ekran *e);
    // Replaces the top screen (the splash screen by the home screen).
    void degistir(Ekran *e);
    // Replaces the whole stack, without transition (a language change).
    void yenidenKur(const QList<Ekran *> &ekranlar);
    // Closes a screen when it is on top; the first screen is never closed.
    Q_INVOKABLE void kapat(Ekran *e);
    // The mouse back button: the top screen handles it or is closed.
    Q_INVOKABLE void geri();

    // Shows a dialog above everything and waits for its answer. The dialog is
    // deleted afterwards.
    QCoro::Task<QVariant> diyalog(Diyalog *d);
    // Cancels every open dialog (the window is closing, the stack is rebuilt).
    void diyaloglariKapat();

    // Asks for the window to be closed; its close sequence signs the device
    // out and ends the program.
    Q_INVOKABLE void pencereyiKapat() { Q_EMIT pencereKapatIstendi(); }

Q_SIGNALS:
    void degisti();
    void itildi(Ekran *e);
    void cikarildi(Ekran *e);
    void degistirildi(Ekran *e);
    void yenidenKuruldu();
    void diyaloglarDegisti();
    void pencereKapatIstendi();

private:
    void birak(Ekran *e);

    QList<Ekran *> m_yigin;
    QList<Diyalog *> m_diyaloglar;
};

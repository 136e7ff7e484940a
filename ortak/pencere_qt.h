/*
 * Reads and changes the full-screen and maximised state of a QQuickWindow through the coroutine
 * interface of PencereArayuzu. The coroutines await nothing. The QPointer turns null once the
 * window is destroyed; from then on both queries answer false and the commands do nothing, so a
 * caller need not check first.
 */
#pragma once

#include "pencere.h"

#include <QPointer>
#include <QQuickWindow>

// The full-screen control's window: the program's one QQuickWindow.
class QtPencere : public PencereArayuzu
{
public:
    explicit QtPencere(QQuickWindow *pencere)
        : m_pencere(pencere)
    {}
    QCoro::Task<bool> tamEkranMi() override
    {
        co_return m_pencere && (m_pencere->windowStates() & Qt::WindowFullScreen);
    }
    QCoro::Task<bool> buyukMu() override { co_return m_pencere && (m_pencere->windowStates() & Qt::WindowMaximized); }
    QCoro::Task<> tamEkranYap(bool acik) override
    {
        if (m_pencere)
            acik ? m_pencere->showFullScreen() : m_pencere->showNormal();
        co_return;
    }
    QCoro::Task<> buyut() override
    {
        if (m_pencere)
            m_pencere->showMaximized();
        co_return;
    }
    QCoro::Task<> buyutmeyiBirak() override
    {
        if (m_pencere)
            m_pencere->showNormal();
        co_return;
    }

private:
    QPointer<QQuickWindow> m_pencere;
};

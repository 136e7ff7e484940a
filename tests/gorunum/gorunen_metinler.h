#pragma once

// Helpers of the view tests: the program's window shown at its usual size,
// what a view shows (every text of a visible item, in item order), and the
// failure text when an expected text is not shown.

#include "main.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

// The program's window loaded from `motor`, shown at 1280x760 and exposed;
// null when it could not be loaded or shown.
inline QQuickWindow *pencereyiGoster(QQmlApplicationEngine &motor)
{
    QQuickWindow *pencere = arayuzuYukle(motor);
    if (!pencere)
        return nullptr;
    pencere->resize(1280, 760);
    pencere->show();
    return QTest::qWaitForWindowExposed(pencere) ? pencere : nullptr;
}

inline void gorunenMetinleriTopla(QQuickItem *kok, QStringList &metinler)
{
    if (!kok->isVisible() || kok->opacity() == 0)
        return;
    const QVariant metin = kok->property("text");
    if (metin.isValid() && !metin.toString().isEmpty())
        metinler << metin.toString();
    for (QQuickItem *cocuk : kok->childItems())
        gorunenMetinleriTopla(cocuk, metinler);
}

inline QStringList gorunenMetinler(QQuickItem *kok)
{
    QStringList l;
    gorunenMetinleriTopla(kok, l);
    return l;
}

// The failure text of a view check: the first of `beklenen` that is not
// among the texts `gorunen`, and every text shown; null when all of them show.
inline QString eksikMetin(const QStringList &beklenen, const QStringList &gorunen)
{
    using namespace Qt::StringLiterals;
    for (const QString &b : beklenen) {
        if (!gorunen.contains(b))
            return b + u" yok; görünen: "_s + gorunen.join(u" | "_s);
    }
    return {};
}

#pragma once

// What a view shows: every text of a visible item, in item order.

#include <QQuickItem>
#include <QStringList>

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

#pragma once

#include "gezgin.h"

#include <QPointer>
#include <QTimer>

#include <functional>
#include <queue>

// Answers the dialogs a controller opens, one after the other, as a user
// would: later, from the event loop, with the given handling.
class DiyalogYardimcisi : public QObject
{
public:
    using Cevap = std::function<void(Diyalog *)>;

    DiyalogYardimcisi()
    {
        connect(&Gezgin::ortak(), &Gezgin::diyaloglarDegisti, this, [this] {
            const auto acik = Gezgin::ortak().diyaloglar();
            if (acik.isEmpty() || acik.last() == m_son)
                return;
            auto *d = qobject_cast<Diyalog *>(acik.last());
            m_son = d;
            ++gorulen;
            if (m_cevaplar.empty())
                return;
            Cevap c = std::move(m_cevaplar.front());
            m_cevaplar.pop();
            QTimer::singleShot(0, d, [c, d] { c(d); });
        });
    }

    void sonra(Cevap c) { m_cevaplar.push(std::move(c)); }
    int gorulen = 0;

private:
    std::queue<Cevap> m_cevaplar;
    QPointer<QObject> m_son; // a pointer alone could match a new dialog at a freed address
};

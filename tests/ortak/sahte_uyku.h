#pragma once

#include <QDateTime>
#include <QList>

#include <QCoroTask>

#include <algorithm>
#include <chrono>
#include <coroutine>
#include <deque>
#include <functional>

// Waits that end only when the test ends them; ending one moves the
// injected clock on by its length.
class SahteUyku
{
public:
    explicit SahteUyku(QDateTime &saat)
        : m_saat(saat)
    {}

    std::function<QCoro::Task<>(std::chrono::milliseconds)> uyku()
    {
        return [this](std::chrono::milliseconds sure) { return bekle(this, sure); };
    }

    QList<qint64> istenenler; // every wait asked for, in ms

    int bekleyen(qint64 ms) const
    {
        return int(
            std::count_if(m_bekleyenler.begin(), m_bekleyenler.end(), [ms](const Bekleyen &b) { return b.ms == ms; }));
    }

    // Ends the oldest pending wait of this length.
    bool uyandir(qint64 ms)
    {
        for (auto it = m_bekleyenler.begin(); it != m_bekleyenler.end(); ++it) {
            if (it->ms != ms)
                continue;
            const std::coroutine_handle<> h = it->h;
            m_bekleyenler.erase(it);
            m_saat = m_saat.addMSecs(ms);
            h.resume();
            return true;
        }
        return false;
    }

    // Ends what is still waiting (once the screens are gone) and forgets it.
    void temizle()
    {
        while (!m_bekleyenler.empty()) {
            const std::coroutine_handle<> h = m_bekleyenler.front().h;
            m_bekleyenler.pop_front();
            h.resume();
        }
        istenenler.clear();
    }

private:
    struct Bekleyen {
        qint64 ms;
        std::coroutine_handle<> h;
    };
    struct Bekleyis {
        SahteUyku *u;
        qint64 ms;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { u->m_bekleyenler.push_back({ms, h}); }
        void await_resume() const noexcept {}
    };
    // A free coroutine: its frame must not point into a lambda that the
    // screen may drop while the wait is pending.
    static QCoro::Task<> bekle(SahteUyku *u, std::chrono::milliseconds sure)
    {
        u->istenenler.append(sure.count());
        co_await Bekleyis{u, sure.count()};
    }

    QDateTime &m_saat;
    std::deque<Bekleyen> m_bekleyenler;
};

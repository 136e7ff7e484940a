#pragma once

#include <coroutine>
#include <utility>
#include <vector>

// A completion that coroutines wait on: it happens once, and everyone who
// awaits it, before or after, goes on from there. Awaiting a finished one
// does not suspend. Lives on the UI thread like the coroutines that use it.
class Bitis
{
public:
    bool bitti() const { return m_bitti; }

    // Marks it finished and resumes the waiters in the order they came.
    void bitir()
    {
        m_bitti = true;
        // A waiter resumed here may start waiting on another completion,
        // never on this one again: it is finished.
        const auto liste = std::exchange(m_bekleyenler, {});
        for (auto h : liste)
            h.resume();
    }

    auto operator co_await() noexcept
    {
        struct Bekleyis {
            Bitis *b;
            bool await_ready() const noexcept { return b->m_bitti; }
            void await_suspend(std::coroutine_handle<> h) { b->m_bekleyenler.push_back(h); }
            void await_resume() const noexcept {}
        };
        return Bekleyis{this};
    }

private:
    bool m_bitti = false;
    std::vector<std::coroutine_handle<>> m_bekleyenler;
};

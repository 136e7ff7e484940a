#pragma once

#include <QLatin1StringView>
#include <QString>

#include <atomic>

// Points on the way from sign-in to the first screen (requests sent and
// answered, bodies read), for a timeline that a benchmark or a developer
// prints. Nothing is noted until someone listens; the listener is called on
// whatever thread the point is passed on (the UI thread, the network thread,
// a pool thread) and notes the time and the thread itself.
namespace Iz {

using Dinleyici = void (*)(QLatin1StringView olay, const QString &ayrinti);

namespace ic {
inline std::atomic<Dinleyici> dinleyici{nullptr};
}

// Installs the listener (nullptr: nobody listens any more).
inline void dinle(Dinleyici d)
{
    ic::dinleyici.store(d, std::memory_order_release);
}

// Whether anyone listens: build a detail text only then.
inline bool acik()
{
    return ic::dinleyici.load(std::memory_order_acquire) != nullptr;
}

inline void not_(QLatin1StringView olay, const QString &ayrinti = {})
{
    if (const Dinleyici d = ic::dinleyici.load(std::memory_order_acquire))
        d(olay, ayrinti);
}

} // namespace Iz

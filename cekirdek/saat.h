#pragma once

#include <QDateTime>

#include <QCoroTask>

#include <chrono>
#include <functional>

class QObject;

// The one place the core reads "now". Tests replace it to drive time-based
// rules (retries, polls, caches, watchdogs) without sleeping.
namespace Saat {

QDateTime simdi();
qint64 simdiMs(); // milliseconds since 1970, UTC

// Replaces the clock; an empty function restores the system clock.
void ayarla(std::function<QDateTime()> kaynak);

// A wait of `sure` on the system's timers that ends at once when `sahip`
// goes. A step that waits on behalf of an object re-checks that object after
// the wait, as after every wait, and stops; so no step stays suspended past
// its object, not even at exit, where a pending timer would never fire and
// the suspended coroutine would be lost.
QCoro::Task<> bekle(QObject *sahip, std::chrono::milliseconds sure);

} // namespace Saat

#pragma once

#include <QDateTime>

#include <functional>

// The one place the core reads "now". Tests replace it to drive time-based
// rules (retries, polls, caches, watchdogs) without sleeping.
namespace Saat {

QDateTime simdi();
qint64 simdiMs(); // milliseconds since 1970, UTC

// Replaces the clock; an empty function restores the system clock.
void ayarla(std::function<QDateTime()> kaynak);

} // namespace Saat

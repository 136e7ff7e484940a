/*
 * Both readings of the time go through one replaceable function, empty at first.
 */
#include "saat.h"

namespace {
std::function<QDateTime()> &kaynak()
{
    // Built on first call, so static initialisers elsewhere can use it.
    static std::function<QDateTime()> k;
    return k;
}
} // namespace

namespace Saat {

QDateTime simdi()
{
    const auto &k = kaynak();
    return k ? k() : QDateTime::currentDateTime();
}

qint64 simdiMs()
{
    return simdi().toMSecsSinceEpoch();
}

void ayarla(std::function<QDateTime()> yeni)
{
    kaynak() = std::move(yeni);
}

} // namespace Saat

#include "saat.h"

#include <QPointer>
#include <QTimer>

#include <coroutine>
#include <memory>

namespace {
std::function<QDateTime()> &kaynak()
{
    static std::function<QDateTime()> k;
    return k;
}

// Resumed by whichever comes first, the timer or the owner's end; the owner's
// end also stops the timer, whose context it is.
struct SahipliBekleme {
    QPointer<QObject> sahip;
    std::chrono::milliseconds sure;

    bool await_ready() const noexcept { return sahip.isNull(); }
    void await_suspend(std::coroutine_handle<> devam)
    {
        auto gidis = std::make_shared<QMetaObject::Connection>();
        *gidis = QObject::connect(sahip.data(), &QObject::destroyed, [devam] { devam.resume(); });
        QTimer::singleShot(sure, sahip.data(), [devam, gidis] {
            QObject::disconnect(*gidis);
            devam.resume();
        });
    }
    void await_resume() const noexcept {}
};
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

QCoro::Task<> bekle(QObject *sahip, std::chrono::milliseconds sure)
{
    // Named, not a temporary of the co_await: GCC 12 destroys such a
    // temporary twice, and its guard would give its count back twice.
    SahipliBekleme bekleme{sahip, sure};
    co_await bekleme;
}

} // namespace Saat

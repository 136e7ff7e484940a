#pragma once

// Runs a coroutine to its end from a test, in a nested event loop, and
// hands back its result or rethrows its failure. (QCoro::waitFor of QCoro 0.8
// never returns when the task throws.)

#include <QEventLoop>
#include <QString>

#include <QCoroTask>

#include <exception>
#include <optional>
#include <type_traits>

template <typename T>
T bekle(QCoro::Task<T> &&gorev)
{
    QEventLoop dongu;
    bool bitti = false;
    std::exception_ptr hata;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> sonuc{};
    const auto calistir = [&]() -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>)
                co_await std::move(gorev);
            else
                sonuc.emplace(co_await std::move(gorev));
        } catch (...) {
            hata = std::current_exception();
        }
        bitti = true;
        dongu.quit();
    };
    calistir();
    if (!bitti)
        dongu.exec();
    if (hata)
        std::rethrow_exception(hata);
    if constexpr (!std::is_void_v<T>)
        return std::move(*sonuc);
}

// The failure text of a coroutine that must fail: what its exception says;
// null when it succeeded.
template <typename T>
QString hataMetni(QCoro::Task<T> &&gorev)
{
    try {
        bekle(std::move(gorev));
    } catch (const std::exception &h) {
        return QString::fromUtf8(h.what());
    }
    return {};
}

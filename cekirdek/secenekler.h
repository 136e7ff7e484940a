#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <utility>

// The closed vocabularies of the settings. Each value is listed once, in its
// order, with the word the settings document stores for it; the document
// keeps those words, so they never change.

// How the picture fills the video surface.
enum class ResimOrani {
    Sigdir, // inside the surface, proportions kept: black bars where the shapes differ
    Doldur, // covers the surface, proportions kept: the overflow is cut off
    Uzat,   // stretched to the surface, proportions dropped
};

// The container of live TV streams: the extension of their addresses.
enum class YayinBicimi {
    Ts,   // MPEG-TS
    M3u8, // HLS
};

template <typename T>
struct Kelimeler;

template <>
struct Kelimeler<ResimOrani> {
    // Also the order the picture-fit key steps through.
    static constexpr std::array<std::pair<ResimOrani, QStringView>, 3> liste{{
        {ResimOrani::Sigdir, u"sigdir"},
        {ResimOrani::Doldur, u"doldur"},
        {ResimOrani::Uzat, u"uzat"},
    }};
};

template <>
struct Kelimeler<YayinBicimi> {
    static constexpr std::array<std::pair<YayinBicimi, QStringView>, 2> liste{{
        {YayinBicimi::Ts, u"ts"},
        {YayinBicimi::M3u8, u"m3u8"},
    }};
};

// The stored word of a value.
template <typename T>
QString kelime(T deger)
{
    for (const auto &[d, k] : Kelimeler<T>::liste) {
        if (d == deger)
            return k.toString();
    }
    return Kelimeler<T>::liste[0].second.toString();
}

// The value of a stored word, compared exactly; nothing for any other text.
template <typename T>
std::optional<T> kelimeden(QStringView metin)
{
    for (const auto &[d, k] : Kelimeler<T>::liste) {
        if (k == metin)
            return d;
    }
    return std::nullopt;
}

// The value after this one in the list's order; after the last, the first.
template <typename T>
T sonraki(T deger)
{
    const auto &l = Kelimeler<T>::liste;
    for (std::size_t i = 0; i < l.size(); ++i) {
        if (l[i].first == deger)
            return l[(i + 1) % l.size()].first;
    }
    return l[0].first;
}

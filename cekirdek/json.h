#pragma once

// Small bridges between Qt texts and nlohmann::ordered_json, which keeps key
// order, tells 64 from 64.0 and writes 80.0 as 80.0: what the stored
// documents need to stay byte-for-byte stable.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

namespace Json {

using Deger = nlohmann::ordered_json;

inline std::string stdMetin(const QString &s)
{
    const QByteArray b = s.toUtf8();
    return {b.constData(), size_t(b.size())};
}

inline QString qMetin(const std::string &s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

inline Deger dizi(const QStringList &liste)
{
    Deger d = Deger::array();
    for (const QString &s : liste)
        d.push_back(stdMetin(s));
    return d;
}

// The compact form of the standard encoder; malformed text never throws.
inline QByteArray yaz(const Deger &d)
{
    const std::string s = d.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return {s.data(), qsizetype(s.size())};
}

// Parses a stored document; throws nlohmann::json::exception on bad JSON.
inline Deger oku(const QString &metin)
{
    return Deger::parse(stdMetin(metin));
}

// An array whose every element is a text; throws std::domain_error otherwise.
QStringList metinDizisi(const Deger &d);

} // namespace Json

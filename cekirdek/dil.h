#pragma once

#include <QString>
#include <QStringList>

#include <concepts>
#include <initializer_list>

// Interface language. Every text shown to the user is written in Turkish where
// it is used and passed through dil(), which returns it in the current
// language; the Turkish text is the key of the translation table (Qt Linguist
// files under i18n/, built into the program).
namespace Dil {

inline const QStringList kodlar{QStringLiteral("tr"), QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de")};

// The effective language: "tr", "en", "fr" or "de". Starts as "tr".
QString kod();

// Applies a choice; anything but the four codes ("" included) follows the
// device. Returns true when the effective language changed.
bool kur(const QString &secim);

// The language of the device's locale ("en" when none of the four matches).
QString sistem();
QString sistemden(const QString &yerelAdi); // the rule behind sistem(), for tests

// Translates `turkce` into the current language and fills {0}, {1}… in order.
QString cevir(const QString &turkce, const QStringList &argumanlar = {});

// The translation of `turkce` into `kod`, or "" when the table has none.
QString ceviri(const QString &turkce, const QString &kod);

inline QString argumanMetni(const QString &s)
{
    return s;
}
inline QString argumanMetni(QStringView s)
{
    return s.toString();
}
inline QString argumanMetni(QChar c)
{
    return QString(c);
}
template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
QString argumanMetni(T n)
{
    return QString::number(n);
}
inline QString argumanMetni(double d)
{
    return QString::number(d);
}

} // namespace Dil

// The translation function: dil(u"Kanal: {0}"_s, ad).
template <typename... T>
QString dil(const QString &turkce, const T &...argumanlar)
{
    return Dil::cevir(turkce, QStringList{Dil::argumanMetni(argumanlar)...});
}

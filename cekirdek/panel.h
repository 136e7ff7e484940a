#pragma once

#include "ag.h"
#include "json.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <QCoroTask>

#include <functional>
#include <optional>

// What every exchange with the operator's panel shares (base addresses,
// User-Agents, the identity form, reading an answer) and the device sign-in.
namespace Panel {

inline constexpr char surum[] = "1.2.1";          // the program's version text
inline constexpr char platform[] = "mac";         // the platform word the panel knows
inline constexpr char surumAlani[] = "mac-1.2.1"; // `surum` of the sign-in form

// Time limits on the whole exchange.
inline constexpr std::chrono::milliseconds aktivasyonSuresi{15000};

// The panel bases to try, in order: ZELVOR_PANEL when set and not empty
// (unchanged), else the product's default origin. Read at each use.
QStringList tabanlar();
QString varsayilanTaban();
// Replaces where tabanlar() comes from (tests); an empty function restores it.
void tabanKaynagi(std::function<QStringList()> kaynak);

// {"User-Agent": "Tovarin.Mac.1.2.1"}: the header map of every stream-server
// request and every stream a player opens.
QHash<QString, QString> uaBaslik();

// The identity fields mac, key, belirtec, followed by the endpoint's own.
Ag::Form kimlikFormu(const Ag::Form &ek = {});

// The base followed by the path, unchanged ("/api/v1/..." or "/x?y=z").
QUrl adres(const QString &taban, const QString &yol);

// A panel answer: strict UTF-8, then JSON. Throws Ag::AgHatasi (Bicim) with
// the decoder's or the parser's text.
Json::Deger cozumle(const QByteArray &govde);

// The text form of an answer's value, as the panel's other clients read it:
// a text as it is, null (or a missing value) as "null", a whole number
// without a fraction, true/false, anything else in its JSON form.
QString metinHali(const Json::Deger &deger);
// The text form of o[anahtar]; a missing key reads as `yoksa`.
QString alan(const Json::Deger &o, const char *anahtar, const QString &yoksa = QStringLiteral("null"));

// A decimal integer: digits with an optional sign, nothing else (no blanks,
// no fraction); nothing when it is not one or does not fit in 64 bits.
std::optional<qint64> tamSayi(const QString &metin);

// The device sign-in. Returns the panel's answer object (whatever its
// "durum"), or {"durum":"baglanti_yok","hata":<last failure or "null">}
// when no base gave one. Never throws.
QCoro::Task<Json::Deger> aktivasyon();

// The translated text the splash screen shows for a sign-in status.
QString mesaj(const QString &durum);

} // namespace Panel

#pragma once

#include "json.h"

#include <QString>

#include <QCoroTask>

#include <memory>

class Ayar;
class Duzen;
class Izleme;
class TercihDeposu;

// The account-change check after a successful sign-in: when the device now
// signs in with another stream account, what belonged to the previous one
// (watch history, list layout, last radio station) is cleared.
namespace Hesap {

// Preference-store key of the account fingerprint.
inline const QString anahtar = QStringLiteral("hesap");

// "host|user" of a sign-in answer: the domain lower-cased, without its
// http(s) scheme and trailing slashes; the trimmed user name. The password
// plays no part. Only compared in memory: the store keeps a salted digest.
QString parmakIzi(const Json::Deger &sonuc);

// The stored form of a fingerprint: a fresh 16-byte salt and the SHA-256 of
// the salt followed by the fingerprint, in hexadecimal, joined by ":".
QString saklanacakBicim(const QString &iz);
// Whether a stored value belongs to the fingerprint: the salted form above,
// or the plain "host|user" that earlier versions stored.
bool eslesir(const QString &kayitli, const QString &iz);

// What belongs to one stream account: the stores the check clears.
struct Depolar {
    Izleme &izleme;
    Duzen &duzen;
    Ayar &ayar;
};

// Compares with the stored fingerprint, clears the previous account's data
// in `depolar` when it differs and stores the new one (a plain one of an
// earlier version is replaced by its salted form). A failed write is the
// store's to report.
QCoro::Task<> denetle(Json::Deger sonuc, Depolar depolar);
QCoro::Task<> denetle(Json::Deger sonuc, Depolar depolar, std::shared_ptr<TercihDeposu> depo);

} // namespace Hesap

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
// plays no part (the fingerprint is stored in the clear).
QString parmakIzi(const Json::Deger &sonuc);

// What belongs to one stream account: the stores the check clears.
struct Depolar {
    Izleme &izleme;
    Duzen &duzen;
    Ayar &ayar;
};

// Compares with the stored fingerprint, clears the previous account's data
// in `depolar` when it differs and stores the new one. Throws DepoHatasi when
// the preference store fails.
QCoro::Task<> denetle(Json::Deger sonuc, Depolar depolar);
QCoro::Task<> denetle(Json::Deger sonuc, Depolar depolar, std::shared_ptr<TercihDeposu> depo);

} // namespace Hesap

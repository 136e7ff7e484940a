#pragma once

#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <memory>

class TercihDeposu;

// The device's identity at the panel, derived from the machine's identifier so
// that the same computer presents the same identity after a reinstall or a
// wipe of the stored data. Computed once at start-up; read-only afterwards.
namespace Kimlik {

// MAC-address-shaped identifier (17 characters), short key (8 hex digits)
// and token (32 hex digits). Empty until hazirla has run.
const QString &mac();
const QString &key();
const QString &belirtec();

// Fills the three values. A fallback identifier the store cannot keep still
// serves the run it was made in.
QCoro::Task<> hazirla();

// The pieces, exposed for tests.
struct Degerler {
    QString mac, key, belirtec;
};
Degerler turet(const QString &makineKimligi);
QString hex(int bayt); // one byte as two upper-case hex digits

// The machine identifier: the first readable, non-empty machine id file of
// `dosyalar`, else the stored fallback (created once from the system's secure
// random source).
QCoro::Task<QString> makineKimligi(std::shared_ptr<TercihDeposu> depo, QStringList dosyalar);
QStringList makineKimligiDosyalari(); // /etc/machine-id, /var/lib/dbus/machine-id

} // namespace Kimlik

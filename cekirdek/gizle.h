#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <exception>

// Masks network addresses in any text before a person sees it: error texts
// from the network layer or a server can carry a stream URL with the
// subscriber's user name and password in its path, or the panel's address.
// Every address becomes a masked form of its host alone, while file names,
// programming identifiers and already masked text stay readable.
namespace Gizle {

QString metin(const QString &deger);
QString metin(const QVariant &deger); // an invalid or null value gives ""
QString metin(const std::exception &hata);
inline QString metin(const char *) = delete; // say what the text is: u"…"_s

// Masks one host name: "" stays "", short hosts keep their first character,
// longer ones their first three and last five.
QString adres(const QString &host);

// Host of one matched address: scheme, path, credentials and port removed.
QString sunucu(const QString &eslesme);

// Whether an address carries one of these secrets (a password), as it
// stands or percent-encoded, or credentials of its own (user:password@):
// such an address is never handed to another program.
bool sirIceriyor(const QString &adres, const QStringList &sirlar);

// Installs a Qt message handler that masks every developer log line before it
// reaches the console (stream URLs in engine and network messages).
void gunlukleriMaskele();

} // namespace Gizle

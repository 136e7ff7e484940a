#pragma once

#include <QString>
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

// Installs a Qt message handler that masks every developer log line before it
// reaches the console (stream URLs in engine and network messages).
void gunlukleriMaskele();

} // namespace Gizle

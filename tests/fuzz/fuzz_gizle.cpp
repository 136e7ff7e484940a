// Arbitrary text through the address masking. Besides crashes and
// sanitizer reports: masking never lengthens a host beyond its own length
// plus three, and a text without any digit or dot or colon comes back as it
// was (nothing in it can be an address).

#include "gizle.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *veri, size_t boyut)
{
    const QString girdi = QString::fromUtf8(reinterpret_cast<const char *>(veri), qsizetype(boyut));
    const QString sonuc = Gizle::metin(girdi);
    if (girdi.isEmpty() && !sonuc.isEmpty())
        std::abort();
    bool adresOlabilir = false;
    for (const QChar c : girdi) {
        if (c == u'.' || c == u':' || c.isDigit())
            adresOlabilir = true;
    }
    if (!adresOlabilir && sonuc != girdi)
        std::abort();
    const QString host = girdi.left(64);
    const QString maske = Gizle::adres(host);
    if (maske.size() > host.trimmed().size() + 3)
        std::abort();
    Gizle::sunucu(girdi);
    return 0;
}

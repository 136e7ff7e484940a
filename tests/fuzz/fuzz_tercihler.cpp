// Any text as the stored preference documents the program reads at start:
// the settings, the list layout (order, hidden, favourites, recently
// watched), the watch history, the account fingerprint and the spare machine
// id. Reading never fails and nothing escapes it; what it keeps stays in
// range, and writing back what was read and reading that again gives the
// same document (a second start sees what the first one kept).
#include "ayar.h"
#include "duzen.h"
#include "hesap.h"
#include "izleme.h"
#include "kimlik.h"
#include "tercihler.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

void kontrol(bool kosul)
{
    if (!kosul)
        std::abort();
}

std::shared_ptr<TercihDeposu> depo;

void ayar(const QString &metin)
{
    depo->yaz(u"ayar"_s, metin);
    Ayar a;
    a.yukle(depo);
    kontrol(a.tampon() >= Ayar::tamponEnAz && a.tampon() <= Ayar::tamponEnCok);
    kontrol(std::isfinite(a.radyoSes()) && a.radyoSes() >= 0 && a.radyoSes() <= 100);
    kontrol(a.arayuzDili().isEmpty() || a.arayuzDili().size() == 2);
    const QByteArray ilk = a.belge();
    depo->yaz(u"ayar"_s, QString::fromUtf8(ilk));
    Ayar b;
    b.yukle(depo);
    kontrol(b.belge() == ilk);
}

// A document read, written back and read again comes out the same.
template <typename Belge>
void gidipGelir(const QString &anahtar, const QString &metin)
{
    depo->yaz(anahtar, metin);
    Belge ilkOkunan;
    ilkOkunan.yukle(depo);
    const QByteArray ilk = ilkOkunan.belge();
    depo->yaz(anahtar, QString::fromUtf8(ilk));
    Belge ikinci;
    ikinci.yukle(depo);
    kontrol(ikinci.belge() == ilk);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication uygulama(*argc, *argv);
    QLoggingCategory::setFilterRules(u"tovarin.*=false"_s);
    // A store that cannot be created: everything stays in memory, as when
    // the disk refuses, so the fuzzer does not write a file per input.
    depo = TercihDeposu::ac(u"/proc/tovarin-fuzz-yok/tercihler.sqlite"_s);
    kontrol(!depo->kalici());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *veri, size_t boyut)
{
    // The store keeps texts; SQLite hands back what was written as UTF-8.
    const QString metin = QString::fromUtf8(reinterpret_cast<const char *>(veri), qsizetype(boyut));
    ayar(metin);
    gidipGelir<Duzen>(u"duzen"_s, metin);
    gidipGelir<Izleme>(u"izleme"_s, metin);

    // The stored account fingerprint, in the clear or salted, against one
    // account; a stored text matching is the same account.
    const QString iz = u"panel.ornek|kullanici"_s;
    Hesap::eslesir(metin, iz);
    kontrol(Hesap::eslesir(Hesap::saklanacakBicim(iz), iz));

    // The spare machine id, whatever was stored in its place.
    const Kimlik::Degerler k = Kimlik::turet(metin);
    kontrol(!k.mac.isEmpty() && !k.key.isEmpty());
    return 0;
}

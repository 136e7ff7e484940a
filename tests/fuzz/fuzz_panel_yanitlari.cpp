// Feeds arbitrary bytes to every reader of a panel answer: the sign-in
// answer, the message list, the version description, the account
// fingerprint, and the strict and lenient UTF-8 decoders they rest on. Only
// the layer's own failure (Ag::AgHatasi) may come out; anything else, or a
// sanitizer report, is a fault.

#include "ag.h"
#include "guncelleme.h"
#include "hesap.h"
#include "mesajlar.h"
#include "panel.h"

#include <QStringDecoder>

#include <cstdint>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

void kontrol(bool kosul)
{
    if (!kosul)
        std::abort();
}

void utf8(const QByteArray &girdi)
{
    const bool gecerli = Ag::gecerliUtf8(girdi.constData(), girdi.size());
    // Qt's own decoder must agree on what is valid.
    QStringDecoder qt(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString q = qt(girdi);
    kontrol(gecerli == !qt.hasError());

    const QByteArray onarilmis = Ag::onarUtf8(girdi);
    kontrol(Ag::gecerliUtf8(onarilmis.constData(), onarilmis.size()));
    if (gecerli) {
        kontrol(onarilmis == girdi);
        kontrol(Ag::katiUtf8(girdi) == q);
    } else {
        kontrol(onarilmis.contains("\xEF\xBF\xBD"));
        try {
            Ag::katiUtf8(girdi);
            kontrol(false);
        } catch (const Ag::AgHatasi &h) {
            kontrol(h.tur() == Ag::AgHatasi::Tur::Bicim);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *veri, size_t boyut)
{
    const QByteArray girdi = QByteArray::fromRawData(reinterpret_cast<const char *>(veri), qsizetype(boyut));
    utf8(girdi);

    try {
        const Json::Deger d = Panel::cozumle(girdi);
        for (const char *anahtar : {"durum", "domain", "username", "hata", "id"})
            Panel::alan(d, anahtar);
        Panel::mesaj(Panel::alan(d, "durum"));
        if (d.is_object())
            kontrol(Hesap::parmakIzi(d).contains(u'|'));
    } catch (const Ag::AgHatasi &) {}
    try {
        if (const auto liste = Mesajlar::cevabiOku(girdi)) {
            for (const Mesajlar::Mesaj &m : *liste)
                kontrol(!m.id || Panel::tamSayi(QString::number(*m.id)) == m.id);
        }
    } catch (const Ag::AgHatasi &) {}
    try {
        if (const auto y = Guncelleme::cevabiOku(u"http://panel.ornek:8080"_s, girdi)) {
            kontrol(y->url.startsWith(u"http"_s));
            kontrol(Guncelleme::karsilastir(y->surum) > 0);
            const QString ad = Guncelleme::dosyaAdi(y->url);
            kontrol(!ad.isEmpty() && !ad.contains(u'/') && !ad.startsWith(u'.'));
        }
    } catch (const Ag::AgHatasi &) {}
    return 0;
}

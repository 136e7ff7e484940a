// Any bytes a stream server could send, through every catalogue reader, the
// account record and the field rules: they may throw JsonHatasi, nothing
// else; a list read in runs, or as it arrives, reads as it does whole.
#include "xtream_okur.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *veri, size_t boyut)
{
    const QByteArray ham(reinterpret_cast<const char *>(veri), qsizetype(boyut));
    const QByteArray govde = XtreamOkur::hazirla(ham);
    const auto dene = [](auto &&f) {
        try {
            f();
        } catch (const XtreamOkur::JsonHatasi &) {}
    };
    dene([&] { XtreamOkur::kategoriler(govde); });
    dene([&] { XtreamOkur::kanallar(govde); });
    dene([&] { XtreamOkur::filmler(govde); });
    dene([&] { XtreamOkur::diziler(govde); });
    dene([&] { XtreamOkur::sonlar(govde, boyut % 2 == 0, 3); });
    {
        // Read in runs of whole elements, and as the bytes arrive in pieces
        // (mended run by run), a list answer gives what the plain readers
        // give, and is refused where they refuse it.
        std::optional<XtreamOkur::AfislerVeSonlar> butun, parcali, akarak;
        dene([&] { butun.emplace(XtreamOkur::filmler(govde), XtreamOkur::sonlar(govde, false, 3)); });
        dene([&] { parcali = XtreamOkur::afislerVeSonlar(govde, false, 3, qsizetype(boyut % 61)); });
        dene([&] {
            XtreamOkur::AfisAkisi akis(false, 3, qsizetype(boyut % 61));
            const qsizetype blok = qsizetype(boyut % 13) + 1;
            for (qsizetype i = 0; i < ham.size(); i += blok)
                akis.ekle(QByteArrayView(ham).sliced(i, std::min(blok, ham.size() - i)));
            akarak = akis.bitir();
        });
        if (butun != parcali || butun != akarak)
            std::abort();
    }
    dene([&] { XtreamOkur::filmBilgi(govde); });
    dene([&] { XtreamOkur::diziBilgi(govde); });
    dene([&] {
        // The account record as the program reads it: each value's text
        // form, the expiry date as a number.
        const QVariantMap hesap = XtreamOkur::hesap(govde);
        for (auto it = hesap.cbegin(); it != hesap.cend(); ++it) {
            const QByteArray metin = XtreamOkur::metinBicimi(it.value()).toUtf8();
            XtreamOkur::tamsayi({metin.constData(), size_t(metin.size())});
        }
    });
    // The unprepared bytes too: the reader must refuse them, not misread them.
    dene([&] { XtreamOkur::kanallar(ham); });

    const std::string_view s(reinterpret_cast<const char *>(veri), boyut);
    XtreamOkur::tamsayi(s);
    XtreamOkur::puan(s);
    XtreamOkur::yil(s);
    XtreamOkur::sure(s.substr(0, s.size() / 2), s.substr(s.size() / 2));
    return 0;
}

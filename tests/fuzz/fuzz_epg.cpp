// Guide answers of the stream server and of the panel, and the title and
// time rules, on any bytes: they may throw JsonHatasi, nothing else.
#include "xtream_okur.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *veri, size_t boyut)
{
    const QByteArray ham(reinterpret_cast<const char *>(veri), qsizetype(boyut));
    try {
        XtreamOkur::programlar(XtreamOkur::hazirla(ham));
    } catch (const XtreamOkur::JsonHatasi &) {}
    try {
        XtreamOkur::panelProgramlari(ham);
    } catch (const XtreamOkur::JsonHatasi &) {}
    const std::string_view s(reinterpret_cast<const char *>(veri), boyut);
    XtreamOkur::coz(s);
    XtreamOkur::zaman(s.substr(0, s.size() / 2), s.substr(s.size() / 2));
    return 0;
}

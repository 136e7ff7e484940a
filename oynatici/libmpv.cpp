/*
 * Opens the mpv library and fills the table of function pointers used for calls into it. The
 * static initialiser runs once, and later calls return the same table even after a failure, so a
 * failed load is not tried again in this process.
 */
#include "libmpv.h"

#include "oynatici.h"

#include <QLibrary>

using namespace Qt::StringLiterals;

const Libmpv &Libmpv::al()
{
    static const Libmpv islevler = [] {
        Libmpv m;
        QLibrary kitaplik(u"mpv"_s, 2);
        if (!kitaplik.load()) {
            qCWarning(lcOynatici).noquote() << u"oynatıcı: libmpv açılamadı: "_s + kitaplik.errorString();
            return m;
        }
        QStringList eksik;
#define TOVARIN_LIBMPV_COZ(ad)                                                                                         \
    m.ad = reinterpret_cast<decltype(m.ad)>(kitaplik.resolve("mpv_" #ad));                                             \
    if (!m.ad)                                                                                                         \
        eksik.append(QString::fromLatin1("mpv_" #ad));
        TOVARIN_LIBMPV_ISLEVLERI(TOVARIN_LIBMPV_COZ)
#undef TOVARIN_LIBMPV_COZ
        if (!eksik.isEmpty()) {
            qCWarning(lcOynatici).noquote() << u"oynatıcı: libmpv eksik: "_s + eksik.join(u", "_s);
            // An empty table replaces the partly filled one, because yuklu() tests only create,
            // which may have been found.
            return Libmpv{};
        }
        // The library stays loaded for the rest of the process.
        return m;
    }();
    return islevler;
}

#include "sessiz_oturum.h"

#include <mpv/client.h>

MpvAyari sessizAyar(const OynaticiIstegi &istek, MpvAyari::Cikis cikis)
{
    MpvAyari a;
    a.istek = istek;
    a.cikis = cikis;
    a.sesCikisi = false;
    return a;
}

Oynatici *sessizOynatici(const OynaticiIstegi &istek, QObject *ust)
{
    return new MpvOturumu(sessizAyar(istek), ust);
}

Oynatici *sessizYuzeyliOynatici(const OynaticiIstegi &istek, QObject *ust)
{
    return new MpvOturumu(sessizAyar(istek, MpvAyari::Cikis::Yuzey), ust);
}

QString motorOzelligi(const Oynatici *o, const char *ad)
{
    const auto *mpv = qobject_cast<const MpvOturumu *>(o);
    if (!mpv || !mpv->tutamac())
        return {};
    char *deger = mpv_get_property_string(mpv->tutamac()->h(), ad);
    const QString sonuc = deger ? QString::fromUtf8(deger) : QString();
    mpv_free(deger);
    return sonuc;
}

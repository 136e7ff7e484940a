#include "hesap.h"

#include "ayar.h"
#include "duzen.h"
#include "gunluk.h"
#include "izleme.h"
#include "panel.h"
#include "tercihler.h"

#include <QRegularExpression>

#include <QCoroFuture>

using namespace Qt::StringLiterals;

namespace Hesap {

QString parmakIzi(const Json::Deger &sonuc)
{
    static const QRegularExpression sema(u"^https?://"_s);
    QString host = Panel::alan(sonuc, "domain", {}).trimmed().toLower();
    host.remove(sema);
    while (host.endsWith(u'/'))
        host.chop(1);
    const QString kullanici = Panel::alan(sonuc, "username", {}).trimmed();
    return host + u'|' + kullanici;
}

QCoro::Task<> denetle(Json::Deger sonuc, Depolar depolar)
{
    co_await denetle(std::move(sonuc), depolar, co_await TercihDeposu::al());
}

QCoro::Task<> denetle(Json::Deger sonuc, Depolar depolar, std::shared_ptr<TercihDeposu> depo)
{
    const QString iz = parmakIzi(sonuc);
    const std::optional<QString> kayitli = depo->oku(anahtar);
    if (kayitli && *kayitli == iz)
        co_return;
    if (kayitli) {
        // Another stream account: its resume points, list layout and last
        // radio station mean nothing for this one. Each store writes itself
        // back at once.
        qCInfo(lcHesap) << "hesap değişti; izleme, düzen ve son radyo temizleniyor";
        depolar.izleme.sifirla();
        depolar.duzen.sifirla();
        depolar.ayar.sonRadyoAyarla(QString());
    }
    if (!co_await depo->yaz(anahtar, iz))
        throw DepoHatasi("hesap yazılamadı");
}

} // namespace Hesap

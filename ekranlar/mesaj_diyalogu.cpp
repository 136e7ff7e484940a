/*
 * Shows messages as dialogs through the screen stack: poller messages need a screen to be open and
 * answer true only if confirmed, while preference store problems are reported by a listener.
 */
#include "mesaj_diyalogu.h"

#include "dil.h"
#include "gezgin.h"
#include "gizle.h"
#include "tercihler.h"

using namespace Qt::StringLiterals;

bool YiginMesajGosterici::gosterilebilirMi() const
{
    return Gezgin::ortak().derinlik() > 0;
}

QCoro::Task<bool> YiginMesajGosterici::goster(Kutu kutu)
{
    const QVariant cevap = co_await Gezgin::ortak().diyalog(new MesajDiyalogu(std::move(kutu)));
    co_return cevap.toBool();
}

namespace {

// Takes the problem by value: the listener does not await this task, so its reference may end
// while the dialog is still open.
QCoro::Task<> depoSorununuGoster(DepoSorunu sorun)
{
    MesajGosterici::Kutu kutu{sorun.baslik(), Gizle::metin(sorun.metin()), dil(u"Tamam"_s)};
    co_await Gezgin::ortak().diyalog(new MesajDiyalogu(std::move(kutu), u"uyari"_s));
}

} // namespace

void depoSorunlariniGoster(bool goster)
{
    if (!goster) {
        TercihDeposu::sorunDinleyicisi({});
        return;
    }
    TercihDeposu::sorunDinleyicisi([](const DepoSorunu &sorun) { depoSorununuGoster(sorun); });
}

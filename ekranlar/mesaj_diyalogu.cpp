#include "mesaj_diyalogu.h"

#include "gezgin.h"

bool YiginMesajGosterici::gosterilebilirMi() const
{
    return Gezgin::ortak().derinlik() > 0;
}

QCoro::Task<bool> YiginMesajGosterici::goster(Kutu kutu)
{
    const QVariant cevap = co_await Gezgin::ortak().diyalog(new MesajDiyalogu(std::move(kutu)));
    co_return cevap.toBool();
}

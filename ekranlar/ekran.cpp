/*
 * Gives screens and modal dialogs their shared defaults: keys are left untaken, notices appear
 * only while the screen is stacked, and a dialog answers at most once.
 */
#include "ekran.h"

#include "dil.h"
#include "gezgin.h"
#include "gizle.h"

using namespace Qt::StringLiterals;

Ekran::Ekran(QObject *ust)
    : QObject(ust)
{}

bool Ekran::tus(int, int, bool, const QString &)
{
    return false;
}

void Ekran::bildir(const QString &metin)
{
    if (Gezgin::ortak().yiginda(this))
        Q_EMIT bildirimGoster(Gizle::metin(metin));
}

Diyalog::Diyalog(QObject *ust)
    : QObject(ust)
{}

void Diyalog::bitir(const QVariant &sonuc)
{
    if (m_bitti)
        return; // a second button press on the way out
    // Set before the signal, so a handler calling bitir() again returns at once.
    m_bitti = true;
    Q_EMIT bitti(sonuc);
}

OnayDiyalogu::OnayDiyalogu(QString metin, QObject *ust)
    : Diyalog(ust)
    , m_metin(std::move(metin))
{}

QString OnayDiyalogu::evet() const
{
    return dil(u"Evet"_s);
}

QString OnayDiyalogu::hayir() const
{
    return dil(u"Hayır"_s);
}

#include "gezgin.h"

#include <QCoroSignal>

Gezgin &Gezgin::ortak()
{
    static Gezgin *g = new Gezgin; // lives until the process ends
    return *g;
}

Gezgin::Gezgin(QObject *ust)
    : QObject(ust)
{}

Gezgin::~Gezgin()
{
    diyaloglariKapat();
}

bool Gezgin::yiginda(const Ekran *e) const
{
    return e && m_yigin.contains(const_cast<Ekran *>(e));
}

QList<QObject *> Gezgin::diyaloglar() const
{
    QList<QObject *> l;
    for (Diyalog *d : m_diyaloglar)
        l << d;
    return l;
}

QVariantList Gezgin::diyalogModeli() const
{
    QVariantList l;
    for (Diyalog *d : m_diyaloglar)
        l << QVariant::fromValue<QObject *>(d);
    return l;
}

void Gezgin::ac(Ekran *e)
{
    e->setParent(this);
    m_yigin.append(e);
    Q_EMIT itildi(e);
    Q_EMIT degisti();
}

QCoro::Task<> Gezgin::acVeBekle(Ekran *e)
{
    ac(e);
    // Awaits a signal that fires once: QCoro resumes through a queued call
    // that holds on to its awaiter, so a signal that could fire twice before
    // the first call is delivered would reach a finished coroutine.
    co_await qCoro(e, &Ekran::kapandi);
}

void Gezgin::degistir(Ekran *e)
{
    if (m_yigin.isEmpty()) {
        ac(e);
        return;
    }
    e->setParent(this);
    Ekran *eski = m_yigin.takeLast();
    m_yigin.append(e);
    Q_EMIT degistirildi(e);
    Q_EMIT degisti();
    birak(eski);
}

void Gezgin::yenidenKur(const QList<Ekran *> &ekranlar)
{
    diyaloglariKapat();
    const QList<Ekran *> eskiler = m_yigin;
    m_yigin.clear();
    for (Ekran *e : ekranlar) {
        e->setParent(this);
        m_yigin.append(e);
    }
    Q_EMIT yenidenKuruldu();
    Q_EMIT degisti();
    for (auto it = eskiler.crbegin(); it != eskiler.crend(); ++it)
        birak(*it);
}

void Gezgin::kapat(Ekran *e)
{
    if (m_yigin.size() < 2 || m_yigin.last() != e)
        return;
    m_yigin.removeLast();
    Q_EMIT cikarildi(e);
    Q_EMIT degisti();
    birak(e);
}

void Gezgin::geri()
{
    if (m_yigin.size() < 2 || diyalogAcik())
        return;
    Ekran *e = m_yigin.last();
    if (!e->geriKendin())
        kapat(e);
}

void Gezgin::birak(Ekran *e)
{
    Q_EMIT e->kapandi();
    // After the queued calls above. A screen whose view still shows it (a
    // replaced view under the next one's fade-in) was let go by the stack
    // and goes after that view.
    if (e->parent() == this)
        e->deleteLater();
}

QCoro::Task<QVariant> Gezgin::diyalog(Diyalog *d)
{
    QPointer<Diyalog> guvenli = d;
    d->setParent(this);
    m_diyaloglar.append(d);
    Q_EMIT diyaloglarDegisti();
    QVariant sonuc;
    if (!d->bittiMi())
        sonuc = co_await qCoro(d, &Diyalog::bitti); // fires once: see acVeBekle
    if (guvenli) {
        m_diyaloglar.removeOne(guvenli.data());
        Q_EMIT diyaloglarDegisti();
        guvenli->deleteLater();
    }
    co_return sonuc;
}

void Gezgin::diyaloglariKapat()
{
    const QList<Diyalog *> acik = m_diyaloglar;
    for (Diyalog *d : acik)
        d->vazgec();
}

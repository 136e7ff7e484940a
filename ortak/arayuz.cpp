/*
 * Stamps picture addresses with a generation number, so that raising it gives bound views new URLs
 * to load, and hands translation and masking on to Dil and Gizle.
 */
#include "arayuz.h"

#include "dil.h"
#include "gizle.h"
#include "resim_saglayici.h"

#include <QJSEngine>
#include <QUrl>

using namespace Qt::StringLiterals;

Arayuz &Arayuz::ortak()
{
    static Arayuz *a = new Arayuz; // shared with the QML engine, which must not delete it
    return *a;
}

Arayuz *Arayuz::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&ortak(), QJSEngine::CppOwnership);
    return &ortak();
}

QString Arayuz::dil(const QString &turkce, const QVariantList &argumanlar) const
{
    QStringList metinler;
    for (const QVariant &a : argumanlar)
        metinler << a.toString();
    return Dil::cevir(turkce, metinler);
}

QString Arayuz::gizle(const QString &metin) const
{
    return Gizle::metin(metin);
}

QString Arayuz::resim(const QString &adres, int nesil) const
{
    if (adres.isEmpty())
        return {};
    return u"image://resim/%1/"_s.arg(nesil < 0 ? m_nesil : nesil)
        + QString::fromLatin1(QUrl::toPercentEncoding(adres));
}

void Arayuz::onbellegiTemizle()
{
    // Clear and count up before the signal: bindings read the new number while it is being
    // emitted.
    ResimSaglayici::temizle();
    ++m_nesil;
    Q_EMIT nesilDegisti();
}

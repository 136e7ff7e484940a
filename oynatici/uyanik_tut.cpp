/*
 * Keeps the wish to hold the display on apart from what the desktop has granted, and brings the
 * two together. ayarla() records the wish; _iste() and _birak() act on it. The Inhibit reply
 * arrives asynchronously, so its handler checks the wish again before keeping the cookie.
 */
#include "uyanik_tut.h"

#include "oynatici.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

using namespace Qt::StringLiterals;

namespace {
const QString servis = u"org.freedesktop.ScreenSaver"_s;
const QString yol = u"/org/freedesktop/ScreenSaver"_s;
const QString arayuz = u"org.freedesktop.ScreenSaver"_s;
} // namespace

UyanikTut::UyanikTut(QObject *parent)
    : QObject(parent)
{}

UyanikTut::~UyanikTut()
{
    // Sent directly instead of through _birak(), so no signal leaves an object being destroyed.
    if (m_cerez) {
        QDBusMessage m = QDBusMessage::createMethodCall(servis, yol, arayuz, u"UnInhibit"_s);
        m << *m_cerez;
        QDBusConnection::sessionBus().send(m);
    }
}

void UyanikTut::ayarla(bool acik)
{
    if (acik == m_istenen)
        return;
    m_istenen = acik;
    if (acik)
        _iste();
    else
        _birak();
}

void UyanikTut::_iste()
{
    // Switching on, off and on again during one pending call sends a single Inhibit; its reply
    // then finds the wish true and keeps the cookie.
    if (m_cerez || m_bekliyor)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage m = QDBusMessage::createMethodCall(servis, yol, arayuz, u"Inhibit"_s);
    m << u"Tovarin TV"_s << u"Oynatılıyor"_s;
    m_bekliyor = true;
    auto *izleyici = new QDBusPendingCallWatcher(bus.asyncCall(m), this);
    connect(izleyici, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        m_bekliyor = false;
        const QDBusPendingReply<uint> yanit = *w;
        if (yanit.isError()) {
            qCDebug(lcOynatici).noquote() << u"uyanık tutma yok: "_s + yanit.error().message();
            return;
        }
        m_cerez = yanit.value();
        Q_EMIT tutuyorDegisti(true);
        if (!m_istenen) // playback stopped while the desktop was answering
            _birak();
    });
}

void UyanikTut::_birak()
{
    // While a reply is pending there is no cookie to return yet; the reply handler calls back
    // here.
    if (!m_cerez)
        return;
    QDBusMessage m = QDBusMessage::createMethodCall(servis, yol, arayuz, u"UnInhibit"_s);
    m << *m_cerez;
    QDBusConnection::sessionBus().send(m);
    m_cerez.reset();
    Q_EMIT tutuyorDegisti(false);
}

#include "ekran_yigini.h"

#include "ekran.h"
#include "gezgin.h"

#include <QLoggingCategory>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcYigin, "tovarin.yigin")

EkranYigini::EkranYigini(QQuickItem *ust)
    : QQuickItem(ust)
{
    // The top view's focus follows the stack's.
    setFlag(ItemIsFocusScope);
}

EkranYigini::~EkranYigini() = default;

void EkranYigini::componentComplete()
{
    QQuickItem::componentComplete();
    Gezgin &g = Gezgin::ortak();
    connect(&g, &Gezgin::itildi, this, &EkranYigini::itildi);
    connect(&g, &Gezgin::cikarildi, this, &EkranYigini::cikarildi);
    connect(&g, &Gezgin::degistirildi, this, &EkranYigini::degistirildi);
    connect(&g, &Gezgin::yenidenKuruldu, this, &EkranYigini::yenidenKur);
    if (g.derinlik() > 0)
        yenidenKur();
}

void EkranYigini::geometryChange(const QRectF &yeni, const QRectF &eski)
{
    QQuickItem::geometryChange(yeni, eski);
    for (QQuickItem *g : std::as_const(m_gorunumler))
        g->setSize(yeni.size());
    if (m_silinecek)
        m_silinecek->setSize(yeni.size());
}

// The top view takes the keyboard back to its own main focus.
void EkranYigini::odaklat()
{
    QQuickItem *u = ustteki();
    if (!u)
        return;
    u->setFocus(true);
    if (u->metaObject()->indexOfMethod("odakla()") >= 0)
        QMetaObject::invokeMethod(u, "odakla");
}

// The view of a screen, complete and sized, above the others. Null (and
// logged) when the view cannot be made: the stack then shows the screen
// below, which is better than a blank window.
QQuickItem *EkranYigini::olustur(Ekran *e)
{
    QQmlEngine *motor = qmlEngine(this);
    if (!motor || !e)
        return nullptr;
    // One component per kind of view, kept for the next screen of that kind.
    const QString ad = e->gorunum();
    QQmlComponent *&bilesen = m_bilesenler[ad];
    if (!bilesen)
        bilesen = new QQmlComponent(motor, QUrl(u"qrc:/Tovarin/ekranlar/"_s + ad + u".qml"_s), this);
    QObject *nesne = bilesen->beginCreate(qmlContext(this));
    auto *gorunum = qobject_cast<QQuickItem *>(nesne);
    if (!gorunum) {
        qCWarning(lcYigin) << "görünüm oluşturulamadı:" << ad << bilesen->errorString();
        delete nesne;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(gorunum, QQmlEngine::CppOwnership);
    // The screen first: the view's handlers run as soon as it gets a size.
    bilesen->setInitialProperties(gorunum, {{u"denetci"_s, QVariant::fromValue<QObject *>(e)}});
    gorunum->setParent(this);
    gorunum->setParentItem(this);
    gorunum->setSize(size());
    bilesen->completeCreate();
    return gorunum;
}

// Puts a new view on top, fading in over the one below.
void EkranYigini::ustteGetir(QQuickItem *yeni)
{
    if (!yeni)
        return;
    m_gorunumler.append(yeni);
    yeni->setFocus(true);
    Q_EMIT usttekiDegisti();
    yeni->setOpacity(0);
    m_gecis = new QPropertyAnimation(yeni, "opacity", this);
    m_gecis->setDuration(girisSuresi);
    m_gecis->setStartValue(0.0);
    m_gecis->setEndValue(1.0);
    connect(m_gecis, &QPropertyAnimation::finished, this, &EkranYigini::gecisiBitir);
    m_gecis->start();
}

// Ends a fade-in at once (when it has run its course, or when the stack
// changes again meanwhile): the top view opaque and the only one shown, a
// replaced one gone.
void EkranYigini::gecisiBitir()
{
    if (m_gecis) {
        QPropertyAnimation *a = std::exchange(m_gecis, nullptr);
        a->disconnect(this);
        a->stop();
        a->deleteLater();
    }
    for (QQuickItem *g : std::as_const(m_gorunumler))
        g->setVisible(g == ustteki());
    if (QQuickItem *u = ustteki())
        u->setOpacity(1);
    if (m_silinecek)
        birak(std::exchange(m_silinecek, nullptr));
}

// Takes a view out of the window and deletes it later: the change may come
// from a handler of this very view.
void EkranYigini::birak(QQuickItem *gorunum)
{
    gorunum->setVisible(false);
    gorunum->setParentItem(nullptr);
    gorunum->deleteLater();
}

void EkranYigini::itildi(Ekran *e)
{
    gecisiBitir();
    ustteGetir(olustur(e));
}

void EkranYigini::degistirildi(Ekran *e)
{
    gecisiBitir();
    if (!m_gorunumler.isEmpty()) {
        m_silinecek = m_gorunumler.takeLast();
        // The replaced view stays under the new one while that fades in, and
        // its bindings read its screen until then: the screen goes after the
        // view, not as its child (it would die inside the view's destructor).
        if (auto *eski = m_silinecek->property("denetci").value<QObject *>()) {
            eski->setParent(nullptr);
            connect(m_silinecek, &QObject::destroyed, eski, &QObject::deleteLater);
        }
    }
    ustteGetir(olustur(e));
}

void EkranYigini::cikarildi()
{
    gecisiBitir();
    if (m_gorunumler.isEmpty())
        return;
    birak(m_gorunumler.takeLast());
    gecisiBitir(); // shows the view below
    odaklat();
    Q_EMIT usttekiDegisti();
}

void EkranYigini::yenidenKur()
{
    gecisiBitir();
    for (QQuickItem *g : std::exchange(m_gorunumler, {}))
        birak(g);
    const Gezgin &gezgin = Gezgin::ortak();
    for (int i = 0; i < gezgin.derinlik(); ++i)
        if (QQuickItem *g = olustur(gezgin.ekranAt(i)))
            m_gorunumler.append(g);
    gecisiBitir();
    if (QQuickItem *u = ustteki())
        u->setFocus(true);
    Q_EMIT usttekiDegisti();
}

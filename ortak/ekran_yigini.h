#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class Ekran;
class QPropertyAnimation;
class QQmlComponent;

// The views of the screen stack: one view per screen of Gezgin, made from
// the screen's view name and sized to this item; only the top one is shown
// and has the focus. A view put on top (or in place of the top one) fades in
// over the view below; a closed view goes at once, since its screen is about
// to be deleted. (Qt Quick Controls' StackView would do the same, but
// would load the whole Controls style before the splash screen's first
// frame, which uses none of it.)
class EkranYigini : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The view of the top screen, or none.
    Q_PROPERTY(QQuickItem *ustteki READ ustteki NOTIFY usttekiDegisti FINAL)

public:
    explicit EkranYigini(QQuickItem *ust = nullptr);
    ~EkranYigini() override;

    QQuickItem *ustteki() const { return m_gorunumler.isEmpty() ? nullptr : m_gorunumler.last(); }

    // How long a new top view takes to fade in.
    static constexpr int girisSuresi = 300;

Q_SIGNALS:
    void usttekiDegisti();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &yeni, const QRectF &eski) override;

private:
    void itildi(Ekran *e);
    void cikarildi();
    void degistirildi(Ekran *e);
    void yenidenKur();

    QQuickItem *olustur(Ekran *e);
    void ustteGetir(QQuickItem *yeni);
    void gecisiBitir();
    static void birak(QQuickItem *gorunum);
    void odaklat();

    QHash<QString, QQmlComponent *> m_bilesenler;
    QList<QQuickItem *> m_gorunumler;
    // The view below a fading-in view stays shown until it is opaque; a
    // replaced view goes then.
    QPointer<QQuickItem> m_silinecek;
    QPropertyAnimation *m_gecis = nullptr;
};

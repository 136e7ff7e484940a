#pragma once

#include "oynatici.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

class UyanikTut;
class VideoKoprusu;

// Lets QML hold the player the screen controller hands out.
struct OynaticiYabanci {
    Q_GADGET
    QML_FOREIGN(Oynatici)
    QML_NAMED_ELEMENT(Oynatici)
    QML_UNCREATABLE("the screen controllers make the players")
};

// Draws a libmpv session (MpvOturumu) in Qt Quick: through libmpv's OpenGL
// render API when the scene graph runs on OpenGL, through its software render
// API when the scene graph is the software one (offscreen tests, machines
// without GL). The render context lives on the render thread: it is made
// there at the first frame and freed there before the engine is destroyed.
// An open issued before that waits in the session; `hazir` says when the
// surface can draw.
//
// The picture fills the item, black where it does not reach, fitted as its
// player is told (Oynatici::oranAyarla). Subtitles are drawn by the engine.
// While the player plays and the item is visible, the display is kept awake.
class VideoYuzeyi : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Oynatici *oynatici READ oynatici WRITE oynaticiAyarla NOTIFY oynaticiDegisti FINAL)
    Q_PROPERTY(bool uyanikTut READ uyanikTut WRITE uyanikTutAyarla NOTIFY uyanikTutDegisti FINAL)
    Q_PROPERTY(bool hazir READ hazir NOTIFY hazirDegisti FINAL)

public:
    explicit VideoYuzeyi(QQuickItem *parent = nullptr);
    ~VideoYuzeyi() override;

    Oynatici *oynatici() const { return m_oynatici; }
    void oynaticiAyarla(Oynatici *oynatici);
    bool uyanikTut() const { return m_uyanikTut; }
    void uyanikTutAyarla(bool acik);
    bool hazir() const { return m_hazir; }

Q_SIGNALS:
    void oynaticiDegisti();
    void uyanikTutDegisti();
    void hazirDegisti();

protected:
    QSGNode *updatePaintNode(QSGNode *eski, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &yeni, const QRectF &eski) override;
    void itemChange(ItemChange degisim, const ItemChangeData &veri) override;
    void releaseResources() override;

private:
    friend class VideoKoprusu;
    void _cizimHazir(quint64 nesil);
    void _uyanikGuncelle();

    QPointer<Oynatici> m_oynatici;
    bool m_uyanikTut = true;
    bool m_hazir = false;
    quint64 m_nesil = 0; // changes with the player, so an old render context's news is ignored
    std::shared_ptr<VideoKoprusu> m_kopru;
    UyanikTut *m_uyanik;
};

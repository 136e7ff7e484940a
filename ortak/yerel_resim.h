#pragma once

#include <QQuickImageProvider>
#include <QSize>

// The program's own pictures (the logo, the background) from its resources,
// as "image://yerel/<file name>".
//
// Each becomes a texture of its own, outside the scene graph's shared atlas:
// with a software rasteriser, creating the atlas (8 MB of fresh memory at
// this window size) for the splash screen's one logo was a good part of the
// time of the first frame.
//
// A requested size is covered: the picture is decoded to the smallest size
// that covers it (both sides, or the one side given), keeping its aspect
// ratio, and never enlarged; a JPEG at a size it decodes cheaply, which may
// be a little smaller (see kucultulmus).
class YerelResimSaglayici : public QQuickImageProvider
{
public:
    YerelResimSaglayici();
    QQuickTextureFactory *requestTexture(const QString &id, QSize *boyut, const QSize &istenen) override;

    // Starts decoding a picture on another thread, so that it is ready when
    // a view asks for it at this size (the splash screen's background, while
    // the program starts).
    static void onceden(const QString &ad, const QSize &istenen);
};

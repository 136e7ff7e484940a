#include "yerel_resim.h"

#include <QFuture>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QQuickWindow>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {

bool kaplanacak(const QSize &istenen)
{
    return istenen.width() > 0 && istenen.height() > 0;
}

// A size with a side missing (however the view scales it) asks for the
// picture as it is.
QString anahtar(const QString &ad, const QSize &istenen)
{
    if (!kaplanacak(istenen))
        return ad;
    return ad + u'@' + QString::number(istenen.width()) + u'x' + QString::number(istenen.height());
}

QImage oku(const QString &ad, const QSize &istenen)
{
    // Only a bare file name of the program's pictures folder.
    if (ad.isEmpty() || ad.contains(u'/') || ad.contains(u'\\') || ad.startsWith(u'.'))
        return {};
    QImageReader okuyucu(u":/Tovarin/assets/img/"_s + ad);
    const QSize asil = okuyucu.size();
    if (asil.isValid() && kaplanacak(istenen)) {
        const QSize hedef = asil.scaled(istenen, Qt::KeepAspectRatioByExpanding);
        if (hedef.width() < asil.width())
            okuyucu.setScaledSize(hedef);
    }
    QImage resim = okuyucu.read();
    // Handed to the scene graph without a conversion on its thread: opaque
    // pictures as 32-bit RGB, the others premultiplied RGBA.
    if (!resim.isNull() && resim.format() != QImage::Format_RGB32)
        resim.convertTo(QImage::Format_RGBA8888_Premultiplied);
    return resim;
}

// Pictures being decoded ahead of time, by name and size; each is taken by
// the first request for it.
struct Hazirliklar {
    QMutex kilit;
    QHash<QString, QFuture<QImage>> isler;
};
Hazirliklar &hazirliklar()
{
    static Hazirliklar h;
    return h;
}

class Doku : public QQuickTextureFactory
{
public:
    explicit Doku(QImage resim)
        : m_resim(std::move(resim))
    {
    }
    QSGTexture *createTexture(QQuickWindow *pencere) const override
    {
        return pencere->createTextureFromImage(m_resim); // no atlas
    }
    QSize textureSize() const override { return m_resim.size(); }
    int textureByteCount() const override { return int(m_resim.sizeInBytes()); }
    QImage image() const override { return m_resim; }

private:
    QImage m_resim;
};

} // namespace

YerelResimSaglayici::YerelResimSaglayici()
    : QQuickImageProvider(QQuickImageProvider::Texture)
{
}

QQuickTextureFactory *YerelResimSaglayici::requestTexture(const QString &id, QSize *boyut, const QSize &istenen)
{
    QFuture<QImage> hazirlanan;
    {
        QMutexLocker k(&hazirliklar().kilit);
        hazirlanan = hazirliklar().isler.take(anahtar(id, istenen));
    }
    const QImage resim = hazirlanan.isValid() ? hazirlanan.result() : oku(id, istenen);
    if (boyut)
        *boyut = resim.size();
    return resim.isNull() ? nullptr : new Doku(resim);
}

void YerelResimSaglayici::onceden(const QString &ad, const QSize &istenen)
{
    QMutexLocker k(&hazirliklar().kilit);
    hazirliklar().isler.insert(anahtar(ad, istenen), QtConcurrent::run(oku, ad, istenen));
}

#include "yerel_resim.h"

#include <QFuture>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QQuickWindow>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {

// A size with neither side given (however the view scales it) asks for the
// picture as it is.
bool boyutlu(const QSize &istenen)
{
    return istenen.width() > 0 || istenen.height() > 0;
}

QString anahtar(const QString &ad, const QSize &istenen)
{
    if (!boyutlu(istenen))
        return ad;
    return ad + u'@' + QString::number(qMax(istenen.width(), 0)) + u'x' + QString::number(qMax(istenen.height(), 0));
}

// The size, keeping the picture's aspect ratio, that covers what is asked:
// both sides, or the one side given.
QSize kaplayanBoyut(const QSize &asil, const QSize &istenen)
{
    if (istenen.width() > 0 && istenen.height() > 0)
        return asil.scaled(istenen, Qt::KeepAspectRatioByExpanding);
    if (istenen.width() > 0)
        return {istenen.width(), qMax(1, qRound(qreal(asil.height()) * istenen.width() / asil.width()))};
    return {qMax(1, qRound(qreal(asil.width()) * istenen.height() / asil.height())), istenen.height()};
}

// The size to decode a picture at when it must cover `kaplayan` (smaller
// than the picture). A JPEG decoder halves a picture (or quarters, or eighths
// it) as it decodes, for a fraction of the work and the memory of a full
// decode followed by a smooth scaling. The smallest such size with at least
// two thirds of the covering one is taken, and the scene graph's filtering
// enlarges it the rest of the way; on a soft picture like the background that
// shows no difference. Other formats are decoded at the covering size itself.
QSize kucultulmus(const QSize &asil, const QSize &kaplayan, const QByteArray &bicim)
{
    if (bicim == "jpeg") {
        for (int bolen = 8; bolen >= 2; bolen /= 2) {
            const QSize parca(asil.width() / bolen, asil.height() / bolen);
            if (parca.width() * 3 >= kaplayan.width() * 2 && parca.height() * 3 >= kaplayan.height() * 2)
                return parca;
        }
    }
    return kaplayan;
}

QImage oku(const QString &ad, const QSize &istenen)
{
    // Only a bare file name of the program's pictures folder.
    if (ad.isEmpty() || ad.contains(u'/') || ad.contains(u'\\') || ad.startsWith(u'.'))
        return {};
    QImageReader okuyucu(u":/Tovarin/assets/img/"_s + ad);
    const QSize asil = okuyucu.size();
    if (!asil.isEmpty() && boyutlu(istenen)) {
        const QSize kaplayan = kaplayanBoyut(asil, istenen);
        if (kaplayan.width() < asil.width())
            okuyucu.setScaledSize(kucultulmus(asil, kaplayan, okuyucu.format()));
    }
    QImage resim = okuyucu.read();
    // Handed to the scene graph without a conversion on its thread: opaque
    // pictures as 32-bit RGB, the others premultiplied RGBA.
    if (!resim.isNull() && resim.format() != QImage::Format_RGB32)
        resim.convertTo(QImage::Format_RGBA8888_Premultiplied);
    return resim;
}

// Pictures being decoded ahead of time, by name and size; each is taken by
// the first request for that picture.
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
    {}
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
{}

QQuickTextureFactory *YerelResimSaglayici::requestTexture(const QString &id, QSize *boyut, const QSize &istenen)
{
    QFuture<QImage> hazirlanan;
    {
        QMutexLocker k(&hazirliklar().kilit);
        auto &isler = hazirliklar().isler;
        hazirlanan = isler.take(anahtar(id, istenen));
        // One decoded ahead at a size no view asked for (the window opened
        // on another screen) would only hold memory.
        isler.removeIf([&id](const auto &is) { return is.key() == id || is.key().startsWith(id + u'@'); });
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

#include "video_yuzeyi.h"

#include "libmpv.h"
#include "mpv_oturumu.h"
#include "uyanik_tut.h"

#include <QMutex>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QtQuick/qsgtexture_platform.h>

#include <mpv/render.h>
#include <mpv/render_gl.h>

#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

// The render side reaches the item only through this: libmpv's update
// callback (an engine thread) and the render thread post to the item while it
// exists; the item cuts the link in its destructor.
class VideoKoprusu
{
public:
    explicit VideoKoprusu(VideoYuzeyi *yuzey)
        : m_yuzey(yuzey)
    {}

    void kopar()
    {
        QMutexLocker kilit(&m_kilit);
        m_yuzey = nullptr;
    }

    void guncelle()
    {
        QMutexLocker kilit(&m_kilit);
        if (m_yuzey)
            QMetaObject::invokeMethod(m_yuzey, &QQuickItem::update, Qt::QueuedConnection);
    }

    void hazir(quint64 nesil)
    {
        QMutexLocker kilit(&m_kilit);
        if (VideoYuzeyi *y = m_yuzey)
            QMetaObject::invokeMethod(
                y, [y, nesil] { y->_cizimHazir(nesil); }, Qt::QueuedConnection);
    }

private:
    QMutex m_kilit;
    VideoYuzeyi *m_yuzey;
};

namespace {

void *glAdresi(void *, const char *ad)
{
    QOpenGLContext *baglam = QOpenGLContext::currentContext();
    return baglam ? reinterpret_cast<void *>(baglam->getProcAddress(ad)) : nullptr;
}

void guncellemeGeldi(void *baglam)
{
    static_cast<VideoKoprusu *>(baglam)->guncelle();
}

// The scene graph node: owns the render context, and the texture the engine
// draws into. Made and destroyed on the render thread (with the OpenGL
// context current on the OpenGL path).
class VideoDugumu : public QObject, public QSGSimpleTextureNode
{
public:
    VideoDugumu(QQuickWindow *pencere, std::shared_ptr<MpvTutamac> tutamac, std::shared_ptr<VideoKoprusu> kopru,
                quint64 nesil)
        : nesil(nesil)
        , m_pencere(pencere)
        , m_gl(pencere->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL)
        , m_tutamac(std::move(tutamac))
        , m_kopru(std::move(kopru))
    {}

    ~VideoDugumu() override
    {
        if (m_ctx) {
            Libmpv::al().render_context_set_update_callback(m_ctx, nullptr, nullptr);
            Libmpv::al().render_context_free(m_ctx);
        }
        m_doku.reset(); // the node is going: nothing draws it any more
        m_fbo.reset();
        // Only now may the engine go, if the session has already let go of it.
        m_tutamac.reset();
    }

    bool kur()
    {
        mpv_opengl_init_params glParametre{};
        glParametre.get_proc_address = &glAdresi;
        char glTuru[] = MPV_RENDER_API_TYPE_OPENGL;
        char swTuru[] = MPV_RENDER_API_TYPE_SW;
        mpv_render_param parametreler[] = {
            {MPV_RENDER_PARAM_API_TYPE, m_gl ? glTuru : swTuru},
            {m_gl ? MPV_RENDER_PARAM_OPENGL_INIT_PARAMS : MPV_RENDER_PARAM_INVALID, &glParametre},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        if (m_gl && !QOpenGLContext::currentContext())
            return false;
        const int sonuc = Libmpv::al().render_context_create(&m_ctx, m_tutamac->h(), parametreler);
        if (sonuc < 0) {
            qCWarning(lcOynatici).noquote()
                << u"oynatıcı: görüntü bağlamı kurulamadı: "_s + QString::fromUtf8(Libmpv::al().error_string(sonuc));
            m_ctx = nullptr;
            return false;
        }
        Libmpv::al().render_context_set_update_callback(m_ctx, &guncellemeGeldi, m_kopru.get());
        return true;
    }

    // Sync step (the UI thread waits): takes the new size, draws a software
    // frame now, or marks an OpenGL frame for the coming render pass.
    void esitle(QSize piksel)
    {
        const uint64_t bayraklar = Libmpv::al().render_context_update(m_ctx);
        bool yeni = (bayraklar & MPV_RENDER_UPDATE_FRAME) || piksel != m_boyut || !m_doku;
        m_boyut = piksel;
        if (piksel.isEmpty())
            return;
        if (m_gl) {
            if (!m_fbo || m_fbo->size() != piksel) {
                m_fbo = std::make_unique<QOpenGLFramebufferObject>(piksel);
                m_doku.reset(QNativeInterface::QSGOpenGLTexture::fromNative(m_fbo->texture(), m_pencere, piksel));
                setTexture(m_doku.get());
                if (!m_bagli) {
                    connect(m_pencere, &QQuickWindow::beforeRendering, this, &VideoDugumu::_glCiz,
                            Qt::DirectConnection);
                    m_bagli = true;
                }
            }
            m_cizilecek = m_cizilecek || yeni;
        } else if (yeni) {
            std::unique_ptr<QSGTexture> doku(m_pencere->createTextureFromImage(_yazilimCiz(piksel)));
            setTexture(doku.get());
            m_doku = std::move(doku);
        }
    }

    const quint64 nesil;

private:
    // Render thread, before the scene graph draws the frame.
    void _glCiz()
    {
        if (!m_cizilecek || !m_fbo)
            return;
        m_cizilecek = false;
        m_pencere->beginExternalCommands();
        QQuickOpenGLUtils::resetOpenGLState();
        mpv_opengl_fbo fbo{int(m_fbo->handle()), m_fbo->width(), m_fbo->height(), 0};
        int ters = 0; // the texture is shown as drawn: no mirroring anywhere
        mpv_render_param parametreler[] = {
            {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
            {MPV_RENDER_PARAM_FLIP_Y, &ters},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        Libmpv::al().render_context_render(m_ctx, parametreler);
        m_pencere->endExternalCommands();
        markDirty(QSGNode::DirtyMaterial);
    }

    QImage _yazilimCiz(QSize piksel)
    {
        // libmpv wants rows and pointer on 64-byte boundaries for its fast path.
        const qsizetype satir = (qsizetype(piksel.width()) * 4 + 63) & ~qsizetype(63);
        const size_t boyut = size_t(satir) * size_t(piksel.height());
        auto *veri = static_cast<uchar *>(std::aligned_alloc(64, boyut));
        if (!veri)
            return {};
        int olcu[2] = {piksel.width(), piksel.height()};
        size_t adim = size_t(satir);
        char bicim[] = "rgb0";
        mpv_render_param parametreler[] = {
            {MPV_RENDER_PARAM_SW_SIZE, olcu},    {MPV_RENDER_PARAM_SW_FORMAT, bicim},
            {MPV_RENDER_PARAM_SW_STRIDE, &adim}, {MPV_RENDER_PARAM_SW_POINTER, veri},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        if (Libmpv::al().render_context_render(m_ctx, parametreler) < 0)
            std::memset(veri, 0, boyut);
        // The fourth byte of each "rgb0" pixel is left as garbage; as the X of
        // RGBX8888 it must be opaque, or the picture comes out black.
        for (int y = 0; y < piksel.height(); ++y) {
            uchar *s = veri + y * satir;
            for (int x = 0; x < piksel.width(); ++x)
                s[x * 4 + 3] = 0xFF;
        }
        return QImage(
            veri, piksel.width(), piksel.height(), satir, QImage::Format_RGBX8888, [](void *v) { std::free(v); }, veri);
    }

    QQuickWindow *m_pencere;
    const bool m_gl;
    std::shared_ptr<MpvTutamac> m_tutamac;
    std::shared_ptr<VideoKoprusu> m_kopru;
    mpv_render_context *m_ctx = nullptr;
    QSize m_boyut;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    std::unique_ptr<QSGTexture> m_doku;
    bool m_cizilecek = false;
    bool m_bagli = false;
};

} // namespace

VideoYuzeyi::VideoYuzeyi(QQuickItem *parent)
    : QQuickItem(parent)
    , m_kopru(std::make_shared<VideoKoprusu>(this))
    , m_uyanik(new UyanikTut(this))
{
    setFlag(ItemHasContents, true);
}

VideoYuzeyi::~VideoYuzeyi()
{
    m_kopru->kopar();
}

void VideoYuzeyi::oynaticiAyarla(Oynatici *oynatici)
{
    if (oynatici == m_oynatici)
        return;
    if (m_oynatici)
        disconnect(m_oynatici, nullptr, this, nullptr);
    m_oynatici = oynatici;
    ++m_nesil;
    if (m_hazir) {
        m_hazir = false;
        Q_EMIT hazirDegisti();
    }
    if (m_oynatici) {
        connect(m_oynatici, &Oynatici::caliyorDegisti, this, &VideoYuzeyi::_uyanikGuncelle);
        // A player that goes takes its picture with it.
        connect(m_oynatici, &QObject::destroyed, this, [this] {
            ++m_nesil;
            _uyanikGuncelle();
            update();
        });
    }
    _uyanikGuncelle();
    update();
    Q_EMIT oynaticiDegisti();
}

void VideoYuzeyi::uyanikTutAyarla(bool acik)
{
    if (acik == m_uyanikTut)
        return;
    m_uyanikTut = acik;
    _uyanikGuncelle();
    Q_EMIT uyanikTutDegisti();
}

void VideoYuzeyi::_uyanikGuncelle()
{
    m_uyanik->ayarla(m_uyanikTut && isVisible() && m_oynatici && m_oynatici->caliyor());
}

void VideoYuzeyi::_cizimHazir(quint64 nesil)
{
    if (nesil != m_nesil || m_hazir)
        return;
    m_hazir = true;
    if (auto *mpv = qobject_cast<MpvOturumu *>(m_oynatici.data()))
        mpv->cizimHazir();
    Q_EMIT hazirDegisti();
}

QSGNode *VideoYuzeyi::updatePaintNode(QSGNode *eski, UpdatePaintNodeData *)
{
    auto *dugum = static_cast<VideoDugumu *>(eski);
    auto *mpv = qobject_cast<MpvOturumu *>(m_oynatici.data());
    if (dugum && (!mpv || dugum->nesil != m_nesil)) {
        delete dugum;
        dugum = nullptr;
    }
    if (!mpv || !mpv->tutamac() || !window())
        return dugum;
    if (!dugum) {
        dugum = new VideoDugumu(window(), mpv->tutamac(), m_kopru, m_nesil);
        if (!dugum->kur()) {
            delete dugum;
            return nullptr;
        }
        m_kopru->hazir(m_nesil);
    }
    dugum->setRect(boundingRect());
    const qreal oran = window()->effectiveDevicePixelRatio();
    dugum->esitle(QSize(qRound(width() * oran), qRound(height() * oran)));
    return dugum;
}

void VideoYuzeyi::geometryChange(const QRectF &yeni, const QRectF &eski)
{
    QQuickItem::geometryChange(yeni, eski);
    update();
}

void VideoYuzeyi::itemChange(ItemChange degisim, const ItemChangeData &veri)
{
    QQuickItem::itemChange(degisim, veri);
    if (degisim == ItemSceneChange)
        update();
    else if (degisim == ItemVisibleHasChanged)
        _uyanikGuncelle();
}

void VideoYuzeyi::releaseResources()
{
    // The scene graph drops the node (and with it the render context); a
    // later window gets a fresh one.
    ++m_nesil;
    if (m_hazir) {
        m_hazir = false;
        Q_EMIT hazirDegisti();
    }
}

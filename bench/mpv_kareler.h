#pragma once

// Shared by the engine benchmarks: waiting in the event loop, a software
// render context that draws a libmpv handle's frames at 320x180, and the
// median of timings.

#include <QCoreApplication>
#include <QTimer>

#include <mpv/client.h>
#include <mpv/render.h>

#include <algorithm>
#include <atomic>
#include <vector>

// The middle value: on a shared machine a few rounds stall behind other work.
inline double ortanca(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Sleeps in the event loop until the next event; a 20 ms tick bounds the
// sleep so time limits are seen. (processEvents with a time limit would spin
// and steal the CPU the engine's threads are being measured on.)
inline void olayBekle()
{
    static QTimer *tik = [] {
        auto *t = new QTimer(qApp);
        t->start(20);
        return t;
    }();
    Q_UNUSED(tik)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Draws every new frame of a handle into a 320x180 rgb0 buffer. Free it
// before the handle is destroyed.
class Kareler
{
public:
    explicit Kareler(mpv_handle *h)
    {
        char tur[] = MPV_RENDER_API_TYPE_SW;
        mpv_render_param p[] = {{MPV_RENDER_PARAM_API_TYPE, tur}, {MPV_RENDER_PARAM_INVALID, nullptr}};
        if (mpv_render_context_create(&m_ctx, h, p) < 0)
            m_ctx = nullptr;
        else
            mpv_render_context_set_update_callback(m_ctx, &Kareler::_geldi, this);
    }
    ~Kareler()
    {
        if (m_ctx)
            mpv_render_context_free(m_ctx);
    }
    Kareler(const Kareler &) = delete;
    Kareler &operator=(const Kareler &) = delete;
    bool gecerli() const { return m_ctx != nullptr; }

    // Draws what is waiting; true when a new frame was drawn.
    bool ciz()
    {
        if (!m_uyari.exchange(false) || !(mpv_render_context_update(m_ctx) & MPV_RENDER_UPDATE_FRAME))
            return false;
        int olcu[2] = {320, 180};
        size_t adim = 320 * 4;
        char bicim[] = "rgb0";
        mpv_render_param p[] = {{MPV_RENDER_PARAM_SW_SIZE, olcu},
                                {MPV_RENDER_PARAM_SW_FORMAT, bicim},
                                {MPV_RENDER_PARAM_SW_STRIDE, &adim},
                                {MPV_RENDER_PARAM_SW_POINTER, m_tampon.data()},
                                {MPV_RENDER_PARAM_INVALID, nullptr}};
        mpv_render_context_render(m_ctx, p);
        return true;
    }

    // The last frame drawn, rgb0 row by row; the pad bytes are as the
    // renderer left them.
    const QByteArray &resim() const { return m_tampon; }

    // The red, green and blue of a pixel of the last frame drawn.
    const uchar *piksel(int x, int y) const
    {
        return reinterpret_cast<const uchar *>(m_tampon.constData()) + (y * 320 + x) * 4;
    }

private:
    static void _geldi(void *baglam)
    {
        static_cast<Kareler *>(baglam)->m_uyari = true;
        QMetaObject::invokeMethod(
            qApp, [] {}, Qt::QueuedConnection); // wakes the loop
    }

    mpv_render_context *m_ctx = nullptr;
    std::atomic_bool m_uyari{false};
    QByteArray m_tampon{320 * 180 * 4, '\0'};
};

#pragma once

#include <QQuickAsyncImageProvider>

// Remote pictures (posters, logos, backdrops) for the views: downloaded on
// the UI thread's network manager, decoded off it at the size they are shown,
// and kept in an in-memory cache that the settings can empty.
class ResimSaglayici : public QQuickAsyncImageProvider
{
public:
    ResimSaglayici();
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &istenen) override;
    static void temizle();
};

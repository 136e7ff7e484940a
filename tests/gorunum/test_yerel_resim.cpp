// The program's own pictures: decoded at a size that covers what is asked
// (both sides, or the one given), or nearly for a JPEG, never enlarged, in a
// format the scene graph takes as it is, the same whether decoded ahead of
// time or on request, and only from the program's pictures folder.
#include "yerel_resim.h"

#include <QGuiApplication>
#include <QImage>
#include <QQuickTextureFactory>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestYerelResim : public QObject
{
    Q_OBJECT

    YerelResimSaglayici m_saglayici;

    std::unique_ptr<QQuickTextureFactory> iste(const QString &ad, const QSize &istenen, QSize *boyut = nullptr)
    {
        QSize b;
        std::unique_ptr<QQuickTextureFactory> f(m_saglayici.requestTexture(ad, &b, istenen));
        if (boyut)
            *boyut = b;
        return f;
    }

private Q_SLOTS:
    void boyut_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QSize>("istenen");
        QTest::addColumn<QSize>("beklenen");
        QTest::addColumn<bool>("opak");

        // bg.jpg is 1920 x 1080, logo.png 890 x 201. A JPEG is decoded at its
        // own size halved (quartered, ...) when that keeps two thirds of the
        // size covering the screen.
        QTest::newRow("window-sized screen: halved") << u"bg.jpg"_s << QSize(1280, 760) << QSize(960, 540) << true;
        QTest::newRow("small screen: halved, not quartered")
            << u"bg.jpg"_s << QSize(640, 480) << QSize(960, 540) << true;
        QTest::newRow("tiny screen: quartered") << u"bg.jpg"_s << QSize(640, 300) << QSize(480, 270) << true;
        QTest::newRow("large screen: covered exactly") << u"bg.jpg"_s << QSize(1600, 900) << QSize(1600, 900) << true;
        QTest::newRow("tall screen: never enlarged") << u"bg.jpg"_s << QSize(800, 1280) << QSize(1920, 1080) << true;
        QTest::newRow("its own size") << u"bg.jpg"_s << QSize(1920, 1080) << QSize(1920, 1080) << true;
        QTest::newRow("never enlarged") << u"bg.jpg"_s << QSize(3840, 2160) << QSize(1920, 1080) << true;
        QTest::newRow("no size asked") << u"bg.jpg"_s << QSize() << QSize(1920, 1080) << true;
        QTest::newRow("logo keeps its alpha") << u"logo.png"_s << QSize() << QSize(890, 201) << false;
        // One side asked: the other follows the picture's aspect ratio.
        QTest::newRow("logo at a width") << u"logo.png"_s << QSize(360, 0) << QSize(360, 81) << false;
        QTest::newRow("logo at a height") << u"logo.png"_s << QSize(-1, 100) << QSize(443, 100) << false;
        QTest::newRow("logo at a width, never enlarged") << u"logo.png"_s << QSize(1200, 0) << QSize(890, 201) << false;
        QTest::newRow("background at a width: halved") << u"bg.jpg"_s << QSize(900, 0) << QSize(960, 540) << true;
    }

    void boyut()
    {
        QFETCH(QString, ad);
        QFETCH(QSize, istenen);
        QFETCH(QSize, beklenen);
        QFETCH(bool, opak);
        QSize bildirilen;
        const auto f = iste(ad, istenen, &bildirilen);
        QVERIFY(f);
        QCOMPARE(f->textureSize(), beklenen);
        QCOMPARE(bildirilen, beklenen);
        // Formats the scene graph uploads without converting them first.
        QCOMPARE(f->image().format(), opak ? QImage::Format_RGB32 : QImage::Format_RGBA8888_Premultiplied);
    }

    void onceden_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QSize>("hazirlanan");
        QTest::addColumn<QSize>("istenen");
        QTest::newRow("background at the screen's size") << u"bg.jpg"_s << QSize(1280, 760) << QSize(1280, 760);
        // The window opened on another screen: decoded anew at its size.
        QTest::newRow("background for another screen") << u"bg.jpg"_s << QSize(1920, 1080) << QSize(1280, 760);
        // A view on a high-density screen scales an unset size as well.
        QTest::newRow("logo as it is") << u"logo.png"_s << QSize() << QSize(-2, -2);
        QTest::newRow("logo at a width") << u"logo.png"_s << QSize(360, 0) << QSize(360, 0);
    }

    // Decoded ahead of time or on request, a view gets the same picture, at
    // the size it asked for; the ahead-of-time one is used up by the first
    // request.
    void onceden()
    {
        QFETCH(QString, ad);
        QFETCH(QSize, hazirlanan);
        QFETCH(QSize, istenen);
        YerelResimSaglayici::onceden(ad, hazirlanan);
        const auto hazir = iste(ad, istenen);
        const auto simdi = iste(ad, istenen);
        QVERIFY(hazir && simdi);
        QCOMPARE(hazir->image(), simdi->image());
    }

    void yalnizResimKlasoru_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::newRow("empty") << QString();
        QTest::newRow("missing") << u"yok.png"_s;
        QTest::newRow("up a folder") << u"../fonts/Inter-Bold.otf"_s;
        QTest::newRow("another folder") << u"fonts/Inter-Bold.otf"_s;
        QTest::newRow("absolute") << u"/etc/passwd"_s;
    }

    void yalnizResimKlasoru()
    {
        QFETCH(QString, ad);
        QVERIFY(!iste(ad, QSize()));
    }
};

QTEST_MAIN(TestYerelResim)
#include "test_yerel_resim.moc"

#include "mpv_oturumu.h"
#include "sessiz_oturum.h"
#include "video_yuzeyi.h"
#include "yerel_yayin.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <clocale>

using namespace Qt::StringLiterals;

// The video surface in a window. Offscreen the scene graph is the software
// one, so that run checks the software render path end to end; with
// TOVARIN_GL set (under Xvfb) the OpenGL scene graph and render path.
class TestVideoYuzeyi : public QObject
{
    Q_OBJECT

    DenemeMedyasi m_medya;
    const bool m_gl;

public:
    explicit TestVideoYuzeyi(bool gl)
        : m_gl(gl)
    {}

    static MpvAyari ayar() { return sessizAyar({}, MpvAyari::Cikis::Yuzey); }

private Q_SLOTS:
    void initTestCase()
    {
        std::setlocale(LC_NUMERIC, "C");
        QVERIFY2(m_medya.uret(), qPrintable(m_medya.hata()));
    }

    void resimCizer()
    {
        QTest::failOnWarning(QRegularExpression(u"^mpv "_s)); // no engine error line expected
        QQuickView pencere;
        pencere.setColor(Qt::black);
        pencere.setResizeMode(QQuickView::SizeRootObjectToView);
        QQmlComponent bilesen(pencere.engine());
        bilesen.setData("import QtQuick\nimport Tovarin.Oynatici\nVideoYuzeyi { width: 320; height: 180 }", QUrl());
        QScopedPointer<QObject> nesne(bilesen.create());
        QVERIFY2(nesne, qPrintable(bilesen.errorString()));
        auto *yuzey = qobject_cast<VideoYuzeyi *>(nesne.data());
        QVERIFY(yuzey);
        yuzey->setParentItem(pencere.contentItem());
        pencere.resize(320, 180);

        MpvOturumu oturum(ayar());
        QSignalSpy acildi(&oturum, &Oynatici::acilisBitti);
        QSignalSpy hazir(yuzey, &VideoYuzeyi::hazirDegisti);
        // Asked before the surface can draw: the open waits for it instead of
        // failing for want of a render context.
        oturum.ac(QUrl::fromLocalFile(m_medya.ilerici()).toString(), {}, 1.0);
        QVERIFY(oturum.cizimBekleniyor());
        yuzey->oynaticiAyarla(&oturum);
        QVERIFY(!yuzey->hazir());
        pencere.show();
        QTRY_VERIFY_WITH_TIMEOUT(yuzey->hazir(), 10000);
        QCOMPARE(pencere.rendererInterface()->graphicsApi(),
                 m_gl ? QSGRendererInterface::OpenGL : QSGRendererInterface::Software);
        QCOMPARE(hazir.size(), 1);
        QVERIFY(!oturum.cizimBekleniyor());
        QTRY_COMPARE_WITH_TIMEOUT(acildi.size(), 1, 15000);
        QCOMPARE(acildi[0][1].toBool(), true);
        QTRY_VERIFY_WITH_TIMEOUT(oturum.konum() > 1.5, 15000);

        // The test picture is bright and colourful almost everywhere.
        QImage resim;
        int aydinlik = 0;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                resim = pencere.grabWindow();
                aydinlik = 0;
                for (int y = 0; y < resim.height(); y += 4) {
                    for (int x = 0; x < resim.width(); x += 4) {
                        if (qGray(resim.pixel(x, y)) > 40)
                            ++aydinlik;
                    }
                }
                return aydinlik > (resim.width() / 4) * (resim.height() / 4) / 2;
            }(),
            3000);
        QCOMPARE(resim.size(), QSize(320, 180));
        // The right way round: the clock box top left, red on the left, cyan on the right.
        QVERIFY(qGray(resim.pixel(50, 8)) < 80);
        const QColor kirmizi = resim.pixelColor(10, 150), camgobegi = resim.pixelColor(310, 100);
        QVERIFY2(kirmizi.red() > 150 && kirmizi.green() < 100, qPrintable(kirmizi.name()));
        QVERIFY2(camgobegi.red() < 100 && camgobegi.green() > 150 && camgobegi.blue() > 150,
                 qPrintable(camgobegi.name()));
    }
};

int main(int argc, char **argv)
{
    const bool gl = qEnvironmentVariableIsSet("TOVARIN_GL");
    if (gl)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL); // before the application, as the host does
    QGuiApplication uygulama(argc, argv);
    TestVideoYuzeyi test(gl);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_video_yuzeyi.moc"

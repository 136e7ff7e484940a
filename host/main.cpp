// Tovarin_TV: the program the user starts. Creates the application and its
// one window through App and ends when that window closes. No product logic.

#include "gizle.h"
#include "main.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <QCoroTask>

#include <clocale>

int main(int argc, char **argv)
{
    // The video surface draws through OpenGL; this must precede the application.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication uygulama(argc, argv);
    // The media engine parses numbers with the C locale.
    std::setlocale(LC_NUMERIC, "C");
    QGuiApplication::setOrganizationName(QStringLiteral("Tovarin"));
    QGuiApplication::setApplicationName(QStringLiteral("Tovarin TV"));
    QGuiApplication::setApplicationVersion(QStringLiteral("1.2.1"));
    QGuiApplication::setQuitOnLastWindowClosed(true);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // Stream addresses carry the subscriber's password: mask every log line.
    Gizle::gunlukleriMaskele();

    Uygulama app;
    int sonuc = 0;
    QTimer::singleShot(0, &app, [&] {
        QCoro::connect(app.baslat(), &app, [&](bool tamam) {
            if (!tamam) {
                sonuc = 1;
                QGuiApplication::exit(1);
            }
        });
    });
    const int donus = QGuiApplication::exec();
    return sonuc ? sonuc : donus;
}

// Tovarin_TV: the program the user starts. Creates the application and its
// one window through App and ends when that window closes. No product logic.

#include "main.h"

#include <QGuiApplication>
#include <QTimer>

#include <QCoroTask>

int main(int argc, char **argv)
{
    uygulamadanOnceAyarla();
    QGuiApplication uygulama(argc, argv);
    uygulamaAyarla();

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

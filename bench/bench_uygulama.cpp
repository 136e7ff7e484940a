// Start-up timings of the program, measured in-process on the real window:
//   - process start to the first frame of the splash screen;
//   - sign-in to the first frame of the home screen, against the local
//     operator's large catalogue;
//   - the longest stretch the UI thread was busy on that path (a 2 ms probe
//     timer that notes how late it fires).
// A timed harness rather than Google Benchmark: each figure happens once per
// process. Prints one line per figure.
#include "acilis.h"
#include "dil.h"
#include "gezgin.h"
#include "main.h"
#include "tercihler.h"
#include "yerel_operator.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <QCoroTask>

#include <clocale>
#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Milliseconds since this process started, from /proc.
double surecYasiMs()
{
    QFile stat(u"/proc/self/stat"_s), uptime(u"/proc/uptime"_s);
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = stat.readAll();
    const QList<QByteArray> alanlar = s.mid(s.lastIndexOf(')') + 2).split(' ');
    const double baslangic = alanlar.value(19).toDouble() / double(sysconf(_SC_CLK_TCK));
    const double simdi = uptime.readAll().split(' ').value(0).toDouble();
    return (simdi - baslangic) * 1000.0;
}

} // namespace

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication uygulama(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    // The operator with its large catalogue, started before the clock for
    // the sign-in runs (its own start-up is not ours).
    YerelOperator::Secenekler secenek;
    secenek.buyuk = true;
    YerelOperator op(secenek);
    QTemporaryDir dizin;
    // Nothing answers at first: the splash screen's own attempt fails at once
    // on loopback; the measured sign-in starts once the operator is up.
    qputenv("ZELVOR_PANEL", "http://127.0.0.1:1");
    TercihDeposu::varsayilanDosyaAyarla(dizin.filePath(u"t.sqlite"_s));

    double ilkKare = -1, girisBasi = -1, anaKare = -1;
    qint64 enUzunTakilma = 0, takilmaAni = -1, icerikYukleniyor = -1, anaEkranGeldi = -1;
    QElapsedTimer saat;

    Uygulama program;
    QCoro::connect(program.baslat(), &uygulama, [&](bool tamam) {
        if (!tamam) {
            std::fprintf(stderr, "start-up failed\n");
            QGuiApplication::exit(1);
            return;
        }
        auto *pencere = program.pencere();
        QObject::connect(pencere, &QQuickWindow::frameSwapped, &uygulama, [&] {
            if (ilkKare < 0) {
                ilkKare = surecYasiMs();
                // Now the operator, then a sign-in from the splash screen.
                if (!op.baslat(60000)) {
                    QGuiApplication::exit(1);
                    return;
                }
                qputenv("ZELVOR_PANEL", op.panelAdresi().toString().toUtf8());
                auto *bekle = new QTimer(&uygulama);
                QObject::connect(bekle, &QTimer::timeout, &uygulama, [&, bekle] {
                    auto *acilis = qobject_cast<AcilisEkran *>(Gezgin::ortak().ustteki());
                    if (!acilis || acilis->mesgul())
                        return; // the first attempt is still on its way
                    bekle->deleteLater();
                    QObject::connect(acilis, &AcilisEkran::durumDegisti, &uygulama, [&, acilis] {
                        if (icerikYukleniyor < 0 && acilis->durumMetni().contains(u'…') && acilis->mesgul()
                            && !acilis->durumMetni().startsWith(dil(u"Yenileniyor…"_s)))
                            icerikYukleniyor = saat.elapsed();
                    });
                    QObject::connect(&Gezgin::ortak(), &Gezgin::degistirildi, &uygulama,
                                     [&] { anaEkranGeldi = saat.elapsed(); });
                    saat.start();
                    girisBasi = 0;
                    acilis->yenile();
                });
                bekle->start(10);
            } else if (anaKare < 0 && Gezgin::ortak().ustteki()
                       && Gezgin::ortak().ustteki()->gorunum() == u"AnaEkrani") {
                anaKare = double(saat.elapsed());
                QTimer::singleShot(200, &uygulama, [] { QGuiApplication::quit(); });
            }
        });
    });

    // The probe: how late a 2 ms timer fires is how long the thread was busy.
    QElapsedTimer nabiz;
    nabiz.start();
    QTimer sonda;
    sonda.setTimerType(Qt::PreciseTimer);
    QObject::connect(&sonda, &QTimer::timeout, &uygulama, [&] {
        const qint64 gecen = nabiz.restart();
        if (girisBasi >= 0 && anaKare < 0 && gecen - 2 > enUzunTakilma) {
            enUzunTakilma = gecen - 2;
            takilmaAni = saat.elapsed();
        }
    });
    sonda.start(2);

    QTimer::singleShot(180000, &uygulama, [] { QGuiApplication::exit(2); });
    const int sonuc = QGuiApplication::exec();
    std::printf("process start to first splash frame: %.0f ms\n", ilkKare);
    std::printf("sign-in to first home frame (large catalogue): %.0f ms\n", anaKare);
    std::printf("longest UI-thread stall on that path: %lld ms, ending at %lld ms\n",
                static_cast<long long>(enUzunTakilma), static_cast<long long>(takilmaAni));
    std::printf("  signed in (catalogue load starts) at %lld ms, home screen pushed at %lld ms\n",
                static_cast<long long>(icerikYukleniyor), static_cast<long long>(anaEkranGeldi));
    return sonuc;
}

// Start-up timings of the program, measured in-process on the real window:
//   - process start to the first frame that shows the whole splash screen
//     (its view in the window and every picture in it loaded), and to the
//     first frame of any content. Twice, each in a process of its own: the
//     first start, which creates the preference store (and syncs it to
//     disk), and an ordinary start with that store in place;
//   - sign-in to the first frame of the home screen, against the local
//     operator's large catalogue;
//   - the longest stretch the UI thread was busy on that path (a 2 ms probe
//     timer that notes how late it fires);
//   - the timeline of that sign-in, from its start until the home screen's
//     strips and posters are in: each request sent, its answer's head and
//     body, each body read (and on which thread), the catalogue stored, the
//     home screen pushed and its first frame, the strips' tiles and posters,
//     and every UI-thread stall of 20 ms or more.
// A timed harness rather than Google Benchmark: each figure happens once per
// process. Prints one line per figure, for reference the same first-frame
// figure of an empty window, and last the ratios to the goals.
// `--panel <url>` signs in to an operator already running there instead of
// a local one (one behind a slow link, bench/yavas_ag.sh: the goal is then
// 3 s), its large catalogue built. `--acilis <store>` makes one ordinary start that ends at
// the splash frame, and `--bos` the empty window's, for comparing builds run
// after run.
#include "acilis.h"
#include "dil.h"
#include "gezgin.h"
#include "iz.h"
#include "main.h"
#include "tercihler.h"
#include "yerel_operator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMutex>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <QCoroTask>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <vector>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Milliseconds since this process started: its start time from /proc (in
// clock ticks since boot) against the boot clock. Safe on any thread.
double surecYasiMs()
{
    static const double baslangic = [] {
        QFile stat(u"/proc/self/stat"_s);
        if (!stat.open(QIODevice::ReadOnly))
            return -1.0;
        const QByteArray s = stat.readAll();
        const QList<QByteArray> alanlar = s.mid(s.lastIndexOf(')') + 2).split(' ');
        return alanlar.value(19).toDouble() / double(sysconf(_SC_CLK_TCK));
    }();
    timespec simdi{};
    clock_gettime(CLOCK_BOOTTIME, &simdi);
    return (double(simdi.tv_sec) + double(simdi.tv_nsec) / 1e9 - baslangic) * 1000.0;
}

// True when the splash screen's view is in the window, opaque, and every
// picture in it has loaded: a frame drawn from this state shows the whole
// splash screen, not a part of it.
// The view of a screen in the window: the item whose controller it is.
QQuickItem *gorunumu(const QObject *denetci)
{
    const std::function<QQuickItem *(QQuickItem *)> bul = [&](QQuickItem *o) -> QQuickItem * {
        if (o->property("denetci").value<QObject *>() == denetci)
            return o;
        for (QQuickItem *c : o->childItems())
            if (QQuickItem *g = bul(c))
                return g;
        return nullptr;
    };
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (auto *qw = qobject_cast<QQuickWindow *>(w))
            if (QQuickItem *g = bul(qw->contentItem()))
                return g;
    return nullptr;
}

bool acilisTam()
{
    auto *acilis = qobject_cast<AcilisEkran *>(Gezgin::ortak().ustteki());
    if (!acilis)
        return false;
    QQuickItem *gorunum = gorunumu(acilis);
    if (!gorunum || !gorunum->isVisible() || gorunum->opacity() < 1.0)
        return false;
    bool hazir = true;
    const std::function<void(QQuickItem *)> resimler = [&](QQuickItem *o) {
        if (!o->isVisible())
            return;
        if (o->inherits("QQuickImageBase") && o->property("status").toInt() != 1) // Image.Ready
            hazir = false;
        for (QQuickItem *c : o->childItems())
            resimler(c);
    };
    resimler(gorunum);
    return hazir;
}

// The sign-in's timeline: points noted on any thread, against the clock
// started with the sign-in.
struct CizelgeNoktasi {
    double ms;
    QString is; // the thread
    QString olay;
    QString ayrinti;
};

struct Cizelge {
    QMutex kilit;
    QElapsedTimer saat; // started with the sign-in; nothing is noted before
    std::vector<CizelgeNoktasi> noktalar;
    std::map<QThread *, QString> isler;
    int havuz = 0;

    static Cizelge &ortak()
    {
        static Cizelge c;
        return c;
    }

    void not_(QLatin1StringView olay, const QString &ayrinti)
    {
        QMutexLocker k(&kilit);
        if (!saat.isValid())
            return;
        const double ms = double(saat.nsecsElapsed()) / 1e6;
        QThread *t = QThread::currentThread();
        auto [yer, yeni] = isler.try_emplace(t);
        if (yeni) {
            if (t == QCoreApplication::instance()->thread())
                yer->second = u"UI"_s;
            else if (t->objectName().contains(u"pool"_s, Qt::CaseInsensitive))
                yer->second = u"pool-%1"_s.arg(++havuz);
            else
                yer->second = t->objectName().isEmpty() ? u"thread"_s : t->objectName();
        }
        noktalar.push_back({ms, yer->second, QString(olay), ayrinti});
    }

    void yaz()
    {
        QMutexLocker k(&kilit);
        std::stable_sort(noktalar.begin(), noktalar.end(), [](auto &a, auto &b) { return a.ms < b.ms; });
        std::printf("timeline of that sign-in (ms from its start, thread, point):\n");
        for (const CizelgeNoktasi &n : noktalar)
            std::printf("  %8.1f  %-7s %-22s %s\n", n.ms, qPrintable(n.is), qPrintable(n.olay), qPrintable(n.ayrinti));
    }
};

void cizelgeyeNotEt(QLatin1StringView olay, const QString &ayrinti)
{
    Cizelge::ortak().not_(olay, ayrinti);
}

// The home screen's poster tiles in the scene, and how many of their
// pictures have arrived (loaded, or failed and shown as the fallback).
struct AfisDurumu {
    int film = 0, dizi = 0, resim = 0, gelen = 0;
    bool operator==(const AfisDurumu &) const = default;
};

AfisDurumu afisDurumu(QQuickItem *kok)
{
    AfisDurumu d;
    const std::function<void(QQuickItem *)> gez = [&](QQuickItem *o) {
        if (QByteArrayView(o->metaObject()->className()).startsWith("AfisKarti")) {
            const bool dizi = o->property("afis").toMap().value(u"dizi"_s).toBool();
            ++(dizi ? d.dizi : d.film);
        }
        if (o->inherits("QQuickImageBase") && !o->property("source").toUrl().isEmpty()) {
            ++d.resim;
            const int durum = o->property("status").toInt();
            if (durum == 1 || durum == 3) // Image.Ready, Image.Error
                ++d.gelen;
        }
        for (QQuickItem *c : o->childItems())
            gez(c);
    };
    gez(kok);
    return d;
}

} // namespace

// The floor under the splash screen's figure on this machine: an empty
// window of the same size, with the same settings made before the
// application, from process start to its first frame (loading Qt and the
// OpenGL driver, and showing a first picture of that size).
int bosPencere(int argc, char **argv)
{
    uygulamadanOnceAyarla();
    QGuiApplication uygulama(argc, argv);
    QQmlApplicationEngine motor;
    motor.loadData("import QtQuick\nWindow { width: 1280; height: 760; color: \"black\"; visible: true }");
    auto *pencere = qobject_cast<QQuickWindow *>(motor.rootObjects().value(0));
    if (!pencere)
        return 1;
    std::atomic<double> kare = -1;
    QObject::connect(
        pencere, &QQuickWindow::frameSwapped, pencere,
        [&] {
            if (kare < 0) {
                kare = surecYasiMs();
                QMetaObject::invokeMethod(&uygulama, &QGuiApplication::quit, Qt::QueuedConnection);
            }
        },
        Qt::DirectConnection);
    const int sonuc = QGuiApplication::exec();
    std::printf("for reference, an empty window of that size: process start to first frame: %.0f ms\n", kare.load());
    return sonuc;
}

// Runs one child of this program, passes its output on and returns it
// (nothing when it failed).
std::optional<QByteArray> cocuk(const QStringList &argumanlar)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), argumanlar);
    const bool bitti = p.waitForFinished(-1);
    const QByteArray cikti = p.readAllStandardOutput();
    std::fwrite(cikti.constData(), 1, size_t(cikti.size()), stdout);
    std::fflush(stdout);
    if (!bitti || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return cikti;
}

// The number after "<onek>: " on the first line of `cikti` that begins so.
double olcum(const QByteArray &cikti, QByteArrayView onek)
{
    for (const QByteArray &satir : cikti.split('\n')) {
        if (satir.startsWith(onek) && satir.mid(onek.size()).startsWith(": "))
            return satir.mid(onek.size() + 2).split(' ').value(0).toDouble();
    }
    return -1;
}

// Runs the two starts, each as a child process of this program sharing one
// preference store folder, and then the empty window; last, each figure
// against its goal.
int yonet(int argc, char **argv)
{
    QCoreApplication yonetici(argc, argv);
    QTemporaryDir dizin;
    if (!dizin.isValid())
        return 1;
    const QString depo = dizin.filePath(u"t.sqlite"_s);
    QStringList olaganArgumanlari{u"--olagan"_s, depo};
    if (const qsizetype i = QCoreApplication::arguments().indexOf(u"--panel"_s); i > 0)
        olaganArgumanlari << QCoreApplication::arguments().value(i + 1);
    const auto ilk = cocuk({u"--ilk"_s, depo});
    const auto olagan = ilk ? cocuk(olaganArgumanlari) : std::nullopt;
    const auto bos = olagan ? cocuk({u"--bos"_s}) : std::nullopt;
    if (!bos)
        return 1;
    const double acilis = olcum(*olagan, "process start to first splash frame");
    const double bosKare = olcum(*bos, "for reference, an empty window of that size: process start to first frame");
    const double giris = olcum(*olagan, "sign-in to first home frame (large catalogue)");
    const double takilma = olcum(*olagan, "longest UI-thread stall on that path");
    // Through the slow link the goal is 3 s, on loopback 1 s.
    const double hedef = olaganArgumanlari.size() > 2 ? 3000 : 1000;
    std::printf("splash %.0f / empty window %.0f ms: %.2f (goal 1.15); sign-in to home %.0f / %.0f ms goal: %.2f; "
                "longest stall %.0f / 50 ms goal: %.2f\n",
                acilis, bosKare, acilis / bosKare, giris, hedef, giris / hedef, takilma, takilma / 50.0);
    return 0;
}

int main(int argc, char **argv)
{
    if (argc == 2 && qstrcmp(argv[1], "--bos") == 0)
        return bosPencere(argc, argv);
    const bool ilkAcilis = argc >= 3 && qstrcmp(argv[1], "--ilk") == 0;
    const bool yalnizAcilis = ilkAcilis || (argc >= 3 && qstrcmp(argv[1], "--acilis") == 0);
    if (!yalnizAcilis && (argc < 3 || qstrcmp(argv[1], "--olagan") != 0))
        return yonet(argc, argv);
    const QString depo = QString::fromLocal8Bit(argv[2]);
    const QByteArray uzakPanel = argc > 3 ? QByteArray(argv[3]) : QByteArray();

    uygulamadanOnceAyarla();
    QGuiApplication uygulama(argc, argv);
    uygulamaAyarla();

    // The operator with its large catalogue, started before the clock for
    // the sign-in runs (its own start-up is not ours).
    YerelOperator::Secenekler secenek;
    secenek.buyuk = true;
    YerelOperator op(secenek);
    // Nothing answers at first: the splash screen's own attempt fails at once
    // on loopback; the measured sign-in starts once the operator is up.
    qputenv("ZELVOR_PANEL", "http://127.0.0.1:1");
    TercihDeposu::varsayilanDosyaAyarla(depo);

    // Written on the render thread, read on the UI thread after the queued
    // call that follows them.
    std::atomic<double> ilkKare = -1, tamKare = -1;
    std::atomic<bool> sonrakiTam = false; // the state handed to the next sync is whole
    bool buKareTam = false;               // render thread only: the frame being drawn is whole
    double girisBasi = -1, anaKare = -1, afislerGeldi = -1;
    qint64 enUzunTakilma = 0, takilmaAni = -1, icerikYukleniyor = -1, anaEkranGeldi = -1, sonraEnUzun = 0;
    QElapsedTimer saat;
    AfisDurumu afisler;
    Iz::dinle(cizelgeyeNotEt);

    // Once the splash screen is whole: the operator, then a sign-in from the
    // splash screen.
    const auto girisiBaslat = [&] {
        if (uzakPanel.isEmpty() && (!op.baslat(60000) || !op.katalogBekle())) {
            QGuiApplication::exit(1);
            return;
        }
        qputenv("ZELVOR_PANEL", uzakPanel.isEmpty() ? op.panelAdresi().toString().toUtf8() : uzakPanel);
        auto *bekle = new QTimer(&uygulama);
        QObject::connect(bekle, &QTimer::timeout, &uygulama, [&, bekle] {
            auto *acilis = qobject_cast<AcilisEkran *>(Gezgin::ortak().ustteki());
            if (!acilis || acilis->mesgul())
                return; // the first attempt is still on its way
            bekle->deleteLater();
            QObject::connect(acilis, &AcilisEkran::durumDegisti, &uygulama, [&, acilis] {
                if (icerikYukleniyor < 0 && acilis->durumMetni().contains(u'…') && acilis->mesgul()
                    && !acilis->durumMetni().startsWith(dil(u"Yenileniyor…"_s))) {
                    icerikYukleniyor = saat.elapsed();
                    Iz::not_("signed in"_L1, u"the catalogue load starts"_s);
                }
            });
            QObject::connect(&Gezgin::ortak(), &Gezgin::degistirildi, &uygulama, [&] {
                anaEkranGeldi = saat.elapsed();
                Iz::not_("home pushed"_L1);
            });
            {
                QMutexLocker k(&Cizelge::ortak().kilit);
                Cizelge::ortak().saat.start();
            }
            saat.start();
            girisBasi = 0;
            acilis->yenile();
        });
        // With an operator elsewhere, the same second's pause as the local
        // one's start takes: the program's own start-up after the first
        // splash frame (the media engine, the first frames; on two cores a
        // UI-thread stall of about 50 ms) is over before the clock starts,
        // in both cases.
        QTimer::singleShot(uzakPanel.isEmpty() ? 0 : 1000, bekle, [bekle] { bekle->start(10); });
    };

    Uygulama program;
    QCoro::connect(program.baslat(), &uygulama, [&](bool tamam) {
        if (!tamam) {
            std::fprintf(stderr, "start-up failed\n");
            QGuiApplication::exit(1);
            return;
        }
        auto *pencere = program.pencere();
        // The UI thread looks at the scene just before each sync (it is
        // blocked during the sync); the render thread notes the time of the
        // swap of the first frame drawn from a whole splash screen.
        // Once the home screen shows: its poster tiles and their pictures,
        // noted as they change, until all have arrived.
        const auto afisleriIzle = [&] {
            if (anaKare < 0 || afislerGeldi >= 0)
                return;
            QQuickItem *ana = gorunumu(Gezgin::ortak().ustteki());
            const AfisDurumu d = ana ? afisDurumu(ana) : AfisDurumu();
            if (d == afisler)
                return;
            afisler = d;
            Iz::not_("strips"_L1,
                     u"%1 movie and %2 series tiles, %3 of %4 pictures in"_s.arg(d.film).arg(d.dizi).arg(d.gelen).arg(
                         d.resim));
            if (d.film > 0 && d.dizi > 0 && d.gelen == d.resim) {
                afislerGeldi = double(saat.elapsed());
                QTimer::singleShot(200, &uygulama, [] { QGuiApplication::quit(); });
            }
        };
        QObject::connect(pencere, &QQuickWindow::afterAnimating, &uygulama, [&, afisleriIzle] {
            sonrakiTam = acilisTam();
            afisleriIzle();
        });
        QObject::connect(
            pencere, &QQuickWindow::beforeSynchronizing, pencere, [&] { buKareTam = sonrakiTam; },
            Qt::DirectConnection);
        QObject::connect(
            pencere, &QQuickWindow::frameSwapped, pencere,
            [&] {
                if (ilkKare < 0)
                    ilkKare = surecYasiMs();
                if (buKareTam && tamKare < 0) {
                    tamKare = surecYasiMs();
                    if (yalnizAcilis)
                        QMetaObject::invokeMethod(&uygulama, &QGuiApplication::quit, Qt::QueuedConnection);
                    else
                        QMetaObject::invokeMethod(&uygulama, girisiBaslat, Qt::QueuedConnection);
                }
            },
            Qt::DirectConnection);
        QObject::connect(pencere, &QQuickWindow::frameSwapped, &uygulama, [&] {
            if (anaKare < 0 && girisBasi >= 0 && Gezgin::ortak().ustteki()
                && Gezgin::ortak().ustteki()->gorunum() == u"AnaEkrani") {
                anaKare = double(saat.elapsed());
                Iz::not_("first home frame"_L1);
                // The strips may still be filling: wait for them (and their
                // posters) a while.
                QTimer::singleShot(30000, &uygulama, [] { QGuiApplication::quit(); });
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
        if (girisBasi < 0 || afislerGeldi >= 0)
            return;
        if (gecen - 2 >= 20)
            Iz::not_("UI stall"_L1, u"%1 ms, from %2 ms"_s.arg(gecen - 2).arg(saat.elapsed() - gecen + 2));
        if (anaKare < 0 && gecen - 2 > enUzunTakilma) {
            enUzunTakilma = gecen - 2;
            takilmaAni = saat.elapsed();
        } else if (anaKare >= 0) {
            sonraEnUzun = std::max(sonraEnUzun, gecen - 2);
        }
    });
    sonda.start(2);

    QTimer::singleShot(180000, &uygulama, [] { QGuiApplication::exit(2); });
    const int sonuc = QGuiApplication::exec();
    if (ilkAcilis)
        std::printf("first start (creates the preference store) to first splash frame: %.0f ms\n", tamKare.load());
    if (yalnizAcilis) {
        if (!ilkAcilis)
            std::printf("process start to first splash frame: %.0f ms\n", tamKare.load());
        std::printf("  (first frame of any content: %.0f ms)\n", ilkKare.load());
        return sonuc;
    }
    std::printf("process start to first splash frame: %.0f ms\n", tamKare.load());
    std::printf("  (first frame of any content: %.0f ms)\n", ilkKare.load());
    std::printf("sign-in to first home frame (large catalogue): %.0f ms\n", anaKare);
    std::printf("longest UI-thread stall on that path: %lld ms, ending at %lld ms\n",
                static_cast<long long>(enUzunTakilma), static_cast<long long>(takilmaAni));
    std::printf("  signed in (catalogue load starts) at %lld ms, home screen pushed at %lld ms\n",
                static_cast<long long>(icerikYukleniyor), static_cast<long long>(anaEkranGeldi));
    std::printf(
        "  strips and posters all in at %.0f ms; longest UI-thread stall from the home frame to then: %lld ms\n",
        afislerGeldi, static_cast<long long>(sonraEnUzun));
    Iz::dinle(nullptr);
    Cizelge::ortak().yaz();
    return sonuc;
}

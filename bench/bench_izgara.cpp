// The film browser's grid in the real window, as a user meets it on a large
// operator (60,000 channels, 200,000 movies): signed in, the live screen
// visited and left, "Filmler" opened (the whole list already fetched at
// sign-in, as it is for a user who looks at the home screen first), then the grid scrolled down as fast as
// a held arrow key repeats (every 33 ms), posters loading from the operator
// as the cards come into view, and last the film under the focus played for
// a few seconds. Reports the time from the key that opens the browser to
// the first frame that shows its filled grid, with the UI thread's longest
// stall on that way; the intervals between the frames the window put on
// screen while scrolling (the scene graph's swaps), the UI thread's longest
// stall then (a 2 ms probe timer), and the whole program's resident memory
// at each step and at its peak, with who holds it.
//
// Run it in a real window (under Xvfb on a machine without a desktop): the
// figures are those of the GL driver the program would use. Prints, last,
// the worst frame interval against the 50 ms a held key can bear and the
// peak resident memory against 400 MB.
#include "ana.h"
#include "bellek.h"
#include "gezgin.h"
#include "icerik.h"
#include "oynatici_ekran.h"
#include "main.h"
#include "tercihler.h"
#include "yerel_operator.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <QCoroTask>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int tusAraligiMs = 33; // a held key's repeat rate
constexpr int kaydirmaSuresiMs = 10000;
constexpr double hedefMs = 50;
constexpr double acilisHedefiMs = 100;
constexpr double bellekHedefiMb = 400;
constexpr int oynatmaMs = 5000; // how long the film plays

void tusGonder(QWindow *pencere, int tus, bool tekrar = false)
{
    QKeyEvent basis(QEvent::KeyPress, tus, Qt::NoModifier, QString(), tekrar);
    QGuiApplication::sendEvent(pencere, &basis);
    if (tekrar)
        return; // a held key sends no release between its repeats
    QKeyEvent birakis(QEvent::KeyRelease, tus, Qt::NoModifier);
    QGuiApplication::sendEvent(pencere, &birakis);
}

QString ustteki()
{
    return Gezgin::ortak().ustteki() ? Gezgin::ortak().ustteki()->gorunum() : QString();
}

} // namespace

int main(int argc, char **argv)
{
    uygulamadanOnceAyarla();
    QGuiApplication uygulama(argc, argv);
    uygulamaAyarla();

    QTemporaryDir dizin;
    YerelOperator::Secenekler secenek;
    secenek.buyuk = true;
    YerelOperator op(secenek);
    if (!dizin.isValid() || !op.baslat(120000)) {
        std::fprintf(stderr, "the local operator did not start\n");
        return 1;
    }
    qputenv("ZELVOR_PANEL", op.panelAdresi().toString().toUtf8());
    TercihDeposu::varsayilanDosyaAyarla(dizin.filePath(u"t.sqlite"_s));

    // Frame swaps, noted on the render thread.
    using Saat = std::chrono::steady_clock;
    std::mutex kilit;
    std::vector<Saat::time_point> kareler;
    std::atomic<bool> kaydediliyor = false;

    // The first frame that shows the filled grid: the swap after the first
    // synchronisation that follows the fill (a swap already on its way then
    // shows the state before it).
    std::atomic<bool> doldu = false, doluEsitlendi = false;
    Saat::time_point acilisBasi, doluKare;
    std::atomic<bool> doluKareVar = false;
    int filmSayisi = 0;

    // The UI thread's longest stall, opening the browser and scrolling it.
    qint64 acilisTakilmasi = 0, enUzunTakilma = 0;
    bool aciliyor = false;
    QElapsedTimer nabiz;
    QTimer sonda;
    sonda.setTimerType(Qt::PreciseTimer);
    QObject::connect(&sonda, &QTimer::timeout, &uygulama, [&] {
        const qint64 gecen = nabiz.restart() - 2;
        if (aciliyor)
            acilisTakilmasi = std::max(acilisTakilmasi, gecen);
        if (kaydediliyor)
            enUzunTakilma = std::max(enUzunTakilma, gecen);
    });

    double anaEkrandaMb = -1, canliSonrasiMb = -1, kaydirmaSonrasiMb = -1, filmOncesiTepeMb = -1, filmSirasindaMb = -1;
    QHash<QString, qint64> sonHaritalar;
    QTimer adim; // the steps of the walk, one look every 100 ms
    int asama = 0;
    QElapsedTimer asamaSaati;
    QTimer tusTekrari;
    tusTekrari.setTimerType(Qt::PreciseTimer);

    Uygulama program;
    QCoro::connect(program.baslat(), &uygulama, [&](bool tamam) {
        if (!tamam) {
            std::fprintf(stderr, "start-up failed\n");
            QGuiApplication::exit(1);
            return;
        }
        QQuickWindow *pencere = program.pencere();
        QObject::connect(
            pencere, &QQuickWindow::afterSynchronizing, pencere,
            [&] {
                if (doldu.exchange(false))
                    doluEsitlendi = true;
            },
            Qt::DirectConnection);
        QObject::connect(
            pencere, &QQuickWindow::frameSwapped, pencere,
            [&] {
                if (doluEsitlendi.exchange(false)) {
                    doluKare = Saat::now();
                    doluKareVar = true;
                }
                if (!kaydediliyor)
                    return;
                const std::lock_guard k(kilit);
                kareler.push_back(Saat::now());
            },
            Qt::DirectConnection);
        QObject::connect(&tusTekrari, &QTimer::timeout, &uygulama,
                         [pencere] { tusGonder(pencere, Qt::Key_Down, true); });
        QObject::connect(&adim, &QTimer::timeout, &uygulama, [&, pencere] {
            switch (asama) {
            case 0: // the home screen: "Kanallar" has the focus
                if (ustteki() != u"AnaEkrani")
                    return;
                anaEkrandaMb = Bellek::durumMb("VmRSS:");
                tusGonder(pencere, Qt::Key_Return);
                asamaSaati.start();
                asama = 1;
                return;
            case 1: // a few seconds on the live screen, then back
                if (ustteki() != u"CanliEkrani" || asamaSaati.elapsed() < 4000)
                    return;
                tusGonder(pencere, Qt::Key_Escape);
                asama = 2;
                return;
            case 2:
                if (ustteki() != u"AnaEkrani")
                    return;
                canliSonrasiMb = Bellek::durumMb("VmRSS:");
                tusGonder(pencere, Qt::Key_Down);
                nabiz.start();
                sonda.start(2);
                aciliyor = true;
                acilisBasi = Saat::now();
                tusGonder(pencere, Qt::Key_Return);
                asama = 3;
                return;
            case 3: // the browser filled (noted as it happens), its first frame shown
                if (!doluKareVar)
                    return;
                aciliyor = false;
                asamaSaati.start();
                asama = 4;
                return;
            case 4: // its first posters in
                if (asamaSaati.elapsed() < 1500)
                    return;
                asamaSaati.start();
                kaydediliyor = true;
                tusTekrari.start(tusAraligiMs);
                asama = 5;
                return;
            case 5:
                if (asamaSaati.elapsed() < kaydirmaSuresiMs)
                    return;
                tusTekrari.stop();
                kaydediliyor = false;
                kaydirmaSonrasiMb = Bellek::durumMb("VmRSS:");
                filmOncesiTepeMb = Bellek::durumMb("VmHWM:");
                tusGonder(pencere, Qt::Key_Return); // the focused film's details
                asamaSaati.start();
                asama = 6;
                return;
            case 6: // its details drawn, then "İzle"
                if (ustteki() != u"FilmDetayEkrani" || asamaSaati.elapsed() < 1500)
                    return;
                tusGonder(pencere, Qt::Key_Return);
                asama = 7;
                return;
            case 7: {
                auto *oynatici = qobject_cast<OynaticiEkran *>(Gezgin::ortak().ustteki());
                if (!oynatici || !oynatici->caliyor() || oynatici->degerMs() < oynatmaMs)
                    return;
                filmSirasindaMb = Bellek::durumMb("VmRSS:");
                sonHaritalar = Bellek::haritalar();
                QGuiApplication::quit();
                return;
            }
            }
        });
        // The fill, as it happens rather than at the walk's next look.
        QObject::connect(&Gezgin::ortak(), &Gezgin::itildi, &uygulama, [&](Ekran *e) {
            auto *icerik = qobject_cast<IcerikEkran *>(e);
            if (!icerik)
                return;
            const auto bak = [&, icerik] {
                if (!icerik->yukleniyor() && !doluKareVar && !doldu) {
                    filmSayisi = icerik->sayac().toInt();
                    doldu = true;
                }
            };
            QObject::connect(icerik, &IcerikEkran::durumDegisti, &uygulama, bak);
            bak();
        });
        adim.start(100);
    });

    QTimer::singleShot(300000, &uygulama, [] { QGuiApplication::exit(2); });
    const int sonuc = QGuiApplication::exec();
    if (sonuc != 0) {
        std::fprintf(stderr, "the walk did not finish (stage %d)\n", asama);
        return sonuc;
    }

    std::vector<double> araliklar;
    for (size_t i = 1; i < kareler.size(); ++i)
        araliklar.push_back(std::chrono::duration<double, std::milli>(kareler[i] - kareler[i - 1]).count());
    std::sort(araliklar.begin(), araliklar.end());
    const auto yuzdelik = [&](double p) {
        return araliklar.empty() ? 0.0
                                 : araliklar[std::min(araliklar.size() - 1, size_t(p * double(araliklar.size())))];
    };
    const double enKotu = araliklar.empty() ? 0.0 : araliklar.back();
    const auto gec = std::count_if(araliklar.begin(), araliklar.end(), [](double a) { return a > hedefMs; });
    const double acilisMs = std::chrono::duration<double, std::milli>(doluKare - acilisBasi).count();
    std::printf("browser opened on %d films: first frame of the filled grid after %.1f ms; longest UI-thread stall "
                "on the way: %lld ms\n",
                filmSayisi, acilisMs, static_cast<long long>(acilisTakilmasi));
    std::printf("grid scrolled by a held key for %d s: %zu frames\n", kaydirmaSuresiMs / 1000, kareler.size());
    std::printf("frame interval: p50 %.1f ms, p99 %.1f ms, worst %.1f ms; %lld over %.0f ms\n", yuzdelik(0.5),
                yuzdelik(0.99), enKotu, static_cast<long long>(gec), hedefMs);
    std::printf("longest UI-thread stall while scrolling: %lld ms\n", static_cast<long long>(enUzunTakilma));
    const double tepeMb = Bellek::durumMb("VmHWM:");
    std::printf("resident memory: %.0f MB at the home screen, %.0f MB back from the live screen, %.0f MB after "
                "scrolling (peak until then %.0f MB), %.0f MB playing the film, peak %.0f MB\n",
                anaEkrandaMb, canliSonrasiMb, kaydirmaSonrasiMb, filmOncesiTepeMb, filmSirasindaMb, tepeMb);
    std::printf("held while the film played:\n");
    Bellek::sahipleriYaz(sonHaritalar);
    std::printf("opening / %.0f ms goal: %.2f; stall while opening / %.0f ms goal: %.2f; worst frame interval / %.0f "
                "ms goal: %.2f; peak memory / %.0f MB goal: %.2f\n",
                acilisHedefiMs, acilisMs / acilisHedefiMs, hedefMs, double(acilisTakilmasi) / hedefMs, hedefMs,
                enKotu / hedefMs, bellekHedefiMb, tepeMb / bellekHedefiMb);
    return 0;
}

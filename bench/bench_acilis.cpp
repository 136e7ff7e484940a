// Zap time of the media engine on two loopback live channels: while one
// plays, the other is opened; timed from the open command to the first frame
// of the new channel drawn (software render API, 320x180). A bare libmpv
// session (the limit any client of this engine can reach) beside our session
// class, measured the same way. The zap benchmark of the live screen compares
// itself with the first number.
//
// Also the CPU share of the software video surface at a small size, beside
// the same playback without any video output.

#include "mpv_kareler.h"
#include "sessiz_oturum.h"
#include "video_yuzeyi.h"
#include "yerel_yayin.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickView>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <mpv/client.h>
#include <mpv/render.h>

#include <sys/resource.h>

#include <atomic>
#include <clocale>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

DenemeMedyasi *medya = nullptr;
YerelYayin *yayin = nullptr;

// Runs the event loop (the loopback server lives in it), drawing each new
// frame, until a frame of the wanted channel has been drawn: channel 1 has
// red at the left edge, channel 2 (its negative) cyan.
bool kareBekle(Kareler &kareler, int kanal, int sinirMs = 10000)
{
    QElapsedTimer sure;
    sure.start();
    while (sure.elapsed() < sinirMs) {
        if (kareler.ciz()) {
            const uchar *p = kareler.piksel(10, 150);
            if ((kanal == 1) == (p[0] > 150 && p[1] < 100))
                return true;
        }
        olayBekle();
    }
    return false;
}

// One zap: the other channel is opened while one plays; timed from the open
// to the first drawn frame of the new channel.
template <typename Ac>
void zapla(benchmark::State &durum, Kareler &kareler, Ac ac)
{
    int kanal = 1;
    ac(kanal);
    if (!kareBekle(kareler, kanal)) {
        durum.SkipWithError("no first frame");
        return;
    }
    for (auto _ : durum) {
        // Untimed: let the current channel play for a moment, as a viewer would.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 500)
            olayBekle();
        kanal = 3 - kanal;
        QElapsedTimer sure;
        sure.start();
        ac(kanal);
        if (!kareBekle(kareler, kanal)) {
            durum.SkipWithError("no frame of the new channel");
            return;
        }
        durum.SetIterationTime(double(sure.nsecsElapsed()) / 1e9);
    }
}

QByteArray kanalAdresi(int kanal)
{
    return yayin->adres(u"canli/%1.ts"_s.arg(kanal)).toUtf8();
}

void BM_CiplakMpvZap(benchmark::State &durum)
{
    mpv_handle *h = mpv_create();
    mpv_set_option_string(h, "vo", "libmpv");
    mpv_set_option_string(h, "ao", "null");
    mpv_set_option_string(h, "ytdl", "no");
    mpv_set_option_string(h, "config", "no");
    mpv_initialize(h);
    mpv_set_property_string(h, "user-agent", "Tovarin.Mac.1.2.1");
    {
        Kareler kareler(h);
        if (kareler.gecerli()) {
            zapla(durum, kareler, [h](int kanal) {
                // The events are read, as any client must, but nothing is done with them.
                while (mpv_wait_event(h, 0)->event_id != MPV_EVENT_NONE) {}
                const QByteArray adres = kanalAdresi(kanal);
                const char *ac[] = {"loadfile", adres.constData(), "replace", nullptr};
                mpv_command_async(h, 0, ac);
            });
        } else {
            durum.SkipWithError("no render context");
        }
    }
    mpv_terminate_destroy(h);
}
BENCHMARK(BM_CiplakMpvZap)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(12);

// Our session with the live options the live screen sets.
void BM_OturumZap(benchmark::State &durum)
{
    OynaticiIstegi istek;
    istek.ag.zamanAsimi = 10;
    istek.ag.yenidenBaglanmaSiniri = 4;
    istek.canliYayin = true;
    MpvOturumu o(sessizAyar(istek, MpvAyari::Cikis::Yuzey));
    Kareler kareler(o.tutamac()->h());
    o.cizimHazir();
    zapla(durum, kareler, [&o](int kanal) {
        o.ac(QString::fromUtf8(kanalAdresi(kanal)), {{u"User-Agent"_s, u"Tovarin.Mac.1.2.1"_s}});
    });
}
BENCHMARK(BM_OturumZap)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(12);

double islemciSaniye()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// CPU share of 3 s of playback (decoding, the loopback server and, with the
// surface, software drawing at 320x180), in per cent of one core.
double oynatmaIslemcisi(bool yuzeyle)
{
    MpvOturumu o(sessizAyar({}, yuzeyle ? MpvAyari::Cikis::Yuzey : MpvAyari::Cikis::Hicbir));
    QQuickView pencere;
    VideoYuzeyi yuzey(pencere.contentItem());
    if (yuzeyle) {
        yuzey.setSize(QSizeF(320, 180));
        yuzey.oynaticiAyarla(&o);
        pencere.resize(320, 180);
        pencere.show();
    }
    o.ac(yayin->adres(u"canli/1.ts"_s));
    QElapsedTimer bekle;
    bekle.start();
    while (o.konum() < 0.5 && bekle.elapsed() < 10000)
        olayBekle();
    const double bas = islemciSaniye();
    QElapsedTimer sure;
    sure.start();
    while (sure.elapsed() < 3000)
        olayBekle();
    return 100.0 * (islemciSaniye() - bas) / (double(sure.nsecsElapsed()) / 1e9);
}

void BM_YazilimYuzeyiIslemci(benchmark::State &durum)
{
    double yuzeyli = 0, ciktisiz = 0;
    for (auto _ : durum) {
        ciktisiz = oynatmaIslemcisi(false);
        yuzeyli = oynatmaIslemcisi(true);
    }
    durum.counters["cpu_yuzde_yuzeyli"] = yuzeyli;
    durum.counters["cpu_yuzde_ciktisiz"] = ciktisiz;
}
BENCHMARK(BM_YazilimYuzeyiIslemci)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication uygulama(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // libmpv requires it
    DenemeMedyasi m;
    if (!m.uret()) {
        qWarning("%s", qPrintable(m.hata()));
        return 1;
    }
    QFile f(m.ilerici());
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    YerelYayin y;
    y.ekle(u"canli/1.ts"_s, f.readAll(), 6);
    QFile ters(m.ters());
    if (!m.uretTers() || !ters.open(QIODevice::ReadOnly))
        return 1;
    y.ekle(u"canli/2.ts"_s, ters.readAll(), 6);
    if (!y.baslat())
        return 1;
    medya = &m;
    yayin = &y;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

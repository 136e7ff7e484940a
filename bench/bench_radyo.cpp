// The radio screen, measured: from the key that starts a station to its
// first sound (the engine's position moving, to no sound device), against a
// bare libmpv session opening the same station of the local operator.
// Both are measured in turns within one run, each start from a stopped
// player; the ratio screen / bare is printed last.
// Counters: ilk_ses_ms (mean), p95_ms, en_uzun_ms.
#include "ayar.h"
#include "bekle.h"
#include "duzen.h"
#include "kimlik.h"
#include "sessiz_oturum.h"
#include "panel.h"
#include "radyo.h"
#include "tercihler.h"
#include "veri.h"
#include "yerel_operator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <mpv/client.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <clocale>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int tur = 12;         // starts of each kind
constexpr int dinlenmeMs = 700; // the station plays a moment before it is stopped
constexpr int sinirMs = 15000;

std::vector<double> s_ciplak, s_ekran;

void olayBekle()
{
    static QTimer *tik = [] {
        auto *t = new QTimer(qApp);
        t->start(10);
        return t;
    }();
    Q_UNUSED(tik)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

double ortalama(const std::vector<double> &v)
{
    double t = 0;
    for (double x : v)
        t += x;
    return v.empty() ? 0 : t / double(v.size());
}

void sayaclar(benchmark::State &durum, std::vector<double> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    durum.counters["ilk_ses_ms"] = ortalama(ms);
    durum.counters["p95_ms"] = ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.95))];
    durum.counters["en_uzun_ms"] = ms.back();
}

// A bare session: sound only, to no device, the stream User-Agent.
struct Ciplak {
    mpv_handle *h = mpv_create();
    Ciplak()
    {
        for (const auto &[ad, deger] : {std::pair{"vid", "no"},
                                        {"vo", "null"},
                                        {"ao", "null"},
                                        {"ytdl", "no"},
                                        {"config", "no"},
                                        {"idle", "yes"}})
            mpv_set_option_string(h, ad, deger);
        mpv_initialize(h);
        mpv_set_property_string(h, "user-agent", "Tovarin.Mac.1.2.1");
        mpv_observe_property(h, 1, "time-pos", MPV_FORMAT_DOUBLE);
    }
    ~Ciplak() { mpv_terminate_destroy(h); }

    // Opens the address; returns the milliseconds to the first position
    // after the file has loaded, or -1.
    double baslat(const QByteArray &adres)
    {
        QElapsedTimer t;
        t.start();
        const char *komut[] = {"loadfile", adres.constData(), "replace", nullptr};
        mpv_command_async(h, 0, komut);
        bool yuklendi = false;
        while (t.elapsed() < sinirMs) {
            while (mpv_event *o = mpv_wait_event(h, 0.005)) {
                if (o->event_id == MPV_EVENT_NONE)
                    break;
                if (o->event_id == MPV_EVENT_FILE_LOADED)
                    yuklendi = true;
                if (o->event_id == MPV_EVENT_PROPERTY_CHANGE && yuklendi) {
                    const auto *p = static_cast<mpv_event_property *>(o->data);
                    if (p->format == MPV_FORMAT_DOUBLE && *static_cast<double *>(p->data) > 0)
                        return double(t.nsecsElapsed()) / 1e6;
                }
            }
        }
        return -1;
    }
    void durdur()
    {
        const char *komut[] = {"stop", nullptr};
        mpv_command(h, komut);
    }
};

// The screen: Space starts the selected station through the key map and the
// start sequence (settings saved, address built) into its session.
double ekranBaslat(RadyoEkran &e)
{
    Oynatici *o = e.oynatici();
    bool ilk = false;
    QMetaObject::Connection c = QObject::connect(o, &Oynatici::konumDegisti, o, [&](double k) {
        if (k > 0 && o->yuklu())
            ilk = true;
    });
    QElapsedTimer t;
    t.start();
    e.tus(Qt::Key_Space, 0, false);
    while (!ilk && t.elapsed() < sinirMs)
        olayBekle();
    QObject::disconnect(c);
    return ilk ? double(t.nsecsElapsed()) / 1e6 : -1;
}

void dinlen()
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < dinlenmeMs)
        olayBekle();
}

std::unique_ptr<YerelOperator> s_op;

bool hazirla()
{
    if (s_op)
        return true;
    s_op = std::make_unique<YerelOperator>();
    if (!s_op->baslat(120000) || !s_op->medyaBekle())
        return false;
    const QString panel = s_op->panelAdresi().toString();
    Panel::tabanKaynagi([panel] { return QStringList{panel}; });
    bekle(Veri::ortak().yukle(bekle(Panel::aktivasyon())));
    return !Veri::ortak().radyolar().isEmpty();
}

// Both kinds in turns; each benchmark reports its own side.
void olc()
{
    if (!s_ciplak.empty())
        return;
    const Kanal istasyon = Veri::ortak().radyolar().first();
    Ayar::ortak().sonRadyoAyarla(istasyon.sid);
    RadyoEkran e(Veri::ortak(), Ayar::ortak(), &sessizOynatici);
    Ciplak c;
    const QByteArray adres = Veri::ortak().istemci()->yayinAdresi(istasyon).toUtf8();
    // One start of each first: libraries and the operator's encoder warm.
    c.baslat(adres);
    c.durdur();
    ekranBaslat(e);
    e.tus(Qt::Key_Space, 0, false);
    for (int i = 0; i < tur; ++i) {
        dinlen();
        const double ciplak = c.baslat(adres);
        dinlen();
        c.durdur();
        const double ekran = ekranBaslat(e);
        dinlen();
        e.tus(Qt::Key_Space, 0, false); // pauses: the engine stops
        if (ciplak > 0)
            s_ciplak.push_back(ciplak);
        if (ekran > 0)
            s_ekran.push_back(ekran);
    }
}

void BM_CiplakMpvIlkSes(benchmark::State &durum)
{
    if (!hazirla()) {
        durum.SkipWithError("the local operator did not start");
        return;
    }
    olc();
    for (auto _ : durum)
        durum.SetIterationTime(ortalama(s_ciplak) / 1e3);
    sayaclar(durum, s_ciplak);
}
BENCHMARK(BM_CiplakMpvIlkSes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RadyoEkranIlkSes(benchmark::State &durum)
{
    if (!hazirla()) {
        durum.SkipWithError("the local operator did not start");
        return;
    }
    olc();
    for (auto _ : durum)
        durum.SetIterationTime(ortalama(s_ekran) / 1e3);
    sayaclar(durum, s_ekran);
}
BENCHMARK(BM_RadyoEkranIlkSes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // libmpv requires it
    QTemporaryDir dizin;
    TercihDeposu::varsayilanDosyaAyarla(dizin.filePath(u"t.sqlite"_s));
    bekle(Kimlik::hazirla());
    bekle(Duzen::ortak().yukle());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double ciplak = ortalama(s_ciplak), ekran = ortalama(s_ekran);
    std::printf("ilk ses: ekran %.1f ms, çıplak libmpv %.1f ms (%zu + %zu başlatma)\n", ekran, ciplak, s_ekran.size(),
                s_ciplak.size());
    std::printf("oran (ekran / çıplak libmpv): %.3f\n", ciplak > 0 ? ekran / ciplak : 0.0);
    s_op.reset();
    return 0;
}

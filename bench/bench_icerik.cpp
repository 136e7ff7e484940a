// The film browser's controller against the local operator at the scale of
// a large operator (200k movies): opening it on the list the sign-in already
// fetched, and searching as the user types, with the interface thread's
// longest stretch of uninterrupted work measured alongside.
//   acilis_ms     constructing the screen to its filled lists (wall clock)
//   takilma_ms    the longest gap between two turns of the event loop meanwhile
//   isabet        items shown after the open (all films)
//   p50_ms/p95_ms per keystroke of the typed queries (wall clock)
//   cpu_p95_ms    the same in the interface thread's own CPU time, which a
//                 busy machine does not inflate
#include "ayar.h"
#include "bekle.h"
#include "gezgin.h"
#include "icerik.h"
#include "izleme.h"
#include "json.h"
#include "veri.h"
#include "yerel_operator.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace {

struct Ortam {
    std::unique_ptr<YerelOperator> op;
    Ayar ayar;
    std::unique_ptr<Veri> veri;
    Izleme izleme;
    double girisTakilma = 0; // the sign-in with both catalogues
};

Ortam *ortam()
{
    static std::unique_ptr<Ortam> o = [] {
        auto o = std::make_unique<Ortam>();
        YerelOperator::Secenekler s;
        s.buyuk = true;
        o->op = std::make_unique<YerelOperator>(s);
        if (!o->op->baslat(120000))
            return std::unique_ptr<Ortam>();
        o->veri = std::make_unique<Veri>(o->ayar);
        Json::Deger giris = Json::Deger::object();
        giris["domain"] = Json::stdMetin(o->op->panelAdresi().toString());
        giris["username"] = Json::stdMetin(o->op->kullanici());
        giris["password"] = Json::stdMetin(o->op->sifre());
        bekle(o->veri->yukle(giris));
        return o;
    }();
    return o.get();
}

qint64 durumKb(const char *alan)
{
    std::ifstream f("/proc/self/status");
    std::string satir;
    const std::string onek = std::string(alan) + ":";
    while (std::getline(f, satir)) {
        if (satir.rfind(onek, 0) == 0)
            return std::stoll(satir.substr(onek.size()));
    }
    return -1;
}

// The longest gap between turns of the event loop while it runs.
class Nabiz
{
public:
    Nabiz()
    {
        m_zaman.setTimerType(Qt::PreciseTimer);
        m_zaman.setInterval(1);
        QObject::connect(&m_zaman, &QTimer::timeout, [this] { _vur(); });
        m_saat.start();
        m_zaman.start();
    }
    double bitir()
    {
        m_zaman.stop();
        _vur();
        return double(m_enBuyuk) / 1e6;
    }
    double gecen() const { return double(m_saat.nsecsElapsed()) / 1e6; }

private:
    void _vur()
    {
        const qint64 t = m_saat.nsecsElapsed();
        m_enBuyuk = std::max(m_enBuyuk, t - m_onceki);
        m_onceki = t;
    }
    QTimer m_zaman;
    QElapsedTimer m_saat;
    qint64 m_onceki = 0, m_enBuyuk = 0;
};

void BM_IcerikAc(benchmark::State &state)
{
    Ortam *o = ortam();
    if (!o) {
        state.SkipWithError("the local operator did not start");
        return;
    }
    double enUzun = 0, toplam = 0;
    qsizetype isabet = 0;
    const qint64 girisRss = durumKb("VmRSS");
    std::ofstream("/proc/self/clear_refs") << "5"; // the high-water mark starts here
    for (auto _ : state) {
        Nabiz n;
        auto *e = new IcerikEkran(false, *o->veri, o->izleme, o->ayar);
        while (e->yukleniyor())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double sure = n.gecen();
        enUzun = std::max(enUzun, n.bitir());
        toplam += sure;
        isabet = e->liste().size();
        state.SetIterationTime(sure / 1e3);
        delete e;
    }
    state.counters["acilis_ms"] = toplam / double(state.iterations());
    state.counters["takilma_ms"] = enUzun;
    state.counters["isabet"] = double(isabet);
    // Resident size after the sign-in with both catalogues, and what one open
    // browser adds to it at its peak.
    state.counters["giris_MB"] = double(girisRss) / 1024.0;
    state.counters["ekran_MB"] = double(durumKb("VmHWM") - girisRss) / 1024.0;
}

void BM_IcerikArama(benchmark::State &state)
{
    Ortam *o = ortam();
    if (!o) {
        state.SkipWithError("the local operator did not start");
        return;
    }
    auto *e = new IcerikEkran(false, *o->veri, o->izleme, o->ayar);
    while (e->yukleniyor())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Typed letter by letter, with a correction in the middle.
    const QStringList sozler{u"film"_s, u"gece"_s, u"ist"_s, u"a"_s, u"kış"_s, u"zzq"_s};
    QList<double> sureler, cpu;
    const auto islemciMs = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    };
    const auto olc = [&](const QString &sorgu) {
        QElapsedTimer t;
        const double c = islemciMs();
        t.start();
        e->aramaDegis(sorgu);
        sureler << double(t.nsecsElapsed()) / 1e6;
        cpu << islemciMs() - c;
    };
    for (auto _ : state) {
        for (const QString &soz : sozler) {
            for (qsizetype i = 1; i <= soz.size(); ++i)
                olc(soz.left(i));
            olc(soz.left(1));
            e->aramaDegis(QString());
        }
    }
    std::sort(sureler.begin(), sureler.end());
    std::sort(cpu.begin(), cpu.end());
    state.counters["p50_ms"] = sureler[sureler.size() / 2];
    state.counters["p95_ms"] = sureler[qsizetype(double(sureler.size()) * 0.95)];
    state.counters["en_cok_ms"] = sureler.last();
    state.counters["cpu_p95_ms"] = cpu[qsizetype(double(cpu.size()) * 0.95)];
    delete e;
}

} // namespace

BENCHMARK(BM_IcerikAc)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_IcerikArama)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

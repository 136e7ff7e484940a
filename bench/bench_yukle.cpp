// Veri::yukle end to end against the local operator at the scale of a large
// operator (60k live channels, 200k movies, 30k series): from the call to
// the filled store, over loopback HTTP, with the interface thread's longest
// stretch of uninterrupted work measured alongside.
//   yukle_ms      call to filled store (wall clock): what the splash screen
//                 waits for
//   seritler_ms   call to the whole movie and series lists in, which the
//                 load starts and does not wait for
//   takilma_ms    the longest gap between two turns of the event loop
//                 while the load ran (a 1 ms precise timer notes each turn)
#include "ag.h"
#include "ayar.h"
#include "bekle.h"
#include "json.h"
#include "veri.h"
#include "xtream.h"
#include "xtream_okur.h"
#include "yerel_operator.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <cstdio>
#include <memory>
#include <optional>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

YerelOperator *operatoru()
{
    static std::unique_ptr<YerelOperator> op = [] {
        YerelOperator::Secenekler s;
        s.buyuk = true;
        auto o = std::make_unique<YerelOperator>(s);
        if (!o->baslat(120000) || !o->katalogBekle())
            o.reset();
        return o;
    }();
    return op.get();
}

// Measures the longest gap between turns of the event loop while f runs.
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
    // The longest gap in ms, counting up to now.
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

// The local operator's stream account; nothing (the benchmark skipped) when
// the operator did not start.
std::optional<Xtream> istemci(benchmark::State &state)
{
    YerelOperator *op = operatoru();
    if (!op) {
        state.SkipWithError("the local operator did not start");
        return std::nullopt;
    }
    return Xtream(op->panelAdresi().toString(), op->kullanici(), op->sifre());
}

// The HTTP exchange alone for the biggest answer (200k movies), as the
// catalogue makes it (received and gathered on the network thread), to tell
// the transport's share of the interface stalls from the reading's.
void BM_FilmListesiAgi(benchmark::State &state)
{
    const std::optional<Xtream> x = istemci(state);
    if (!x)
        return;
    const QUrl adres = x->adres({{u"action"_s, u"get_vod_streams"_s}});
    double enUzun = 0;
    qsizetype boyut = 0;
    for (auto _ : state) {
        Nabiz n;
        const Ag::Yanit y
            = bekle(Ag::alArkada(adres, QByteArray(Ag::yayinKimligi), std::chrono::seconds(90), Ag::Hat::Katalog));
        enUzun = std::max(enUzun, n.bitir());
        boyut = y.govde.size();
        state.SetIterationTime(n.gecen() / 1e3);
    }
    state.counters["takilma_ms"] = enUzun;
    state.counters["govde_MB"] = double(boyut) / 1e6;
}

// Waits for work on a pool thread with the event loop running, so that the
// pulse sees the interface thread free meanwhile.
template <typename T>
T donguyleBekle(QFuture<T> f)
{
    while (!f.isFinished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    if constexpr (!std::is_void_v<T>)
        return f.result();
}

// The biggest list as the catalogue gets it, read while it downloads,
// against downloading it whole and then reading it on a pool thread, the two
// ways taking turns: the time until the list is ready (the iteration's time
// is both), and the longest interface stall of each.
struct {
    double okunarakMs = 0, sonraMs = 0;
} filmListesiOkuma;

void BM_FilmListesiOkuma(benchmark::State &state)
{
    const std::optional<Xtream> x = istemci(state);
    if (!x)
        return;
    const QUrl adres = x->adres({{u"action"_s, u"get_vod_streams"_s}});
    double okunarak = 1e9, sonra = 1e9, okunarakTakilma = 0, sonraTakilma = 0;
    for (auto _ : state) {
        Nabiz n;
        Xtream::AfisVeSonlar l = bekle(x->filmlerVeSonlar());
        if (l.first.size() != 200000)
            std::abort();
        // Freed where the other way frees it, off the interface thread.
        donguyleBekle(QtConcurrent::run([l = std::move(l)] {}));
        okunarakTakilma = std::max(okunarakTakilma, n.bitir());
        const double okunarakSure = n.gecen();
        okunarak = std::min(okunarak, okunarakSure);

        Nabiz m;
        const Ag::Yanit y
            = bekle(Ag::alArkada(adres, QByteArray(Ag::yayinKimligi), std::chrono::seconds(90), Ag::Hat::Katalog));
        const qsizetype kayit = donguyleBekle(
            QtConcurrent::run([&y] { return XtreamOkur::afislerVeSonlar(y.govde, false).first.size(); }));
        if (kayit != 200000)
            std::abort();
        sonraTakilma = std::max(sonraTakilma, m.bitir());
        sonra = std::min(sonra, m.gecen());
        state.SetIterationTime((okunarakSure + m.gecen()) / 1e3);
    }
    state.counters["okunarak_ms"] = okunarak;
    state.counters["okunarak_takilma_ms"] = okunarakTakilma;
    state.counters["sonra_ms"] = sonra;
    state.counters["sonra_takilma_ms"] = sonraTakilma;
    filmListesiOkuma = {okunarak, sonra};
}

void BM_VeriYukle(benchmark::State &state)
{
    YerelOperator *op = operatoru();
    if (!op) {
        state.SkipWithError("the local operator did not start");
        return;
    }
    Json::Deger giris = Json::Deger::object();
    giris["domain"] = Json::stdMetin(op->panelAdresi().toString());
    giris["username"] = Json::stdMetin(op->kullanici());
    giris["password"] = Json::stdMetin(op->sifre());

    double enUzun = 0, toplam = 0, seritler = 0;
    qsizetype kanal = 0;
    for (auto _ : state) {
        Ayar ayar;
        Veri v(ayar);
        QElapsedTimer saat;
        qint64 onceki = 0, enBuyukBosluk = 0;
        QTimer nabiz;
        nabiz.setTimerType(Qt::PreciseTimer);
        nabiz.setInterval(1);
        QObject::connect(&nabiz, &QTimer::timeout, [&] {
            const qint64 t = saat.nsecsElapsed();
            enBuyukBosluk = std::max(enBuyukBosluk, t - onceki);
            onceki = t;
        });
        saat.start();
        nabiz.start();
        bekle(v.yukle(giris));
        const qint64 bitti = saat.nsecsElapsed();
        bekle(v.seritBekle(false));
        bekle(v.seritBekle(true));
        seritler += double(saat.nsecsElapsed()) / 1e6;
        nabiz.stop();
        enBuyukBosluk = std::max(enBuyukBosluk, bitti - onceki);
        toplam += double(bitti) / 1e6;
        enUzun = std::max(enUzun, double(enBuyukBosluk) / 1e6);
        kanal = v.kanallar().size() + v.radyolar().size();
        state.SetIterationTime(double(bitti) / 1e9);
    }
    state.counters["yukle_ms"] = toplam / double(state.iterations());
    state.counters["seritler_ms"] = seritler / double(state.iterations());
    state.counters["takilma_ms"] = enUzun;
    state.counters["kanal"] = double(kanal);
}

} // namespace

BENCHMARK(BM_FilmListesiAgi)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FilmListesiOkuma)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VeriYukle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (filmListesiOkuma.sonraMs > 0)
        std::printf("movie list ready, read while it downloads / read after it: %.2f\n",
                    filmListesiOkuma.okunarakMs / filmListesiOkuma.sonraMs);
    return 0;
}

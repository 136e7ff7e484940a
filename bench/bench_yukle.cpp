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

#include <memory>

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

// The HTTP exchange alone for the biggest answer (200k movies), as the
// catalogue makes it (received and gathered on the network thread), to tell
// the transport's share of the interface stalls from the reading's.
void BM_FilmListesiAgi(benchmark::State &state)
{
    YerelOperator *op = operatoru();
    if (!op) {
        state.SkipWithError("the local operator did not start");
        return;
    }
    const Xtream x(op->panelAdresi().toString(), op->kullanici(), op->sifre());
    const QUrl adres = x.adres({{u"action"_s, u"get_vod_streams"_s}});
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

// The biggest list as the catalogue gets it, read while it downloads
// (okunarak 1), against downloading it whole and then reading it on a pool
// thread (0): the time until the list is ready, and the longest interface
// stall meanwhile.
void BM_FilmListesiOkuma(benchmark::State &state)
{
    YerelOperator *op = operatoru();
    if (!op) {
        state.SkipWithError("the local operator did not start");
        return;
    }
    const bool okunarak = state.range(0) != 0;
    const Xtream x(op->panelAdresi().toString(), op->kullanici(), op->sifre());
    const QUrl adres = x.adres({{u"action"_s, u"get_vod_streams"_s}});
    double enUzun = 0;
    qsizetype kayit = 0;
    for (auto _ : state) {
        Nabiz n;
        if (okunarak) {
            Xtream::AfisVeSonlar l = bekle(x.filmlerVeSonlar());
            kayit = l.first.size();
            // Freed where the other way frees it, off the interface thread.
            QFuture<void> birakma = QtConcurrent::run([l = std::move(l)] {});
            while (!birakma.isFinished())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        } else {
            const Ag::Yanit y
                = bekle(Ag::alArkada(adres, QByteArray(Ag::yayinKimligi), std::chrono::seconds(90), Ag::Hat::Katalog));
            QFuture<qsizetype> okuma
                = QtConcurrent::run([&y] { return XtreamOkur::afislerVeSonlar(y.govde, false).first.size(); });
            while (!okuma.isFinished())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            kayit = okuma.result();
        }
        enUzun = std::max(enUzun, n.bitir());
        state.SetIterationTime(n.gecen() / 1e3);
    }
    state.counters["takilma_ms"] = enUzun;
    state.counters["kayit"] = double(kayit);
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
BENCHMARK(BM_FilmListesiOkuma)
    ->ArgName("okunarak")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_VeriYukle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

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

// UI-thread cost of saving the stores: kaydet must return at once whatever
// the disk does, with a realistic layout (500 favourites, 200 saved channel
// orders). The encoding and the SQLite write happen on the writer thread;
// their cost is measured separately for reference.

#include "duzen.h"
#include "izleme.h"
#include "tercihler.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

Duzen gercekciDuzen()
{
    Duzen d;
    for (int i = 0; i < 500; ++i)
        d.fav << QString::number(100000 + i * 7);
    for (int k = 0; k < 200; ++k) {
        QStringList sira;
        for (int j = 0; j < 60; ++j)
            sira << QString::number(200000 + k * 100 + (j * 37) % 60);
        d.sira.insert(QString::number(k), sira);
    }
    for (int k = 0; k < 50; ++k)
        d.gizli.insert(QString::number(k), {QString::number(300000 + k)});
    for (int k = 0; k < 230; ++k)
        d.katSira << QString::number(k);
    for (int i = 0; i < 12; ++i)
        d.son << QString::number(100000 + i);
    d.sonKanal = d.son.first();
    return d;
}

struct Ortam {
    QTemporaryDir klasor;
    std::shared_ptr<TercihDeposu> depo = TercihDeposu::ac(klasor.filePath(u"b.sqlite"_s));
};

void BM_DuzenKaydet(benchmark::State &durum)
{
    Ortam o;
    Duzen d = gercekciDuzen();
    d.yukle(o.depo); // an empty store: the layout above stays
    for (auto _ : durum)
        d.kaydet();
    o.depo->bosalt(); // after the loop: not timed
    durum.counters["belge_bayt"] = double(d.belge().size());
}
BENCHMARK(BM_DuzenKaydet);

// A real change before each save: the favourites list is copied on write.
void BM_FavoriDegis(benchmark::State &durum)
{
    Ortam o;
    Duzen d = gercekciDuzen();
    d.yukle(o.depo);
    for (auto _ : durum)
        d.favoriDegis(u"424242"_s);
    o.depo->bosalt(); // after the loop: not timed
}
BENCHMARK(BM_FavoriDegis);

void BM_IzlemeKonumYaz(benchmark::State &durum)
{
    using namespace std::chrono_literals;
    Ortam o;
    Izleme iz;
    iz.yukle(o.depo);
    for (int i = 0; i < 500; ++i)
        iz.konumYaz(u"f%1"_s.arg(i), 600s, 6000s);
    for (int i = 0; i < 40; ++i)
        iz.devamEkle(DevamKaydi::film(QString::number(i), u"Film"_s, u"http://x/p.jpg"_s, u"7.5"_s, u"mkv"_s));
    qint64 n = 0;
    for (auto _ : durum)
        iz.konumYaz(u"f%1"_s.arg(n++ % 500), 700s, 6000s);
    o.depo->bosalt(); // after the loop: not timed
}
BENCHMARK(BM_IzlemeKonumYaz);

// Writer-thread side, for reference: encoding the layout document...
void BM_DuzenBelgesiKodla(benchmark::State &durum)
{
    const Duzen d = gercekciDuzen();
    for (auto _ : durum)
        benchmark::DoNotOptimize(d.belge());
}
BENCHMARK(BM_DuzenBelgesiKodla);

// ...and one write to disk, waited for.
void BM_DuzenDiskeYaz(benchmark::State &durum)
{
    Ortam o;
    const QString belge = QString::fromUtf8(gercekciDuzen().belge());
    for (auto _ : durum)
        o.depo->yaz(u"duzen"_s, belge).waitForFinished();
}
BENCHMARK(BM_DuzenDiskeYaz);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

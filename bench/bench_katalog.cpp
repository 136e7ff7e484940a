// The catalogue pipeline at the scale of a large operator (60k live
// channels, 200k movies, 30k series): answer bytes to records, next to a
// bare simdjson parse of the same bytes, which is the most this step could
// reach. Each pipeline benchmark reports
//   bytes_per_second  throughput of bytes to records
//   ciplak_MBps       the bare parse of the same bytes, timed in the same run
//   oran              pipeline throughput / bare parse throughput (freeing
//                     the records counts on neither side)
//   oran_silmeli      the same with the records' freeing counted in
//   tepe_MB           peak resident memory of one run above what was resident
//                     before it (records, parser tape, temporaries)
//   kayit_MB          heap held by the finished records
#include "xtream_okur.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <QByteArray>

#include <ctime>
#include <malloc.h>
#include <string_view>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// A fixed-seed generator, so every run measures the same bytes.
class Uretec
{
public:
    quint32 sonraki()
    {
        m_durum = m_durum * 1664525u + 1013904223u;
        return m_durum >> 8;
    }
    quint32 alt(quint32 n) { return sonraki() % n; }

private:
    quint32 m_durum = 20240301u;
};

const char *const kelimeler[] = {"Çılgın",  "Şehir", "Güneş",  "Ölümsüz",  "İstanbul", "Ağaç",    "Yıldız", "Kış",
                                 "Rüzgar",  "Deniz", "Aşk",    "Gölge",    "Dönüş",    "Işıklar", "Gece",   "Yol",
                                 "Kırmızı", "Düğün", "Sırdaş", "Öğretmen", "Çiftlik",  "Uçurum",  "Bağ",    "Sessiz"};

std::string ad(Uretec &u, const char *onek = "")
{
    std::string s = onek;
    const quint32 n = 1 + u.alt(3);
    for (quint32 i = 0; i < n; ++i) {
        if (i)
            s += ' ';
        s += kelimeler[u.alt(std::size(kelimeler))];
    }
    if (u.alt(4) == 0)
        s += " (" + std::to_string(1980 + u.alt(44)) + ")";
    return s;
}

std::string puan(Uretec &u)
{
    switch (u.alt(5)) {
    case 0:
        return "";
    case 1:
        return "0";
    default:
        return std::to_string(1 + u.alt(9)) + "." + std::to_string(u.alt(10));
    }
}

// The shapes real panels send: ids as numbers, dates and ratings as text,
// slashes escaped, extra keys the program does not read.
QByteArray canliKanallar(int adet)
{
    Uretec u;
    std::string s = "[";
    for (int i = 0; i < adet; ++i) {
        const int id = 10000 + i;
        if (i)
            s += ',';
        s += R"({"num":)" + std::to_string(i + 1) + R"(,"name":")" + ad(u, "TR: ") + R"(","stream_type":")"
            + (u.alt(20) == 0 ? "radio_streams" : "live") + R"(","stream_id":)" + std::to_string(id)
            + R"(,"stream_icon":"http:\/\/logo.ornek.tv\/kanal\/)" + std::to_string(id) + R"(.png","epg_channel_id":")"
            + (u.alt(3) == 0 ? std::string() : "kanal" + std::to_string(id) + ".tr") + R"(","added":")"
            + std::to_string(1600000000 + u.alt(50000000)) + R"(","is_adult":"0","category_id":")"
            + std::to_string(1 + u.alt(150))
            + R"(","custom_sid":"","tv_archive":0,"direct_source":"","tv_archive_duration":0})";
    }
    s += ']';
    return QByteArray::fromStdString(s);
}

QByteArray filmler(int adet)
{
    Uretec u;
    std::string s = "[";
    for (int i = 0; i < adet; ++i) {
        const int id = 500000 + i;
        if (i)
            s += ',';
        const std::string p = puan(u);
        s += R"({"num":)" + std::to_string(i + 1) + R"(,"name":")" + ad(u) + R"(","stream_type":"movie","stream_id":)"
            + std::to_string(id) + R"(,"stream_icon":"http:\/\/resim.ornek.tv\/vod\/)" + std::to_string(id)
            + R"(.jpg","rating":")" + p + R"(","rating_5based":)"
            + (p.empty() ? "0" : std::to_string(std::stod(p) / 2).substr(0, 4)) + R"(,"added":")"
            + std::to_string(1500000000 + u.alt(200000000)) + R"(","is_adult":"0","category_id":")"
            + std::to_string(200 + u.alt(300)) + R"(","container_extension":")" + (u.alt(3) ? "mkv" : "mp4")
            + R"(","custom_sid":"","direct_source":""})";
    }
    s += ']';
    return QByteArray::fromStdString(s);
}

QByteArray diziler(int adet)
{
    Uretec u;
    std::string s = "[";
    for (int i = 0; i < adet; ++i) {
        const int id = 900000 + i;
        if (i)
            s += ',';
        s += R"({"num":)" + std::to_string(i + 1) + R"(,"name":")" + ad(u) + R"(","series_id":)" + std::to_string(id)
            + R"(,"cover":"http:\/\/resim.ornek.tv\/dizi\/)" + std::to_string(id) + R"(.jpg","plot":")" + ad(u) + ' '
            + ad(u) + R"(.","cast":")" + ad(u) + R"(","director":")" + ad(u) + R"(","genre":"Dram \/ Gerilim",)"
            + R"("releaseDate":")" + std::to_string(1990 + u.alt(34)) + R"(-05-01","last_modified":")"
            + std::to_string(1500000000 + u.alt(200000000)) + R"(","rating":")" + puan(u)
            + R"(","rating_5based":3.5,"backdrop_path":["http:\/\/resim.ornek.tv\/arka\/)" + std::to_string(id)
            + R"(.jpg"],"youtube_trailer":"","episode_run_time":"45","category_id":")" + std::to_string(600 + u.alt(80))
            + R"("})";
    }
    s += ']';
    return QByteArray::fromStdString(s);
}

const QByteArray &belge(int tur)
{
    // Prepared as the request layer hands them over: valid UTF-8 with the
    // parser's padding behind the data.
    static const QByteArray canli = XtreamOkur::hazirla(canliKanallar(60000));
    static const QByteArray film = XtreamOkur::hazirla(filmler(200000));
    static const QByteArray dizi = XtreamOkur::hazirla(diziler(30000));
    return tur == 0 ? canli : tur == 1 ? film : dizi;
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

// Peak resident memory of f() above what was resident before: the kernel's
// high-water mark is reset first (clear_refs 5).
template <typename F>
double tepeMb(F &&f)
{
    malloc_trim(0); // freed memory back to the system, so f() cannot just reuse it
    {
        std::ofstream c("/proc/self/clear_refs");
        c << "5";
    }
    const qint64 once = durumKb("VmRSS");
    f();
    return double(durumKb("VmHWM") - once) / 1024.0;
}

// CPU time of this thread: the machine is shared, and both sides of the
// ratio are single-threaded work.
double cpuSaniye()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The fastest of a few runs, for both sides of the ratio alike.
template <typename F>
double enKisa(F &&f, int kez = 3)
{
    double en = 1e9;
    for (int i = 0; i < kez; ++i) {
        const double bas = cpuSaniye();
        f();
        en = std::min(en, cpuSaniye() - bas);
    }
    return en;
}

void BM_CiplakAyristirma(benchmark::State &state)
{
    const QByteArray &b = belge(int(state.range(0)));
    simdjson::dom::parser p;
    simdjson::dom::element e;
    for (auto _ : state) {
        if (p.parse(b.constData(), size_t(b.size()), false).get(e))
            state.SkipWithError("parse");
        benchmark::DoNotOptimize(e);
    }
    state.SetBytesProcessed(state.iterations() * b.size());
}

template <typename F>
void hatti(benchmark::State &state, F &&oku)
{
    const QByteArray &b = belge(int(state.range(0)));
    qsizetype kayit = 0;
    double tutulan = 0;
    const double tepe = tepeMb([&] { kayit = oku(b).size(); });
    {
        // Second run: the thread's parser is sized already, so this is the
        // records alone.
        const size_t once = mallinfo2().uordblks + mallinfo2().hblkhd;
        const auto liste = oku(b);
        tutulan = double(mallinfo2().uordblks + mallinfo2().hblkhd - once) / 1e6;
    }
    simdjson::dom::parser p;
    simdjson::dom::element e;
    const double ciplak = enKisa([&] {
        if (p.parse(b.constData(), size_t(b.size()), false).get(e))
            std::abort();
    });
    // Reading only, as in the loop below: the bare parse keeps its tape in
    // the parser and frees nothing either.
    double hat = 1e9, silmeli = 1e9;
    for (int i = 0; i < 3; ++i) {
        const double bas = cpuSaniye();
        auto liste = oku(b);
        const double sure = cpuSaniye() - bas;
        benchmark::DoNotOptimize(liste);
        liste = {};
        hat = std::min(hat, sure);
        silmeli = std::min(silmeli, cpuSaniye() - bas);
    }
    for (auto _ : state) {
        auto liste = oku(b);
        benchmark::DoNotOptimize(liste);
        state.PauseTiming(); // freeing the records is not part of reading them
        liste = {};
        state.ResumeTiming();
    }
    const double mb = double(b.size()) / 1e6;
    state.SetBytesProcessed(state.iterations() * b.size());
    state.counters["kayit"] = double(kayit);
    state.counters["belge_MB"] = mb;
    state.counters["ciplak_MBps"] = mb / ciplak;
    state.counters["hat_MBps"] = mb / hat;
    state.counters["oran"] = ciplak / hat;
    state.counters["oran_silmeli"] = ciplak / silmeli;
    state.counters["tepe_MB"] = tepe;
    state.counters["kayit_MB"] = tutulan;
}

void BM_Kanallar(benchmark::State &state)
{
    hatti(state, [](const QByteArray &b) { return XtreamOkur::kanallar(b); });
}
void BM_Filmler(benchmark::State &state)
{
    hatti(state, [](const QByteArray &b) { return XtreamOkur::filmler(b); });
}
void BM_Diziler(benchmark::State &state)
{
    hatti(state, [](const QByteArray &b) { return XtreamOkur::diziler(b); });
}
void BM_SonFilmler(benchmark::State &state)
{
    hatti(state, [](const QByteArray &b) { return XtreamOkur::sonlar(b, false); });
}

// The whole movie list with its newest items, as the catalogue reads it
// while it downloads: in runs of whole elements, handed over in blocks
// (parcali 1); against the list read in one piece (0, without the newest).
// tepe_MB is what the reading holds at its peak beside the answer.
void BM_FilmlerVeSonlar(benchmark::State &state)
{
    const bool parcali = state.range(1) != 0;
    hatti(state, [parcali](const QByteArray &b) {
        return parcali ? XtreamOkur::afislerVeSonlar(b, false, 20).first : XtreamOkur::filmler(b);
    });
}

} // namespace

BENCHMARK(BM_CiplakAyristirma)->ArgName("belge")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Kanallar)->ArgName("belge")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Filmler)->ArgName("belge")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Diziler)->ArgName("belge")->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SonFilmler)->ArgName("belge")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilmlerVeSonlar)
    ->ArgNames({"belge", "parcali"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // --sicak: keep freed memory in the process (no trimming, no per-block
    // mmap), to see the work apart from the kernel's cost of handing out
    // fresh pages, which on these virtual machines is most of it.
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--sicak") {
            mallopt(M_MMAP_THRESHOLD, 1 << 30);
            mallopt(M_TRIM_THRESHOLD, 1 << 30);
            std::rotate(argv + i, argv + i + 1, argv + argc);
            --argc;
            break;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

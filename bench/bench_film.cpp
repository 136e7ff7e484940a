// The film player, measured against a bare libmpv session doing the same in
// the same run, turn about (software render API, 320x180, no sound):
//   - open to first frame: from asking for the film (the screen: its
//     construction, which makes its session and opens the item) to the first
//     frame of the film drawn;
//   - seek to first frame: a jump of a minute ahead within the film (the
//     local operator's films are two minutes long), from the key (the bare
//     session: the seek command) to the first frame drawn at the new place;
//   - a position save on the UI thread: the screen's periodic save over a
//     full watch history of 500 entries, with the store's writer thread doing
//     the disk work.
// Counters: ciplak_ms, ekran_ms (medians), oran = ekran / ciplak; kayit_us. The
// ratios are printed again as the last lines.
#include "ayar.h"
#include "bekle.h"
#include "izleme.h"
#include "kimlik.h"
#include "mpv_kareler.h"
#include "sessiz_oturum.h"
#include "oynatici_ekran.h"
#include "pencere.h"
#include "sahte_oynatici.h"
#include "tercihler.h"
#include "veri.h"
#include "yerel_operator.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <clocale>
#include <cstdio>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

constexpr int sinirMs = 20000;
constexpr double sicrama = 60; // seconds ahead

std::vector<std::string> s_oranlar; // printed last

bool yukle()
{
    static std::unique_ptr<YerelOperator> op;
    if (!op) {
        op = std::make_unique<YerelOperator>();
        if (!op->baslat(120000) || !op->medyaBekle())
            return false;
        Json::Deger giris = Json::Deger::object();
        giris["domain"] = Json::stdMetin(op->panelAdresi().toString());
        giris["username"] = Json::stdMetin(op->kullanici());
        giris["password"] = Json::stdMetin(op->sifre());
        bekle(Veri::ortak().yukle(giris));
    }
    return true;
}

QString filmAdresi()
{
    return Veri::ortak().istemci()->filmAdresi(QString::number(DemoKatalog::film), u"mp4"_s);
}

double ortalama(const std::vector<double> &v)
{
    return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
}

// Waits until `kosul` holds when a new frame has been drawn.
template <typename K>
bool kareBekle(Kareler &kareler, K kosul, const std::function<void()> &olaylar = {})
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < sinirMs) {
        if (olaylar)
            olaylar();
        if (kareler.ciz() && kosul())
            return true;
        olayBekle();
    }
    return false;
}

// A bare session with the options the film player's session has.
struct Ciplak {
    mpv_handle *h = nullptr;
    std::unique_ptr<Kareler> kareler;
    bool yuklendi = false;
    double konum = 0;

    Ciplak()
    {
        h = mpv_create();
        for (const auto &[ad, deger] : {std::pair{"vo", "libmpv"},
                                        {"ao", "null"},
                                        {"ytdl", "no"},
                                        {"config", "no"},
                                        {"idle", "yes"},
                                        {"keep-open", "yes"},
                                        {"demuxer-max-bytes", "67108864"},
                                        {"demuxer-max-back-bytes", "67108864"}})
            mpv_set_option_string(h, ad, deger);
        mpv_initialize(h);
        mpv_observe_property(h, 1, "time-pos", MPV_FORMAT_DOUBLE);
        mpv_set_property_string(h, "user-agent", "Tovarin.Mac.1.2.1");
        kareler = std::make_unique<Kareler>(h);
    }
    ~Ciplak()
    {
        kareler.reset();
        mpv_terminate_destroy(h);
    }
    void olaylar()
    {
        while (mpv_event *o = mpv_wait_event(h, 0)) {
            if (o->event_id == MPV_EVENT_NONE)
                break;
            if (o->event_id == MPV_EVENT_FILE_LOADED)
                yuklendi = true;
            if (o->event_id == MPV_EVENT_PROPERTY_CHANGE) {
                const auto *p = static_cast<mpv_event_property *>(o->data);
                konum = p->format == MPV_FORMAT_DOUBLE ? *static_cast<double *>(p->data) : 0;
            }
        }
    }
};

// The screen with its real session, drawing into a software render context.
struct EkranOturumu {
    MpvOturumu *oturum = nullptr;
    std::unique_ptr<Kareler> kareler;
    OynaticiEkran *ekran = nullptr;
    bool yuklendi = false;

    EkranOturumu()
    {
        ekran = new OynaticiEkran(
            {Izleme::ortak(), Ayar::ortak(), Pencere::ortak()},
            [this](const OynaticiIstegi &istek, QObject *ust) -> Oynatici * {
                oturum = new MpvOturumu(sessizAyar(istek, MpvAyari::Cikis::Yuzey), ust);
                kareler = std::make_unique<Kareler>(oturum->tutamac()->h());
                QObject::connect(oturum, &Oynatici::acilisBitti, oturum, [this](quint64, bool b) { yuklendi = b; });
                oturum->cizimHazir();
                return oturum;
            },
            {Parca{filmAdresi(), u"Film"_s, {}, u"f%1"_s.arg(DemoKatalog::film)}}, 0, std::nullopt);
    }
    ~EkranOturumu()
    {
        kareler.reset(); // the render context goes before its engine
        delete ekran;
    }
};

void BM_AcilisVeSarma(benchmark::State &durum)
{
    if (!yukle()) {
        durum.SkipWithError("the local operator did not start");
        return;
    }
    std::vector<double> ciplakAcilis, ekranAcilis, ciplakSarma, ekranSarma;
    const QByteArray adres = filmAdresi().toUtf8();
    int tur = 0;
    for (auto _ : durum) {
        // Turn about: each goes first in every other round, so neither
        // always finds the server's caches warm.
        const auto ciplakTur = [&]() -> bool {
            QElapsedTimer t;
            t.start();
            Ciplak c;
            const char *komut[] = {"loadfile", adres.constData(), "replace", nullptr};
            mpv_command_async(c.h, 0, komut);
            if (!kareBekle(
                    *c.kareler, [&] { return c.yuklendi; }, [&] { c.olaylar(); })) {
                durum.SkipWithError("bare: no first frame");
                return false;
            }
            ciplakAcilis.push_back(double(t.nsecsElapsed()) / 1e6);
            kareBekle(
                *c.kareler, [&] { return c.konum > 3; }, [&] { c.olaylar(); });
            const double hedef = c.konum + sicrama;
            t.restart();
            const QByteArray h = QByteArray::number(hedef, 'f', 3);
            const char *sar[] = {"seek", h.constData(), "absolute", nullptr};
            mpv_command_async(c.h, 0, sar);
            if (!kareBekle(
                    *c.kareler, [&] { return c.konum >= hedef - 0.5; }, [&] { c.olaylar(); })) {
                durum.SkipWithError("bare: no frame after the seek");
                return false;
            }
            ciplakSarma.push_back(double(t.nsecsElapsed()) / 1e6);
            return true;
        };
        const auto ekranTur = [&]() -> bool {
            QElapsedTimer t;
            t.start();
            EkranOturumu e;
            if (!kareBekle(*e.kareler, [&] { return e.yuklendi; })) {
                durum.SkipWithError("screen: no first frame");
                return false;
            }
            ekranAcilis.push_back(double(t.nsecsElapsed()) / 1e6);
            kareBekle(*e.kareler, [&] { return e.oturum->konum() > 3; });
            const double hedef = e.oturum->konum() + sicrama;
            t.restart();
            e.ekran->tus(Qt::Key_Right, Qt::ShiftModifier, false);
            if (!kareBekle(*e.kareler, [&] { return e.oturum->konum() >= hedef - 0.5; })) {
                durum.SkipWithError("screen: no frame after the seek");
                return false;
            }
            ekranSarma.push_back(double(t.nsecsElapsed()) / 1e6);
            return true;
        };
        const bool tamam = tur++ % 2 == 0 ? ciplakTur() && ekranTur() : ekranTur() && ciplakTur();
        if (!tamam)
            break;
        durum.SetIterationTime((ekranAcilis.empty() ? 0 : ekranAcilis.back()) / 1e3);
    }
    const auto yaz = [&](const char *ad, const std::vector<double> &c, const std::vector<double> &e) {
        const double oran = ortanca(c) > 0 ? ortanca(e) / ortanca(c) : 0;
        durum.counters[std::string(ad) + "_ciplak_ms"] = ortanca(c);
        durum.counters[std::string(ad) + "_ekran_ms"] = ortanca(e);
        durum.counters[std::string(ad) + "_oran"] = oran;
        char satir[200];
        std::snprintf(satir, sizeof satir, "%s (median of %zu): screen %.1f ms / bare libmpv %.1f ms = %.3f", ad,
                      e.size(), ortanca(e), ortanca(c), oran);
        s_oranlar.emplace_back(satir);
    };
    yaz("acilis", ciplakAcilis, ekranAcilis);
    yaz("sarma", ciplakSarma, ekranSarma);
}
BENCHMARK(BM_AcilisVeSarma)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(16);

// The periodic save, as the UI thread pays for it.
void BM_KonumKaydi(benchmark::State &durum)
{
    for (int i = 0; i < Izleme::konumSiniri; ++i)
        Izleme::ortak().konumYaz(u"f%1"_s.arg(100000 + i), std::chrono::seconds(100 + i), std::chrono::seconds(6000));
    SahteOynatici *o = nullptr;
    OynaticiEkran e(
        {Izleme::ortak(), Ayar::ortak(), Pencere::ortak()},
        [&o](const OynaticiIstegi &istek, QObject *ust) -> Oynatici * {
            o = new SahteOynatici(istek, ust);
            return o;
        },
        {Parca{u"http://x/movie/a/b/1.mp4"_s, u"Film"_s, {}, u"f1"_s}}, 0, std::nullopt);
    o->acilisBitir(true);
    o->sureBildir(6000);
    std::vector<double> us;
    double konum = 10;
    for (auto _ : durum) {
        o->konumBildir(konum += 10);
        QElapsedTimer t;
        t.start();
        e.kayitZamani();
        us.push_back(double(t.nsecsElapsed()) / 1e3);
    }
    std::sort(us.begin(), us.end());
    durum.counters["kayit_us"] = ortalama(us);
    durum.counters["p95_us"] = us.empty() ? 0 : us[size_t(double(us.size()) * 0.95)];
    char satir[160];
    std::snprintf(satir, sizeof satir, "position save on the UI thread: %.1f us (p95 %.1f us), limit 100 us",
                  ortalama(us), us.empty() ? 0 : us[size_t(double(us.size()) * 0.95)]);
    s_oranlar.emplace_back(satir);
    TercihDeposu::kapat();
}
BENCHMARK(BM_KonumKaydi)->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication uygulama(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // libmpv requires it
    QTemporaryDir dizin;
    TercihDeposu::varsayilanDosyaAyarla(dizin.filePath(u"t.sqlite"_s));
    bekle(Kimlik::hazirla());
    bekle(Izleme::ortak().yukle());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const std::string &s : s_oranlar)
        std::printf("%s\n", s.c_str());
    return 0;
}

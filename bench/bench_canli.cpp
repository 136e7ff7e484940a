// The live TV screen, measured:
//   - zap time: from the Page Down key to the first picture of the new
//     channel drawn (software render API, 320x180), against the same two
//     channels of the local operator opened by a bare libmpv session with the
//     engine's default options, in rounds turn about in the same run;
//   - the name filter of the list of all channels over the scale catalogue
//     (60,000 channels), per keystroke of typed and erased queries;
//   - building the lists when the screen opens on that catalogue.
// Counters: zap_ms (mean), p95_ms, en_uzun_ms; for the screen's zap, tus_ms
// is the key's handling on the UI thread up to the engine's open command.
// The ratio of the zap medians, screen / bare, is printed last.
#include "bekle.h"
#include "canli.h"
#include "duzen.h"
#include "ayar.h"
#include "epg.h"
#include "pencere.h"
#include "kimlik.h"
#include "mpv_kareler.h"
#include "sessiz_oturum.h"
#include "panel.h"
#include "sahte_oynatici.h"
#include "tercihler.h"
#include "veri.h"
#include "yerel_operator.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <algorithm>
#include <clocale>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// The screen over the program's own stores, which yukle fills.
CanliEkran::Baglam baglam()
{
    return {Veri::ortak(), Duzen::ortak(), Epg::ortak(), Ayar::ortak(), Pencere::ortak()};
}

Json::Deger girisi(YerelOperator &op)
{
    Json::Deger giris = Json::Deger::object();
    giris["domain"] = Json::stdMetin(op.panelAdresi().toString());
    giris["username"] = Json::stdMetin(op.kullanici());
    giris["password"] = Json::stdMetin(op.sifre());
    return giris;
}

// The catalogue of the demo operator (zapping) or the scale one (lists).
bool yukle(bool buyuk)
{
    static std::unique_ptr<YerelOperator> demo, olcek;
    auto &op = buyuk ? olcek : demo;
    if (!op) {
        YerelOperator::Secenekler s;
        s.buyuk = buyuk;
        op = std::make_unique<YerelOperator>(s);
        if (!op->baslat(120000) || !op->medyaBekle())
            return false;
    }
    bekle(Veri::ortak().yukle(girisi(*op)));
    return true;
}

struct Sure {
    double ort = 0, p95 = 0, enUzun = 0;
};

Sure ozet(std::vector<double> ms)
{
    Sure s;
    if (ms.empty())
        return s;
    std::sort(ms.begin(), ms.end());
    for (double m : ms)
        s.ort += m;
    s.ort /= double(ms.size());
    s.p95 = ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.95))];
    s.enUzun = ms.back();
    return s;
}

void sayaclar(benchmark::State &durum, const Sure &s, const char *ad = "zap_ms")
{
    durum.counters[ad] = s.ort;
    durum.counters["p95_ms"] = s.p95;
    durum.counters["en_uzun_ms"] = s.enUzun;
}

// The two channels zapped between: the first two of the demo's news list.
QString kanalAdresi(int i)
{
    return Veri::ortak().istemci()->yayinAdresi(*Veri::ortak().kanal(QString::number(13 + i)));
}

constexpr int dinlenmeMs = 800; // a viewer looks at a channel for a moment before zapping on
constexpr int turSayisi = 4;    // rounds of each, turn about
constexpr int turZapi = 8;      // zaps per round

// Every zap of every round, for the ratio printed last.
std::vector<double> s_ciplakZaplar, s_ekranZaplar;

// The first picture of the new channel. Once the old channel has ended the
// engine draws its last picture again (and the new open has loaded long
// before its first frame is decoded), so a frame counts only when the new
// open has loaded and its picture differs from the frame drawn before it and
// is not black.
class YeniKare
{
public:
    explicit YeniKare(Kareler &kareler)
        : m_kareler(kareler)
    {}

    // Draws what is waiting; true when it was a picture of the new channel.
    bool ciz(bool yuklendi)
    {
        if (!m_kareler.ciz())
            return false;
        const QByteArray &resim = m_kareler.resim();
        bool farkli = false, renkli = false;
        for (qsizetype i = 0; i + 3 < resim.size(); i += 4) {
            for (qsizetype j = i; j < i + 3; ++j) {
                farkli = farkli || resim[j] != m_onceki[j];
                renkli = renkli || uchar(resim[j]) > 40;
            }
        }
        m_onceki = resim;
        return yuklendi && farkli && renkli;
    }

private:
    Kareler &m_kareler;
    QByteArray m_onceki{320 * 180 * 4, '\0'};
};

void BM_CiplakMpvZap(benchmark::State &durum)
{
    if (!yukle(false)) {
        durum.SkipWithError("the local operator did not start");
        return;
    }
    mpv_handle *h = mpv_create();
    mpv_set_option_string(h, "vo", "libmpv");
    mpv_set_option_string(h, "ao", "null");
    mpv_set_option_string(h, "ytdl", "no");
    mpv_set_option_string(h, "config", "no");
    mpv_initialize(h);
    mpv_set_property_string(h, "user-agent", "Tovarin.Mac.1.2.1");
    std::vector<double> sureler;
    {
        Kareler kareler(h);
        YeniKare yeni(kareler);
        bool yuklendi = false;
        const auto ac = [&](int i) {
            yuklendi = false;
            const QByteArray adres = kanalAdresi(i).toUtf8();
            const char *komut[] = {"loadfile", adres.constData(), "replace", nullptr};
            mpv_command_async(h, 0, komut);
        };
        const auto olaylar = [&] {
            while (mpv_event *o = mpv_wait_event(h, 0)) {
                if (o->event_id == MPV_EVENT_NONE)
                    break;
                if (o->event_id == MPV_EVENT_FILE_LOADED)
                    yuklendi = true;
            }
        };
        const auto bekleKare = [&] {
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 15000) {
                olaylar();
                if (yeni.ciz(yuklendi))
                    return true;
                olayBekle();
            }
            return false;
        };
        int i = 0;
        ac(i);
        if (!bekleKare()) {
            durum.SkipWithError("no first frame");
        } else {
            for (auto _ : durum) {
                QElapsedTimer t;
                t.start();
                while (t.elapsed() < dinlenmeMs) {
                    olaylar();
                    yeni.ciz(true);
                    olayBekle();
                }
                i = 1 - i;
                QElapsedTimer sure;
                sure.start();
                ac(i);
                if (!bekleKare()) {
                    durum.SkipWithError("no frame of the new channel");
                    break;
                }
                sureler.push_back(double(sure.nsecsElapsed()) / 1e6);
                durum.SetIterationTime(double(sure.nsecsElapsed()) / 1e9);
            }
        }
    }
    mpv_terminate_destroy(h);
    sayaclar(durum, ozet(sureler));
    s_ciplakZaplar.insert(s_ciplakZaplar.end(), sureler.begin(), sureler.end());
}

// The screen itself: the key goes through the key map, the zap rule and the
// play sequence (history, guide request, readout, interlace watch) into its
// session.
void BM_CanliEkranZap(benchmark::State &durum)
{
    if (!yukle(false)) {
        durum.SkipWithError("the local operator did not start");
        return;
    }
    MpvOturumu *oturum = nullptr;
    std::unique_ptr<Kareler> kareler;
    auto *e
        = new CanliEkran(baglam(), u"13"_s, QString(), [&](const OynaticiIstegi &istek, QObject *ust) -> Oynatici * {
              oturum = new MpvOturumu(sessizAyar(istek, MpvAyari::Cikis::Yuzey), ust);
              kareler = std::make_unique<Kareler>(oturum->tutamac()->h());
              oturum->cizimHazir();
              return oturum;
          });
    YeniKare yeni(*kareler);
    std::vector<double> sureler, tusSureleri;
    quint64 beklenen = oturum->sonAcilis();
    bool yuklendi = false;
    QObject::connect(oturum, &Oynatici::acilisBitti, oturum, [&](quint64 no, bool basarili) {
        if (no == beklenen && basarili)
            yuklendi = true;
    });
    const auto bekleKare = [&] {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 15000) {
            if (yeni.ciz(yuklendi))
                return true;
            olayBekle();
        }
        return false;
    };
    if (!bekleKare()) {
        durum.SkipWithError("no first frame");
    } else {
        int adim = 1;
        for (auto _ : durum) {
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < dinlenmeMs) {
                yeni.ciz(true);
                olayBekle();
            }
            yuklendi = false;
            beklenen = oturum->sonAcilis() + 1;
            QElapsedTimer sure;
            sure.start();
            e->tus(adim > 0 ? Qt::Key_PageDown : Qt::Key_PageUp, 0, false);
            tusSureleri.push_back(double(sure.nsecsElapsed()) / 1e6); // the screen's own share
            adim = -adim;
            if (!bekleKare()) {
                durum.SkipWithError("no frame of the new channel");
                break;
            }
            sureler.push_back(double(sure.nsecsElapsed()) / 1e6);
            durum.SetIterationTime(double(sure.nsecsElapsed()) / 1e9);
        }
    }
    kareler.reset(); // the render context goes before its engine
    delete e;
    sayaclar(durum, ozet(sureler));
    durum.counters["tus_ms"] = ozet(tusSureleri).ort;
    s_ekranZaplar.insert(s_ekranZaplar.end(), sureler.begin(), sureler.end());
}

// Rounds of the two turn about, each going first in every other round, so
// that a slow stretch of the shared machine falls on both.
void zapTurlariniKaydet()
{
    for (int tur = 1; tur <= turSayisi; ++tur) {
        const auto kaydet = [tur](const char *ad, void (*olcum)(benchmark::State &)) {
            benchmark::RegisterBenchmark((std::string(ad) + "/tur:" + std::to_string(tur)).c_str(), olcum)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(turZapi);
        };
        if (tur % 2) {
            kaydet("BM_CiplakMpvZap", &BM_CiplakMpvZap);
            kaydet("BM_CanliEkranZap", &BM_CanliEkranZap);
        } else {
            kaydet("BM_CanliEkranZap", &BM_CanliEkranZap);
            kaydet("BM_CiplakMpvZap", &BM_CiplakMpvZap);
        }
    }
}

Oynatici *sahte(const OynaticiIstegi &istek, QObject *ust)
{
    return new SahteOynatici(istek, ust);
}

// Typing a query into the field of the list of all channels, letter by
// letter, then erasing it: each keystroke is one filter run and one rebuilt
// list.
void BM_AdSuzgeci(benchmark::State &durum)
{
    if (!yukle(true)) {
        durum.SkipWithError("the local operator did not start");
        return;
    }
    std::vector<double> sureler;
    qsizetype kanal = 0;
    for (auto _ : durum) {
        CanliEkran e(baglam(), QString(), QString(), &sahte);
        e.ara(); // selects the list of all channels
        kanal = e.liste()->kanalListesi().size();
        for (const QString &sorgu : {u"kapadokya"_s, u"ist"_s, u"şimşek 4"_s, u"paket"_s, u"ÇAĞ"_s}) {
            QStringList adimlar;
            for (qsizetype i = 1; i <= sorgu.size(); ++i)
                adimlar << sorgu.left(i);
            for (qsizetype i = sorgu.size() - 1; i >= 0; --i)
                adimlar << sorgu.left(i);
            for (const QString &metin : std::as_const(adimlar)) {
                QElapsedTimer t;
                t.start();
                e.sorguDegis(metin);
                sureler.push_back(double(t.nsecsElapsed()) / 1e6);
            }
        }
    }
    sayaclar(durum, ozet(sureler), "tus_ms");
    durum.counters["kanal"] = double(kanal);
}
BENCHMARK(BM_AdSuzgeci)->Iterations(3)->Unit(benchmark::kMillisecond);

// Opening the screen on the scale catalogue: the category list, the
// position on the last channel and its list, the first play.
void BM_ListeKurulumu(benchmark::State &durum)
{
    if (!yukle(true)) {
        durum.SkipWithError("the local operator did not start");
        return;
    }
    // The last channel is one of the large packages, as after a day of use.
    Duzen::ortak().izlendi(Veri::ortak().kanallar().at(Veri::ortak().kanallar().size() / 2).sid);
    std::vector<double> sureler, tumSureler;
    for (auto _ : durum) {
        QElapsedTimer t;
        t.start();
        CanliEkran e(baglam(), QString(), QString(), &sahte);
        sureler.push_back(double(t.nsecsElapsed()) / 1e6);
        durum.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        // The list of all channels, as Ctrl+F shows it.
        QElapsedTimer t2;
        t2.start();
        e.ara();
        tumSureler.push_back(double(t2.nsecsElapsed()) / 1e6);
    }
    sayaclar(durum, ozet(sureler), "acilis_ms");
    durum.counters["tumu_ms"] = ozet(tumSureler).ort;
    durum.counters["kanal"] = double(Veri::ortak().kanallar().size());
}
BENCHMARK(BM_ListeKurulumu)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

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
    bekle(Duzen::ortak().yukle());
    zapTurlariniKaydet();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!s_ciplakZaplar.empty() && !s_ekranZaplar.empty()) {
        const double ciplak = ortanca(s_ciplakZaplar), ekran = ortanca(s_ekranZaplar);
        std::printf("zap (medians of %zu and %zu): screen %.1f ms / bare libmpv %.1f ms = %.3f\n", s_ekranZaplar.size(),
                    s_ciplakZaplar.size(), ekran, ciplak, ekran / ciplak);
    }
    return 0;
}

// Long use under a bad network, compressed into half an hour: the real
// program in a real window against the local operator, zapping through the
// live channels every few seconds while the operator makes some of the
// opened streams stall, end early, drop, trickle, fail or answer late; the
// guide opens now and then and operator messages arrive and are closed.
//
// Reports:
//  - faults injected and recovered, and the reopens made inside and outside
//    a fault's window (goal: every fault recovered, no reopen without one);
//  - resident memory at the start, after the first minutes and at the end
//    (goal: under 10 % growth after the first minutes);
//  - open file descriptors and threads at the start and the end, both
//    measured while one channel plays with no fault (goal: equal);
//  - the UI thread's longest stall (a 2 ms probe; goal: under 100 ms);
//  - crashes (goal: none): the walk runs in a child process, so a crash is
//    counted rather than ending the benchmark.
//
//   bench_dayanim [--kisa]    30 minutes; --kisa: 3 minutes
//
// Without a display it runs itself under xvfb-run. Prints, last, each figure
// against its goal.
#include "bellek.h"
#include "gezgin.h"
#include "canli.h"
#include "kimlik.h"
#include "main.h"
#include "tercihler.h"
#include "yerel_operator.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QJsonObject>
#include <QKeyEvent>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>
#include <QCoroTask>
#include <QCoroTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <type_traits>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr double buyumeHedefi = 10;     // % resident growth after the first minutes
constexpr qint64 takilmaHedefiMs = 100; // longest UI-thread stall
constexpr auto iyilesmeSiniri = 90s;    // a fault not recovered by then counts as lost

struct Olcu {
    double rssMb = 0;
    int fd = 0;
    int is = 0;
};

Olcu olc()
{
    return {Bellek::durum("VmRSS:") / 1024.0,
            int(QDir(u"/proc/self/fd"_s).entryList(QDir::Files | QDir::System).size()), int(Bellek::durum("Threads:"))};
}

void tus(QWindow *pencere, int kod)
{
    QKeyEvent basis(QEvent::KeyPress, kod, Qt::NoModifier);
    QGuiApplication::sendEvent(pencere, &basis);
    QKeyEvent birakis(QEvent::KeyRelease, kod, Qt::NoModifier);
    QGuiApplication::sendEvent(pencere, &birakis);
}

QCoro::Task<> uyu(std::chrono::milliseconds sure)
{
    QTimer t;
    t.setSingleShot(true);
    t.start(sure);
    co_await t;
}

// One kind of fault on the next opened live stream, and whether getting over
// it takes a new request (a reconnection of the network layer within the
// open, or a reopen by the program).
struct Ariza {
    const char *tur;
    qint64 deger;
    bool yenidenIster;
    const char *ad;
};

// A live channel here sends about 60 kB a second: 300 kB is five seconds.
constexpr Ariza arizalar[] = {
    {"takil", 300000, true, "stall after 5 s"}, {"kesik", 300000, true, "cut after 5 s"},
    {"kopar", 0, true, "connection dropped"},   {"yavas", 4000, true, "trickle at 4 kB/s"},
    {"durum", 503, true, "HTTP 503"},           {"gecikme", 2500, false, "answer 2.5 s late"},
};

// Runs a call to the local operator (a blocking HTTP exchange) on a pool
// thread, so that the UI thread's stalls measured here are the program's.
// A plain function handing back the future, not a coroutine: GCC 12
// destroys a temporary closure handed to a coroutine twice.
template <typename F>
QFuture<std::invoke_result_t<F>> arkada(F f)
{
    return QtConcurrent::run(std::move(f));
}

class Yuruyus : public QObject
{
public:
    Yuruyus(YerelOperator &op, std::chrono::seconds sure, std::chrono::seconds ilkDakikalar)
        : m_op(op)
        , m_sure(sure)
        , m_ilkDakikalar(ilkDakikalar)
    {
        // The UI thread's stalls: a timer meant to fire every 2 ms.
        m_sonda.setTimerType(Qt::PreciseTimer);
        connect(&m_sonda, &QTimer::timeout, this, [this] {
            const qint64 takilma = m_nabiz.restart() - 2;
            m_enUzunTakilma = std::max(m_enUzunTakilma, takilma);
            if (takilma >= takilmaHedefiMs) {
                ++m_uzunTakilmalar;
                std::fprintf(stderr, "dayanim: %5.1f s zap %d: the UI thread stalled %lld ms\n",
                             m_saat.elapsed() / 1000.0, m_zap, static_cast<long long>(takilma));
            }
        });
    }

    // The live screen's developer log of its own reopens.
    void yenidenAcildi() { ++m_programAcilisi; }

    QCoro::Task<bool> yuru(QQuickWindow *pencere);
    void rapor() const;

private:
    CanliEkran *canli() const { return qobject_cast<CanliEkran *>(Gezgin::ortak().ustteki()); }
    QCoro::Task<bool> bekle(std::function<bool()> kosul, std::chrono::milliseconds sure);
    // Until the playing stream has moved on by `saniye` seconds.
    QCoro::Task<bool> oynamayiBekle(double saniye, std::chrono::milliseconds sure);
    QCoro::Task<qint64> istekler(); // live opens the operator has seen
    QCoro::Task<> diyaloglariKapat(QQuickWindow *pencere);
    QCoro::Task<> arizaliZap(QQuickWindow *pencere, const Ariza &ariza);
    void iz(const char *olay) const;

    YerelOperator &m_op;
    const std::chrono::seconds m_sure;
    const std::chrono::seconds m_ilkDakikalar;
    QTimer m_sonda;
    QElapsedTimer m_nabiz;
    qint64 m_enUzunTakilma = 0;
    int m_uzunTakilmalar = 0; // stalls over the goal
    QElapsedTimer m_saat;

    int m_zap = 0;
    int m_ariza = 0;
    int m_iyilesen = 0;
    QStringList m_kayiplar;
    qint64 m_ilkIstek = 0;
    qint64 m_sonIstek = 0;
    qint64 m_arizadaYeniden = 0; // new requests within the faults' windows
    int m_programAcilisi = 0;
    int m_rehber = 0;
    int m_mesaj = 0;
    int m_diyalog = 0;
    Olcu m_bas, m_ilk, m_son;
    QHash<QString, qint64> m_ilkHaritalar, m_sonHaritalar;
    double m_tepeMb = 0;
    qint64 m_gecenSn = 0;
};

// A line on standard error for each step, to follow a walk that went wrong.
void Yuruyus::iz(const char *olay) const
{
    const CanliEkran *e = canli();
    const Oynatici *o = e ? e->oynaticiVarsa() : nullptr;
    std::fprintf(stderr, "dayanim: %5.1f s zap %d %s: channel %s position %.1f playing %d reopening %d\n",
                 m_saat.elapsed() / 1000.0, m_zap, olay, e ? qPrintable(e->oynayanSid()) : "-", o ? o->konum() : -1.0,
                 o ? int(o->caliyor()) : -1, e ? int(e->oynatma()->baglaniyor()) : -1);
}

QCoro::Task<bool> Yuruyus::bekle(std::function<bool()> kosul, std::chrono::milliseconds sure)
{
    const QDeadlineTimer son(sure);
    while (!kosul()) {
        if (son.hasExpired())
            co_return false;
        co_await uyu(100ms);
    }
    co_return true;
}

QCoro::Task<bool> Yuruyus::oynamayiBekle(double saniye, std::chrono::milliseconds sure)
{
    double once = -1;
    double ilerleme = 0;
    co_return co_await bekle(
        [&] {
            CanliEkran *e = canli();
            Oynatici *o = e ? e->oynaticiVarsa() : nullptr;
            if (!o || !o->caliyor() || e->oynatma()->baglaniyor()) {
                once = -1;
                ilerleme = 0;
                return false;
            }
            if (once >= 0 && o->konum() > once && o->konum() - once < 1)
                ilerleme += o->konum() - once;
            once = o->konum();
            return ilerleme >= saniye;
        },
        sure);
}

QCoro::Task<qint64> Yuruyus::istekler()
{
    YerelOperator &op = m_op;
    const QJsonObject durum = co_await arkada([&op] { return op.durum(); });
    co_return durum.value(u"canli_istek"_s).toInteger(-1);
}

QCoro::Task<> Yuruyus::diyaloglariKapat(QQuickWindow *pencere)
{
    for (int i = 0; i < 10 && Gezgin::ortak().diyalogAcik(); ++i) {
        tus(pencere, i < 5 ? Qt::Key_Return : Qt::Key_Escape);
        co_await uyu(300ms);
    }
}

// A zap whose stream meets `ariza`: recovered when, after the new request
// the fault needs, the channel plays on.
QCoro::Task<> Yuruyus::arizaliZap(QQuickWindow *pencere, const Ariza &ariza)
{
    ++m_ariza;
    YerelOperator &op = m_op;
    const QString tur = QString::fromLatin1(ariza.tur);
    const qint64 deger = ariza.deger;
    // One rule for the next live stream opened: the zap's own. The call is
    // named first: a temporary closure in an awaited expression is destroyed
    // twice by GCC 12, and this one holds a text.
    const auto kural = [&op, tur, deger] { return op.arizaEkle(u"^/live/"_s, tur, deger, 1); };
    co_await arkada(kural);
    const qint64 once = co_await istekler();
    QElapsedTimer sure;
    sure.start();
    tus(pencere, Qt::Key_PageDown);
    iz(ariza.tur);

    bool tamam = true;
    double yeniden = -1;
    if (ariza.yenidenIster) {
        tamam = false;
        while (sure.elapsed() < std::chrono::milliseconds(iyilesmeSiniri).count()) {
            if (co_await istekler() > once + 1) {
                tamam = true;
                yeniden = sure.elapsed() / 1000.0;
                break;
            }
            co_await uyu(250ms);
        }
    }
    tamam = tamam && co_await oynamayiBekle(3, iyilesmeSiniri);
    // A late answer must not be followed by a reconnection: watch a while.
    if (tamam && !ariza.yenidenIster)
        co_await oynamayiBekle(8, 20s);
    m_arizadaYeniden += co_await istekler() - once - 1;
    iz(tamam ? "recovered" : "lost");
    if (tamam) {
        ++m_iyilesen;
        std::printf("zap %d, %s: new request after %.1f s, playing again after %.1f s\n", m_zap, ariza.ad, yeniden,
                    sure.elapsed() / 1000.0);
    } else {
        m_kayiplar << QString::fromLatin1(ariza.ad);
        std::printf("zap %d, %s: not recovered in %lld s\n", m_zap, ariza.ad,
                    static_cast<long long>(iyilesmeSiniri.count()));
    }
}

QCoro::Task<bool> Yuruyus::yuru(QQuickWindow *pencere)
{
    m_saat.start();
    // Home, then live TV ("Kanallar" has the focus).
    if (!co_await bekle(
            [] { return Gezgin::ortak().ustteki() && Gezgin::ortak().ustteki()->gorunum() == u"AnaEkrani"; }, 60s)) {
        std::fprintf(stderr, "the home screen did not come\n");
        co_return false;
    }
    tus(pencere, Qt::Key_Return);
    if (!co_await bekle([this] { return canli() != nullptr; }, 30s) || !co_await oynamayiBekle(3, 60s)) {
        std::fprintf(stderr, "live TV did not start\n");
        co_return false;
    }
    m_bas = olc();
    m_ilk = m_bas;
    m_ilkIstek = co_await istekler();
    m_saat.start();
    bool ilkAlindi = false;
    m_nabiz.start();
    m_sonda.start(2);

    QElapsedTimer sonMesaj;
    sonMesaj.start();
    while (m_saat.elapsed() < std::chrono::milliseconds(m_sure).count()) {
        if (!ilkAlindi && m_saat.elapsed() >= std::chrono::milliseconds(m_ilkDakikalar).count()) {
            m_ilk = olc();
            m_ilkHaritalar = Bellek::haritalar();
            ilkAlindi = true;
        }
        m_tepeMb = std::max(m_tepeMb, olc().rssMb);
        if (Gezgin::ortak().diyalogAcik()) {
            ++m_diyalog;
            co_await diyaloglariKapat(pencere);
        }
        if (sonMesaj.elapsed() > 75000) {
            YerelOperator &op = m_op;
            co_await arkada([&op] {
                return op.mesajGonder(Kimlik::mac(), u"Bakım"_s,
                                      u"Yayınlarımız bu gece 02:00-03:00 arasında kesilecektir."_s);
            });
            ++m_mesaj;
            sonMesaj.restart();
        }

        ++m_zap;
        if (m_zap % 3 == 0) {
            co_await arizaliZap(pencere, arizalar[(m_zap / 3 - 1) % std::size(arizalar)]);
        } else {
            tus(pencere, Qt::Key_PageDown);
            iz("zap");
            if (!co_await oynamayiBekle(2, 30s))
                std::printf("zap %d: the channel did not play in 30 s\n", m_zap);
        }
        if (m_zap % 7 == 0) {
            tus(pencere, Qt::Key_G);
            co_await uyu(1500ms);
            tus(pencere, Qt::Key_Escape);
            ++m_rehber;
        }
        co_await uyu(1500ms);
    }
    m_sonda.stop();
    m_gecenSn = m_saat.elapsed() / 1000;
    // The end state as the start's: one channel playing, no fault pending.
    co_await diyaloglariKapat(pencere);
    co_await oynamayiBekle(3, 60s);
    co_await uyu(2s);
    m_son = olc();
    m_sonHaritalar = Bellek::haritalar();
    m_sonIstek = co_await istekler();
    co_return true;
}

void Yuruyus::rapor() const
{
    const double buyume = m_ilk.rssMb > 0 ? 100.0 * (m_son.rssMb - m_ilk.rssMb) / m_ilk.rssMb : 0;
    // Every zap opens once; what else the operator saw is a reconnection.
    const qint64 arizasiz = m_sonIstek - m_ilkIstek - m_zap - m_arizadaYeniden;
    std::printf("ran %lld s: %d zaps, %d guide openings, %d messages sent, %d dialogs closed\n",
                static_cast<long long>(m_gecenSn), m_zap, m_rehber, m_mesaj, m_diyalog);
    std::printf("faults injected %d, recovered %d%s%s\n", m_ariza, m_iyilesen,
                m_kayiplar.isEmpty() ? "" : "; not recovered: ", qPrintable(m_kayiplar.join(u", "_s)));
    std::printf("reconnections: %lld within a fault's window, %lld without a fault; the program reopened %d times "
                "(the rest are the network layer's own)\n",
                static_cast<long long>(m_arizadaYeniden), static_cast<long long>(arizasiz), m_programAcilisi);
    std::printf("resident memory: %.0f MB at the start, %.0f MB after %lld s, %.0f MB at the end, peak %.0f MB\n",
                m_bas.rssMb, m_ilk.rssMb, static_cast<long long>(m_ilkDakikalar.count()), m_son.rssMb, m_tepeMb);
    // Where the growth after the first minutes went, largest first.
    QList<std::pair<qint64, QString>> artislar;
    for (auto i = m_sonHaritalar.cbegin(); i != m_sonHaritalar.cend(); ++i)
        if (const qint64 fark = i.value() - m_ilkHaritalar.value(i.key()); fark >= 1024)
            artislar.append({fark, i.key()});
    std::sort(artislar.begin(), artislar.end(), std::greater<>());
    for (const auto &[fark, ad] : artislar.first(std::min<qsizetype>(artislar.size(), 6)))
        std::printf("  grew %+.1f MB: %s (%.1f MB now)\n", fark / 1024.0, qPrintable(ad),
                    m_sonHaritalar.value(ad) / 1024.0);
    std::printf("file descriptors %d -> %d, threads %d -> %d\n", m_bas.fd, m_son.fd, m_bas.is, m_son.is);
    std::printf("longest UI-thread stall: %lld ms; %d stalls of %lld ms or more\n",
                static_cast<long long>(m_enUzunTakilma), m_uzunTakilmalar, static_cast<long long>(takilmaHedefiMs));
    std::printf("SONUC recovered %d/%d, reconnections without a fault %lld, memory growth %.1f %% / %.0f %% goal: "
                "%.2f, longest stall %lld / %lld ms goal: %.2f, descriptors %+d, threads %+d\n",
                m_iyilesen, m_ariza, static_cast<long long>(arizasiz), buyume, buyumeHedefi, buyume / buyumeHedefi,
                static_cast<long long>(m_enUzunTakilma), static_cast<long long>(takilmaHedefiMs),
                double(m_enUzunTakilma) / double(takilmaHedefiMs), m_son.fd - m_bas.fd, m_son.is - m_bas.is);
}

Yuruyus *etkinYuruyus = nullptr;
QtMessageHandler oncekiIsleyici = nullptr;

int cocuk(int argc, char **argv, bool kisa)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each line to the parent as it is written
    uygulamadanOnceAyarla();
    QGuiApplication uygulama(argc, argv);
    uygulamaAyarla();

    QTemporaryDir dizin;
    YerelOperator op;
    if (!dizin.isValid() || !op.baslat(60000) || !op.medyaBekle()) {
        std::fprintf(stderr, "the local operator did not start\n");
        return 1;
    }
    qputenv("ZELVOR_PANEL", op.panelAdresi().toString().toUtf8());
    TercihDeposu::varsayilanDosyaAyarla(dizin.filePath(u"t.sqlite"_s));

    Yuruyus yuruyus(op, kisa ? 180s : 1800s, kisa ? 60s : 300s);
    etkinYuruyus = &yuruyus;
    oncekiIsleyici = qInstallMessageHandler([](QtMsgType tur, const QMessageLogContext &baglam, const QString &ileti) {
        if (etkinYuruyus && ileti.startsWith(u"canlı: yeniden bağlanılıyor"))
            etkinYuruyus->yenidenAcildi();
        if (oncekiIsleyici)
            oncekiIsleyici(tur, baglam, ileti);
    });

    Uygulama program;
    bool tamam = false;
    QCoro::connect(program.baslat(), &uygulama, [&](bool basladi) {
        if (!basladi) {
            std::fprintf(stderr, "start-up failed\n");
            QGuiApplication::exit(1);
            return;
        }
        QCoro::connect(yuruyus.yuru(program.pencere()), &uygulama, [&](bool bitti) {
            tamam = bitti;
            QGuiApplication::quit();
        });
    });
    const int sonuc = QGuiApplication::exec();
    etkinYuruyus = nullptr;
    if (sonuc != 0 || !tamam)
        return sonuc != 0 ? sonuc : 1;
    yuruyus.rapor();
    return 0;
}

// Runs the walk in a child, under xvfb-run when there is no display, and
// counts a crash of it.
int ebeveyn(int argc, char **argv, bool kisa)
{
    QCoreApplication uygulama(argc, argv);
    QStringList argumanlar{u"--cocuk"_s};
    if (kisa)
        argumanlar << u"--kisa"_s;
    QString program = QCoreApplication::applicationFilePath();
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        // The child's own status is written out before xvfb-run cleans up:
        // a clean-up that fails after a crash hides the crash in its status.
        argumanlar
            = QStringList{u"-a"_s, u"sh"_s, u"-c"_s, u"\"$0\" \"$@\"; echo \"CIKIS $?\""_s, program} + argumanlar;
        program = u"xvfb-run"_s;
    }
    // No sound card on a build machine: the engine's SDL output plays into
    // nothing instead of failing at every open.
    if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, argumanlar);
    QByteArray sonuc;
    int cikis = 0; // the child's status, when it ran under xvfb-run
    QObject::connect(&p, &QProcess::readyReadStandardOutput, &p, [&] {
        while (p.canReadLine()) {
            const QByteArray satir = p.readLine();
            if (satir.startsWith("SONUC "))
                sonuc = satir.mid(6).trimmed();
            else if (satir.startsWith("CIKIS "))
                cikis = satir.mid(6).trimmed().toInt();
            else
                std::fputs(satir.constData(), stdout);
        }
        std::fflush(stdout);
    });
    QObject::connect(&p, &QProcess::finished, &uygulama, [] { QCoreApplication::quit(); });
    if (!p.waitForStarted(10000)) {
        std::fprintf(stderr, "the walk could not be started\n");
        return 1;
    }
    QCoreApplication::exec();
    // A child ended by a signal shows in a status as 128+n.
    const bool coktu = p.exitStatus() == QProcess::CrashExit || p.exitCode() >= 128 || cikis >= 128;
    const int durum = p.exitStatus() == QProcess::CrashExit ? -1 : std::max(p.exitCode(), cikis);
    std::printf("crashes: %d%s\n", coktu ? 1 : 0, coktu ? qPrintable(u" (exit %1)"_s.arg(durum)) : "");
    if (sonuc.isEmpty()) {
        std::printf("the walk did not finish\n");
        return 1;
    }
    std::printf("%s, crashes %d\n", sonuc.constData(), coktu ? 1 : 0);
    return coktu ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    bool kisa = false;
    bool cocukMu = false;
    for (int i = 1; i < argc; ++i) {
        kisa = kisa || qstrcmp(argv[i], "--kisa") == 0;
        cocukMu = cocukMu || qstrcmp(argv[i], "--cocuk") == 0;
    }
    return cocukMu ? cocuk(argc, argv, kisa) : ebeveyn(argc, argv, kisa);
}

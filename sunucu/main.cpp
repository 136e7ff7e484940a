// tovarin_operator: the local operator (panel and stream server) for the
// demo run and the integration tests. See the README for the command line.
#include "sunucu.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

namespace {

// Goes to stderr, apart from the status lines that main prints on stdout. It does not end the
// program: the callers do, with code 0 after --help and 2 after a bad argument.
void kullanim()
{
    std::fprintf(stderr,
                 "usage: tovarin_operator [--demo] [--port N] [--host ADDR] [--data DIR] [--media DIR]\n"
                 "                        [--seed N] [--scale demo|large] [--mode open|registered] [--verbose]\n"
                 "  --demo          demo catalogue in open demo mode; prints the panel address for the client\n"
                 "  --port N        port to listen on (0 picks a free one); default 8787\n"
                 "  --host ADDR     address to listen on; default 127.0.0.1 (loopback only)\n"
                 "  --data DIR      SQLite store and published files; default $XDG_DATA_HOME/tovarin-operator\n"
                 "  --media DIR     generated media cache; default $XDG_CACHE_HOME/tovarin-operator\n"
                 "  --seed N        catalogue seed; default 1\n"
                 "  --scale S       demo (default) or large (60,000 channels, 200,000 movies, 30,000 series)\n"
                 "  --mode M        open (any device gets the demo account) or registered (devices by MAC and KEY)\n"
                 "  --verbose       one line per request on stderr (passwords masked)\n");
}

// A variable that is set but empty counts as unset, so an empty XDG_DATA_HOME still gives the
// fallback path and not one starting at the root folder.
std::string ortam(const char *ad, const std::string &yedek)
{
    const char *d = std::getenv(ad);
    return d && *d ? std::string(d) : yedek;
}

} // namespace

// Exit codes: 0 after SIGINT or SIGTERM, 1 when the address cannot be listened on or an exception
// arrives, 2 for a bad command line.
int main(int argc, char **argv)
{
    // Without this, writing to a connection the client has already closed would end the whole
    // process; now the write fails with EPIPE instead.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string ev = ortam("HOME", "/tmp");
    sunucu::Ayarlar a;
    // The defaults are filled in before the options are read, so --data and --media simply
    // overwrite them. With HOME=/home/x and no XDG variable this gives
    // /home/x/.local/share/tovarin-operator.
    a.veriDizini = ortam("XDG_DATA_HOME", ev + "/.local/share") + "/tovarin-operator";
    a.medyaDizini = ortam("XDG_CACHE_HOME", ev + "/.cache") + "/tovarin-operator";
    bool demo = false;
    bool modVerildi = false;
    for (int i = 1; i < argc; ++i) {
        const std::string s = argv[i];
        // Takes the value of the current option and moves the loop's own index past it. For
        // "--port 9000" the loop goes on after 9000; a missing value prints the usage and exits
        // with 2.
        auto deger = [&]() -> std::string {
            if (i + 1 >= argc) {
                kullanim();
                std::exit(2);
            }
            return argv[++i];
        };
        // std::stoi and std::stoull throw on text that is no number or is out of range; the
        // handler below turns that into the usage text and exit code 2.
        try {
            if (s == "--demo")
                demo = true;
            else if (s == "--verbose")
                a.gunluk = true;
            else if (s == "--port")
                a.port = std::stoi(deger());
            else if (s == "--host")
                a.adres = deger();
            else if (s == "--data")
                a.veriDizini = deger();
            else if (s == "--media")
                a.medyaDizini = deger();
            else if (s == "--seed")
                a.tohum = std::stoull(deger());
            else if (s == "--scale") {
                const std::string o = deger();
                if (o != "demo" && o != "large") {
                    kullanim();
                    return 2;
                }
                a.buyuk = o == "large";
            } else if (s == "--mode") {
                const std::string m = deger();
                if (m != "open" && m != "registered") {
                    kullanim();
                    return 2;
                }
                a.kayitli = m == "registered";
                // Remembered separately because the value of kayitli alone cannot tell an explicit
                // --mode from the default.
                modVerildi = true;
            } else if (s == "-h" || s == "--help") {
                kullanim();
                return 0;
            } else {
                kullanim();
                return 2;
            }
        } catch (const std::exception &) {
            kullanim();
            return 2;
        }
    }
    // Decided after the loop, so the order of the options does not matter: "--mode registered
    // --demo" and "--demo --mode registered" both stay registered.
    if (demo && !modVerildi)
        a.kayitli = false;

    // Signals are taken by one waiting thread, so every other thread runs
    // undisturbed and the shutdown is an ordinary call.
    sigset_t sinyaller;
    // The mask has to be set before Operator and the threads exist, as a new thread inherits it
    // from its creator. A thread with these signals unblocked could receive one with its default
    // action, which ends the process without durdur().
    sigemptyset(&sinyaller);
    sigaddset(&sinyaller, SIGINT);
    sigaddset(&sinyaller, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &sinyaller, nullptr);

    // Stdout into a pipe would be fully buffered; with line buffering a program that starts this
    // one sees each status line as soon as it is printed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        sunucu::Operator op(a);
        // The returned port is used from here on, not a.port, because with --port 0 only the
        // returned value names the port really chosen.
        const int port = op.bagla();
        if (port <= 0) {
            std::fprintf(stderr, "tovarin_operator: %s:%d dinlenemiyor\n", a.adres.c_str(), a.port);
            return 1;
        }
        const std::string panel = "http://127.0.0.1:" + std::to_string(port);
        std::printf("PANEL %s\n", panel.c_str());
        if (demo) {
            // The account's password is not printed: the client receives it
            // at sign-in, and the admin interface shows it to loopback only.
            std::fprintf(stderr,
                         "Local operator ready (%s mode). Start the client with:\n"
                         "  ZELVOR_PANEL=%s\n"
                         "Data: %s; media cache: %s (the films are generated on first start)\n",
                         a.kayitli ? "registered" : "open demo", panel.c_str(), a.veriDizini.c_str(),
                         a.medyaDizini.c_str());
        }
        std::thread sunucuIsi([&] { op.calistir(); });
        std::printf("HAZIR\n");
        // The thread holds references to op and a and is never joined. That works because the
        // normal way out is _Exit, which does not unwind main, so both objects exist until the
        // process ends.
        std::thread izleyici([&] {
            if (a.buyuk)
                std::printf("KATALOG %lld ms\n", op.isit());
            while (!op.medya().hazirMi())
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::printf("MEDYA %lld ms%s\n", op.medya().uretimSuresiMs(), op.medya().onbellektenMi() ? " (cache)" : "");
        });
        izleyici.detach();
        int sinyal = 0;
        // A signal that arrived earlier stays pending while blocked, so it is picked up here and
        // not lost.
        sigwait(&sinyaller, &sinyal);
        // The join waits for calistir() to return, so durdur() has to come first.
        op.durdur();
        sunucuIsi.join();
        // _Exit neither flushes the C streams nor runs destructors, so buffered output has to be
        // written out here.
        std::fflush(stdout);
        // The media thread may still be encoding: its children die with us.
        std::_Exit(0);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "tovarin_operator: %s\n", e.what());
        return 1;
    }
}

// The child of the crash test: keeps changing and saving the list layout and
// the watch history until it is killed.

#include "cokme_adimlari.h"
#include "tercihler.h"

#include <QCoreApplication>

#include <cstdio>

#include <thread>

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    if (argc != 2)
        return 2;
    auto depo = TercihDeposu::ac(QString::fromLocal8Bit(argv[1]));
    Duzen d;
    d.yukle(depo);
    Izleme iz;
    iz.yukle(depo);
    qint64 nd = CokmeAdimlari::duzenNumarasi(d);
    qint64 ni = CokmeAdimlari::izlemeNumarasi(iz);
    // Killed between the two writes of a step: finish that step first, so
    // that what follows is what the parent rebuilds.
    const QList<DevamKaydi> filmler = iz.devamListesi(QStringLiteral("film"));
    if (ni > 0 && (filmler.isEmpty() || filmler.first().metin("ad") != u"Film " + CokmeAdimlari::sayi(ni)))
        CokmeAdimlari::devamAdimi(iz, ni);
    // Tells the parent that the writing starts now: on a loaded machine the
    // start-up alone can take longer than the parent's whole random wait.
    std::fputs("yaziyor\n", stdout);
    std::fflush(stdout);
    for (;;) {
        CokmeAdimlari::duzenAdimi(d, ++nd);
        CokmeAdimlari::izlemeAdimi(iz, ++ni);
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
}

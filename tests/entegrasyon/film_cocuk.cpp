// The child of the film player's crash test: plays one film with the real
// engine and a store of its own from a minute in, saving its resume point as the player
// does, and tells the parent each whole second it reaches, until it is
// killed. The film's address comes on standard input: it carries the
// account's password, which a command line would show to every user.
#include "ayar.h"
#include "ekran_destegi.h"
#include "gezgin.h"
#include "izleme.h"
#include "oynatici_ekran.h"
#include "pencere.h"
#include "sessiz_oturum.h"
#include "tercihler.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    std::string adres;
    if (argc != 3 || !std::getline(std::cin, adres))
        return 2;
    Izleme izleme;
    izleme.yukle(TercihDeposu::ac(QString::fromLocal8Bit(argv[1])));
    Ayar ayar;
    Pencere pencere;
    const Parca film{QString::fromStdString(adres), QStringLiteral("Film"), {}, QString::fromLocal8Bit(argv[2])};
    auto *e = new OynaticiEkran({izleme, ayar, pencere}, &sessizOynatici, {film}, 0, 60.0);
    Gezgin::ortak().yenidenKur({new BosEkran, e});
    int son = -1;
    QObject::connect(e->oynaticiVarsa(), &Oynatici::konumDegisti, [&son](double konum) {
        if (int(konum) == son)
            return;
        son = int(konum);
        std::printf("konum %d\n", son);
        std::fflush(stdout);
    });
    return uygulama.exec();
}

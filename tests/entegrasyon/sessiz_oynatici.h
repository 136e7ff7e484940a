#pragma once

#include "ayar.h"
#include "mpv_oturumu.h"
#include "oynatici_ekran.h"

// The real engine as the film player makes it, without picture or sound.
inline Oynatici *sessizOynatici(QObject *ust)
{
    const OynaticiEkran::MotorAyari motor = OynaticiEkran::motorAyari(Ayar::ortak());
    MpvAyari a;
    a.tampon = qint64(motor.tamponMib) << 20;
    a.sonundaBekle = motor.sonundaBekle;
    a.cikis = QStringLiteral("null");
    a.ek = {{QStringLiteral("ao"), QStringLiteral("null")}};
    return new MpvOturumu(a, ust);
}

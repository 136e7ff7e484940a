#pragma once

#include "mpv_oturumu.h"

// The program's engine as a screen asks for it, in tests: no sound device,
// and no window unless a video surface draws it.
MpvAyari sessizAyar(const OynaticiIstegi &istek = {}, MpvAyari::Cikis cikis = MpvAyari::Cikis::Hicbir);

// Player builders of that kind, for the screens under test.
Oynatici *sessizOynatici(const OynaticiIstegi &istek, QObject *ust);
Oynatici *sessizYuzeyliOynatici(const OynaticiIstegi &istek, QObject *ust);

// What the engine holds for a property or option, as text ("" when it has
// none). It waits for the engine: the program itself never reads this way.
QString motorOzelligi(const Oynatici *o, const char *ad);

#pragma once

// Signs this test process in against a running local operator the way the
// splash screen does, without a screen: the device identity, the layout
// store, the panel pointed at the operator, then the sign-in and the
// catalogue loaded into the process-wide stores.

#include "bekle.h"
#include "duzen.h"
#include "kimlik.h"
#include "panel.h"
#include "veri.h"
#include "yerel_operator.h"

#include <QStringList>

inline void operatoreGir(const YerelOperator &op)
{
    bekle(Kimlik::hazirla());
    const QString panel = op.panelAdresi().toString();
    Panel::tabanKaynagi([panel] { return QStringList{panel}; });
    bekle(Duzen::ortak().yukle());
    bekle(Veri::ortak().yukle(bekle(Panel::aktivasyon())));
}

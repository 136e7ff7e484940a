#pragma once

// The set-up of tests against the local operator, as the program starts:
// a preference file of the test's own and the device identity, the operator
// started, the panel pointed at it, and (operatoreGir) the sign-in the splash
// screen does, without a screen.

#include "bekle.h"
#include "duzen.h"
#include "kimlik.h"
#include "panel.h"
#include "tercihler.h"
#include "veri.h"
#include "yerel_operator.h"

#include <QStringList>
#include <QTemporaryDir>

// The preference file in `dizin`, the device identity, then the operator
// started. False when the folder or the operator failed.
[[nodiscard]] inline bool depoVeOperatorHazirla(const QTemporaryDir &dizin, YerelOperator &op)
{
    if (!dizin.isValid())
        return false;
    TercihDeposu::varsayilanDosyaAyarla(dizin.filePath(QStringLiteral("tercihler.sqlite")));
    bekle(Kimlik::hazirla());
    return op.baslat();
}

// The panel client asks the running operator, and only it.
inline void operatoreYonel(const YerelOperator &op)
{
    const QString panel = op.panelAdresi().toString();
    Panel::tabanKaynagi([panel] { return QStringList{panel}; });
}

// After depoVeOperatorHazirla: the panel pointed at the operator, the layout
// `duzen` loaded, then the sign-in and the catalogue loaded into `veri`, the
// whole movie and series lists included.
inline void operatoreGir(const YerelOperator &op, Duzen &duzen, Veri &veri)
{
    operatoreYonel(op);
    bekle(duzen.yukle());
    bekle(veri.yukle(bekle(Panel::aktivasyon())));
    bekle(veri.seritBekle(false));
    bekle(veri.seritBekle(true));
}

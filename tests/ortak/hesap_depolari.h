#pragma once

// The stores one stream account owns (watch history, list layout, settings),
// a test's own, loaded from one preference file.

#include "ayar.h"
#include "duzen.h"
#include "hesap.h"
#include "izleme.h"
#include "tercihler.h"

#include <memory>

struct HesapDepolari {
    explicit HesapDepolari(const std::shared_ptr<TercihDeposu> &depo)
    {
        izleme.yukle(depo);
        duzen.yukle(depo);
        ayar.yukle(depo);
    }

    // What the account-change check clears.
    Hesap::Depolar depolar() { return {izleme, duzen, ayar}; }

    Izleme izleme;
    Duzen duzen;
    Ayar ayar;
};

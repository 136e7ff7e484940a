#pragma once

// Stand-ins the screen tests put around the screen under test.

#include "ekran.h"
#include "pencere.h"

#include <QStringList>

// A screen with no view of its own, below the screen under test where the
// home screen would be.
class BosEkran : public Ekran
{
public:
    QString gorunum() const override { return QStringLiteral("Bos"); }
};

// A window manager that answers at once and records the full-screen changes.
class SahtePencere : public PencereArayuzu
{
public:
    bool tam = false;
    QStringList islemler;
    QCoro::Task<bool> tamEkranMi() override { co_return tam; }
    QCoro::Task<bool> buyukMu() override { co_return false; }
    QCoro::Task<> tamEkranYap(bool acik) override
    {
        islemler << (acik ? QStringLiteral("tam+") : QStringLiteral("tam-"));
        tam = acik;
        co_return;
    }
    QCoro::Task<> buyut() override { co_return; }
    QCoro::Task<> buyutmeyiBirak() override { co_return; }
};

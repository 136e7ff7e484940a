#pragma once

#include "oynatici.h"

#include <QStringList>

// A player without an engine, for controller tests. Every command is written
// to `komutlar` as one line ("ac <adres>", "ses 60", "orguCozme evet" ...);
// with `yansit` on, commands that change state (volume, pause, speed, track)
// also take effect at once, as if the engine had answered. The test plays
// the engine's part with the *Bildir methods and the event helpers below.
class SahteOynatici : public Oynatici
{
    Q_OBJECT

public:
    explicit SahteOynatici(QObject *parent = nullptr);
    explicit SahteOynatici(const OynaticiIstegi &istek, QObject *parent = nullptr);

    quint64 ac(const QString &adres, const Basliklar &basliklar = {},
               std::optional<double> baslangic = std::nullopt) override;
    void durdur() override;
    void duraklatDegistir() override;
    void duraklatAyarla(bool duraklat) override;
    void sar(double saniye) override;
    void hizAyarla(double hiz) override;
    void sesAyarla(double ses) override;
    void sessizAyarla(bool sessiz) override;
    void izSec(IzTuru tur, const QString &id) override;
    void orguCozmeAyarla(bool acik) override;
    void oranAyarla(ResimOrani oran) override;
    void altyaziKenariAyarla(int altKenar) override;

    OynaticiIstegi istek; // what the screen asked for when it made this player
    QStringList komutlar; // every command, in order
    bool yansit = true;
    bool orguCozme = false;         // the last deinterlacing asked for
    int altyaziKenari = -1;         // the last subtitle distance asked for
    std::optional<ResimOrani> oran; // the last picture fit asked for

    // The last open's address, headers and start position.
    QString sonAdres;
    Basliklar sonBasliklar;
    std::optional<double> sonBaslangic;

    // Engine events.
    void acilisBitir(bool basarili = true); // the last open has loaded (or failed)
    void bitisBildir();                     // end of stream
    void hataBildir(const QString &ileti);

    using Oynatici::boyutBildir;
    using Oynatici::dosyaSonuBildir;
    using Oynatici::duraklatmaBildir;
    using Oynatici::hizBildir;
    using Oynatici::izlerBildir;
    using Oynatici::kapsayiciFpsBildir;
    using Oynatici::konumBildir;
    using Oynatici::orguluBildir;
    using Oynatici::sesBildir;
    using Oynatici::sessizBildir;
    using Oynatici::sureBildir;
    using Oynatici::tahminiFpsBildir;
    using Oynatici::tamponBildir;
    using Oynatici::yukluBildir;
};

#pragma once

#include "ekran.h"
#include "mesajlar.h"

// An operator message over whatever screen is open: its title, its text as
// plain selectable text, and the button that confirms it was read. The
// program's own warnings (a bad preference file) use the same box with a
// warning sign instead of the envelope.
class MesajDiyalogu : public Diyalog
{
    Q_OBJECT
    Q_PROPERTY(QString baslik READ baslik CONSTANT FINAL)
    Q_PROPERTY(QString metin READ metin CONSTANT FINAL)
    Q_PROPERTY(QString dugme READ dugme CONSTANT FINAL)
    Q_PROPERTY(QString simge READ simge CONSTANT FINAL)

public:
    explicit MesajDiyalogu(MesajGosterici::Kutu kutu, QObject *ust = nullptr)
        : Diyalog(ust)
        , m_kutu(std::move(kutu))
    {}
    MesajDiyalogu(MesajGosterici::Kutu kutu, QString simge, QObject *ust = nullptr)
        : Diyalog(ust)
        , m_kutu(std::move(kutu))
        , m_simge(std::move(simge))
    {}
    QString gorunum() const override { return QStringLiteral("MesajDiyalogu"); }
    QString baslik() const { return m_kutu.baslik; }
    QString metin() const { return m_kutu.metin; }
    QString dugme() const { return m_kutu.dugme; }
    QString simge() const { return m_simge; }

private:
    MesajGosterici::Kutu m_kutu;
    QString m_simge = QStringLiteral("posta");
};

// From now on, what goes wrong with the preference store's file (found while
// the stores loaded, or a write that fails later) is shown in a dialog over
// whatever screen is open. `false` stops it (the window goes).
void depoSorunlariniGoster(bool goster = true);

// Shows the poller's dialogs through the screen stack.
class YiginMesajGosterici : public MesajGosterici
{
public:
    bool gosterilebilirMi() const override;
    QCoro::Task<bool> goster(Kutu kutu) override;
};

#pragma once

#include "ekran.h"
#include "mesajlar.h"

// An operator message over whatever screen is open: its title, its text as
// plain selectable text, and the button that confirms it was read.
class MesajDiyalogu : public Diyalog
{
    Q_OBJECT
    Q_PROPERTY(QString baslik READ baslik CONSTANT FINAL)
    Q_PROPERTY(QString metin READ metin CONSTANT FINAL)
    Q_PROPERTY(QString dugme READ dugme CONSTANT FINAL)

public:
    explicit MesajDiyalogu(MesajGosterici::Kutu kutu, QObject *ust = nullptr)
        : Diyalog(ust)
        , m_kutu(std::move(kutu))
    {
    }
    QString gorunum() const override { return QStringLiteral("MesajDiyalogu"); }
    QString baslik() const { return m_kutu.baslik; }
    QString metin() const { return m_kutu.metin; }
    QString dugme() const { return m_kutu.dugme; }

private:
    MesajGosterici::Kutu m_kutu;
};

// Shows the poller's dialogs through the screen stack.
class YiginMesajGosterici : public MesajGosterici
{
public:
    bool gosterilebilirMi() const override;
    QCoro::Task<bool> goster(Kutu kutu) override;
};

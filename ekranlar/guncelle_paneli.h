#pragma once

#include "ekran.h"

#include <QCoroTask>

#include <optional>

struct YeniSurum;

// The user's view of the update service: checks when it opens, shows the
// result, downloads and opens the installer on request. The settings
// window's update tab and the update window both show it.
class GuncellePaneli : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString kuruluSurum READ kuruluSurum CONSTANT FINAL)
    Q_PROPERTY(bool denetleniyor READ denetleniyor NOTIFY degisti FINAL)
    Q_PROPERTY(QString mesaj READ mesaj NOTIFY degisti FINAL)
    Q_PROPERTY(bool yeniVar READ yeniVar NOTIFY degisti FINAL)
    Q_PROPERTY(QString indirEtiketi READ indirEtiketi NOTIFY degisti FINAL)
    Q_PROPERTY(bool indiriliyor READ indiriliyor NOTIFY degisti FINAL)
    Q_PROPERTY(double ilerleme READ ilerleme NOTIFY degisti FINAL)
    Q_PROPERTY(QString ilerlemeMetni READ ilerlemeMetni NOTIFY degisti FINAL)

public:
    explicit GuncellePaneli(QObject *ust = nullptr); // starts a check
    ~GuncellePaneli() override;

    QString kuruluSurum() const;
    bool denetleniyor() const { return m_denetleniyor; }
    QString mesaj() const { return m_mesaj; }
    bool yeniVar() const;
    QString indirEtiketi() const;
    bool indiriliyor() const { return m_indirme.has_value(); }
    // The share downloaded, 0..1; below 0 while the size is not known (the
    // view then shows progress that moves without a share).
    double ilerleme() const;
    QString ilerlemeMetni() const;

    Q_INVOKABLE void denetle();
    Q_INVOKABLE void indirKur();
    QCoro::Task<> denetleGorevi();
    QCoro::Task<> indirKurGorevi();

Q_SIGNALS:
    void degisti();

private:
    bool m_denetleniyor = false;
    QString m_mesaj;
    std::unique_ptr<YeniSurum> m_yeni;
    struct Indirme {
        qint64 alinan = 0;
        qint64 toplam = 0; // 0: not known
    };
    std::optional<Indirme> m_indirme;
};

// The update window: the panel and a "Kapat" button, as a modal dialog.
class GuncellemeDiyalogu : public Diyalog
{
    Q_OBJECT
    Q_PROPERTY(GuncellePaneli *panel READ panel CONSTANT FINAL)

public:
    explicit GuncellemeDiyalogu(QObject *ust = nullptr);
    QString gorunum() const override { return QStringLiteral("GuncellemeDiyalogu"); }
    GuncellePaneli *panel() const { return m_panel; }

private:
    GuncellePaneli *m_panel;
};

// Shows the update window over the calling screen; returns when it closes.
QCoro::Task<> guncellemePenceresi(Ekran *cagiran);

// Once per run, 3 s after the home screen opens: when a newer version exists
// and the calling screen is still shown, opens the update window. Never fails.
QCoro::Task<> otomatikGuncellemeDenetle(Ekran *cagiran);

#pragma once

#include "ekran.h"

#include <QTimer>

class Ayar;
class Duzen;
class Izleme;
class Veri;

// The splash screen: signs the device in, checks for a change of stream
// account, loads the catalogue, then gives way to the home screen. Shows the
// device's MAC and KEY and a status line, and tries again every 15 seconds
// until it succeeds.
class AcilisEkran : public Ekran
{
    Q_OBJECT
    Q_PROPERTY(QString durumMetni READ durumMetni NOTIFY durumDegisti FINAL)
    Q_PROPERTY(bool mesgul READ mesgul NOTIFY durumDegisti FINAL)
    Q_PROPERTY(QString kimlikMetni READ kimlikMetni CONSTANT FINAL)
    // How far the running attempt got: the share of the catalogue's lists
    // already in (0 to 1), or -1 while the amount is not known yet (signing
    // in to the panel). Meaningful only while mesgul.
    Q_PROPERTY(double ilerleme READ ilerleme NOTIFY ilerlemeDegisti FINAL)

public:
    static constexpr std::chrono::seconds yenidenDenemeAraligi{15};

    // The catalogue it loads, and the stores of the account it signs in
    // with (cleared when the account changed).
    struct Baglam {
        Veri &veri;
        Duzen &duzen;
        Izleme &izleme;
        Ayar &ayar;
    };

    explicit AcilisEkran(Baglam baglam, QObject *ust = nullptr);
    QString gorunum() const override { return QStringLiteral("AcilisEkrani"); }

    QString durumMetni() const { return m_durum; }
    bool mesgul() const { return m_mesgul; }
    double ilerleme() const { return m_ilerleme; }
    QString kimlikMetni() const;
    const QTimer &yenidenDeneme() const { return m_yenidenDene; }

    // "YENİLE": an attempt now (ignored while one runs).
    Q_INVOKABLE void yenile();
    // "GÜNCELLE": the update window over the splash screen.
    Q_INVOKABLE void guncelle();

    // One sign-in attempt; the retry timer's handler and yenile start it.
    QCoro::Task<> dene();

public Q_SLOTS:
    void yenidenDenemeZamani();

Q_SIGNALS:
    void durumDegisti();
    void ilerlemeDegisti();

private:
    void durumYaz(const QString &metin);
    void ilerlemeYaz(double oran);

    Baglam m_baglam;
    QString m_durum;
    bool m_mesgul = false;
    double m_ilerleme = -1;
    QTimer m_yenidenDene;
};

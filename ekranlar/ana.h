#pragma once

#include "ekran.h"

#include <QTimer>
#include <QVariantList>

class Ayar;
class Duzen;
class Veri;

// The home screen: the menu column and the strips of recently watched
// channels and the newest movies and series. The bottom of the stack for the
// rest of the run.
class AnaEkran : public Ekran
{
    Q_OBJECT
    Q_PROPERTY(int secili READ secili WRITE sec NOTIFY seciliDegisti FINAL)
    Q_PROPERTY(QStringList menu READ menu CONSTANT FINAL)
    Q_PROPERTY(QVariantList sonKanallar READ sonKanallar NOTIFY yenilendi FINAL)
    Q_PROPERTY(QVariantList filmler READ filmler NOTIFY filmlerGeldi FINAL)
    Q_PROPERTY(QVariantList diziler READ diziler NOTIFY dizilerGeldi FINAL)
    Q_PROPERTY(bool filmlerGeliyor READ filmlerGeliyor NOTIFY filmlerGeldi FINAL)
    Q_PROPERTY(bool dizilerGeliyor READ dizilerGeliyor NOTIFY dizilerGeldi FINAL)
    Q_PROPERTY(QString bitis READ bitis NOTIFY yenilendi FINAL)

public:
    enum Satir { Kanallar, Filmler, Diziler, Radyo, Ayarlar, Cikis, SatirSayisi };
    Q_ENUM(Satir)
    static constexpr std::chrono::seconds guncellemeGecikmesi{3};

    // The catalogue and the layout the strips show; the settings guard the
    // settings window.
    struct Baglam {
        Veri &veri;
        Duzen &duzen;
        Ayar &ayar;
    };

    explicit AnaEkran(Baglam baglam, QObject *ust = nullptr);
    QString gorunum() const override { return QStringLiteral("AnaEkrani"); }

    int secili() const { return m_secili; }
    void sec(int satir);
    QStringList menu() const;

    // Tiles: {sid, ad, logo} for channels; {id, ad, resim, puan, dizi} for posters.
    QVariantList sonKanallar() const;
    QVariantList filmler() const;
    QVariantList diziler() const;
    // The newest movies or series are still on their way: the strip keeps
    // its place (no "İçerik yok") until they are in.
    bool filmlerGeliyor() const;
    bool dizilerGeliyor() const;
    QString bitis() const;

    bool tus(int tus, int degistiriciler, bool tekrar, const QString &metin = {}) override;

    Q_INVOKABLE void calistir(int satir);
    Q_INVOKABLE void kanalAc(const QString &sid);
    Q_INVOKABLE void afisAc(bool dizi, int sira);

    // Opens a screen above this one and redraws when it has closed.
    QCoro::Task<> ac(Ekran *e);
    QCoro::Task<> cikis();
    const QTimer &guncellemeZamanlayici() const { return m_guncelleme; }

public Q_SLOTS:
    void guncellemeZamani();

Q_SIGNALS:
    void seciliDegisti();
    void yenilendi();
    // The newest movies, or series, have come in since the screen was made
    // (each strip apart, so that one filling leaves the other as it is).
    void filmlerGeldi();
    void dizilerGeldi();

private:
    QCoro::Task<> _afisleriBekle(bool dizi);

    Baglam m_baglam;
    int m_secili = 0;
    QTimer m_guncelleme;
};

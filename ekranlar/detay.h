#pragma once

#include "ekran.h"
#include "kayitlar.h"
#include "parca.h"

#include <QVariantList>
#include <QVariantMap>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

class Izleme;
class Veri;

// A position as the detail screens and the player show it: "05:07" under an
// hour, "1:05:07" from an hour on.
QString sureYaz(std::chrono::seconds d);

// What the movie and series details share: the item and its loaded details,
// the action buttons, a failure line with an optional retry, and the keys
// (Escape and Backspace close the screen wherever the keyboard is).
class Detay : public Ekran
{
    Q_OBJECT
    Q_PROPERTY(bool dizi READ dizi CONSTANT FINAL)
    Q_PROPERTY(QVariantMap afis READ afisHaritasi CONSTANT FINAL)
    Q_PROPERTY(QString baslik READ baslik CONSTANT FINAL)
    Q_PROPERTY(QString puan READ puan NOTIFY degisti FINAL)
    Q_PROPERTY(QString meta READ meta NOTIFY degisti FINAL)
    Q_PROPERTY(QString konu READ konu NOTIFY degisti FINAL)
    Q_PROPERTY(QString yonetmen READ yonetmen NOTIFY degisti FINAL)
    Q_PROPERTY(QString oyuncular READ oyuncular NOTIFY degisti FINAL)
    Q_PROPERTY(QString arkaPlan READ arkaPlan NOTIFY degisti FINAL)
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY degisti FINAL)
    Q_PROPERTY(QString hata READ hataMetni NOTIFY degisti FINAL)
    Q_PROPERTY(bool tekrarDenenir READ tekrarDenenir NOTIFY degisti FINAL)
    Q_PROPERTY(QVariantList dugmeler READ dugmelerListesi NOTIFY degisti FINAL)
    Q_PROPERTY(int odak READ odak NOTIFY odakDegisti FINAL)
    Q_PROPERTY(int dugmeOdak READ dugmeOdak NOTIFY odakDegisti FINAL)

public:
    // Where the keyboard is: the buttons, the season tabs, the episode list.
    enum Odak { Dugmeler, Sezonlar, Bolumler };
    Q_ENUM(Odak)

    struct Dugme {
        QString etiket;
        bool birincil = true; // the primary button; else the secondary one
        std::function<void()> eylem;
    };

    Detay(Afis afis, Veri &veri, Izleme &izleme, QObject *ust = nullptr);

    const Afis &afis() const { return m_afis; }
    virtual bool dizi() const = 0;
    QVariantMap afisHaritasi() const;
    QString baslik() const { return m_afis.ad; }
    QString puan() const;
    QString meta() const;
    QString konu() const;
    QString yonetmen() const;
    QString oyuncular() const;
    QString arkaPlan() const;
    bool yukleniyor() const { return m_yukleniyor; }
    std::optional<QString> hata() const { return m_hata; }
    QString hataMetni() const { return m_hata.value_or(QString()); }
    virtual bool tekrarDenenir() const { return false; }

    // The buttons as they stand now (recomputed at every redraw).
    virtual QList<Dugme> dugmeler() const = 0;
    QVariantList dugmelerListesi() const;

    bool tus(int tus, int degistiriciler, bool tekrar, const QString &metin = {}) override;
    int odak() const { return m_odak; }
    int dugmeOdak() const { return m_dugmeOdak; }

    Q_INVOKABLE void dugmeTikla(int sira);
    Q_INVOKABLE virtual void tekrarDene() {}
    Q_INVOKABLE void kapat();

Q_SIGNALS:
    void degisti();
    void odakDegisti();
    // The view gives the keyboard back to the screen's main focus.
    void odakIstendi();

protected:
    // The loaded details inside the screen's own record, or none.
    virtual const Bilgi *_bilgi() const = 0;
    // Keys of the lower pane; false when the key is not its.
    virtual bool _altTus(int tus)
    {
        Q_UNUSED(tus);
        return false;
    }
    void _odakla(Odak odak);
    void _yenile();
    // Opens the player over a playlist and waits until it has closed; false
    // when no player could be made.
    QCoro::Task<bool> _oynat(QList<Parca> parcalar, int ilk, std::optional<std::chrono::seconds> konum,
                             std::function<void(int)> degisince);

    const Afis m_afis;
    Veri &m_veri;
    Izleme &m_izleme;
    bool m_yukleniyor = true;
    std::optional<QString> m_hata;
    Odak m_odak = Dugmeler;
    int m_dugmeOdak = 0;
};

// The details of one film: poster, title, rating and meta line, plot,
// director and cast, and the buttons that start, resume or restart it.
class FilmDetay : public Detay
{
    Q_OBJECT
public:
    FilmDetay(Afis afis, Veri &veri, Izleme &izleme, QObject *ust = nullptr);
    QString gorunum() const override { return QStringLiteral("FilmDetayEkrani"); }
    bool dizi() const override { return false; }

    QString anahtar() const { return u'f' + m_afis.id; }
    const std::optional<Bilgi> &bilgi() const { return m_bilgi; }
    QList<Dugme> dugmeler() const override;

protected:
    const Bilgi *_bilgi() const override { return m_bilgi ? &*m_bilgi : nullptr; }

private:
    QCoro::Task<> _yukle();
    QCoro::Task<> _izle(std::optional<std::chrono::seconds> baslangic);

    std::optional<Bilgi> m_bilgi;
};

// The details of one series: the shared layout with one button that knows
// where the user stands, the season tabs and the episode list.
class DiziDetay : public Detay
{
    Q_OBJECT
    Q_PROPERTY(QVariantList sezonlar READ sezonlar NOTIFY degisti FINAL)
    Q_PROPERTY(int sezon READ sezonNo NOTIFY degisti FINAL)
    Q_PROPERTY(QVariantList bolumler READ bolumSatirlari NOTIFY degisti FINAL)
    Q_PROPERTY(int sezonOdak READ sezonOdak NOTIFY odakDegisti FINAL)
    Q_PROPERTY(int bolumOdak READ bolumOdak NOTIFY odakDegisti FINAL)

public:
    DiziDetay(Afis afis, Veri &veri, Izleme &izleme, QObject *ust = nullptr);
    QString gorunum() const override { return QStringLiteral("DiziDetayEkrani"); }
    bool dizi() const override { return true; }

    static QString bolumAnahtari(const Bolum &b) { return u'b' + b.id; }
    const std::optional<DiziBilgi> &diziBilgi() const { return m_dizi; }
    std::optional<int> sezon() const { return m_sezon; }
    int sezonNo() const { return m_sezon.value_or(-1); }

    QList<Dugme> dugmeler() const override;
    bool tekrarDenenir() const override;
    void tekrarDene() override { _yukle(); }

    // The tabs ({no, etiket}) and the rows of the selected season ({baslik,
    // sure, konu, resim, ilerleme}).
    QVariantList sezonlar() const;
    QVariantList bolumSatirlari() const;
    QList<Bolum> seciliSezon() const;
    int sezonOdak() const { return m_sezonOdak; }
    int bolumOdak() const { return m_bolumOdak; }
    Q_INVOKABLE void sezonSec(int sira);
    Q_INVOKABLE void bolumTikla(int sira);

protected:
    const Bilgi *_bilgi() const override { return m_dizi ? &m_dizi->bilgi : nullptr; }
    bool _altTus(int tus) override;

private:
    QCoro::Task<> _yukle();
    std::optional<Bolum> _sonBolum(const DiziBilgi &bilgi) const;
    QString _bolumAd(const Bolum &b) const;
    QString _satirBasligi(const Bolum &b) const; // the episode row's title
    void _devamYaz(const Bolum &b);
    QCoro::Task<> _izle(Bolum bolum, std::optional<std::chrono::seconds> konum = std::nullopt);
    QList<Parca> _parcalar(const QList<Bolum> &sezon) const;
    void _bolumIzle(const Bolum &b);

    std::optional<DiziBilgi> m_dizi;
    std::optional<int> m_sezon;
    int m_sezonOdak = 0;
    int m_bolumOdak = 0;
    quint64 m_nesil = 0;
};

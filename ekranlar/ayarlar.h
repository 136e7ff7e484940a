#pragma once

#include "ekran.h"
#include "guncelle_paneli.h"
#include "kayitlar.h"

#include <QStringList>
#include <QVariantMap>

#include <QCoroTask>

#include <functional>

class Ayar;
class Duzen;

// What the settings window needs from the rest of the program, filled once
// at start-up (and by tests with their own stand-ins).
struct AyarlarKaynaklari {
    std::function<QVariantMap()> hesap;                           // the stream account record
    std::function<QString()> bitis;                               // the two-line expiry text
    std::function<QList<Kategori>()> tvKategoriler;               // live TV categories, server order
    std::function<Ekran *()> anaEkran;                            // a new home screen (language change)
    std::function<GuncellePaneli *(QObject *ust)> guncellePaneli; // the update tab's panel
    std::function<void()> resimOnbellegiTemizle;
    static AyarlarKaynaklari &ortak(); // the program's, for its start-up wiring
};

// The password prompt: digits only, at most 8, shown masked by the view.
// Answers the entered text, or nothing when cancelled.
class SifreDiyalogu : public Diyalog
{
    Q_OBJECT
    Q_PROPERTY(QString baslik READ baslik CONSTANT FINAL)
    Q_PROPERTY(bool tekrar READ tekrar CONSTANT FINAL)
    Q_PROPERTY(QString alan1 READ alan1 NOTIFY alanlarDegisti FINAL)
    Q_PROPERTY(QString alan2 READ alan2 NOTIFY alanlarDegisti FINAL)
    Q_PROPERTY(QString hata READ hata NOTIFY hataDegisti FINAL)

public:
    SifreDiyalogu(QString baslik, bool tekrar, QObject *ust = nullptr);
    QString gorunum() const override { return QStringLiteral("SifreDiyalogu"); }

    QString baslik() const { return m_baslik; }
    bool tekrar() const { return m_tekrar; }
    QString alan1() const { return m_alan[0]; }
    QString alan2() const { return m_alan[1]; }
    QString hata() const { return m_hata; }

    // What the user typed into field 0 or 1; letters are dropped and input
    // stops at 8 digits.
    Q_INVOKABLE void yaz(int alan, const QString &metin);
    Q_INVOKABLE void tamam();

    static constexpr int enFazla = 8;

Q_SIGNALS:
    void alanlarDegisti();
    void hataDegisti();

private:
    QString m_baslik;
    bool m_tekrar;
    QString m_alan[2];
    QString m_hata;
};

// Opens the settings window (from the program's builder) behind the
// settings password that `ayar` keeps. Returns when the window has been
// closed again, or at once when the password is refused.
QCoro::Task<> ayarlarAc(Ekran *cagiran, Ayar &ayar, int sekme = 0);

class HesapSekmesi;
class KategoriSekmesi;
class OynaticiSekmesi;
class EbeveynSekmesi;
class GenelSekmesi;

// The settings window: six tabs, Escape or the back button closes it.
class AyarlarEkran : public Ekran
{
    Q_OBJECT
    Q_PROPERTY(int sekme READ sekme WRITE sekmeSec NOTIFY sekmeDegisti FINAL)
    Q_PROPERTY(QStringList sekmeAdlari READ sekmeAdlari CONSTANT FINAL)
    Q_PROPERTY(HesapSekmesi *hesap READ hesap CONSTANT FINAL)
    Q_PROPERTY(KategoriSekmesi *kategoriler READ kategoriler CONSTANT FINAL)
    Q_PROPERTY(OynaticiSekmesi *oynatici READ oynatici CONSTANT FINAL)
    Q_PROPERTY(EbeveynSekmesi *ebeveyn READ ebeveyn CONSTANT FINAL)
    Q_PROPERTY(GenelSekmesi *genel READ genel CONSTANT FINAL)
    Q_PROPERTY(GuncellePaneli *guncelle READ guncelle CONSTANT FINAL)

public:
    // The stores the tabs show and change, and the rest of the program.
    struct Baglam {
        Ayar &ayar;
        Duzen &duzen;
        const AyarlarKaynaklari &kaynaklar;
    };

    explicit AyarlarEkran(Baglam baglam, int sekme = 0, QObject *ust = nullptr);
    QString gorunum() const override { return QStringLiteral("AyarlarEkrani"); }

    int sekme() const { return m_sekme; }
    void sekmeSec(int sekme);
    QStringList sekmeAdlari() const;

    HesapSekmesi *hesap() const;
    KategoriSekmesi *kategoriler() const;
    OynaticiSekmesi *oynatici() const;
    EbeveynSekmesi *ebeveyn() const;
    GenelSekmesi *genel() const;
    GuncellePaneli *guncelle();

    Q_INVOKABLE void kapat();
    bool tus(int tus, int degistiriciler, bool tekrar, const QString &metin = {}) override;

Q_SIGNALS:
    void sekmeDegisti();

private:
    Baglam m_baglam;
    int m_sekme;
    HesapSekmesi *m_hesap;
    KategoriSekmesi *m_kategoriler;
    OynaticiSekmesi *m_oynatici;
    EbeveynSekmesi *m_ebeveyn;
    GenelSekmesi *m_genel;
    GuncellePaneli *m_guncelle = nullptr; // built when first shown: it starts a check
};

// Account tab: subscription and application information.
class HesapSekmesi : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList uyelik READ uyelik CONSTANT FINAL)
    Q_PROPERTY(QVariantList uygulama READ uygulama CONSTANT FINAL)

public:
    explicit HesapSekmesi(const AyarlarKaynaklari &kaynaklar, QObject *ust = nullptr);
    // Rows of {etiket, deger}.
    QVariantList uyelik() const;
    QVariantList uygulama() const;

private:
    const AyarlarKaynaklari &m_kaynaklar;
};

// Categories tab: show or hide live TV categories and change their order.
class KategoriSekmesi : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList satirlar READ satirlar NOTIFY degisti FINAL)

public:
    KategoriSekmesi(Ekran *ekran, Duzen &duzen, const AyarlarKaynaklari &kaynaklar);
    // Rows of {id, etiket, gizli, ilk, son}.
    QVariantList satirlar() const;
    QList<Kategori> liste() const;

    Q_INVOKABLE void tikla(int i);
    Q_INVOKABLE void yukari(int i);
    Q_INVOKABLE void asagi(int i);
    // Drops the row at `kaynak` into the gap `bosluk` (0 to the row count).
    Q_INVOKABLE void birak(int kaynak, int bosluk);
    Q_INVOKABLE void sifirla();

Q_SIGNALS:
    void degisti();

private:
    void tasi(int eski, int yeni);
    Ekran *m_ekran;
    Duzen &m_duzen;
    const AyarlarKaynaklari &m_kaynaklar;
};

// A row of choice chips: {deger, etiket}.
struct Secenek {
    QVariant deger;
    QString etiket;
};

// Player tab: live stream format, picture fit, buffer, hardware decoding.
class OynaticiSekmesi : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList bicimler READ bicimler CONSTANT FINAL)
    Q_PROPERTY(QVariantList oranlar READ oranlar CONSTANT FINAL)
    Q_PROPERTY(QVariantList tamponlar READ tamponlar CONSTANT FINAL)
    Q_PROPERTY(QString bicim READ bicim NOTIFY degisti FINAL)
    Q_PROPERTY(QString oran READ oran NOTIFY degisti FINAL)
    Q_PROPERTY(int tampon READ tampon NOTIFY degisti FINAL)
    Q_PROPERTY(bool donanim READ donanim NOTIFY degisti FINAL)

public:
    explicit OynaticiSekmesi(Ayar &ayar, QObject *ust = nullptr);
    QVariantList bicimler() const;
    QVariantList oranlar() const;
    QVariantList tamponlar() const;
    QString bicim() const;
    QString oran() const;
    int tampon() const;
    bool donanim() const;

    Q_INVOKABLE void bicimSec(const QString &deger);
    Q_INVOKABLE void oranSec(const QString &deger);
    Q_INVOKABLE void tamponSec(int deger);
    Q_INVOKABLE void donanimSec(bool acik);

Q_SIGNALS:
    void degisti();

private:
    Ayar &m_ayar;
};

// Parental tab: the settings password and adult content.
class EbeveynSekmesi : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sifreDurumu READ sifreDurumu NOTIFY degisti FINAL)
    Q_PROPERTY(bool sifreVar READ sifreVar NOTIFY degisti FINAL)
    Q_PROPERTY(bool yetiskin READ yetiskin NOTIFY degisti FINAL)

public:
    EbeveynSekmesi(Ekran *ekran, Ayar &ayar);
    QString sifreDurumu() const;
    bool sifreVar() const;
    bool yetiskin() const;

    Q_INVOKABLE void yetiskinSec(bool acik);
    Q_INVOKABLE void sifreBelirle();
    Q_INVOKABLE void sifreKaldir();

    QCoro::Task<> yetiskinDegistir(bool acik);
    QCoro::Task<> sifreBelirleGorevi();
    QCoro::Task<> sifreKaldirGorevi();

Q_SIGNALS:
    void degisti();

private:
    QCoro::Task<bool> eskiDogrula();
    QPointer<Ekran> m_ekran;
    Ayar &m_ayar;
};

// General tab: interface language, image cache, list layout reset.
class GenelSekmesi : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dilBasligi READ dilBasligi CONSTANT FINAL)
    Q_PROPERTY(QVariantList diller READ diller CONSTANT FINAL)
    Q_PROPERTY(QString arayuzDili READ arayuzDili NOTIFY degisti FINAL)

public:
    GenelSekmesi(Ekran *ekran, AyarlarEkran::Baglam baglam);
    QString dilBasligi() const;
    QVariantList diller() const;
    QString arayuzDili() const;

    Q_INVOKABLE void dilSec(const QString &deger);
    Q_INVOKABLE void onbellegiTemizle();
    Q_INVOKABLE void duzeniSifirla();
    QCoro::Task<> duzeniSifirlaGorevi();

Q_SIGNALS:
    void degisti();

private:
    QPointer<Ekran> m_ekran;
    AyarlarEkran::Baglam m_baglam;
};

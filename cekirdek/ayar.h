#pragma once

#include "secenekler.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringView>

#include <QCoroTask>

#include <memory>

class TercihDeposu;

// The user's settings, persisted as one JSON document under "ayar". Each
// setting changes only through its setter, which keeps it within its range,
// writes the whole document (also when the value stays the same: a pick of
// the chosen chip writes again) and, on a change, emits that setting's
// signal.
class Ayar : public QObject
{
    Q_OBJECT

public:
    explicit Ayar(QObject *parent = nullptr);
    static Ayar &ortak(); // the process-wide settings, for the program's start-up wiring

    // The demultiplexer buffer level, in MiB.
    static constexpr int tamponEnAz = 16;
    static constexpr int tamponEnCok = 256;
    static constexpr int tamponVarsayilan = 32;

    YayinBicimi bicim() const { return m_bicim; } // live container
    void bicimAyarla(YayinBicimi bicim);
    bool donanim() const { return m_donanim; } // hardware video decoding
    void donanimAyarla(bool acik);
    ResimOrani oran() const { return m_oran; } // picture fit
    void oranAyarla(ResimOrani oran);
    ResimOrani sonrakiOran(); // steps the fit along its cycle, and returns the new one
    int tampon() const { return m_tampon; }
    void tamponAyarla(int mib);                  // kept within tamponEnAz..tamponEnCok
    bool yetiskin() const { return m_yetiskin; } // show adult categories
    void yetiskinAyarla(bool acik);
    QString sonRadyo() const { return m_sonRadyo; } // sid of the last radio station started
    void sonRadyoAyarla(const QString &sid);
    double radyoSes() const { return m_radyoSes; }      // radio volume
    void radyoSesAyarla(double ses);                    // kept within 0..100
    QString arayuzDili() const { return m_arayuzDili; } // "" (the device's), "tr", "en", "fr", "de"
    void arayuzDiliAyarla(const QString &kod);          // any other code is ""

    // The settings password: kept only in its protected form.
    QString sifre() const { return m_sifre; }
    bool sifreVar() const;
    bool sifreDogru(const QString &girilen);
    void sifreAyarla(const QString &yeni); // "" removes it

    // Loads the stored document and applies the interface language.
    QCoro::Task<> yukle();
    void yukle(std::shared_ptr<TercihDeposu> depo);

    // Writes the whole document; returns at once. Does nothing before yukle.
    void kaydet();
    QByteArray belge() const;

    static bool yetiskinMi(QStringView kategoriAdi);
    static QString oranAdi(ResimOrani oran);

Q_SIGNALS:
    void bicimDegisti();
    void donanimDegisti();
    void oranDegisti();
    void tamponDegisti();
    void yetiskinDegisti();
    void sifreDegisti();
    void sonRadyoDegisti();
    void radyoSesDegisti();
    void arayuzDiliDegisti();

private:
    template <typename T>
    void _ayarla(T &alan, const T &deger, void (Ayar::*sinyal)());

    YayinBicimi m_bicim = YayinBicimi::Ts;
    bool m_donanim = true;
    ResimOrani m_oran = ResimOrani::Sigdir;
    int m_tampon = tamponVarsayilan;
    bool m_yetiskin = false;
    QString m_sifre;
    QString m_sonRadyo;
    double m_radyoSes = 80;
    QString m_arayuzDili;
    std::shared_ptr<TercihDeposu> m_depo;
};

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <QCoroTask>

#include <memory>

class TercihDeposu;

// The user's settings, persisted as one JSON document under "ayar".
// Screens read the fields directly, assign them and call kaydet().
class Ayar
{
public:
    static Ayar &ortak(); // the process-wide settings

    QString bicim = QStringLiteral("ts");       // live container: "ts" or "m3u8"
    bool donanim = true;                         // hardware video decoding
    QString oran = QStringLiteral("sigdir");    // picture fit: "sigdir", "doldur", "uzat"
    int tampon = 32;                             // demuxer buffer level in MiB, 16 to 256
    bool yetiskin = false;                       // show adult categories
    QString sifre;                               // protected settings password, "" for none
    QString sonRadyo;                            // sid of the last radio station started
    double radyoSes = 80;                        // radio volume, 0 to 100
    QString arayuzDili;                          // "", "tr", "en", "fr", "de"

    // Loads the stored document and applies the interface language. Throws
    // DepoHatasi when the preference store cannot be opened.
    QCoro::Task<> yukle();
    void yukle(std::shared_ptr<TercihDeposu> depo);

    // Writes the whole document; returns at once. Does nothing before yukle.
    void kaydet();
    QByteArray belge() const;

    static bool yetiskinMi(QStringView kategoriAdi);
    static QString oranAdi(const QString &oran);
    QString sonrakiOran();

    bool sifreVar() const;
    bool sifreDogru(const QString &girilen);
    void sifreAyarla(const QString &yeni);

private:
    std::shared_ptr<TercihDeposu> m_depo;
};

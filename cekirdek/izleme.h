#pragma once

#include "json.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

class TercihDeposu;

// One continue-watching record: a film ("tur" "film") or a series ("tur"
// "dizi"), kept as the map the document stores, with its keys in order.
// Records are immutable and shared between the list and its readers.
class DevamKaydi
{
public:
    static DevamKaydi film(const QString &id, const QString &ad, const QString &resim, const QString &puan,
                           const QString &uzanti);
    static DevamKaydi dizi(const QString &id, const QString &ad, const QString &resim, const QString &puan,
                           const QString &bolum, const QString &etiket);
    explicit DevamKaydi(Json::Deger nesne);

    QString tur() const { return metin("tur"); }
    QString id() const { return metin("id"); }
    QString metin(const char *anahtar) const; // "" when absent; numbers in their text form
    const Json::Deger &json() const { return *m_nesne; }

private:
    std::shared_ptr<const Json::Deger> m_nesne;
};

struct KonumGirdisi {
    QString anahtar;
    qint64 konum; // seconds; -1 for watched to the end
    qint64 sure;  // seconds
    friend bool operator==(const KonumGirdisi &, const KonumGirdisi &) = default;
};

struct IzlemeAlanlari {
    QList<KonumGirdisi> konumKayitlari; // oldest first
    QList<DevamKaydi> devam;            // newest first
};

// What the user has watched among films and episodes: a resume point per
// item ("f" + film id, "b" + episode id) and the continue-watching list.
// Persisted whole under "izleme" after every change.
class Izleme : private IzlemeAlanlari
{
public:
    static Izleme &ortak(); // the process-wide history

    static constexpr qsizetype konumSiniri = 500;
    static constexpr qsizetype devamSiniri = 40;

    // Loads the stored document from the process-wide store.
    QCoro::Task<> yukle();
    void yukle(std::shared_ptr<TercihDeposu> depo);

    std::optional<std::chrono::seconds> konum(const QString &anahtar) const;
    void konumYaz(const QString &anahtar, std::chrono::microseconds konum, std::chrono::microseconds sure);
    double ilerleme(const QString &anahtar) const;
    bool bitti(const QString &anahtar) const;
    void devamEkle(const DevamKaydi &kayit);
    QList<DevamKaydi> devamListesi(const QString &tur) const;
    void sifirla();

    const QList<KonumGirdisi> &konumlar() const { return konumKayitlari; }
    QByteArray belge() const { return belge(*this); }
    static QByteArray belge(const IzlemeAlanlari &alanlar);

private:
    void yaz();
    const KonumGirdisi *girdi(const QString &anahtar) const;

    std::shared_ptr<TercihDeposu> m_depo;
};

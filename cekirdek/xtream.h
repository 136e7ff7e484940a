#pragma once

#include "ag.h"
#include "kayitlar.h"
#include "secenekler.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <QCoroTask>

#include <utility>

// The client of the stream server's player API (player_api.php) for one
// stream account: catalogue requests, guide requests and stream addresses.
// Immutable once made; one instance per sign-in.
//
// Failures are thrown as Ag::AgHatasi: "HTTP " and the code, the network
// layer's text, or the JSON parser's text. They can hold the server address
// and the account: show them only through Gizle::metin.
class Xtream
{
public:
    Xtream(QString taban, QString kullanici, QString sifre);

    const QString &taban() const { return m_taban; } // always ends in "/"
    const QString &kullanici() const { return m_kullanici; }
    const QString &sifre() const { return m_sifre; }

    // The request address for these parameters (after username and password).
    QUrl adres(const Ag::Form &parametreler) const;

    QCoro::Task<QList<Kategori>> canliKategoriler() const;
    QCoro::Task<QList<Kanal>> canliKanallar() const;
    QCoro::Task<QVariantMap> hesap() const;
    QCoro::Task<QList<Afis>> sonFilmler() const; // never fails: empty instead
    QCoro::Task<QList<Afis>> sonDiziler() const; // never fails: empty instead
    QCoro::Task<QList<Kategori>> filmKategoriler() const;
    QCoro::Task<QList<Kategori>> diziKategoriler() const;
    QCoro::Task<QList<Afis>> filmler() const;
    QCoro::Task<QList<Afis>> diziler() const;
    // The whole list and its newest items, from one download and one read.
    using AfisVeSonlar = std::pair<QList<Afis>, QList<Afis>>;
    QCoro::Task<AfisVeSonlar> filmlerVeSonlar() const;
    QCoro::Task<AfisVeSonlar> dizilerVeSonlar() const;
    QCoro::Task<Bilgi> filmBilgi(QString id) const;
    QCoro::Task<DiziBilgi> diziBilgi(QString id) const;

    // Guide requests: empty on any failure.
    QCoro::Task<QList<Program>> epg(QString eylem, QString sid, int sn = 10) const;
    QCoro::Task<QList<Program>> kisaEpg(QString sid) const;
    QCoro::Task<QList<Program>> tumEpg(QString sid) const;

    // Stream addresses; user name and password are inserted as they are.
    QString yayinAdresi(const Kanal &k, YayinBicimi bicim = YayinBicimi::Ts) const;
    QString filmAdresi(const QString &id, const QString &uzanti) const;
    QString bolumAdresi(const Bolum &b) const;

private:
    // GET player_api.php with the parameters, within `sn` seconds for the
    // whole answer. Returns the body of a 200 answer as it came; the
    // operations decode it (malformed UTF-8 replaced) and read it, off the
    // interface thread when it is big, and turn the JSON parser's error
    // into AgHatasi.
    QCoro::Task<QByteArray> _api(Ag::Form parametreler, int sn = 30, Ag::Hat hat = Ag::Hat::Genel) const;
    // The list that the action answers with, read by `okur` (an empty action:
    // the account record).
    template <typename F>
    auto _liste(QLatin1StringView eylem, int sn, F okur, Ag::Hat hat = Ag::Hat::Genel) const
        -> QCoro::Task<decltype(okur(QByteArray()))>;
    QCoro::Task<QList<Afis>> _afisler(QLatin1StringView eylem, bool dizi) const;
    // A whole movie or series list, read on the catalogue's network thread
    // while it downloads.
    QCoro::Task<AfisVeSonlar> _afisAkisi(QLatin1StringView eylem, bool dizi) const;

    QString m_taban;
    QString m_kullanici;
    QString m_sifre;
};

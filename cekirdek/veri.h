#pragma once

#include "json.h"
#include "kayitlar.h"
#include "xtream.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class Ayar;

// The in-memory catalogue of the signed-in account, filled once per sign-in
// and read by every screen, with the adult-content filter applied at each
// read (so a change of the setting shows at once). Screens must not change
// the lists.
class Veri
{
public:
    static Veri &ortak(); // the process-wide store

    // Tests build their own with their own settings.
    explicit Veri(Ayar &ayar);
    ~Veri();
    Veri(const Veri &) = delete;
    Veri &operator=(const Veri &) = delete;

    using Katalog = std::pair<QList<Kategori>, QList<Afis>>;

    // Fills the store from a successful sign-in answer (keys domain,
    // username, password). The requests run together: the live categories,
    // the channels and the account record, which it waits for, and the whole
    // movie and series catalogues, whose newest items fill the home screen's
    // strips and which it does not wait for (they are the biggest answers,
    // and nothing before the home screen needs them: seritBekle). When the
    // live categories or channels fail, the first failure is thrown once
    // those three have finished and the previous state stays as it was.
    // ilerleme, when given, hears how many of the three are in, each time one
    // more is (at most yuklemeParcalari times), so a long load can show how
    // far it got.
    static constexpr int yuklemeParcalari = 3;
    using Ilerleme = std::function<void(int biten, int toplam)>;
    QCoro::Task<> yukle(Json::Deger giris, Ilerleme ilerleme = {});

    // The client of the signed-in account, or none before the first load.
    // Keep the pointer while awaiting one of its operations.
    std::shared_ptr<const Xtream> istemci() const { return m_istemci; }

    const QList<Kategori> &kategoriler() const { return m_kategoriler; }
    const QList<Kanal> &kanallar() const { return m_kanallar; }
    const QList<Kanal> &radyolar() const { return m_radyolar; }
    const QVariantMap &hesap() const { return m_hesap; }
    // The newest movies and series (at most 20 each, newest first): empty
    // until the whole list of the last load is in, and when it failed.
    const QList<Afis> &filmler() const { return m_filmler; }
    const QList<Afis> &diziler() const { return m_diziler; }
    // Whether the last load's newest series (dizi) or movies are still on
    // their way.
    bool seritGeliyor(bool dizi) const;
    // Finishes once they are in (or have failed, leaving their list empty).
    QCoro::Task<> seritBekle(bool dizi) const;

    QList<Kanal> gorunurKanallar() const;
    QList<Kategori> tvKategoriler() const;
    QList<Kategori> radyoKategoriler() const;
    QList<Kategori> suz(const QList<Kategori> &liste) const;
    std::optional<Kanal> kanal(const QString &sid) const;
    bool yetiskinKanal(const Kanal &k) const;

    // The whole movie or series catalogue, fetched at sign-in and kept.
    // Callers that ask while it is on its way share the one request; a
    // failure reaches all of them and the next call asks again.
    QCoro::Task<Katalog> filmListesi();
    QCoro::Task<Katalog> diziListesi();

    // "Bitiş: dd/mm/yyyy\n{n} gün kaldı" (or "süresi doldu"); "" when the
    // account record has no readable expiry.
    QString bitis() const;

    struct Paylasim; // a pending or finished catalogue, shared by its callers

private:
    bool _yetiskinSerbest() const;
    QList<Kategori> _kategorileri(const QList<Kanal> &kanallar) const;
    QCoro::Task<Katalog> _katalog(std::shared_ptr<Paylasim> &onbellek, bool dizi);
    static QCoro::Task<> _doldur(std::shared_ptr<const Xtream> istemci, std::shared_ptr<Paylasim> p,
                                 std::weak_ptr<bool> canli, Veri *veri, bool dizi);

    Ayar &m_ayar;
    std::shared_ptr<const Xtream> m_istemci;
    QList<Kategori> m_kategoriler;
    QList<Kanal> m_kanallar;
    QList<Kanal> m_radyolar;
    QVariantMap m_hesap;
    QList<Afis> m_filmler;
    QList<Afis> m_diziler;
    std::shared_ptr<Paylasim> m_filmKatalogu;
    std::shared_ptr<Paylasim> m_diziKatalogu;
    // The last load's catalogue requests, whose newest items fill the strips
    // when they finish.
    std::shared_ptr<Paylasim> m_filmSeridi;
    std::shared_ptr<Paylasim> m_diziSeridi;
    std::shared_ptr<bool> m_canli = std::make_shared<bool>(true); // for requests that outlive the store
};

#pragma once

#include "kayitlar.h"

#include <QAbstractListModel>
#include <QSet>
#include <QStringList>

#include <optional>

class Duzen;
class Veri;

// The categories of the left column.
class KategoriModeli : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Rol { AdRolu = Qt::UserRole + 1, IdRolu };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &ust = {}) const override;
    QVariant data(const QModelIndex &i, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;
    void kur(const QList<Kategori> &liste);

private:
    QList<Kategori> m_liste;
};

// The channels of the selected list: a list of its own or, while the list
// of all channels is filtered by name, positions in the unfiltered list, so
// that a keystroke never copies tens of thousands of records.
class KanalDizisi
{
public:
    KanalDizisi() = default;
    KanalDizisi(QList<Kanal> liste)
        : m_liste(std::move(liste))
    {}
    KanalDizisi(QList<Kanal> taban, QList<qsizetype> yerler)
        : m_liste(std::move(taban))
        , m_yerler(std::move(yerler))
        , m_suzgecli(true)
    {}
    qsizetype size() const { return m_suzgecli ? m_yerler.size() : m_liste.size(); }
    bool isEmpty() const { return size() == 0; }
    const Kanal &operator[](qsizetype i) const { return m_suzgecli ? m_liste[m_yerler[i]] : m_liste[i]; }
    qsizetype sidYeri(const QString &sid) const; // -1 when absent
    QList<Kanal> liste() const;

private:
    QList<Kanal> m_liste;
    QList<qsizetype> m_yerler;
    bool m_suzgecli = false;
};

// The channels of the right column: tens of thousands of rows, of which the
// view only ever makes the few on screen.
class KanalModeli : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Rol { AdRolu = Qt::UserRole + 1, SidRolu, LogoRolu, FavRolu };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &ust = {}) const override;
    QVariant data(const QModelIndex &i, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;
    void kur(const KanalDizisi &liste, const QStringList &favoriler);

private:
    KanalDizisi m_liste;
    QSet<QString> m_fav;
};

// The two columns of the live lists, built from the catalogue and the user's
// list layout: the categories, the channels of the selected one (in the list
// of all channels filtered by name), the selection and which column has it,
// and the changes the user makes to the layout from here (order, favourites,
// deletions, hidden categories). The lists are rebuilt, never edited in
// place; a rebuild keeps the channel selection as a row number, clamped.
class KanalListesi : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *kategoriModeli READ kategoriModeli CONSTANT FINAL)
    Q_PROPERTY(QAbstractItemModel *kanalModeli READ kanalModeli CONSTANT FINAL)
    Q_PROPERTY(int katIndeks READ katIndeks NOTIFY secimDegisti FINAL)
    Q_PROPERTY(int kanalIndeks READ kanalIndeks NOTIFY secimDegisti FINAL)
    Q_PROPERTY(bool katOdakta READ katOdakta NOTIFY secimDegisti FINAL)
    Q_PROPERTY(QString katBasligi READ katBasligi NOTIFY secimDegisti FINAL)
    Q_PROPERTY(QString sayac READ sayac NOTIFY secimDegisti FINAL)
    Q_PROPERTY(bool tumde READ tumde NOTIFY secimDegisti FINAL)
    Q_PROPERTY(QString bosMetin READ bosMetin NOTIFY secimDegisti FINAL)
    Q_PROPERTY(QString sorgu READ sorgu NOTIFY secimDegisti FINAL)
    Q_PROPERTY(QString aramaMetni READ aramaMetni NOTIFY secimDegisti FINAL)
    Q_PROPERTY(QString tasimaMetni READ tasimaMetni NOTIFY secimDegisti FINAL)

public:
    KanalListesi(Duzen &duzen, const Veri &veri, QObject *ust = nullptr);

    const QList<Kategori> &katListesi() const { return m_katListesi; }
    QList<Kanal> kanalListesi() const { return m_kanalListesi.liste(); }
    const KanalDizisi &kanallar() const { return m_kanalListesi; }
    int katIndeks() const { return m_katIndeks; }
    int kanalIndeks() const { return m_kanalIndeks; }
    bool katOdakta() const { return m_katOdakta; }
    QString sorgu() const { return m_sorgu; }           // trimmed
    QString aramaMetni() const { return m_aramaMetni; } // the search field's text as typed

    // The selected category (never absent: the list always has one), and
    // the selected channel, if the list has any.
    const Kategori &kat() const;
    std::optional<Kanal> secili() const;
    int katYeri(const QString &id) const; // -1 when not shown

    void kategorileriKur(); // keeps the selected category by id
    void kanallariKur();

    // Selects the channel with this stream id, in `tercih` when that list is
    // shown and has it, else in its own category or the favourites. A failed
    // call may leave another category selected.
    bool konumla(const QString &sid, const std::optional<QString> &tercih = std::nullopt);
    // Selects `katId` when it is shown and not already selected, with the
    // channel `sid` in it (the first row when it is gone). False when nothing
    // was switched.
    bool kategoriyeDon(const QString &katId, const QString &sid);
    // The first category, in list order, that has channels.
    void ilkDoluKategoriyiSec();
    bool favorileriSec(); // false when the favourites are hidden

    void sorguDegis(const QString &metin); // the name filter; selects the first row
    // Selects a category; with `ilkKanal` its first channel, else the same
    // row number, clamped.
    void katSec(int indeks, bool ilkKanal = true);
    void kanalSec(int indeks);
    void katOdaktaAyarla(bool odakta);
    void secimKaydir(int adim); // in the focused column, wrapping around
    void kanalKaydir(int adim); // the channel selection, wrapping around

    // Changes to the layout; each says what it did with a notice.
    bool tasinabilir() const;              // the selected list keeps an order of the user's
    bool tasi(int adim);                   // the selected channel one row on, no wrapping
    bool surukleBirak(int eski, int yeni); // `yeni` counts the row itself before its removal
    void sil();
    void favoriDegis();
    bool siraVar() const; // the selected list has an order of the user's
    void siraSifirla();
    int silinenSayisi() const; // channels deleted from the selected category
    void silinenleriGeriGetir();
    void katGizle(); // the first category becomes the selected one
    bool favoride(const QString &sid) const;

    QAbstractItemModel *kategoriModeli() { return &m_kategoriModeli; }
    QAbstractItemModel *kanalModeli() { return &m_kanalModeli; }
    QString katBasligi() const;
    QString sayac() const;
    bool tumde() const;
    QString bosMetin() const;
    QString tasimaMetni() const;

Q_SIGNALS:
    void secimDegisti();
    void bildirim(const QString &metin);

private:
    void _tumTabaniniBirak()
    {
        m_tumGecerli = false;
        m_sonAranan.clear();
    }
    void _tumuSuz();

    Duzen &m_duzen;
    const Veri &m_veri;
    QList<Kategori> m_katListesi;
    KanalDizisi m_kanalListesi;
    int m_katIndeks = 0;
    int m_kanalIndeks = 0;
    bool m_katOdakta = false;
    QString m_sorgu;
    QString m_aramaMetni;
    KategoriModeli m_kategoriModeli;
    KanalModeli m_kanalModeli;
    // The unfiltered list of all channels and its folded names, kept between
    // keystrokes of the name filter.
    QList<Kanal> m_tumTaban;
    QStringList m_tumKatlanmis;
    bool m_tumGecerli = false;
    QString m_sonAranan;        // the folded query of the last filter run
    QList<qsizetype> m_eslesen; // its matches, as positions in m_tumTaban
};

/*
 * Loads, edits and saves the user's arrangement of the live lists, and applies it to the
 * categories and channels that callers pass in. yukle fills the inherited DuzenAlanlari fields
 * from the JSON text in the store; the methods that change them finish with kaydet, which hands
 * the store a snapshot for belge to encode. kategoriler and kanallar only read the fields and
 * return new lists, so a changed arrangement shows when they are next called. The special ids
 * favori, sonIzlenen and tumu travel through the same katId parameter as server categories, and
 * several methods branch on them.
 */
#include "duzen.h"

#include "dil.h"
#include "gunluk.h"
#include "json.h"
#include "tercihler.h"

#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString belgeAnahtari = u"duzen"_s;

QStringList kumeOlarak(const QStringList &liste)
{
    // removeDuplicates keeps the first copy of each id, so [3, 7, 3] becomes [3, 7] and the
    // insertion order survives.
    QStringList kume = liste;
    kume.removeDuplicates();
    return kume;
}

// An object of text arrays, built whole: a bad entry throws before anything
// is kept.
SiraliHarita<QStringList> listeHaritasi(const Json::Deger &d, bool kume)
{
    // Tested by hand because items() also walks an array, giving "0", "1" and so on as keys, which
    // would then load as category ids.
    if (!d.is_object())
        throw std::domain_error("nesne bekleniyordu");
    SiraliHarita<QStringList> harita;
    for (const auto &[anahtar, deger] : d.items()) {
        const QStringList liste = Json::metinDizisi(deger);
        harita.insert(Json::qMetin(anahtar), kume ? kumeOlarak(liste) : liste);
    }
    return harita;
}

Json::Deger haritaBelgesi(const SiraliHarita<QStringList> &harita)
{
    Json::Deger o = Json::Deger::object();
    // The keys come from the map itself, so bul finds a list for each and its result is
    // dereferenced unchecked.
    for (const QString &k : harita.anahtarlar())
        o[Json::stdMetin(k)] = Json::dizi(*harita.bul(k));
    return o;
}

qsizetype kategoriYeri(const QList<Kategori> &liste, const QString &id)
{
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (liste[i].id == id)
            return i;
    }
    return -1;
}

} // namespace

Duzen &Duzen::ortak()
{
    static Duzen d;
    return d;
}

QCoro::Task<> Duzen::yukle()
{
    yukle(co_await TercihDeposu::al());
}

void Duzen::yukle(std::shared_ptr<TercihDeposu> depo)
{
    m_depo = std::move(depo);
    try {
        // A store without this document yields "{}", which has no keys, so a first run passes
        // through without an error.
        const Json::Deger o = Json::oku(m_depo->oku(belgeAnahtari).value_or(u"{}"_s));
        if (!o.is_object())
            throw std::domain_error("duzen belgesi nesne değil");
        const auto varsa = [&o](const char *anahtar) -> const Json::Deger * {
            const auto it = o.find(anahtar);
            return it == o.end() ? nullptr : &*it;
        };
        // The fields are read one by one, straight into place, so an exception ends the load at
        // that point: with a malformed "sira", katSira and katGizli stay loaded while gizli, fav,
        // son and sonKanal are not read. An absent key leaves its field as it was.
        if (const auto *d = varsa("katSira"))
            katSira = Json::metinDizisi(*d);
        if (const auto *d = varsa("katGizli"))
            katGizli = kumeOlarak(Json::metinDizisi(*d));
        if (const auto *d = varsa("sira"))
            sira = listeHaritasi(*d, false);
        if (const auto *d = varsa("gizli"))
            gizli = listeHaritasi(*d, true);
        if (const auto *d = varsa("fav"))
            fav = Json::metinDizisi(*d);
        if (const auto *d = varsa("son"))
            son = Json::metinDizisi(*d);
        // belge writes null when no channel is recorded, so null counts as absent, while any other
        // value that is not text is an error.
        if (const auto *d = varsa("sonKanal"); d && !d->is_null()) {
            if (!d->is_string())
                throw std::domain_error("sonKanal metin değil");
            sonKanal = Json::qMetin(d->get_ref<const std::string &>());
        }
    } catch (const std::exception &e) {
        qCInfo(lcAyar) << "düzen belgesi kısmen okunamadı, kalanlar boş:" << e.what();
    }
}

QByteArray Duzen::belge(const DuzenAlanlari &a)
{
    Json::Deger o = Json::Deger::object();
    o["katSira"] = Json::dizi(a.katSira);
    o["katGizli"] = Json::dizi(a.katGizli);
    o["sira"] = haritaBelgesi(a.sira);
    o["gizli"] = haritaBelgesi(a.gizli);
    o["fav"] = Json::dizi(a.fav);
    o["son"] = Json::dizi(a.son);
    o["sonKanal"] = a.sonKanal ? Json::Deger(Json::stdMetin(*a.sonKanal)) : Json::Deger(nullptr);
    return Json::yaz(o);
}

// The capture copies only the DuzenAlanlari part of this object, so the writer works on its own
// values and later edits here cannot change a document already handed over.
void Duzen::kaydet()
{
    if (!m_depo)
        return;
    // The containers are implicitly shared: this snapshot costs a few
    // reference counts, and the encoding happens on the writer thread.
    m_depo->yaz(belgeAnahtari, [anlik = DuzenAlanlari(*this)] { return belge(anlik); });
}

QList<Kategori> Duzen::kategoriler(const QList<Kategori> &sunucu, bool hepsi) const
{
    QList<Kategori> liste;
    liste.reserve(sunucu.size() + 3);
    liste.append({favori, dil(u"Favoriler"_s)});
    if (!son.isEmpty())
        liste.append({sonIzlenen, dil(u"Son İzlenenler"_s)});
    liste.append({tumu, dil(u"Tümü"_s)});
    liste.append(sunucu);

    liste = sirala(liste, katSira, [](const Kategori &k) -> const QString & { return k.id; });

    // An order saved before the recently watched list existed keeps the
    // special lists together at the place of the favourites.
    const auto tasi = [&liste](const QString &id, const QString &sonrasina) {
        // The target position is looked up after the item is taken out, because removing an
        // earlier item shifts it by one.
        const qsizetype i = kategoriYeri(liste, id);
        const Kategori k = liste.takeAt(i);
        liste.insert(kategoriYeri(liste, sonrasina) + 1, k);
    };
    // With katSira [__fav__, 5, 7] and a non-empty son, the sort gives __fav__, 5, 7, __son__,
    // __tum__. This move makes it __fav__, __son__, 5, 7, __tum__, and the next one __fav__,
    // __son__, __tum__, 5, 7.
    if (!son.isEmpty() && !katSira.isEmpty() && !katSira.contains(sonIzlenen))
        tasi(sonIzlenen, favori);
    // Runs second because it places tumu behind sonIzlenen, which must already be in its final
    // place.
    if (!katSira.isEmpty() && !katSira.contains(tumu))
        tasi(tumu, son.isEmpty() ? favori : sonIzlenen);

    // Hidden categories are dropped last, since the moves above must find both their item and its
    // anchor in the list.
    if (!hepsi && !katGizli.isEmpty()) {
        const QSet<QString> gizliler(katGizli.cbegin(), katGizli.cend());
        liste.removeIf([&gizliler](const Kategori &k) { return gizliler.contains(k.id); });
    }
    return liste;
}

QList<Kanal> Duzen::kanallar(const QString &katId, const QList<Kanal> &gorunur) const
{
    if (katId == favori || katId == sonIzlenen) {
        // The index holds pointers into gorunur, which stays unchanged while they are in use;
        // channels are copied only on append.
        QHash<QString, const Kanal *> dizin;
        dizin.reserve(gorunur.size());
        for (const Kanal &k : gorunur)
            dizin.insert(k.sid, &k); // a later channel with the same sid wins
        QList<Kanal> sonuc;
        // Walking the saved ids rather than the channels gives the user's order. An id with no
        // visible channel is skipped here but stays saved, so it returns with its channel.
        for (const QString &sid : katId == favori ? fav : son) {
            if (const Kanal *k = dizin.value(sid))
                sonuc.append(*k);
        }
        return sonuc;
    }

    if (katId == tumu) {
        // A channel is left out if its category is hidden, if it was deleted from this list, or if
        // it was deleted from its own category. A deletion made here is stored under tumu and
        // leaves the channel in its own category. The rest keep the order of gorunur.
        const QSet<QString> gizliKategoriler(katGizli.cbegin(), katGizli.cend());
        const QStringList tumdenSilinen = gizli.value(tumu);
        const QSet<QString> tumdenSilinenler(tumdenSilinen.cbegin(), tumdenSilinen.cend());
        QHash<QString, QSet<QString>> silinenler; // per category, built on first need
        QList<Kanal> sonuc;
        sonuc.reserve(gorunur.size());
        for (const Kanal &k : gorunur) {
            if (gizliKategoriler.contains(k.katId) || tumdenSilinenler.contains(k.sid))
                continue;
            if (const QStringList *silinen = gizli.bul(k.katId)) {
                auto it = silinenler.find(k.katId);
                if (it == silinenler.end())
                    it = silinenler.insert(k.katId, QSet<QString>(silinen->cbegin(), silinen->cend()));
                if (it->contains(k.sid))
                    continue;
            }
            sonuc.append(k);
        }
        return sonuc;
    }

    // katGizli is not consulted, so asking for a hidden category by its id still gives its
    // channels.
    const QStringList silinen = gizli.value(katId);
    const QSet<QString> silinenler(silinen.cbegin(), silinen.cend());
    QList<Kanal> sonuc;
    for (const Kanal &k : gorunur) {
        if (k.katId == katId && !silinenler.contains(k.sid))
            sonuc.append(k);
    }
    return sirala(sonuc, sira.value(katId), [](const Kanal &k) -> const QString & { return k.sid; });
}

void Duzen::kanalSil(const QString &katId, const QString &sid)
{
    // The favourites and the recently watched list are made of saved ids, so the id itself is
    // taken out. Other lists are built from the catalogue, so the id is recorded as deleted, once,
    // and kanallar filters it.
    if (katId == favori) {
        fav.removeAll(sid);
    } else if (katId == sonIzlenen) {
        son.removeAll(sid);
    } else {
        QStringList &kume = gizli[katId];
        if (!kume.contains(sid))
            kume.append(sid);
    }
    kaydet();
}

namespace {

// The stored list after a move in its shown part. The list shows only the
// ids whose channel is visible now; the others (a hidden adult category, a
// channel gone from the catalogue for a while) keep their places, and the
// shown ids fill the places shown ids held, in their new order.
QStringList yerindeTasi(const QStringList &kayitli, const QStringList &gosterilen)
{
    // Stored [a, x, b, c] with shown [b, c, a] gives [b, x, c, a]: x is not shown and stays
    // second, and the other three places are filled from the shown list in turn.
    QHash<QString, qsizetype> kalan; // shown ids not yet placed, with their count
    for (const QString &sid : gosterilen)
        ++kalan[sid];
    QStringList sonuc;
    sonuc.reserve(std::max(kayitli.size(), gosterilen.size()));
    qsizetype sonraki = 0;
    for (const QString &sid : kayitli) {
        // A stored id that repeats more often than it is shown also stays put; the count keeps
        // sonraki from running past the end of gosterilen.
        const auto k = kalan.find(sid);
        if (k == kalan.end() || *k == 0) {
            sonuc.append(sid);
            continue;
        }
        --*k;
        sonuc.append(gosterilen.at(sonraki++));
    }
    // Shown ids the stored list did not hold (a category's channels that had
    // no saved order yet) follow in their shown order.
    for (; sonraki < gosterilen.size(); ++sonraki)
        sonuc.append(gosterilen.at(sonraki));
    return sonuc;
}

} // namespace

void Duzen::kanalTasi(const QString &katId, const QList<Kanal> &liste, qsizetype eski, qsizetype yeni)
{
    // liste must be the list as displayed before the move, since eski and yeni are positions in
    // it.
    QStringList sidler;
    sidler.reserve(liste.size());
    for (const Kanal &k : liste)
        sidler.append(k.sid);
    sidler.move(eski, yeni); // removed first, then inserted in the shortened list
    if (katId == favori)
        fav = yerindeTasi(fav, sidler);
    else if (katId == sonIzlenen)
        son = yerindeTasi(son, sidler);
    else
        sira.insert(katId, yerindeTasi(sira.value(katId), sidler));
    kaydet();
}

bool Duzen::favoriDegis(const QString &sid)
{
    // removeOne reports whether the id was there, so one call both tests and removes.
    const bool ekle = !fav.removeOne(sid);
    if (ekle)
        fav.append(sid);
    kaydet();
    return ekle;
}

void Duzen::izlendi(const QString &sid)
{
    // Removing first brings a channel watched again to the front instead of listing it twice. With
    // sonSiniri at 12, a thirteenth channel pushes out the oldest.
    son.removeOne(sid);
    son.prepend(sid);
    if (son.size() > sonSiniri)
        son.resize(sonSiniri);
    sonKanal = sid;
    kaydet();
}

void Duzen::katGizleDegis(const QString &katId)
{
    if (!katGizli.removeOne(katId))
        katGizli.append(katId);
    kaydet();
}

void Duzen::katSiraYaz(const QList<Kategori> &kategoriler)
{
    // A server category the caller leaves out has no saved place and sorts behind the named ones
    // in kategoriler.
    katSira.clear();
    for (const Kategori &k : kategoriler)
        katSira.append(k.id);
    kaydet();
}

void Duzen::katSifirla()
{
    // Brings back the server order and the hidden categories; channel orders and deletions stay.
    katSira.clear();
    katGizli.clear();
    kaydet();
}

void Duzen::hepsiniSifirla()
{
    katSira.clear();
    katGizli.clear();
    sira.clear();
    gizli.clear();
    fav.clear();
    kaydet();
}

void Duzen::sifirla()
{
    // Assigns only the base part, so m_depo survives and kaydet can still write the emptied
    // document.
    static_cast<DuzenAlanlari &>(*this) = {};
    kaydet();
}

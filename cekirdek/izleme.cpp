/*
 * Keeps the watch history in memory and writes it back as one JSON document. yukle() fills the two
 * lists from the store and remembers it; konumYaz(), devamEkle() and sifirla() change the lists
 * and end in yaz(), which trims the resume points and queues a snapshot for saving. The lists'
 * order is their age, with opposite directions: resume points grow at the end, continue-watching
 * records at the front, and the size limits cut from the old end of each. Call yukle() first, as
 * without a store changes live in memory only.
 */
#include "izleme.h"

#include "gunluk.h"
#include "tercihler.h"

using namespace Qt::StringLiterals;

namespace {
const QString belgeAnahtari = u"izleme"_s;
}

// --- DevamKaydi ---

DevamKaydi::DevamKaydi(Json::Deger nesne)
    : m_nesne(std::make_shared<const Json::Deger>(std::move(nesne)))
{}

DevamKaydi DevamKaydi::film(const QString &id, const QString &ad, const QString &resim, const QString &puan,
                            const QString &uzanti)
{
    Json::Deger o = Json::Deger::object();
    // devamEkle() and devamListesi() compare this value, so it must stay the same as in documents
    // already stored.
    o["tur"] = "film";
    o["id"] = Json::stdMetin(id);
    o["ad"] = Json::stdMetin(ad);
    o["resim"] = Json::stdMetin(resim);
    o["puan"] = Json::stdMetin(puan);
    o["uzanti"] = Json::stdMetin(uzanti);
    return DevamKaydi(std::move(o));
}

DevamKaydi DevamKaydi::dizi(const QString &id, const QString &ad, const QString &resim, const QString &puan,
                            const QString &bolum, const QString &etiket)
{
    Json::Deger o = Json::Deger::object();
    o["tur"] = "dizi";
    o["id"] = Json::stdMetin(id);
    o["ad"] = Json::stdMetin(ad);
    o["resim"] = Json::stdMetin(resim);
    o["puan"] = Json::stdMetin(puan);
    o["bolum"] = Json::stdMetin(bolum);
    o["etiket"] = Json::stdMetin(etiket);
    return DevamKaydi(std::move(o));
}

QString DevamKaydi::metin(const char *anahtar) const
{
    const auto it = m_nesne->find(anahtar);
    if (it == m_nesne->end() || it->is_null())
        return {};
    if (it->is_string())
        return Json::qMetin(it->get_ref<const std::string &>());
    // A value that is not a string is given as its JSON text, so a record stored with the number
    // 12 as its id still equals one with "12".
    return Json::qMetin(it->dump());
}

// --- Izleme ---

Izleme &Izleme::ortak()
{
    static Izleme i;
    return i;
}

QCoro::Task<> Izleme::yukle()
{
    yukle(co_await TercihDeposu::al());
}

void Izleme::yukle(std::shared_ptr<TercihDeposu> depo)
{
    // Set before anything is read, so later changes are saved even when the document turns out
    // unreadable.
    m_depo = std::move(depo);
    try {
        const Json::Deger o = Json::oku(m_depo->oku(belgeAnahtari).value_or(u"{}"_s));
        if (!o.is_object())
            throw std::domain_error("izleme belgesi nesne değil");
        if (const auto it = o.find("konum"); it != o.end()) {
            if (!it->is_object())
                throw std::domain_error("konum nesne değil");
            // Each section is built in a local list and moved in only when complete, so one bad
            // entry rejects its whole section. A bad "konum" also skips "devam", while a bad
            // "devam" leaves the resume points already loaded.
            QList<KonumGirdisi> yeni;
            for (const auto &[anahtar, deger] : it->items()) {
                // An entry looks like "f12": [95, 7200], the position and the length in seconds.
                if (!deger.is_array() || deger.size() != 2 || !deger[0].is_number_integer()
                    || !deger[1].is_number_integer())
                    throw std::domain_error("konum girdisi iki tamsayı değil");
                yeni.append({Json::qMetin(anahtar), deger[0].get<qint64>(), deger[1].get<qint64>()});
            }
            konumKayitlari = std::move(yeni);
        }
        if (const auto it = o.find("devam"); it != o.end()) {
            if (!it->is_array())
                throw std::domain_error("devam dizi değil");
            QList<DevamKaydi> yeni;
            for (const Json::Deger &kayit : *it) {
                if (!kayit.is_object())
                    throw std::domain_error("devam kaydı nesne değil");
                yeni.append(DevamKaydi(kayit));
            }
            devam = std::move(yeni);
        }
    } catch (const std::exception &e) {
        qCInfo(lcAyar) << "izleme belgesi kısmen okunamadı, kalanlar boş:" << e.what();
    }
}

// The age of a resume point is not written as a value: it rests on the order in which the keys are
// added here and read back by yukle().
QByteArray Izleme::belge(const IzlemeAlanlari &a)
{
    Json::Deger konum = Json::Deger::object();
    for (const KonumGirdisi &g : a.konumKayitlari)
        konum[Json::stdMetin(g.anahtar)] = Json::Deger::array({g.konum, g.sure});
    Json::Deger devam = Json::Deger::array();
    for (const DevamKaydi &k : a.devam)
        devam.push_back(k.json());
    Json::Deger o = Json::Deger::object();
    o["konum"] = std::move(konum);
    o["devam"] = std::move(devam);
    return Json::yaz(o);
}

void Izleme::yaz()
{
    // The oldest entries stand first: with 503 of them, the first 3 go.
    if (konumKayitlari.size() > konumSiniri)
        konumKayitlari.remove(0, konumKayitlari.size() - konumSiniri);
    if (!m_depo)
        return;
    // Implicitly shared lists and shared records: the snapshot is cheap and
    // the encoding happens on the writer thread.
    m_depo->yaz(belgeAnahtari, [anlik = IzlemeAlanlari(*this)] { return belge(anlik); });
}

// The pointer leads into the list and is invalid after the next change to it; nullptr when there
// is no entry.
const KonumGirdisi *Izleme::girdi(const QString &anahtar) const
{
    // Searched from the newest end, where the item being watched usually is.
    for (qsizetype i = konumKayitlari.size() - 1; i >= 0; --i) {
        if (konumKayitlari[i].anahtar == anahtar)
            return &konumKayitlari[i];
    }
    return nullptr;
}

std::optional<std::chrono::seconds> Izleme::konum(const QString &anahtar) const
{
    const KonumGirdisi *g = girdi(anahtar);
    // Under 30 seconds there is nothing worth resuming; the -1 of a finished item fails the same
    // test.
    if (!g || g->konum < 30)
        return std::nullopt;
    return std::chrono::seconds(g->konum);
}

void Izleme::konumYaz(const QString &anahtar, std::chrono::microseconds konum, std::chrono::microseconds sure)
{
    using std::chrono::duration_cast;
    using std::chrono::seconds;
    const qint64 toplam = duration_cast<seconds>(sure).count();
    if (toplam <= 0)
        return; // a stream without a known length leaves no entry
    // Removing and appending keeps one entry per key and makes this the newest, the last one
    // trimming would reach.
    konumKayitlari.removeIf([&anahtar](const KonumGirdisi &g) { return g.anahtar == anahtar; });
    const qint64 saniye = duration_cast<seconds>(konum).count();
    // The end is reached at 95 % or, above 600 seconds, with less than 120 left. Of 1200 seconds,
    // 1081 leaves 119 and counts as finished, while 1080 does not. At 600 seconds or less only the
    // 95 % rule applies.
    const bool sonuna = double(saniye) >= 0.95 * double(toplam) || (toplam - saniye < 120 && toplam > 600);
    konumKayitlari.append({anahtar, sonuna ? -1 : saniye, toplam});
    yaz();
}

// 1800 of 7200 seconds gives 0.25. A finished item holds -1, which is clamped to 0, so ask bitti()
// to tell it from an item not started.
double Izleme::ilerleme(const QString &anahtar) const
{
    const KonumGirdisi *g = girdi(anahtar);
    // A loaded document may hold a length of 0, which must not become the divisor.
    if (!g || g->sure < 1)
        return 0;
    return std::clamp(double(g->konum) / double(g->sure), 0.0, 1.0);
}

bool Izleme::bitti(const QString &anahtar) const
{
    const KonumGirdisi *g = girdi(anahtar);
    return g && g->konum == -1;
}

void Izleme::devamEkle(const DevamKaydi &kayit)
{
    const QString tur = kayit.tur();
    const QString id = kayit.id();
    // Type and id together identify a record, so a film and a series may share an id. An item
    // watched again moves to the front with its new data.
    devam.removeIf([&](const DevamKaydi &k) { return k.tur() == tur && k.id() == id; });
    devam.prepend(kayit);
    if (devam.size() > devamSiniri)
        devam.erase(devam.begin() + devamSiniri, devam.end());
    yaz();
}

QList<DevamKaydi> Izleme::devamListesi(const QString &tur) const
{
    QList<DevamKaydi> liste;
    for (const DevamKaydi &k : devam) {
        if (k.tur() == tur)
            liste.append(k);
    }
    return liste;
}

// Saved at once, so the old history cannot return from the store at the next start once that write
// is done.
void Izleme::sifirla()
{
    konumKayitlari.clear();
    devam.clear();
    yaz();
}

#pragma once

#include "kayitlar.h"

#include <QByteArray>
#include <QHash>
#include <QStringView>
#include <QVariant>

#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

// Reads the stream server's answers straight into the catalogue records, in
// one pass over a simdjson document. Real servers are loose about types
// (numbers sent as text, text as numbers, null, [] where an object belongs),
// so every field goes through its text form and the rules below instead of
// a typed lookup that would fail the whole answer.
//
// Every reader takes the body as sent and throws JsonHatasi, carrying the
// parser's text, when it is not valid JSON. Bodies prepared by hazirla() are
// parsed in place; others are copied into a padded buffer first.
//
// The list readers (categories, channels, movies, series, newest) take an
// array, or an object keyed by index ({"0":{…},"1":{…}}, as some servers
// send their arrays), whose values they read in key order; null is an empty
// list; any other answer throws ListeDegil. Rows without the id that makes
// them usable (a category's, a stream's or a series' id) are passed over.
namespace XtreamOkur {

class JsonHatasi : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A list answer that is valid JSON but no list. Classic panels answer 200 to
// nearly everything, so the body is all that tells a refused or expired
// account, or an error, from an empty catalogue. Derived from JsonHatasi:
// whoever only knows that one still sees a failure of the answer.
class ListeDegil : public JsonHatasi
{
public:
    enum class Neden {
        Reddedildi, // the account object with "auth" 0: user name or password refused
        Hesap,      // the account record with a "status" other than Active
        Hata,       // any other object, or a text, number or boolean
    };
    ListeDegil(Neden neden, std::string ayrinti);

    Neden neden() const { return m_neden; }
    // The account's status as sent for Hesap; the server's error text (maybe
    // empty) for Hata.
    const std::string &ayrinti() const { return m_ayrinti; }

private:
    Neden m_neden;
    std::string m_ayrinti;
};

// Valid UTF-8 (malformed sequences replaced by U+FFFD as Ag::onarUtf8 does)
// with room for the parser's padding behind the data.
QByteArray hazirla(QByteArray govde);

QList<Kategori> kategoriler(const QByteArray &govde);
QList<Kanal> kanallar(const QByteArray &govde);
QList<Afis> filmler(const QByteArray &govde);
QList<Afis> diziler(const QByteArray &govde);
// The newest-items strip: every item read by the newest-list rule, sorted by
// `eklenme` (largest first, server order among equals), the first `adet`.
QList<Afis> sonlar(const QByteArray &govde, bool dizi, qsizetype adet = 20);
// The whole list (as filmler or diziler read it) and, from the same pass,
// its newest items (as sonlar reads them). A big answer is read in runs of
// whole elements of about `parca` bytes, with the same result.
constexpr qsizetype okumaParcasi = 2 * 1024 * 1024;
using AfislerVeSonlar = std::pair<QList<Afis>, QList<Afis>>;
AfislerVeSonlar afislerVeSonlar(const QByteArray &govde, bool dizi, qsizetype adet = 20,
                                qsizetype parca = okumaParcasi);

// The same reading of a movie or series list as its bytes arrive, in pieces
// of any size: each run of whole elements is read once it is complete, so
// the answer is never held whole (a catalogue runs to tens of megabytes).
// The result and the failures are those of reading the whole answer at
// once: ekle() throws JsonHatasi as soon as the bytes so far cannot begin a
// valid list, bitir() whatever the whole answer's reading would throw. An
// answer that is no array is gathered and read whole at its end. Used on
// one thread at a time.
class AfisAkisi
{
public:
    explicit AfisAkisi(bool dizi, qsizetype adet = 20, qsizetype parca = okumaParcasi);
    ~AfisAkisi();
    AfisAkisi(const AfisAkisi &) = delete;
    AfisAkisi &operator=(const AfisAkisi &) = delete;

    void ekle(QByteArrayView parca);
    // Room for `n` more bytes at the end of what is kept, to be filled by
    // the caller (a network read without a copy) and then handed on with
    // eklendi(m), m <= n.
    char *yer(qsizetype n);
    void eklendi(qsizetype m);
    AfislerVeSonlar bitir();

private:
    enum class Durum { Basta, Dizide, Bitti, Butun };
    void _tara();
    void _kosuyuOku(qsizetype son);

    const bool m_dizi;
    const qsizetype m_adet;
    const qsizetype m_parca;
    Durum m_durum = Durum::Basta;
    // The bytes not read yet: once the list has begun, "[" and the run so
    // far (whole elements and the start of the next).
    QByteArray m_bekleyen;
    qsizetype m_tarandi = 0; // how much of m_bekleyen the scan has seen
    qsizetype m_ayrilan = 0; // where the room yer() made begins
    int m_derinlik = 0;
    bool m_metinde = false;    // the scan is inside a text
    qsizetype m_metinBasi = 0; // where that text's letters start
    qsizetype m_kosular = 0;   // runs read so far
    QList<Afis> m_liste, m_adaylar;
};
// A copy of "user_info"; empty when the answer or "user_info" is not an object.
QVariantMap hesap(const QByteArray &govde);
Bilgi filmBilgi(const QByteArray &govde);
DiziBilgi diziBilgi(const QByteArray &govde);

// The stream server's guide ("epg_listings"), in the answer's order; rows
// whose start or end cannot be read are left out.
QList<Program> programlar(const QByteArray &govde);

// The panel's guide answer, read strictly: malformed UTF-8 or JSON throws
// JsonHatasi. nullopt when the value is not an object with an object
// "programlar" (the panel answered, but with nothing usable).
std::optional<QHash<QString, QList<Program>>> panelProgramlari(const QByteArray &govde);

// The field rules, on text forms.
std::optional<qint64> tamsayi(std::string_view metin); // decimal, optional sign, blanks around
QString puan(std::string_view metin);                  // "8", "7.5" or ""
QString yil(std::string_view metin);                   // first 19xx/20xx or ""
QString sure(std::string_view saniye, std::string_view metin);
QString coz(std::string_view metin); // Base64 of UTF-8, else unchanged
// A guide time: the Unix timestamp, else the date text (ISO 8601, or
// digits only, yyyyMMddhhmmss with an optional +hhmm zone); nullopt when
// neither can be read.
std::optional<QDateTime> zaman(std::string_view damga, std::string_view tarih);

// The text form of a loosely typed value kept in a QVariant (the account
// record): null gives "", numbers their shortest decimal text.
QString metinBicimi(const QVariant &deger);

} // namespace XtreamOkur

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

class QIODevice;
class QNetworkReply;

// The HTTP layer every remote exchange goes through: the panel, the stream
// server and update downloads. One QNetworkAccessManager on the UI thread.
//
// What goes on the wire: the request line, Host, the User-Agent the caller
// names, Content-Type and Content-Length for a form, and what Qt adds on its
// own and cannot be told to leave out: "Connection: Keep-Alive",
// "Accept-Encoding" (Qt then decodes gzip/deflate bodies itself) and
// "Accept-Language" (taken from the system locale). Cookies are neither sent
// nor stored, and nothing is cached.
namespace Ag {

using namespace std::chrono_literals;

// User-Agent texts. They are wire values the remote services know the
// program by: never change them casually.
inline constexpr char panelKimligi[] = "TovarinMasaustu/1.2.1 (mac)"; // every panel request
inline constexpr char indirmeKimligi[] = "TovarinMasaustu/1.2.1";     // update download
inline constexpr char yayinKimligi[] = "Tovarin.Mac.1.2.1";           // stream server and streams

// A failed exchange. what() (and metin()) is the text the failure is known
// by: "HTTP " and the code, the network layer's text, or the parser's text.
class AgHatasi : public std::runtime_error
{
public:
    enum class Tur {
        Baglanti, // no connection, reset, TLS, DNS…: the network layer's text
        Sure,     // the time limit ran out
        Durum,    // an HTTP status the caller does not accept: "HTTP 503"
        Bicim,    // the body is not valid UTF-8 / JSON, or not what was asked for: the parser's text
        Hesap,    // the stream server refused the account, or the account may not watch now
    };

    AgHatasi(Tur tur, const QString &metin, int durum = 0);

    Tur tur() const { return m_tur; }
    int durum() const { return m_durum; } // the HTTP status for Tur::Durum, else 0
    QString metin() const { return QString::fromUtf8(what()); }

    static AgHatasi httpDurumu(int durum); // "HTTP 503"

private:
    Tur m_tur;
    int m_durum;
};

// A whole response: the HTTP status and the (decoded) body bytes.
struct Yanit {
    int durum = 0;
    QByteArray govde;

    // Throws AgHatasi "HTTP <durum>" unless the status is 200.
    const Yanit &tamam() const;
};

// URL-encoded form fields, sent in this order.
using Form = QList<std::pair<QString, QString>>;

// GET and form POST. `sure` limits the WHOLE exchange, from sending to the
// last body byte: a server that trickles its answer cannot stretch it. Any
// HTTP status comes back as a Yanit (the caller judges it); no connection, a
// time-out or a broken transfer throws AgHatasi.
QCoro::Task<Yanit> al(QUrl url, QByteArray kimlik, std::chrono::milliseconds sure);
QCoro::Task<Yanit> gonder(QUrl url, Form form, QByteArray kimlik, std::chrono::milliseconds sure);

// Which network thread receives an answer: the whole movie and series lists
// (tens of megabytes to decompress each) have one of their own, so that they
// never hold back the answers a screen waits for, the live lists among them.
enum class Hat { Genel, Katalog };

// The same GET, run on a network thread: receiving, decompressing and
// gathering a body of tens of megabytes (a whole catalogue) never stalls the
// screen. Same limits, same failures. The body has at least govdeBoslugu
// bytes of room behind it, so a parser that reads past the end (simdjson)
// takes it without a copy.
inline constexpr qsizetype govdeBoslugu = 64;
QCoro::Task<Yanit> alArkada(QUrl url, QByteArray kimlik, std::chrono::milliseconds sure, Hat hat = Hat::Genel);

// Takes a body as it arrives, on the network thread: al() whenever bytes
// are waiting in `kaynak` (it reads them all), son() once the whole body is
// in. Either may throw: the transfer then stops, and the exception reaches
// the one waiting on alAkarak.
class Alici
{
public:
    virtual ~Alici() = default;
    virtual void al(QIODevice &kaynak) = 0;
    virtual void son() = 0;
};

// The GET of alArkada with the body handed to `alici` as it comes instead
// of gathered: a list of tens of megabytes is read while it downloads and
// never held whole. Only the body of a 200 answer goes to it; any other
// status throws AgHatasi "HTTP <durum>" once the answer is over. Same
// limits and failures as alArkada.
QCoro::Task<> alAkarak(QUrl url, QByteArray kimlik, std::chrono::milliseconds sure, Hat hat,
                       std::shared_ptr<Alici> alici);

// The body of a form: UTF-8, percent-encoded, blanks as "+".
QByteArray formGovdesi(const Form &form);

// A GET for downloads whose body is read block by block, each block
// within `blokSuresi` of the previous one (or of the request, for the first).
// Destroying it releases the connection at once.
class Indirme
{
public:
    // Sends the request and waits for the response head. Throws AgHatasi
    // (Baglanti or Sure); any HTTP status is returned through durum().
    static QCoro::Task<std::unique_ptr<Indirme>> ac(QUrl url, QByteArray kimlik, std::chrono::milliseconds blokSuresi);
    ~Indirme();
    Indirme(const Indirme &) = delete;
    Indirme &operator=(const Indirme &) = delete;

    int durum() const { return m_durum; }
    qint64 uzunluk() const { return m_uzunluk; } // Content-Length, -1 when not sent

    // The next block of body bytes; nothing at the end of the body. Throws
    // AgHatasi when the transfer breaks or a block is late.
    QCoro::Task<std::optional<QByteArray>> sonraki();

private:
    struct Ic;
    explicit Indirme(std::unique_ptr<Ic> ic);
    std::unique_ptr<Ic> m_ic;
    int m_durum = 0;
    qint64 m_uzunluk = -1;
};

// Scales every time limit of this layer (tests run a 15 s limit as 150 ms
// with 0.01); the failure texts keep naming the nominal limit. 1 restores it.
void sureOlcegiAyarla(double olcek);

// Strict UTF-8: the text, or AgHatasi(Bicim) naming the first bad byte.
QString katiUtf8(const QByteArray &govde);
bool gecerliUtf8(const char *p, qsizetype n);

// Lenient UTF-8: every malformed sequence replaced by U+FFFD (as a browser
// decodes it: one replacement per maximal invalid subpart). Valid input is
// returned as it is (shared, no copy), so a byte parser can take the result.
QByteArray onarUtf8(const QByteArray &govde);

} // namespace Ag

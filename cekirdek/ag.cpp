#include "ag.h"

#include "iz.h"

#include <QCoreApplication>
#include <QFuture>
#include <QPromise>
#include <QThread>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrlQuery>

#include <QCoroFuture>
#include <QCoroNetworkReply>

#include <coroutine>

using namespace Qt::StringLiterals;

namespace {

// One manager for the process, owned by the application object so that it
// goes away before Qt's own teardown (tests create and destroy applications).
QNetworkAccessManager &yonetici()
{
    static QPointer<QNetworkAccessManager> y;
    if (!y) {
        y = new QNetworkAccessManager(QCoreApplication::instance());
        y->setAutoDeleteReplies(false);
    }
    return *y;
}

struct ReplySilici {
    void operator()(QNetworkReply *r) const
    {
        if (!r)
            return;
        // Not disconnect(): that would also cut Qt's own link to the
        // connection thread, and the abort would never reach the socket.
        if (!r->isFinished())
            r->abort();
        r->deleteLater();
    }
};
using Reply = std::unique_ptr<QNetworkReply, ReplySilici>;

// Waiting steps resume inside the signals of these objects and may end there:
// the objects go away later, never inside their own emission.
struct SonraSil {
    void operator()(QObject *o) const
    {
        if (o)
            o->deleteLater();
    }
};
using Zamanlayici = std::unique_ptr<QTimer, SonraSil>;

QNetworkRequest istek(const QUrl &url, const QByteArray &kimlik)
{
    QNetworkRequest r(url);
    r.setRawHeader("User-Agent", kimlik);
    // A server's Set-Cookie must not turn into a header we send later.
    r.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    r.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    return r;
}

double &olcek()
{
    static double o = 1.0;
    return o;
}

std::chrono::milliseconds olcekli(std::chrono::milliseconds sure)
{
    return std::chrono::milliseconds(qint64(double(sure.count()) * olcek()));
}

QString sureMetni(std::chrono::milliseconds sure)
{
    if (sure.count() % 1000 == 0)
        return u"Timed out after %1 s"_s.arg(sure.count() / 1000);
    return u"Timed out after %1 ms"_s.arg(sure.count());
}

// Errors of the transport itself (no usable HTTP answer), as opposed to the
// ones Qt derives from a received status code (401, 404, 500…), whose
// response is returned to the caller with its status.
bool aktarimHatasi(QNetworkReply::NetworkError e)
{
    const int k = int(e);
    return (k > 0 && k < 200) || e == QNetworkReply::ProtocolUnknownError || e == QNetworkReply::ProtocolFailure;
}

int durumKodu(const QNetworkReply &r)
{
    const QVariant v = r.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return v.isValid() ? v.toInt() : 0;
}

// What a timeline calls a request: the player API's action, or the last part
// of the path. Never the query itself, which carries the account.
QString etiket(const QUrl &url)
{
    const QString eylem = QUrlQuery(url).queryItemValue(u"action"_s);
    return eylem.isEmpty() ? url.fileName() : eylem;
}

// Notes a request just sent, its answer's head (status, the length and coding
// on the wire) and its end, when someone listens.
void aktarimiIzle(QNetworkReply *r)
{
    if (!Iz::acik())
        return;
    const QString ad = etiket(r->url());
    Iz::not_("request"_L1, ad);
    QObject::connect(r, &QNetworkReply::metaDataChanged, r, [r, ad] {
        const QVariant uzunluk = r->header(QNetworkRequest::ContentLengthHeader);
        Iz::not_("head"_L1,
                 u"%1 %2, %3 B %4"_s.arg(ad)
                     .arg(durumKodu(*r))
                     .arg(uzunluk.isValid() ? QString::number(uzunluk.toLongLong()) : u"?"_s)
                     .arg(QString::fromLatin1(r->rawHeader("Content-Encoding"))));
    });
    QObject::connect(r, &QNetworkReply::finished, r, [ad] { Iz::not_("body in"_L1, ad); });
}

// A whole exchange under one deadline: the timer aborts the reply however
// steadily bytes keep arriving.
QCoro::Task<Ag::Yanit> bitir(Reply r, std::chrono::milliseconds sure)
{
    bool doldu = false;
    Zamanlayici zaman(new QTimer);
    zaman->setSingleShot(true);
    QNetworkReply *ham = r.get();
    QObject::connect(zaman.get(), &QTimer::timeout, ham, [&doldu, ham] {
        doldu = true;
        ham->abort(); // finishes the reply, which resumes the waiting step
    });
    zaman->start(olcekli(sure));
    if (!ham->isFinished())
        co_await ham;
    zaman->stop();

    if (doldu)
        throw Ag::AgHatasi(Ag::AgHatasi::Tur::Sure, sureMetni(sure));
    const int durum = durumKodu(*ham);
    if (aktarimHatasi(ham->error()) || durum == 0)
        throw Ag::AgHatasi(Ag::AgHatasi::Tur::Baglanti, ham->errorString());
    co_return Ag::Yanit{durum, ham->readAll()};
}

// A network thread: its own manager, so that big answers are received,
// decompressed and gathered away from the UI thread. Started on first use,
// stopped when the application ends.
struct AgIsParcacigi {
    QThread is;
    QNetworkAccessManager *yonetici = nullptr; // lives on `is`

    explicit AgIsParcacigi(const QString &ad)
    {
        is.setObjectName(ad);
        yonetici = new QNetworkAccessManager;
        yonetici->setAutoDeleteReplies(false);
        yonetici->moveToThread(&is);
        QObject::connect(&is, &QThread::finished, yonetici, &QObject::deleteLater);
        is.start();
        if (auto *uygulama = QCoreApplication::instance())
            QObject::connect(uygulama, &QCoreApplication::aboutToQuit, uygulama, [this] { durdur(); });
    }
    ~AgIsParcacigi() { durdur(); }

    void durdur()
    {
        if (is.isRunning()) {
            is.quit();
            is.wait();
        }
    }
};

AgIsParcacigi &agIsParcacigi(Ag::Hat hat)
{
    if (hat == Ag::Hat::Katalog) {
        static AgIsParcacigi katalog(u"ag-katalog"_s);
        return katalog;
    }
    static AgIsParcacigi genel(u"ag"_s);
    return genel;
}

// How much of a body read as it comes may wait to be read.
constexpr qint64 akisTamponu = 1024 * 1024;

// What the network thread hands back: the status, or the failure.
struct ArkaSonuc {
    int durum = 0;
    std::exception_ptr hata;
};

// Runs on the network thread of `yonetici`; fulfils the promise from there.
// The body goes to `alici` as it comes, if `herDurum` or the status is 200.
void arkadaAl(QNetworkAccessManager *yonetici, std::shared_ptr<QPromise<ArkaSonuc>> soz, QUrl url, QByteArray kimlik,
              std::chrono::milliseconds sure, std::shared_ptr<Ag::Alici> alici, bool herDurum)
{
    QNetworkReply *ham = yonetici->get(istek(url, kimlik));
    // A body read as it comes is read a run at a time; meanwhile the
    // transfer waits instead of piling up in the reply (on loopback a whole
    // catalogue arrived while the first runs were read: 60 MB more held at
    // the peak).
    if (!herDurum)
        ham->setReadBufferSize(akisTamponu);
    aktarimiIzle(ham);
    auto *zaman = new QTimer(ham);
    zaman->setSingleShot(true);
    struct Durum {
        bool doldu = false;
        std::exception_ptr aliciHatasi;
    };
    auto durum = std::make_shared<Durum>();
    QObject::connect(zaman, &QTimer::timeout, ham, [durum, ham] {
        durum->doldu = true;
        ham->abort();
    });
    const auto aktar = [ham, alici, herDurum, durum] {
        if (durum->aliciHatasi || ham->bytesAvailable() <= 0)
            return;
        if (!herDurum && durumKodu(*ham) != 200) {
            ham->skip(ham->bytesAvailable());
            return;
        }
        try {
            alici->al(*ham);
        } catch (...) {
            durum->aliciHatasi = std::current_exception();
            ham->abort();
        }
    };
    QObject::connect(ham, &QNetworkReply::readyRead, ham, aktar);
    QObject::connect(ham, &QNetworkReply::finished, ham, [soz, ham, zaman, durum, sure, alici, herDurum, aktar] {
        zaman->stop();
        ArkaSonuc sonuc;
        const int kod = durumKodu(*ham);
        if (durum->aliciHatasi) {
            sonuc.hata = durum->aliciHatasi;
        } else if (durum->doldu) {
            sonuc.hata = std::make_exception_ptr(Ag::AgHatasi(Ag::AgHatasi::Tur::Sure, sureMetni(sure)));
        } else if (aktarimHatasi(ham->error()) || kod == 0) {
            sonuc.hata = std::make_exception_ptr(Ag::AgHatasi(Ag::AgHatasi::Tur::Baglanti, ham->errorString()));
        } else {
            aktar(); // the last bytes
            sonuc.durum = kod;
            if (durum->aliciHatasi) {
                sonuc.hata = durum->aliciHatasi;
            } else if (herDurum || kod == 200) {
                try {
                    alici->son();
                } catch (...) {
                    sonuc.hata = std::current_exception();
                }
            }
        }
        ham->deleteLater();
        soz->addResult(std::move(sonuc));
        soz->finish();
    });
    zaman->start(olcekli(sure));
}

QCoro::Task<int> arkada(QUrl url, QByteArray kimlik, std::chrono::milliseconds sure, Ag::Hat hat,
                        std::shared_ptr<Ag::Alici> alici, bool herDurum)
{
    auto soz = std::make_shared<QPromise<ArkaSonuc>>();
    soz->start();
    QFuture<ArkaSonuc> gelecek = soz->future();
    QNetworkAccessManager *yonetici = agIsParcacigi(hat).yonetici;
    QMetaObject::invokeMethod(
        yonetici,
        [yonetici, soz, url, kimlik, sure, alici, herDurum] {
            arkadaAl(yonetici, soz, url, kimlik, sure, alici, herDurum);
        },
        Qt::QueuedConnection);
    ArkaSonuc sonuc = co_await gelecek;
    if (sonuc.hata)
        std::rethrow_exception(sonuc.hata);
    co_return sonuc.durum;
}

// The body gathered as it comes, block by block, into one array that grows
// in place: taken whole at the end, a catalogue of tens of megabytes was one
// fresh copy that held up every other answer on its thread for tens of
// milliseconds.
class Toplayici : public Ag::Alici
{
public:
    QByteArray govde;

    void al(QIODevice &kaynak) override
    {
        const qint64 n = kaynak.bytesAvailable();
        const qsizetype once = govde.size();
        govde.resize(once + n);
        govde.resize(once + qMax<qint64>(0, kaynak.read(govde.data() + once, n)));
    }
    void son() override
    {
        if (govde.data_ptr().freeSpaceAtEnd() < Ag::govdeBoslugu)
            govde.reserve(govde.size() + Ag::govdeBoslugu);
    }
};

} // namespace

namespace Ag {

QCoro::Task<Yanit> alArkada(QUrl url, QByteArray kimlik, std::chrono::milliseconds sure, Hat hat)
{
    auto toplayici = std::make_shared<Toplayici>();
    const int durum = co_await arkada(url, kimlik, sure, hat, toplayici, true);
    if (Iz::acik())
        Iz::not_("handed over"_L1, u"%1, %2 B decoded"_s.arg(etiket(url)).arg(toplayici->govde.size()));
    co_return Yanit{durum, std::move(toplayici->govde)};
}

QCoro::Task<> alAkarak(QUrl url, QByteArray kimlik, std::chrono::milliseconds sure, Hat hat,
                       std::shared_ptr<Alici> alici)
{
    const int durum = co_await arkada(url, kimlik, sure, hat, alici, false);
    if (durum != 200)
        throw AgHatasi::httpDurumu(durum);
}

AgHatasi::AgHatasi(Tur tur, const QString &metin, int durum)
    : std::runtime_error(metin.toStdString())
    , m_tur(tur)
    , m_durum(durum)
{}

void sureOlcegiAyarla(double o)
{
    olcek() = o;
}

AgHatasi AgHatasi::httpDurumu(int durum)
{
    return AgHatasi(Tur::Durum, u"HTTP %1"_s.arg(durum), durum);
}

const Yanit &Yanit::tamam() const
{
    if (durum != 200)
        throw AgHatasi::httpDurumu(durum);
    return *this;
}

QByteArray formGovdesi(const Form &form)
{
    QByteArray govde;
    for (const auto &[ad, deger] : form) {
        if (!govde.isEmpty())
            govde += '&';
        govde += ad.toUtf8().toPercentEncoding(" ").replace(' ', '+');
        govde += '=';
        govde += deger.toUtf8().toPercentEncoding(" ").replace(' ', '+');
    }
    return govde;
}

QCoro::Task<Yanit> al(QUrl url, QByteArray kimlik, std::chrono::milliseconds sure)
{
    Reply r(yonetici().get(istek(url, kimlik)));
    aktarimiIzle(r.get());
    co_return co_await bitir(std::move(r), sure);
}

QCoro::Task<Yanit> gonder(QUrl url, Form form, QByteArray kimlik, std::chrono::milliseconds sure)
{
    QNetworkRequest i = istek(url, kimlik);
    i.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    Reply r(yonetici().post(i, formGovdesi(form)));
    aktarimiIzle(r.get());
    co_return co_await bitir(std::move(r), sure);
}

// ---------------------------------------------------------------- Indirme

struct Indirme::Ic {
    Reply reply;
    Zamanlayici zaman{new QTimer};
    std::chrono::milliseconds blokSuresi{};
    std::coroutine_handle<> bekleyen;
    bool doldu = false;

    ~Ic()
    {
        zaman->stop();
        zaman->disconnect();
        if (reply)
            reply->disconnect(zaman.get());
    }

    // Resumes the waiting step once; later wake-ups find nobody waiting.
    void uyandir()
    {
        if (auto h = std::exchange(bekleyen, {}))
            h.resume();
    }

    struct Uyanis {
        Ic *ic;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) noexcept { ic->bekleyen = h; }
        void await_resume() const noexcept {}
    };

    // Waits for the next change on the reply; false when the time ran out
    // (the reply is then aborted).
    QCoro::Task<bool> bekle()
    {
        doldu = false;
        zaman->start(olcekli(blokSuresi));
        co_await Uyanis{this};
        zaman->stop();
        if (doldu) {
            reply->disconnect(zaman.get()); // the abort must not wake anyone
            reply->abort();
            co_return false;
        }
        co_return true;
    }
};

Indirme::Indirme(std::unique_ptr<Ic> ic)
    : m_ic(std::move(ic))
{}

Indirme::~Indirme() = default;

QCoro::Task<std::unique_ptr<Indirme>> Indirme::ac(QUrl url, QByteArray kimlik, std::chrono::milliseconds blokSuresi)
{
    auto ic = std::make_unique<Ic>();
    ic->blokSuresi = blokSuresi;
    ic->reply.reset(yonetici().get(istek(url, kimlik)));
    QNetworkReply *r = ic->reply.get();
    Ic *p = ic.get();
    QTimer *z = p->zaman.get();
    z->setSingleShot(true);
    const auto uyan = [p] { p->uyandir(); };
    QObject::connect(r, &QNetworkReply::metaDataChanged, z, uyan);
    QObject::connect(r, &QNetworkReply::readyRead, z, uyan);
    QObject::connect(r, &QNetworkReply::finished, z, uyan);
    QObject::connect(z, &QTimer::timeout, z, [p] {
        p->doldu = true;
        p->uyandir();
    });

    // The head is there once a final status is known: a redirect's own head
    // is followed by the next request's.
    const auto basHazir = [r] {
        const int d = durumKodu(*r);
        if (d == 0)
            return false;
        const bool yonlendirme = d >= 300 && d < 400 && r->hasRawHeader("Location");
        return !yonlendirme || r->isFinished();
    };
    while (!basHazir() && !r->isFinished()) {
        if (!co_await ic->bekle())
            throw AgHatasi(AgHatasi::Tur::Sure, sureMetni(blokSuresi));
    }
    if (durumKodu(*r) == 0 || aktarimHatasi(r->error()))
        throw AgHatasi(AgHatasi::Tur::Baglanti, r->errorString());

    std::unique_ptr<Indirme> a(new Indirme(std::move(ic)));
    a->m_durum = durumKodu(*r);
    const QVariant uzunluk = r->header(QNetworkRequest::ContentLengthHeader);
    // A compressed body decoded by Qt has another length than announced.
    const bool sikistirilmis
        = !r->rawHeader("Content-Encoding").isEmpty() && r->rawHeader("Content-Encoding").toLower() != "identity";
    a->m_uzunluk = (uzunluk.isValid() && !sikistirilmis) ? uzunluk.toLongLong() : -1;
    co_return a;
}

QCoro::Task<std::optional<QByteArray>> Indirme::sonraki()
{
    QNetworkReply *r = m_ic->reply.get();
    for (;;) {
        if (r->bytesAvailable() > 0)
            co_return r->readAll();
        if (r->isFinished()) {
            if (r->error() != QNetworkReply::NoError && aktarimHatasi(r->error()))
                throw AgHatasi(AgHatasi::Tur::Baglanti, r->errorString());
            co_return std::nullopt;
        }
        if (!co_await m_ic->bekle())
            throw AgHatasi(AgHatasi::Tur::Sure, sureMetni(m_ic->blokSuresi));
    }
}

// ---------------------------------------------------------------- UTF-8

namespace {

// Length of the valid sequence starting at p[i], or 0 with `kotu` set to the
// length of the maximal invalid subpart (at least 1) to replace.
qsizetype dizi(const unsigned char *p, qsizetype i, qsizetype n, qsizetype &kotu)
{
    const unsigned char c = p[i];
    int uzunluk;
    unsigned char alt = 0x80, ust = 0xBF;
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        uzunluk = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        uzunluk = 3;
        if (c == 0xE0)
            alt = 0xA0;
        else if (c == 0xED)
            ust = 0x9F; // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        uzunluk = 4;
        if (c == 0xF0)
            alt = 0x90;
        else if (c == 0xF4)
            ust = 0x8F;
    } else {
        kotu = 1;
        return 0;
    }
    for (int k = 1; k < uzunluk; ++k) {
        if (i + k >= n) {
            kotu = k;
            return 0;
        }
        const unsigned char d = p[i + k];
        const unsigned char a = k == 1 ? alt : 0x80, u = k == 1 ? ust : 0xBF;
        if (d < a || d > u) {
            kotu = k;
            return 0;
        }
    }
    return uzunluk;
}

// Offset of the first malformed byte, or -1.
qsizetype ilkHata(const char *veri, qsizetype n)
{
    const auto *p = reinterpret_cast<const unsigned char *>(veri);
    qsizetype i = 0;
    while (i < n) {
        // Plain ASCII eight bytes at a time: catalogue answers are mostly that.
        while (i + 8 <= n) {
            quint64 w;
            memcpy(&w, p + i, 8);
            if (w & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        qsizetype kotu = 0;
        const qsizetype u = dizi(p, i, n, kotu);
        if (u == 0)
            return i;
        i += u;
    }
    return -1;
}

} // namespace

bool gecerliUtf8(const char *p, qsizetype n)
{
    return ilkHata(p, n) < 0;
}

QString katiUtf8(const QByteArray &govde)
{
    const qsizetype hata = ilkHata(govde.constData(), govde.size());
    if (hata >= 0)
        throw AgHatasi(AgHatasi::Tur::Bicim, u"Invalid UTF-8 at byte %1"_s.arg(hata));
    return QString::fromUtf8(govde);
}

QByteArray onarUtf8(const QByteArray &govde)
{
    qsizetype hata = ilkHata(govde.constData(), govde.size());
    if (hata < 0)
        return govde;
    const auto *p = reinterpret_cast<const unsigned char *>(govde.constData());
    const qsizetype n = govde.size();
    QByteArray sonuc;
    sonuc.reserve(n + 16);
    sonuc.append(govde.constData(), hata);
    qsizetype i = hata;
    while (i < n) {
        qsizetype kotu = 0;
        const qsizetype u = dizi(p, i, n, kotu);
        if (u > 0) {
            sonuc.append(govde.constData() + i, u);
            i += u;
        } else {
            sonuc.append("\xEF\xBF\xBD", 3);
            i += kotu;
        }
    }
    return sonuc;
}

} // namespace Ag

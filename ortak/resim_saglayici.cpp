#include "resim_saglayici.h"

#include <QBuffer>
#include <QCache>
#include <QCoreApplication>
#include <QImageReader>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRunnable>
#include <QThreadPool>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Pictures kept between requests, in two forms. Decoded ones are ready to
// show at once but take a few hundred kB each at poster size, so only about
// the last grid's worth is kept; the files as downloaded take a few kB
// each, so many more are kept, and a card scrolled back into view is decoded
// again on a pool thread in a millisecond or two instead of waiting for the
// network.
struct Onbellek {
    QMutex kilit;
    QCache<QString, QImage> resimler{8 * 1024 * 1024};     // by address and size
    QCache<QString, QByteArray> dosyalar{8 * 1024 * 1024}; // by address
};
Onbellek &onbellek()
{
    static Onbellek o;
    return o;
}

QString anahtar(const QString &adres, const QSize &boyut)
{
    return adres + u'@' + QString::number(boyut.width()) + u'x' + QString::number(boyut.height());
}

// Lives on the UI thread: the network manager must be used there.
QPointer<QNetworkAccessManager> &agYeri()
{
    static QPointer<QNetworkAccessManager> a;
    return a;
}

QNetworkAccessManager *ag()
{
    QPointer<QNetworkAccessManager> &a = agYeri();
    if (!a) {
        a = new QNetworkAccessManager(QCoreApplication::instance());
        a->setTransferTimeout(20000);
    }
    return a;
}

QImage coz(const QByteArray &veri, const QSize &istenen)
{
    QBuffer tampon;
    tampon.setData(veri);
    QImageReader okuyucu(&tampon);
    const QSize asil = okuyucu.size();
    if (asil.isValid() && istenen.isValid() && (istenen.width() > 0 || istenen.height() > 0)) {
        // Decode at the size shown, keeping the aspect ratio; never enlarge.
        QSize hedef = asil;
        if (istenen.width() > 0 && istenen.height() > 0)
            hedef = asil.scaled(istenen, Qt::KeepAspectRatioByExpanding);
        else if (istenen.width() > 0)
            hedef = QSize(istenen.width(), asil.height() * istenen.width() / std::max(1, asil.width()));
        else
            hedef = QSize(asil.width() * istenen.height() / std::max(1, asil.height()), istenen.height());
        if (hedef.width() < asil.width())
            okuyucu.setScaledSize(hedef);
    }
    return okuyucu.read();
}

class Yanit;

// Shared by a response and the work it started on other threads: the
// response may be deleted (the picture left the screen) before its download
// or decoding ends, so finishing goes through this guarded pointer.
struct Bag {
    QMutex kilit;
    Yanit *yanit = nullptr;
    QPointer<QNetworkReply> cevap; // the download, on the UI thread only
};

class Yanit : public QQuickImageResponse
{
public:
    Yanit(const QString &adres, const QSize &istenen)
        : m_bag(std::make_shared<Bag>())
    {
        m_bag->yanit = this;
        QByteArray dosya;
        {
            QMutexLocker k(&onbellek().kilit);
            if (const QImage *hazir = onbellek().resimler.object(anahtar(adres, istenen))) {
                bitir(m_bag, *hazir, {});
                return;
            }
            if (const QByteArray *kayitli = onbellek().dosyalar.object(adres))
                dosya = *kayitli;
        }
        if (!dosya.isNull()) {
            cozVeBitir(m_bag, dosya, adres, istenen);
            return;
        }
        QMetaObject::invokeMethod(
            ag(), [bag = m_bag, adres, istenen] { indir(bag, adres, istenen); }, Qt::QueuedConnection);
    }

    ~Yanit() override { birak(); }

    // The engine no longer wants the picture (its card scrolled away). It
    // deletes a response only once that has finished, so finish now: a
    // download left running would hold the response, and the pictures now
    // shown would queue behind it.
    void cancel() override
    {
        if (birak())
            Q_EMIT finished();
    }

    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_resim);
    }
    QString errorString() const override { return m_hata; }

private:
    // Nothing more is told to this response; a download still running
    // stops. False when it had been told its outcome already.
    bool birak()
    {
        {
            QMutexLocker k(&m_bag->kilit);
            if (!m_bag->yanit)
                return false;
            m_bag->yanit = nullptr;
        }
        if (QNetworkAccessManager *a = agYeri()) {
            QMetaObject::invokeMethod(
                a,
                [bag = m_bag] {
                    if (bag->cevap && !bag->cevap->isFinished())
                        bag->cevap->abort();
                },
                Qt::QueuedConnection);
        }
        return true;
    }

    // Told on the response's own thread, so always after the engine has
    // begun to listen: a picture decoded at once from a kept file could
    // otherwise finish on a pool thread before the engine connects to it.
    static void bitir(const std::shared_ptr<Bag> &bag, const QImage &resim, const QString &hata)
    {
        QMutexLocker k(&bag->kilit);
        if (Yanit *y = bag->yanit) {
            bag->yanit = nullptr; // told once
            y->m_resim = resim;
            y->m_hata = hata;
            QMetaObject::invokeMethod(y, &QQuickImageResponse::finished, Qt::QueuedConnection);
        }
    }

    // On the UI thread.
    static void indir(std::shared_ptr<Bag> bag, const QString &adres, const QSize &istenen)
    {
        {
            QMutexLocker k(&bag->kilit);
            if (!bag->yanit)
                return; // no longer wanted
        }
        QNetworkRequest istek{QUrl(adres)};
        istek.setHeader(QNetworkRequest::UserAgentHeader, u"Tovarin.Mac.1.2.1"_s);
        istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply *cevap = ag()->get(istek);
        bag->cevap = cevap;
        QObject::connect(cevap, &QNetworkReply::finished, cevap, [bag, cevap, adres, istenen] {
            cevap->deleteLater();
            if (cevap->error() != QNetworkReply::NoError) {
                bitir(bag, {}, cevap->errorString());
                return;
            }
            cozVeBitir(bag, cevap->readAll(), adres, istenen);
        });
    }

    // Decodes on a pool thread; a file that decodes is kept in both forms.
    static void cozVeBitir(const std::shared_ptr<Bag> &bag, const QByteArray &veri, const QString &adres,
                           const QSize &istenen)
    {
        QThreadPool::globalInstance()->start([bag, veri, adres, istenen] {
            const QImage resim = coz(veri, istenen);
            if (!resim.isNull()) {
                QMutexLocker k(&onbellek().kilit);
                onbellek().resimler.insert(anahtar(adres, istenen), new QImage(resim), qsizetype(resim.sizeInBytes()));
                // A copy of its own size: a download's buffer is often twice
                // the file, and the cache counts the file.
                if (!onbellek().dosyalar.contains(adres))
                    onbellek().dosyalar.insert(adres, new QByteArray(veri.constData(), veri.size()),
                                               std::max<qsizetype>(1, veri.size()));
            }
            bitir(bag, resim, resim.isNull() ? u"resim çözülemedi"_s : QString());
        });
    }

    std::shared_ptr<Bag> m_bag;
    QImage m_resim;
    QString m_hata;
};

} // namespace

ResimSaglayici::ResimSaglayici()
{
    ag(); // created on the UI thread
}

QQuickImageResponse *ResimSaglayici::requestImageResponse(const QString &id, const QSize &istenen)
{
    // id: "<generation>/<percent-encoded address>"
    const QString adres = QUrl::fromPercentEncoding(id.section(u'/', 1).toLatin1());
    return new Yanit(adres, istenen);
}

void ResimSaglayici::temizle()
{
    QMutexLocker k(&onbellek().kilit);
    onbellek().resimler.clear();
    onbellek().dosyalar.clear();
}

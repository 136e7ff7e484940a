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

// Decoded pictures by address and size, at most about 192 MB.
struct Onbellek {
    QMutex kilit;
    QCache<QString, QImage> resimler{192 * 1024 * 1024};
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
        {
            QMutexLocker k(&onbellek().kilit);
            if (const QImage *hazir = onbellek().resimler.object(anahtar(adres, istenen))) {
                m_resim = *hazir;
                QMetaObject::invokeMethod(this, &QQuickImageResponse::finished, Qt::QueuedConnection);
                return;
            }
        }
        QMetaObject::invokeMethod(
            ag(), [bag = m_bag, adres, istenen] { indir(bag, adres, istenen); }, Qt::QueuedConnection);
    }

    ~Yanit() override
    {
        {
            QMutexLocker k(&m_bag->kilit);
            m_bag->yanit = nullptr;
        }
        // A picture that left the screen (a card scrolled away) stops its
        // download, so that the ones now shown are not queued behind it.
        if (QNetworkAccessManager *a = agYeri()) {
            QMetaObject::invokeMethod(
                a,
                [bag = m_bag] {
                    if (bag->cevap && !bag->cevap->isFinished())
                        bag->cevap->abort();
                },
                Qt::QueuedConnection);
        }
    }

    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_resim);
    }
    QString errorString() const override { return m_hata; }

private:
    static void bitir(const std::shared_ptr<Bag> &bag, const QImage &resim, const QString &hata)
    {
        QMutexLocker k(&bag->kilit);
        if (Yanit *y = bag->yanit) {
            y->m_resim = resim;
            y->m_hata = hata;
            Q_EMIT y->finished();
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
            QThreadPool::globalInstance()->start([bag, veri = cevap->readAll(), adres, istenen] {
                const QImage resim = coz(veri, istenen);
                if (!resim.isNull()) {
                    QMutexLocker k(&onbellek().kilit);
                    onbellek().resimler.insert(anahtar(adres, istenen), new QImage(resim),
                                               qsizetype(resim.sizeInBytes()));
                }
                bitir(bag, resim, resim.isNull() ? u"resim çözülemedi"_s : QString());
            });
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
}

// Remote pictures: a picture is fetched once, kept decoded at the size asked
// and as the file downloaded, so another size of it (the same poster on a
// details screen, or a card scrolled back after its decoded form was let go)
// needs no second download; what does not decode is an error and is not kept;
// emptying the cache fetches again; a picture the engine no longer wants (its
// card scrolled away) stops downloading and finishes at once, so that the
// engine can let it go; none finishes before the engine listens.
#include "deneme_resmi.h"
#include "deneme_sunucusu.h"
#include "resim_saglayici.h"

#include <QGuiApplication>
#include <QImage>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <memory>

using namespace Qt::StringLiterals;

class TestResimSaglayici : public QObject
{
    Q_OBJECT

    DenemeSunucusu m_sunucu;
    ResimSaglayici m_saglayici;

    struct Sonuc {
        QImage resim;
        QString hata;
    };

    Sonuc iste(const QByteArray &yol, QSize boyut)
    {
        const QString adres = m_sunucu.tabanMetni() + QString::fromLatin1(yol);
        std::unique_ptr<QQuickImageResponse> y(
            m_saglayici.requestImageResponse(u"0/"_s + QString::fromLatin1(QUrl::toPercentEncoding(adres)), boyut));
        // The engine connects to a response after asking for it: whatever
        // work started meanwhile (a kept file decoded at once) must not have
        // finished it yet.
        QThreadPool::globalInstance()->waitForDone(5000);
        QSignalSpy bitti(y.get(), &QQuickImageResponse::finished);
        if (!bitti.wait(5000))
            return {{}, u"no answer"_s};
        std::unique_ptr<QQuickTextureFactory> f(y->textureFactory());
        return {f ? f->image() : QImage(), y->errorString()};
    }

    qsizetype istekSayisi(const QByteArray &yol) const
    {
        return std::count_if(m_sunucu.istekler.cbegin(), m_sunucu.istekler.cend(),
                             [&](const DenemeIstegi &i) { return i.yol == yol; });
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_sunucu.cevapla(
            "/afis.png",
            DenemeSunucusu::sabit(200, denemePngsi({400, 600}, Qt::darkGreen), "Content-Type: image/png\r\n"));
        m_sunucu.cevapla("/bozuk.png", DenemeSunucusu::sabit(200, "bu bir resim degil"));
        m_sunucu.cevapla("/yavas.png", DenemeSunucusu::sessiz());
    }

    void init() { ResimSaglayici::temizle(); }

    void birKezIndirilir()
    {
        const Sonuc kart = iste("/afis.png", {200, 300});
        QVERIFY2(kart.hata.isEmpty(), qPrintable(kart.hata));
        QCOMPARE(kart.resim.size(), QSize(200, 300)); // decoded at the size shown
        QCOMPARE(istekSayisi("/afis.png"), 1);

        // The same size again, and another size of the same picture: both
        // from what was kept.
        QCOMPARE(iste("/afis.png", {200, 300}).resim.size(), QSize(200, 300));
        const Sonuc detay = iste("/afis.png", {100, 150});
        QVERIFY2(detay.hata.isEmpty(), qPrintable(detay.hata));
        QCOMPARE(detay.resim.size(), QSize(100, 150));
        QCOMPARE(istekSayisi("/afis.png"), 1);

        // Emptied (the settings' cache button): fetched again.
        ResimSaglayici::temizle();
        QCOMPARE(iste("/afis.png", {200, 300}).resim.size(), QSize(200, 300));
        QCOMPARE(istekSayisi("/afis.png"), 2);
    }

    void cozulemeyenSaklanmaz()
    {
        const qsizetype once = istekSayisi("/bozuk.png");
        const Sonuc ilk = iste("/bozuk.png", {200, 300});
        QVERIFY(ilk.resim.isNull());
        QVERIFY(!ilk.hata.isEmpty());
        const Sonuc ikinci = iste("/bozuk.png", {100, 150});
        QVERIFY(ikinci.resim.isNull());
        QCOMPARE(istekSayisi("/bozuk.png"), once + 2); // asked again: nothing was kept
    }

    void vazgecilenDurur()
    {
        const QString adres = m_sunucu.tabanMetni() + u"/yavas.png"_s;
        std::unique_ptr<QQuickImageResponse> y(m_saglayici.requestImageResponse(
            u"0/"_s + QString::fromLatin1(QUrl::toPercentEncoding(adres)), {200, 300}));
        QTRY_COMPARE(istekSayisi("/yavas.png"), 1);
        const int kopan = m_sunucu.kopanlar;
        QSignalSpy bitti(y.get(), &QQuickImageResponse::finished);
        y->cancel();
        QCOMPARE(bitti.size(), 1);                  // at once, not when the server answers
        QTRY_COMPARE(m_sunucu.kopanlar, kopan + 1); // the download stopped
        y->cancel();
        QCOMPARE(bitti.size(), 1); // told once
    }
};

QTEST_MAIN(TestResimSaglayici)
#include "test_resim_saglayici.moc"

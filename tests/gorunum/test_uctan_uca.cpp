// The program as the host runs it (start-up, window, screens), offscreen,
// against the local operator: an unknown device sees why it cannot sign in
// and its MAC and KEY; once registered, it reaches the home screen with both
// poster strips filled; from there a film is chosen, played and left by
// keys alone, and its details then offer to go on from where it was left.
#include "acilis.h"
#include "ana.h"
#include "dil.h"
#include "gezgin.h"
#include "icerik.h"
#include "kimlik.h"
#include "main.h"
#include "oynatici_ekran.h"
#include "tercihler.h"
#include "yerel_operator.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

void topla(QQuickItem *kok, QStringList &metinler, int &afisler)
{
    if (!kok->isVisible())
        return;
    if (QByteArray(kok->metaObject()->className()).startsWith("AfisKarti"))
        ++afisler;
    const QVariant metin = kok->property("text");
    if (metin.isValid() && !metin.toString().isEmpty())
        metinler << metin.toString();
    for (QQuickItem *c : kok->childItems())
        topla(c, metinler, afisler);
}

// Where the visible text item showing `metin` is in the scene (null when none).
std::optional<QPointF> metinYeri(QQuickItem *kok, const QString &metin)
{
    if (!kok->isVisible())
        return std::nullopt;
    if (kok->property("text").toString() == metin)
        return kok->mapToScene(QPointF(0, 0));
    for (QQuickItem *c : kok->childItems())
        if (const auto yer = metinYeri(c, metin))
            return yer;
    return std::nullopt;
}

} // namespace

class TestUctanUca : public QObject
{
    Q_OBJECT

    YerelOperator m_op{YerelOperator::Secenekler{YerelOperator::Mod::Kayitli}};
    QTemporaryDir m_dizin;
    Uygulama m_uygulama;

    QStringList metinler(int *afisSayisi = nullptr)
    {
        QStringList l;
        int afis = 0;
        topla(m_uygulama.pencere()->contentItem(), l, afis);
        if (afisSayisi)
            *afisSayisi = afis;
        return l;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QGuiApplication::setQuitOnLastWindowClosed(false); // the test runs on after the window goes
        QVERIFY(m_dizin.isValid());
        QVERIFY(m_op.baslat());
        qputenv("ZELVOR_PANEL", m_op.panelAdresi().toString().toUtf8());
        TercihDeposu::varsayilanDosyaAyarla(m_dizin.filePath(u"tercihler.sqlite"_s));
    }

    void kayitsizSonraAnaEkran()
    {
        bool basladi = false;
        QCoro::connect(m_uygulama.baslat(), this, [&](bool tamam) { basladi = tamam; });
        QTRY_VERIFY(basladi);
        QVERIFY(m_uygulama.pencere()->isVisible());
        QCOMPARE(m_uygulama.pencere()->title(), u"Tovarin TV"_s);
        QCOMPARE(m_uygulama.pencere()->minimumSize(), QSize(960, 580));

        const QString kayitsiz = dil(u"Cihaz kayıtlı değil ya da KEY eşleşmiyor. MAC + KEY'i panele girin."_s);
        QTRY_VERIFY_WITH_TIMEOUT(metinler().contains(kayitsiz), 20000);
        const QString kimlik = metinler().filter(u"MAC: "_s).value(0);
        QVERIFY(kimlik.contains(Kimlik::mac()));
        QVERIFY(kimlik.contains(u"KEY: "_s + Kimlik::key()));
        QDir().mkpath(u"gorunumler"_s);
        m_uygulama.pencere()->grabWindow().save(u"gorunumler/uctan_uca_kayitsiz.png"_s);

        // The operator enters the device; YENİLE signs in and loads. The
        // whole movie list comes late: the home screen shows before it, with
        // the movie strip's place kept, and the strip fills without moving
        // what is below it.
        QVERIFY(m_op.cihazKaydet(Kimlik::mac(), Kimlik::key()));
        QVERIFY(m_op.arizaEkle(u"action=get_vod_streams"_s, u"gecikme"_s, 4000) > 0);
        auto *acilis = qobject_cast<AcilisEkran *>(Gezgin::ortak().ustteki());
        QVERIFY(acilis);
        acilis->yenile();
        QTRY_COMPARE_WITH_TIMEOUT(Gezgin::ortak().ustteki()->gorunum(), u"AnaEkrani"_s, 30000);
        auto *ana = qobject_cast<AnaEkran *>(Gezgin::ortak().ustteki());
        QVERIFY(ana && ana->filmlerGeliyor());
        QQuickItem *kok = m_uygulama.pencere()->contentItem();
        const QString diziBasligi = dil(u"Yeni Eklenen Diziler"_s);
        QTRY_VERIFY(metinYeri(kok, diziBasligi)); // the strips are built over the next frames
        const QPointF once = *metinYeri(kok, diziBasligi);
        QVERIFY(!metinler().contains(dil(u"İçerik yok"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(!ana->filmlerGeliyor(), 20000);
        int afisler = 0;
        QTRY_VERIFY((metinler(&afisler), afisler >= 15)); // both strips (12 series in all)
        QCOMPARE(*metinYeri(kok, diziBasligi), once);
        QVERIFY(metinler().contains(dil(u"Yeni Eklenen Filmler"_s)));
        QTest::qWait(1500); // posters arrive
        m_uygulama.pencere()->grabWindow().save(u"gorunumler/uctan_uca_ana.png"_s);
    }

    // As a user would, by keys: "Filmler" on the home screen, the first film
    // of the grid, "İzle"; it plays from the local operator, a jump of a
    // minute ahead, back; the details now offer to go on from there.
    void filmIzlenirDevamEdilir()
    {
        QQuickWindow *w = m_uygulama.pencere();
        const auto ekran = [] { return Gezgin::ortak().ustteki()->gorunum(); };
        QCOMPARE(ekran(), u"AnaEkrani"_s);
        QTest::keyClick(w, Qt::Key_Down);
        QTest::keyClick(w, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(ekran(), u"IcerikEkrani"_s, 5000);
        auto *icerik = qobject_cast<IcerikEkran *>(Gezgin::ortak().ustteki());
        QVERIFY(icerik);
        QTRY_VERIFY_WITH_TIMEOUT(!icerik->yukleniyor() && icerik->sayac().toInt() > 0, 20000);

        QTest::keyClick(w, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(ekran(), u"FilmDetayEkrani"_s, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(metinler().contains(dil(u"▶  İzle"_s)), 10000);
        QTest::keyClick(w, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(ekran(), u"OynaticiEkrani"_s, 5000);
        auto *oynatici = qobject_cast<OynaticiEkran *>(Gezgin::ortak().ustteki());
        QVERIFY(oynatici);
        QTRY_VERIFY_WITH_TIMEOUT(oynatici->caliyor() && oynatici->degerMs() > 500, 30000);
        QTest::keyClick(w, Qt::Key_Right, Qt::ShiftModifier);
        QTRY_VERIFY_WITH_TIMEOUT(oynatici->degerMs() >= 60000, 20000);
        const QString nerede = oynatici->gecen();
        m_uygulama.pencere()->grabWindow().save(u"gorunumler/uctan_uca_film.png"_s);

        QTest::keyClick(w, Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(ekran(), u"FilmDetayEkrani"_s, 5000);
        const auto devam = [this] { return metinler().filter(dil(u"▶  Devam et  {0}"_s, QString())).value(0); };
        QTRY_VERIFY(!devam().isEmpty());
        // Saved as the player closed: where it stood then, to the second
        // or a moment later.
        const QString zaman = devam().section(u' ', -1);
        QVERIFY2(zaman >= nerede && zaman < u"01:10"_s, qPrintable(zaman + u" / "_s + nerede));
        QVERIFY(metinler().contains(dil(u"↺  Baştan izle"_s)));
        m_uygulama.pencere()->grabWindow().save(u"gorunumler/uctan_uca_film_devam.png"_s);

        QTest::keyClick(w, Qt::Key_Escape);
        QTest::keyClick(w, Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(ekran(), u"AnaEkrani"_s, 5000);
    }

    // The same for a series, by keys: "Diziler", the first series, its first
    // episode, watched to its last seconds; back on the details the next
    // episode is offered, and it plays.
    void diziBolumuBitinceSiradakiOnerilir()
    {
        QQuickWindow *w = m_uygulama.pencere();
        const auto ekran = [] { return Gezgin::ortak().ustteki()->gorunum(); };
        const auto dugme = [this](const QString &bas) { return metinler().filter(bas).value(0); };
        QCOMPARE(ekran(), u"AnaEkrani"_s);
        // The menu keeps its place: down from wherever it stands to "Diziler".
        auto *ana = qobject_cast<AnaEkran *>(Gezgin::ortak().ustteki());
        QVERIFY(ana);
        const int diziler = int(ana->menu().indexOf(dil(u"Diziler"_s)));
        QVERIFY(diziler >= ana->secili());
        while (ana->secili() < diziler)
            QTest::keyClick(w, Qt::Key_Down);
        QTest::keyClick(w, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(ekran(), u"IcerikEkrani"_s, 5000);
        auto *icerik = qobject_cast<IcerikEkran *>(Gezgin::ortak().ustteki());
        QVERIFY(icerik);
        QTRY_VERIFY_WITH_TIMEOUT(!icerik->yukleniyor() && icerik->sayac().toInt() > 0, 20000);

        QTest::keyClick(w, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(ekran(), u"DiziDetayEkrani"_s, 5000);
        const QString izle = dil(u"▶  İzle: S{0} B{1}"_s, 1, 1);
        QTRY_VERIFY_WITH_TIMEOUT(metinler().contains(izle), 10000);
        QTest::keyClick(w, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(ekran(), u"OynaticiEkrani"_s, 5000);
        auto *oynatici = qobject_cast<OynaticiEkran *>(Gezgin::ortak().ustteki());
        QVERIFY(oynatici);
        QTRY_VERIFY_WITH_TIMEOUT(oynatici->caliyor() && oynatici->degerMs() > 500, 30000);
        // Ten-second steps, each once the last has landed, to 45 s or more of
        // the 60-s episode, then play on into its last 5 %, which counts as
        // watched; leave before it ends (the player would move on to the next
        // episode by itself).
        while (oynatici->degerMs() < 45000) {
            const int once = oynatici->degerMs();
            QTest::keyClick(w, Qt::Key_Right);
            QTRY_VERIFY_WITH_TIMEOUT(oynatici->degerMs() >= once + 9000, 10000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(oynatici->degerMs() >= 57500, 20000);
        QTest::keyClick(w, Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(ekran(), u"DiziDetayEkrani"_s, 5000);
        const QString siradaki = dil(u"▶  Sıradaki: S{0} B{1}"_s, 1, 2);
        QTRY_VERIFY_WITH_TIMEOUT(metinler().contains(siradaki), 5000);
        m_uygulama.pencere()->grabWindow().save(u"gorunumler/uctan_uca_dizi_siradaki.png"_s);

        QTest::keyClick(w, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(ekran(), u"OynaticiEkrani"_s, 5000);
        oynatici = qobject_cast<OynaticiEkran *>(Gezgin::ortak().ustteki());
        QVERIFY(oynatici);
        QTRY_VERIFY_WITH_TIMEOUT(oynatici->caliyor() && oynatici->degerMs() > 500, 30000);
        QVERIFY2(metinler().join(u'\n').contains(dil(u"{0}. Bölüm"_s, 2)), qPrintable(metinler().join(u" | "_s)));
        QTest::keyClick(w, Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(ekran(), u"DiziDetayEkrani"_s, 5000);
        QTRY_VERIFY(dugme(dil(u"▶  Devam et: S{0} B{1}{2}"_s, 1, 2, QString())).size() > 0);

        QTest::keyClick(w, Qt::Key_Escape);
        QTest::keyClick(w, Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(ekran(), u"AnaEkrani"_s, 5000);
    }

    // Two close requests in quick succession: the device signs out once and
    // the window goes.
    void kapanisBirKezCikisYapar()
    {
        const auto cikislar = [this] {
            int n = 0;
            for (const QJsonValue &o : m_op.olaylar(Kimlik::mac()))
                n += o.toObject().value(u"tur"_s).toString() == u"cikis";
            return n;
        };
        QVERIFY(m_uygulama.pencere()->isVisible());
        m_uygulama.pencere()->close();
        m_uygulama.pencere()->close();
        QVERIFY(m_uygulama.pencere()->isVisible()); // waits for the sign-out first
        QTRY_VERIFY_WITH_TIMEOUT(!m_uygulama.pencere()->isVisible(), 5000);
        QTRY_COMPARE(cikislar(), 1);
        QTest::qWait(300);
        QCOMPARE(cikislar(), 1);
    }
};

QTEST_MAIN(TestUctanUca)
#include "test_uctan_uca.moc"

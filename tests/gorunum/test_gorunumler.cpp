// The views rendered offscreen in Turkish and English: each screen and each
// settings tab shows its key texts. The pictures are kept in the build
// folder (gorunumler/) to be looked at.
#include "acilis.h"
#include "ana.h"
#include "ayarlar.h"
#include "dil.h"
#include "ekran_yigini.h"
#include "gorunen_metinler.h"
#include "gezgin.h"
#include "main.h"
#include "panel.h"
#include "tercihler.h"

#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;


class TestGorunumler : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dizin;
    QQmlApplicationEngine m_motor;
    QQuickWindow *m_pencere = nullptr;

    QStringList gorunenMetinler() { return ::gorunenMetinler(m_pencere->contentItem()); }

    void kaydet(const QString &ad)
    {
        QDir().mkpath(u"gorunumler"_s);
        m_pencere->grabWindow().save(u"gorunumler/%1.png"_s.arg(ad));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dizin.isValid());
        TercihDeposu::varsayilanDosyaAyarla(m_dizin.filePath(u"t.sqlite"_s));
        // No panel: the splash screen shows its failure status.
        Panel::tabanKaynagi([] { return QStringList{u"http://127.0.0.1:1"_s}; });
        ekranlariBagla();
        m_pencere = pencereyiGoster(m_motor);
        QVERIFY(m_pencere);
    }

    void cleanupTestCase()
    {
        Gezgin::ortak().yenidenKur({});
        Panel::tabanKaynagi({});
    }

    void ekranlar_data()
    {
        QTest::addColumn<QString>("dil");
        QTest::addColumn<QString>("ekran");
        QTest::addColumn<int>("sekme");
        QTest::addColumn<QStringList>("beklenen");

        const auto ekle = [](const char *ad, const QString &ekran, int sekme, const QStringList &turkce) {
            QStringList ingilizce;
            Dil::kur(u"en"_s);
            for (const QString &t : turkce)
                ingilizce << dil(t);
            Dil::kur(u"tr"_s);
            QTest::newRow(qPrintable(u"tr "_s + QString::fromLatin1(ad))) << u"tr"_s << ekran << sekme << turkce;
            QTest::newRow(qPrintable(u"en "_s + QString::fromLatin1(ad))) << u"en"_s << ekran << sekme << ingilizce;
        };
        ekle("acilis", u"acilis"_s, 0, {u"YENİLE"_s, u"GÜNCELLE"_s});
        ekle("ana", u"ana"_s, 0,
             {u"Kanallar"_s, u"Filmler"_s, u"Diziler"_s, u"Radyo"_s, u"Ayarlar"_s, u"Çıkış"_s, u"Son İzlenen Kanallar"_s,
              u"Henüz kanal izlenmedi"_s, u"Yeni Eklenen Filmler"_s, u"Yeni Eklenen Diziler"_s, u"İçerik yok"_s});
        ekle("ayarlar hesap", u"ayarlar"_s, 0, {u"Üyelik Bilgisi"_s, u"Hesap İsmi:"_s, u"Uygulama Bilgisi"_s, u"MAC Adresi:"_s});
        ekle("ayarlar kategoriler", u"ayarlar"_s, 1, {u"Kategoriler"_s, u"Sıfırla"_s});
        ekle("ayarlar oynatici", u"ayarlar"_s, 2,
             {u"Canlı yayın biçimi"_s, u"MPEG-TS (önerilen)"_s, u"Görüntü oranı"_s, u"Tampon"_s, u"Donanım hızlandırma"_s});
        ekle("ayarlar ebeveyn", u"ayarlar"_s, 3, {u"Ebeveyn kilidi"_s, u"Şifre belirle"_s, u"Yetişkin içeriği göster"_s});
        ekle("ayarlar genel", u"ayarlar"_s, 4, {u"Genel"_s, u"Resim önbelleği"_s, u"Önbelleği temizle"_s, u"Düzeni sıfırla"_s});
        ekle("ayarlar guncelleme", u"ayarlar"_s, 5, {u"Güncelleme"_s, u"Güncellemeleri denetle"_s});
    }

    void ekranlar()
    {
        QFETCH(QString, dil);
        QFETCH(QString, ekran);
        QFETCH(int, sekme);
        QFETCH(QStringList, beklenen);
        Dil::kur(dil);
        Ekran *e = ekran == u"acilis" ? static_cast<Ekran *>(new AcilisEkran)
            : ekran == u"ana"          ? static_cast<Ekran *>(new AnaEkran)
                                       : static_cast<Ekran *>(new AyarlarEkran(sekme));
        Gezgin::ortak().yenidenKur({e});
        QTest::qWait(400); // the view is built and the fade is over
        const QStringList metinler = gorunenMetinler();
        for (const QString &b : beklenen)
            QVERIFY2(metinler.contains(b), qPrintable(b + u" yok; görünen: "_s + metinler.join(u" | "_s)));
        kaydet(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
    }

    // At start-up the splash screen's view is made before the window exists;
    // once in the window it has the keyboard focus, on its first button.
    void pencereden_once_yapilan_gorunum()
    {
        Dil::kur(u"tr"_s);
        QQmlApplicationEngine motor;
        arayuzuHazirla(motor);
        QQuickItem *icerik = icerigiYukle(motor);
        QVERIFY(icerik);
        auto *acilis = new AcilisEkran;
        Gezgin::ortak().yenidenKur({acilis});
        QQuickWindow *pencere = pencereyiYukle(motor, icerik);
        QVERIFY(pencere);
        pencere->resize(1280, 760);
        pencere->show();
        pencere->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(pencere));
        QQuickItem *odak = pencere->activeFocusItem();
        QVERIFY(odak);
        QCOMPARE(odak->property("etiket").toString(), u"YENİLE"_s);
        pencere->close();
    }

    // The screen stack's views follow Gezgin: a screen put on top fades in
    // over the one below, which is hidden once it is covered; closing it
    // shows the one below again with the keyboard focus; a replaced screen's
    // view goes when its successor is opaque.
    void ekranYigini()
    {
        auto *yigin = m_pencere->findChild<EkranYigini *>();
        QVERIFY(yigin);
        const auto denetcisi = [](QQuickItem *g) { return g ? g->property("denetci").value<QObject *>() : nullptr; };
        const auto icinde = [](QQuickItem *oge, QQuickItem *kap) {
            for (; oge; oge = oge->parentItem())
                if (oge == kap)
                    return true;
            return false;
        };

        auto *ana = new AnaEkran;
        Gezgin::ortak().yenidenKur({ana});
        QPointer<QQuickItem> anaGorunum = yigin->ustteki();
        QCOMPARE(denetcisi(anaGorunum), ana);
        QCOMPARE(anaGorunum->opacity(), 1.0);

        auto *ayarlar = new AyarlarEkran(0);
        Gezgin::ortak().ac(ayarlar);
        QPointer<QQuickItem> ayarGorunum = yigin->ustteki();
        QCOMPARE(denetcisi(ayarGorunum), ayarlar);
        QVERIFY(ayarGorunum->opacity() < 1.0);
        QVERIFY(anaGorunum->isVisible()); // still seen through the fading view
        QTRY_COMPARE(ayarGorunum->opacity(), 1.0);
        QVERIFY(!anaGorunum->isVisible());
        QVERIFY(icinde(m_pencere->activeFocusItem(), ayarGorunum));

        Gezgin::ortak().kapat(ayarlar);
        QCOMPARE(yigin->ustteki(), anaGorunum.data());
        QVERIFY(anaGorunum->isVisible());
        QVERIFY(icinde(m_pencere->activeFocusItem(), anaGorunum));
        QTRY_VERIFY(!ayarGorunum); // deleted

        // A second change during a fade ends the fade at once.
        auto *acilis = new AcilisEkran;
        Gezgin::ortak().degistir(acilis);
        QPointer<QQuickItem> acilisGorunum = yigin->ustteki();
        QCOMPARE(denetcisi(acilisGorunum), acilis);
        Gezgin::ortak().ac(new AyarlarEkran(0));
        QCOMPARE(acilisGorunum->opacity(), 1.0);
        QTRY_VERIFY(!anaGorunum); // the replaced view is gone
        QCOMPARE(yigin->childItems().size(), 2);
        QTRY_VERIFY(!acilisGorunum->isVisible());
    }
};

QTEST_MAIN(TestGorunumler)
#include "test_gorunumler.moc"

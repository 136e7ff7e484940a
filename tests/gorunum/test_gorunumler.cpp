// The views rendered offscreen in Turkish and English: each screen and each
// settings tab shows its key texts. The pictures are kept in the build
// folder (gorunumler/) to be looked at.
#include "../ortak/deneme_resmi.h"
#include "../ortak/deneme_sunucusu.h"
#include "arayuz.h"
#include "ayar.h"
#include "ayarlar.h"
#include "dil.h"
#include "ekran_yigini.h"
#include "gorunen_metinler.h"
#include "gezgin.h"
#include "../ortak/bekle.h"
#include "main.h"
#include "mesaj_diyalogu.h"
#include "panel.h"
#include "tercihler.h"
#include "ureticiler.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlComponent>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

// Drives the real interface in one window that initTestCase makes and the tests share. A test puts
// screens or a dialog on Gezgin, waits for their views, then finds items by walking the visual
// tree and reading their properties, since the QML items have no C++ types here. Language,
// settings and the screen stack are process-wide, so each test sets those it depends on and some
// put them back at their end. Two tests go beyond this pattern: one builds a second engine and
// window to check the start-up order, another watches the view stack itself during fades.
class TestGorunumler : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dizin;
    QQmlApplicationEngine m_motor;
    // Null until initTestCase has shown the window; the helpers below use it unchecked, so they
    // may run only after that.
    QQuickWindow *m_pencere = nullptr;

    // The leading :: is needed: inside the class this member hides the free function of the same
    // name.
    QStringList gorunenMetinler() { return ::gorunenMetinler(m_pencere->contentItem()); }

    // The view made for a controller (a screen's or a dialog's).
    QQuickItem *gorunumu(const QObject *denetci, QQuickItem *kok = nullptr) const
    {
        // Null means "search the whole window"; the recursion below passes a real child each time,
        // so this happens only on the outermost call.
        if (!kok)
            kok = m_pencere->contentItem();
        // An item without this property yields a null pointer, so denetci must not be null: a null
        // one would match the first item that has no controller.
        if (kok->property("denetci").value<QObject *>() == denetci)
            return kok;
        // childItems() follows the visual tree, not QObject ownership. The search is depth first
        // and stops at the first match.
        for (QQuickItem *c : kok->childItems()) {
            if (QQuickItem *g = gorunumu(denetci, c))
                return g;
        }
        return nullptr;
    }

    // The item itself and everything below it, parents before children. Hidden items are included,
    // as visibility is not looked at.
    static QList<QQuickItem *> hepsi(QQuickItem *kok)
    {
        QList<QQuickItem *> l{kok};
        for (QQuickItem *c : kok->childItems())
            l += hepsi(c);
        return l;
    }

    // Goes through the item's ancestors, so their positions and scales count. The result is in
    // scene coordinates, which the tests also use as window positions for mouse clicks.
    static QRectF sahnede(QQuickItem *oge) { return oge->mapRectToScene(QRectF(0, 0, oge->width(), oge->height())); }

    void kaydet(const QString &ad)
    {
        // The path is relative to the working directory. An existing folder is fine for mkpath,
        // and the result of saving is not checked, so a picture that cannot be written fails no
        // test.
        QDir().mkpath(u"gorunumler"_s);
        m_pencere->grabWindow().save(u"gorunumler/%1.png"_s.arg(ad));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dizin.isValid());
        // Preferences go to a file in the temporary directory, set before the screens are wired
        // and the window is loaded.
        TercihDeposu::varsayilanDosyaAyarla(m_dizin.filePath(u"t.sqlite"_s));
        // No panel: the splash screen shows its failure status.
        Panel::tabanKaynagi([] { return QStringList{u"http://127.0.0.1:1"_s}; });
        ekranlariBagla();
        m_pencere = pencereyiGoster(m_motor);
        QVERIFY(m_pencere);
    }

    void cleanupTestCase()
    {
        // Runs while the engine and window members still exist, so the screens leave the stack
        // before the interface is torn down.
        Gezgin::ortak().yenidenKur({});
        Panel::tabanKaynagi({});
    }

    void ekranlar_data()
    {
        QTest::addColumn<QString>("dil");
        QTest::addColumn<QString>("ekran");
        QTest::addColumn<int>("sekme");
        QTest::addColumn<QStringList>("beklenen");

        // Makes two rows from one list: "ana" becomes "tr ana" and "en ana". The Turkish text is
        // also the key for dil(), so the English list is looked up while English is set. The
        // expected words thus come from the program's own translations: the rows check that a view
        // shows them, not how good they are.
        const auto ekle = [](const char *ad, const QString &ekran, int sekme, const QStringList &turkce) {
            QStringList ingilizce;
            Dil::kur(u"en"_s);
            for (const QString &t : turkce)
                ingilizce << dil(t);
            Dil::kur(u"tr"_s);
            QTest::newRow(qPrintable(u"tr "_s + QString::fromLatin1(ad))) << u"tr"_s << ekran << sekme << turkce;
            QTest::newRow(qPrintable(u"en "_s + QString::fromLatin1(ad))) << u"en"_s << ekran << sekme << ingilizce;
        };
        // The tab number matters only for the settings rows; the other screens pass 0 and it is
        // not read.
        ekle("acilis", u"acilis"_s, 0, {u"YENİLE"_s, u"GÜNCELLE"_s});
        ekle("ana", u"ana"_s, 0,
             {u"Kanallar"_s, u"Filmler"_s, u"Diziler"_s, u"Radyo"_s, u"Ayarlar"_s, u"Çıkış"_s,
              u"Son İzlenen Kanallar"_s, u"Henüz kanal izlenmedi"_s, u"Yeni Eklenen Filmler"_s,
              u"Yeni Eklenen Diziler"_s, u"İçerik yok"_s});
        ekle("ayarlar hesap", u"ayarlar"_s, 0,
             {u"Üyelik Bilgisi"_s, u"Hesap İsmi:"_s, u"Uygulama Bilgisi"_s, u"MAC Adresi:"_s});
        ekle("ayarlar kategoriler", u"ayarlar"_s, 1, {u"Kategoriler"_s, u"Sıfırla"_s});
        ekle("ayarlar oynatici", u"ayarlar"_s, 2,
             {u"Canlı yayın biçimi"_s, u"MPEG-TS (önerilen)"_s, u"Görüntü oranı"_s, u"Tampon"_s,
              u"Donanım hızlandırma"_s});
        ekle("ayarlar ebeveyn", u"ayarlar"_s, 3,
             {u"Ebeveyn kilidi"_s, u"Şifre belirle"_s, u"Yetişkin içeriği göster"_s});
        ekle("ayarlar genel", u"ayarlar"_s, 4,
             {u"Genel"_s, u"Resim önbelleği"_s, u"Önbelleği temizle"_s, u"Düzeni sıfırla"_s});
        ekle("ayarlar guncelleme", u"ayarlar"_s, 5, {u"Güncelleme"_s, u"Güncellemeleri denetle"_s});
    }

    void ekranlar()
    {
        // This local hides the function dil() for the rest of the slot, which is why the expected
        // texts arrive already translated from the data rows.
        QFETCH(QString, dil);
        QFETCH(QString, ekran);
        QFETCH(int, sekme);
        QFETCH(QStringList, beklenen);
        Dil::kur(dil);
        const auto &u = EkranUreticileri::ortak();
        // Any name other than the first two falls through to the settings screen, opened on the
        // given tab.
        Ekran *e = ekran == u"acilis" ? u.acilis() : ekran == u"ana" ? u.ana() : u.ayarlar(sekme);
        Gezgin::ortak().yenidenKur({e});
        QTest::qWait(400); // the view is built and the fade is over
        // A null string means that nothing is missing; otherwise the string serves as the failure
        // message.
        const QString eksik = eksikMetin(beklenen, gorunenMetinler());
        QVERIFY2(eksik.isNull(), qPrintable(eksik));
        // The row's tag names the picture: "tr ayarlar hesap" is saved as tr_ayarlar_hesap.png.
        kaydet(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
    }

    // An operator message: the box is only closed by its button; its text
    // box keeps to 560 × 360 scaled, and scrolls, so that even a very long
    // message leaves the button in the window.
    void mesajDiyalogu_data()
    {
        QTest::addColumn<QSize>("pencere");
        QTest::addColumn<int>("uzunluk");
        for (const QSize &p : {QSize(1280, 760), QSize(960, 580), QSize(2400, 760)}) {
            for (int n : {40, 20000})
                QTest::addRow("%dx%d, %d", p.width(), p.height(), n) << p << n;
        }
    }
    void mesajDiyalogu()
    {
        QFETCH(QSize, pencere);
        QFETCH(int, uzunluk);
        Dil::kur(u"tr"_s);
        Gezgin::ortak().yenidenKur({EkranUreticileri::ortak().acilis()});
        m_pencere->resize(pencere);
        QString metin;
        // One sentence is about 60 characters, so the short case is cut from the first one, while
        // 20000 takes several hundred. The running number makes the lines differ.
        for (int i = 0; metin.size() < uzunluk; ++i)
            metin += u"Satır %1: bu gece bakım var, yayınlar kısa süre kesilebilir. "_s.arg(i);
        metin.truncate(uzunluk);
        auto *d = new MesajDiyalogu({u"Duyuru"_s, metin, u"OKUDUM"_s});
        // Becomes null if the dialog is deleted, so the later check that it is still open never
        // touches a dead object.
        QPointer<MesajDiyalogu> diyalog = d;
        auto bekleyis = Gezgin::ortak().diyalog(d);
        QTRY_VERIFY(gorunumu(d));
        QQuickItem *g = gorunumu(d);
        QTest::qWait(100);

        // The scale expected of the interface: 1280 gives 1, 960 gives 0.75 and is raised to 0.8,
        // 2400 gives 1.875 and is lowered to 1.6. The three window sizes thus cover the plain case
        // and both limits.
        const qreal s = std::clamp(pencere.width() / 1280.0, 0.8, 1.6);
        QQuickItem *dugme = nullptr, *yazi = nullptr;
        for (QQuickItem *o : hepsi(g)) {
            if (o->property("etiket").toString() == u"OKUDUM")
                dugme = o;
            // The text alone could match more than one kind of item; requiring selectByMouse as
            // well picks the selectable text box.
            if (o->property("text").toString() == metin && o->property("selectByMouse").toBool())
                yazi = o;
        }
        QVERIFY(dugme && yazi);
        const QRectF pencereAlani(QPointF(0, 0), QSizeF(m_pencere->size()));
        QVERIFY2(pencereAlani.contains(sahnede(dugme)),
                 qPrintable(u"button at %1,%2"_s.arg(sahnede(dugme).x()).arg(sahnede(dugme).y())));
        QVERIFY(dugme->hasActiveFocus());
        // Two steps up, because a Flickable puts its children into an inner content item.
        QQuickItem *kutu = yazi->parentItem()->parentItem(); // the Flickable
        // The half pixel allows for rounding of the scaled size.
        QVERIFY(kutu->width() <= 560 * s + 0.5);
        QVERIFY(kutu->height() <= 360 * s + 0.5);
        // 1000 only separates the two lengths tested: the box must be scrollable for 20000
        // characters and not for 40.
        QCOMPARE(kutu->property("interactive").toBool(), uzunluk > 1000);
        if (uzunluk > 1000) {
            // The arrows scroll it.
            QTest::keyClick(m_pencere, Qt::Key_Down);
            QVERIFY(kutu->property("contentY").toReal() > 0);
        }
        QVERIFY(gorunenMetinler().contains(u"Duyuru"_s));
        kaydet(u"mesaj_%1x%2_%3"_s.arg(pencere.width()).arg(pencere.height()).arg(uzunluk));

        // A click beside the box leaves it open.
        QTest::mouseClick(m_pencere, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::qWait(50);
        QVERIFY(diyalog && !diyalog->bittiMi());
        QTest::keyClick(m_pencere, Qt::Key_Return);
        // Return presses the focused button; the dialog's awaited result must then be true.
        QCOMPARE(bekle(std::move(bekleyis)), QVariant(true));
        m_pencere->resize(1280, 760);
    }

    // After a refused or cancelled password the adult switch shows the
    // setting as it is: off.
    void ebeveynAnahtari_data()
    {
        QTest::addColumn<QVariant>("cevap"); // invalid: cancelled
        QTest::newRow("cancelled") << QVariant();
        QTest::newRow("wrong") << QVariant(u"0000"_s);
        QTest::newRow("right") << QVariant(u"1357"_s);
    }
    void ebeveynAnahtari()
    {
        QFETCH(QVariant, cevap);
        Dil::kur(u"tr"_s);
        // Each row starts with adult content off and a known password set, so switching on has
        // something to ask for.
        Ayar::ortak().yetiskinAyarla(false);
        Ayar::ortak().sifreAyarla(u"1357"_s);
        auto *e = qobject_cast<AyarlarEkran *>(EkranUreticileri::ortak().ayarlar(3));
        Gezgin::ortak().yenidenKur({e});
        QTRY_VERIFY(gorunumu(e));
        QTest::qWait(400);
        QQuickItem *anahtar = nullptr;
        for (QQuickItem *o : hepsi(gorunumu(e))) {
            // QML types get generated class names with a suffix, so the name is searched for
            // "Switch" rather than compared. The parent's title tells this switch from others on
            // the tab.
            if (QByteArray(o->metaObject()->className()).contains("Switch") && o->parentItem()
                && o->parentItem()->property("baslik").toString() == u"Yetişkin içeriği göster")
                anahtar = o;
        }
        QVERIFY(anahtar);
        QVERIFY(!anahtar->property("checked").toBool());
        QTest::mouseClick(m_pencere, Qt::LeftButton, {}, sahnede(anahtar).center().toPoint());
        QTRY_COMPARE(Gezgin::ortak().diyaloglar().size(), 1);
        auto *sifre = qobject_cast<Diyalog *>(Gezgin::ortak().diyaloglar().constLast());
        // Ends the dialog with the row's answer directly, without typing; the invalid value plays
        // the part of cancelling.
        sifre->bitir(cevap);
        // An invalid QVariant turns into an empty string, so only the "right" row expects the
        // switch to go on.
        const bool dogru = cevap.toString() == u"1357";
        QTRY_COMPARE(Ayar::ortak().yetiskin(), dogru);
        QTRY_COMPARE(anahtar->property("checked").toBool(), dogru);

        // Switched off by hand it needs no password, and stays bound.
        if (dogru) {
            QTest::mouseClick(m_pencere, Qt::LeftButton, {}, sahnede(anahtar).center().toPoint());
            QTRY_COMPARE(Ayar::ortak().yetiskin(), false);
            QVERIFY(!anahtar->property("checked").toBool());
            Ayar::ortak().yetiskinAyarla(true); // changed elsewhere: the switch follows
            // The signal makes a live binding read the setting again. Had the clicks replaced the
            // binding, the switch would stay off here.
            Q_EMIT qobject_cast<EbeveynSekmesi *>(e->ebeveyn())->degisti();
            QVERIFY(anahtar->property("checked").toBool());
        }
        // The settings are shared by the whole process, so the password and the adult switch are
        // put back for the tests that follow.
        Ayar::ortak().sifreAyarla(QString());
        Ayar::ortak().yetiskinAyarla(false);
        Gezgin::ortak().yenidenKur({EkranUreticileri::ortak().acilis()});
    }

    // "Önbelleği temizle" reloads the pictures on screen.
    void onbellekTemizlenince()
    {
        DenemeSunucusu sunucu;
        sunucu.cevapla("/logo.png",
                       DenemeSunucusu::sabit(200, denemePngsi({8, 8}, Qt::red), "Content-Type: image/png\r\n"));

        QQmlComponent bilesen(&m_motor);
        bilesen.setData("import QtQuick\nimport Tovarin\nKanalLogo { boyut: 40 }", QUrl(u"qrc:/test/Logo.qml"_s));
        // The pointer keeps ownership: setParentItem below only places the logo in the window.
        // Being declared after the server, the logo is destroyed before it.
        std::unique_ptr<QObject> nesne(bilesen.create());
        QVERIFY2(nesne, qPrintable(bilesen.errorString()));
        auto *logo = qobject_cast<QQuickItem *>(nesne.get());
        logo->setParentItem(m_pencere->contentItem());
        logo->setProperty("url", QString(sunucu.tabanMetni() + u"/logo.png"_s));
        // Looks the picture item up again at each call, so the checks do not depend on the same
        // item surviving a reload.
        const auto resim = [&] {
            for (QQuickItem *o : hepsi(logo)) {
                if (o->property("source").toString().startsWith(u"image://resim/"))
                    return o;
            }
            return static_cast<QQuickItem *>(nullptr);
        };
        QVERIFY(resim());
        QTRY_COMPARE(resim()->property("status").toInt(), 1); // Image.Ready
        QCOMPARE(sunucu.istekler.size(), 1);

        Arayuz::ortak().onbellegiTemizle();
        // The second request shows that the picture was really fetched again, and the next check
        // that it was loaded.
        QTRY_COMPARE(sunucu.istekler.size(), 2);
        QTRY_COMPARE(resim()->property("status").toInt(), 1);
    }

    // The toolkit's locale is the United States' whatever the machine's.
    void yerelAyar()
    {
        // Starts from a locale that would write 1.234,5, so the checks pass only if
        // uygulamaAyarla() replaces the default.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        uygulamaAyarla();
        QCOMPARE(QLocale().name(), u"en_US"_s);
        QCOMPARE(QLocale().toString(1234.5, 'f', 1), u"1,234.5"_s);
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
        Ekran *acilis = EkranUreticileri::ortak().acilis();
        // The order is the point of this test: the screen is on the stack before pencereyiYukle()
        // makes the window around the content.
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
        // Climbs the visual parents from oge; kap itself counts as inside, and a null item, as
        // when nothing has the focus, gives false.
        const auto icinde = [](QQuickItem *oge, QQuickItem *kap) {
            for (; oge; oge = oge->parentItem())
                if (oge == kap)
                    return true;
            return false;
        };

        Ekran *ana = EkranUreticileri::ortak().ana();
        Gezgin::ortak().yenidenKur({ana});
        // The stack deletes views by itself, so they are held in QPointers, which turn null when
        // that happens.
        QPointer<QQuickItem> anaGorunum = yigin->ustteki();
        QCOMPARE(denetcisi(anaGorunum), ana);
        // Checked without waiting: a rebuilt stack shows its view opaque at once, unlike a screen
        // opened on top.
        QCOMPARE(anaGorunum->opacity(), 1.0);

        Ekran *ayarlar = EkranUreticileri::ortak().ayarlar(0);
        Gezgin::ortak().ac(ayarlar);
        QPointer<QQuickItem> ayarGorunum = yigin->ustteki();
        QCOMPARE(denetcisi(ayarGorunum), ayarlar);
        QVERIFY(ayarGorunum->opacity() < 1.0);
        QVERIFY(anaGorunum->isVisible()); // still seen through the fading view
        QTRY_COMPARE(ayarGorunum->opacity(), 1.0);
        QVERIFY(!anaGorunum->isVisible());
        QVERIFY(icinde(m_pencere->activeFocusItem(), ayarGorunum));

        Gezgin::ortak().kapat(ayarlar);
        // The lower view is on top, visible and focused immediately; only the deletion of the
        // closed one may take a while and is waited for.
        QCOMPARE(yigin->ustteki(), anaGorunum.data());
        QVERIFY(anaGorunum->isVisible());
        QVERIFY(icinde(m_pencere->activeFocusItem(), anaGorunum));
        QTRY_VERIFY(!ayarGorunum); // deleted

        // A second change during a fade ends the fade at once.
        Ekran *acilis = EkranUreticileri::ortak().acilis();
        Gezgin::ortak().degistir(acilis);
        QPointer<QQuickItem> acilisGorunum = yigin->ustteki();
        QCOMPARE(denetcisi(acilisGorunum), acilis);
        // Opened while the replacing view is still fading in, with no wait between, so the next
        // check sees that view forced to full opacity.
        Gezgin::ortak().ac(EkranUreticileri::ortak().ayarlar(0));
        QCOMPARE(acilisGorunum->opacity(), 1.0);
        QTRY_VERIFY(!anaGorunum); // the replaced view is gone
        // Just the splash and settings views remain, the home view having been deleted.
        QCOMPARE(yigin->childItems().size(), 2);
        QTRY_VERIFY(!acilisGorunum->isVisible());
    }
};

QTEST_MAIN(TestGorunumler)
#include "test_gorunumler.moc"

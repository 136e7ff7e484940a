// The film player in the whole interface, with the real engine drawing
// through the software surface and the local operator's two-track film: the
// bars with their texts, the speed menu and the audio and subtitle menu, in
// Turkish and in English; the bars slide away and come back. The pictures
// are kept in the build folder (gorunumler/) to be looked at.
#include "ana.h"
#include "ayar.h"
#include "bekle.h"
#include "dil.h"
#include "gezgin.h"
#include "gorunen_metinler.h"
#include "izleme.h"
#include "main.h"
#include "sessiz_oturum.h"
#include "operatore_gir.h"
#include "oynatici_ekran.h"
#include "panel.h"
#include "pencere.h"
#include "tercihler.h"
#include "ureticiler.h"
#include "veri.h"
#include "xtream.h"
#include "yerel_operator.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestOynaticiGorunum : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dizin;
    YerelOperator m_op;
    QQmlApplicationEngine m_motor;
    QQuickWindow *m_pencere = nullptr;

    QStringList gorunenMetinler() { return ::gorunenMetinler(m_pencere->contentItem()); }

    void kaydet(const QString &ad)
    {
        QDir().mkpath(u"gorunumler"_s);
        m_pencere->grabWindow().save(u"gorunumler/oynatici_%1.png"_s.arg(ad));
    }

    void gorunmeli(const QStringList &beklenen)
    {
        const QString eksik = eksikMetin(beklenen, gorunenMetinler());
        QVERIFY2(eksik.isNull(), qPrintable(eksik));
    }

    // A named item of the scene, searched through the visual tree (dialogs
    // are loaded with no object parent in the window).
    static QQuickItem *ara(QQuickItem *kok, const QString &ad)
    {
        if (kok->objectName() == ad)
            return kok;
        for (QQuickItem *c : kok->childItems()) {
            if (QQuickItem *b = ara(c, ad))
                return b;
        }
        return nullptr;
    }
    QQuickItem *bul(const char *ad) const { return ara(m_pencere->contentItem(), QString::fromLatin1(ad)); }

    // The centre of a named item in window coordinates.
    QPoint merkez(const char *ad) const
    {
        QQuickItem *o = bul(ad);
        return o ? o->mapToScene(QPointF(o->width() / 2, o->height() / 2)).toPoint() : QPoint();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(depoVeOperatorHazirla(m_dizin, m_op));
        QVERIFY(m_op.medyaBekle());
        operatoreGir(m_op, Duzen::ortak(), Veri::ortak()); // the program's own, as its builders use
        bekle(Izleme::ortak().yukle());

        ekranlariBagla();
        // The program's own screen, but quiet: no sound device in tests.
        EkranUreticileri::ortak().oynatici = [](const QList<Parca> &parcalar, int ilk, std::optional<double> konum,
                                                std::function<void(int)> degisince) {
            return new OynaticiEkran({Izleme::ortak(), Ayar::ortak(), Pencere::ortak()}, &sessizYuzeyliOynatici,
                                     parcalar, ilk, konum, std::move(degisince));
        };
        m_pencere = pencereyiGoster(m_motor);
        QVERIFY(m_pencere);
    }

    void cleanupTestCase()
    {
        Gezgin::ortak().yenidenKur({});
        Panel::tabanKaynagi({});
    }

    void gorunumler_data()
    {
        QTest::addColumn<QString>("dil");
        QTest::newRow("tr") << u"tr"_s;
        QTest::newRow("en") << u"en"_s;
    }

    void gorunumler()
    {
        QFETCH(QString, dil);
        Dil::kur(dil);
        const QString etiket = QString::fromLatin1(QTest::currentDataTag());
        const QString id = QString::number(DemoKatalog::ozelFilm);
        const QList<Parca> parcalar{
            {Veri::ortak().istemci()->filmAdresi(id, u"mkv"_s), u"Özel Film"_s, u"S1 B1"_s, u"b9001"_s},
            {Veri::ortak().istemci()->filmAdresi(id, u"mkv"_s), u"Özel Film"_s, u"S1 B2"_s, u"b9002"_s}};
        auto *e = qobject_cast<OynaticiEkran *>(EkranUreticileri::ortak().oynatici(parcalar, 0, 20.0, {}));
        QVERIFY(e);
        Gezgin::ortak().yenidenKur({EkranUreticileri::ortak().ana(), e});
        Oynatici *o = e->oynaticiVarsa();
        QTRY_VERIFY_WITH_TIMEOUT(o->konum() > 20.5 && o->sesIzleri().size() == 2, 30000);
        e->hizAyarla(1.5);
        e->fareHareketi(1, 1);
        QTest::qWait(300);
        gorunmeli({u"Özel Film"_s, u"S1 B1"_s, u"1.5x"_s, e->toplam()});
        QCOMPARE(e->toplam(), u"01:30"_s);
        kaydet(etiket + u"_cubuklar"_s);

        // The speed menu from its button, opening upwards.
        QVERIFY(bul("hizDugmesi"));
        QTest::mouseMove(m_pencere, merkez("hizDugmesi"));
        QTest::mouseClick(m_pencere, Qt::LeftButton, {}, merkez("hizDugmesi"));
        QTRY_VERIFY(Gezgin::ortak().diyalogAcik());
        QTest::qWait(100);
        gorunmeli({::dil(u"HIZ"_s), u"    1x  (normal)"_s, u"✓ 1.5x"_s, u"    5x"_s});
        QQuickItem *kutu = bul("menuKutusu");
        QVERIFY(kutu);
        const QRectF menu = kutu->mapRectToScene(QRectF(0, 0, kutu->width(), kutu->height()));
        QVERIFY2(menu.bottom() < merkez("hizDugmesi").y(), "the speed menu opens above its button");
        kaydet(etiket + u"_hiz_menusu"_s);
        QTest::keyClick(m_pencere, Qt::Key_Escape);
        QTRY_VERIFY(!Gezgin::ortak().diyalogAcik());

        // The audio and subtitle menu.
        QTest::mouseMove(m_pencere, merkez("izDugmesi"));
        QTest::mouseClick(m_pencere, Qt::LeftButton, {}, merkez("izDugmesi"));
        QTRY_VERIFY(Gezgin::ortak().diyalogAcik());
        QTest::qWait(100);
        gorunmeli({::dil(u"SES"_s), ::dil(u"ALTYAZI"_s), ::dil(u"{0}Otomatik"_s, u"    "_s),
                   u"✓ "_s + ::dil(u"Türkçe"_s) + u" · Türkçe"_s, u"    "_s + ::dil(u"İngilizce"_s) + u" · English"_s,
                   ::dil(u"{0}Kapalı"_s, u"✓ "_s)});
        kaydet(etiket + u"_iz_menusu"_s);
        QTest::keyClick(m_pencere, Qt::Key_Escape);
        QTRY_VERIFY(!Gezgin::ortak().diyalogAcik());
        // Keys reach the player again.
        QTest::keyClick(m_pencere, Qt::Key_0);
        QVERIFY(e->hizNormal());

        // The bars slide away while it plays, also from under the pointer at
        // rest, and come back when it moves.
        e->gizlemeZamani();
        QVERIFY(!e->cubuk());
        QTest::qWait(400);
        QQuickItem *alt = bul("altCubuk");
        QVERIFY2(!e->cubuk() && alt->mapToScene(QPointF(0, 0)).y() >= m_pencere->height() - 1,
                 qPrintable(u"%1 %2 %3"_s.arg(e->cubuk()).arg(alt->mapToScene(QPointF(0, 0)).y()).arg(alt->height())));
        kaydet(etiket + u"_gizli"_s);
        QTest::mouseMove(m_pencere, QPoint(600, 300));
        QTest::mouseMove(m_pencere, QPoint(610, 310));
        QTRY_VERIFY(e->cubuk());

        // The end of the playlist: the box with its button, bars pinned.
        e->git(1);
        QTRY_VERIFY_WITH_TIMEOUT(o->konum() > 0.5 && !e->donuyor(), 30000);
        o->sar(87);
        QTRY_VERIFY_WITH_TIMEOUT(e->bitti(), 30000);
        QTest::qWait(300);
        gorunmeli({::dil(u"Bitti"_s), ::dil(u"Baştan izle"_s), u"S1 B2"_s});
        kaydet(etiket + u"_bitti"_s);
        Gezgin::ortak().yenidenKur({EkranUreticileri::ortak().ana()});
    }
};

QTEST_MAIN(TestOynaticiGorunum)
#include "test_oynatici_gorunum.moc"

// The live TV screen in the whole interface, with the real engine drawing
// through the software surface and the local operator's channels: the list
// view, the full-screen view with its info box, the guide panel and a menu
// show their texts, in Turkish and in English. The pictures are kept in the
// build folder (gorunumler/) to be looked at.
#include "ana.h"
#include "bekle.h"
#include "canli.h"
#include "ayar.h"
#include "dil.h"
#include "gorunen_metinler.h"
#include "duzen.h"
#include "epg.h"
#include "gezgin.h"
#include "main.h"
#include "menu.h"
#include "metin.h"
#include "sessiz_oturum.h"
#include "panel.h"
#include "pencere.h"
#include "tercihler.h"
#include "ureticiler.h"
#include "veri.h"
#include "operatore_gir.h"
#include "yerel_operator.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCanliGorunum : public QObject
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
        m_pencere->grabWindow().save(u"gorunumler/canli_%1.png"_s.arg(ad));
    }

    void gorunmeli(const QStringList &beklenen)
    {
        const QString eksik = eksikMetin(beklenen, gorunenMetinler());
        QVERIFY2(eksik.isNull(), qPrintable(eksik));
    }

    CanliEkran *ac(const QString &sid = {})
    {
        auto *e = qobject_cast<CanliEkran *>(
            EkranUreticileri::ortak().canli(sid, sid.isEmpty() ? QString() : Duzen::sonIzlenen));
        Gezgin::ortak().yenidenKur({EkranUreticileri::ortak().ana(), e});
        return e;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(depoVeOperatorHazirla(m_dizin, m_op));
        QVERIFY(m_op.medyaBekle());
        operatoreGir(m_op, Duzen::ortak(), Veri::ortak()); // the program's own, as its builders use

        ekranlariBagla();
        // The program's own screen, but quiet: no sound device in tests.
        EkranUreticileri::ortak().canli = [](const QString &sid, const QString &kat) {
            return new CanliEkran({Veri::ortak(), Duzen::ortak(), Epg::ortak(), Ayar::ortak(), Pencere::ortak()}, sid,
                                  kat, &sessizYuzeyliOynatici);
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
        CanliEkran *e = ac();
        QTRY_VERIFY_WITH_TIMEOUT(e->oynaticiVarsa() && e->oynaticiVarsa()->konum() > 1.0, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!e->oynatma()->goruntuBilgisi().isEmpty(), 10000);
        gorunmeli({::dil(u"Ana Menü"_s), e->liste()->katBasligi(), ::dil(u"Favori liste"_s), ::dil(u"Yayın akışı"_s),
                   ::dil(u"Şimdi "_s), e->oynayanAd(), e->oynatma()->goruntuBilgisi()});
        kaydet(etiket + u"_liste"_s);

        // The full-screen view shows the info box over the picture.
        QVERIFY(e->tus(Qt::Key_F, 0, false));
        QTest::qWait(350);
        gorunmeli({e->oynayanAd(), ::dil(u"Şimdi "_s)});
        QVERIFY(!gorunenMetinler().contains(::dil(u"Ana Menü"_s)));
        kaydet(etiket + u"_tam_ekran"_s);
        QVERIFY(e->tus(Qt::Key_Escape, 0, false));

        // The guide panel for the playing channel.
        QVERIFY(e->tus(Qt::Key_G, 0, false));
        QTRY_VERIFY(!e->rehber()->yukleniyor());
        QTest::qWait(150);
        gorunmeli({::dil(u"Bugün"_s), ::dil(u"Yarın"_s), ::dil(u"← → gün   ↑ ↓ kaydır   Esc kapat"_s)});
        kaydet(etiket + u"_rehber"_s);
        QVERIFY(e->tus(Qt::Key_Escape, 0, false));
        QVERIFY(!e->rehber()->acik());

        // The channel menu under the selected row.
        QVERIFY(e->tus(Qt::Key_Menu, 0, false));
        QTRY_VERIFY(Gezgin::ortak().diyalogAcik());
        QTest::qWait(100);
        gorunmeli({::dil(u"▶  Oynat"_s), ::dil(u"☆  Favorilere ekle"_s), ::dil(u"✕  Kanalı sil"_s)});
        kaydet(etiket + u"_menu"_s);
        qobject_cast<Diyalog *>(Gezgin::ortak().diyaloglar().constLast())->vazgec();
        QTRY_VERIFY(!Gezgin::ortak().diyalogAcik());

        // Move mode's strip, in a list of the server's (the list of all
        // channels keeps its order).
        e->katTikla(e->liste()->katIndeks() + 1);
        QVERIFY(e->tus(Qt::Key_T, 0, false));
        QVERIFY(e->tasimaModu());
        QTest::qWait(50);
        gorunmeli({e->liste()->tasimaMetni()});
        kaydet(etiket + u"_tasima"_s);
        QVERIFY(e->tus(Qt::Key_Return, 0, false));
        QVERIFY(!e->tasimaModu());
    }

    // The list of all channels with a name filter typed into its field.
    void aramaAlani()
    {
        Dil::kur(u"tr"_s);
        CanliEkran *e = ac();
        QTest::qWait(300);
        QVERIFY(e->tus(Qt::Key_F, Qt::ControlModifier, false));
        QTRY_VERIFY(e->aramaOdakta());
        for (char c : {'h', 'a', 'b', 'e', 'r'})
            QTest::keyClick(m_pencere, c);
        QTRY_VERIFY(!e->liste()->kanalListesi().isEmpty());
        for (const Kanal &k : e->liste()->kanalListesi())
            QVERIFY2(Metin::aramaKatla(k.ad).contains(u"haber"_s), qPrintable(k.ad));
        QTest::qWait(100);
        kaydet(u"arama"_s);
        QTest::keyClick(m_pencere, Qt::Key_Escape); // empties the field
        QTRY_COMPARE(e->liste()->sorgu(), QString());
        QVERIFY(!e->aramaOdakta());
    }
};

QTEST_MAIN(TestCanliGorunum)
#include "test_canli_gorunum.moc"

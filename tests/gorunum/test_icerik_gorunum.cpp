// The film and series browser and the detail screens in the whole interface
// against the local operator's catalogue, offscreen, in Turkish and in
// English: what each shows, the keyboard moving through the grid as the
// view draws it, and typing into the search. The pictures are kept in the
// build folder (gorunumler/) to be looked at.
#include "ana.h"
#include "detay.h"
#include "dil.h"
#include "gezgin.h"
#include "gorunen_metinler.h"
#include "icerik.h"
#include "izleme.h"
#include "main.h"
#include "operatore_gir.h"
#include "tercihler.h"
#include "ureticiler.h"
#include "yerel_operator.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The first visible item of a QML type under `kok`.
QQuickItem *bul(QQuickItem *kok, const char *tur)
{
    // isVisible is already false when an ancestor is hidden, so the whole branch can be left out.
    if (!kok->isVisible())
        return nullptr;
    // A prefix is enough, because a type extended in QML carries a suffix after its class name.
    if (QByteArray(kok->metaObject()->className()).startsWith(tur))
        return kok;
    for (QQuickItem *c : kok->childItems()) {
        if (QQuickItem *b = bul(c, tur))
            return b;
    }
    return nullptr;
}

} // namespace

// Drives the film and series screens with the catalogue of an operator running inside the test.
// The screens are made by the program's own builders, which read the shared Veri, Duzen and
// Izleme, so initTestCase logs in and loads those before binding the screens. The table-driven
// case prepares the watch records first and then opens the screen on top of the main one; the
// other case steers the film grid by keys alone.
class TestIcerikGorunum : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dizin;
    YerelOperator m_op;
    QQmlApplicationEngine m_motor;
    QQuickWindow *m_pencere = nullptr;

    QStringList gorunenMetinler() { return ::gorunenMetinler(m_pencere->contentItem()); }

    // The prefix icerik_ keeps these pictures apart from those of other tests that write into the
    // same folder.
    void kaydet(const QString &ad)
    {
        QDir().mkpath(u"gorunumler"_s);
        m_pencere->grabWindow().save(u"gorunumler/icerik_%1.png"_s.arg(ad));
    }

    void gorunmeli(const QStringList &beklenen)
    {
        const QString eksik = eksikMetin(beklenen, gorunenMetinler());
        QVERIFY2(eksik.isNull(), qPrintable(eksik));
    }

    // Waits for the complete list and searches it by id. An unknown id gives an empty Afis, not an
    // error.
    static Afis afisBul(bool dizi, const QString &id)
    {
        const Veri::Katalog k = bekle(dizi ? Veri::ortak().diziListesi() : Veri::ortak().filmListesi());
        for (const Afis &a : k.second) {
            if (a.id == id)
                return a;
        }
        return {};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(depoVeOperatorHazirla(m_dizin, m_op));
        operatoreGir(m_op, Duzen::ortak(), Veri::ortak()); // the program's own, as its builders use
        // The watch records are loaded before a screen can ask for them.
        bekle(Izleme::ortak().yukle());
        ekranlariBagla();
        m_pencere = pencereyiGoster(m_motor);
        QVERIFY(m_pencere);
    }

    void cleanupTestCase()
    {
        // The views go while the engine and the operator still exist.
        Gezgin::ortak().yenidenKur({});
        Panel::tabanKaynagi({});
    }

    void ekranlar_data()
    {
        QTest::addColumn<QString>("dil");
        QTest::addColumn<QString>("ekran");
        QTest::addColumn<QStringList>("beklenen");
        // One call gives a Turkish and an English row. The expected texts are translated here,
        // while the row's language is set.
        const auto ekle = [](const char *ad, const QString &ekran, const QStringList &turkce) {
            for (const QString &d : {u"tr"_s, u"en"_s}) {
                QStringList cevrilmis;
                Dil::kur(d);
                // "=text" as it stands; "source|argument|…" through the table.
                for (const QString &t : turkce) {
                    // "{0}. Sezon|10" becomes the source "{0}. Sezon" with the argument 10; a text
                    // without a bar has no arguments. "=0" skips the table and expects a plain 0.
                    const QStringList p = t.split(u'|');
                    cevrilmis << (t.startsWith(u'=') ? t.mid(1) : Dil::cevir(p.first(), p.mid(1)));
                }
                QTest::newRow(qPrintable(d + u' ' + QString::fromLatin1(ad))) << d << ekran << cevrilmis;
            }
            Dil::kur(u"tr"_s);
        };
        ekle("filmler", u"filmler"_s, {u"Filmler"_s, u"Tümü"_s, u"Film ara  (Ctrl+F)"_s, u"Geri"_s});
        ekle("diziler", u"diziler"_s, {u"Diziler"_s, u"Tümü"_s, u"Dizi ara  (Ctrl+F)"_s});
        ekle("arama", u"arama"_s, {u"Filmler"_s, u"\"{0}\" bulunamadı|zzzz"_s, u"=0"_s});
        ekle("film", u"film"_s, {u"▶  İzle"_s});
        // 01:00 is the 60 seconds that ekranlar() stores for the film.
        ekle("film devam", u"film devam"_s, {u"▶  Devam et  {0}|01:00"_s, u"↺  Baştan izle"_s});
        ekle("dizi", u"dizi"_s,
             {u"▶  İzle: S{0} B{1}|1|1"_s, u"{0}. Sezon|1"_s, u"{0}. Sezon|2"_s, u"{0}. Sezon|10"_s});
        // The third argument, with its leading spaces, is the 40 seconds stored for the second
        // episode.
        ekle("dizi devam", u"dizi devam"_s, {u"▶  Devam et: S{0} B{1}{2}|1|2|  00:40"_s, u"   ✓ izlendi"_s});
    }

    void ekranlar()
    {
        QFETCH(QString, dil);
        QFETCH(QString, ekran);
        QFETCH(QStringList, beklenen);
        Dil::kur(dil);
        // Without this a position stored by an earlier row would turn the plain "film" or "dizi"
        // row into a resumed one.
        Izleme::ortak().sifirla();
        Ekran *e = nullptr;
        const auto &u = EkranUreticileri::ortak();
        // Tested before the prefix "film" below, which "filmler" would match as well. "arama"
        // opens the same browser and types its text later.
        if (ekran == u"filmler" || ekran == u"arama") {
            e = u.icerik(false);
        } else if (ekran == u"diziler") {
            e = u.icerik(true);
        } else if (ekran.startsWith(u"film")) {
            // Halfway through, 60 of 120 seconds, so the film counts as begun and not as watched.
            // Film keys start with f, episode keys with b.
            if (ekran.endsWith(u"devam"))
                Izleme::ortak().konumYaz(u"f%1"_s.arg(DemoKatalog::film), 60s, 120s);
            e = u.detay(afisBul(false, QString::number(DemoKatalog::film)));
        } else {
            const Afis a = afisBul(true, QString::number(DemoKatalog::onuncuSezonluDizi));
            if (ekran.endsWith(u"devam")) {
                // Episode 1 watched, episode 2 begun: the ids come from the details.
                const DiziBilgi b = bekle(Veri::ortak().istemci()->diziBilgi(a.id));
                // value() gives an empty list if season 1 is absent; the size check keeps the two
                // indexes below in range.
                const QList<Bolum> ilk = b.sezonlar.value(1);
                QVERIFY(ilk.size() >= 2);
                // A position equal to the length, 60 of 60 seconds, makes the episode watched; 40
                // of 60 leaves the next one begun.
                Izleme::ortak().konumYaz(u'b' + ilk[0].id, 60s, 60s);
                Izleme::ortak().konumYaz(u'b' + ilk[1].id, 40s, 60s);
                // Names the second episode as the one to go on with, which the button then shows
                // as S1 B2.
                Izleme::ortak().devamEkle(DevamKaydi::dizi(a.id, a.ad, a.resim, a.puan, ilk[1].id, u"S1 B2"_s));
            }
            e = u.detay(a);
        }
        QVERIFY(e);
        Gezgin::ortak().yenidenKur({EkranUreticileri::ortak().ana(), e});
        if (auto *i = qobject_cast<IcerikEkran *>(e)) {
            // The search text is set only once the catalogue is there, so the empty result comes
            // from the search and not from an unfinished load.
            QTRY_VERIFY(!i->yukleniyor());
            if (ekran == u"arama")
                i->aramaDegis(u"zzzz"_s);
        } else if (auto *d = qobject_cast<Detay *>(e)) {
            QTRY_VERIFY(!d->yukleniyor());
        }
        QTest::qWait(700); // the posters arrive and the fade is over
        const QString eksik = eksikMetin(beklenen, gorunenMetinler());
        QVERIFY2(eksik.isNull(), qPrintable(eksik));
        kaydet(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
        // The language is global; the next case starts in Turkish.
        Dil::kur(u"tr"_s);
    }

    // The arrows move through the grid as it is drawn: a card further down
    // is scrolled into view and shows the focus; typing goes to the search.
    void izgaradaTuslar()
    {
        Izleme::ortak().sifirla();
        auto *e = qobject_cast<IcerikEkran *>(EkranUreticileri::ortak().icerik(false));
        Gezgin::ortak().yenidenKur({EkranUreticileri::ortak().ana(), e});
        QTRY_VERIFY(!e->yukleniyor());
        QTest::qWait(400);
        // Enough columns for a real grid; the number itself depends on the width, so the checks
        // below use sutun() instead of a fixed card number.
        QVERIFY(e->sutun() >= 4);
        QCOMPARE(e->odak(), int(IcerikEkran::Izgara));
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(m_pencere, Qt::Key_Down);
        // From card 0 each press moves on by one row: with 5 columns the focus ends on card 20.
        QCOMPARE(e->kartOdak(), 4 * e->sutun());
        QQuickItem *izgara = bul(m_pencere->contentItem(), "QQuickGridView");
        QVERIFY(izgara);
        // The controller only knows the index; a positive contentY shows that the view has
        // scrolled after it.
        QTRY_VERIFY(izgara->property("contentY").toDouble() > 0);
        kaydet(u"izgara_asagi"_s);

        // The focused card, a multiple of the column count, is in the first column, so Left leaves
        // the grid for the categories.
        QTest::keyClick(m_pencere, Qt::Key_Left);
        QCOMPARE(e->odak(), int(IcerikEkran::Kategoriler));
        QTest::keyClick(m_pencere, Qt::Key_Right);
        // The letters are sent with the focus on the grid; the first one must move it to the
        // search without being lost.
        for (const char c : {'f', 'i', 'l', 'm'})
            QTest::keyClick(m_pencere, c);
        QCOMPARE(e->odak(), int(IcerikEkran::Arama));
        QCOMPARE(e->aramaMetni(), u"film"_s);
        QTest::keyClick(m_pencere, Qt::Key_Backspace);
        QCOMPARE(e->aramaMetni(), u"fil"_s);
        // The first Escape only empties the search; the second closes the screen, taking the stack
        // from two screens to one.
        QTest::keyClick(m_pencere, Qt::Key_Escape);
        QCOMPARE(e->aramaMetni(), QString());
        QTest::keyClick(m_pencere, Qt::Key_Escape);
        QTRY_COMPARE(Gezgin::ortak().derinlik(), 1);
    }
};

QTEST_MAIN(TestIcerikGorunum)
#include "test_icerik_gorunum.moc"

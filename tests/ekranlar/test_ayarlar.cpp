#include "ayar.h"
#include "ayarlar.h"
#include "diyalog_yardimcisi.h"
#include "dil.h"
#include "duzen.h"
#include "gezgin.h"
#include "kalanlari_bitir.h"
#include "ureticiler.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class KokEkran : public Ekran
{
public:
    QString gorunum() const override { return u"Kok"_s; }
};

// The stack as the home screen leaves it: one screen at the bottom.
KokEkran *kokKur()
{
    auto *kok = new KokEkran;
    Gezgin::ortak().yenidenKur({kok});
    return kok;
}

// Returns null when the screen on top is something else, so the result also tells whether the
// settings window is open.
AyarlarEkran *ustAyarlar()
{
    return qobject_cast<AyarlarEkran *>(Gezgin::ortak().ustteki());
}

// Fills both fields and confirms. Where the dialog asks for one password, the second text stays
// empty. A failed check returns from this helper alone, not from the test that queued it.
void sifreGir(Diyalog *d, const QString &birinci, const QString &ikinci = {})
{
    auto *s = qobject_cast<SifreDiyalogu *>(d);
    QVERIFY(s);
    s->yaz(0, birinci);
    s->yaz(1, ikinci);
    s->tamam();
}

QStringList kategoriIdleri(const KategoriSekmesi *k)
{
    QStringList l;
    for (const auto &kat : k->liste())
        l << kat.id;
    return l;
}

} // namespace

class TestAyarlar : public QObject
{
    Q_OBJECT

    Ayar m_ayar;
    Duzen m_duzen;
    // The account tab calls these functions when it is asked for its rows: hesapSekmesi replaces
    // two of them after building the tab and gets the new values.
    AyarlarKaynaklari m_kaynaklar;

    AyarlarEkran::Baglam baglam() { return {m_ayar, m_duzen, m_kaynaklar}; }

private Q_SLOTS:
    void initTestCase()
    {
        // Lets code that knows just a tab number open the settings window, here over the fixture's
        // own stores.
        EkranUreticileri::ortak().ayarlar = [this](int sekme) { return new AyarlarEkran(baglam(), sekme); };
    }

    void cleanup()
    {
        Gezgin::ortak().yenidenKur({});
        kalanlariBitir();
    }

    // Runs before a test function and again before a further data row, so a row never sees the
    // password or layout left by the one before.
    void init()
    {
        Dil::kur(u"tr"_s);
        // Back to the defaults (no store is open here: nothing is written).
        Ayar &a = m_ayar;
        a.bicimAyarla(YayinBicimi::Ts);
        a.donanimAyarla(true);
        a.oranAyarla(ResimOrani::Sigdir);
        a.tamponAyarla(Ayar::tamponVarsayilan);
        a.yetiskinAyarla(false);
        a.sifreAyarla(QString());
        a.sonRadyoAyarla(QString());
        a.radyoSesAyarla(80);
        a.arayuzDiliAyarla(QString());
        // Assigning through the base class resets the layout fields and leaves the m_duzen object
        // itself in place.
        static_cast<DuzenAlanlari &>(m_duzen) = {};
        auto &k = m_kaynaklar;
        // Also drops the home screen factory that the language test sets.
        k = {};
        k.tvKategoriler = [] {
            return QList<Kategori>{{u"10"_s, u"Ulusal"_s}, {u"20"_s, u"Spor"_s}, {u"30"_s, u"Haber"_s}};
        };
        k.hesap = [] { return QVariantMap{{u"username"_s, u"ali"_s}, {u"is_trial"_s, 1}}; };
        // Two lines of text: a label with the date, then the days left. The account tab shows the
        // bare date, "31/12/2027", out of it.
        k.bitis = []() -> QString { return dil(u"Bitiş: "_s) + u"31/12/2027\n"_s + dil(u"{0} gün kaldı"_s, 380); };
    }

    void sifresizHemenAcilir()
    {
        auto *kok = kokKur();
        // With no password stored the window is open when the call returns, so the next line can
        // look at it without waiting.
        ayarlarAc(kok, m_ayar, 1);
        QVERIFY(ustAyarlar());
        QCOMPARE(ustAyarlar()->sekme(), 1);
        // Escape closes it from any tab.
        ustAyarlar()->sekmeSec(3);
        QVERIFY(ustAyarlar()->tus(Qt::Key_Escape, 0, false));
        QCOMPARE(Gezgin::ortak().ustteki(), kok);
    }

    // Tab numbers outside 0 to 5 are clamped: 9 becomes 5 and -1 becomes 0.
    void sekmeSiniri()
    {
        AyarlarEkran a(baglam(), 9);
        QCOMPARE(a.sekme(), 5);
        a.sekmeSec(-1);
        QCOMPARE(a.sekme(), 0);
        QCOMPARE(a.sekmeAdlari().size(), 6);
    }

    void sifreKapisi_data()
    {
        QTest::addColumn<QString>("girilen"); // "-" cancels
        QTest::addColumn<bool>("acilir");
        QTest::addColumn<bool>("uyari");
        // An empty entry counts as a wrong password and gives the notice; cancelling keeps the
        // window closed without one.
        QTest::newRow("doğru") << u"4321"_s << true << false;
        QTest::newRow("yanlış") << u"1111"_s << false << true;
        QTest::newRow("boş") << QString() << false << true;
        QTest::newRow("vazgeç") << u"-"_s << false << false;
    }

    void sifreKapisi()
    {
        QFETCH(QString, girilen);
        QFETCH(bool, acilir);
        QFETCH(bool, uyari);
        m_ayar.sifreAyarla(u"4321"_s);
        auto *kok = kokKur();
        QSignalSpy bildirimler(kok, &Ekran::bildirimGoster);
        DiyalogYardimcisi yardimci;
        yardimci.sonra([girilen](Diyalog *d) {
            if (girilen == u"-")
                d->vazgec();
            else
                sifreGir(d, girilen);
        });
        // The call stops at the password dialog. The queued handling runs when the waits below
        // turn the event loop.
        auto gorev = ayarlarAc(kok, m_ayar);
        QTRY_COMPARE(yardimci.gorulen, 1);
        QTRY_COMPARE(Gezgin::ortak().diyalogAcik(), false);
        QCOMPARE(bool(ustAyarlar()), acilir);
        QCOMPARE(bildirimler.size(), uyari ? 1 : 0);
        if (uyari)
            QCOMPARE(bildirimler.first().first().toString(), u"Şifre yanlış"_s);
    }

    // A field keeps the digits 0 to 9 and at most eight of them: "12ab34" becomes "1234" and ten
    // digits lose the last two. Confirming checks the length before the match, so "123" typed
    // twice reports the length, and "1234" with "1243" reports the difference.
    void sifreAlanlari()
    {
        SifreDiyalogu tek(u"Ayarlar şifresi"_s, false);
        tek.yaz(0, u"12ab34"_s);
        QCOMPARE(tek.alan1(), u"1234"_s);
        tek.yaz(0, u"1234567890"_s);
        QCOMPARE(tek.alan1(), u"12345678"_s);
        tek.yaz(0, u"١٢"_s); // other scripts' digits are not decimal digits here
        QCOMPARE(tek.alan1(), QString());

        SifreDiyalogu iki(u"Yeni"_s, true);
        QSignalSpy bitti(&iki, &Diyalog::bitti);
        iki.yaz(0, u"123"_s);
        iki.yaz(1, u"123"_s);
        iki.tamam();
        QCOMPARE(iki.hata(), u"En az 4 hane"_s);
        iki.yaz(0, u"1234"_s);
        iki.yaz(1, u"1243"_s);
        iki.tamam();
        QCOMPARE(iki.hata(), u"Şifreler aynı değil"_s);
        QCOMPARE(bitti.size(), 0); // stays open
        // The first field still holds "1234", so correcting the second is enough. The dialog then
        // closes with the password as its result.
        iki.yaz(1, u"1234"_s);
        iki.tamam();
        QCOMPARE(bitti.size(), 1);
        QCOMPARE(bitti.first().first().toString(), u"1234"_s);
    }

    void hesapSekmesi()
    {
        HesapSekmesi h(m_kaynaklar);
        const auto satirlar = h.uyelik();
        QCOMPARE(satirlar[0].toMap()[u"deger"_s].toString(), u"ali"_s);
        QCOMPARE(satirlar[1].toMap()[u"deger"_s].toString(), u"31/12/2027"_s);
        QCOMPARE(satirlar[2].toMap()[u"deger"_s].toString(), u"Evet"_s);
        QCOMPARE(h.uygulama()[2].toMap()[u"deger"_s].toString(), u"mac 1.2.1"_s);

        // With no account data the name and the date become a dash, while the trial row falls back
        // to a translated no.
        m_kaynaklar.hesap = [] { return QVariantMap(); };
        m_kaynaklar.bitis = [] { return QString(); };
        Dil::kur(u"de"_s);
        const auto bos = h.uyelik();
        QCOMPARE(bos[0].toMap()[u"deger"_s].toString(), u"—"_s);
        QCOMPARE(bos[1].toMap()[u"deger"_s].toString(), u"—"_s);
        QCOMPARE(bos[2].toMap()[u"deger"_s].toString(), dil(u"Hayır"_s));
    }

    void kategoriSekmesi()
    {
        auto *kok = kokKur();
        ayarlarAc(kok, m_ayar, 1);
        auto *k = qobject_cast<KategoriSekmesi *>(ustAyarlar()->kategoriler());
        QSignalSpy bildirimler(ustAyarlar(), &Ekran::bildirimGoster);

        k->tikla(0); // favourites can never be hidden
        QCOMPARE(bildirimler.size(), 1);
        QCOMPARE(bildirimler.first().first().toString(), u"Favoriler gizlenemez"_s);
        QVERIFY(m_duzen.katGizli.isEmpty());

        // Row 3 is "Spor" because the favourites and the full list stand before the server's
        // categories; its label counts from 1, hence the 4.
        k->tikla(3); // "Spor" hidden: keeps its place and number, greyed
        const QVariantMap spor = k->satirlar()[3].toMap();
        QCOMPARE(spor[u"etiket"_s].toString(), u"✕   4. Spor   — gizli"_s);
        QVERIFY(spor[u"gizli"_s].toBool());
        QCOMPARE(k->satirlar()[0].toMap()[u"etiket"_s].toString(), u"✓   1. Favoriler"_s);

        // Moves past either end change nothing and must not store an order.
        const QStringList once = kategoriIdleri(k);
        k->yukari(0);
        k->asagi(int(once.size()) - 1);
        QCOMPARE(kategoriIdleri(k), once); // nothing moved
        QVERIFY(m_duzen.katSira.isEmpty());

        // The target is a gap counted before the row is taken out: gap 3 lies above the old row 3,
        // so the row lands at index 2.
        k->birak(0, 3); // the first dragged below the third: third place
        QCOMPARE(kategoriIdleri(k), (QStringList{u"__tum__"_s, u"10"_s, u"__fav__"_s, u"20"_s, u"30"_s}));
        QCOMPARE(m_duzen.katSira, kategoriIdleri(k)); // every category stored
        k->asagi(0);
        QCOMPARE(kategoriIdleri(k).mid(0, 2), (QStringList{u"10"_s, u"__tum__"_s}));

        // Clears both the order and the hidden set, so "Spor" is back as well.
        k->sifirla();
        QCOMPARE(kategoriIdleri(k), (QStringList{u"__fav__"_s, u"__tum__"_s, u"10"_s, u"20"_s, u"30"_s}));
        QVERIFY(m_duzen.katGizli.isEmpty());
        QCOMPARE(bildirimler.last().first().toString(), u"Sıfırlandı"_s);
    }

    void oynaticiSekmesi()
    {
        OynaticiSekmesi o(m_ayar);
        QSignalSpy degisti(&o, &OynaticiSekmesi::degisti);
        o.bicimSec(u"m3u8"_s);
        o.oranSec(u"uzat"_s);
        o.tamponSec(64);
        o.donanimSec(false);
        // One signal per accepted change, four in all; the refused format below leaves the stored
        // one alone.
        QCOMPARE(degisti.size(), 4);
        QCOMPARE(m_ayar.bicim(), YayinBicimi::M3u8);
        QCOMPARE(m_ayar.oran(), ResimOrani::Uzat);
        QCOMPARE(m_ayar.tampon(), 64);
        QVERIFY(!m_ayar.donanim());
        o.bicimSec(u"mp4"_s); // not offered: ignored
        QCOMPARE(m_ayar.bicim(), YayinBicimi::M3u8);

        // A stored 256 matches no offered level.
        m_ayar.tamponAyarla(256);
        for (const QVariant &s : o.tamponlar())
            QVERIFY(s.toMap()[u"deger"_s].toInt() != o.tampon());
    }

    // The password guards switching adult content on. Switching it off goes through at once, shown
    // by a dialog count that stays the same.
    void yetiskinIcerik()
    {
        auto *kok = kokKur();
        ayarlarAc(kok, m_ayar, 3);
        auto *e = qobject_cast<EbeveynSekmesi *>(ustAyarlar()->ebeveyn());
        QSignalSpy bildirimler(ustAyarlar(), &Ekran::bildirimGoster);
        DiyalogYardimcisi yardimci;

        // Without a password it switches at once.
        e->yetiskinSec(true);
        QVERIFY(m_ayar.yetiskin());
        e->yetiskinSec(false);
        QVERIFY(!m_ayar.yetiskin());

        m_ayar.sifreAyarla(u"2468"_s);
        yardimci.sonra([](Diyalog *d) { sifreGir(d, u"1357"_s); });
        e->yetiskinSec(true);
        QTRY_COMPARE(bildirimler.size(), 1);
        QCOMPARE(bildirimler.last().first().toString(), u"Şifre yanlış"_s);
        QVERIFY(!m_ayar.yetiskin());

        yardimci.sonra([](Diyalog *d) { sifreGir(d, u"2468"_s); });
        e->yetiskinSec(true);
        QTRY_VERIFY(m_ayar.yetiskin());
        // Remembers the dialogs seen so far, two by now, so that one more would show.
        const int once = yardimci.gorulen;
        e->yetiskinSec(false); // never asks
        QVERIFY(!m_ayar.yetiskin());
        QCOMPARE(yardimci.gorulen, once);
    }

    void sifreBelirleVeKaldir()
    {
        auto *kok = kokKur();
        ayarlarAc(kok, m_ayar, 3);
        auto *e = qobject_cast<EbeveynSekmesi *>(ustAyarlar()->ebeveyn());
        QSignalSpy bildirimler(ustAyarlar(), &Ekran::bildirimGoster);
        DiyalogYardimcisi yardimci;
        QCOMPARE(e->sifreDurumu(), u"Ayarlar şifresi: yok"_s);

        yardimci.sonra([](Diyalog *d) { sifreGir(d, u"9876"_s, u"9876"_s); }); // no current one to ask for
        e->sifreBelirle();
        QTRY_VERIFY(m_ayar.sifreVar());
        QCOMPARE(bildirimler.last().first().toString(), u"Ayarlar şifresi kaydedildi"_s);
        QCOMPARE(e->sifreDurumu(), u"Ayarlar şifresi: var"_s);

        yardimci.sonra([](Diyalog *d) { sifreGir(d, u"9876"_s); }); // the current one first
        e->sifreKaldir();
        QTRY_VERIFY(!m_ayar.sifreVar());
        QCOMPARE(bildirimler.last().first().toString(), u"Ayarlar şifresi kaldırıldı"_s);
        // One dialog for setting the first password and one for removing it.
        QCOMPARE(yardimci.gorulen, 2);
    }

    void dilDegisimiEkranlariYenidenKurar()
    {
        auto *kok = kokKur();
        // Builds the new bottom screen when a language change rebuilds the stack.
        m_kaynaklar.anaEkran = [] { return new KokEkran; };
        ayarlarAc(kok, m_ayar, 4);
        auto *g = qobject_cast<GenelSekmesi *>(ustAyarlar()->genel());
        QCOMPARE(g->dilBasligi(), u"Dil / Language"_s);

        // Guarded, since the rebuild may delete the old screen; the comparison below then sees
        // null.
        QPointer<Ekran> eskiKok = kok;
        g->dilSec(u"en"_s);
        QCOMPARE(Dil::kod(), u"en"_s);
        QCOMPARE(m_ayar.arayuzDili(), u"en"_s);
        // A new home screen with the settings window on the general tab.
        QCOMPARE(Gezgin::ortak().derinlik(), 2);
        QVERIFY(Gezgin::ortak().ekranAt(0) != eskiKok.data());
        QCOMPARE(ustAyarlar()->sekme(), 4);
        QCOMPARE(ustAyarlar()->sekmeAdlari().first(), dil(u"Hesap"_s));

        // The same effective language: only the tab redraws.
        auto *g2 = qobject_cast<GenelSekmesi *>(ustAyarlar()->genel());
        QSignalSpy degisti(g2, &GenelSekmesi::degisti);
        Ekran *ayni = ustAyarlar();
        // "en" is already in force, so the tab signals a redraw and the window on top stays the
        // same object.
        g2->dilSec(u"en"_s);
        QCOMPARE(degisti.size(), 1);
        QCOMPARE(Gezgin::ortak().ustteki(), ayni);
    }

    void duzenSifirlamaOnayIster()
    {
        auto *kok = kokKur();
        ayarlarAc(kok, m_ayar, 4);
        auto *g = qobject_cast<GenelSekmesi *>(ustAyarlar()->genel());
        DiyalogYardimcisi yardimci;
        m_duzen.fav = {u"1"_s};
        m_duzen.son = {u"2"_s};

        yardimci.sonra([](Diyalog *d) { d->vazgec(); });
        g->duzeniSifirla();
        QTRY_COMPARE(yardimci.gorulen, 1);
        // The dialog must be gone before the favourites are checked, or the answer might not have
        // taken effect yet.
        QTRY_VERIFY(!Gezgin::ortak().diyalogAcik());
        QCOMPARE(m_duzen.fav, QStringList{u"1"_s});

        yardimci.sonra([](Diyalog *d) { d->bitir(true); });
        g->duzeniSifirla();
        QTRY_VERIFY(m_duzen.fav.isEmpty());
        QCOMPARE(m_duzen.son, QStringList{u"2"_s}); // recents stay
    }
};

QTEST_GUILESS_MAIN(TestAyarlar)
#include "test_ayarlar.moc"

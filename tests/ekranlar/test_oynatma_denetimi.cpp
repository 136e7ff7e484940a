// The supervision of a stream on its own, with the fake player, an injected
// clock and waits that end when the test says so: each player screen's
// rules (live, radio, film) as data, with their schedules, notices, guards
// and the film's giving up, and a reopen that is dropped when another
// stream has started meanwhile.
#include "canli.h"
#include "dil.h"
#include "oynatici_ekran.h"
#include "oynatma_denetimi.h"
#include "radyo.h"
#include "sahte_oynatici.h"
#include "sahte_uyku.h"
#include "saat.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

int acilisSayisi(const SahteOynatici &o)
{
    return int(
        std::count_if(o.komutlar.begin(), o.komutlar.end(), [](const QString &k) { return k.startsWith(u"ac "); }));
}

std::optional<QString> adres(const QString &anahtar)
{
    return u"http://yayin.example/"_s + anahtar;
}

const OynatmaKurallari &kurallar(const QString &ekran)
{
    if (ekran == u"radyo")
        return RadyoEkran::oynatmaKurallari();
    if (ekran == u"film")
        return OynaticiEkran::oynatmaKurallari();
    return CanliEkran::oynatmaKurallari();
}

} // namespace

class TestOynatmaDenetimi : public QObject
{
    Q_OBJECT

    QDateTime m_simdi{QDate(2025, 12, 17), QTime(20, 10)};
    SahteUyku m_uyku{m_simdi};

private Q_SLOTS:
    void initTestCase()
    {
        Dil::kur(u"tr"_s);
        Saat::ayarla([this] { return m_simdi; });
    }
    void cleanupTestCase() { Saat::ayarla({}); }
    void cleanup() { m_uyku.temizle(); }

    // Failures in a row, each past the guard: the waits of the screen's
    // schedule, the user told from the attempt its rules name; the film
    // reopens nothing and gives up 4 s after an error with nothing loaded.
    void takvim_data()
    {
        QTest::addColumn<QString>("ekran");
        QTest::addColumn<QList<int>>("beklemeler");
        QTest::addColumn<int>("bildirimden");
        QTest::newRow("canlı") << u"canlı"_s << QList<int>{0, 2, 4, 8, 16, 16} << 2;
        QTest::newRow("radyo") << u"radyo"_s << QList<int>{1, 2, 4, 8, 15, 15} << 4;
        QTest::newRow("film") << u"film"_s << QList<int>{} << 0;
    }
    void takvim()
    {
        QFETCH(QString, ekran);
        QFETCH(QList<int>, beklemeler);
        QFETCH(int, bildirimden);
        SahteOynatici o;
        OynatmaDenetimi d(kurallar(ekran), adres, {{u"User-Agent"_s, u"deneme"_s}}, m_uyku.uyku());
        QSignalSpy bildirim(&d, &OynatmaDenetimi::bildirim);
        QSignalSpy vazgecildi(&d, &OynatmaDenetimi::vazgecildi);
        d.oynaticiAyarla(&o);
        d.oynat(u"7"_s);
        d.izle();
        QCOMPARE(o.sonAdres, u"http://yayin.example/7"_s);
        QCOMPARE(o.sonBasliklar, (Oynatici::Basliklar{{u"User-Agent"_s, u"deneme"_s}}));

        for (int i = 0; i < beklemeler.size(); ++i) {
            m_simdi = m_simdi.addSecs(4);
            const int acilan = acilisSayisi(o);
            // The stream drops: it stops (the radio's trigger) and the
            // engine reports an error (the live screen's).
            o.yukluBildir(false);
            o.hataBildir(u"tcp: koptu"_s);
            QCOMPARE(d.denemeSayisi(), i + 1);
            QCOMPARE(bildirim.size(), std::max(0, i + 2 - bildirimden));
            if (beklemeler[i] > 0) {
                QVERIFY(d.baglaniyor());
                QCOMPARE(int(d.bekleme().count()), beklemeler[i] * 1000);
                QCOMPARE(acilisSayisi(o), acilan);
                QVERIFY(m_uyku.uyandir(beklemeler[i] * 1000));
            }
            QCOMPARE(acilisSayisi(o), acilan + 1);
            o.acilisBitir(true);
            QTRY_VERIFY(!d.baglaniyor());
        }
        if (beklemeler.isEmpty()) {
            o.hataBildir(u"stream: Failed to open"_s);
            QVERIFY(!d.baglaniyor());
            QCOMPARE(acilisSayisi(o), 1);
            QVERIFY(m_uyku.uyandir(4000));
            QCOMPARE(vazgecildi.size(), 1);
        } else {
            QCOMPARE(bildirim.first().first().toString(), u"Bağlantı yenileniyor…"_s);
            QCOMPARE(vazgecildi.size(), 0);
        }
    }

    // What a trigger soon after an open does, by the screen: the live
    // screen takes it for the old stream's and ignores it, but not the
    // newest open's own failure; the radio looks again once its guard has
    // passed, except at an end, and counts a stop once the stream played.
    void koruma_data()
    {
        QTest::addColumn<QString>("ekran");
        QTest::addColumn<QString>("olay");
        QTest::addColumn<int>("ms");           // after the open
        QTest::addColumn<QString>("beklenen"); // "-" nothing, else the wait ("k": a look-again)
        QTest::newRow("canlı hata 1,4 sn") << u"canlı"_s << u"hata"_s << 1400 << u"-"_s;
        QTest::newRow("canlı bitti 1,4 sn") << u"canlı"_s << u"bitti"_s << 1400 << u"-"_s;
        QTest::newRow("canlı açılamadı 0,3 sn") << u"canlı"_s << u"açılamadı"_s << 300 << u"0"_s;
        QTest::newRow("canlı durdu") << u"canlı"_s << u"çaldı durdu"_s << 5000 << u"-"_s;
        QTest::newRow("radyo hata 1 sn") << u"radyo"_s << u"hata"_s << 1000 << u"3k"_s;
        QTest::newRow("radyo açılamadı 1 sn") << u"radyo"_s << u"açılamadı"_s << 1000 << u"3k"_s;
        QTest::newRow("radyo bitti 1 sn") << u"radyo"_s << u"bitti"_s << 1000 << u"1"_s;
        QTest::newRow("radyo hata 3 sn") << u"radyo"_s << u"hata"_s << 3000 << u"1"_s;
        QTest::newRow("radyo çalmadan durdu") << u"radyo"_s << u"durdu"_s << 5000 << u"-"_s;
        QTest::newRow("radyo çaldı, durdu") << u"radyo"_s << u"çaldı durdu"_s << 5000 << u"1"_s;
    }
    void koruma()
    {
        QFETCH(QString, ekran);
        QFETCH(QString, olay);
        QFETCH(int, ms);
        SahteOynatici o;
        OynatmaDenetimi d(kurallar(ekran), adres, {}, m_uyku.uyku());
        d.oynaticiAyarla(&o);
        d.oynat(u"7"_s);
        d.izle();
        m_simdi = m_simdi.addMSecs(ms);
        for (const QString &o1 : olay.split(u' ')) {
            if (o1 == u"hata")
                o.hataBildir(u"x"_s);
            else if (o1 == u"bitti")
                o.bitisBildir();
            else if (o1 == u"açılamadı")
                o.acilisBitir(false);
            else if (o1 == u"çaldı")
                o.acilisBitir(true);
            else if (o1 == u"durdu")
                o.yukluBildir(false);
        }
        const qint64 z = d.bekleme().count();
        const QString gorulen = !d.baglaniyor() ? u"-"_s
            : z == 0                            ? u"0"_s
                                                : QString::number(z / 1000) + (d.yenidenBakiyor() ? u"k"_s : QString());
        QTEST(gorulen, "beklenen");
    }

    // A look-again ends in nothing when the stream plays by then; an end
    // during it starts the schedule at once.
    void yenidenBakis()
    {
        SahteOynatici o;
        OynatmaDenetimi d(RadyoEkran::oynatmaKurallari(), adres, {}, m_uyku.uyku());
        d.oynaticiAyarla(&o);
        d.oynat(u"7"_s);
        d.izle();
        o.hataBildir(u"x"_s);
        o.acilisBitir(true);
        QVERIFY(m_uyku.uyandir(3000));
        QVERIFY(!d.baglaniyor());
        QCOMPARE(d.denemeSayisi(), 0);

        d.oynat(u"8"_s);
        o.hataBildir(u"x"_s);
        QVERIFY(d.yenidenBakiyor());
        o.bitisBildir();
        QVERIFY(!d.yenidenBakiyor());
        QCOMPARE(int(d.bekleme().count()), 1000);
        QCOMPARE(d.denemeSayisi(), 1);
        QVERIFY(m_uyku.uyandir(3000)); // the look-again, superseded
        QCOMPARE(int(d.bekleme().count()), 1000);
        QVERIFY(m_uyku.uyandir(1000));
        QCOMPARE(acilisSayisi(o), 3);
        QVERIFY(!d.baglaniyor());
    }

    // A trigger right after an open is the old stream's; a reopen whose
    // stream is no longer the one playing is dropped, and the new stream's
    // failures count at once.
    void korumaVeYeniYayin()
    {
        SahteOynatici o;
        OynatmaDenetimi d(CanliEkran::oynatmaKurallari(), adres, {}, m_uyku.uyku());
        d.oynaticiAyarla(&o);
        d.oynat(u"7"_s);
        d.izle();
        m_simdi = m_simdi.addSecs(2);
        o.hataBildir(u"x"_s); // the first attempt reopens at once
        o.acilisBitir(false);
        QTRY_VERIFY(!d.baglaniyor());
        m_simdi = m_simdi.addSecs(2);
        o.bitisBildir();
        QVERIFY(d.baglaniyor());
        QCOMPARE(int(d.bekleme().count()), 2000);
        d.oynat(u"8"_s); // another stream while the reopen waits
        QVERIFY(!d.baglaniyor());
        QCOMPARE(d.denemeSayisi(), 0);
        QCOMPARE(acilisSayisi(o), 3);
        m_simdi = m_simdi.addSecs(2);
        o.hataBildir(u"x"_s);
        QCOMPARE(d.denemeSayisi(), 1);
        QCOMPARE(acilisSayisi(o), 4);
        QVERIFY(m_uyku.uyandir(2000)); // the dropped wait opens nothing
        QCOMPARE(acilisSayisi(o), 4);
        QCOMPARE(o.sonAdres, u"http://yayin.example/8"_s);
        QVERIFY(d.baglaniyor()); // the new stream's reopen still loads
        o.acilisBitir(true);
        QTRY_VERIFY(!d.baglaniyor());

        d.birak();
        o.acilisBitir(false);
        QVERIFY(!d.baglaniyor());
    }
};

QTEST_GUILESS_MAIN(TestOynatmaDenetimi)
#include "test_oynatma_denetimi.moc"

// The supervision of a stream on its own, with the fake player, an injected
// clock and waits that end when the test says so: a reconnection schedule
// given as data, the notice from the attempt the rules name, and a reopen
// that is dropped when another stream has started meanwhile.
#include "dil.h"
#include "oynatma_denetimi.h"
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

QString adres(const QString &anahtar)
{
    return u"http://yayin.example/"_s + anahtar;
}

} // namespace

class TestOynatmaDenetimi : public QObject
{
    Q_OBJECT

    QDateTime m_simdi{QDate(2025, 12, 17), QTime(20, 10)};
    SahteUyku m_uyku{m_simdi};

    // A radio-like schedule: 1, 2, 4, 8, 15 s, the user told from the fourth
    // attempt on.
    static OynatmaKurallari kurallar()
    {
        OynatmaKurallari k;
        k.beklemeler = {1, 2, 4, 8, 15};
        k.bildirimDenemesi = 4;
        k.gunlukOneki = u"radyo"_s;
        return k;
    }

private Q_SLOTS:
    void initTestCase()
    {
        Dil::kur(u"tr"_s);
        Saat::ayarla([this] { return m_simdi; });
    }
    void cleanupTestCase() { Saat::ayarla({}); }
    void cleanup() { m_uyku.temizle(); }

    void kendiTakvimi()
    {
        SahteOynatici o;
        OynatmaDenetimi d(kurallar(), adres, {{u"User-Agent"_s, u"deneme"_s}}, m_uyku.uyku());
        QSignalSpy bildirim(&d, &OynatmaDenetimi::bildirim);
        d.oynaticiAyarla(&o);
        d.oynat(u"7"_s);
        d.izle();
        QCOMPARE(o.sonAdres, u"http://yayin.example/7"_s);
        QCOMPARE(o.sonBasliklar, (Oynatici::Basliklar{{u"User-Agent"_s, u"deneme"_s}}));

        const QList<int> beklemeler{1, 2, 4, 8, 15, 15};
        for (int i = 0; i < beklemeler.size(); ++i) {
            m_simdi = m_simdi.addSecs(2);
            const int acilan = acilisSayisi(o);
            o.hataBildir(u"tcp: koptu"_s);
            QVERIFY(d.baglaniyor());
            QCOMPARE(d.denemeSayisi(), i + 1);
            QCOMPARE(bildirim.size(), std::max(0, i - 2));
            QCOMPARE(m_uyku.bekleyen(beklemeler[i] * 1000), 1);
            QCOMPARE(acilisSayisi(o), acilan);
            QVERIFY(m_uyku.uyandir(beklemeler[i] * 1000));
            QCOMPARE(acilisSayisi(o), acilan + 1);
            o.acilisBitir(false);
            QTRY_VERIFY(!d.baglaniyor());
        }
        QCOMPARE(bildirim.first().first().toString(), u"Bağlantı yenileniyor…"_s);
    }

    // The newest open failing at once (a refused stream) is no old stream's
    // word: it reopens on the schedule without waiting for the watchdog. An
    // older open reported failed, superseded by a zap, starts nothing; nor
    // does a failure before the watch begins or after it ends.
    void acilisHatasiKorumayiBeklemez()
    {
        SahteOynatici o;
        OynatmaDenetimi d(kurallar(), adres, {}, m_uyku.uyku());
        d.oynaticiAyarla(&o);
        d.oynat(u"7"_s);
        o.acilisBitir(false);
        QVERIFY(!d.baglaniyor()); // not watched yet
        d.oynat(u"7"_s);
        d.izle();
        const quint64 eski = o.sonAcilis();
        d.oynat(u"8"_s);
        Q_EMIT o.acilisBitti(eski, false);
        QVERIFY(!d.baglaniyor());

        m_simdi = m_simdi.addMSecs(300);
        o.acilisBitir(false);
        QVERIFY(d.baglaniyor());
        QCOMPARE(d.denemeSayisi(), 1);
        QVERIFY(m_uyku.uyandir(1000));
        QCOMPARE(acilisSayisi(o), 4); // 7, 7, 8 and the reopen of 8
        QCOMPARE(o.sonAdres, u"http://yayin.example/8"_s);
        o.acilisBitir(true);
        QTRY_VERIFY(!d.baglaniyor());

        d.birak();
        o.acilisBitir(false);
        QVERIFY(!d.baglaniyor());
    }

    // A trigger right after an open is the old stream's; a reopen whose
    // stream is no longer the one playing is dropped.
    void korumaVeYeniYayin()
    {
        SahteOynatici o;
        OynatmaDenetimi d(kurallar(), adres, {}, m_uyku.uyku());
        d.oynaticiAyarla(&o);
        d.oynat(u"7"_s);
        d.izle();
        m_simdi = m_simdi.addMSecs(1400);
        o.bitisBildir();
        QVERIFY(!d.baglaniyor());
        m_simdi = m_simdi.addMSecs(200);
        o.bitisBildir();
        QVERIFY(d.baglaniyor());
        d.oynat(u"8"_s); // another stream while the first reopen waits
        QCOMPARE(acilisSayisi(o), 2);
        QVERIFY(m_uyku.uyandir(1000));
        QCOMPARE(acilisSayisi(o), 2);
        QCOMPARE(o.sonAdres, u"http://yayin.example/8"_s);
        QVERIFY(!d.baglaniyor());
        QCOMPARE(d.denemeSayisi(), 0);
    }
};

QTEST_GUILESS_MAIN(TestOynatmaDenetimi)
#include "test_oynatma_denetimi.moc"

#include "pencere.h"
#include "saat.h"

#include "../ortak/bekle.h"

#include <QTest>

#include <QCoroTimer>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The injected clock: waits move it instead of passing real time.
struct SahteSaat {
    QDateTime simdi = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    SahteSaat()
    {
        Saat::ayarla([this] { return simdi; });
    }
    ~SahteSaat() { Saat::ayarla({}); }
    qint64 ms() const { return Saat::simdiMs(); }
    // Moves the clock, then lets the event loop turn once (as a real wait
    // would let other work in).
    Pencere::Uyku uyku()
    {
        return [this](std::chrono::milliseconds sure) -> QCoro::Task<> {
            simdi = simdi.addMSecs(sure.count());
            co_await QCoro::sleepFor(0ms);
        };
    }
};

// A window manager that takes its time over every call, reports changes to
// maximised only after `gecikme` checks (or never), and records what it was
// asked to do, and whether two calls ever overlapped.
class SahtePencere : public PencereArayuzu
{
public:
    bool tam = false, buyuk = false;
    int gecikme = 0;      // checks before a (un)maximise shows
    bool takili = false;  // the maximised state never changes
    bool hataVer = false; // the next change fails
    int buyukSorgusu = 0;
    QStringList islemler;
    bool cakisma = false;

    QCoro::Task<bool> tamEkranMi() override
    {
        co_await calis();
        co_return tam;
    }
    QCoro::Task<bool> buyukMu() override
    {
        co_await calis();
        ++buyukSorgusu;
        if (m_bekleyen && --m_kalan <= 0) {
            buyuk = *m_bekleyen;
            m_bekleyen.reset();
        }
        co_return buyuk;
    }
    QCoro::Task<> tamEkranYap(bool acik) override
    {
        co_await calis();
        if (std::exchange(hataVer, false))
            throw std::runtime_error("pencere yöneticisi reddetti");
        islemler << (acik ? u"tam+"_s : u"tam-"_s);
        tam = acik;
    }
    QCoro::Task<> buyut() override { co_await degistir(true); }
    QCoro::Task<> buyutmeyiBirak() override { co_await degistir(false); }

private:
    QCoro::Task<> degistir(bool hedef)
    {
        co_await calis();
        islemler << (hedef ? u"buyut"_s : u"birak"_s);
        if (takili)
            co_return;
        if (gecikme == 0)
            buyuk = hedef;
        else {
            m_bekleyen = hedef;
            m_kalan = gecikme;
        }
    }
    // Each call spans a turn of the event loop; a second call meanwhile is
    // an overlap.
    QCoro::Task<> calis()
    {
        if (m_mesgul)
            cakisma = true;
        m_mesgul = true;
        co_await QCoro::sleepFor(0ms);
        m_mesgul = false;
    }
    bool m_mesgul = false;
    std::optional<bool> m_bekleyen;
    int m_kalan = 0;
};

} // namespace

class TestPencere : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gidisDonus_data();
    void gidisDonus();
    void hizliIstekler();
    void zatenOyle();
    void yerlesmeSiniri();
    void hataSirayiDurdurmaz();
    void penceresiz();
};

void TestPencere::gidisDonus_data()
{
    QTest::addColumn<bool>("buyuk");
    QTest::addColumn<int>("gecikme");
    QTest::addColumn<QStringList>("islemler");
    QTest::newRow("normal window") << false << 0 << QStringList{u"tam+"_s, u"tam-"_s};
    QTest::newRow("maximised") << true << 0 << QStringList{u"birak"_s, u"tam+"_s, u"tam-"_s, u"buyut"_s};
    QTest::newRow("maximised, slow manager") << true << 5 << QStringList{u"birak"_s, u"tam+"_s, u"tam-"_s, u"buyut"_s};
}

void TestPencere::gidisDonus()
{
    QFETCH(bool, buyuk);
    QFETCH(int, gecikme);
    QFETCH(QStringList, islemler);
    SahteSaat saat;
    SahtePencere w;
    w.buyuk = buyuk;
    w.gecikme = gecikme;
    Pencere p;
    p.arayuzAyarla(&w);
    p.uykuAyarla(saat.uyku());

    bekle(p.tamEkran(true));
    QVERIFY(w.tam);
    QVERIFY(!w.buyuk); // full screen is never entered maximised
    QVERIFY(bekle(p.tamMi()));
    bekle(p.tamEkran(false));
    QVERIFY(!w.tam);
    QCOMPARE(w.buyuk, buyuk);
    QCOMPARE(w.islemler, islemler);
    QVERIFY(!w.cakisma);
    // Settling waits (20 ms apart) only as long as the manager lags, then 40 ms.
    if (buyuk)
        QCOMPARE(saat.ms(), 2 * (gecikme > 0 ? (gecikme - 1) * 20 + 40 : 40));
}

void TestPencere::hizliIstekler()
{
    SahteSaat saat;
    SahtePencere w;
    w.buyuk = true;
    w.gecikme = 3;
    Pencere p;
    p.arayuzAyarla(&w);
    p.uykuAyarla(saat.uyku());

    auto a = p.tamEkran(true);
    auto b = p.tamEkran(false);
    auto c = p.tamEkran(true);
    QVERIFY(p.tam());
    bekle(std::move(c));
    bekle(std::move(a));
    bekle(std::move(b));
    QVERIFY(w.tam);
    QVERIFY(!w.cakisma);
    // The first step applies the latest request; the others find it done.
    QCOMPARE(w.islemler, (QStringList{u"birak"_s, u"tam+"_s}));

    // on, off, on, off from full screen: back to maximised, once.
    auto d = p.degistir();
    auto e = p.degistir();
    auto f = p.degistir();
    bekle(std::move(f));
    bekle(std::move(d));
    bekle(std::move(e));
    QVERIFY(!w.tam);
    QVERIFY(w.buyuk);
    QCOMPARE(w.islemler, (QStringList{u"birak"_s, u"tam+"_s, u"tam-"_s, u"buyut"_s}));
    QVERIFY(!w.cakisma);
}

void TestPencere::zatenOyle()
{
    SahteSaat saat;
    SahtePencere w;
    Pencere p;
    p.arayuzAyarla(&w);
    p.uykuAyarla(saat.uyku());
    bekle(p.tamEkran(false));
    w.tam = true;
    w.buyuk = true;
    bekle(p.tamEkran(true));
    QVERIFY(w.islemler.isEmpty());
    QCOMPARE(saat.ms(), 0);
}

void TestPencere::yerlesmeSiniri()
{
    // A manager that never reports the un-maximised state: the step gives
    // up after 75 checks 20 ms apart plus 40 ms, and the queue goes on.
    SahteSaat saat;
    SahtePencere w;
    w.buyuk = true;
    w.takili = true;
    Pencere p;
    p.arayuzAyarla(&w);
    p.uykuAyarla(saat.uyku());
    auto ilk = p.tamEkran(true);
    auto sonraki = p.tamEkran(false);
    bekle(std::move(ilk));
    QCOMPARE(saat.ms(), 75 * 20 + 40);
    QCOMPARE(w.buyukSorgusu, 1 + 1 + 75); // the step's own, then the settling checks
    QCOMPARE(w.islemler, (QStringList{u"birak"_s, u"tam+"_s}));
    bekle(std::move(sonraki));
    QVERIFY(!w.tam);
    QCOMPARE(w.islemler, (QStringList{u"birak"_s, u"tam+"_s, u"tam-"_s, u"buyut"_s}));
    QCOMPARE(saat.ms(), 75 * 20 + 40 + 40); // it still reports maximised: one pause
}

void TestPencere::hataSirayiDurdurmaz()
{
    SahteSaat saat;
    SahtePencere w;
    Pencere p;
    p.arayuzAyarla(&w);
    p.uykuAyarla(saat.uyku());
    w.hataVer = true;
    bekle(p.tamEkran(true)); // swallowed
    QVERIFY(!w.tam);
    QVERIFY(p.tam());        // the request stays
    bekle(p.tamEkran(true)); // the next step applies it
    QVERIFY(w.tam);
}

void TestPencere::penceresiz()
{
    Pencere p;
    bekle(p.tamEkran(true));
    QVERIFY(p.tam());
    QVERIFY(!bekle(p.tamMi()));
}

QTEST_GUILESS_MAIN(TestPencere)
#include "test_pencere.moc"

// The splash screen against the local operator: sign-in statuses, the retry
// timer, the catalogue failure and the way to the home screen.
#include "acilis.h"
#include "ayar.h"
#include "bekle.h"
#include "dil.h"
#include "duzen.h"
#include "gezgin.h"
#include "izleme.h"
#include "kimlik.h"
#include "operatore_gir.h"
#include "panel.h"
#include "tercihler.h"
#include "ureticiler.h"
#include "veri.h"
#include "yerel_operator.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class SahteAna : public Ekran
{
public:
    QString gorunum() const override { return u"SahteAna"_s; }
};

} // namespace

class TestAcilis : public QObject
{
    Q_OBJECT

    YerelOperator m_op;
    QTemporaryDir m_dizin;
    Ayar m_ayar;
    Veri m_veri{m_ayar};
    Duzen m_duzen;
    Izleme m_izleme;
    QStringList m_durumlar; // every status the current splash screen showed

    AcilisEkran *ac()
    {
        auto *e = new AcilisEkran({m_veri, m_duzen, m_izleme, m_ayar});
        m_durumlar.clear();
        connect(e, &AcilisEkran::durumDegisti, this, [this, e] {
            if (m_durumlar.isEmpty() || m_durumlar.last() != e->durumMetni())
                m_durumlar << e->durumMetni();
        });
        Gezgin::ortak().yenidenKur({e});
        return e;
    }

    // A failed attempt is over: the retry timer runs.
    static bool bekliyor(const AcilisEkran *e) { return !e->mesgul() && e->yenidenDeneme().isActive(); }

    bool anaEkranda() const { return Gezgin::ortak().ustteki() && Gezgin::ortak().ustteki()->gorunum() == u"SahteAna"; }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(depoVeOperatorHazirla(m_dizin, m_op));
        operatoreYonel(m_op);
        EkranUreticileri::ortak().ana = [] { return new SahteAna; };
        Dil::kur(u"tr"_s);
    }

    void cleanupTestCase()
    {
        Panel::tabanKaynagi({});
        Gezgin::ortak().yenidenKur({});
    }

    void cleanup()
    {
        QVERIFY(m_op.arizalariTemizle());
        QVERIFY(m_op.hesapDurumu(u"aktif"_s));
        QVERIFY(m_op.modSec(YerelOperator::Mod::Demo));
    }

    void girisAnaEkranaGecer()
    {
        auto *e = ac();
        // The bar moves on its own while signing in, then counts the
        // catalogue's lists up to the whole.
        QList<double> ilerlemeler{e->ilerleme()};
        connect(e, &AcilisEkran::ilerlemeDegisti, this, [&ilerlemeler, e] { ilerlemeler << e->ilerleme(); });
        QTRY_VERIFY_WITH_TIMEOUT(anaEkranda(), 20000);
        QCOMPARE(m_durumlar.first(), u"Yenileniyor…"_s);
        QVERIFY(m_durumlar.contains(u"Lütfen bekleyin, içerik yükleniyor…"_s));
        QCOMPARE(ilerlemeler, (QList<double>{-1, 0, 1.0 / 3, 2.0 / 3, 1.0}));
    }

    void kayitsizCihazBekler()
    {
        QVERIFY(m_op.modSec(YerelOperator::Mod::Kayitli));
        auto *e = ac();
        QCOMPARE(e->kimlikMetni(), u"MAC: "_s + Kimlik::mac() + u"\nKEY: "_s + Kimlik::key());
        QTRY_VERIFY_WITH_TIMEOUT(bekliyor(e), 15000);
        QCOMPARE(e->durumMetni(), u"Cihaz kayıtlı değil ya da KEY eşleşmiyor. MAC + KEY'i panele girin."_s);
        QCOMPARE(e->yenidenDeneme().interval(), 15000);

        // YENİLE now: an attempt at once, the old timer gone; presses during
        // the attempt start nothing more.
        m_durumlar.clear();
        e->yenile();
        QVERIFY(e->mesgul());
        QVERIFY(!e->yenidenDeneme().isActive());
        e->yenile();
        e->yenile();
        QTRY_VERIFY_WITH_TIMEOUT(!e->mesgul(), 15000);
        QCOMPARE(m_durumlar.count(u"Yenileniyor…"_s), 1);
        QVERIFY(e->yenidenDeneme().isActive());

        // The device gets registered: the next automatic attempt goes through.
        QVERIFY(m_op.cihazKaydet(Kimlik::mac(), Kimlik::key()));
        e->yenidenDenemeZamani();
        QTRY_VERIFY_WITH_TIMEOUT(anaEkranda(), 20000);
    }

    void panelYok()
    {
        Panel::tabanKaynagi([] { return QStringList{u"http://127.0.0.1:1"_s}; });
        auto *e = ac();
        QTRY_VERIFY_WITH_TIMEOUT(bekliyor(e), 20000);
        QCOMPARE(e->durumMetni(), u"Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin."_s);
        operatoreYonel(m_op);
    }

    void beklenmeyenDurumMaskelenir()
    {
        const QString adres = u"http:"_s + u"//ali:Gizli1@yayin.example.com:8080/live/ali/Gizli1/1.ts"_s;
        m_op.arizaEkle(u"aktivasyon"_s, u"durum"_s, 200, 1, u"{\"durum\":\"bakim %1\"}"_s.arg(adres));
        auto *e = ac();
        QTRY_VERIFY_WITH_TIMEOUT(bekliyor(e), 15000);
        QCOMPARE(e->durumMetni(), u"Beklenmeyen yanıt: bakim yay*********e.com"_s);
    }

    void katalogHatasiSonraGecer()
    {
        // The panel says ok, the stream server fails its channel list.
        m_op.arizaEkle(u"get_live_streams"_s, u"durum"_s, 503, 0);
        auto *e = ac();
        QTRY_VERIFY_WITH_TIMEOUT(bekliyor(e), 30000);
        QCOMPARE(
            e->durumMetni(),
            u"Yayın sunucusundan liste alınamadı (HTTP 503).\n15 sn sonra yeniden denenecek. Hemen denemek için YENİLE."_s);
        QVERIFY(e->yenidenDeneme().isActive());

        QVERIFY(m_op.arizalariTemizle()); // the server is back
        e->yenidenDenemeZamani();
        QTRY_VERIFY_WITH_TIMEOUT(anaEkranda(), 30000);
    }

    // The stream server refuses the account, or the account may not watch:
    // a catalogue failure that names it, never an empty catalogue, and the
    // catalogue already loaded stays.
    void hesapKullanilamaz_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("neden");
        QTest::newRow("refused") << u"reddedildi"_s << u"yayın hesabı reddedildi: kullanıcı adı ya da şifre geçersiz"_s;
        QTest::newRow("expired") << u"suresi_doldu"_s << u"yayın hesabının süresi dolmuş"_s;
        QTest::newRow("disabled") << u"devre_disi"_s << u"yayın hesabı devre dışı"_s;
    }
    void hesapKullanilamaz()
    {
        QFETCH(QString, durum);
        QFETCH(QString, neden);
        const QList<Kanal> yuklu = m_veri.kanallar();
        QVERIFY(!yuklu.isEmpty()); // from the sign-in before

        QVERIFY(m_op.hesapDurumu(durum));
        auto *e = ac();
        QTRY_VERIFY_WITH_TIMEOUT(bekliyor(e), 30000);
        QCOMPARE(e->durumMetni(),
                 u"Yayın sunucusundan liste alınamadı ("_s + neden
                     + u").\n15 sn sonra yeniden denenecek. Hemen denemek için YENİLE."_s);
        QVERIFY(!anaEkranda());
        QCOMPARE(m_veri.kanallar(), yuklu);

        // In the user's language.
        Dil::kur(u"en"_s);
        e->yenile();
        QTRY_VERIFY_WITH_TIMEOUT(bekliyor(e), 30000);
        Dil::kur(u"tr"_s);
        QVERIFY2(e->durumMetni().startsWith(u"Could not get the list from the streaming server ("_s)
                     && e->durumMetni().contains(u"stream account"_s),
                 qPrintable(e->durumMetni()));

        // The operator puts it right: the next attempt goes through.
        QVERIFY(m_op.hesapDurumu(u"aktif"_s));
        e->yenidenDenemeZamani();
        QTRY_VERIFY_WITH_TIMEOUT(anaEkranda(), 30000);
    }

    // Removed while signing in, or while the catalogue loads (the load
    // goes on and reports its progress to no one).
    void kaldirilanEkranSonucuBirakir_data()
    {
        QTest::addColumn<QString>("yavas");
        QTest::addColumn<bool>("katalogda");
        QTest::newRow("giriş") << u"aktivasyon"_s << false;
        QTest::newRow("katalog") << u"get_live_streams"_s << true;
    }

    void kaldirilanEkranSonucuBirakir()
    {
        QFETCH(QString, yavas);
        QFETCH(bool, katalogda);
        m_op.arizaEkle(yavas, u"gecikme"_s, 1500, 1);
        QPointer<AcilisEkran> e = ac();
        QTRY_VERIFY(e->mesgul() && (e->ilerleme() >= 0) == katalogda);
        Gezgin::ortak().yenidenKur({new SahteAna}); // the window is closing, say
        QTRY_VERIFY_WITH_TIMEOUT(!e, 5000);         // gone with its timer
        QTest::qWait(2000);                         // the late answer changes nothing
        QCOMPARE(Gezgin::ortak().derinlik(), 1);
    }
};

QTEST_GUILESS_MAIN(TestAcilis)
#include "test_acilis.moc"

// The panel client, the message poller and the update service against the
// local operator: sign-in statuses, the whole-response limit, base order,
// the account-change check, messages with receipts, and update check,
// download, digest and size.

#include "ag.h"
#include "ayar.h"
#include "dil.h"
#include "duzen.h"
#include "guncelleme.h"
#include "hesap.h"
#include "izleme.h"
#include "kimlik.h"
#include "mesajlar.h"
#include "panel.h"
#include "tercihler.h"

#include "../ortak/bekle.h"
#include "../ortak/hesap_depolari.h"
#include "operatore_gir.h"
#include "yerel_operator.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <coroutine>

using namespace Qt::StringLiterals;

namespace {

class Onaylayan : public MesajGosterici
{
public:
    bool onay = true;
    QStringList basliklar;
    bool gosterilebilirMi() const override { return true; }
    QCoro::Task<bool> goster(Kutu k) override
    {
        basliklar << k.baslik;
        co_return onay;
    }
};

QString durumu(const Json::Deger &d)
{
    return Panel::alan(d, "durum");
}

} // namespace

class TestPanelEntegrasyon : public QObject
{
    Q_OBJECT

    YerelOperator m_op{YerelOperator::Secenekler{YerelOperator::Mod::Kayitli}};
    QTemporaryDir m_dizin;

    QString taban() const
    {
        QString t = m_op.panelAdresi().toString();
        while (t.endsWith(u'/'))
            t.chop(1);
        return t;
    }
    int olaySayisi(const QString &olay)
    {
        int n = 0;
        for (const QJsonValue &v : m_op.olaylar(Kimlik::mac()))
            n += v.toObject().value(u"tur"_s).toString() == olay;
        return n;
    }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void girisDurumlari_data();
    void girisDurumlari();
    void baglantiYok();
    void tumYanitSiniri();
    void tabanSirasi();
    void hesapDegisince();
    void mesajlarVeOkundu();
    void okunmayanTekrarGelir();
    void cikis();
    void guncelleme_data();
    void guncelleme();
    void guncelVarsaBirSeyYok();
};

void TestPanelEntegrasyon::initTestCase()
{
    QVERIFY(depoVeOperatorHazirla(m_dizin, m_op));
    QVERIFY(m_op.cihazKaydet(Kimlik::mac(), Kimlik::key()));
}

void TestPanelEntegrasyon::init()
{
    Dil::kur(u"tr"_s); // the texts below are the Turkish ones (loading the settings follows the device)
    qputenv("ZELVOR_PANEL", taban().toUtf8());
    qputenv("TMPDIR", m_dizin.path().toUtf8());
}

void TestPanelEntegrasyon::cleanup()
{
    m_op.arizalariTemizle();
    Panel::tabanKaynagi({});
    Ag::sureOlcegiAyarla(1);
    m_op.cihazKaydet(Kimlik::mac(), Kimlik::key());
}

void TestPanelEntegrasyon::girisDurumlari_data()
{
    QTest::addColumn<QString>("cihaz"); // "kayitsiz" or the device state
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("mesaj");
    QTest::newRow("active") << u"aktif"_s << u"ok"_s << QString();
    QTest::newRow("passive (403)") << u"pasif"_s << u"pasif"_s << u"Abonelik pasif. Yöneticinize başvurun."_s;
    QTest::newRow("no source") << u"atanmamis"_s << u"atanmamis"_s << u"Cihaz kayıtlı ama yayın kaynağı atanmamış."_s;
    QTest::newRow("wrong key") << u"kayitsiz"_s << u"kayitli_degil"_s
                               << u"Cihaz kayıtlı değil ya da KEY eşleşmiyor. MAC + KEY'i panele girin."_s;
}

void TestPanelEntegrasyon::girisDurumlari()
{
    QFETCH(QString, cihaz);
    QFETCH(QString, durum);
    QFETCH(QString, mesaj);
    if (cihaz == u"kayitsiz")
        QVERIFY(m_op.cihazKaydet(Kimlik::mac(), u"baska-key"_s));
    else
        QVERIFY(m_op.cihazKaydet(Kimlik::mac(), Kimlik::key(), cihaz));
    const Json::Deger s = bekle(Panel::aktivasyon());
    QCOMPARE(durumu(s), durum);
    if (durum == u"ok") {
        QCOMPARE(Panel::alan(s, "domain"), taban());
        QCOMPARE(Panel::alan(s, "username"), m_op.kullanici());
        QCOMPARE(Panel::alan(s, "password"), m_op.sifre());
    } else {
        QCOMPARE(Panel::mesaj(durum), mesaj);
    }
    // The operator saw the program's User-Agent and version word.
    int girisler = 0;
    for (const QJsonValue &v : m_op.olaylar(Kimlik::mac())) {
        const QJsonObject o = v.toObject();
        if (o.value(u"tur"_s).toString() != u"aktivasyon")
            continue;
        ++girisler;
        QCOMPARE(o.value(u"ua"_s).toString(), u"TovarinMasaustu/1.2.1 (mac)"_s);
        QCOMPARE(o.value(u"ayrinti"_s).toString(), u"mac-1.2.1"_s);
    }
    QVERIFY(girisler > 0);
}

void TestPanelEntegrasyon::baglantiYok()
{
    // Until cleared: Qt itself sends a request again once when the
    // connection drops before any answer.
    QVERIFY(m_op.arizaEkle(u"^/api/v1/aktivasyon"_s, u"kopar"_s, 0, 0) > 0);
    const Json::Deger s = bekle(Panel::aktivasyon());
    QCOMPARE(durumu(s), u"baglanti_yok"_s);
    QVERIFY(!Panel::alan(s, "hata").isEmpty());
    QVERIFY(Panel::alan(s, "hata") != u"null");
    QCOMPARE(Panel::mesaj(durumu(s)), u"Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin."_s);

    m_op.arizalariTemizle();
    QVERIFY(m_op.arizaEkle(u"^/api/v1/aktivasyon"_s, u"cop"_s) > 0);
    const Json::Deger cop = bekle(Panel::aktivasyon());
    QCOMPARE(durumu(cop), u"baglanti_yok"_s);
    QVERIFY(Panel::alan(cop, "hata").startsWith(u"Invalid UTF-8"_s));
}

void TestPanelEntegrasyon::tumYanitSiniri()
{
    // The operator trickles the answer at 20 bytes a second: the connection
    // never idles, yet the 15 s limit (run at 1/50 scale) cuts it.
    QVERIFY(m_op.arizaEkle(u"^/api/v1/aktivasyon"_s, u"yavas"_s, 20) > 0);
    Ag::sureOlcegiAyarla(0.02);
    const Json::Deger s = bekle(Panel::aktivasyon());
    QCOMPARE(durumu(s), u"baglanti_yok"_s);
    QCOMPARE(Panel::alan(s, "hata"), u"Timed out after 15 s"_s);

    // A delay shorter than the limit is waited for.
    QVERIFY(m_op.arizaEkle(u"^/api/v1/aktivasyon"_s, u"gecikme"_s, 100) > 0);
    QCOMPARE(durumu(bekle(Panel::aktivasyon())), u"ok"_s);
}

void TestPanelEntegrasyon::tabanSirasi()
{
    // Two bases on the same operator; the first answer is garbage (one
    // shot), so the second base is asked and answers. A refusal (403) on the
    // first base is an answer: the second is not asked.
    Panel::tabanKaynagi([this] { return QStringList{taban(), taban()}; });
    const int once = olaySayisi(u"aktivasyon"_s);
    QVERIFY(m_op.arizaEkle(u"^/api/v1/aktivasyon"_s, u"cop"_s) > 0);
    QCOMPARE(durumu(bekle(Panel::aktivasyon())), u"ok"_s);
    QCOMPARE(olaySayisi(u"aktivasyon"_s), once + 1); // the faulted one is not recorded

    QVERIFY(m_op.cihazKaydet(Kimlik::mac(), Kimlik::key(), u"pasif"_s));
    QCOMPARE(durumu(bekle(Panel::aktivasyon())), u"pasif"_s);
    QCOMPARE(olaySayisi(u"aktivasyon"_s), once + 2);
}

void TestPanelEntegrasyon::hesapDegisince()
{
    auto depo = TercihDeposu::ac(m_dizin.filePath(u"hesap.db"_s));
    HesapDepolari d(depo); // this test's own, not the program's

    const Json::Deger ilk = bekle(Panel::aktivasyon());
    QCOMPARE(durumu(ilk), u"ok"_s);
    bekle(Hesap::denetle(ilk, d.depolar(), depo));
    d.duzen.favoriDegis(u"5"_s);
    d.ayar.sonRadyoAyarla(u"9"_s);
    bekle(Hesap::denetle(bekle(Panel::aktivasyon()), d.depolar(), depo));
    QCOMPARE(d.duzen.fav, QStringList{u"5"_s});

    // The operator assigns the device another stream account.
    QJsonObject hesap{{u"kullanici"_s, u"ikinci"_s}, {u"sifre"_s, u"ikinci-sifre"_s}};
    QVERIFY(!m_op.yonetim(u"/admin/hesap"_s, &hesap).isNull());
    QVERIFY(m_op.cihazKaydet(Kimlik::mac(), Kimlik::key(), u"aktif"_s, u"ikinci"_s));
    const Json::Deger yeni = bekle(Panel::aktivasyon());
    QCOMPARE(Panel::alan(yeni, "username"), u"ikinci"_s);
    bekle(Hesap::denetle(yeni, d.depolar(), depo));
    QVERIFY(d.duzen.fav.isEmpty());
    QCOMPARE(d.ayar.sonRadyo(), QString());
    // Stored as a salted digest: neither user name, host nor password at rest.
    const QString iz = depo->oku(u"hesap"_s).value_or(QString());
    QVERIFY(Hesap::eslesir(iz, Hesap::parmakIzi(yeni)));
    QVERIFY(!iz.contains(u"ikinci"_s));
    QVERIFY(!iz.contains(u"127.0.0.1"_s));
}

void TestPanelEntegrasyon::mesajlarVeOkundu()
{
    const qint64 id = m_op.mesajGonder(Kimlik::mac(), u"Bakım"_s, u"Bu gece 02:00'de"_s);
    QVERIFY(id > 0);
    Onaylayan g;
    Mesajlar m;
    m.baslat(&g);
    bekle(m.yokla());
    QCOMPARE(g.basliklar, QStringList{u"Bakım"_s});
    QTRY_COMPARE(olaySayisi(u"okundu"_s), 1);
    // Read: the operator no longer sends it.
    bekle(m.yokla());
    QCOMPARE(g.basliklar.size(), 1);
}

void TestPanelEntegrasyon::okunmayanTekrarGelir()
{
    QVERIFY(m_op.mesajGonder(Kimlik::mac(), QString(), u"Başlıksız"_s) > 0);
    Onaylayan g;
    g.onay = false;
    Mesajlar m;
    m.baslat(&g);
    const int okundu = olaySayisi(u"okundu"_s);
    bekle(m.yokla());
    bekle(m.yokla());
    QCOMPARE(g.basliklar, (QStringList{u"Mesaj"_s, u"Mesaj"_s}));
    QCOMPARE(olaySayisi(u"okundu"_s), okundu);
    g.onay = true;
    bekle(m.yokla());
    QTRY_COMPARE(olaySayisi(u"okundu"_s), okundu + 1);

    // A poll that fails (dropped connection) shows nothing and reports nothing.
    QVERIFY(m_op.arizaEkle(u"^/api/v1/mesajlar"_s, u"kopar"_s, 0, 2) > 0);
    QVERIFY(m_op.mesajGonder(Kimlik::mac(), u"Sonra"_s, u"x"_s) > 0);
    bekle(m.yokla());
    QCOMPARE(g.basliklar.size(), 3);
    bekle(m.yokla());
    QCOMPARE(g.basliklar.last(), u"Sonra"_s);
}

void TestPanelEntegrasyon::cikis()
{
    Mesajlar m;
    Onaylayan g;
    m.baslat(&g);
    const int once = olaySayisi(u"cikis"_s);
    bekle(m.cikis());
    QCOMPARE(olaySayisi(u"cikis"_s), once + 1);

    // A panel that never answers holds the close for the 2 s limit only
    // (at 1/20 scale here).
    QVERIFY(m_op.arizaEkle(u"^/api/v1/cikis"_s, u"takil"_s, 0) > 0);
    Ag::sureOlcegiAyarla(0.05);
    bekle(m.cikis());
}

void TestPanelEntegrasyon::guncelleme_data()
{
    QTest::addColumn<QString>("bicim");
    QTest::addColumn<QString>("hata");
    QTest::newRow("full") << u"tam"_s << QString();
    QTest::newRow("relative url") << u"goreli"_s << QString();
    QTest::newRow("upper-case digest") << u"buyuk_harf"_s << QString();
    QTest::newRow("wrong digest") << u"yanlis_ozet"_s << u"İndirilen dosya bozuk (SHA-256 tutmadı)"_s;
    QTest::newRow("no digest") << u"ozetsiz"_s << u"Güncelleme doğrulanamıyor (SHA-256 verilmedi)"_s;
}

void TestPanelEntegrasyon::guncelleme()
{
    QFETCH(QString, bicim);
    QFETCH(QString, hata);
    const QJsonObject yayin = m_op.surumYayinla(u"1.3.0"_s, bicim);
    QCOMPARE(yayin.value(u"durum"_s).toString(), u"ok"_s);
    const auto y = bekle(Guncelleme::denetle());
    QVERIFY(y.has_value());
    QCOMPARE(y->surum, u"1.3.0"_s);
    QVERIFY(y->url.startsWith(taban() + u"/dosyalar/"_s));
    QCOMPARE(y->boyut, qint64(yayin.value(u"boyut"_s).toDouble()));
    QVERIFY(y->boyut > 0);

    // Bytes received so far, with the total the answer announced.
    QList<std::pair<qint64, qint64>> ilerleme;
    const auto izle = [&](qint64 alinan, qint64 toplam) { ilerleme.append({alinan, toplam}); };
    if (!hata.isEmpty()) {
        QCOMPARE(hataMetni(Guncelleme::indir(*y, izle)), hata);
        return;
    }
    const QString yol = bekle(Guncelleme::indir(*y, izle));
    QCOMPARE(QFileInfo(yol).fileName(), yayin.value(u"dosya"_s).toString());
    QCOMPARE(QFileInfo(yol).size(), y->boyut);
    QFile f(yol);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex()),
             yayin.value(u"sha256"_s).toString());
    QVERIFY(!ilerleme.isEmpty());
    QCOMPARE(ilerleme.last().first, y->boyut);
}

void TestPanelEntegrasyon::guncelVarsaBirSeyYok()
{
    m_op.surumYayinla(QString());
    QVERIFY(!bekle(Guncelleme::denetle()).has_value());
    m_op.surumYayinla(u"1.2.1"_s);
    QVERIFY(!bekle(Guncelleme::denetle()).has_value());
    QVERIFY(m_op.arizaEkle(u"^/api/v1/surum-platform"_s, u"durum"_s, 503) > 0);
    QCOMPARE(hataMetni(Guncelleme::denetle()), u"Güncelleme sunucusuna ulaşılamadı (HTTP 503)"_s);
}

QTEST_GUILESS_MAIN(TestPanelEntegrasyon)
#include "test_panel_entegrasyon.moc"

#include "ag.h"
#include "guncelleme.h"
#include "panel.h"

#include "../ortak/bekle.h"
#include "../ortak/deneme_sunucusu.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString ozet(const QByteArray &veri)
{
    return QString::fromLatin1(QCryptographicHash::hash(veri, QCryptographicHash::Sha256).toHex());
}

} // namespace

class TestGuncelleme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void anahtar();
    void karsilastir_data();
    void karsilastir();
    void cevabiOku_data();
    void cevabiOku();
    void denetle();
    void denetleTabanlarBitince_data();
    void denetleTabanlarBitince();
    void dosyaAdi_data();
    void dosyaAdi();
    void indir_data();
    void indir();
    void indirBasarisiz_data();
    void indirBasarisiz();
    void kurKabuksuz();

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    QByteArray m_eskiTmp;
};

void TestGuncelleme::init()
{
    // Downloads land under a temporary folder of the test's own, so that
    // what is left behind can be seen.
    m_tmp = std::make_unique<QTemporaryDir>();
    m_eskiTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", m_tmp->path().toUtf8());
}

void TestGuncelleme::cleanup()
{
    qputenv("TMPDIR", m_eskiTmp);
    Panel::tabanKaynagi({});
    Ag::sureOlcegiAyarla(1);
}

void TestGuncelleme::anahtar()
{
    const QString a = Guncelleme::anahtar();
    QVERIFY(a == u"mac-arm" || a == u"mac-intel");
    QCOMPARE(a == u"mac-arm", QSysInfo::buildCpuArchitecture() == u"arm64");
}

void TestGuncelleme::karsilastir_data()
{
    QTest::addColumn<QString>("surum");
    QTest::addColumn<int>("isaret");
    QTest::newRow("equal") << u"1.2.1"_s << 0;
    QTest::newRow("1.2.10") << u"1.2.10"_s << 1;
    QTest::newRow("1.3") << u"1.3"_s << 1;
    QTest::newRow("1.2") << u"1.2"_s << -1;
    QTest::newRow("text part is 0") << u"1.2.1-beta"_s << 0;
    QTest::newRow("fifth part ignored") << u"1.2.1.0.9"_s << 0;
    QTest::newRow("fourth part decides") << u"1.2.1+2"_s << 1;
    QTest::newRow("major") << u"2"_s << 1;
    QTest::newRow("older") << u"0.9.9"_s << -1;
    QTest::newRow("garbage") << u"abc"_s << -1;
    QTest::newRow("huge part is not a number") << u"1.2.99999999999999999999"_s << -1;
}

void TestGuncelleme::karsilastir()
{
    QFETCH(QString, surum);
    QFETCH(int, isaret);
    const int k = Guncelleme::karsilastir(surum);
    QCOMPARE((k > 0) - (k < 0), isaret);
}

void TestGuncelleme::cevabiOku_data()
{
    QTest::addColumn<QByteArray>("govde");
    QTest::addColumn<bool>("var");
    QTest::addColumn<QString>("url");
    QTest::addColumn<qint64>("boyut");
    QTest::addColumn<QString>("sha256");

    QTest::newRow("up to date") << QByteArray(R"({"durum":"ok","surum":"1.2.1"})") << false << QString() << 0LL
                                << QString();
    QTest::newRow("older") << QByteArray(R"({"durum":"ok","surum":"1.2"})") << false << QString() << 0LL << QString();
    QTest::newRow("no version") << QByteArray(R"({"durum":"ok"})") << false << QString() << 0LL << QString();
    QTest::newRow("not ok") << QByteArray(R"({"durum":"yok","surum":"9"})") << false << QString() << 0LL << QString();
    QTest::newRow("relative url, size as text")
        << QByteArray(R"({"durum":"ok","surum":"1.3","url":"/files/new.dmg","boyut":"1234","sha256":"AB12"})") << true
        << u"http://p:1/files/new.dmg"_s << 1234LL << u"AB12"_s;
    QTest::newRow("absolute url, size as number")
        << QByteArray(R"({"durum":"ok","surum":"1.3","url":"https://cdn.ornek/x.dmg","boyut":5000})") << true
        << u"https://cdn.ornek/x.dmg"_s << 5000LL << QString();
    QTest::newRow("size not a number") << QByteArray(R"({"durum":"ok","surum":"2","url":"/a","boyut":"5 MB"})") << true
                                       << u"http://p:1/a"_s << 0LL << QString();
    QTest::newRow("null digest") << QByteArray(R"({"durum":"ok","surum":"2","url":"/a","sha256":null})") << true
                                 << u"http://p:1/a"_s << 0LL << QString();
}

void TestGuncelleme::cevabiOku()
{
    QFETCH(QByteArray, govde);
    QFETCH(bool, var);
    QFETCH(QString, url);
    QFETCH(qint64, boyut);
    QFETCH(QString, sha256);
    const auto y = Guncelleme::cevabiOku(u"http://p:1"_s, govde);
    QCOMPARE(y.has_value(), var);
    if (y) {
        QCOMPARE(y->url, url);
        QCOMPARE(y->boyut, boyut);
        QCOMPARE(y->sha256, sha256);
    }
}

void TestGuncelleme::denetle()
{
    DenemeSunucusu a, b;
    a.cevapla({}, DenemeSunucusu::sabit(200, "[1]")); // not an object: "yanıt", next base
    b.cevapla("/api/v1/surum-platform",
              DenemeSunucusu::sabit(200, R"({"durum":"ok","surum":"1.2.2","url":"/f/t.dmg","sha256":"x"})"));
    Panel::tabanKaynagi([&] { return QStringList{a.tabanMetni(), b.tabanMetni()}; });
    const auto y = bekle(Guncelleme::denetle());
    QVERIFY(y.has_value());
    QCOMPARE(y->surum, u"1.2.2"_s);
    QCOMPARE(y->url, b.tabanMetni() + u"/f/t.dmg"_s);
    const DenemeIstegi &i = b.istekler.value(0);
    QCOMPARE(i.yontem, QByteArray("GET"));
    QCOMPARE(i.yol, "/api/v1/surum-platform?platform=" + Guncelleme::anahtar().toLatin1());
    QCOMPARE(i.baslik("User-Agent"), QByteArray("TovarinMasaustu/1.2.1 (mac)"));
}

void TestGuncelleme::denetleTabanlarBitince_data()
{
    QTest::addColumn<QString>("sunucu");
    QTest::addColumn<QString>("metin");
    QTest::newRow("503 on its only base") << u"503"_s << u"Güncelleme sunucusuna ulaşılamadı (HTTP 503)"_s;
    QTest::newRow("not an object") << u"dizi"_s << u"Güncelleme sunucusuna ulaşılamadı (yanıt)"_s;
    QTest::newRow("trickle past 15 s") << u"damla"_s << u"Güncelleme sunucusuna ulaşılamadı (Timed out after 15 s)"_s;
    QTest::newRow("no base") << u"yok"_s << u"Güncelleme sunucusuna ulaşılamadı ()"_s;
}

void TestGuncelleme::denetleTabanlarBitince()
{
    QFETCH(QString, sunucu);
    QFETCH(QString, metin);
    DenemeSunucusu s;
    if (sunucu == u"503")
        s.cevapla({}, DenemeSunucusu::sabit(503, R"({"durum":"ok","surum":"9"})"));
    else if (sunucu == u"dizi")
        s.cevapla({}, DenemeSunucusu::sabit(200, "[]"));
    else
        s.cevapla({}, DenemeSunucusu::damla(100000, 10));
    Panel::tabanKaynagi([&] { return sunucu == u"yok" ? QStringList{} : QStringList{s.tabanMetni()}; });
    Ag::sureOlcegiAyarla(0.02);
    QCOMPARE(hataMetni(Guncelleme::denetle()), metin);
}

void TestGuncelleme::dosyaAdi_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("ad");
    QTest::newRow("plain") << u"http://h/files/new.dmg"_s << u"new.dmg"_s;
    QTest::newRow("query dropped") << u"http://h/f/Tovarin-1.3.dmg?imza=abc"_s << u"Tovarin-1.3.dmg"_s;
    QTest::newRow("encoded slashes") << u"http://h/a/..%2F..%2F.bashrc"_s << u"bashrc"_s;
    QTest::newRow("dot-dot") << u"http://h/a/.."_s << u"guncelleme"_s;
    QTest::newRow("no segment") << u"http://h/"_s << u"guncelleme"_s;
    QTest::newRow("shell characters") << u"http://h/x%20y;rm%20-rf%20$(id).dmg"_s << u"x_y_rm_-rf___id_.dmg"_s;
    QTest::newRow("non-ASCII") << u"http://h/d%C3%BCn.dmg"_s << u"d_n.dmg"_s;
    QTest::newRow("backslash") << u"http://h/a%5C..%5Cb.dmg"_s << u"a_.._b.dmg"_s;
}

void TestGuncelleme::dosyaAdi()
{
    QFETCH(QString, url);
    QFETCH(QString, ad);
    QCOMPARE(Guncelleme::dosyaAdi(url), ad);
}

void TestGuncelleme::indir_data()
{
    QTest::addColumn<bool>("uzunlukVar");
    QTest::addColumn<qint64>("boyut");
    QTest::addColumn<qint64>("toplam"); // the total the progress reports
    QTest::addColumn<bool>("buyukHarf");
    QTest::newRow("content length") << true << 0LL << 40000LL << false;
    QTest::newRow("length before the panel's size") << true << 90000LL << 40000LL << false;
    QTest::newRow("no length, panel size") << false << 40000LL << 40000LL << false;
    QTest::newRow("no length, no size: bytes only") << false << 0LL << 0LL << false;
    QTest::newRow("upper-case digest matches") << true << 0LL << 40000LL << true;
}

void TestGuncelleme::indir()
{
    QFETCH(bool, uzunlukVar);
    QFETCH(qint64, boyut);
    QFETCH(qint64, toplam);
    QFETCH(bool, buyukHarf);
    QByteArray veri;
    for (int i = 0; i < 40000; ++i)
        veri += char(i * 7);
    DenemeSunucusu s;
    s.cevapla("/files/new.dmg", [&](const DenemeIstegi &, QTcpSocket *k) {
        k->write(uzunlukVar ? "HTTP/1.1 200 OK\r\nContent-Length: 40000\r\n\r\n"
                            : "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        k->write(veri.left(15000));
        QTimer::singleShot(30, k, [k, &veri] {
            k->write(veri.mid(15000));
            k->disconnectFromHost();
        });
    });
    YeniSurum y{u"1.3"_s, s.tabanMetni() + u"/files/new.dmg"_s, boyut, buyukHarf ? ozet(veri).toUpper() : ozet(veri)};
    QList<qint64> adimlar;
    QSet<qint64> toplamlar;
    const QString yol = bekle(Guncelleme::indir(y, [&](qint64 alinan, qint64 t) {
        adimlar << alinan;
        toplamlar << t;
    }));

    QCOMPARE(QFileInfo(yol).fileName(), u"new.dmg"_s);
    QFile f(yol);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), veri);
    // A fresh folder of its own under the temporary folder, closed to others.
    const QFileInfo dizin(QFileInfo(yol).absolutePath());
    QCOMPARE(QFileInfo(dizin.absolutePath()).canonicalFilePath(), QFileInfo(m_tmp->path()).canonicalFilePath());
    QCOMPARE(dizin.permissions()
                 & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                    | QFile::ExeOther),
             QFile::Permissions());
    QCOMPARE(s.istekler.value(0).baslik("User-Agent"), QByteArray("TovarinMasaustu/1.2.1"));

    // Every block moves the progress on, with or without a known total.
    QVERIFY(adimlar.size() >= 2);
    QVERIFY(std::is_sorted(adimlar.cbegin(), adimlar.cend()));
    QVERIFY(adimlar.first() > 0);
    QCOMPARE(adimlar.last(), 40000);
    QCOMPARE(toplamlar, QSet<qint64>{toplam});
}

void TestGuncelleme::indirBasarisiz_data()
{
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<int>("istek");
    QTest::newRow("no digest: not even downloaded")
        << u"ozetsiz"_s << u"Güncelleme doğrulanamıyor (SHA-256 verilmedi)"_s << 0;
    QTest::newRow("digest mismatch") << u"bozuk"_s << u"İndirilen dosya bozuk (SHA-256 tutmadı)"_s << 1;
    QTest::newRow("404") << u"404"_s << u"HTTP 404"_s << 1;
    QTest::newRow("stalls past 60 s") << u"durgun"_s << u"Timed out after 60 s"_s << 1;
}

void TestGuncelleme::indirBasarisiz()
{
    QFETCH(QString, durum);
    QFETCH(QString, metin);
    QFETCH(int, istek);
    DenemeSunucusu s;
    if (durum == u"404")
        s.cevapla({}, DenemeSunucusu::sabit(404, "yok"));
    else if (durum == u"durgun")
        s.cevapla({}, [](const DenemeIstegi &, QTcpSocket *k) {
            k->write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc");
        });
    else
        s.cevapla({}, DenemeSunucusu::sabit(200, "kurulum dosyasi"));
    Ag::sureOlcegiAyarla(0.005); // 60 s -> 300 ms
    YeniSurum y{u"1.3"_s, s.tabanMetni() + u"/new.dmg"_s, 0, durum == u"ozetsiz" ? QString() : ozet("baska bir sey")};
    QCOMPARE(hataMetni(Guncelleme::indir(y, {})), metin);
    QCOMPARE(s.istekler.size(), istek);
    // Nothing of a failed download stays behind.
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void TestGuncelleme::kurKabuksuz()
{
    // A stand-in opener first on PATH records its arguments. The path holds
    // what a shell would act on; it must arrive as one plain argument.
    QTemporaryDir bin;
    const QString kayit = bin.filePath(u"args"_s);
    QFile betik(bin.filePath(u"xdg-open"_s));
    QVERIFY(betik.open(QIODevice::WriteOnly));
    betik.write("#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" + kayit.toUtf8() + ".tmp\"\nmv \"" + kayit.toUtf8()
                + ".tmp\" \"" + kayit.toUtf8() + "\"\n");
    betik.close();
    betik.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray eskiPath = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ':' + eskiPath);

    const QString dosya = m_tmp->filePath(u"a b;touch $(echo ele).dmg"_s);
    bekle(Guncelleme::kur(dosya));
    QTRY_VERIFY(QFile::exists(kayit));
    qputenv("PATH", eskiPath);
    QFile k(kayit);
    QVERIFY(k.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(k.readAll()), u"1|"_s + dosya + u'|');
    QVERIFY(!QFile::exists(u"ele"_s));
}

QTEST_GUILESS_MAIN(TestGuncelleme)
#include "test_guncelleme.moc"

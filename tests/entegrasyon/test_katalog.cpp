// The catalogue store, the stream-server client and the programme guide
// against the local operator on loopback, with its fault injection.
#include "ag.h"
#include "ayar.h"
#include "bekle.h"
#include "epg.h"
#include "gizle.h"
#include "kimlik.h"
#include "operatore_gir.h"
#include "panel.h"
#include "saat.h"
#include "tercihler.h"
#include "veri.h"
#include "yerel_operator.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestKatalog : public QObject
{
    Q_OBJECT

    YerelOperator m_op;
    QTemporaryDir m_dizin;
    Ayar m_ayar;
    QDateTime m_simdi;

    Json::Deger _giris()
    {
        Json::Deger g = Json::Deger::object();
        g["durum"] = "ok";
        g["domain"] = Json::stdMetin(m_op.panelAdresi().toString());
        g["username"] = Json::stdMetin(m_op.kullanici());
        g["password"] = Json::stdMetin(m_op.sifre());
        return g;
    }

    // The load and then the strips, which the load does not wait for.
    void yukleVeSeritler(Veri &v)
    {
        bekle(v.yukle(_giris()));
        bekle(v.seritBekle(false));
        bekle(v.seritBekle(true));
        QVERIFY(!v.seritGeliyor(false) && !v.seritGeliyor(true));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(depoVeOperatorHazirla(m_dizin, m_op));
        operatoreYonel(m_op);
        m_simdi = QDateTime::currentDateTime();
        Saat::ayarla([this] { return m_simdi; });
    }
    void cleanupTestCase()
    {
        Panel::tabanKaynagi({});
        Saat::ayarla({});
    }
    void cleanup() { QVERIFY(m_op.arizalariTemizle()); }

    void yukle()
    {
        Veri v(m_ayar);
        QVERIFY(!v.istemci());
        yukleVeSeritler(v);
        QVERIFY(v.istemci());
        QVERIFY(v.istemci()->taban().endsWith(u'/'));
        QVERIFY(!v.kategoriler().isEmpty());
        QVERIFY(!v.kanallar().isEmpty());
        QVERIFY(!v.radyolar().isEmpty());
        for (const Kanal &k : v.kanallar()) {
            QVERIFY(!k.radyo);
            QCOMPARE(k.ad, k.ad.trimmed());
        }
        for (const Kanal &k : v.radyolar())
            QVERIFY(k.radyo);
        QCOMPARE(v.hesap().value(u"username"_s).toString(), m_op.kullanici());

        // Expiry: whole days left, truncated toward zero, on the injected clock.
        const QDateTime bitis = QDateTime::fromSecsSinceEpoch(v.hesap().value(u"exp_date"_s).toString().toLongLong());
        QVERIFY(bitis.isValid());
        const QString ilkSatir = u"Bitiş: "_s + bitis.toString(u"dd/MM/"_s) + QString::number(bitis.date().year());
        const QDateTime once = m_simdi;
        m_simdi = bitis.addSecs(-(10 * 86400 + 5 * 3600));
        QCOMPARE(v.bitis(), ilkSatir + u"\n10 gün kaldı"_s);
        m_simdi = bitis.addSecs(12 * 3600);
        QCOMPARE(v.bitis(), ilkSatir + u"\n0 gün kaldı"_s);
        m_simdi = bitis.addSecs(30 * 3600);
        QCOMPARE(v.bitis(), ilkSatir + u"\nsüresi doldu"_s);
        m_simdi = once;

        for (const QList<Afis> *l : {&v.filmler(), &v.diziler()}) {
            QVERIFY(!l->isEmpty());
            QVERIFY(l->size() <= 20);
            for (qsizetype i = 1; i < l->size(); ++i)
                QVERIFY(l->at(i - 1).eklenme >= l->at(i).eklenme);
        }
        QVERIFY(!v.filmler().first().dizi);
        QVERIFY(v.diziler().first().dizi);
    }

    // Optional parts failing do not fail the load.
    void istegeBagliParcalar()
    {
        Veri v(m_ayar);
        QVERIFY(m_op.arizaEkle(u"password=[^&]*$"_s, u"durum"_s, 500, 0) > 0);    // account record
        QVERIFY(m_op.arizaEkle(u"action=get_vod_streams"_s, u"cop"_s, 0, 0) > 0); // newest movies
        yukleVeSeritler(v);
        QVERIFY(!v.kanallar().isEmpty());
        QVERIFY(v.hesap().isEmpty());
        QCOMPARE(v.bitis(), QString());
        QVERIFY(v.filmler().isEmpty());
        QVERIFY(!v.diziler().isEmpty());
    }

    // A failed load leaves everything as it was, and its text, masked, does
    // not give the account away.
    void basarisizYukleme_data()
    {
        QTest::addColumn<QString>("desen");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<int>("deger");
        QTest::addColumn<QString>("beklenen"); // the text, when it is fixed
        QTest::newRow("categories 503") << u"action=get_live_categories"_s << u"durum"_s << 503 << u"HTTP 503"_s;
        QTest::newRow("channels 404") << u"action=get_live_streams"_s << u"durum"_s << 404 << u"HTTP 404"_s;
        QTest::newRow("channels garbage") << u"action=get_live_streams"_s << u"cop"_s << 0 << QString();
        QTest::newRow("channels cut") << u"action=get_live_streams"_s << u"kopar"_s << 0 << QString();
    }
    void basarisizYukleme()
    {
        QFETCH(QString, desen);
        QFETCH(QString, tur);
        QFETCH(int, deger);
        QFETCH(QString, beklenen);

        Veri v(m_ayar);
        yukleVeSeritler(v);
        const auto istemci = v.istemci();
        const QList<Kanal> kanallar = v.kanallar();
        const QList<Kategori> kategoriler = v.kategoriler();
        const QList<Afis> filmler = v.filmler();

        QVERIFY(m_op.arizaEkle(desen, tur, deger, 0) > 0);
        const QString hata = hataMetni(v.yukle(_giris()));
        QVERIFY(!hata.isEmpty());
        if (!beklenen.isNull())
            QCOMPARE(hata, beklenen);
        const QString gorunen = Gizle::metin(hata);
        QVERIFY2(!gorunen.contains(m_op.sifre()), qPrintable(gorunen));
        QVERIFY2(!gorunen.contains(u"password="_s), qPrintable(gorunen));

        QCOMPARE(v.istemci(), istemci);
        QCOMPARE(v.kanallar(), kanallar);
        QCOMPARE(v.kategoriler(), kategoriler);
        QCOMPARE(v.filmler(), filmler);
    }

    // The adult filter is worked out at each read, from the setting of now.
    void yetiskinSuzgeci()
    {
        Ayar ayar;
        Veri v(ayar);
        bekle(v.yukle(_giris()));
        QList<Kategori> yetiskin;
        for (const Kategori &k : v.kategoriler()) {
            if (Ayar::yetiskinMi(k.ad))
                yetiskin << k;
        }
        QVERIFY(!yetiskin.isEmpty());
        const auto kategoriIdleri = [](const QList<Kategori> &l) {
            QStringList ids;
            for (const Kategori &k : l)
                ids << k.id;
            return ids;
        };
        const auto kanalKategorileri = [](const QList<Kanal> &l) {
            QSet<QString> ids;
            for (const Kanal &k : l)
                ids << k.katId;
            return ids;
        };

        ayar.yetiskinAyarla(false);
        QVERIFY(!kategoriIdleri(v.tvKategoriler()).contains(yetiskin.first().id));
        QVERIFY(!kanalKategorileri(v.gorunurKanallar()).contains(yetiskin.first().id));
        QVERIFY(v.gorunurKanallar().size() < v.kanallar().size());
        QCOMPARE(v.suz(yetiskin), QList<Kategori>());

        ayar.yetiskinAyarla(true);
        QVERIFY(kategoriIdleri(v.tvKategoriler()).contains(yetiskin.first().id));
        QCOMPARE(v.gorunurKanallar(), v.kanallar());
        QCOMPARE(v.suz(yetiskin), yetiskin);

        // Independent of the setting.
        for (const Kanal &k : v.kanallar())
            QCOMPARE(v.yetiskinKanal(k), k.katId == yetiskin.first().id);
        ayar.yetiskinAyarla(false);
        for (const Kanal &k : v.kanallar())
            QCOMPARE(v.yetiskinKanal(k), k.katId == yetiskin.first().id);

        // Radio-only categories are radio categories, not TV ones.
        const QStringList tv = kategoriIdleri(v.tvKategoriler()), radyo = kategoriIdleri(v.radyoKategoriler());
        QVERIFY(!radyo.isEmpty());
        for (const QString &id : radyo)
            QVERIFY(!tv.contains(id) || kanalKategorileri(v.kanallar()).contains(id));
        QVERIFY(v.kanal(v.kanallar().first().sid));
        QVERIFY(!v.kanal(v.radyolar().first().sid));
    }

    void kesikListeKabulEdilmez()
    {
        // A movie list cut off halfway, its first elements read by then, is
        // a failure and never a shorter list: the strip stays empty and the
        // next caller asks again.
        QVERIFY(m_op.arizaEkle(u"action=get_vod_streams"_s, u"kesik"_s, 0, 1) > 0);
        Veri v(m_ayar);
        yukleVeSeritler(v);
        QVERIFY(v.filmler().isEmpty());
        QVERIFY(!v.diziler().isEmpty());
        const Veri::Katalog k = bekle(v.filmListesi());
        QVERIFY(k.second.size() > 20);
    }

    void katalogPaylasilir()
    {
        // The sign-in reads each whole catalogue once. Two failing answers:
        // the sign-in's request and one more; a failure there leaves the
        // strip empty (or not, when only the categories failed) and the
        // next caller asks again.
        QVERIFY(m_op.arizaEkle(u"action=get_vod_streams"_s, u"durum"_s, 500, 2) > 0);
        QVERIFY(m_op.arizaEkle(u"action=get_series_categories"_s, u"durum"_s, 502, 2) > 0);
        Veri v(m_ayar);
        yukleVeSeritler(v);
        QVERIFY(v.filmler().isEmpty());
        QVERIFY(!v.diziler().isEmpty());

        // If the two callers made two requests, the second would succeed.
        auto a = v.filmListesi();
        auto b = v.filmListesi();
        QCOMPARE(hataMetni(std::move(a)), u"HTTP 500"_s);
        QCOMPARE(hataMetni(std::move(b)), u"HTTP 500"_s);

        // The failure emptied the cache: the next call asks again.
        const Veri::Katalog k = bekle(v.filmListesi());
        QVERIFY(!k.first.isEmpty());
        QVERIFY(!k.second.isEmpty());
        QVERIFY(k.second.size() > 20);
        for (const Afis &f : k.second)
            QVERIFY(!f.dizi);

        // A finished catalogue is kept.
        QVERIFY(m_op.arizaEkle(u"action=get_vod"_s, u"durum"_s, 500, 0) > 0);
        const Veri::Katalog tekrar = bekle(v.filmListesi());
        QCOMPARE(tekrar.second.size(), k.second.size());

        // Series have their own cache; both requests of a pair run together
        // and the pair fails with the first failure.
        QCOMPARE(hataMetni(v.diziListesi()), u"HTTP 502"_s);
        const Veri::Katalog d = bekle(v.diziListesi());
        QVERIFY(!d.second.isEmpty());
        QVERIFY(d.second.first().dizi);

        // A successful sign-in serves the lists from its own read.
        QVERIFY(m_op.arizalariTemizle());
        Veri w(m_ayar);
        yukleVeSeritler(w);
        QVERIFY(m_op.arizaEkle(u"action=get_"_s, u"durum"_s, 500, 0) > 0);
        QCOMPARE(bekle(w.filmListesi()).second.size(), k.second.size());
        QCOMPARE(bekle(w.diziListesi()).second.size(), d.second.size());
        QCOMPARE(w.filmler().size(), 20);
    }

    void adresler()
    {
        const Xtream a(u"http://h:8080"_s, u"ali"_s, u"s/1"_s), b(u"http://h:8080/"_s, u"ali"_s, u"s/1"_s);
        QCOMPARE(a.taban(), b.taban());
        QCOMPARE(a.adres({{u"action"_s, u"get_vod_info"_s}, {u"vod_id"_s, u"5 6"_s}}),
                 QUrl(u"http://h:8080/player_api.php?username=ali&password=s%2F1&action=get_vod_info&vod_id=5%206"_s));
        Kanal k;
        k.sid = u"7"_s;
        QCOMPARE(a.yayinAdresi(k), u"http://h:8080/live/ali/s/1/7.ts"_s);
        QCOMPARE(a.yayinAdresi(k, YayinBicimi::M3u8), u"http://h:8080/live/ali/s/1/7.m3u8"_s);
        QCOMPARE(a.filmAdresi(u"9"_s, u""_s), u"http://h:8080/movie/ali/s/1/9.mp4"_s);
        Bolum bl;
        bl.id = u"3"_s;
        bl.uzanti = u"mkv"_s;
        QCOMPARE(a.bolumAdresi(bl), u"http://h:8080/series/ali/s/1/3.mkv"_s);
    }

    void ayrintilar()
    {
        Veri v(m_ayar);
        bekle(v.yukle(_giris()));
        const Veri::Katalog d = bekle(v.diziListesi());
        const DiziBilgi bilgi = bekle(v.istemci()->diziBilgi(d.second.first().id));
        QVERIFY(!bilgi.sezonlar.isEmpty());
        for (const QList<Bolum> &sezon : bilgi.sezonlar) {
            for (qsizetype i = 1; i < sezon.size(); ++i)
                QVERIFY(sezon[i - 1].no <= sezon[i].no);
        }
        const Veri::Katalog f = bekle(v.filmListesi());
        const Bilgi fb = bekle(v.istemci()->filmBilgi(f.second.first().id));
        QVERIFY(!fb.uzanti.isEmpty());
        QVERIFY(m_op.arizaEkle(u"action=get_vod_info"_s, u"cop"_s, 0, 1) > 0);
        QVERIFY(!hataMetni(v.istemci()->filmBilgi(f.second.first().id)).isEmpty());
    }

    // The server's guide where it has a current one, the panel's elsewhere.
    void kisaRehber()
    {
        Veri v(m_ayar);
        bekle(v.yukle(_giris()));
        Epg epg(v);
        std::optional<Kanal> sunucuda, panelde;
        for (const Kanal &k : v.kanallar().first(std::min<qsizetype>(30, v.kanallar().size()))) {
            const bool sunucu = !bekle(v.istemci()->kisaEpg(k.sid)).isEmpty();
            if (sunucu && !sunucuda)
                sunucuda = k;
            if (!sunucu && !panelde && bekle(Panel::epg({k}, m_simdi, m_simdi.addSecs(3600))).contains(k.sid))
                panelde = k;
        }
        QVERIFY(sunucuda && panelde);

        const QList<Program> s = bekle(epg.kisa(*sunucuda));
        QVERIFY(!s.isEmpty() && s.size() <= 3);
        QVERIFY(Epg::dolu(s));
        for (const Program &p : s)
            QVERIFY2(!p.baslik.endsWith(u'='), qPrintable(p.baslik)); // Base64 was decoded

        const QList<Program> p = bekle(epg.kisa(*panelde));
        QVERIFY(Epg::dolu(p));
        QCOMPARE(p, bekle(Panel::epg({*panelde}, m_simdi, m_simdi.addSecs(12 * 3600))).value(panelde->sid));

        // A panel that is down leaves the server's (empty) answer.
        QVERIFY(m_op.arizaEkle(u"/api/v1/epg"_s, u"durum"_s, 500, 0) > 0);
        QVERIFY(bekle(epg.kisa(*panelde)).isEmpty());
    }

    void tumRehberOnbellek()
    {
        Veri v(m_ayar);
        bekle(v.yukle(_giris()));
        Epg epg(v);
        const Kanal k = v.kanallar().first();
        const QList<Program> ilk = bekle(epg.tum(k));
        QVERIFY(!ilk.isEmpty());
        for (qsizetype i = 1; i < ilk.size(); ++i)
            QVERIFY(ilk[i - 1].bas <= ilk[i].bas);

        // Within ten minutes the cache answers, even with both sources down.
        QVERIFY(m_op.arizaEkle(u"get_simple_data_table"_s, u"durum"_s, 500, 0) > 0);
        QVERIFY(m_op.arizaEkle(u"/api/v1/epg"_s, u"durum"_s, 500, 0) > 0);
        const QDateTime bas = m_simdi;
        m_simdi = bas.addSecs(9 * 60 + 59);
        QCOMPARE(bekle(epg.tum(k)), ilk);

        // After ten minutes it asks again; an empty answer is not cached.
        m_simdi = bas.addSecs(10 * 60);
        QVERIFY(bekle(epg.tum(k)).isEmpty());
        QVERIFY(m_op.arizalariTemizle());
        QCOMPARE(bekle(epg.tum(k)).isEmpty(), false);
        m_simdi = bas;
    }

    // The cache holds at most 201 guides: the 202nd empties it first. The
    // demo catalogue has fewer channels with a guide, so the keys are made
    // distinct with leading zeros, which the server reads as the same id.
    void tumRehberSiniri()
    {
        Veri v(m_ayar);
        bekle(v.yukle(_giris()));
        Epg epg(v);
        QList<Kanal> rehberli;
        for (const Kanal &k : v.kanallar()) {
            if (!bekle(v.istemci()->tumEpg(k.sid)).isEmpty())
                rehberli << k;
        }
        QVERIFY(!rehberli.isEmpty());
        QList<Kanal> kanallar;
        for (int sifir = 0; kanallar.size() < 202; ++sifir) {
            QVERIFY(sifir < 10);
            for (Kanal k : std::as_const(rehberli)) {
                k.sid = QString(sifir, u'0') + k.sid;
                kanallar << k;
                if (kanallar.size() == 202)
                    break;
            }
        }
        for (const Kanal &k : std::as_const(kanallar))
            QVERIFY(!bekle(epg.tum(k)).isEmpty());
        QVERIFY(m_op.arizaEkle(u"get_simple_data_table"_s, u"durum"_s, 500, 0) > 0);
        QVERIFY(m_op.arizaEkle(u"/api/v1/epg"_s, u"durum"_s, 500, 0) > 0);
        QVERIFY(!bekle(epg.tum(kanallar.last())).isEmpty()); // stored after the clearing
        QVERIFY(bekle(epg.tum(kanallar[200])).isEmpty());    // cleared with the rest
        QVERIFY(bekle(epg.tum(kanallar.first())).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKatalog)
#include "test_katalog.moc"

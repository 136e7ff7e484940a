// The stream-server client against a scripted server on loopback. Classic
// panels answer 200 to nearly everything, so each case is a status-200 body
// of one shape: what every list operation makes of it, and whether the
// catalogue store keeps the catalogue it had.
#include "ag.h"
#include "ayar.h"
#include "../ortak/bekle.h"
#include "../ortak/deneme_sunucusu.h"
#include "dil.h"
#include "veri.h"
#include "xtream.h"

#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// One row that every list reader takes: the id under each list's key.
QByteArray satir(const char *id)
{
    // Each %1 is replaced, so "a" gives the id a under all three keys, the name Na and the
    // category name Ka. The single quotes become double ones only when the server sends the body.
    return QByteArray("{'category_id':'%1','stream_id':'%1','series_id':'%1','name':'N%1','category_name':'K%1'}")
        .replace("%1", id);
}

// One overload for each row type lets listeBicimleri() compare any list by its ids. Channels keep
// theirs in sid, the other two in id.
QStringList idler(const QList<Kategori> &l)
{
    QStringList s;
    for (const Kategori &k : l)
        s << k.id;
    return s;
}
QStringList idler(const QList<Kanal> &l)
{
    QStringList s;
    for (const Kanal &k : l)
        s << k.sid;
    return s;
}
QStringList idler(const QList<Afis> &l)
{
    QStringList s;
    for (const Afis &a : l)
        s << a.id;
    return s;
}

// The interface text in Turkish, which initTestCase() selects; the expected failure texts in the
// tables depend on that choice.
const QString reddedildi = u"yayın hesabı reddedildi: kullanıcı adı ya da şifre geçersiz"_s;

} // namespace

// The tests share one server and script it through m_yanitlar: they insert bodies by action, then
// call a client or the catalogue store and compare ids or failure texts. The server outlives the
// single tests, the bodies do not.
class TestXtream : public QObject
{
    Q_OBJECT

    DenemeSunucusu m_sunucu;
    QHash<QString, QByteArray> m_yanitlar; // action -> body (status 200); "" for the rest; ' stands for "
    Ayar m_ayar;

    // Builds a new client for each call. Used inline, as in bekle(istemci().canliKanallar()), the
    // temporary lives until the whole expression ends, so the task finishes before its client goes
    // away.
    Xtream istemci() const { return Xtream(m_sunucu.tabanMetni(), u"ali"_s, u"s1"_s); }

    // The sign-in object that the catalogue store loads from, with the same server and credentials
    // as istemci().
    Json::Deger giris() const
    {
        Json::Deger g = Json::Deger::object();
        g["domain"] = Json::stdMetin(m_sunucu.tabanMetni());
        g["username"] = "ali";
        g["password"] = "s1";
        return g;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Set before any request, since failure texts are compared in Turkish.
        Dil::kur(u"tr"_s);
        m_sunucu.cevapla("/player_api.php", [this](const DenemeIstegi &i, QTcpSocket *s) {
            // The recorded path includes the query, and the action decides which body is sent. An
            // action without a body of its own, or a request without an action, gets the one
            // stored under the empty key.
            const QString eylem = QUrlQuery(QUrl(QString::fromUtf8(i.yol)).query()).queryItemValue(u"action"_s);
            // The bodies are written with ' for " to keep them readable.
            QByteArray govde = m_yanitlar.value(eylem, m_yanitlar.value(QString()));
            // The replacement covers the whole body, so no test text may contain an apostrophe.
            // Bodies already written with double quotes pass through unchanged.
            DenemeSunucusu::yanitYaz(s, 200, govde.replace('\'', '"'));
        });
    }
    // Runs before each test and data row, so no body leaks from one case into the next.
    void init() { m_yanitlar.clear(); }

    // Every list operation takes the same shapes alike.
    void listeBicimleri_data()
    {
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QStringList>("beklenen"); // the ids read, when it succeeds
        // A null text means success and makes the ids count; otherwise only the failure text is
        // compared for the list operations.
        QTest::addColumn<QString>("hata");         // the failure's text, else null

        const QByteArray ab = "[" + satir("a") + "," + satir("b") + "]";
        QTest::newRow("array") << ab << QStringList{u"a"_s, u"b"_s} << QString();
        QTest::newRow("empty array") << QByteArray(" [ ] ") << QStringList() << QString();
        QTest::newRow("null") << QByteArray("null") << QStringList() << QString();
        // The keys must be ordered as numbers: 0, 1, 2, 3, 10 gives a, b, c, d, whereas ordering
        // them as text would put 10 before 2 and give a, b, d, c. The 7 under key 3 is no row and
        // is skipped without failing the list.
        QTest::newRow("keyed by index, read in key order") << "{\"1\":" + satir("b") + ",\"10\":" + satir("d")
                + ",\"0\":" + satir("a") + ",\"2\":" + satir("c") + ",\"3\":7}"
                                                           << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s} << QString();
        QTest::newRow("empty object") << QByteArray("{}") << QStringList() << QString();

        QTest::newRow("refused") << QByteArray("{'user_info':{'auth':0}}") << QStringList() << reddedildi;
        // The refusal wins over the server's own error text, and auth is understood as the text
        // '0' as well as the number 0.
        QTest::newRow("refused, with a text")
            << QByteArray("{'user_info':{'auth':'0'},'error':'Invalid credentials'}") << QStringList() << reddedildi;
        QTest::newRow("refused, flat") << QByteArray("{'auth':0}") << QStringList() << reddedildi;

        // Builds an account record that differs only in its status. The exp_date lies in the past
        // in each of them, yet the "Active" row is not reported as expired: the status decides,
        // not the date.
        const auto kayit = [](const char *durum) -> QByteArray {
            return QByteArray("{'user_info':{'username':'ali','auth':1,'status':'") + durum
                + "','exp_date':'1600000000'},'server_info':{'url':'h','port':'80'}}";
        };
        QTest::newRow("expired") << kayit("Expired") << QStringList() << u"yayın hesabının süresi dolmuş"_s;
        QTest::newRow("banned") << kayit("Banned") << QStringList() << u"yayın hesabı engellenmiş"_s;
        // Written in lower case on purpose, as the other states are capitalised: the match must
        // not depend on case.
        QTest::newRow("disabled") << kayit("disabled") << QStringList() << u"yayın hesabı devre dışı"_s;
        QTest::newRow("other status") << kayit("Pending") << QStringList()
                                      << u"yayın hesabı kullanılamıyor, durumu: Pending"_s;
        // A healthy account record is still not a list, so it must fail rather than pass as an
        // empty catalogue.
        QTest::newRow("active account record")
            << kayit("Active") << QStringList() << u"yayın sunucusu liste yerine başka bir yanıt verdi"_s;

        QTest::newRow("error object") << QByteArray("{'error':'Too many connections'}") << QStringList()
                                      << u"yayın sunucusu liste yerine hata verdi: Too many connections"_s;
        // A single key that is no index makes the whole object something other than a list. The
        // usable row under 0 is not salvaged, in contrast to the odd value under key 3 further up,
        // which is merely skipped.
        QTest::newRow("object of another kind") << "{\"0\":" + satir("a") + ",\"x\":" + satir("b")
                + "}" << QStringList() << u"yayın sunucusu liste yerine başka bir yanıt verdi"_s;
        QTest::newRow("error text") << QByteArray("'Forbidden'") << QStringList()
                                    << u"yayın sunucusu liste yerine hata verdi: Forbidden"_s;
        QTest::newRow("number") << QByteArray("0") << QStringList()
                                << u"yayın sunucusu liste yerine başka bir yanıt verdi"_s;
    }
    void listeBicimleri()
    {
        QFETCH(QByteArray, govde);
        QFETCH(QStringList, beklenen);
        QFETCH(QString, hata);
        // Stored under the empty key, so each of the operations below receives this same body.
        m_yanitlar.insert({}, govde);
        const Xtream x = istemci();

        // Takes a task of any list type and turns its outcome into ids or a failure text. QVERIFY2
        // returns only from this lambda, so the remaining operations are still tried after one
        // fails, and the name in the message tells which one it was.
        const auto dene = [&](const char *ad, auto &&gorev) {
            QStringList okunan;
            QString olan;
            try {
                okunan = idler(bekle(std::move(gorev)));
            } catch (const std::exception &h) {
                olan = QString::fromUtf8(h.what());
            }
            QVERIFY2(olan == hata, qPrintable(QString::fromLatin1(ad) + u": "_s + olan));
            if (hata.isNull())
                QVERIFY2(okunan == beklenen, qPrintable(QString::fromLatin1(ad) + u": "_s + okunan.join(u',')));
        };
        dene("canliKategoriler", x.canliKategoriler());
        dene("filmKategoriler", x.filmKategoriler());
        dene("diziKategoriler", x.diziKategoriler());
        dene("canliKanallar", x.canliKanallar());
        dene("filmler", x.filmler());
        dene("diziler", x.diziler());

        // The newest strips are optional: empty instead of a failure.
        const QList<Afis> sonlar = bekle(x.sonFilmler());
        // For a body that makes the others throw, this call must return normally with no rows; for
        // a readable one it yields the same ids.
        QCOMPARE(idler(sonlar), hata.isNull() ? beklenen : QStringList());
    }

    // A big list keyed by index goes the pool-thread way.
    void buyukAnahtarliListe()
    {
        // The keys are written from 4999 down to 0, so ascending ids in the result prove that the
        // rows were put in order and not taken as they came.
        QByteArray govde = "{";
        for (int i = 4999; i >= 0; --i)
            govde += "\"" + QByteArray::number(i) + "\":" + satir(QByteArray::number(i).constData()) + (i ? "," : "");
        govde += "}";
        // Guards the purpose of the test: at roughly 100 bytes a row the 5000 rows come to about
        // half a megabyte, well above 262144 bytes. A shorter row or a smaller count could slip
        // below that size and leave the other path untested.
        QVERIFY(govde.size() > 256 * 1024);
        m_yanitlar.insert(u"get_live_streams"_s, govde);
        const QList<Kanal> k = bekle(istemci().canliKanallar());
        QCOMPARE(k.size(), 5000);
        for (int i = 0; i < k.size(); ++i)
            QCOMPARE(k[i].sid, QString::number(i));
    }

    // The texts follow the interface language.
    void cevrilir()
    {
        m_yanitlar.insert({}, "{'user_info':{'auth':1,'status':'Expired'}}");
        Dil::kur(u"en"_s);
        const QString en = hataMetni(istemci().canliKanallar());
        // The language is put back before the comparison, because a failing QCOMPARE returns at
        // once and the later tests would then see English texts.
        Dil::kur(u"tr"_s);
        QCOMPARE(en, u"the stream account has expired"_s);
    }

    // One row that cannot be used never drops the rest.
    void kullanilamayanSatirlar()
    {
        // Missing, empty and null ids drop the row, but the number 0 is a real id and is kept as
        // "0".
        m_yanitlar.insert(u"get_live_categories"_s,
                          "[{'category_id':'1','category_name':'A'},{'category_name':'Kimliksiz'},"
                          "{'category_id':'','category_name':'Boş'},{'category_id':null,'category_name':'Null'},"
                          "{'category_id':0,'category_name':'Sıfır'}]");
        m_yanitlar.insert(u"get_live_streams"_s,
                          "[{'stream_id':1,'name':'A'},{'name':'Kimliksiz'},{'stream_id':'','name':'Boş'},"
                          "{'stream_id':[],'name':'Dizi'},{'stream_id':'2','name':'B'}]");
        // Each reader looks only at its own key: a film row with just a series_id has no id, and
        // the same goes for a series row with just a stream_id.
        m_yanitlar.insert(u"get_vod_streams"_s,
                          "[{'series_id':'9','name':'Yanlış anahtar'},{'stream_id':'5','name':'F','added':'1'}]");
        m_yanitlar.insert(u"get_series"_s, "[{'stream_id':'9','name':'Yanlış anahtar'},{'series_id':'7','name':'D'}]");
        const Xtream x = istemci();
        QCOMPARE(idler(bekle(x.canliKategoriler())), (QStringList{u"1"_s, u"0"_s}));
        QCOMPARE(idler(bekle(x.canliKanallar())), (QStringList{u"1"_s, u"2"_s}));
        QCOMPARE(idler(bekle(x.filmler())), QStringList{u"5"_s});
        QCOMPARE(idler(bekle(x.sonFilmler())), QStringList{u"5"_s});
        QCOMPARE(idler(bekle(x.diziler())), QStringList{u"7"_s});
        QCOMPARE(idler(bekle(x.sonDiziler())), QStringList{u"7"_s});
    }

    // The details keep answering empty details for a body that is no object.
    void ayrintilarBosKalir()
    {
        // Neither an empty array nor a refused account raises an error here, though the refusal
        // makes the list operations throw.
        m_yanitlar.insert({}, "[]");
        QCOMPARE(bekle(istemci().filmBilgi(u"1"_s)), Bilgi{});
        m_yanitlar.insert({}, "{'user_info':{'auth':0}}");
        QCOMPARE(bekle(istemci().diziBilgi(u"1"_s)), DiziBilgi{});
        // The account record comes back as sent, refused or not.
        QCOMPARE(bekle(istemci().hesap()).value(u"auth"_s).toInt(), 0);
    }

    void rehber()
    {
        const qint64 t = 1700000000;
        // Five rows, three kept. The first has timestamps, the second compact times and the fifth
        // dashed ones. The third has no readable time at all and the fourth no readable end, so
        // both are dropped: a programme needs a start and an end.
        m_yanitlar.insert(
            u"get_simple_data_table"_s,
            QByteArray("{'epg_listings':["
                       "{'title':'U0dGaVpYSnNaWEk9','start_timestamp':'%1','stop_timestamp':'%2'},"
                       "{'title':'SGFiZXJsZXI','start':'20231114231320','end':'20231114234000 +0000'},"
                       "{'title':'Zaman yok','start_timestamp':'','stop_timestamp':'','start':'yarın','end':''},"
                       "{'title':'Sonu yok','start_timestamp':'%1','end':'?'},"
                       "{'title':'Haber','start':'2023-11-14 23:40:00','end':'2023-11-15 00:10:00'}]}")
                .replace("%1", QByteArray::number(t))
                .replace("%2", QByteArray::number(t + 600)));
        const QList<Program> l = bekle(istemci().epg(u"get_simple_data_table"_s, u"1"_s, 20));
        QCOMPARE(l.size(), 3);
        QCOMPARE(l[0].baslik, u"SGFiZXJsZXI="_s); // Base64 of a Base64 text: decoded once
        QCOMPARE(l[0].bas, QDateTime::fromSecsSinceEpoch(t));
        QCOMPARE(l[1].baslik, u"Haberler"_s); // without its padding
        // Without an offset the text is taken as local time, while the end of the same row carries
        // +0000 and is converted from UTC.
        QCOMPARE(l[1].bas, QDateTime(QDate(2023, 11, 14), QTime(23, 13, 20)));
        QCOMPARE(l[1].son, QDateTime(QDate(2023, 11, 14), QTime(23, 40), Qt::UTC).toLocalTime());
        // Plain text stays as it is: five characters cannot be complete Base64, whose length is
        // never one more than a multiple of four.
        QCOMPARE(l[2].baslik, u"Haber"_s);
    }

    // A reload that gets no list leaves the catalogue as it was; an empty
    // array is a valid (empty) catalogue.
    void oncekiKatalogKalir_data()
    {
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("hata");
        QTest::newRow("refused") << QByteArray("{'user_info':{'auth':0}}") << reddedildi;
        QTest::newRow("expired") << QByteArray("{'user_info':{'auth':1,'status':'Expired'},'server_info':{}}")
                                 << u"yayın hesabının süresi dolmuş"_s;
        QTest::newRow("error object") << QByteArray("{'error':'x'}") << u"yayın sunucusu liste yerine hata verdi: x"_s;
        QTest::newRow("empty array") << QByteArray("[]") << QString();
    }
    void oncekiKatalogKalir()
    {
        QFETCH(QByteArray, govde);
        QFETCH(QString, hata);
        m_yanitlar.insert(u"get_live_categories"_s, "[" + satir("1") + "]");
        m_yanitlar.insert(u"get_live_streams"_s, "[" + satir("1") + "," + satir("2") + "]");
        // Answers the requests that have no body of their own. It is no list, yet the first load
        // has to succeed with it.
        m_yanitlar.insert({}, "{'user_info':{'auth':1,'status':'Active','exp_date':'1600000000'}}");
        Veri v(m_ayar);
        bekle(v.yukle(giris()));
        QCOMPARE(idler(v.kanallar()), (QStringList{u"1"_s, u"2"_s}));
        // Remembered to show that a failed reload does not swap the client either; the catalogue
        // and the client it came from have to stay together.
        const auto oncekiIstemci = v.istemci();

        // Only the channel list changes, while the categories still load. One failing list must be
        // enough to leave channels, categories and client as they were.
        m_yanitlar.insert(u"get_live_streams"_s, govde);
        QCOMPARE(hataMetni(v.yukle(giris())), hata);
        if (hata.isNull()) {
            // An empty list is an answer, so it replaces the two earlier channels.
            QVERIFY(v.kanallar().isEmpty());
        } else {
            QCOMPARE(idler(v.kanallar()), (QStringList{u"1"_s, u"2"_s}));
            QCOMPARE(idler(v.kategoriler()), QStringList{u"1"_s});
            QCOMPARE(v.istemci(), oncekiIstemci);
        }
    }
};

QTEST_GUILESS_MAIN(TestXtream)
#include "test_xtream.moc"

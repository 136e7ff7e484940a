#include "gizle.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestGizle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void metin_data()
    {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("beklenen");

        QTest::newRow("boş") << QString() << QString();
        QTest::newRow("adressiz") << u"Sunucuya bağlanılamadı."_s << u"Sunucuya bağlanılamadı."_s;
        // The whole stream URL goes, port and credentials in the path included.
        QTest::newRow("yayın adresi") << u"Açılamadı: http://stream.example.com:8080/live/ali/Gizli123/4512.ts (404)"_s
                                      << u"Açılamadı: str**********e.com (404)"_s;
        QTest::newRow("kullanıcı@sunucu")
            << u"hata http://ali:parola@panel.example.org/api"_s << u"hata pan*********e.org"_s;
        QTest::newRow("IPv4 ve kapı sonda")
            << u"Connection refused 10.0.0.1:8080"_s << u"Connection refused 1*******"_s;
        QTest::newRow("IPv4 yol ile") << u"GET 192.168.100.200/player_api.php?username=u"_s << u"GET 192*******0.200"_s;
        QTest::newRow("ana makine adı") << u"Host cdn.example.net not found"_s << u"Host cdn*******e.net not found"_s;
        QTest::newRow("büyük harfli şema") << u"HTTPS://Panel.Example.COM/x"_s << u"Pan*********e.COM"_s;
        QTest::newRow("iki adres") << u"a.example.com ve b.example.com"_s << u"a.e*****e.com ve b.e*****e.com"_s;
        QTest::newRow("tırnak içinde") << u"\"http://h.example.com/a\""_s << u"\"h.e*****e.com\""_s;
        // Already masked text is not masked again.
        QTest::newRow("maskeli") << u"Açılamadı: str**********e.com (404)"_s
                                 << u"Açılamadı: str**********e.com (404)"_s;
        // File names and programming identifiers stay readable.
        QTest::newRow("oynatma listesi") << u"liste.m3u8 bozuk"_s << u"liste.m3u8 bozuk"_s;
        QTest::newRow("video") << u"film.mkv ve film.mp4 açılamadı"_s << u"film.mkv ve film.mp4 açılamadı"_s;
        QTest::newRow("günlük") << u"Yazılamadı: tovarin.log"_s << u"Yazılamadı: tovarin.log"_s;
        QTest::newRow("kaynak dosyası ve satırı")
            << u"qrc:/Tovarin/ortak/AfisKarti.qml:21: hata"_s << u"qrc:/Tovarin/ortak/AfisKarti.qml:21: hata"_s;
        QTest::newRow("kapılı ana makine yine gizlenir")
            << u"panel.example.com:8080 yok"_s << u"pan*********e.com yok"_s;
        QTest::newRow("büyük harfli uzantı") << u"KAYIT.TXT"_s << u"KAYIT.TXT"_s;
        QTest::newRow("tanımlayıcı") << u"SocketException.ConnectionRefused"_s
                                     << u"SocketException.ConnectionRefused"_s;
        QTest::newRow("uzantı ama yol") << u"cdn.example.com/video.mp4"_s << u"cdn.example.com/video.mp4"_s;
        // File paths stay readable, the preference store's above all: a
        // message about it names its file. Hosts next to them still go.
        QTest::newRow("depo dosyası") << u"tercih deposu bozuk: tercihler.sqlite"_s
                                      << u"tercih deposu bozuk: tercihler.sqlite"_s;
        QTest::newRow("depo yolu")
            << u"kenara alındı: /home/ayse/.local/share/Tovarin/Tovarin TV/tercihler-bozuk-20261217-012345.sqlite"_s
            << u"kenara alındı: /home/ayse/.local/share/Tovarin/Tovarin TV/tercihler-bozuk-20261217-012345.sqlite"_s;
        QTest::newRow("noktalı klasörler")
            << u"/srv/yedek.example.com/ayarlar/t.db açılamadı"_s << u"/srv/yedek.example.com/ayarlar/t.db açılamadı"_s;
        QTest::newRow("yol ve ana makine")
            << u"/tmp/x/kayit.dat ile panel.example.com:8080 yok"_s << u"/tmp/x/kayit.dat ile pan*********e.com yok"_s;
        QTest::newRow("kaçışlı eğik çizgili adres") << u"{\"domain\":\"http:\\/\\/stream.example.com:8080\"}"_s
                                                    << u"{\"domain\":\"http:\\/\\/str**********e.com\"}"_s;
        QTest::newRow("kaçışlı IPv4") << u"\"http:\\/\\/127.0.0.1:39123\""_s << u"\"http:\\/\\/127***0.0.1\""_s;
        QTest::newRow("şemasız çift eğik çizgi") << u"//cdn.example.com/a"_s << u"//cdn*******e.com"_s;
        // ECMAScript semantics, not PCRE: the Kelvin sign is no k.
        QTest::newRow("Kelvin işareti") << u"abc.\u212Aom x"_s << u"abc.\u212Aom x"_s;
    }

    void metin()
    {
        QFETCH(QString, girdi);
        QFETCH(QString, beklenen);
        QCOMPARE(Gizle::metin(girdi), beklenen);
    }

    void degerler()
    {
        QCOMPARE(Gizle::metin(QVariant()), QString());
        QCOMPARE(Gizle::metin(QVariant(42)), u"42"_s);
        QCOMPARE(Gizle::metin(std::runtime_error("tcp://10.1.2.3:80 failed")), u"1******* failed"_s);
    }

    void adres_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("boş") << u"  "_s << QString();
        QTest::newRow("1") << u"a"_s << u"a***"_s;
        QTest::newRow("4") << u"abcd"_s << u"a***"_s;
        QTest::newRow("5") << u"abcde"_s << u"a****"_s;
        QTest::newRow("8") << u"abcdefgh"_s << u"a*******"_s;
        QTest::newRow("9") << u"abcdefghi"_s << u"abc***efghi"_s;
        QTest::newRow("10") << u"abcdefghij"_s << u"abc***fghij"_s;
        QTest::newRow("11") << u"abcdefghijk"_s << u"abc***ghijk"_s;
        QTest::newRow("12") << u"abcdefghijkl"_s << u"abc****hijkl"_s;
        QTest::newRow("kırpılır") << u" abcde "_s << u"a****"_s;
    }

    void adres()
    {
        QFETCH(QString, host);
        QFETCH(QString, beklenen);
        QCOMPARE(Gizle::adres(host), beklenen);
    }

    void sunucu_data()
    {
        QTest::addColumn<QString>("eslesme");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("şema, kapı, yol") << u"http://h.example.com:81/a?b#c"_s << u"h.example.com"_s;
        QTest::newRow("kimlik bilgisi") << u"rtmp://u:p@h.example.com/x"_s << u"h.example.com"_s;
        QTest::newRow("sorgu") << u"h.example.com?x=1"_s << u"h.example.com"_s;
        QTest::newRow("boş kalır") << u"http:///yol"_s << u"http:///yol"_s;
    }

    void sunucu()
    {
        QFETCH(QString, eslesme);
        QFETCH(QString, beklenen);
        QCOMPARE(Gizle::sunucu(eslesme), beklenen);
    }

    // Whether an address may leave the program (artwork shown by the desktop):
    // not when the stream password is in it in any spelling, nor with
    // credentials of its own.
    void sirIceriyor_data()
    {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<bool>("iceriyor");
        QTest::newRow("plain logo") << u"http://cdn.example.com/logos/trt1.png"_s << false;
        QTest::newRow("password in the path") << u"http://s.example.com:8080/ali/Gizli+1%/logo.png"_s << true;
        QTest::newRow("password percent-encoded") << u"http://s.example.com/ali/Gizli%2B1%25/logo.png"_s << true;
        QTest::newRow("password in the query") << u"http://s.example.com/logo?u=ali&p=Gizli%2b1%25"_s << true;
        QTest::newRow("credentials of its own") << u"http://bob:x@cdn.example.com/l.png"_s << true;
        QTest::newRow("empty address") << QString() << false;
    }
    void sirIceriyor()
    {
        QFETCH(QString, adres);
        QFETCH(bool, iceriyor);
        QCOMPARE(Gizle::sirIceriyor(adres, {u"Gizli+1%"_s, QString()}), iceriyor);
    }
};

QTEST_GUILESS_MAIN(TestGizle)
#include "test_gizle.moc"

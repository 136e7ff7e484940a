/*
 * Checks the panel client, its value helpers and the account fingerprint, mostly from data tables.
 * The activation tests put a scripted loopback server behind ZELVOR_PANEL or a base source, await
 * one activation, then look at both the returned object and the requests the server recorded. The
 * helper tests need no server: they parse a small JSON text or pass a string straight in. Base
 * source, time scale and environment variable are process-wide, so cleanup() resets them after
 * each test and data row. The last account test works on stores of its own and runs as one
 * sequence, each step relying on what the previous one left stored.
 */
#include "ag.h"
#include "ayar.h"
#include "duzen.h"
#include "hesap.h"
#include "izleme.h"
#include "kimlik.h"
#include "panel.h"
#include "tercihler.h"

#include "../ortak/bekle.h"
#include "../ortak/hesap_depolari.h"
#include "../ortak/deneme_sunucusu.h"

#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

QString durumu(const Json::Deger &d)
{
    return Panel::alan(d, "durum");
}

// A base nobody listens on.
QString kapaliTaban()
{
    // Port 0 makes the system pick a free port. The number is read while k still listens; k is
    // destroyed on return, which closes the port, so a later connection to this address finds no
    // listener.
    QTcpServer k;
    k.listen(QHostAddress::LocalHost, 0);
    return u"http://127.0.0.1:%1"_s.arg(k.serverPort());
}

} // namespace

class TestPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void tabanlar_data();
    void tabanlar();
    void uaBaslik();
    void aktivasyonYanitlari_data();
    void aktivasyonYanitlari();
    void aktivasyonFormuVeKimlik();
    void aktivasyonTabanSirasi_data();
    void aktivasyonTabanSirasi();
    void aktivasyonSuresiTumYanita();
    void mesaj_data();
    void mesaj();
    void metinHali_data();
    void metinHali();
    void tamSayi_data();
    void tamSayi();

    void parmakIzi_data();
    void parmakIzi();
    void hesapDegisince();

private:
    // Holds the preference files of the whole run and is removed with the test object.
    QTemporaryDir m_dizin;
};

void TestPanel::initTestCase()
{
    QVERIFY(m_dizin.isValid());
    // The default store is pointed into the temporary directory before the identity is prepared,
    // so whatever that step keeps there stays out of the user's own preferences. The expected
    // length 17 is six two-character groups and five separators: 6 * 2 + 5.
    TercihDeposu::varsayilanDosyaAyarla(m_dizin.filePath(u"tercihler.db"_s));
    bekle(Kimlik::hazirla());
    QCOMPARE(Kimlik::mac().size(), 17);
}

// Runs after each test function and each data row, also when a check has returned early. Dropping
// the base source matters most: aktivasyonTabanSirasi() installs a lambda that refers to its own
// local variables, which are gone by now.
void TestPanel::cleanup()
{
    Panel::tabanKaynagi({});
    Ag::sureOlcegiAyarla(1);
    qunsetenv("ZELVOR_PANEL");
}

void TestPanel::tabanlar_data()
{
    // The "-" marker is needed because an empty value is a case of its own: the variable exists
    // but holds nothing, and must still lead to the default.
    QTest::addColumn<QByteArray>("ortam"); // "-" for unset
    QTest::addColumn<QStringList>("beklenen");
    QTest::newRow("unset") << QByteArray("-") << QStringList{Panel::varsayilanTaban()};
    QTest::newRow("empty is unset") << QByteArray("") << QStringList{Panel::varsayilanTaban()};
    // The trailing slash survives here, while the built-in default is required to have none; code
    // that joins paths to a base has to cope with both.
    QTest::newRow("taken unchanged") << QByteArray("http://10.0.0.5:8080/") << QStringList{u"http://10.0.0.5:8080/"_s};
}

void TestPanel::tabanlar()
{
    QFETCH(QByteArray, ortam);
    QFETCH(QStringList, beklenen);
    if (ortam == "-")
        qunsetenv("ZELVOR_PANEL");
    else
        qputenv("ZELVOR_PANEL", ortam);
    QCOMPARE(Panel::tabanlar(), beklenen);
    QVERIFY(Panel::varsayilanTaban().startsWith(u"https://"_s));
    QVERIFY(!Panel::varsayilanTaban().endsWith(u'/'));
}

void TestPanel::uaBaslik()
{
    const QHash<QString, QString> h = Panel::uaBaslik();
    // The exact size shows that nothing besides User-Agent is handed out. This value differs from
    // the User-Agent that the activation request sends, so the two are checked separately; both
    // contain the version number, as does the surum form field.
    QCOMPARE(h.size(), 1);
    QCOMPARE(h.value(u"User-Agent"_s), u"Tovarin.Mac.1.2.1"_s);
}

void TestPanel::aktivasyonYanitlari_data()
{
    QTest::addColumn<int>("durumKodu");
    QTest::addColumn<QByteArray>("govde");
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("hataBasi"); // start of "hata" on baglanti_yok

    QTest::newRow("ok") << 200 << QByteArray(R"({"durum":"ok","domain":"http://s:8080","username":"u","password":"p"})")
                        << u"ok"_s << QString();
    QTest::newRow("403 pasif: status plays no part")
        << 403 << QByteArray(R"({"durum":"pasif"})") << u"pasif"_s << QString();
    QTest::newRow("500 with an object") << 500 << QByteArray(R"({"durum":"atanmamis"})") << u"atanmamis"_s << QString();
    // A missing field reads as the text "null", not as an empty string. mesaj() has a matching
    // row, where that text ends up in the message for an unexpected answer.
    QTest::newRow("no durum") << 200 << QByteArray("{}") << u"null"_s << QString();
    // Valid JSON is not enough: only an object counts as an answer. Nothing failed to parse here,
    // so "hata" reads as "null", whereas the parse failures below carry the parser's text.
    QTest::newRow("JSON text, not an object") << 200 << QByteArray("\"ok\"") << u"baglanti_yok"_s << u"null"_s;
    QTest::newRow("array") << 200 << QByteArray("[]") << u"baglanti_yok"_s << u"null"_s;
    // Only the start is compared, as the JSON library adds the position and details after its
    // error number.
    QTest::newRow("bad JSON") << 200 << QByteArray("{durum") << u"baglanti_yok"_s
                              << u"[json.exception.parse_error.101]"_s;
    QTest::newRow("HTML error page") << 502 << QByteArray("<html>Bad gateway</html>") << u"baglanti_yok"_s
                                     << u"[json.exception.parse_error.101]"_s;
    // The offset counts from zero: {"durum":" takes bytes 0 to 9, p, a and s are 10 to 12, and the
    // stray 0xFF is byte 13.
    QTest::newRow("malformed UTF-8") << 200 << QByteArray("{\"durum\":\"pas\xFFif\"}") << u"baglanti_yok"_s
                                     << u"Invalid UTF-8 at byte 13"_s;
}

void TestPanel::aktivasyonYanitlari()
{
    QFETCH(int, durumKodu);
    QFETCH(QByteArray, govde);
    QFETCH(QString, durum);
    QFETCH(QString, hataBasi);
    DenemeSunucusu s;
    s.cevapla("/api/v1/aktivasyon", DenemeSunucusu::sabit(durumKodu, govde));
    qputenv("ZELVOR_PANEL", s.tabanMetni().toUtf8());
    const Json::Deger sonuc = bekle(Panel::aktivasyon());
    QCOMPARE(durumu(sonuc), durum);
    // An empty hataBasi demands more than an empty prefix would: the key must be absent
    // altogether, so a proper answer can be told from a failed one by its keys as well.
    if (!hataBasi.isEmpty())
        QVERIFY2(Panel::alan(sonuc, "hata").startsWith(hataBasi), qPrintable(Panel::alan(sonuc, "hata")));
    else
        QVERIFY(!sonuc.contains("hata"));
}

void TestPanel::aktivasyonFormuVeKimlik()
{
    DenemeSunucusu s;
    s.cevapla("/api/v1/aktivasyon", DenemeSunucusu::sabit(200, R"({"durum":"ok"})"));
    qputenv("ZELVOR_PANEL", s.tabanMetni().toUtf8());
    bekle(Panel::aktivasyon());
    // One request only: an object as the answer ends the attempt, with no repeat and no second
    // base.
    QCOMPARE(s.istekler.size(), 1);
    const DenemeIstegi &i = s.istekler[0];
    QCOMPARE(i.yontem, QByteArray("POST"));
    QCOMPARE(i.yol, QByteArray("/api/v1/aktivasyon"));
    QCOMPARE(i.baslik("User-Agent"), QByteArray("TovarinMasaustu/1.2.1 (mac)"));
    const QUrlQuery form(QString::fromUtf8(i.govde));
    QCOMPARE(form.queryItems().size(), 4);
    // FullyDecoded undoes the percent escapes, so the comparison holds whether or not the
    // separators in the address were escaped in the form.
    QCOMPARE(form.queryItemValue(u"mac"_s, QUrl::FullyDecoded), Kimlik::mac());
    QCOMPARE(form.queryItemValue(u"key"_s), Kimlik::key());
    QCOMPARE(form.queryItemValue(u"belirtec"_s), Kimlik::belirtec());
    QCOMPARE(form.queryItemValue(u"surum"_s), u"mac-1.2.1"_s);
}

void TestPanel::aktivasyonTabanSirasi_data()
{
    QTest::addColumn<QString>("ilk"); // "kapali", "metin", "pasif"
    QTest::addColumn<QString>("durum");
    QTest::addColumn<int>("ikinciyeIstek");
    QTest::newRow("unreachable first: second answers") << u"kapali"_s << u"ok"_s << 1;
    QTest::newRow("non-object first: second answers") << u"metin"_s << u"ok"_s << 1;
    QTest::newRow("object first: second never asked") << u"pasif"_s << u"pasif"_s << 0;
}

void TestPanel::aktivasyonTabanSirasi()
{
    QFETCH(QString, ilk);
    QFETCH(QString, durum);
    QFETCH(int, ikinciyeIstek);
    DenemeSunucusu birinci, ikinci;
    // The first server is started in each row, but in the "kapali" row its address is never handed
    // out, so its answer there does not matter.
    birinci.cevapla({}, DenemeSunucusu::sabit(200, ilk == u"metin" ? "\"ok\"" : R"({"durum":"pasif"})"));
    ikinci.cevapla({}, DenemeSunucusu::sabit(200, R"({"durum":"ok"})"));
    const QString ilkTaban = ilk == u"kapali" ? kapaliTaban() : birinci.tabanMetni();
    // The lambda captures by reference, so it is valid only while this function runs. The order of
    // the list is the order in which the bases are tried.
    Panel::tabanKaynagi([&] { return QStringList{ilkTaban, ikinci.tabanMetni()}; });
    QCOMPARE(durumu(bekle(Panel::aktivasyon())), durum);
    // The count proves what the result alone cannot: with "pasif" first, the second server must
    // have seen no request. A refusal is an answer, and another base must not overrule it.
    QCOMPARE(ikinci.istekler.size(), ikinciyeIstek);
}

void TestPanel::aktivasyonSuresiTumYanita()
{
    // A panel that keeps trickling bytes is cut at 15 s (scaled down here):
    // the result is baglanti_yok with the time-out as its failure.
    DenemeSunucusu s;
    s.cevapla({}, DenemeSunucusu::damla(100000, 10));
    qputenv("ZELVOR_PANEL", s.tabanMetni().toUtf8());
    Ag::sureOlcegiAyarla(0.02); // 15 s -> 300 ms
    const Json::Deger sonuc = bekle(Panel::aktivasyon());
    QCOMPARE(durumu(sonuc), u"baglanti_yok"_s);
    // The text names the nominal 15 s although the wait was 300 ms, so the scale shortens the
    // timer without reaching the message.
    QCOMPARE(Panel::alan(sonuc, "hata"), u"Timed out after 15 s"_s);
}

void TestPanel::mesaj_data()
{
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("metin");
    QTest::newRow("kayitli_degil") << u"kayitli_degil"_s
                                   << u"Cihaz kayıtlı değil ya da KEY eşleşmiyor. MAC + KEY'i panele girin."_s;
    QTest::newRow("pasif") << u"pasif"_s << u"Abonelik pasif. Yöneticinize başvurun."_s;
    QTest::newRow("atanmamis") << u"atanmamis"_s << u"Cihaz kayıtlı ama yayın kaynağı atanmamış."_s;
    QTest::newRow("baglanti_yok") << u"baglanti_yok"_s
                                  << u"Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin."_s;
    // Known states are matched exactly; anything else is quoted as received, which keeps an
    // unknown state readable in the message.
    QTest::newRow("case-sensitive") << u"PASIF"_s << u"Beklenmeyen yanıt: PASIF"_s;
    QTest::newRow("missing") << u"null"_s << u"Beklenmeyen yanıt: null"_s;
}

void TestPanel::mesaj()
{
    QFETCH(QString, durum);
    QFETCH(QString, metin);
    QCOMPARE(Panel::mesaj(durum), metin);
}

void TestPanel::metinHali_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("metin");
    QTest::newRow("text") << QByteArray(R"("abc")") << u"abc"_s;
    QTest::newRow("integer") << QByteArray("42") << u"42"_s;
    QTest::newRow("negative") << QByteArray("-7") << u"-7"_s;
    // A whole number sent as a float loses its fraction, so 5.0 and 5 give the same text, while
    // 2.5 keeps its own.
    QTest::newRow("whole float") << QByteArray("5.0") << u"5"_s;
    QTest::newRow("fraction") << QByteArray("2.5") << u"2.5"_s;
    QTest::newRow("null") << QByteArray("null") << u"null"_s;
    QTest::newRow("bool") << QByteArray("true") << u"true"_s;
}

void TestPanel::metinHali()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, metin);
    QCOMPARE(Panel::metinHali(Panel::cozumle(json)), metin);
}

// Different spellings of one account must give one fingerprint. In the first row the domain loses
// its blanks, the scheme in any case and both slashes, and is lowercased to yayin.ornek.tv:8080;
// the user name loses its blanks; "|" joins the two.
void TestPanel::parmakIzi_data()
{
    QTest::addColumn<QByteArray>("sonuc");
    QTest::addColumn<QString>("iz");
    QTest::newRow("upper scheme, mixed host, port, two slashes, blanks")
        << QByteArray(R"({"domain":" HTTP://Yayin.Ornek.TV:8080// ","username":"  ali  ","password":"x"})")
        << u"yayin.ornek.tv:8080|ali"_s;
    QTest::newRow("same account, bare") << QByteArray(R"({"domain":"yayin.ornek.tv:8080","username":"ali"})")
                                        << u"yayin.ornek.tv:8080|ali"_s;
    QTest::newRow("https") << QByteArray(R"({"domain":"https://a.b/","username":"u"})") << u"a.b|u"_s;
    // Missing fields count as empty here, unlike Panel::alan(), which would give "null" for them.
    QTest::newRow("missing fields") << QByteArray(R"({"durum":"ok"})") << u"|"_s;
    QTest::newRow("numeric user") << QByteArray(R"({"domain":"h","username":123})") << u"h|123"_s;
    // A changed password must not look like another account, or the history would be cleared with
    // it.
    QTest::newRow("password never in it")
        << QByteArray(R"({"domain":"h","username":"u","password":"gizli"})") << u"h|u"_s;
}

void TestPanel::parmakIzi()
{
    QFETCH(QByteArray, sonuc);
    QFETCH(QString, iz);
    QCOMPARE(Hesap::parmakIzi(Panel::cozumle(sonuc)), iz);
}

void TestPanel::hesapDegisince()
{
    auto depo = TercihDeposu::ac(m_dizin.filePath(u"hesap.db"_s));
    HesapDepolari d(depo); // this test's own, not the program's
    // Puts something into each store that the account check may clear, plus a password that it
    // must keep. It is called again after the clearing to show that a repeated check leaves new
    // data alone.
    const auto doldur = [&] {
        d.izleme.konumYaz(u"f1"_s, std::chrono::minutes(5), std::chrono::minutes(90));
        d.duzen.favoriDegis(u"101"_s);
        d.ayar.sonRadyoAyarla(u"7"_s);
        d.ayar.sifreAyarla(u"1234"_s);
    };
    const Json::Deger a = Panel::cozumle(R"({"durum":"ok","domain":"http://a.tv:80","username":"u1"})");
    // Upper case, no scheme, a trailing slash and a leading blank: all of it folds to a.tv:80|u1,
    // the same as a.
    const Json::Deger aYine = Panel::cozumle(R"({"durum":"ok","domain":"A.TV:80/","username":" u1"})");
    const Json::Deger b = Panel::cozumle(R"({"durum":"ok","domain":"http://b.tv:80","username":"u1"})");

    // First sign-in of a fresh installation: only the fingerprint is stored.
    doldur();
    bekle(Hesap::denetle(a, d.depolar(), depo));
    // Kept for the next step, which compares the entry with this text to show that an unchanged
    // account does not alter it. The entry is not the plain fingerprint, so eslesir() is used to
    // match the two.
    const QString saklanan = depo->oku(u"hesap"_s).value_or(QString());
    QVERIFY(Hesap::eslesir(saklanan, u"a.tv:80|u1"_s));
    QVERIFY2(!saklanan.contains(u"a.tv"_s) && !saklanan.contains(u"u1"_s), qPrintable(saklanan));
    QCOMPARE(d.izleme.konumlar().size(), 1);
    QCOMPARE(d.duzen.fav, QStringList{u"101"_s});

    // Same account written differently: nothing is cleared, nothing written.
    bekle(Hesap::denetle(aYine, d.depolar(), depo));
    QCOMPARE(d.izleme.konumlar().size(), 1);
    QCOMPARE(d.ayar.sonRadyo(), u"7"_s);
    QCOMPARE(depo->oku(u"hesap"_s), saklanan);

    // The plain "host|user" of an earlier version: the same account clears
    // nothing and is rewritten as a digest.
    depo->yaz(u"hesap"_s, u"a.tv:80|u1"_s);
    bekle(Hesap::denetle(aYine, d.depolar(), depo));
    QCOMPARE(d.izleme.konumlar().size(), 1);
    QVERIFY(Hesap::eslesir(depo->oku(u"hesap"_s).value_or(QString()), u"a.tv:80|u1"_s));
    QVERIFY(!depo->oku(u"hesap"_s).value_or(QString()).contains(u'|'));

    // Another account: history, layout and last radio go; the password stays;
    // the new fingerprint is stored at once, so the next check clears nothing.
    bekle(Hesap::denetle(b, d.depolar(), depo));
    QVERIFY(d.izleme.konumlar().isEmpty());
    QVERIFY(d.duzen.fav.isEmpty());
    QCOMPARE(d.ayar.sonRadyo(), QString());
    QVERIFY(d.ayar.sifreDogru(u"1234"_s));
    QVERIFY(Hesap::eslesir(depo->oku(u"hesap"_s).value_or(QString()), u"b.tv:80|u1"_s));
    QVERIFY(!Hesap::eslesir(depo->oku(u"hesap"_s).value_or(QString()), u"a.tv:80|u1"_s));
    doldur();
    bekle(Hesap::denetle(b, d.depolar(), depo));
    QCOMPARE(d.izleme.konumlar().size(), 1);

    // What was cleared is on disk, not only in memory.
    depo->bosalt();
    // A second store on the same file sees what has been written out, hence bosalt() on the first
    // one beforehand. The "ayar" entry is JSON text and must still hold the password value that
    // the live store reports.
    const auto yeniden = TercihDeposu::ac(m_dizin.filePath(u"hesap.db"_s));
    QVERIFY(yeniden->oku(u"ayar"_s).value_or(QString()).contains(u"\"sifre\":\"%1\""_s.arg(d.ayar.sifre())));
}

void TestPanel::tamSayi_data()
{
    QTest::addColumn<QString>("metin");
    // No valid row yields -999, so it can stand for an empty result in the comparison.
    QTest::addColumn<qint64>("deger"); // -999 for none
    QTest::newRow("digits") << u"42"_s << qint64(42);
    QTest::newRow("negative") << u"-3"_s << qint64(-3);
    QTest::newRow("plus") << u"+8"_s << qint64(8);
    QTest::newRow("leading zeros") << u"007"_s << qint64(7);
    QTest::newRow("letters") << u"12a"_s << qint64(-999);
    QTest::newRow("fraction") << u"1.5"_s << qint64(-999);
    // Nothing is trimmed: a single blank makes the text invalid, although a sign and leading zeros
    // are accepted.
    QTest::newRow("blank") << u" 1"_s << qint64(-999);
    QTest::newRow("empty") << QString() << qint64(-999);
    QTest::newRow("sign only") << u"-"_s << qint64(-999);
    QTest::newRow("null") << u"null"_s << qint64(-999);
    // Twenty digits exceed the 19-digit maximum of qint64, 9223372036854775807; the result is none
    // instead of a wrapped or capped number.
    QTest::newRow("too large") << u"99999999999999999999"_s << qint64(-999);
    // A digit in the Unicode sense is not enough; only ASCII digits count.
    QTest::newRow("arabic-indic digits") << u"\u0661"_s << qint64(-999);
}

void TestPanel::tamSayi()
{
    QFETCH(QString, metin);
    QFETCH(qint64, deger);
    QCOMPARE(Panel::tamSayi(metin).value_or(-999), deger);
}

QTEST_GUILESS_MAIN(TestPanel)
#include "test_panel.moc"

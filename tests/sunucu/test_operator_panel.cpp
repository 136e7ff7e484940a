// The local operator's panel: sign-in in both modes, messages with read
// receipts and presence, sign-out, the guide fallback and version publication.
#include "istemci.h"
#include "yerel_operator.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

// One operator serves every test here, so devices, messages and events carry over from one to the
// next. Tests that depend on the mode set it themselves instead of relying on the one left behind.
class TestOperatorPanel : public QObject
{
    Q_OBJECT

    YerelOperator m_op{YerelOperator::Secenekler{YerelOperator::Mod::Kayitli}};
    QNetworkAccessManager m_nam;

    QUrl _yol(const QString &y) const { return m_op.panelAdresi().resolved(QUrl(y)); }
    Cevap _panel(const QString &yol, const QUrlQuery &form) { return istek(m_nam, _yol(yol), &form); }

private Q_SLOTS:
    // Each device stands for one sign-in outcome: 02 is accepted, 03 is passive, 04 has no source,
    // and 05 is active but names an account that doesn't exist. Later tests reuse 02 for messages
    // and events.
    void initTestCase()
    {
        QVERIFY(m_op.baslat());
        QVERIFY(m_op.cihazKaydet(u"AA:00:00:00:00:02"_s, u"key2"_s));
        QVERIFY(m_op.cihazKaydet(u"AA:00:00:00:00:03"_s, u"key3"_s, u"pasif"_s));
        QVERIFY(m_op.cihazKaydet(u"AA:00:00:00:00:04"_s, u"key4"_s, u"atanmamis"_s));
        QVERIFY(m_op.cihazKaydet(u"AA:00:00:00:00:05"_s, u"key5"_s, u"aktif"_s, u"olmayan_hesap"_s));
    }

    // A wrong or empty key expects the same answer as an unknown device, and a missing account the
    // same as no assignment. The MAC is matched without regard to case.
    void aktivasyon_data()
    {
        QTest::addColumn<bool>("acik");
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<int>("http");
        QTest::newRow("open mode: any device") << true << u"DE:AD:BE:EF:00:01"_s << u"k"_s << u"ok"_s << 200;
        QTest::newRow("registered, active") << false << u"AA:00:00:00:00:02"_s << u"key2"_s << u"ok"_s << 200;
        QTest::newRow("registered, MAC in lower case")
            << false << u"aa:00:00:00:00:02"_s << u"key2"_s << u"ok"_s << 200;
        QTest::newRow("registered, wrong key")
            << false << u"AA:00:00:00:00:02"_s << u"key9"_s << u"kayitli_degil"_s << 403;
        QTest::newRow("registered, empty key")
            << false << u"AA:00:00:00:00:02"_s << QString() << u"kayitli_degil"_s << 403;
        QTest::newRow("unknown device") << false << u"DE:AD:BE:EF:00:01"_s << u"k"_s << u"kayitli_degil"_s << 403;
        QTest::newRow("passive") << false << u"AA:00:00:00:00:03"_s << u"key3"_s << u"pasif"_s << 403;
        QTest::newRow("no source assigned") << false << u"AA:00:00:00:00:04"_s << u"key4"_s << u"atanmamis"_s << 403;
        QTest::newRow("assigned account missing")
            << false << u"AA:00:00:00:00:05"_s << u"key5"_s << u"atanmamis"_s << 403;
    }

    void aktivasyon()
    {
        QFETCH(bool, acik);
        QFETCH(QString, mac);
        QFETCH(QString, key);
        QFETCH(QString, durum);
        QFETCH(int, http);
        // Chosen again for every row, since the rows share the operator and the first one runs in
        // open mode.
        QVERIFY(m_op.modSec(acik ? YerelOperator::Mod::Demo : YerelOperator::Mod::Kayitli));
        auto c = _panel(u"/api/v1/aktivasyon"_s, kimlikFormu(mac, key, {{u"surum"_s, u"mac-1.2.1"_s}}));
        QCOMPARE(c.durum, http);
        QVERIFY(c.json().isObject());
        const QJsonObject o = c.json().object();
        QCOMPARE(o.value(u"durum"_s).toString(), durum);
        // A refusal must not carry a password. The return keeps refused rows away from the account
        // checks below, which need a full answer.
        if (durum != u"ok"_s) {
            QVERIFY(!o.contains(u"password"_s));
            return;
        }
        // The account handed out opens the stream server at `domain`.
        const QUrl domain(o.value(u"domain"_s).toString());
        QCOMPARE(domain, m_op.panelAdresi());
        // The absolute path replaces whatever path the domain has, and QUrlQuery takes care of
        // encoding the credentials.
        QUrl api = domain.resolved(QUrl(u"/player_api.php"_s));
        QUrlQuery q;
        q.addQueryItem(u"username"_s, o.value(u"username"_s).toString());
        q.addQueryItem(u"password"_s, o.value(u"password"_s).toString());
        api.setQuery(q);
        // A missing or malformed answer turns into an empty object along this chain, so auth reads
        // 0 and the comparison below fails instead of crashing.
        const auto h = istek(m_nam, api).json().object().value(u"user_info"_s).toObject();
        QCOMPARE(h.value(u"auth"_s).toInt(), 1);
        QCOMPARE(h.value(u"username"_s).toString(), u"demo"_s);
    }

    // Sends one message to this device, one to everybody and one to a foreign device, then removes
    // the first two by receipts. The foreign id must not show up in any of the lists.
    void mesajlarOkunanaDekGelir()
    {
        QVERIFY(m_op.modSec(YerelOperator::Mod::Kayitli));
        const QString mac = u"AA:00:00:00:00:02"_s;
        const qint64 ozel = m_op.mesajGonder(mac, u"Bakım"_s, u"Bu gece 02:00'de kısa bir kesinti olacak."_s);
        const qint64 herkes = m_op.mesajGonder(u"*"_s, QString(), u"Herkese: iyi seyirler."_s);
        const qint64 baska = m_op.mesajGonder(u"AA:00:00:00:00:99"_s, u"Başka"_s, u"görünmemeli"_s);
        QVERIFY(ozel > 0 && herkes > 0 && baska > 0);

        // Fetches the device's pending messages and returns their ids in the order received, so
        // the comparisons below check order as well as content.
        auto idler = [&] {
            const auto c = _panel(u"/api/v1/mesajlar"_s, kimlikFormu(mac, u"key2"_s));
            // QCOMPARE leaves the enclosing function with a plain return, which a lambda returning
            // a list can't contain; the inner void lambda gives it a place. A failure is recorded,
            // but idler goes on.
            [&] { QCOMPARE(c.durum, 200); }();
            const auto o = c.json().object();
            [&] { QCOMPARE(o.value(u"durum"_s).toString(), u"ok"_s); }();
            QList<qint64> l;
            for (const auto m : o.value(u"mesajlar"_s).toArray()) {
                const auto mo = m.toObject();
                if (mo.value(u"id"_s).toInteger() == ozel) {
                    [&] { QCOMPARE(mo.value(u"baslik"_s).toString(), u"Bakım"_s); }();
                    [&] {
                        QCOMPARE(mo.value(u"metin"_s).toString(), u"Bu gece 02:00'de kısa bir kesinti olacak."_s);
                    }();
                }
                l << mo.value(u"id"_s).toInteger();
            }
            return l;
        };
        // Kept coming until its receipt arrives.
        QCOMPARE(idler(), (QList<qint64>{ozel, herkes}));
        // The repeated fetch shows that reading the list does not itself mark anything as read.
        QCOMPARE(idler(), (QList<qint64>{ozel, herkes}));
        auto okundu
            = _panel(u"/api/v1/mesaj-okundu"_s, kimlikFormu(mac, u"key2"_s, {{u"id"_s, QString::number(ozel)}}));
        QCOMPARE(okundu.durum, 200);
        QCOMPARE(idler(), (QList<qint64>{herkes}));
        // A receipt for another device's message is refused and changes nothing.
        okundu = _panel(u"/api/v1/mesaj-okundu"_s, kimlikFormu(mac, u"key2"_s, {{u"id"_s, QString::number(baska)}}));
        QCOMPARE(okundu.durum, 404);
        // An id that isn't a number gets the same 404 as a message belonging to another device.
        okundu = _panel(u"/api/v1/mesaj-okundu"_s, kimlikFormu(mac, u"key2"_s, {{u"id"_s, u"abc"_s}}));
        QCOMPARE(okundu.durum, 404);
        // The message for everybody is read per device.
        QVERIFY(
            _panel(u"/api/v1/mesaj-okundu"_s, kimlikFormu(mac, u"key2"_s, {{u"id"_s, QString::number(herkes)}})).durum
            == 200);
        // Empty although the foreign message still has no receipt, since that one was not
        // addressed to this device.
        QCOMPARE(idler(), QList<qint64>{});
    }

    void varlikVeCikisKaydedilir()
    {
        QVERIFY(m_op.modSec(YerelOperator::Mod::Kayitli));
        const QString mac = u"AA:00:00:00:00:02"_s;
        // Taken before the requests and in whole seconds, so an event recorded in the same second
        // still satisfies ">=".
        const qint64 once = QDateTime::currentSecsSinceEpoch();
        QCOMPARE(_panel(u"/api/v1/mesajlar"_s, kimlikFormu(mac, u"key2"_s)).durum, 200);
        QCOMPARE(_panel(u"/api/v1/cikis"_s, kimlikFormu(mac, u"key2"_s)).durum, 200);
        const auto olaylar = m_op.olaylar(mac);
        // At least two, not exactly two: earlier tests have already made requests with this MAC.
        // Only the two newest entries are examined.
        QVERIFY(olaylar.size() >= 2);
        const auto cikis = olaylar.at(0).toObject(); // newest first
        const auto varlik = olaylar.at(1).toObject();
        QCOMPARE(cikis.value(u"tur"_s).toString(), u"cikis"_s);
        QCOMPARE(varlik.value(u"tur"_s).toString(), u"mesajlar"_s);
        for (const auto &o : {cikis, varlik}) {
            QCOMPARE(o.value(u"ua"_s).toString(), QString::fromLatin1(panelUa));
            QVERIFY(o.value(u"zaman"_s).toInteger() >= once);
        }
        // An unknown device is refused with 403, which ends a presence ping;
        // the request is still recorded.
        QCOMPARE(_panel(u"/api/v1/mesajlar"_s, kimlikFormu(u"DE:AD:00:00:00:01"_s, u"x"_s)).durum, 403);
        // Exactly one works because no other test uses this MAC.
        QCOMPARE(m_op.olaylar(u"DE:AD:00:00:00:01"_s).size(), 1);
    }

    // Asks for a window from six hours ago to twelve hours ahead. Channels without a guide must be
    // left out of the answer altogether, not returned with an empty list.
    void rehber()
    {
        QVERIFY(m_op.modSec(YerelOperator::Mod::Demo));
        const qint64 simdi = QDateTime::currentSecsSinceEpoch();
        QJsonArray kanallar;
        // Guide only on the panel; on both; on neither; an unknown channel.
        for (int sid : {DemoKatalog::yalnizPanelRehberli, 1, DemoKatalog::rehbersizKanal, 999})
            kanallar.append(QJsonObject{{u"sid"_s, QString::number(sid)}, {u"epg_id"_s, QString()}, {u"ad"_s, u"K"_s}});
        const auto c = _panel(
            u"/api/v1/epg"_s,
            kimlikFormu(u"DE:AD:BE:EF:00:01"_s, u"k"_s,
                        {{u"kanallar"_s, QString::fromUtf8(QJsonDocument(kanallar).toJson(QJsonDocument::Compact))},
                         {u"bas"_s, QString::number(simdi - 6 * 3600)},
                         {u"son"_s, QString::number(simdi + 12 * 3600)}}));
        QCOMPARE(c.durum, 200);
        const auto programlar = c.json().object().value(u"programlar"_s).toObject();
        // QJsonObject::keys() is sorted, so the result doesn't depend on the order of the request,
        // where channel 1 came second.
        QCOMPARE(programlar.keys(), (QStringList{u"1"_s, u"6"_s}));
        for (const auto &sid : programlar.keys()) {
            const auto l = programlar.value(sid).toArray();
            QVERIFY(l.size() >= 5);
            // Zero means that no programme has been seen yet. Afterwards it holds the end of the
            // previous one: after a programme from 1000 to 1600, the next must begin at 1600.
            qint64 onceki = 0;
            bool simdiki = false;
            for (const auto p : l) {
                const auto o = p.toObject();
                // The type is checked first because toInteger() turns a string into 0, which would
                // blur the cause of a later failure.
                QVERIFY(o.value(u"b"_s).isDouble() && o.value(u"s"_s).isDouble());
                QVERIFY(!o.value(u"t"_s).toString().isEmpty());
                QVERIFY(o.contains(u"a"_s));
                const qint64 b = o.value(u"b"_s).toInteger(), s = o.value(u"s"_s).toInteger();
                QVERIFY(b < s);
                // Overlap with the window is enough. For a window from 100 to 200, a programme
                // from 90 to 110 passes, while one from 80 to 100 fails because it ends as the
                // window opens.
                QVERIFY(s > simdi - 6 * 3600 && b < simdi + 12 * 3600);
                QVERIFY(onceki == 0 || b == onceki); // back to back, in order
                onceki = s;
                // The start is included and the end is not, so at the moment of a change only the
                // new programme counts as current.
                simdiki = simdiki || (b <= simdi && simdi < s);
            }
            QVERIFY(simdiki);
        }
    }

    // Requests channels 1 to 75 in order, so a limit of sixty leaves ids up to 60. The number
    // returned isn't compared with 60, because a channel may have no guide.
    void rehberEnFazlaAltmisKanal()
    {
        QVERIFY(m_op.modSec(YerelOperator::Mod::Demo));
        QJsonArray kanallar;
        for (int sid = 1; sid <= 75; ++sid)
            kanallar.append(QJsonObject{{u"sid"_s, QString::number(sid)}});
        const qint64 simdi = QDateTime::currentSecsSinceEpoch();
        const auto c = _panel(
            u"/api/v1/epg"_s,
            kimlikFormu(u"DE:AD:BE:EF:00:01"_s, u"k"_s,
                        {{u"kanallar"_s, QString::fromUtf8(QJsonDocument(kanallar).toJson(QJsonDocument::Compact))},
                         {u"bas"_s, QString::number(simdi)},
                         {u"son"_s, QString::number(simdi + 3600)}}));
        const auto programlar = c.json().object().value(u"programlar"_s).toObject();
        // Without this check an empty answer would pass, as the loop would have nothing to
        // examine.
        QVERIFY(!programlar.isEmpty());
        for (const auto &sid : programlar.keys())
            QVERIFY(sid.toInt() <= 60);
    }

    // ozetVar says whether a digest is announced and ozetDogru whether it matches the file. The
    // upper-case digest counts as correct because the test lowers its case before comparing; a
    // missing one counts as not matching.
    void surum_data()
    {
        QTest::addColumn<QString>("bicim");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("goreli");
        QTest::addColumn<bool>("ozetVar");
        QTest::addColumn<bool>("ozetDogru");
        QTest::newRow("full") << u"tam"_s << u"*"_s << false << true << true;
        QTest::newRow("digest in upper case") << u"buyuk_harf"_s << u"*"_s << false << true << true;
        QTest::newRow("no digest") << u"ozetsiz"_s << u"*"_s << false << false << false;
        QTest::newRow("wrong digest") << u"yanlis_ozet"_s << u"*"_s << false << true << false;
        QTest::newRow("relative URL") << u"goreli"_s << u"*"_s << true << true << true;
        QTest::newRow("one platform") << u"tam"_s << u"mac-arm"_s << false << true << true;
    }

    // Checks the default version, publishes 1.3.0, verifies the announcement and the file behind
    // it, then withdraws it. The first check of each row depends on the withdrawal made by the row
    // before.
    void surum()
    {
        QFETCH(QString, bicim);
        QFETCH(QString, platform);
        QFETCH(bool, goreli);
        QFETCH(bool, ozetVar);
        QFETCH(bool, ozetDogru);
        auto sor = [&](const QString &p) {
            return istek(m_nam, _yol(u"/api/v1/surum-platform?platform="_s + p)).json().object();
        };
        // By default nothing newer than the program exists.
        QCOMPARE(sor(u"mac-intel"_s).value(u"surum"_s).toString(), u"1.2.1"_s);

        const auto yayin = m_op.surumYayinla(u"1.3.0"_s, bicim, platform);
        QCOMPARE(yayin.value(u"durum"_s).toString(), u"ok"_s);
        const auto o = sor(u"mac-arm"_s);
        QCOMPARE(o.value(u"durum"_s).toString(), u"ok"_s);
        QCOMPARE(o.value(u"surum"_s).toString(), u"1.3.0"_s);
        const QString url = o.value(u"url"_s).toString();
        // The two checks together allow one form per row: a path starting with /dosyalar/, or the
        // full address of this panel followed by it.
        QCOMPARE(url.startsWith(u"/dosyalar/"_s), goreli);
        QCOMPARE(url.startsWith(m_op.panelAdresi().toString() + u"/dosyalar/"_s), !goreli);
        QCOMPARE(o.contains(u"sha256"_s), ozetVar);
        // A version published for mac-arm alone must leave mac-intel on the default.
        if (platform != u"*"_s)
            QCOMPARE(sor(u"mac-intel"_s).value(u"surum"_s).toString(), u"1.2.1"_s);

        // The announced file is real: its size and digest are the announced ones.
        const auto dosya = istek(m_nam, m_op.panelAdresi().resolved(QUrl(url)));
        QCOMPARE(dosya.durum, 200);
        QCOMPARE(dosya.govde.size(), o.value(u"boyut"_s).toInteger());
        const QString ozet
            = QString::fromLatin1(QCryptographicHash::hash(dosya.govde, QCryptographicHash::Sha256).toHex());
        // Compares the outcome of the match with the expected one, so the row with a wrong digest
        // passes only if it differs. An absent digest reads as an empty string, which can't equal
        // 64 hex digits.
        QCOMPARE(o.value(u"sha256"_s).toString().toLower() == ozet, ozetDogru);

        // An empty version withdraws the publication; the next line confirms the return to 1.2.1,
        // which the following row expects.
        QCOMPARE(m_op.surumYayinla(QString(), u"tam"_s, platform).value(u"durum"_s).toString(), u"ok"_s);
        QCOMPARE(sor(u"mac-arm"_s).value(u"surum"_s).toString(), u"1.2.1"_s);
    }

    // Leaves one message read, one unread and one sign-out event, restarts the operator and looks
    // for the same state. The device has a MAC of its own, so earlier receipts don't interfere.
    void kayitlarYenidenBaslatinceKalir()
    {
        QVERIFY(m_op.modSec(YerelOperator::Mod::Kayitli));
        const QString mac = u"AA:00:00:00:00:07"_s;
        QVERIFY(m_op.cihazKaydet(mac, u"key7"_s));
        const qint64 okunan = m_op.mesajGonder(mac, u"Bir"_s, u"okunacak"_s);
        const qint64 bekleyen = m_op.mesajGonder(mac, u"İki"_s, u"bekleyecek"_s);
        QCOMPARE(
            _panel(u"/api/v1/mesaj-okundu"_s, kimlikFormu(mac, u"key7"_s, {{u"id"_s, QString::number(okunan)}})).durum,
            200);
        QCOMPARE(_panel(u"/api/v1/cikis"_s, kimlikFormu(mac, u"key7"_s)).durum, 200);
        // Kept from before the restart, since the stream password handed to devices must stay the
        // same afterwards.
        const QString sifre = m_op.sifre();

        m_op.durdur();
        QVERIFY(m_op.baslat());
        // Registered mode again (the command line's mode), same store.
        QCOMPARE(m_op.sifre(), sifre);
        const auto giris = _panel(u"/api/v1/aktivasyon"_s, kimlikFormu(mac, u"key7"_s)).json().object();
        QCOMPARE(giris.value(u"durum"_s).toString(), u"ok"_s);
        QCOMPARE(giris.value(u"password"_s).toString(), sifre);
        const auto l
            = _panel(u"/api/v1/mesajlar"_s, kimlikFormu(mac, u"key7"_s)).json().object().value(u"mesajlar"_s).toArray();
        QList<qint64> idler;
        for (const auto m : l)
            idler << m.toObject().value(u"id"_s).toInteger();
        // Membership is tested instead of the exact list, as the device may also be given the
        // message sent to everybody in an earlier test.
        QVERIFY(idler.contains(bekleyen));
        QVERIFY(!idler.contains(okunan));
        // All events are searched because the requests made after the restart are newer and push
        // the sign-out away from the front.
        bool cikisVar = false;
        for (const auto o : m_op.olaylar(mac))
            cikisVar = cikisVar || o.toObject().value(u"tur"_s).toString() == u"cikis"_s;
        QVERIFY(cikisVar);
    }

    // The paths aim outside the published folder or at a hidden name, written plainly and with %2F
    // for the slash, so both spellings have to be refused.
    void dosyaYoluKlasordenCikamaz_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::newRow("dot dot") << u"/dosyalar/../operator.sqlite"_s;
        QTest::newRow("encoded dot dot") << u"/dosyalar/..%2Foperator.sqlite"_s;
        QTest::newRow("hidden") << u"/dosyalar/.operator.sqlite"_s;
        QTest::newRow("absolute") << u"/dosyalar/%2Fetc%2Fpasswd"_s;
    }

    void dosyaYoluKlasordenCikamaz()
    {
        QFETCH(QString, yol);
        // Joined as text because resolved() would fold "/dosyalar/../" away before the request was
        // made, and the row would no longer test the folder's own handling.
        const auto c = istek(m_nam, QUrl(m_op.panelAdresi().toString() + yol, QUrl::TolerantMode));
        // Any status but 200 is accepted. The body is checked as well, for the header that opens
        // an SQLite file and for the usual first entry of /etc/passwd.
        QVERIFY(c.durum != 200);
        QVERIFY(!c.govde.contains("SQLite format"));
        QVERIFY(!c.govde.contains("root:"));
    }
};

QTEST_GUILESS_MAIN(TestOperatorPanel)
#include "test_operator_panel.moc"

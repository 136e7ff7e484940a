// The local operator's stream server: every player-API action in the shapes
// the client relies on, the generated catalogue, gzip, and the stream paths'
// credentials and confinement.
#include "istemci.h"
#include "yerel_operator.h"

#include <httplib.h>

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// Drives a running local operator over HTTP and compares its statuses, JSON and raw bytes with
// what is expected. Qt Test calls the private slots in the order they are declared, and a slot
// with a _data partner once for each row. initTestCase starts the operator and reads its user name
// and password; _api builds addresses from them, and _eylem turns an action name into parsed JSON.
// The operator is shared by the tests, so hesapDurumlari, which alters the account's state, has to
// set it back before the later slots run.
class TestOperatorApi : public QObject
{
    Q_OBJECT

    YerelOperator m_op;
    // Kept for the whole run, so its connections can be reused from one test to the next.
    QNetworkAccessManager m_nam;
    // User name and password of the account, empty until initTestCase has run; _api is of no use
    // before that.
    QString m_k, m_s;

    // Puts the account's credentials first and the given pairs after them. A null sifre means the
    // real password, while a password that is empty but not null is sent as it is, which is why
    // the test is isNull and not isEmpty.
    QUrl _api(const QList<QPair<QString, QString>> &p, const QString &sifre = {}) const
    {
        QUrl u = m_op.panelAdresi().resolved(QUrl(u"/player_api.php"_s));
        QUrlQuery q;
        q.addQueryItem(u"username"_s, m_k);
        q.addQueryItem(u"password"_s, sifre.isNull() ? m_s : sifre);
        for (const auto &[a, d] : p)
            q.addQueryItem(a, d);
        u.setQuery(q);
        return u;
    }
    // Sends the action as a GET, with the pairs in ek after it, and returns the parsed body. A
    // body that is not JSON gives a null document, whose object() and array() are empty, so
    // callers see it as missing fields or a wrong count.
    QJsonDocument _eylem(const QString &eylem, const QList<QPair<QString, QString>> &ek = {})
    {
        QList<QPair<QString, QString>> p{{u"action"_s, eylem}};
        p += ek;
        const auto c = istek(m_nam, _api(p));
        // QCOMPARE leaves its function with a bare return, which does not compile in a method that
        // returns a value, so it sits in a void lambda. A mismatch marks the test as failed but
        // leaves only the lambda; the body is still parsed and returned.
        [&] { QCOMPARE(c.durum, 200); }();
        return c.json();
    }
    // True when at least one of the listed letters occurs. Both cases are spelled out because the
    // match is case-sensitive.
    static bool _turkceHarfVar(const QString &s) { return s.contains(QRegularExpression(u"[İıŞşÇçĞğÜüÖö]"_s)); }

private Q_SLOTS:
    // Runs before every other slot; when a check fails here, Qt Test does not run the remaining
    // tests.
    void initTestCase()
    {
        QVERIFY(m_op.baslat());
        m_k = m_op.kullanici();
        m_s = m_op.sifre();
        QVERIFY(!m_k.isEmpty() && m_s.size() >= 12);
    }

    // Five actions with two rows each, plus the empty password: 11 rows.
    void yanlisKimlik_data()
    {
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<QString>("sifre");
        for (const auto &e :
             {u""_s, u"get_live_streams"_s, u"get_vod_streams"_s, u"get_series_info"_s, u"get_short_epg"_s}) {
            QTest::addRow("wrong password, action '%s'", qPrintable(e)) << e << u"demo"_s << u"yanlis"_s;
            QTest::addRow("unknown user, action '%s'", qPrintable(e)) << e << u"kimse"_s << u"x"_s;
        }
        QTest::newRow("empty password") << u"get_live_streams"_s << u"demo"_s << QString(u""_s);
    }

    // Builds its own address because _api always sends m_k as the user, and the rows bring their
    // own user names.
    void yanlisKimlik()
    {
        QFETCH(QString, eylem);
        QFETCH(QString, kullanici);
        QFETCH(QString, sifre);
        QUrl u = m_op.panelAdresi().resolved(QUrl(u"/player_api.php"_s));
        QUrlQuery q;
        q.addQueryItem(u"username"_s, kullanici);
        q.addQueryItem(u"password"_s, sifre);
        // A row with an empty action sends no action parameter at all, rather than one without a
        // value.
        if (!eylem.isEmpty())
            q.addQueryItem(u"action"_s, eylem);
        u.setQuery(q);
        const auto c = istek(m_nam, u);
        QCOMPARE(c.durum, 200);
        // The refusal is in the body, not in the status. Comparing the bytes also rules out
        // further fields, such as account details, beside auth.
        QCOMPARE(c.govde, QByteArray(R"({"user_info":{"auth":0}})"));
    }

    void hesapKaydi()
    {
        const auto c = istek(m_nam, _api({}));
        const auto u = c.json().object().value(u"user_info"_s).toObject();
        QCOMPARE(u.value(u"auth"_s).toInt(), 1);
        QCOMPARE(u.value(u"username"_s).toString(), m_k);
        // Has to be a JSON string; a boolean or a number fails.
        QVERIFY(u.value(u"is_trial"_s).isString());
        // Expiry as text, some weeks ahead.
        const qint64 bitis = u.value(u"exp_date"_s).toString().toLongLong();
        // Also checks the type: toString on a JSON number gives an empty text, which reads as 0
        // and fails the comparison. The margin is 30 days of 86400 seconds, 2592000 in all.
        QVERIFY(bitis > QDateTime::currentSecsSinceEpoch() + 30 * 86400);
    }

    // An action it does not know gets the account record, as classic
    // panels answer.
    void bilinmeyenEylem()
    {
        const QJsonObject o = _eylem(u"get_account_info"_s).object();
        QCOMPARE(o.value(u"user_info"_s).toObject().value(u"username"_s).toString(), m_k);
        QCOMPARE(o.value(u"user_info"_s).toObject().value(u"status"_s).toString(), u"Active"_s);
        QVERIFY(o.value(u"server_info"_s).toObject().contains(u"timezone"_s));
    }

    // Told so, it answers for the account as refused or as not allowed to
    // watch, for every action and for the stream paths.
    void hesapDurumlari_data()
    {
        // The name handed to hesapDurumu; the next column is the text expected back in user_info.
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("status"); // "" for refused credentials
        QTest::newRow("refused") << u"reddedildi"_s << u""_s;
        QTest::newRow("expired") << u"suresi_doldu"_s << u"Expired"_s;
        QTest::newRow("banned") << u"yasakli"_s << u"Banned"_s;
        QTest::newRow("disabled") << u"devre_disi"_s << u"Disabled"_s;
    }
    // Sets the state, asks for four actions and one film, then returns the account to "aktif". The
    // return has to stay after the checks and inside this test, since later tests use the same
    // operator and account.
    void hesapDurumlari()
    {
        QFETCH(QString, durum);
        QFETCH(QString, status);
        QVERIFY(m_op.hesapDurumu(durum));
        for (const QString &e : {u""_s, u"get_live_categories"_s, u"get_live_streams"_s, u"get_vod_streams"_s}) {
            // Three of these actions normally answer with an array. object() on an array is empty,
            // so a list sent in spite of the state fails the comparisons below.
            const QJsonObject u = _eylem(e).object().value(u"user_info"_s).toObject();
            if (status.isEmpty()) {
                // Compares the whole object, so a refused account may get nothing but auth.
                QCOMPARE(u, (QJsonObject{{u"auth"_s, 0}}));
            } else {
                QCOMPARE(u.value(u"auth"_s).toInt(), 1);
                QCOMPARE(u.value(u"status"_s).toString(), status);
            }
        }
        // A film path has no JSON to carry a state, so the four rows all expect the same 403,
        // including those where auth is still 1.
        QCOMPARE(istek(m_nam, m_op.panelAdresi().resolved(QUrl(u"/movie/demo/"_s + m_s + u"/5002.mp4"_s))).durum, 403);
        QVERIFY(m_op.hesapDurumu(u"aktif"_s));
        // An array again, which shows that the state can be undone while the operator runs.
        QVERIFY(_eylem(u"get_live_streams"_s).isArray());
        // An unknown state and an unknown user are both turned down with false.
        QVERIFY(!m_op.hesapDurumu(u"bilinmiyor"_s));
        QVERIFY(!m_op.hesapDurumu(u"aktif"_s, u"kimse"_s));
    }

    // The numbers are exact, so adding or removing a category in the catalogue means changing them
    // here as well.
    void kategoriler_data()
    {
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<int>("sayi");
        QTest::newRow("live") << u"get_live_categories"_s << 6;
        QTest::newRow("vod") << u"get_vod_categories"_s << 6;
        QTest::newRow("series") << u"get_series_categories"_s << 4;
    }

    void kategoriler()
    {
        QFETCH(QString, eylem);
        QFETCH(int, sayi);
        const auto l = _eylem(eylem).array();
        QCOMPARE(l.size(), sayi);
        // Collects the ids to find duplicates: with six categories and one id used twice, the set
        // ends with five entries and the size check fails.
        QSet<QString> idler;
        for (const auto k : l) {
            QVERIFY(k.toObject().value(u"category_id"_s).isString());
            QVERIFY(!k.toObject().value(u"category_name"_s).toString().isEmpty());
            idler.insert(k.toObject().value(u"category_id"_s).toString());
        }
        QCOMPARE(idler.size(), sayi);
    }

    // Reads the categories first, then walks the channels once, checking each against them and
    // counting the kinds and names that are judged after the loop.
    void canliKanallar()
    {
        const auto kategoriler = _eylem(u"get_live_categories"_s).array();
        // Category id to name; a channel whose id is not a key here belongs to a category the
        // client was never told about.
        QHash<QString, QString> katAdi;
        for (const auto k : kategoriler)
            katAdi.insert(k.toObject().value(u"category_id"_s).toString(),
                          k.toObject().value(u"category_name"_s).toString());

        const auto l = _eylem(u"get_live_streams"_s).array();
        int tv = 0, radyo = 0, bosluklu = 0, turkce = 0;
        // For each category id the kinds of station seen in it, true for radio and false for
        // television. A set of just true is a radio-only category; a mixed one holds both values.
        QHash<QString, QSet<bool>> katTurleri;
        for (const auto v : l) {
            const auto o = v.toObject();
            // QVERIFY2 prints the name of the missing field, which the line number alone would not
            // tell inside a loop.
            for (const auto &a :
                 {u"stream_id"_s, u"name"_s, u"stream_icon"_s, u"category_id"_s, u"epg_channel_id"_s, u"stream_type"_s})
                QVERIFY2(o.contains(a), qPrintable(a));
            QVERIFY(o.value(u"category_id"_s).isString());
            QVERIFY(katAdi.contains(o.value(u"category_id"_s).toString()));
            const bool r = o.value(u"stream_type"_s).toString() == u"radio_streams"_s;
            (r ? radyo : tv)++;
            katTurleri[o.value(u"category_id"_s).toString()].insert(r);
            const QString ad = o.value(u"name"_s).toString();
            // Counts names with white space at either end. At least one is required after the
            // loop, so that the catalogue keeps offering this case.
            bosluklu += ad != ad.trimmed();
            turkce += _turkceHarfVar(ad);
        }
        QCOMPARE(tv, DemoKatalog::tvKanalSayisi);
        QCOMPARE(radyo, DemoKatalog::radyoSayisi);
        QVERIFY(bosluklu > 0);
        // The division drops the remainder: with 100 channels, 100 / 3 is 33 and at least 34 names
        // need such a letter.
        QVERIFY(turkce > l.size() / 3);
        // One category holds radio stations only, and one has an adult name.
        int yalnizRadyo = 0;
        for (auto i = katTurleri.cbegin(); i != katTurleri.cend(); ++i)
            yalnizRadyo += i.value() == QSet<bool>{true};
        // Exactly one: a second radio-only category fails as well as none.
        QCOMPARE(yalnizRadyo, 1);
        QVERIFY(katAdi.value(QString::fromLatin1(DemoKatalog::yetiskinKategori)).contains(u"Yetişkin"_s));
        // Fixes which category that is: the one with id 6.
        QCOMPARE(katTurleri.value(u"6"_s), QSet<bool>{true});
        // Each channel's category was found in katAdi above, so equal sizes mean that no category
        // is without a channel.
        QCOMPARE(katTurleri.size(), katAdi.size());
    }

    // Checks the fields of each film and counts two special cases, the Matroska file and the films
    // without a rating.
    void filmler()
    {
        const auto l = _eylem(u"get_vod_streams"_s).array();
        QCOMPARE(l.size(), DemoKatalog::filmSayisi);
        int mkv = 0, puansiz = 0;
        for (const auto v : l) {
            const auto o = v.toObject();
            for (const auto &a : {u"stream_id"_s, u"name"_s, u"stream_icon"_s, u"rating"_s, u"added"_s,
                                  u"category_id"_s, u"container_extension"_s})
                QVERIFY2(o.contains(a), qPrintable(a));
            QVERIFY(o.value(u"added"_s).isString());
            // toLongLong gives 0 for a text that is not a number, so the bound rejects malformed
            // values along with times that are too old.
            QVERIFY(o.value(u"added"_s).toString().toLongLong() > 1'600'000'000);
            QVERIFY(o.value(u"rating"_s).isString());
            mkv += o.value(u"container_extension"_s).toString() == u"mkv"_s;
            // A film counts as unrated in either form, with an empty rating or with the text "0".
            puansiz += o.value(u"rating"_s).toString().isEmpty() || o.value(u"rating"_s).toString() == u"0"_s;
        }
        // The single Matroska film; filmBilgisi expects that extension from ozelFilm.
        QCOMPARE(mkv, 1);
        QVERIFY(puansiz > 0);
    }

    void diziler()
    {
        const auto l = _eylem(u"get_series"_s).array();
        QCOMPARE(l.size(), DemoKatalog::diziSayisi);
        for (const auto v : l) {
            const auto o = v.toObject();
            for (const auto &a :
                 {u"series_id"_s, u"name"_s, u"cover"_s, u"rating"_s, u"last_modified"_s, u"category_id"_s})
                QVERIFY2(o.contains(a), qPrintable(a));
            // A string like the films' added field, not a number.
            QVERIFY(o.value(u"last_modified"_s).isString());
        }
    }

    // sure is the length in seconds the details have to report, and uzanti the file extension.
    void filmBilgisi_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("sure");
        QTest::addColumn<QString>("uzanti");
        QTest::newRow("film with two audio tracks and subtitles") << DemoKatalog::ozelFilm << 90 << u"mkv"_s;
        QTest::newRow("plain film") << DemoKatalog::film << 120 << u"mp4"_s;
    }

    // Asks for one film's details, then for a film that does not exist.
    void filmBilgisi()
    {
        QFETCH(int, id);
        QFETCH(int, sure);
        QFETCH(QString, uzanti);
        const auto o = _eylem(u"get_vod_info"_s, {{u"vod_id"_s, QString::number(id)}}).object();
        const auto bilgi = o.value(u"info"_s).toObject();
        QCOMPARE(bilgi.value(u"duration_secs"_s).toInt(), sure);
        QVERIFY(!bilgi.value(u"plot"_s).toString().isEmpty());
        // The year comes first: "1998-05-01" matches, "01.05.1998" does not.
        QVERIFY(bilgi.value(u"releasedate"_s).toString().contains(QRegularExpression(u"^(19|20)\\d{2}-"_s)));
        // The extension is under movie_data, beside info and not inside it.
        QCOMPARE(o.value(u"movie_data"_s).toObject().value(u"container_extension"_s).toString(), uzanti);
        // An unknown film answers an object without details.
        const auto yok = _eylem(u"get_vod_info"_s, {{u"vod_id"_s, u"99"_s}}).object();
        // Leaves open whether info is absent or an empty array; only an object would be taken for
        // details.
        QVERIFY(!yok.value(u"info"_s).isObject());
    }

    // Uses a series with a tenth season, because season keys are text and "10" sorts between "1"
    // and "2".
    void diziBilgisi()
    {
        const auto o = _eylem(u"get_series_info"_s, {{u"series_id"_s, QString::number(DemoKatalog::onuncuSezonluDizi)}})
                           .object();
        QVERIFY(o.value(u"info"_s).isObject());
        const auto bolumler = o.value(u"episodes"_s).toObject();
        // Keyed by season number, season 10 among them.
        QVERIFY(bolumler.contains(u"1"_s) && bolumler.contains(u"2"_s) && bolumler.contains(u"10"_s));
        // keys() gives that text order, not the order of the seasons, so nothing in the loop
        // depends on which season comes first.
        for (const auto &sezon : bolumler.keys()) {
            const auto l = bolumler.value(sezon).toArray();
            QVERIFY(!l.isEmpty());
            for (const auto b : l) {
                const auto e = b.toObject();
                QVERIFY(e.value(u"id"_s).isString());
                // An episode has to be filed under its own season. toInt gives 0 for a number sent
                // as text, so this also requires a JSON number.
                QCOMPARE(QString::number(e.value(u"season"_s).toInt()), sezon);
                QCOMPARE(e.value(u"info"_s).toObject().value(u"duration_secs"_s).toInt(), 60);
            }
        }
    }

    // Asks for three programmes of channel 1 and checks times, encoding and date texts.
    void kisaRehber()
    {
        const qint64 simdi = QDateTime::currentSecsSinceEpoch();
        const auto l = _eylem(u"get_short_epg"_s, {{u"stream_id"_s, u"1"_s}, {u"limit"_s, u"3"_s}})
                           .object()
                           .value(u"epg_listings"_s)
                           .toArray();
        QCOMPARE(l.size(), 3);
        const auto ilk = l.at(0).toObject();
        // The list starts with the programme on air: it began now or earlier and ends after now.
        // One that ends in this very second no longer counts.
        QVERIFY(ilk.value(u"start_timestamp"_s).toString().toLongLong() <= simdi);
        QVERIFY(ilk.value(u"stop_timestamp"_s).toString().toLongLong() > simdi);
        for (const auto v : l) {
            const auto p = v.toObject();
            // Titles and descriptions are Base64 of UTF-8 text.
            const auto baslik = QByteArray::fromBase64Encoding(p.value(u"title"_s).toString().toLatin1(),
                                                               QByteArray::AbortOnBase64DecodingErrors);
            // With AbortOnBase64DecodingErrors a character outside the alphabet fails the
            // decoding; by default it would be skipped, and a title sent as plain text could go
            // unnoticed.
            QVERIFY(baslik);
            QVERIFY(!QString::fromUtf8(*baslik).isEmpty());
            QVERIFY(QByteArray::fromBase64Encoding(p.value(u"description"_s).toString().toLatin1(),
                                                   QByteArray::AbortOnBase64DecodingErrors));
            // The date texts beside the timestamps are the same moments in local time.
            const auto bas = QDateTime::fromSecsSinceEpoch(p.value(u"start_timestamp"_s).toString().toLongLong());
            // fromSecsSinceEpoch gives local time, so the operator has to write these texts in the
            // time zone this test runs in.
            QCOMPARE(p.value(u"start"_s).toString(), bas.toString(u"yyyy-MM-dd HH:mm:ss"_s));
            const auto son = QDateTime::fromSecsSinceEpoch(p.value(u"stop_timestamp"_s).toString().toLongLong());
            QCOMPARE(p.value(u"end"_s).toString(), son.toString(u"yyyy-MM-dd HH:mm:ss"_s));
        }
    }

    void tumRehber()
    {
        const qint64 simdi = QDateTime::currentSecsSinceEpoch();
        const auto l = _eylem(u"get_simple_data_table"_s, {{u"stream_id"_s, u"1"_s}})
                           .object()
                           .value(u"epg_listings"_s)
                           .toArray();
        QVERIFY(l.size() > 20);
        // Start values that the first entry replaces. The size check above guarantees that there
        // is one.
        qint64 enErken = LLONG_MAX, enGec = 0;
        for (const auto v : l) {
            enErken = qMin(enErken, v.toObject().value(u"start_timestamp"_s).toString().toLongLong());
            enGec = qMax(enGec, v.toObject().value(u"stop_timestamp"_s).toString().toLongLong());
        }
        // The guide has to reach back more than 43200 seconds and, in the next check, forward more
        // than 172800.
        QVERIFY(enErken < simdi - 12 * 3600); // past days
        QVERIFY(enGec > simdi + 2 * 86400);   // next days
        // These channels have no guide on the stream server.
        for (int k : {DemoKatalog::yalnizPanelRehberli, DemoKatalog::rehbersizKanal}) {
            const QString sid = QString::number(k);
            // Both guide actions have to come back empty. An answer without epg_listings reads as
            // an empty array too.
            QCOMPARE(_eylem(u"get_simple_data_table"_s, {{u"stream_id"_s, sid}})
                         .object()
                         .value(u"epg_listings"_s)
                         .toArray()
                         .size(),
                     0);
            QCOMPARE(
                _eylem(u"get_short_epg"_s, {{u"stream_id"_s, sid}}).object().value(u"epg_listings"_s).toArray().size(),
                0);
        }
    }

    // Runs two more operators beside m_op. The one given 1 has to produce the same lists as m_op,
    // which is built with defaults, and the one given 2 different ones.
    void ayniTohumAyniKatalog()
    {
        YerelOperator ayni({YerelOperator::Mod::Demo, 1});
        YerelOperator baska({YerelOperator::Mod::Demo, 2});
        QVERIFY(ayni.baslat());
        QVERIFY(baska.baslat());
        auto govde = [&](YerelOperator &op, const QString &eylem) {
            QUrl u = op.panelAdresi().resolved(QUrl(u"/player_api.php"_s));
            // The password comes from the operator being asked, since _api would fill in the one
            // of m_op.
            u.setQuery(u"username=demo&password="_s + op.sifre() + u"&action="_s + eylem);
            // Image addresses carry the operator's own port.
            const QByteArray koken = op.panelAdresi().toString().replace(u"/"_s, u"\\/"_s).toUtf8();
            // The JSON writes each slash as \/, so koken is escaped the same way before the
            // search. Without the replacement, equal catalogues would still differ in the port of
            // their image addresses.
            return istek(m_nam, u).govde.replace(koken, "KOKEN");
        };
        // Each of the three lists has to differ for the other number, not just one of them.
        for (const auto &e : {u"get_live_streams"_s, u"get_vod_streams"_s, u"get_series"_s}) {
            QCOMPARE(govde(ayni, e), govde(m_op, e));
            QVERIFY(govde(baska, e) != govde(m_op, e));
        }
    }

    // Uses httplib for the raw exchange, because Qt unpacks gzip by itself and the compressed
    // bytes would not be seen.
    void gzipIstenince()
    {
        httplib::Client c(m_op.panelAdresi().host().toStdString(), m_op.panelAdresi().port());
        // Keeps the body as it came over the wire; the signature check below needs the packed
        // bytes.
        c.set_decompress(false);
        // httplib wants the path and query alone, as host and port were given to the client.
        const std::string yol = _api({{u"action"_s, u"get_live_streams"_s}})
                                    .toString(QUrl::RemoveScheme | QUrl::RemoveAuthority)
                                    .toStdString();
        const auto duz = c.Get(yol);
        const auto sikisik = c.Get(yol, {{"Accept-Encoding", "gzip, deflate"}});
        QVERIFY(duz && sikisik);
        QVERIFY(!duz->has_header("Content-Encoding"));
        QCOMPARE(sikisik->get_header_value("Content-Encoding"), std::string("gzip"));
        // The two bytes that open a gzip stream. Where char is signed, 0x8b would read as -117 and
        // never equal 139, hence the casts.
        QVERIFY(sikisik->body.size() > 2 && static_cast<unsigned char>(sikisik->body[0]) == 0x1f
                && static_cast<unsigned char>(sikisik->body[1]) == 0x8b);
        // Less than a third of the plain size: 30000 bytes have to shrink below 10000.
        QVERIFY(sikisik->body.size() < duz->body.size() / 3);
        // Qt's client asks for gzip by itself and gets the same document.
        QCOMPARE(istek(m_nam, _api({{u"action"_s, u"get_live_streams"_s}})).govde,
                 QByteArray::fromStdString(duz->body));
    }

    // The test puts m_s in place of "@". Wrong credentials expect 403; right ones with an item
    // that does not exist expect 404, so the two causes stay apart.
    void yayinYollariKimlikIster_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<int>("durum");
        QTest::newRow("live, wrong password") << u"/live/demo/yanlis/1.ts"_s << 403;
        QTest::newRow("live HLS, wrong password") << u"/live/demo/yanlis/1.m3u8"_s << 403;
        // Segments ask for credentials themselves and do not rely on the playlist having been
        // refused.
        QTest::newRow("HLS segment, wrong password") << u"/live/demo/yanlis/1/seg_00001.ts"_s << 403;
        QTest::newRow("movie, wrong password") << u"/movie/demo/yanlis/5002.mp4"_s << 403;
        QTest::newRow("episode, unknown user") << u"/series/kimse/x/81020101.mp4"_s << 403;
        QTest::newRow("live, unknown channel") << u"/live/demo/@/9999.ts"_s << 404;
        // Film 5002 exists as mp4, so the extension has to match as well as the id.
        QTest::newRow("movie, wrong extension") << u"/movie/demo/@/5002.mkv"_s << 404;
        QTest::newRow("episode, unknown id") << u"/series/demo/@/81020199.mp4"_s << 404;
    }

    void yayinYollariKimlikIster()
    {
        QFETCH(QString, yol);
        QFETCH(int, durum);
        const auto c = istek(m_nam, m_op.panelAdresi().resolved(QUrl(yol.replace(u"@"_s, m_s))));
        QCOMPARE(c.durum, durum);
        // The body has to stay short, so a refusal cannot come with media data.
        QVERIFY(c.govde.size() < 100);
    }

    // The rows carry the right password, so a refusal is due to the path and not to the account.
    // %2F is an encoded slash: it stays inside one path segment until the server decodes it.
    void yayinYoluKlasordenCikamaz_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::newRow("movie dot dot") << u"/movie/demo/@/../../../../etc/passwd"_s;
        QTest::newRow("movie encoded") << u"/movie/demo/@/..%2F..%2Fveri%2Foperator.sqlite"_s;
        QTest::newRow("segment encoded") << u"/live/demo/@/1/..%2F..%2F..%2Ffilm.mp4"_s;
        QTest::newRow("segment dot dot") << u"/live/demo/@/1/../../../../film.mp4"_s;
        QTest::newRow("series absolute") << u"/series/demo/@/%2Fetc%2Fpasswd"_s;
    }

    void yayinYoluKlasordenCikamaz()
    {
        QFETCH(QString, yol);
        // A raw client: the request line goes out exactly as written.
        httplib::Client c(m_op.panelAdresi().host().toStdString(), m_op.panelAdresi().port());
        const auto r = c.Get(yol.replace(u"@"_s, m_s).toStdString());
        // Some answer has to arrive; a dropped connection does not pass.
        QVERIFY(r);
        // Does not fix the kind of refusal, only that neither a whole file nor a range of one is
        // delivered.
        QVERIFY(r->status != 200 && r->status != 206);
        // Looks at the content too, in case a file's text arrives under an error status. An SQLite
        // database begins with the words searched for next.
        QVERIFY(r->body.find("root:") == std::string::npos);
        QVERIFY(r->body.find("SQLite format") == std::string::npos);
    }

    // anahtar is the field holding the image address, which has another name for series than for
    // channels and films.
    void resimler_data()
    {
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<QString>("anahtar");
        QTest::newRow("channel logos") << u"get_live_streams"_s << u"stream_icon"_s;
        QTest::newRow("movie posters") << u"get_vod_streams"_s << u"stream_icon"_s;
        QTest::newRow("series covers") << u"get_series"_s << u"cover"_s;
    }

    void resimler()
    {
        QFETCH(QString, eylem);
        QFETCH(QString, anahtar);
        QStringList adresler;
        int bos = 0;
        for (const auto v : _eylem(eylem).array()) {
            const QString a = v.toObject().value(anahtar).toString();
            // The comma expression ends in 0 so that both branches of the conditional have type
            // int; its result is not used.
            a.isEmpty() ? ++bos : (adresler << a, 0);
        }
        // Most items have an image, some none.
        QVERIFY(bos > 0);
        // More items with an image than without, for example 20 against 10. It also means the list
        // is not empty, which first() and last() below require.
        QVERIFY(adresler.size() > bos);
        for (const auto &a : {adresler.first(), adresler.last()}) {
            // Allows 70 seconds instead of the 10 that istek waits by default.
            const auto c = istek(m_nam, QUrl(a), nullptr, 70000);
            QCOMPARE(c.durum, 200);
            QCOMPARE(c.baslik("content-type"), QByteArray("image/png"));
            // The eight-byte signature of PNG files, so the content type is backed by the data.
            QVERIFY(c.govde.startsWith("\x89PNG\r\n\x1a\n"));
        }
        QCOMPARE(istek(m_nam, m_op.panelAdresi().resolved(QUrl(u"/resim/film/1.png"_s))).durum, 404);
    }

    // Compares ranges of a film with the same bytes of the file on disk.
    void filmAralikIstegi()
    {
        // The file may not be read before the media are ready, otherwise there is nothing to
        // compare with.
        QVERIFY(m_op.medyaBekle());
        QFile f(m_op.medyaDizini() + u"/film.mp4"_s);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray dosya = f.readAll();
        const QUrl u = m_op.panelAdresi().resolved(QUrl(u"/movie/demo/"_s + m_s + u"/5002.mp4"_s));
        const auto c = istek(m_nam, u, nullptr, 10000, {{"Range", "bytes=1000-1999"}});
        QCOMPARE(c.durum, 206);
        // The number after the slash is the size of the whole file, not of the part sent.
        QCOMPARE(c.baslik("content-range"), QByteArray("bytes 1000-1999/") + QByteArray::number(dosya.size()));
        // Both ends of a byte range are included, so 1000-1999 is 1000 bytes starting at offset
        // 1000.
        QCOMPARE(c.govde, dosya.mid(1000, 1000));
        // A range without a start counts from the end: the last 500 bytes.
        const auto sonu = istek(m_nam, u, nullptr, 10000, {{"Range", "bytes=-500"}});
        QCOMPARE(sonu.durum, 206);
        QCOMPARE(sonu.govde, dosya.right(500));
    }
};

// Creates a QCoreApplication without a GUI, which is enough for the event loop in istek.
QTEST_GUILESS_MAIN(TestOperatorApi)
#include "test_operator_api.moc"

// The radio screen's view offscreen, in Turkish and English, over a small
// catalogue served on loopback and the fake player: the header, the three
// columns and the now-playing box show their texts; keys and clicks in the
// window reach the controller; an account without radio shows only its
// notice. The pictures are kept in the build folder (gorunumler/).
#include "ayar.h"
#include "bekle.h"
#include "deneme_sunucusu.h"
#include "dil.h"
#include "gezgin.h"
#include "gorunen_metinler.h"
#include "json.h"
#include "main.h"
#include "radyo.h"
#include "sahte_oynatici.h"
#include "tercihler.h"
#include "veri.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// Answers get_live_streams. The TV channel is always there, in category 1; with `radyolu` 16
// stations follow it: 501 and 502 in category 2, 601 to 614 in category 3. The tests count on this
// order: 610 comes after the two news stations as the tenth music station, so its index is 11.
QByteArray kanalJson(bool radyolu)
{
    Json::Deger l = Json::Deger::array();
    const auto ekle = [&l](int sid, const QString &ad, const char *kat, bool radyo) {
        Json::Deger k = Json::Deger::object();
        k["name"] = Json::stdMetin(ad);
        k["stream_type"] = radyo ? "radio_streams" : "live";
        k["stream_id"] = sid;
        k["stream_icon"] = "";
        k["epg_channel_id"] = "";
        k["category_id"] = kat;
        l.push_back(std::move(k));
    };
    ekle(1, u"Kanal 1"_s, "1", false);
    if (radyolu) {
        ekle(501, u"Haber FM"_s, "2", true);
        ekle(502, u"Radyo Gündem"_s, "2", true);
        for (int i = 1; i <= 14; ++i)
            ekle(600 + i, u"Müzik Radyosu %1"_s.arg(i), "3", true);
    }
    return Json::yaz(l);
}

} // namespace

class TestRadyoGorunum : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dizin;
    DenemeSunucusu m_sunucu;
    QQmlApplicationEngine m_motor;
    QQuickWindow *m_pencere = nullptr;
    Ayar m_ayar;
    // Read by the server's handler when a request arrives, not when the handler is registered, so
    // one handler serves both kinds of account.
    bool m_radyolu = true;
    // The screen is built on this catalogue, so it must be replaced or dropped only once no screen
    // is shown; cleanup keeps that order.
    std::unique_ptr<Veri> m_veri;
    // Turns null by itself when the player is destroyed, which is how cleanup knows that it is
    // gone.
    QPointer<SahteOynatici> m_oynatici;

    // Loads a fresh catalogue from the loopback server with a hand-made sign-in answer. The
    // reference holds until cleanup or the next call.
    Veri &katalog(bool radyolu)
    {
        // Set before the load below, which makes the server ask for it.
        m_radyolu = radyolu;
        m_veri = std::make_unique<Veri>(m_ayar);
        Veri *v = m_veri.get();
        Json::Deger giris = Json::Deger::object();
        giris["durum"] = "ok";
        giris["domain"] = Json::stdMetin(m_sunucu.tabanMetni());
        giris["username"] = "kullanici";
        giris["password"] = "sifre";
        // The server lives in this same thread; the nested event loop of bekle lets it answer
        // while the load waits.
        bekle(v->yukle(giris));
        return *v;
    }

    // Shows a radio screen as the only one. Its player factory runs when the screen asks for a
    // player, so m_oynatici stays null until a station is started, then points to the latest one.
    RadyoEkran *ac(Veri &veri)
    {
        auto *e = new RadyoEkran(veri, m_ayar, [this](const OynaticiIstegi &istek, QObject *ust) {
            auto *o = new SahteOynatici(istek, ust);
            m_oynatici = o;
            return o;
        });
        Gezgin::ortak().yenidenKur({e});
        QTest::qWait(400); // the view is built and the fade is over
        return e;
    }

    // The path is relative to the working directory. The result of the save is not checked, so the
    // pictures are for looking at and decide no test.
    void kaydet(const QString &ad)
    {
        QDir().mkpath(u"gorunumler"_s);
        m_pencere->grabWindow().save(u"gorunumler/radyo_%1.png"_s.arg(ad));
    }

    QStringList metinler() { return gorunenMetinler(m_pencere->contentItem()); }

    // The texts `turkce` in the language of the test row.
    static QStringList cevir(const QStringList &turkce, const QStringList &argumanlar = {})
    {
        // Each text gets the same arguments, so a text with a placeholder goes in a call of its
        // own: "{0} istasyon" with "16".
        QStringList l;
        for (const QString &t : turkce)
            l << Dil::cevir(t, argumanlar);
        return l;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dizin.isValid());
        TercihDeposu::varsayilanDosyaAyarla(m_dizin.filePath(u"t.sqlite"_s));
        m_sunucu.cevapla("/player_api.php", [this](const DenemeIstegi &i, QTcpSocket *s) {
            // The server picks a handler by path alone, and both catalogue requests share one
            // path; the action in the query tells them apart.
            const QString eylem = QUrlQuery(QUrl(QString::fromUtf8(i.yol)).query()).queryItemValue(u"action"_s);
            if (eylem == u"get_live_categories")
                DenemeSunucusu::yanitYaz(
                    s, 200,
                    R"([{"category_id":"1","category_name":"Ulusal"},{"category_id":"2","category_name":"Haber Radyoları"},{"category_id":"3","category_name":"Müzik"}])");
            else if (eylem == u"get_live_streams")
                DenemeSunucusu::yanitYaz(s, 200, kanalJson(m_radyolu));
            else
                DenemeSunucusu::yanitYaz(s, 200, "[]");
        });
        ekranlariBagla();
        m_pencere = pencereyiGoster(m_motor);
        QVERIFY(m_pencere);
    }

    void cleanupTestCase() { Gezgin::ortak().yenidenKur({}); }

    void cleanup()
    {
        // The order matters: the screen goes first, then its player, and only then the catalogue
        // they were built on.
        Gezgin::ortak().yenidenKur({});
        QTRY_VERIFY(m_oynatici.isNull());
        m_veri.reset();
    }

    // One row per language; istasyonsuz uses the same rows.
    void ekran_data()
    {
        QTest::addColumn<QString>("dil");
        QTest::newRow("tr") << u"tr"_s;
        QTest::newRow("en") << u"en"_s;
    }
    void ekran()
    {
        QFETCH(QString, dil);
        Dil::kur(dil);
        Veri &veri = katalog(true);
        // Must come before the screen is opened, which selects the station stored here.
        m_ayar.sonRadyoAyarla(u"610"_s);
        RadyoEkran *e = ac(veri);

        // Only the program's own texts are translated; category and station names come from the
        // server and stay the same in both languages. The count is 16 because "Kanal 1" is no
        // station.
        const QStringList acilista
            = cevir({u"Radyo"_s, u"Tümü"_s, u"Bir istasyon seçin"_s, u"Enter ya da tıklayarak çalın"_s})
            + cevir({u"{0} istasyon"_s}, {u"16"_s}) + QStringList{u"Haber Radyoları"_s, u"Müzik"_s, u"Haber FM"_s};
        // Null when every expected text is shown; otherwise it serves as the failure message.
        const QString eksik = eksikMetin(acilista, metinler());
        QVERIFY2(eksik.isNull(), qPrintable(eksik));
        // The last station (row 12 of "Tümü") is selected and scrolled into view.
        QCOMPARE(e->istasyonIndeks(), 11);
        QTRY_VERIFY(metinler().contains(u"Müzik Radyosu 10"_s));
        kaydet(dil + u"_acilis"_s);

        // Keys in the window reach the screen: Enter plays the selection.
        m_pencere->requestActivate();
        QTest::keyClick(m_pencere, Qt::Key_Return);
        // The station counts as the playing one at once, while the fake player is still opening;
        // "Çalıyor" is awaited only after acilisBitir.
        QCOMPARE(e->calanSid(), u"610"_s);
        m_oynatici->acilisBitir();
        QTRY_VERIFY(metinler().contains(Dil::cevir(u"Çalıyor"_s)));
        QVERIFY(metinler().contains(u"Müzik Radyosu 10"_s));
        kaydet(dil + u"_caliyor"_s);

        // The category column, then a category without "Tümü"'s stations.
        QTest::keyClick(m_pencere, Qt::Key_Left);
        QTest::keyClick(m_pencere, Qt::Key_Down);
        QVERIFY(e->katOdakta());
        // The list is searched for whole texts, so "Müzik Radyosu 10", still playing, does not
        // count as "Müzik Radyosu 1".
        QTRY_VERIFY(!metinler().contains(u"Müzik Radyosu 1"_s));
        // The focus is still in the category column: Space pauses from there too.
        QTest::keyClick(m_pencere, Qt::Key_Space);
        QTRY_VERIFY(metinler().contains(Dil::cevir(u"Duraklatıldı"_s)));
        kaydet(dil + u"_duraklatildi"_s);
    }

    // A click on a station row starts it.
    void tiklama()
    {
        Dil::kur(u"tr"_s);
        Veri &veri = katalog(true);
        // No remembered station, so index 1 at the end can be put down to the click.
        m_ayar.sonRadyoAyarla({});
        RadyoEkran *e = ac(veri);
        QQuickItem *satir = nullptr;
        // Depth-first search for the item whose text is the station's name; it stops going deeper
        // once found. A std::function, because the lambda calls itself.
        const std::function<void(QQuickItem *)> ara = [&](QQuickItem *oge) {
            if (oge->property("text").toString() == u"Radyo Gündem")
                satir = oge;
            for (QQuickItem *c : oge->childItems())
                if (!satir)
                    ara(c);
        };
        ara(m_pencere->contentItem());
        QVERIFY(satir);
        // Scene coordinates are the window's coordinates, which mouseClick expects.
        const QPointF orta = satir->mapToScene(QPointF(satir->width() / 2, satir->height() / 2));
        QTest::mouseClick(m_pencere, Qt::LeftButton, {}, orta.toPoint());
        QCOMPARE(e->calanSid(), u"502"_s);
        QCOMPARE(e->istasyonIndeks(), 1);
    }

    void istasyonsuz_data() { ekran_data(); }
    // The server still lists the radio categories here, but its only stream is the TV channel: the
    // notice depends on stations, not on categories.
    void istasyonsuz()
    {
        QFETCH(QString, dil);
        Dil::kur(dil);
        Veri &veri = katalog(false);
        ac(veri);
        const QStringList gorulen = metinler();
        QVERIFY2(gorulen.contains(Dil::cevir(u"Bu hesapta radyo istasyonu yok"_s)), qPrintable(gorulen.join(u" | "_s)));
        QVERIFY(!gorulen.contains(Dil::cevir(u"Bir istasyon seçin"_s)));
        kaydet(dil + u"_istasyonsuz"_s);
    }
};

QTEST_MAIN(TestRadyoGorunum)
#include "test_radyo_gorunum.moc"

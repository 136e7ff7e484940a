// The radio screen's controller over a small catalogue served on loopback,
// with the fake player and an injected clock: the category and station
// lists with the adult rule, the last station on opening, the key map in
// both columns, wrap-around, the reconnection schedule, volume and muting,
// what is saved, scrolling into view and closing.
#include "ayar.h"
#include "bekle.h"
#include "deneme_sunucusu.h"
#include "dil.h"
#include "ekran_destegi.h"
#include "gecici_depo.h"
#include "gezgin.h"
#include "json.h"
#include "radyo.h"
#include "saat.h"
#include "sahte_oynatici.h"
#include "sahte_uyku.h"
#include "veri.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One key as the view forwards it.
struct Tus {
    // UTF-8 text, because the names hold Turkish letters; compare it through QString::fromUtf8, as
    // tusBul() does.
    const char *ad;
    // The key code and modifiers travel as plain ints, the form in which bas() hands them to the
    // screen.
    int kod;
    int degistirici;
};

// Every key of the screen's map, and a few it must leave to the window.
const Tus tumTuslar[] = {
    {"Yukarı", Qt::Key_Up, 0},
    {"Aşağı", Qt::Key_Down, 0},
    {"Sol", Qt::Key_Left, 0},
    {"Sağ", Qt::Key_Right, 0},
    {"Enter", Qt::Key_Return, 0},
    {"TuşTakımıEnter", Qt::Key_Enter, Qt::KeypadModifier},
    {"Escape", Qt::Key_Escape, 0},
    {"Backspace", Qt::Key_Backspace, 0},
    {"Space", Qt::Key_Space, 0},
    {"OynatDuraklat", Qt::Key_MediaTogglePlayPause, 0},
    {"Oynat", Qt::Key_MediaPlay, 0},
    {"PageDown", Qt::Key_PageDown, 0},
    {"SonrakiParça", Qt::Key_MediaNext, 0},
    {"PageUp", Qt::Key_PageUp, 0},
    {"ÖncekiParça", Qt::Key_MediaPrevious, 0},
    {"+", Qt::Key_Plus, 0},
    {"Shift++", Qt::Key_Plus, Qt::ShiftModifier},
    {"TuşTakımı+", Qt::Key_Plus, Qt::KeypadModifier},
    {"=", Qt::Key_Equal, 0},
    {"-", Qt::Key_Minus, 0},
    {"TuşTakımı-", Qt::Key_Minus, Qt::KeypadModifier},
    {"M", Qt::Key_M, 0},
    {"Ctrl+M", Qt::Key_M, Qt::ControlModifier},
    {"A", Qt::Key_A, 0},
    {"Tab", Qt::Key_Tab, 0},
    {"F11", Qt::Key_F11, 0},
};

// Looks a key up by the name used in the data tables. An unknown name stops the whole run instead
// of failing one row, so a misspelt step cannot pass as a key the screen ignored.
const Tus &tusBul(const QString &ad)
{
    for (const Tus &t : tumTuslar) {
        if (QString::fromUtf8(t.ad) == ad)
            return t;
    }
    qFatal("bilinmeyen tuş");
    // Not reached, since qFatal() ends the program; it is there to give the function a return
    // value on this path.
    return tumTuslar[0];
}

// Presses one named key and returns whether the screen took it, which is what tusHaritasi()
// compares with "alindi". The last argument of tus() is false for each press made here.
bool bas(RadyoEkran *e, const QString &ad)
{
    const Tus &t = tusBul(ad);
    return e->tus(t.kod, t.degistirici, false);
}

// Reduces stations to their ids in list order, so that one comparison checks both the content and
// the order of a list.
QStringList sidler(const QList<Kanal> &l)
{
    QStringList s;
    for (const Kanal &k : l)
        s << k.sid;
    return s;
}

// Counts the open commands in the fake player's log. The space after "ac" belongs to the prefix
// and keeps out a longer command word that merely begins with the same two letters.
int acilisSayisi(const SahteOynatici *o)
{
    int n = 0;
    for (const QString &k : o->komutlar) {
        if (k.startsWith(u"ac "))
            ++n;
    }
    return n;
}

} // namespace

// The fixture: one loopback server, settings store and catalogue live for the whole run, while
// each test opens its own screen through ac(). init() puts the settings and the clock back, and
// cleanup() waits until the screen and its player are gone, so no test sees what another left
// behind.
class TestRadyo : public QObject
{
    Q_OBJECT

    DenemeSunucusu m_sunucu;
    GeciciDepo m_depo;
    // Declared after the store and before the catalogue. Members are destroyed in reverse order,
    // so the catalogue, which is built on these settings, goes first.
    Ayar m_ayar;
    std::unique_ptr<Veri> m_veri;
    // The clock the whole program reads through Saat; a test moves time by assigning to it. It has
    // to stay above m_uyku, whose initializer uses it, because members are initialized in the
    // order of their declaration.
    QDateTime m_simdi;
    SahteUyku m_uyku{m_simdi};
    // QPointers, since neither object belongs to the test: they turn null when the player or the
    // screen is deleted, and cleanup() waits for exactly that.
    QPointer<SahteOynatici> m_oynatici;
    QPointer<RadyoEkran> m_ekran;
    // The answers the server gives at the moment. The handler reads them on each request, so
    // changing one changes what the next katalog() loads.
    QByteArray m_kategoriJson, m_kanalJson;

    // Builds the category answer as JSON from pairs of id and name, in the order given.
    static QByteArray kategoriler(const QList<std::pair<const char *, const char *>> &tanimlar)
    {
        Json::Deger l = Json::Deger::array();
        for (const auto &[id, ad] : tanimlar) {
            Json::Deger k = Json::Deger::object();
            k["category_id"] = id;
            k["category_name"] = ad;
            l.push_back(std::move(k));
        }
        return Json::yaz(l);
    }

    // sid, name, category, radio or TV.
    static QByteArray kanallar(const QList<std::tuple<QString, QString, QString, bool>> &tanimlar)
    {
        Json::Deger l = Json::Deger::array();
        for (const auto &[sid, ad, kat, radyo] : tanimlar) {
            Json::Deger k = Json::Deger::object();
            k["name"] = Json::stdMetin(ad);
            // The field that separates radio from television: channel 101 is written as "live" and
            // therefore does not appear among the radio stations.
            k["stream_type"] = radyo ? "radio_streams" : "live";
            // Written as a number, so the sids in the test data must be digits; toInt() would turn
            // other text into 0. The screen gives them back as text, and the tests compare them as
            // text.
            k["stream_id"] = sid.toInt();
            k["stream_icon"] = "";
            k["epg_channel_id"] = "";
            k["category_id"] = Json::stdMetin(kat);
            l.push_back(std::move(k));
        }
        return Json::yaz(l);
    }

    // A catalogue store filled from the loopback server's current answers.
    std::unique_ptr<Veri> katalog()
    {
        auto v = std::make_unique<Veri>(m_ayar);
        // A login made by hand instead of by a login request. The server's address, the name and
        // the password come back in the stream address that acilis() checks.
        Json::Deger giris = Json::Deger::object();
        giris["durum"] = "ok";
        giris["domain"] = Json::stdMetin(m_sunucu.tabanMetni());
        giris["username"] = "kullanici";
        giris["password"] = "sifre";
        // The load has to be over before this returns: istasyonsuzHesap() puts the usual channel
        // answer back straight after the call.
        bekle(v->yukle(giris));
        return v;
    }

    // Opens the radio screen as the top of a fresh screen stack, over the given catalogue or, for
    // null, the shared one. Whatever the test wants the screen to find on opening, such as the
    // last station or the volume, must be set before this call. A second call replaces the stack
    // and moves m_ekran and m_oynatici to the new screen and player.
    RadyoEkran *ac(Veri *veri = nullptr)
    {
        auto *e = new RadyoEkran(
            *(veri ? veri : m_veri.get()), m_ayar,
            [this](const OynaticiIstegi &istek, QObject *ust) {
                // The screen asks for its player through this function, so the fake takes the real
                // one's place. The fake keeps the request it was made with, and acilis() reads it
                // there.
                auto *o = new SahteOynatici(istek, ust);
                m_oynatici = o;
                return o;
            },
            nullptr, m_uyku.uyku());
        // The empty screen lies underneath so that closing the radio screen still leaves one on
        // the stack.
        Gezgin::ortak().yenidenKur({new BosEkran, e});
        m_ekran = e;
        return e;
    }

    // The row of a category by id, or -1 if the screen does not show it. Rows shift with the adult
    // rule, so the tests look the row up rather than writing it down.
    int katYeri(const RadyoEkran *e, const QString &id) const
    {
        for (int i = 0; i < e->kategoriler().size(); ++i) {
            if (e->kategoriler()[i].id == id)
                return i;
        }
        return -1;
    }

    // The stored settings document, as written.
    Json::Deger kayitli() { return Json::oku(m_depo.depo()->oku(u"ayar"_s).value_or(u"{}"_s)); }

    // The screen of the key table: "Müzik 1" (third row of "Tümü") playing,
    // the station column active.
    RadyoEkran *calanEkran()
    {
        // Set before the screen opens, because the screen picks its first selection then: 601
        // follows 501 and 502 under "Tümü", so Enter starts row 2. acilisBitir() then reports the
        // open as loaded, and the status becomes "Çalıyor".
        m_ayar.sonRadyoAyarla(u"601"_s);
        RadyoEkran *e = ac();
        bas(e, u"Enter"_s);
        m_oynatici->acilisBitir();
        return e;
    }

    // A snapshot of what a key can change, as pairs of name and value. tusHaritasi() compares two
    // snapshots position by position and joins the differences in this order, so reordering or
    // renaming entries changes the expected texts of the key table.
    QList<std::pair<QString, QString>> durum(RadyoEkran *e) const
    {
        const auto b = [](bool v) { return v ? u"1"_s : u"0"_s; };
        // A closed screen reports an empty status here, so closing shows up as "durum=, kapandi=1"
        // whatever the status line said before.
        const bool kapandi = !Gezgin::ortak().yiginda(e);
        return {
            {u"kat"_s, e->kategoriler().value(e->katIndeks()).id},
            {u"istasyon"_s, QString::number(e->istasyonIndeks())},
            {u"katOdakta"_s, b(e->katOdakta())},
            {u"calan"_s, e->calanSid()},
            {u"acilis"_s, m_oynatici ? QString::number(acilisSayisi(m_oynatici)) : QString()},
            {u"durum"_s, kapandi ? QString() : e->durumSatiri()},
            {u"ses"_s, QString::number(e->ses())},
            {u"oses"_s, m_oynatici ? QString::number(m_oynatici->ses()) : QString()},
            {u"sessiz"_s, b(e->sessiz())},
            {u"kapandi"_s, b(kapandi)},
        };
    }

private Q_SLOTS:
    void initTestCase()
    {
        Dil::kur(u"tr"_s);
        m_simdi = QDateTime(QDate(2025, 12, 17), QTime(20, 10));
        // The clock function captures this, which is why cleanupTestCase() takes it away again
        // before the fixture goes.
        Saat::ayarla([this] { return m_simdi; });
        // Five categories for four cases: 1 holds only a television channel and 5 nothing, so
        // neither is shown; 2 and 3 hold radio; 4 is the adult one. Station 801 names category 99,
        // which is not in this answer.
        m_kategoriJson = kategoriler(
            {{"1", "Ulusal"}, {"2", "Haber Radyoları"}, {"3", "Müzik"}, {"4", "Yetişkin +18"}, {"5", "Boş"}});
        QList<std::tuple<QString, QString, QString, bool>> k{
            {u"101"_s, u"Kanal 1"_s, u"1"_s, false},
            {u"501"_s, u"Haber FM"_s, u"2"_s, true},
            {u"502"_s, u"Radyo Gündem"_s, u"2"_s, true},
        };
        // Sids 601 to 612, named "Müzik 1" to "Müzik 12". Twelve rows are enough to overflow the
        // four visible rows in gorunurYap().
        for (int i = 1; i <= 12; ++i)
            k.append({QString::number(600 + i), u"Müzik %1"_s.arg(i), u"3"_s, true});
        k.append({u"701"_s, u"Gece Radyo"_s, u"4"_s, true});
        k.append({u"801"_s, u"Kayıp Radyo"_s, u"99"_s, true});
        m_kanalJson = kanallar(k);
        // One path serves every request and the action in the query picks the answer. Any other
        // action, or none, gets an empty array.
        m_sunucu.cevapla("/player_api.php", [this](const DenemeIstegi &i, QTcpSocket *s) {
            const QString eylem = QUrlQuery(QUrl(QString::fromUtf8(i.yol)).query()).queryItemValue(u"action"_s);
            if (eylem == u"get_live_categories")
                DenemeSunucusu::yanitYaz(s, 200, m_kategoriJson);
            else if (eylem == u"get_live_streams")
                DenemeSunucusu::yanitYaz(s, 200, m_kanalJson);
            else
                DenemeSunucusu::yanitYaz(s, 200, "[]");
        });
        // The settings come before the catalogue, which is built on them, and the server's answers
        // are in place before either.
        m_ayar.yukle(m_depo.depo());
        Dil::kur(u"tr"_s); // loading applied the device's language
        m_veri = katalog();
        // 2 news, 12 music, 1 adult and 1 of an unknown category make 16. The television channel
        // is not counted, and the adult station is, although it is not allowed at this point.
        QCOMPARE(m_veri->radyolar().size(), 16);
    }

    void cleanupTestCase()
    {
        // The screens go first, while the injected clock is still there for them.
        Gezgin::ortak().yenidenKur({});
        Saat::ayarla({});
    }

    // Back to known values before each test: adult content off, no last station, volume 80. Tests
    // that need others set them before calling ac().
    void init()
    {
        m_simdi = QDateTime(QDate(2025, 12, 17), QTime(20, 10));
        m_ayar.yetiskinAyarla(false);
        m_ayar.sonRadyoAyarla({});
        m_ayar.radyoSesAyarla(80);
        // Written to the store as well, so a test that reads kayitli() does not find values saved
        // by an earlier one.
        m_ayar.kaydet();
    }

    // Emptying the stack may not delete the screen on the spot, so the event loop runs until both
    // pointers are null. The pending waits are cleared last, when nothing is left that could have
    // asked for them.
    void cleanup()
    {
        Gezgin::ortak().yenidenKur({});
        QTRY_VERIFY(m_ekran.isNull());
        QTRY_VERIFY(m_oynatici.isNull());
        m_uyku.temizle();
    }

    // --- Lists ---------------------------------------------------------------------------

    void listeler_data()
    {
        QTest::addColumn<bool>("yetiskin");
        QTest::addColumn<QStringList>("katlar");
        QTest::addColumn<QList<QStringList>>("istasyonlar");
        QStringList muzik;
        for (int i = 1; i <= 12; ++i)
            muzik << QString::number(600 + i);
        // "Tümü" follows the order of the server's answer: 501, 502, 601 to 612, then 701 if
        // allowed, then 801.
        const QStringList haber{u"501"_s, u"502"_s};
        // A station of a category the catalogue does not know is only under
        // "Tümü"; one of an adult category appears nowhere unless allowed.
        QTest::newRow("yetişkin kapalı") << false << QStringList{u"__tumu__"_s, u"2"_s, u"3"_s}
                                         << QList<QStringList>{haber + muzik + QStringList{u"801"_s}, haber, muzik};
        // Allowing adult content adds category 4 as the last row and puts 701 between 612 and 801,
        // so "Tümü" grows from 15 stations to 16.
        QTest::newRow("yetişkin açık") << true << QStringList{u"__tumu__"_s, u"2"_s, u"3"_s, u"4"_s}
                                       << QList<QStringList>{haber + muzik + QStringList{u"701"_s, u"801"_s},
                                                             haber,
                                                             muzik,
                                                             {u"701"_s}};
    }
    void listeler()
    {
        QFETCH(bool, yetiskin);
        QFETCH(QStringList, katlar);
        QFETCH(QList<QStringList>, istasyonlar);
        // Set before opening, since the expected category list is read from the screen right after
        // ac().
        m_ayar.yetiskinAyarla(yetiskin);
        RadyoEkran *e = ac();
        QStringList idler;
        for (const Kategori &k : e->kategoriler())
            idler << k.id;
        QCOMPARE(idler, katlar);
        QCOMPARE(e->katAdlari().first(), u"Tümü"_s);
        // The same in both rows of the table: the count covers the whole account, including the
        // adult station that "Tümü" leaves out when it is not allowed.
        QCOMPARE(e->istasyonSayisi(), 16);
        for (int i = 0; i < katlar.size(); ++i) {
            // Choosing a category fills the list and puts the selection on its first row. The list
            // and the model behind the view are compared separately, so they cannot drift apart
            // unnoticed.
            e->katTikla(i);
            QCOMPARE(sidler(e->liste()), istasyonlar[i]);
            QCOMPARE(e->istasyonModeli()->rowCount(), istasyonlar[i].size());
            QCOMPARE(e->istasyonIndeks(), 0);
        }
    }

    // Opening: the player gets the stored volume before anything plays; the
    // last station is selected, not started, and Enter starts it.
    void acilis_data()
    {
        QTest::addColumn<QString>("sonRadyo");
        QTest::addColumn<int>("satir");
        // 603 is the fifth station under "Tümü" after 501, 502, 601 and 602, hence row 4. An
        // unknown or empty last station falls back to row 0.
        QTest::newRow("son istasyon") << u"603"_s << 4;
        QTest::newRow("bilinmeyen son istasyon") << u"999"_s << 0;
        QTest::newRow("son istasyon yok") << QString() << 0;
    }
    void acilis()
    {
        QFETCH(QString, sonRadyo);
        QFETCH(int, satir);
        m_ayar.sonRadyoAyarla(sonRadyo);
        m_ayar.radyoSesAyarla(55);
        RadyoEkran *e = ac();
        QCOMPARE(e->katIndeks(), 0);
        QCOMPARE(e->istasyonIndeks(), satir);
        QVERIFY(!e->katOdakta());
        QVERIFY(!e->calan());
        // The whole command log is compared, so this also proves that nothing was opened: setting
        // the volume is the single command so far.
        QCOMPARE(m_oynatici->komutlar, QStringList{u"ses 55"_s});
        // Sound only, a buffer of its own, and the network's own reconnect.
        QVERIFY(!m_oynatici->istek.goruntu);
        QCOMPARE(m_oynatici->istek.tampon, 32 << 20);
        // The complete set is compared, so a change to any one of the four values in the radio's
        // player request fails here.
        QCOMPARE(m_oynatici->istek.ag, (AgDayanikliligi{15, 5, 0, 0}));
        QCOMPARE(m_oynatici->istek.baslik, u"Tovarin Radyo"_s);
        QVERIFY(!m_oynatici->istek.canliYayin); // sound-only sources are read in full before playing
        QCOMPARE(e->durumSatiri(), u"Enter ya da tıklayarak çalın"_s);

        QVERIFY(bas(e, u"Enter"_s));
        const Kanal k = e->liste()[satir];
        QCOMPARE(e->calanSid(), k.sid);
        // The address is made of the server's base, "/live/", the account's name and password, and
        // the sid with ".ts". With 603 as the last station it ends in
        // "/live/kullanici/sifre/603.ts".
        QCOMPARE(m_oynatici->sonAdres, m_sunucu.tabanMetni() + u"/live/kullanici/sifre/"_s + k.sid + u".ts"_s);
        QCOMPARE(m_oynatici->sonBasliklar, (Oynatici::Basliklar{{u"User-Agent"_s, u"Tovarin.Mac.1.2.1"_s}}));
        QCOMPARE(e->durumSatiri(), u"Bağlanıyor…"_s);
        m_oynatici->acilisBitir();
        QCOMPARE(e->durumSatiri(), u"Çalıyor"_s);
        // Buffering blanks the status text although the stream is loaded and counts as playing;
        // tamponda() carries that state instead.
        m_oynatici->tamponBildir(true);
        QVERIFY(e->tamponda());
        QCOMPARE(e->durumSatiri(), QString());

        // The started station is remembered on disk.
        QCOMPARE(m_ayar.sonRadyo(), k.sid);
        // Read from the store and not from m_ayar, which would show the value even if it had never
        // been saved.
        QCOMPARE(QString::fromStdString(kayitli()["sonRadyo"].get<std::string>()), k.sid);
    }

    // An account without radio: nothing to select or start, and the keys
    // that would start something do nothing.
    void istasyonsuzHesap()
    {
        // The channel answer is swapped just for this one load and put back at once, so that a
        // failing check further down cannot leave the other tests without stations.
        const QByteArray kanalJson = m_kanalJson;
        m_kanalJson = kanallar({{u"101"_s, u"Kanal 1"_s, u"1"_s, false}});
        std::unique_ptr<Veri> bos = katalog();
        m_kanalJson = kanalJson;
        RadyoEkran *e = ac(bos.get());
        QCOMPARE(e->istasyonSayisi(), 0);
        // Categories without radio stations are left out, so only the "Tümü" row remains.
        QCOMPARE(e->katAdlari(), QStringList{u"Tümü"_s});
        // The keys are still taken, not passed on to the window, even though there is nothing to
        // move to or start.
        for (const char *t : {"Enter", "Space", "PageDown", "PageUp", "Aşağı", "Yukarı"})
            QVERIFY(bas(e, QString::fromUtf8(t)));
        QCOMPARE(acilisSayisi(m_oynatici), 0);
        QCOMPARE(e->istasyonIndeks(), 0);
        QVERIFY(bas(e, u"Escape"_s));
        QVERIFY(!Gezgin::ortak().yiginda(e));
        // The screen was opened over a catalogue local to this function, so its end is awaited
        // here. Leaving that to cleanup() would be too late, as the catalogue is destroyed when
        // the function returns.
        Gezgin::ortak().yenidenKur({});
        QTRY_VERIFY(m_ekran.isNull());
    }

    // --- Keys --------------------------------------------------------------------------------

    // Every key in both columns: taken or passed on, and what it changed.
    void tusHaritasi_data()
    {
        QTest::addColumn<QString>("sutun");
        QTest::addColumn<QString>("tus");
        QTest::addColumn<bool>("alindi");
        QTest::addColumn<QString>("etki");

        using Beklenti = std::pair<bool, QString>;
        using Harita = QHash<QString, Beklenti>;
        // The default for a key missing from a map: not taken, nothing changed. In both columns
        // that is Ctrl+M, A, Tab and F11.
        const Beklenti gecer{false, QString()};
        // One expectation for three keys, since with a station playing the play key pauses just as
        // the toggle key and Space do.
        const Beklenti duraklat{true, u"durum=Duraklatıldı"_s};
        // From 601 on row 2 the next station is 602 on row 3, opened as the second stream. The
        // category does not change and is therefore not named; the same goes for any field left
        // out of these texts.
        const Beklenti sonraki{true, u"istasyon=3, calan=602, acilis=2, durum=Bağlanıyor…"_s};
        const Beklenti onceki{true, u"istasyon=1, calan=502, acilis=2, durum=Bağlanıyor…"_s};
        const Beklenti arti{true, u"ses=85, oses=85"_s};
        const Beklenti eksi{true, u"ses=75, oses=75"_s};
        // Keys that do the same in both columns. On closing, just the status and "kapandi" change:
        // "acilis" and "oses" would turn empty if the player were already gone, so the table also
        // says that it still exists right after the key.
        const Harita ortak{
            {u"Escape"_s, {true, u"durum=, kapandi=1"_s}},
            {u"Backspace"_s, {true, u"durum=, kapandi=1"_s}},
            {u"Space"_s, duraklat},
            {u"OynatDuraklat"_s, duraklat},
            {u"Oynat"_s, duraklat},
            {u"PageDown"_s, sonraki},
            {u"SonrakiParça"_s, sonraki},
            {u"PageUp"_s, onceki},
            {u"ÖncekiParça"_s, onceki},
            {u"+"_s, arti},
            {u"Shift++"_s, arti},
            {u"TuşTakımı+"_s, arti},
            {u"="_s, arti},
            {u"-"_s, eksi},
            {u"TuşTakımı-"_s, eksi},
            {u"M"_s, {true, u"oses=0, sessiz=1"_s}},
        };
        // Starts as a copy of the common map. insert() would replace a key found in both maps, but
        // the arrows and the two Enter keys are not in the common one.
        Harita istasyon = ortak;
        istasyon.insert({
            {u"Yukarı"_s, {true, u"istasyon=1"_s}},
            {u"Aşağı"_s, {true, u"istasyon=3"_s}},
            {u"Sol"_s, {true, u"katOdakta=1"_s}},
            {u"Sağ"_s, {true, QString()}},
            // The selected station starts again.
            {u"Enter"_s, {true, u"acilis=2, durum=Bağlanıyor…"_s}},
            {u"TuşTakımıEnter"_s, {true, u"acilis=2, durum=Bağlanıyor…"_s}},
        });
        // The screen stands on "Tümü", the first of three rows with adult content off. Up wraps to
        // category 3, down goes to 2, and either one resets the station row from 2 to 0 while 601
        // plays on.
        Harita kategori = ortak;
        kategori.insert({
            {u"Yukarı"_s, {true, u"kat=3, istasyon=0"_s}},
            {u"Aşağı"_s, {true, u"kat=2, istasyon=0"_s}},
            {u"Sol"_s, {true, QString()}},
            {u"Sağ"_s, {true, u"katOdakta=0"_s}},
            {u"Enter"_s, {true, u"katOdakta=0"_s}},
            {u"TuşTakımıEnter"_s, {true, u"katOdakta=0"_s}},
        });
        const QList<std::pair<QString, Harita>> sutunlar{{u"istasyon"_s, istasyon}, {u"kategori"_s, kategori}};
        for (const auto &[sutun, harita] : sutunlar) {
            // Goes through the tried keys and not through the map, so the keys the screen must
            // leave alone get rows too: 26 keys in two columns give 52.
            for (const Tus &t : tumTuslar) {
                const QString ad = QString::fromUtf8(t.ad);
                const Beklenti b = harita.value(ad, gecer);
                QTest::addRow("%s %s", qPrintable(sutun), t.ad) << sutun << ad << b.first << b.second;
            }
        }
    }
    void tusHaritasi()
    {
        QFETCH(QString, sutun);
        QFETCH(QString, tus);
        QFETCH(bool, alindi);
        QFETCH(QString, etki);

        RadyoEkran *e = calanEkran();
        // The expected effects are counted from this state. If it shifted, the rows of the table
        // would fail for a reason that has nothing to do with the key.
        QCOMPARE(e->calanSid(), u"601"_s);
        QCOMPARE(e->istasyonIndeks(), 2);
        // Moved before the first snapshot, so the change of column is not counted as an effect of
        // the key under test.
        if (sutun == u"kategori")
            bas(e, u"Sol"_s);

        const auto once = durum(e);
        QCOMPARE(bas(e, tus), alindi);
        const auto sonra = durum(e);
        QStringList degisenler;
        // Names each field that differs with its new value, joined in the order of durum(). An
        // effect nobody expected makes the text longer and fails the row, just as a missing one
        // does.
        for (qsizetype i = 0; i < once.size(); ++i) {
            if (once[i].second != sonra[i].second)
                degisenler << sonra[i].first + u'=' + sonra[i].second;
        }
        QCOMPARE(degisenler.join(u", "_s), etki);
    }

    // The map the screen uses is the one this test reads: every key of it
    // is among the keys tried above.
    void tusHaritasiTam()
    {
        // Compares key codes alone, without modifiers. A key added to the screen's map therefore
        // fails here, with its code in hexadecimal, until tumTuslar has it and the table above
        // says what it does.
        for (const RadyoEkran::Tus &t : RadyoEkran::tuslar()) {
            QVERIFY2(
                std::any_of(std::begin(tumTuslar), std::end(tumTuslar), [&t](const Tus &d) { return d.kod == t.tus; }),
                qPrintable(QString::number(t.tus, 16)));
        }
    }

    // Moves wrap around at both ends; the neighbour keys start from the
    // current station's row when it is in the list, else from the selection.
    void sarma_data()
    {
        QTest::addColumn<QString>("kat");
        QTest::addColumn<QString>("calan");
        QTest::addColumn<int>("secili");
        QTest::addColumn<QString>("tus");
        QTest::addColumn<int>("satir");
        QTest::addColumn<QString>("sonrakiCalan");
        QTest::newRow("sonda PgDn: ilk çalar") << u"3"_s << u"612"_s << 11 << u"PageDown"_s << 0 << u"601"_s;
        QTest::newRow("başta PgUp: son çalar") << u"3"_s << u"601"_s << 0 << u"PageUp"_s << 11 << u"612"_s;
        // 605 plays on row 4 while row 9 is selected. The next station is counted from the playing
        // one, so 606 on row 5 starts and the selection jumps there.
        QTest::newRow("seçim çalandan başka yerde") << u"3"_s << u"605"_s << 9 << u"PageDown"_s << 5 << u"606"_s;
        // 612 plays but is not in category 2, so the selection decides: row 1 is the last of the
        // two stations there, and the next one wraps to 501 on row 0.
        QTest::newRow("çalan listede yok: seçimden") << u"2"_s << u"612"_s << 1 << u"PageDown"_s << 0 << u"501"_s;
        QTest::newRow("hiç çalan yok: seçimden") << u"3"_s << QString() << 11 << u"PageDown"_s << 0 << u"601"_s;
        // The arrows move the selection alone: from row 11 down to row 0, while 605 keeps playing.
        QTest::newRow("sonda aşağı: ilk, çalmaz") << u"3"_s << u"605"_s << 11 << u"Aşağı"_s << 0 << u"605"_s;
        QTest::newRow("başta yukarı: son, çalmaz") << u"3"_s << QString() << 0 << u"Yukarı"_s << 11 << QString();
    }
    void sarma()
    {
        QFETCH(QString, kat);
        QFETCH(QString, calan);
        QFETCH(int, secili);
        QFETCH(QString, tus);
        RadyoEkran *e = ac();
        // The playing station is started first, from category 3 where all the stations used here
        // lie. The wanted category is clicked afterwards, which changes the list but leaves the
        // sound alone.
        if (!calan.isEmpty()) {
            e->katTikla(katYeri(e, u"3"_s));
            e->istasyonTikla(int(sidler(e->liste()).indexOf(calan)));
        }
        e->katTikla(katYeri(e, kat));
        // A click on the category has put the selection on row 0, so this many presses of the down
        // key bring it to the wanted row without starting anything.
        for (int i = 0; i < secili; ++i)
            bas(e, u"Aşağı"_s);
        QCOMPARE(e->istasyonIndeks(), secili);
        QVERIFY(bas(e, tus));
        QTEST(e->istasyonIndeks(), "satir");
        QTEST(e->calanSid(), "sonrakiCalan");
    }

    // The selected rows are scrolled into view after the next frame, never
    // beyond the end of the list.
    void gorunurYap_data()
    {
        QTest::addColumn<double>("kaydirma");
        QTest::addColumn<QStringList>("tuslar");
        QTest::addColumn<QList<double>>("istenen");
        // 12 rows of 50 in a column of 200: four rows show.
        QTest::newRow("görünürken kaydırılmaz") << 0.0 << QStringList{u"Aşağı"_s, u"Aşağı"_s} << QList<double>{};
        // Five steps select row 5, which spans 250 to 300. To show its lower edge in a height of
        // 200 the list scrolls to 100. One request is expected, not one for each key.
        QTest::newRow("alttan çıkınca son görünür satır") << 0.0 << QStringList(5, u"Aşağı"_s) << QList<double>{100};
        QTest::newRow("üstten çıkınca ilk görünür satır")
            << 300.0 << QStringList{u"Aşağı"_s, u"Aşağı"_s, u"Aşağı"_s} << QList<double>{150};
        // Up from row 0 wraps to row 11, which ends at 600, so the scroll is 600 - 200 = 400, the
        // furthest the list can go.
        QTest::newRow("başta yukarı: sona, sınırda") << 0.0 << QStringList{u"Yukarı"_s} << QList<double>{400};
    }
    void gorunurYap()
    {
        QFETCH(double, kaydirma);
        QFETCH(QStringList, tuslar);
        RadyoEkran *e = ac();
        e->katTikla(katYeri(e, u"3"_s));
        QCoreApplication::processEvents(); // the scroll of the opening and of the click, before any size is known
        // The view's report for each column: its number, its scroll position and its height.
        // Column 0 is the categories and 1 the stations.
        e->sutunBildir(0, 0, 200);
        e->sutunBildir(1, kaydirma, 200);
        QSignalSpy istek(e, &RadyoEkran::kaydirIstendi);
        for (const QString &t : tuslar)
            bas(e, t);
        QVERIFY(istek.isEmpty()); // not before the view has laid out
        QCoreApplication::processEvents();
        QList<double> istenen;
        for (const QList<QVariant> &i : std::as_const(istek)) {
            // Requests for the category column are left out; the table describes the station
            // column.
            if (i.at(0).toInt() == 1)
                istenen << i.at(1).toDouble();
        }
        QTEST(istenen, "istenen");
    }

    // --- Reconnection ----------------------------------------------------------------------------

    // A script of engine events, clock moves and keys, with the screen's
    // state after each step: "a" opens so far, "z" the pending wait in
    // seconds ("k" when it is the look-again after a start), "d" the retry
    // counter, then the status line.
    //   cal: Enter on the first station   çalıyor: the open has loaded
    //   hata: an engine error             durdu: the stream stopped
    //   bitti: the stream ended ("completed", after the stop, as the engine does)
    //   +N: N seconds pass                zaman: the pending wait runs out
    //   iyi: the 20-second check          Space, PageDown: keys    kapat: the screen closes
    void yenidenBaglanma_data()
    {
        QTest::addColumn<QStringList>("adimlar");
        QTest::addColumn<QStringList>("beklenen");

        const QString baglaniyor = u"Bağlanıyor…"_s;
        const QString koptu = u"Bağlantı koptu, yeniden bağlanıyor…"_s;
        // Must produce the same text as hal() in yenidenBaglanma(), as the steps are compared as
        // plain strings.
        const auto s = [](int a, const QString &z, int d, const QString &m) {
            return u"a=%1 z=%2 d=%3 %4"_s.arg(a).arg(z).arg(d).arg(m);
        };

        // The error comes 1 s after the open, inside the 3 s guard, so it is not counted yet. The
        // look-again finds nothing playing and begins the schedule with 1 s as attempt 1; when
        // that runs out, the second open follows.
        QTest::newRow("başlangıçta hata: 3 sn sonra yeniden bakılır")
            << QStringList{u"cal"_s, u"+1"_s, u"hata"_s, u"zaman"_s, u"zaman"_s}
            << QStringList{s(1, u"-"_s, 0, baglaniyor), s(1, u"-"_s, 0, baglaniyor), s(1, u"3k"_s, 0, baglaniyor),
                           s(1, u"1"_s, 1, baglaniyor), s(2, u"-"_s, 1, baglaniyor)};
        // The status turns to "Çalıyor" while the look-again is still pending. When it runs out
        // the stream plays, so nothing is reopened and the counter stays 0.
        QTest::newRow("başlangıçta hata, bu arada çaldı")
            << QStringList{u"cal"_s, u"hata"_s, u"çalıyor"_s, u"zaman"_s}
            << QStringList{s(1, u"-"_s, 0, baglaniyor), s(1, u"3k"_s, 0, baglaniyor), s(1, u"3k"_s, 0, u"Çalıyor"_s),
                           s(1, u"-"_s, 0, u"Çalıyor"_s)};
        QTest::newRow("başlangıçta bitti: beklemeden sıraya")
            << QStringList{u"cal"_s, u"çalıyor"_s, u"+1"_s, u"bitti"_s, u"zaman"_s}
            << QStringList{s(1, u"-"_s, 0, baglaniyor), s(1, u"-"_s, 0, u"Çalıyor"_s), s(1, u"-"_s, 0, u"Çalıyor"_s),
                           s(1, u"1"_s, 1, baglaniyor), s(2, u"-"_s, 1, baglaniyor)};
        // The counter remains 1 after the reopened stream plays; it takes the check after 20
        // seconds to clear it, as a later row shows.
        QTest::newRow("çalarken durdu") << QStringList{u"cal"_s,   u"çalıyor"_s, u"+30"_s,
                                                       u"durdu"_s, u"zaman"_s,   u"çalıyor"_s}
                                        << QStringList{s(1, u"-"_s, 0, baglaniyor),   s(1, u"-"_s, 0, u"Çalıyor"_s),
                                                       s(1, u"-"_s, 0, u"Çalıyor"_s), s(1, u"1"_s, 1, baglaniyor),
                                                       s(2, u"-"_s, 1, baglaniyor),   s(2, u"-"_s, 1, u"Çalıyor"_s)};
        // Each start fails at once: looked at again after 3 s, then the
        // schedule; the user is told from the fourth attempt on.
        QStringList adimlar{u"cal"_s};
        QStringList beklenen{s(1, u"-"_s, 0, baglaniyor)};
        const int sira[] = {1, 2, 4, 8, 15, 15};
        // Three steps a round: an error straight after the open waits for the look-again, that
        // turns into the scheduled wait, and that into the next open. In round 4 the wait is 8 s
        // with d=4, the first time the lost-connection text appears; once the stream is opened
        // again it gives way to "Bağlanıyor…".
        for (int i = 0; i < 6; ++i) {
            const int d = i + 1;
            adimlar << u"hata"_s << u"zaman"_s << u"zaman"_s;
            beklenen << s(d, u"3k"_s, i, baglaniyor) << s(d, QString::number(sira[i]), d, d > 3 ? koptu : baglaniyor)
                     << s(d + 1, u"-"_s, d, baglaniyor);
        }
        QTest::newRow("hiç başlamayan: 1, 2, 4, 8, 15, 15") << adimlar << beklenen;
        // After 20 s of playing the check clears the counter, so the next stop waits 1 s again as
        // attempt 1 instead of 2 s as attempt 2.
        QTest::newRow("20 sn çalınca sayaç sıfırlanır")
            << QStringList{u"cal"_s,     u"çalıyor"_s, u"+30"_s, u"durdu"_s, u"zaman"_s,
                           u"çalıyor"_s, u"+20"_s,     u"iyi"_s, u"durdu"_s}
            << QStringList{s(1, u"-"_s, 0, baglaniyor),   s(1, u"-"_s, 0, u"Çalıyor"_s), s(1, u"-"_s, 0, u"Çalıyor"_s),
                           s(1, u"1"_s, 1, baglaniyor),   s(2, u"-"_s, 1, baglaniyor),   s(2, u"-"_s, 1, u"Çalıyor"_s),
                           s(2, u"-"_s, 1, u"Çalıyor"_s), s(2, u"-"_s, 0, u"Çalıyor"_s), s(2, u"1"_s, 1, baglaniyor)};
        // The stream stops again after 5 s, so the counter goes on to 2 with a wait of 2 s. The
        // check that comes afterwards must not clear it, as nothing is playing then.
        QTest::newRow("20 sn dolmadan koparsa sayaç sürer")
            << QStringList{u"cal"_s,     u"çalıyor"_s, u"+30"_s,   u"durdu"_s, u"zaman"_s,
                           u"çalıyor"_s, u"+5"_s,      u"durdu"_s, u"iyi"_s}
            << QStringList{s(1, u"-"_s, 0, baglaniyor),   s(1, u"-"_s, 0, u"Çalıyor"_s), s(1, u"-"_s, 0, u"Çalıyor"_s),
                           s(1, u"1"_s, 1, baglaniyor),   s(2, u"-"_s, 1, baglaniyor),   s(2, u"-"_s, 1, u"Çalıyor"_s),
                           s(2, u"-"_s, 1, u"Çalıyor"_s), s(2, u"2"_s, 2, baglaniyor),   s(2, u"2"_s, 2, baglaniyor)};
        // An error without a stop leaves "Çalıyor" in place while the wait runs. Pausing drops the
        // wait but keeps the counter at 1, and an error during the pause starts nothing. Resuming
        // opens the stream anew and sets the counter to 0.
        QTest::newRow("duraklatma bekleyeni iptal eder, duraklatılmışken bağlanılmaz")
            << QStringList{u"cal"_s, u"çalıyor"_s, u"+30"_s, u"hata"_s, u"Space"_s, u"zaman"_s, u"hata"_s, u"Space"_s}
            << QStringList{s(1, u"-"_s, 0, baglaniyor),        s(1, u"-"_s, 0, u"Çalıyor"_s),
                           s(1, u"-"_s, 0, u"Çalıyor"_s),      s(1, u"1"_s, 1, u"Çalıyor"_s),
                           s(1, u"-"_s, 1, u"Duraklatıldı"_s), s(1, u"-"_s, 1, u"Duraklatıldı"_s),
                           s(1, u"-"_s, 1, u"Duraklatıldı"_s), s(2, u"-"_s, 0, baglaniyor)};
        QTest::newRow("başka istasyon: bekleyen iptal, sayaç sıfır")
            << QStringList{u"cal"_s, u"+5"_s, u"hata"_s, u"PageDown"_s, u"zaman"_s}
            << QStringList{s(1, u"-"_s, 0, baglaniyor), s(1, u"-"_s, 0, baglaniyor), s(1, u"1"_s, 1, baglaniyor),
                           s(2, u"-"_s, 0, baglaniyor), s(2, u"-"_s, 0, baglaniyor)};
        // The counter and the status text stay as they were on closing; what has to vanish is the
        // wait, and no second open may follow.
        QTest::newRow("kapanınca bağlanılmaz")
            << QStringList{u"cal"_s, u"+5"_s, u"hata"_s, u"kapat"_s, u"zaman"_s}
            << QStringList{s(1, u"-"_s, 0, baglaniyor), s(1, u"-"_s, 0, baglaniyor), s(1, u"1"_s, 1, baglaniyor),
                           s(1, u"-"_s, 1, baglaniyor), s(1, u"-"_s, 1, baglaniyor)};
        // The previous station making way for the next is no drop.
        QTest::newRow("istasyon değişirken durma kopma sayılmaz")
            << QStringList{u"cal"_s, u"çalıyor"_s, u"+30"_s, u"PageDown"_s}
            << QStringList{s(1, u"-"_s, 0, baglaniyor), s(1, u"-"_s, 0, u"Çalıyor"_s), s(1, u"-"_s, 0, u"Çalıyor"_s),
                           s(2, u"-"_s, 0, baglaniyor)};
    }
    void yenidenBaglanma()
    {
        QFETCH(QStringList, adimlar);
        QFETCH(QStringList, beklenen);
        RadyoEkran *e = ac();
        SahteOynatici *o = m_oynatici;
        o->yansit = false; // the engine's answers come only from the script
        bool kapandi = false;
        const OynatmaDenetimi *d = e->oynatma();
        // The state after a step in the form of the table. A wait of zero is written as "-", so a
        // reopen that is loading and an idle screen look the same here; the status line tells them
        // apart.
        const auto hal = [&] {
            const qint64 z = d->bekleme().count();
            const QString bekleyen
                = z == 0 ? u"-"_s : QString::number(z / 1000) + (d->yenidenBakiyor() ? u"k"_s : QString());
            return u"a=%1 z=%2 d=%3 %4"_s.arg(acilisSayisi(o))
                .arg(bekleyen)
                .arg(d->denemeSayisi())
                .arg(e->durumSatiri());
        };
        QStringList gorulen;
        for (const QString &adim : adimlar) {
            // Remembers where the log stood, so that the engine's answer below covers just the
            // commands this step caused.
            const qsizetype komutSayisi = o->komutlar.size();
            if (adim == u"cal") {
                bas(e, u"Enter"_s);
            } else if (adim == u"çalıyor") {
                o->acilisBitir();
            } else if (adim == u"hata") {
                o->hataBildir(u"stream: Failed to open"_s);
            } else if (adim == u"durdu") {
                o->yukluBildir(false);
            } else if (adim == u"bitti") {
                // The order matters: the stop is reported before the end, so the screen has to
                // cope with two events for a single drop and count one attempt.
                o->yukluBildir(false);
                o->bitisBildir();
            } else if (adim.startsWith(u'+')) {
                m_simdi = m_simdi.addSecs(adim.mid(1).toInt());
            } else if (adim == u"zaman") {
                // With no wait pending the step does nothing. The rows that cancel a wait use this
                // to show that the state stays the same afterwards.
                if (d->bekleme().count() > 0)
                    QVERIFY(m_uyku.uyandir(d->bekleme().count()));
            } else if (adim == u"iyi") {
                // Calls the check directly; whether 20 seconds have passed depends on the injected
                // clock, which the script moves with its "+N" steps.
                e->oynatma()->iyiOynatmaZamani();
            } else if (adim == u"kapat") {
                QVERIFY(bas(e, u"Escape"_s));
                kapandi = true;
            } else {
                QVERIFY(bas(e, adim));
            }
            // The engine drops its media when told to stop or to open another.
            for (qsizetype i = komutSayisi; i < o->komutlar.size(); ++i) {
                // This provides the stop that the row on changing stations is about: after
                // PageDown the old medium is reported as gone, and that must not start a
                // reconnection. The size is read again on each pass, so commands issued in reply
                // are covered as well.
                if (o->komutlar[i] == u"durdur" || o->komutlar[i].startsWith(u"ac "))
                    o->yukluBildir(false);
            }
            gorulen << hal();
            if (kapandi)
                QVERIFY(!d->baglaniyor());
        }
        QCOMPARE(gorulen, beklenen);
    }

    // --- Volume ------------------------------------------------------------------------------------

    // Steps of 5 within 0 to 100, each saved; mute is not stored and a step
    // does not end it; the slider ends it and is saved when the drag ends.
    void ses_data()
    {
        QTest::addColumn<double>("baslangic");
        QTest::addColumn<QStringList>("adimlar");
        QTest::addColumn<QString>("beklenen"); // stored, screen, player, muted, on disk
        QTest::newRow("100'de + 100 kalır") << 100.0 << QStringList{u"+"_s} << u"100 100 100 0 100"_s;
        QTest::newRow("0'da - 0 kalır") << 0.0 << QStringList{u"-"_s, u"-"_s} << u"0 0 0 0 0"_s;
        QTest::newRow("iki adım") << 80.0 << QStringList{u"-"_s, u"-"_s} << u"70 70 70 0 70"_s;
        // Stored volume and audible volume part here: 80 + 5 = 85 goes to the settings, the screen
        // and the disk, while the player stays at 0.
        QTest::newRow("sessizken + saklanır, ses kapalı kalır")
            << 80.0 << QStringList{u"M"_s, u"+"_s} << u"85 85 0 1 85"_s;
        QTest::newRow("M ile ses geri gelir") << 80.0 << QStringList{u"M"_s, u"+"_s, u"M"_s} << u"85 85 85 0 85"_s;
        // Without the release the dragged value reaches the screen and the player but not the
        // settings: 35 is heard while 80 is still stored.
        QTest::newRow("sürükleme sessizliği bitirir, bırakınca saklanır")
            << 80.0 << QStringList{u"M"_s, u"sürükle 40"_s, u"sürükle 35"_s} << u"80 35 35 0 80"_s;
        QTest::newRow("sürükleme bitti") << 80.0 << QStringList{u"sürükle 40"_s, u"bırak"_s} << u"40 40 40 0 40"_s;
    }
    void ses()
    {
        QFETCH(double, baslangic);
        QFETCH(QStringList, adimlar);
        // Both set and saved before the opening, so the screen starts from this value and the disk
        // holds it even if no step saves anything.
        m_ayar.radyoSesAyarla(baslangic);
        m_ayar.kaydet();
        RadyoEkran *e = ac();
        for (const QString &a : adimlar) {
            if (a.startsWith(u"sürükle "))
                e->sesSurukle(a.section(u' ', 1).toDouble());
            else if (a == u"bırak")
                e->sesSurukleBitti();
            else
                QVERIFY(bas(e, a));
        }
        // Five views of one volume in the order given in the table: settings, screen, player,
        // muted or not, and the stored document. They differ on purpose while muted or during a
        // drag.
        const QString gorulen = u"%1 %2 %3 %4 %5"_s.arg(m_ayar.radyoSes())
                                    .arg(e->ses())
                                    .arg(m_oynatici->ses())
                                    .arg(e->sessiz() ? 1 : 0)
                                    .arg(kayitli()["radyoSes"].get<double>());
        QTEST(gorulen, "beklenen");
    }

    // The desktop's media controls: the station as what plays; next and
    // previous go along the list as the keys do; pause stops the sound,
    // play starts it again; the desktop's volume is heard and stored; stop
    // leaves the screen.
    void masaustuKumandasi()
    {
        using Durum = MedyaKumandasi::MedyaDurumu;
        using Komut = MedyaKumandasi::MedyaKomutu;
        RadyoEkran *e = ac();
        QCOMPARE(e->medya().durum, Durum::Durdu); // selected, not started
        // Unlike PageDown, which starts from the selection when nothing plays, the desktop's next
        // does nothing until a station has been started.
        e->medyaIstegi(Komut::Sonraki);
        QVERIFY(e->calanSid().isEmpty()); // nothing plays: the keys of the desktop do nothing

        // Opens a second screen that takes the place of the first, so both e and the player behind
        // m_oynatici are new from here on.
        e = calanEkran();
        int bildirim = 0;
        // The callback holds a reference to a local counter, so the screen must be gone before
        // this function ends; the wait on the last line sees to it.
        e->medyaDinle([&bildirim] { ++bildirim; }, {});
        MedyaKumandasi::Medya m = e->medya();
        QCOMPARE(m.durum, Durum::Oynuyor);
        QCOMPARE(m.kimlik, u"601"_s);
        QCOMPARE(m.baslik, u"Müzik 1"_s);
        QVERIFY(m.sonrakiVar && m.oncekiVar);
        // The desktop counts volume from 0 to 1 and the screen from 0 to 100, so the 80 set by
        // init() is reported as 0.8.
        QCOMPARE(m.ses, 0.8);

        e->medyaIstegi(Komut::Sonraki);
        QCOMPARE(e->calanSid(), u"602"_s);
        QVERIFY(bildirim > 0);
        e->medyaIstegi(Komut::Onceki);
        QCOMPARE(e->calanSid(), u"601"_s);

        // The step back to 601 opened a new stream; it is reported as loaded first, so that the
        // pause meets a station that plays.
        m_oynatici->acilisBitir();
        e->medyaIstegi(Komut::Duraklat);
        QCOMPARE(e->medya().durum, Durum::Duraklatildi);
        // Pausing stops the player instead of holding it, which fits the second open that resuming
        // causes in the reconnection table.
        QCOMPARE(m_oynatici->komutlar.last(), u"durdur"_s);
        e->medyaIstegi(Komut::Duraklat); // already paused: nothing
        QCOMPARE(e->medya().durum, Durum::Duraklatildi);
        e->medyaIstegi(Komut::Oynat);
        QCOMPARE(e->medya().durum, Durum::Oynuyor);

        // 0.3 becomes 30 and is stored at once; there is no end of a drag to wait for, as with the
        // screen's own slider.
        e->medyaSesi(0.3);
        QCOMPARE(m_oynatici->ses(), 30.0);
        QCOMPARE(kayitli()["radyoSes"].get<double>(), 30.0);

        e->medyaIstegi(Komut::Durdur);
        QTRY_VERIFY(m_ekran.isNull());
    }

    // --- Closing ----------------------------------------------------------------------------------

    void kapaninca()
    {
        RadyoEkran *e = calanEkran();
        QSignalSpy silindi(m_oynatici.data(), &QObject::destroyed);
        // A plain pointer into the player, so it may be read only while the player lives. The
        // check below therefore comes before the wait for its deletion.
        const QStringList *komutlar = &m_oynatici->komutlar;
        QVERIFY(bas(e, u"Backspace"_s));
        QCOMPARE(komutlar->last(), u"durdur"_s); // the sound ends at once
        // wait() needs the signal to arrive after the call, so this also shows that the player is
        // deleted later from the event loop and not within the key press.
        QVERIFY(silindi.wait(5000));
        QTRY_VERIFY(m_ekran.isNull());
    }
};

// No window or GUI application is needed: the keys go to the screen as numbers, and the view's
// sizes are reported by hand.
QTEST_GUILESS_MAIN(TestRadyo)
#include "test_radyo.moc"

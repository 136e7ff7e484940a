// The live TV screen's controller over a small catalogue served on loopback,
// with the fake player, an injected clock and waits that end when the test
// says so: the lists and the name filter, the start position, the key map in
// every mode, zapping, numeric entry, the previous channel, move mode,
// deleting, the menus and the search window, the guide panel, the stall
// watchdog with its back-off, the interlace watcher, the size readout, audio,
// mute, pause, the full-screen view and leaving the screen.
#include "ayar.h"
#include "bekle.h"
#include "canli.h"
#include "deneme_sunucusu.h"
#include "diyalog_yardimcisi.h"
#include "dil.h"
#include "duzen.h"
#include "ekran_destegi.h"
#include "epg.h"
#include "gezgin.h"
#include "json.h"
#include "kalanlari_bitir.h"
#include "menu.h"
#include "panel.h"
#include "pencere.h"
#include "saat.h"
#include "sahte_oynatici.h"
#include "sahte_uyku.h"
#include "tercihler.h"
#include "veri.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>
#include <coroutine>
#include <deque>

using namespace Qt::StringLiterals;

namespace {

// The developer log lines of the live screen and the player.
QStringList s_gunluk;
// The handler that was installed before ours: gunlukIsleyici passes messages on to it, and
// cleanupTestCase puts it back.
QtMessageHandler s_oncekiIsleyici = nullptr;

// Copies the messages of two log categories into s_gunluk, where tests compare them in full, and
// hands every message on to the previous handler so that the normal output still appears. The
// category pointer may be null and is then treated as empty text.
void gunlukIsleyici(QtMsgType tur, const QMessageLogContext &baglam, const QString &ileti)
{
    const QByteArray kategori(baglam.category ? baglam.category : "");
    if (kategori == "tovarin.canli" || kategori == "tovarin.oynatici")
        s_gunluk << ileti;
    if (s_oncekiIsleyici)
        s_oncekiIsleyici(tur, baglam, ileti);
}

// One key as the view forwards it.
struct Tus {
    // The name from the screen's key table. tusBul looks keys up by it, and the expectations in
    // tusHaritasi_data use it as their key.
    QString ad;
    int kod;
    // Modifier flags as an int; the keypad flag tells a keypad digit or Enter from the one on the
    // main keyboard.
    int degistirici;
    QString metin;
};

// Every key of the screen's own key map as the view forwards it: the digit
// row as a top-row and a keypad digit, the row of every other key as A.
QList<Tus> tumTuslar()
{
    // Built from the screen's own table, so a key added there turns up in tusHaritasi without an
    // edit here. Two kinds of row stand for many keys and are replaced by samples: the digit row
    // by 5 and keypad 7, the catch-all row by A.
    QList<Tus> l;
    for (const CanliTus &t : CanliTuslari::tablo()) {
        if (t.kod == CanliTus::rakam) {
            l.append({u"5"_s, Qt::Key_5, 0, u"5"_s});
            l.append({u"TuşTakımı7"_s, Qt::Key_7, Qt::KeypadModifier, u"7"_s});
        } else if (t.kod == CanliTus::herhangi) {
            l.append({u"A"_s, Qt::Key_A, 0, u"a"_s});
        } else {
            // Keypad Enter has its own key code and arrives with the keypad modifier set. The
            // row's own modifiers, such as Ctrl for the search key, are kept beside it.
            const int tusTakimi = t.kod == Qt::Key_Enter ? int(Qt::KeypadModifier) : 0;
            l.append({QString::fromUtf8(t.ad), t.kod, t.degistirici | tusTakimi, QString()});
        }
    }
    return l;
}

Tus tusBul(const QString &ad)
{
    for (const Tus &t : tumTuslar()) {
        if (t.ad == ad)
            return t;
    }
    // A misspelt key name ends the whole run at once instead of pressing nothing and letting a
    // test pass. The return after it just completes the function.
    qFatal("bilinmeyen tuş");
    return {};
}

// Presses a named key once, not as a held key, and returns whether the screen took it or passed it
// on.
bool bas(CanliEkran *e, const QString &ad)
{
    const Tus t = tusBul(ad);
    return e->tus(t.kod, t.degistirici, false, t.metin);
}

// The category's row in the shown list, or -1 when it is hidden. Rows shift with what is hidden,
// so tests ask for them by id.
int katYeri(const CanliEkran *e, const QString &id)
{
    return e->liste()->katYeri(id);
}

QStringList sidler(const QList<Kanal> &l)
{
    QStringList s;
    for (const Kanal &k : l)
        s << k.sid;
    return s;
}

QStringList adlar(const QList<Kanal> &l)
{
    QStringList s;
    for (const Kanal &k : l)
        s << k.ad;
    return s;
}

// Counts how often the player was told to open an address, out of its command log. The space after
// "ac" keeps longer command words with the same start out of the count.
int acilisSayisi(const SahteOynatici *o)
{
    int n = 0;
    for (const QString &k : o->komutlar) {
        if (k.startsWith(u"ac "))
            ++n;
    }
    return n;
}

// What a menu showed.
struct MenuIcerigi {
    QString baslik;
    QPointF konum;
    // Parallel lists: the same index in the three belongs to the same menu entry.
    QStringList etiketler, ipuclari, degerler;
};

// The notice after deleting the channel that sporEkrani leaves selected; kept here because it
// contains a comma-free long text used by the key table.
const QString spor3Silindi = u"Spor 3 silindi (kategori menüsünden geri getirilebilir)"_s;

} // namespace

class TestCanli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dizin;
    DenemeSunucusu m_sunucu;
    // The screen's own stores and window control, not the program's.
    Ayar m_ayar;
    // Takes m_ayar, as m_epg below takes m_veri, so the order of these declarations matters.
    Veri m_veri{m_ayar};
    Duzen m_duzen;
    Epg m_epg{m_veri};
    Pencere m_pencereDenetimi;
    // The current time as the program sees it: initTestCase makes the program's clock read this
    // field, so assigning to it moves time forward.
    QDateTime m_simdi;
    // Replaces the waits of the screen and the interlace watch. A waiting coroutine stays parked
    // until a test wakes it by its length in milliseconds.
    SahteUyku m_uyku{m_simdi};
    // The player the screen asked for last. It belongs to the screen, so this pointer turns null
    // once the screen has gone.
    QPointer<SahteOynatici> m_oynatici;
    QPointer<CanliEkran> m_ekran;
    QStringList m_bildirimler;
    QByteArray m_kategoriJson, m_kanalJson;
    // Guides by channel id: the short one for the info box and the full one for the guide panel. A
    // channel without an entry gets an empty listing, not an error.
    QHash<QString, QList<Program>> m_kisaEpg, m_tumEpg;
    QSet<QString> m_bekletilen; // guides of these channels are answered only when released
    // Requests kept open, with the channel they asked for. The socket pointer is guarded because
    // the other side may hang up before the answer is written.
    QList<std::pair<QString, QPointer<QTcpSocket>>> m_bekleyenCevaplar;
    // Connected to the window control by tamEkranVeKapanis alone; the other tests run without a
    // window behind it.
    SahtePencere m_pencere;

    // Wednesday, 17 December 2025, 20:10 local time.
    static QDateTime baslangic() { return QDateTime(QDate(2025, 12, 17), QTime(20, 10)); }

    // "g HH:mm": day g from the start's date, at that time.
    QDateTime an(const QString &metin) const
    {
        // With the start on 17 December, "1 12:00" is noon on the 18th and "-1 22:00" is ten in
        // the evening on the 16th.
        const QStringList p = metin.split(u' ');
        return QDateTime(baslangic().date().addDays(p.value(0).toInt()), QTime::fromString(p.value(1), u"HH:mm"_s));
    }

    // "Title|g HH:mm|g HH:mm" per programme.
    QList<Program> programlar(const QStringList &tanimlar) const
    {
        // The three parts are required, since they are read by index. The description stays empty.
        QList<Program> l;
        for (const QString &t : tanimlar) {
            const QStringList p = t.split(u'|');
            l << Program{p[0], an(p[1]), an(p[2]), QString()};
        }
        return l;
    }

    // Writes a guide in the form the server sends: titles as Base64 of their UTF-8 bytes, times as
    // Unix seconds in text. Tests compare plain titles, so the way back through the decoder is
    // covered too.
    static QByteArray epgJson(const QList<Program> &l)
    {
        Json::Deger liste = Json::Deger::array();
        for (const Program &p : l) {
            Json::Deger o = Json::Deger::object();
            o["title"] = p.baslik.toUtf8().toBase64().toStdString();
            o["description"] = "";
            o["start_timestamp"] = std::to_string(p.bas.toSecsSinceEpoch());
            o["stop_timestamp"] = std::to_string(p.son.toSecsSinceEpoch());
            liste.push_back(std::move(o));
        }
        Json::Deger kok = Json::Deger::object();
        kok["epg_listings"] = std::move(liste);
        return Json::yaz(kok);
    }

    // Chooses the answer by the request's action. For a channel in m_bekletilen the full guide is
    // not answered but its socket put aside; that branch has to stand before the general one for
    // the same action. An unknown action gets 404.
    void apiCevapla(const DenemeIstegi &i, QTcpSocket *s)
    {
        const QUrlQuery q(QUrl(QString::fromUtf8(i.yol)).query());
        const QString eylem = q.queryItemValue(u"action"_s);
        const QString sid = q.queryItemValue(u"stream_id"_s);
        if (eylem == u"get_live_categories")
            DenemeSunucusu::yanitYaz(s, 200, m_kategoriJson);
        else if (eylem == u"get_live_streams")
            DenemeSunucusu::yanitYaz(s, 200, m_kanalJson);
        else if (eylem == u"get_short_epg")
            DenemeSunucusu::yanitYaz(s, 200, epgJson(m_kisaEpg.value(sid)));
        else if (eylem == u"get_simple_data_table" && m_bekletilen.contains(sid))
            m_bekleyenCevaplar.append({sid, s});
        else if (eylem == u"get_simple_data_table")
            DenemeSunucusu::yanitYaz(s, 200, epgJson(m_tumEpg.value(sid)));
        else
            DenemeSunucusu::yanitYaz(s, 404, "yok");
    }

    // Answers the held guide requests of one channel.
    void serbestBirak(const QString &sid)
    {
        // Taken off the held set first, so a later request for the channel is answered at once.
        m_bekletilen.remove(sid);
        for (auto it = m_bekleyenCevaplar.begin(); it != m_bekleyenCevaplar.end();) {
            if (it->first == sid) {
                if (it->second)
                    DenemeSunucusu::yanitYaz(it->second, 200, epgJson(m_tumEpg.value(sid)));
                // erase returns the next element, so the loop steps forward itself only when it
                // keeps an entry. An entry whose socket has gone is dropped without an answer.
                it = m_bekleyenCevaplar.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Counts over the whole run, because init does not clear the server's log. Tests therefore
    // take the number before they start and compare the difference.
    int istekSayisi(const QString &eylem, const QString &sid) const
    {
        int n = 0;
        for (const DenemeIstegi &i : m_sunucu.istekler) {
            const QUrlQuery q(QUrl(QString::fromUtf8(i.yol)).query());
            if (q.queryItemValue(u"action"_s) == eylem && q.queryItemValue(u"stream_id"_s) == sid)
                ++n;
        }
        return n;
    }

    // Opens the live screen over an empty home screen.
    CanliEkran *ac(const QString &kanalSid = {}, const QString &tercih = {})
    {
        // Hands the screen the fixture's stores, a factory for the fake player and the parked
        // waits. The factory remembers the player it made, which is how tests report positions,
        // errors and tracks from the engine's side.
        auto *e = new CanliEkran(
            {m_veri, m_duzen, m_epg, m_ayar, m_pencereDenetimi}, kanalSid, tercih,
            [this](const OynaticiIstegi &istek, QObject *ust) {
                auto *o = new SahteOynatici(istek, ust);
                m_oynatici = o;
                return o;
            },
            nullptr, m_uyku.uyku());
        // Connected before the screen goes on the stack, so a notice given during its opening is
        // recorded as well.
        connect(e, &Ekran::bildirimGoster, this, [this](const QString &m) { m_bildirimler << m; });
        Gezgin::ortak().yenidenKur({new BosEkran, e});
        m_ekran = e;
        return e;
    }

    // The screen of the key table: "Spor" selected, "Spor 3" playing after
    // "Spor 2", the channel column focused, the list view.
    CanliEkran *sporEkrani()
    {
        // The last channel 202 opens category "2" with row 1 playing. Down selects row 2 and Enter
        // plays it, so 203 is playing and 202 is the previous channel.
        m_duzen.sonKanal = u"202"_s;
        CanliEkran *e = ac();
        bas(e, u"Aşağı"_s);
        bas(e, u"Enter"_s);
        return e;
    }

    // The screen's state as a list of fields, for before/after comparisons.
    QList<std::pair<QString, QString>> durum(CanliEkran *e) const
    {
        // Names and order are part of the expectations: tusHaritasi writes a change as name=new
        // value in this order. "kanal=3, oynayan=204" matches because kanal stands above oynayan.
        const auto b = [](bool v) { return v ? u"1"_s : u"0"_s; };
        const QList<QObject *> diyaloglar = Gezgin::ortak().diyaloglar();
        return {
            {u"kat"_s, e->liste()->kat().id},
            {u"kanal"_s, QString::number(e->liste()->kanalIndeks())},
            {u"katOdakta"_s, b(e->liste()->katOdakta())},
            {u"n"_s, QString::number(e->liste()->kanalListesi().size())},
            {u"oynayan"_s, e->oynayanSid()},
            {u"tamEkran"_s, b(e->tamEkranda())},
            {u"tasima"_s, b(e->tasimaModu())},
            {u"akis"_s, b(e->rehber()->acik())},
            {u"gun"_s, QString::number(e->rehber()->gun())},
            {u"duraklat"_s, b(e->oynatma()->duraklatildi())},
            {u"ses"_s, QString::number(e->oynatma()->ses())},
            {u"numara"_s, e->girilenNumara()},
            {u"fav"_s, QString::number(m_duzen.fav.size())},
            {u"oran"_s, kelime(m_ayar.oran())},
            {u"arama"_s, b(e->aramaOdakta())},
            {u"sorgu"_s, e->liste()->sorgu()},
            {u"kapandi"_s, b(!Gezgin::ortak().yiginda(e))},
            {u"diyalog"_s, diyaloglar.isEmpty() ? QString() : qobject_cast<Diyalog *>(diyaloglar.last())->gorunum()},
        };
    }

    // Opens a menu with `ac`, shows what it offered, and answers it with
    // `secim` (an empty text dismisses it with Escape).
    MenuIcerigi menuCevapla(const std::function<void()> &menuyuAc, const QString &secim)
    {
        // The handling is queued before the menu opens and copies the entries while the dialog
        // exists, since nothing can be read from it after it closes. A dialog of another kind is
        // dismissed and leaves the copy empty, so the caller's title check fails.
        MenuIcerigi icerik;
        DiyalogYardimcisi yardimci;
        yardimci.sonra([&icerik, secim](Diyalog *d) {
            auto *m = qobject_cast<MenuDiyalogu *>(d);
            if (!m) {
                d->vazgec();
                return;
            }
            icerik.baslik = m->baslik();
            icerik.konum = m->konum();
            for (const MenuDiyalogu::Oge &o : m->ogeListesi()) {
                icerik.etiketler << o.etiket;
                icerik.ipuclari << o.ipucu;
                icerik.degerler << o.deger;
            }
            // The choice is given by the entry's value, such as "fav" or "sil", and turned into
            // its row number, so it doesn't depend on the label or on how many entries stand
            // before it.
            if (secim.isEmpty())
                m->tus(Qt::Key_Escape);
            else
                m->sec(int(icerik.degerler.indexOf(secim)));
        });
        menuyuAc();
        // Waits up to five seconds for the dialog to have been seen and closed. The check macros
        // can't return from a function with a result, so a timeout is passed on as a title that
        // matches no menu.
        if (!QTest::qWaitFor([&] { return yardimci.gorulen == 1 && !Gezgin::ortak().diyalogAcik(); }, 5000))
            icerik.baslik = u"<menü kapanmadı>"_s;
        return icerik;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Set before anything is logged. The returned handler is needed both for passing messages
        // on and for the way back.
        s_oncekiIsleyici = qInstallMessageHandler(gunlukIsleyici);
        QVERIFY(m_dizin.isValid());
        // Points the preferences at a file in the temporary directory, so the run neither reads
        // nor changes the user's own.
        TercihDeposu::varsayilanDosyaAyarla(m_dizin.filePath(u"tercihler.sqlite"_s));
        Dil::kur(u"tr"_s);
        m_simdi = baslangic();
        // Reads m_simdi at every call rather than a copy, so later changes to the field take
        // effect without installing the clock again.
        Saat::ayarla([this] { return m_simdi; });

        Json::Deger kategoriler = Json::Deger::array();
        // Four categories. The third is the adult one: its channel is left out of the lists while
        // the adult setting is off.
        const std::pair<const char *, const char *> kategoriTanimlari[]
            = {{"1", "Ulusal"}, {"2", "Spor"}, {"3", "Yetişkin +18"}, {"4", "Belgesel"}};
        for (const auto &[id, ad] : kategoriTanimlari) {
            Json::Deger k = Json::Deger::object();
            k["category_id"] = id;
            k["category_name"] = ad;
            kategoriler.push_back(std::move(k));
        }
        m_kategoriJson = Json::yaz(kategoriler);
        QList<std::tuple<QString, QString, QString>> kanallar{
            {u"101"_s, u"İstanbul TV"_s, u"1"_s}, {u"102"_s, u"Çay TV"_s, u"1"_s}, {u"103"_s, u"TRT Haber"_s, u"1"_s}};
        // The id is 200 plus the number in the name and the row in category "2" is that number
        // less one: "Spor 11" is channel 211 in row 10. Many tests rely on this.
        for (int i = 1; i <= 14; ++i)
            kanallar.append({QString::number(200 + i), u"Spor %1"_s.arg(i), u"2"_s});
        kanallar.append({u"301"_s, u"Gece Kuşu"_s, u"3"_s});
        kanallar.append({u"401"_s, u"TRT Belgesel"_s, u"4"_s});
        kanallar.append({u"402"_s, u"Doğa"_s, u"4"_s});
        Json::Deger liste = Json::Deger::array();
        for (const auto &[sid, ad, kat] : kanallar) {
            Json::Deger k = Json::Deger::object();
            k["name"] = Json::stdMetin(ad);
            k["stream_type"] = "live";
            k["stream_id"] = sid.toInt();
            // Two logos for the desktop's media panel: a plain one, and one
            // whose address carries the stream password.
            k["stream_icon"] = sid == u"401" ? "http://logo.example/401.png"
                : sid == u"402"              ? "http://logo.example/kullanici/sifre/402.png"
                                             : "";
            k["epg_channel_id"] = "";
            k["category_id"] = Json::stdMetin(kat);
            liste.push_back(std::move(k));
        }
        m_kanalJson = Json::yaz(liste);

        // The handler is looked up by path, so catalogue and guide requests, which differ just in
        // their query, all arrive in apiCevapla.
        m_sunucu.cevapla("/player_api.php", [this](const DenemeIstegi &i, QTcpSocket *s) { apiCevapla(i, s); });
        // The panel's guide, asked for when the server has nothing current,
        // goes to the same loopback server, which does not know it.
        const QString taban = m_sunucu.tabanMetni();
        Panel::tabanKaynagi([taban] { return QStringList{taban}; });

        // A successful sign-in answer written by hand, which skips the panel. Its user name and
        // password come back in the stream addresses that oynatmaSirasi checks.
        Json::Deger giris = Json::Deger::object();
        giris["durum"] = "ok";
        giris["domain"] = Json::stdMetin(taban);
        giris["username"] = "kullanici";
        giris["password"] = "sifre";
        bekle(m_veri.yukle(giris));
        // 3 in "Ulusal", 14 in "Spor", 1 adult and 2 in "Belgesel". With the adult one left out
        // the full list shows 19, the number in the key table.
        QCOMPARE(m_veri.kanallar().size(), 20);
    }

    void cleanupTestCase()
    {
        Panel::tabanKaynagi({});
        // The installed clock refers to this object, so it has to go before the object does.
        Saat::ayarla({});
        qInstallMessageHandler(s_oncekiIsleyici);
    }

    // Runs before a test function and again for further data rows. The catalogue stays; layout,
    // settings, clock, notices, log and guides start afresh.
    void init()
    {
        m_simdi = baslangic();
        // Replaces the layout fields through their base class, while the m_duzen object that the
        // screens refer to stays the same.
        static_cast<DuzenAlanlari &>(m_duzen) = DuzenAlanlari();
        m_ayar.yetiskinAyarla(false);
        m_ayar.oranAyarla(ResimOrani::Sigdir);
        m_ayar.bicimAyarla(YayinBicimi::Ts);
        m_bildirimler.clear();
        s_gunluk.clear();
        m_kisaEpg.clear();
        m_tumEpg.clear();
        m_bekletilen.clear();
        // The key table's channel has a guide of three days.
        m_tumEpg.insert(
            u"203"_s,
            programlar({u"Akşam|0 20:00|0 21:00"_s, u"Yarın|1 12:00|1 13:00"_s, u"Öbür gün|2 12:00|2 13:00"_s}));
    }

    void cleanup()
    {
        Gezgin::ortak().yenidenKur({});
        QTRY_VERIFY(m_ekran.isNull());
        m_uyku.temizle();
        for (auto &[sid, soket] : m_bekleyenCevaplar) {
            if (soket)
                DenemeSunucusu::yanitYaz(soket, 200, epgJson({}));
        }
        m_bekleyenCevaplar.clear();
        m_pencereDenetimi.arayuzAyarla(nullptr);
        kalanlariBitir();
    }

    // --- Lists ------------------------------------------------------------------------

    // The name filter of the list of all channels, and that it applies only there.
    void adSuzgeci_data()
    {
        // The filter ignores case and Turkish letter forms, so "ISTANBUL" finds "İstanbul TV" and
        // "cay" finds "Çay TV". It trims the ends of the query and keeps the list's order.
        QTest::addColumn<QString>("sorgu");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("ISTANBUL") << u"ISTANBUL"_s << QStringList{u"İstanbul TV"_s};
        QTest::newRow("cay") << u"cay"_s << QStringList{u"Çay TV"_s};
        QTest::newRow("kırpılır") << u"  trt "_s << QStringList{u"TRT Haber"_s, u"TRT Belgesel"_s};
        // Matches the text, not the number: "spor 1" finds 1 and 10 to 14, six channels.
        QTest::newRow("spor 1") << u"spor 1"_s << QStringList{u"Spor 1"_s,  u"Spor 10"_s, u"Spor 11"_s,
                                                              u"Spor 12"_s, u"Spor 13"_s, u"Spor 14"_s};
        // "Gece Kuşu" is in the catalogue but adult, and the setting is off, so the search comes
        // up empty.
        QTest::newRow("yetişkin kanalı yok") << u"gece"_s << QStringList{};
    }
    void adSuzgeci()
    {
        QFETCH(QString, sorgu);
        QFETCH(QStringList, beklenen);
        CanliEkran *e = ac();
        const int tum = katYeri(e, Duzen::tumu);
        e->katTikla(tum);
        e->sorguDegis(sorgu);
        QCOMPARE(e->liste()->sorgu(), sorgu.trimmed());
        QCOMPARE(adlar(e->liste()->kanalListesi()), beklenen);
        QCOMPARE(e->liste()->kanalIndeks(), 0);
        // The counter gives the selected row from 1 and the number of matches: [1/6] for "spor 1",
        // [0/0] when nothing matches.
        QCOMPARE(e->liste()->sayac(), u"[%1/%2]"_s.arg(beklenen.isEmpty() ? 0 : 1).arg(beklenen.size()));
        // The five are the favourites, the full list and the categories 1, 2 and 4; the adult one
        // is missing.
        QCOMPARE(e->liste()->katBasligi(), u"Kategori: [2/5]"_s);
        if (beklenen.isEmpty())
            QCOMPARE(e->liste()->bosMetin(), u"Bu adla kanal bulunamadı"_s);

        // Another category ignores the query; coming back applies it again.
        e->katTikla(katYeri(e, u"2"_s));
        QCOMPARE(e->liste()->kanalListesi().size(), 14);
        e->katTikla(tum);
        QCOMPARE(adlar(e->liste()->kanalListesi()), beklenen);
    }

    void baslangicKonumu_data()
    {
        // The rows try the ways to a start position: a channel given by the caller, with or
        // without a preferred list, then the last channel watched, then the first list that has
        // channels. A given channel starts in the full-screen view, the others in the list view.
        QTest::addColumn<QString>("kanalSid");
        QTest::addColumn<QString>("tercih");
        QTest::addColumn<QString>("sonKanal");
        QTest::addColumn<QStringList>("fav");
        QTest::addColumn<QStringList>("son");
        QTest::addColumn<QStringList>("gizli");
        QTest::addColumn<QString>("kat");
        QTest::addColumn<QString>("oynayan");
        QTest::addColumn<bool>("tamEkranda");

        const QStringList yok;
        QTest::newRow("son kanal kendi kategorisinde")
            << QString() << QString() << u"202"_s << yok << yok << yok << u"2"_s << u"202"_s << false;
        // The preferred list wins although the channel is also a favourite and has a category of
        // its own.
        QTest::newRow("şeritten: favoride de olsa __son__")
            << u"202"_s << u"__son__"_s << QString() << QStringList{u"202"_s} << QStringList{u"101"_s, u"202"_s} << yok
            << u"__son__"_s << u"202"_s << true;
        QTest::newRow("tercih edilen liste yoksa kendi kategorisi")
            << u"202"_s << u"__son__"_s << QString() << yok << yok << yok << u"2"_s << u"202"_s << true;
        QTest::newRow("gizli kategorideki son kanal favoride")
            << QString() << QString() << u"102"_s << QStringList{u"102"_s} << yok << QStringList{u"1"_s} << u"__fav__"_s
            << u"102"_s << false;
        // The favourites are empty, so the full list is next. It leaves out the channels of hidden
        // category "1", which makes 201 its first.
        QTest::newRow("gizli kategorideki son kanal favoride değil: ilk dolu liste")
            << QString() << QString() << u"102"_s << yok << yok << QStringList{u"1"_s} << u"__tum__"_s << u"201"_s
            << false;
        QTest::newRow("bilinmeyen son kanal")
            << QString() << QString() << u"999"_s << yok << yok << yok << u"__tum__"_s << u"101"_s << false;
        QTest::newRow("son kanal yok, Tümü gizli") << QString() << QString() << QString() << yok << yok
                                                   << QStringList{u"__tum__"_s} << u"1"_s << u"101"_s << false;
        // With everything hidden the favourites are still shown as the one list, empty and with
        // nothing to play.
        QTest::newRow("her şey gizli") << QString() << QString() << u"202"_s << yok << yok
                                       << QStringList{u"__fav__"_s, u"__son__"_s, u"__tum__"_s, u"1"_s, u"2"_s, u"4"_s}
                                       << u"__fav__"_s << QString() << false;
    }
    void baslangicKonumu()
    {
        QFETCH(QString, kanalSid);
        QFETCH(QString, tercih);
        QFETCH(QString, sonKanal);
        QFETCH(QString, oynayan);
        Duzen &duzen = m_duzen;
        QFETCH(QStringList, fav);
        QFETCH(QStringList, son);
        QFETCH(QStringList, gizli);
        duzen.fav = fav;
        duzen.son = son;
        duzen.katGizli = gizli;
        // The last channel is an optional value: no channel means unset, which differs from a set
        // but empty id.
        if (!sonKanal.isEmpty())
            duzen.sonKanal = sonKanal;

        CanliEkran *e = ac(kanalSid, tercih);
        QTEST(e->liste()->kat().id, "kat");
        QCOMPARE(e->oynayanSid(), oynayan);
        QTEST(e->tamEkranda(), "tamEkranda");
        QCOMPARE(m_pencereDenetimi.tam(), false); // the window is not asked for full screen
        if (oynayan.isEmpty()) {
            // Everything hidden: one "Favoriler" list, nothing to play.
            QCOMPARE(e->liste()->katListesi().size(), 1);
            QCOMPARE(e->liste()->katListesi().first().ad, u"Favoriler"_s);
            QCOMPARE(e->liste()->bosMetin(), u"Favori kanal yok. Kanala sağ tıklayıp \"Favorilere ekle\" deyin."_s);
            // Whether a player exists by then is left open; what counts is that no address was
            // opened.
            QVERIFY(!m_oynatici || acilisSayisi(m_oynatici) == 0);
            QVERIFY(bas(e, u"G"_s));
            QCOMPARE(m_bildirimler, QStringList{u"Önce bir kanal açın"_s});
            QVERIFY(!e->rehber()->acik());
        } else {
            QCOMPARE(e->liste()->kanalListesi().value(e->liste()->kanalIndeks()).sid, oynayan);
            // The screen also remembers the list a channel was played from, which later decides
            // where zapping and the previous-channel key go.
            QCOMPARE(e->oynayanKat(), std::optional(e->liste()->kat().id));
        }
    }

    // Adult channels are never recorded nor listed among the recently watched.
    void yetiskinSonIzlenendeYok()
    {
        // With the setting on the channel can be played, so the test reaches the rule that it
        // isn't recorded.
        m_ayar.yetiskinAyarla(true);
        m_duzen.son = {u"301"_s, u"201"_s};
        CanliEkran *e = ac(u"301"_s, u"__son__"_s);
        QCOMPARE(e->oynayanSid(), u"301"_s);
        QCOMPARE(e->liste()->kat().id, u"3"_s); // not found in "__son__", shown in its own category
        // 301 was already in the stored list and stays where it was. The last channel remains
        // unset, so the next start won't open an adult channel.
        QCOMPARE(m_duzen.son, (QStringList{u"301"_s, u"201"_s}));
        QVERIFY(!m_duzen.sonKanal);

        e->katTikla(katYeri(e, Duzen::sonIzlenen));
        // The stored list still holds 301, but the shown one filters it out, so row 0 is 201.
        QCOMPARE(sidler(e->liste()->kanalListesi()), QStringList{u"201"_s});
        e->kanalTikla(0);
        QCOMPARE(e->oynayanSid(), u"201"_s);
        // Playing 201 moves it to the front without a duplicate. The hidden entry keeps its place
        // behind it.
        QCOMPARE(m_duzen.son, (QStringList{u"201"_s, u"301"_s}));
        QCOMPARE(m_duzen.sonKanal, std::optional(u"201"_s));
    }

    // --- Keys -----------------------------------------------------------------------------

    // Every key in every mode: taken or passed on, and what it changed.
    void tusHaritasi_data()
    {
        // One row per mode and key. The effect is the list of changed fields from durum, then the
        // guide's scroll target, then the notices, joined by commas. Empty text means that nothing
        // changed, whether or not the key was taken.
        QTest::addColumn<QString>("kip");
        QTest::addColumn<QString>("tus");
        QTest::addColumn<bool>("alindi");
        QTest::addColumn<QString>("etki");

        using Beklenti = std::pair<bool, QString>;
        using Harita = QHash<QString, Beklenti>;
        // The two answers for a key without an effect: swallowed, or passed on for others to
        // handle.
        const Beklenti bosAlinir{true, QString()};
        const Beklenti gecer{false, QString()};

        // The common keys, the same in the list view, the full-screen view
        // and under the guide.
        const Harita ortak{
            {u"G"_s, {true, u"akis=1"_s}},
            {u"F2"_s, {true, u"akis=1"_s}},
            {u"Ctrl+F"_s, {true, u"kat=__tum__, kanal=0, n=19, arama=1"_s}},
            {u"Space"_s, {true, u"duraklat=1, bildirim=Duraklatıldı"_s}},
            {u"ChannelUp"_s, {true, u"kanal=3, oynayan=204"_s}},
            {u"PageDown"_s, {true, u"kanal=3, oynayan=204"_s}},
            {u"ChannelDown"_s, {true, u"kanal=1, oynayan=202"_s}},
            {u"PageUp"_s, {true, u"kanal=1, oynayan=202"_s}},
            {u"M"_s, {true, u"ses=0, bildirim=Ses kapalı"_s}},
            {u"R"_s, {true, u"kanal=1, oynayan=202"_s}},
            {u"F1"_s, {true, u"kat=__fav__, kanal=0, n=0"_s}},
            {u"F3"_s, {true, u"fav=1, bildirim=Favorilere eklendi"_s}},
            {u"F4"_s, {true, u"bildirim=Bu kanalda tek ses dili var"_s}},
            {u"5"_s, {true, u"numara=5, bildirim=Kanal: 5"_s}},
            {u"TuşTakımı7"_s, {true, u"numara=7, bildirim=Kanal: 7"_s}},
        };
        // The start is row 2, channel 203, so the next channel is row 3, 204, and the previous one
        // row 1, 202. In the list view Up and Down move just the selection, so no oynayan appears.
        Harita liste = ortak;
        liste.insert({
            {u"Yukarı"_s, {true, u"kanal=1"_s}},
            {u"Aşağı"_s, {true, u"kanal=3"_s}},
            {u"Sol"_s, {true, u"katOdakta=1"_s}},
            {u"Sağ"_s, bosAlinir},
            {u"Enter"_s, {true, u"tamEkran=1"_s}},
            {u"TuşTakımıEnter"_s, {true, u"tamEkran=1"_s}},
            {u"Escape"_s, {true, u"kapandi=1"_s}},
            {u"Backspace"_s, {true, u"kapandi=1"_s}},
            {u"F"_s, {true, u"tamEkran=1"_s}},
            {u"F11"_s, {true, u"tamEkran=1"_s}},
            {u"O"_s, {true, u"oran=doldur, bildirim=Görüntü: Doldur (kırp)"_s}},
            {u"Menü"_s, {true, u"diyalog=MenuDiyalogu"_s}},
            {u"T"_s, {true, u"tasima=1"_s}},
            {u"Delete"_s, {true, u"n=13, bildirim="_s + spor3Silindi}},
            {u"A"_s, gecer},
        });
        // Here the arrows change the channel at once: Up plays 204 and Down 202. The keys for
        // menu, moving, deleting and picture fit are passed on.
        Harita tam = ortak;
        tam.insert({
            {u"Yukarı"_s, {true, u"kanal=3, oynayan=204"_s}},
            {u"Aşağı"_s, {true, u"kanal=1, oynayan=202"_s}},
            {u"Sol"_s, gecer},
            {u"Sağ"_s, {true, u"kanal=1, oynayan=202"_s}},
            {u"Enter"_s, {true, u"tamEkran=0"_s}},
            {u"TuşTakımıEnter"_s, {true, u"tamEkran=0"_s}},
            {u"Escape"_s, {true, u"tamEkran=0"_s}},
            {u"Backspace"_s, {true, u"tamEkran=0"_s}},
            {u"F"_s, {true, u"tamEkran=0"_s}},
            {u"F11"_s, {true, u"tamEkran=0"_s}},
            {u"O"_s, gecer},
            {u"Menü"_s, gecer},
            {u"T"_s, gecer},
            {u"Delete"_s, gecer},
            {u"A"_s, gecer},
        });
        // The guide takes its own keys before the common ones.
        const Harita akis{
            {u"Yukarı"_s, {true, u"kaydir=0"_s}},
            {u"Aşağı"_s, {true, u"kaydir=232"_s}},
            {u"Sol"_s, bosAlinir},
            {u"Sağ"_s, {true, u"gun=1"_s}},
            {u"Enter"_s, bosAlinir},
            {u"TuşTakımıEnter"_s, bosAlinir},
            {u"Escape"_s, {true, u"akis=0"_s}},
            {u"Backspace"_s, {true, u"akis=0"_s}},
            {u"G"_s, {true, u"akis=0"_s}},
            {u"F2"_s, {true, u"akis=0"_s}},
        };
        // Starts from the view below and lets the guide's entries replace those with the same key:
        // G reads akis=1 in the common map and akis=0 here. Keys the guide doesn't use, such as
        // Space, keep their common effect.
        Harita akisListe = liste;
        akisListe.insert(akis);
        Harita akisTam = tam;
        akisTam.insert(akis);
        // Move mode takes every key.
        const Harita tasima{
            {u"Yukarı"_s, {true, u"kanal=1"_s}},
            {u"Aşağı"_s, {true, u"kanal=3"_s}},
            {u"Enter"_s, {true, u"tasima=0, bildirim=Yeni sıra kaydedildi"_s}},
            {u"TuşTakımıEnter"_s, {true, u"tasima=0, bildirim=Yeni sıra kaydedildi"_s}},
            {u"Escape"_s, {true, u"tasima=0, bildirim=Yeni sıra kaydedildi"_s}},
        };
        // Typing in the search field passes every key to the field but these.
        const Harita arama{
            {u"Escape"_s, {true, u"n=19, arama=0, sorgu="_s}},
            {u"Aşağı"_s, {true, u"arama=0"_s}},
            {u"Enter"_s, {true, u"oynayan=201, arama=0"_s}},
            {u"TuşTakımıEnter"_s, {true, u"oynayan=201, arama=0"_s}},
        };

        // The third value stands for the keys a mode's map doesn't name. In move mode they are
        // swallowed without effect; while typing they are passed on to the field.
        const QList<std::tuple<QString, Harita, Beklenti>> kipler{
            {u"liste"_s, liste, gecer},      {u"tam"_s, tam, gecer},           {u"akış/liste"_s, akisListe, gecer},
            {u"akış/tam"_s, akisTam, gecer}, {u"taşıma"_s, tasima, bosAlinir}, {u"arama"_s, arama, gecer},
        };
        // Crosses the modes with the keys of the screen's own table, so a new key without an entry
        // is tested against its mode's default.
        for (const auto &[kip, harita, digerleri] : kipler) {
            for (const Tus &t : tumTuslar()) {
                const Beklenti b = harita.value(t.ad, digerleri);
                QTest::addRow("%s %s", qPrintable(kip), qPrintable(t.ad)) << kip << t.ad << b.first << b.second;
            }
        }
    }
    void tusHaritasi()
    {
        QFETCH(QString, kip);
        QFETCH(QString, tus);
        QFETCH(bool, alindi);
        QFETCH(QString, etki);

        CanliEkran *e = sporEkrani();
        // The whole table is worked out from this start, so it is checked first; a wrong start
        // would make many rows fail for no clear reason.
        QCOMPARE(e->oynayanSid(), u"203"_s);
        QCOMPARE(e->oncekiKanal(), std::optional(u"202"_s));
        // Matches both "tam" and "akış/tam": the view changes first and the guide opens over it.
        if (kip.endsWith(u"tam"))
            bekle(e->tamEkran(true));
        if (kip.startsWith(u"akış")) {
            QVERIFY(bas(e, u"G"_s));
            // The guide comes from the loopback server, so the key's effect can be measured once
            // loading has ended.
            QTRY_VERIFY(!e->rehber()->yukleniyor());
            QCOMPARE(e->rehber()->gunAdlari().size(), 3);
            QCoreApplication::processEvents(); // the scroll to now
            // Reports the guide column scrolled to 116, with 300 visible of 1000. An arrow moves
            // it by 116, so Up gives 0 and Down 232, the numbers in the table.
            e->sutunBildir(2, 116, 300, 1000);
        }
        if (kip == u"taşıma")
            QVERIFY(bas(e, u"T"_s));
        if (kip == u"arama") {
            // Opening the search selects the full list; the query then leaves six channels with
            // 201 on top, which is what Enter plays.
            bekle(e->ara());
            e->sorguDegis(u"spor 1"_s);
        }

        // The spy and the notice count start after the setup, so what the setup itself caused
        // isn't counted as the key's effect.
        QSignalSpy kaydirma(e, &CanliEkran::kaydirIstendi);
        const qsizetype bildirimSayisi = m_bildirimler.size();
        const auto once = durum(e);
        QCOMPARE(bas(e, tus), alindi);
        const auto sonra = durum(e);

        // Both states have the same fields in the same order, so they can be compared index by
        // index.
        QStringList degisenler;
        for (qsizetype i = 0; i < once.size(); ++i) {
            if (once[i].second != sonra[i].second)
                degisenler << sonra[i].first + u'=' + sonra[i].second;
        }
        for (const QList<QVariant> &k : std::as_const(kaydirma)) {
            // Column 2 is the guide. Scroll requests of the two lists are left out, as they follow
            // a selection move that kanal already shows.
            if (k.at(0).toInt() == 2)
                degisenler << u"kaydir="_s + QString::number(k.at(1).toDouble());
        }
        for (const QString &b : m_bildirimler.mid(bildirimSayisi))
            degisenler << u"bildirim="_s + b;
        QCOMPARE(degisenler.join(u", "_s), etki);
    }

    // Selection moves in the list view wrap around and never change the
    // playing channel.
    void secimKaydirma_data()
    {
        // Both columns wrap at either end: from the last category to the favourites and from row
        // 13 of "Spor" to row 0. Changing the category starts again at its first channel.
        QTest::addColumn<bool>("katOdakta");
        QTest::addColumn<QString>("kat");
        QTest::addColumn<int>("satir");
        QTest::addColumn<QString>("tus");
        QTest::addColumn<QString>("sonrakiKat");
        QTest::addColumn<int>("sonrakiSatir");
        QTest::newRow("son kategoride aşağı: ilk") << true << u"4"_s << 1 << u"Aşağı"_s << u"__fav__"_s << 0;
        QTest::newRow("ilk kategoride yukarı: son") << true << u"__fav__"_s << 0 << u"Yukarı"_s << u"4"_s << 0;
        QTest::newRow("kategori değişince ilk kanal") << true << u"1"_s << 2 << u"Aşağı"_s << u"2"_s << 0;
        QTest::newRow("son kanalda aşağı: ilk") << false << u"2"_s << 13 << u"Aşağı"_s << u"2"_s << 0;
        QTest::newRow("ilk kanalda yukarı: son") << false << u"2"_s << 0 << u"Yukarı"_s << u"2"_s << 13;
        QTest::newRow("basılı tutulan aşağı") << false << u"1"_s << 0 << u"Aşağı"_s << u"1"_s << 1;
    }
    void secimKaydirma()
    {
        QFETCH(bool, katOdakta);
        QFETCH(QString, kat);
        QFETCH(int, satir);
        QFETCH(QString, tus);
        QFETCH(QString, sonrakiKat);
        m_duzen.sonKanal = u"101"_s;
        CanliEkran *e = ac();
        e->katTikla(katYeri(e, kat));
        // The rows are walked in the channel column first; Left then moves the focus to the
        // categories without losing the row.
        for (int i = 0; i < satir; ++i)
            bas(e, u"Aşağı"_s);
        if (katOdakta)
            bas(e, u"Sol"_s);
        const Tus t = tusBul(tus);
        // Sent as a repeat, since a held arrow has to move the selection too.
        QVERIFY(e->tus(t.kod, 0, true, QString()));
        QCOMPARE(e->liste()->kat().id, sonrakiKat);
        QTEST(e->liste()->kanalIndeks(), "sonrakiSatir");
        // The shown list has to match what the layout gives for that category, not merely have the
        // right title.
        QCOMPARE(e->liste()->kanalListesi(), m_duzen.kanallar(sonrakiKat, m_veri.gorunurKanallar()));
        QCOMPARE(e->oynayanSid(), u"101"_s);
        // The one open is that of the start: browsing must not touch the stream.
        QCOMPARE(acilisSayisi(m_oynatici), 1);
    }

    // The selected row is scrolled into view after the next frame.
    void gorunurYap_data()
    {
        // Rows are 46 high and ten fit into 460. Row 5 is in view. Row 12 ends at 598, so the
        // column moves to 598 - 460 = 138. Row 13 ends at 644 and gives 184, the largest scroll.
        // From 184, row 2 at 92 lies above the view and moves to its top edge.
        QTest::addColumn<double>("kaydirma");
        QTest::addColumn<int>("satir");
        QTest::addColumn<double>("hedef"); // -1: the column stays
        QTest::newRow("görünürde: yerinde") << 0.0 << 5 << -1.0;
        QTest::newRow("altta: alt kenarı görünür") << 0.0 << 12 << 13.0 * 46 - 460;
        QTest::newRow("son satır: en büyük kaydırma") << 0.0 << 13 << 14.0 * 46 - 460;
        QTest::newRow("üstte: üst kenara") << 184.0 << 2 << 92.0;
    }
    void gorunurYap()
    {
        QFETCH(double, kaydirma);
        QFETCH(int, satir);
        QFETCH(double, hedef);
        m_duzen.sonKanal = u"201"_s;
        CanliEkran *e = ac();
        QCoreApplication::processEvents(); // the scroll of the opening, before the column is laid out
        // Column 1, its scroll position, visible height and content height, as the view would
        // report them. The screen needs these to work out whether a row is in view.
        e->sutunBildir(1, kaydirma, 460, 14 * 46);
        QSignalSpy kaydir(e, &CanliEkran::kaydirIstendi);
        for (int i = 0; i < satir; ++i)
            bas(e, u"Aşağı"_s);
        // The request waits for the next turn of the event loop, so twelve key presses end in one
        // scroll, not twelve.
        QCOMPARE(kaydir.size(), 0); // not before the frame
        QCoreApplication::processEvents();
        QCOMPARE(kaydir.size(), hedef < 0 ? 0 : 1);
        if (hedef >= 0) {
            QCOMPARE(kaydir.first().at(0).toInt(), 1);
            QCOMPARE(kaydir.first().at(1).toDouble(), hedef);
            QCOMPARE(kaydir.first().at(2).toBool(), false); // a jump, no animation
        }
    }

    void zapping_data()
    {
        // A zap steps through the list the playing channel came from and wraps at both ends. The
        // rows vary what may pull it elsewhere: the view, a category being browsed, a moved
        // highlight and a hidden category.
        QTest::addColumn<QString>("baslangic");
        QTest::addColumn<bool>("tamEkran");
        QTest::addColumn<QString>("gezilen");  // a category browsed to before the key
        QTest::addColumn<int>("secim");        // the highlighted row moved to, -1 none
        QTest::addColumn<bool>("katGizlenir"); // the playing channel's category is hidden first
        QTest::addColumn<QString>("tus");
        QTest::addColumn<QString>("kat");
        QTest::addColumn<QString>("oynayan");
        QTest::newRow("tam ekran, son kanalda yukarı: ilk")
            << u"214"_s << true << QString() << -1 << false << u"Yukarı"_s << u"2"_s << u"201"_s;
        QTest::newRow("tam ekran, ilk kanalda aşağı: son")
            << u"201"_s << true << QString() << -1 << false << u"Aşağı"_s << u"2"_s << u"214"_s;
        QTest::newRow("PgUp ilk kanalda: son")
            << u"201"_s << false << QString() << -1 << false << u"PageUp"_s << u"2"_s << u"214"_s;
        QTest::newRow("ChannelDown: önceki")
            << u"203"_s << false << QString() << -1 << false << u"ChannelDown"_s << u"2"_s << u"202"_s;
        // The viewer is looking at category "1", but 203 plays from "2", so the next channel is
        // 204 and the selection returns to "2".
        QTest::newRow("başka kategoriye bakınca PgDn oynayanın kategorisinde")
            << u"203"_s << false << u"1"_s << -1 << false << u"PageDown"_s << u"2"_s << u"204"_s;
        // The highlight stands on row 9 of the playing channel's own list, so the step starts
        // there: row 10 is channel 211.
        QTest::newRow("seçim oynayandan uzakta: seçili satırdan")
            << u"203"_s << false << QString() << 9 << false << u"PageDown"_s << u"2"_s << u"211"_s;
        // The playing channel's list is no longer shown, so the selected category is used: from
        // row 0 of "1" to row 1, channel 102.
        QTest::newRow("oynayanın kategorisi gizli: seçili kategoride")
            << u"203"_s << false << u"1"_s << -1 << true << u"PageDown"_s << u"1"_s << u"102"_s;
    }
    void zapping()
    {
        QFETCH(QString, baslangic);
        QFETCH(bool, tamEkran);
        QFETCH(QString, gezilen);
        QFETCH(int, secim);
        QFETCH(bool, katGizlenir);
        QFETCH(QString, tus);
        m_duzen.sonKanal = baslangic;
        CanliEkran *e = ac();
        QCOMPARE(e->oynayanSid(), baslangic);
        if (katGizlenir) {
            // This changes the stored layout; the next line rebuilds the screen's categories so
            // that the hidden one disappears there too.
            m_duzen.katGizleDegis(u"2"_s);
            e->liste()->kategorileriKur();
        }
        if (!gezilen.isEmpty())
            e->katTikla(katYeri(e, gezilen));
        // Walks down from the current row to the wanted one. With -1 the condition fails at once
        // and the highlight stays on the playing channel.
        for (int i = e->liste()->kanalIndeks(); secim >= 0 && i < secim; ++i)
            bas(e, u"Aşağı"_s);
        if (tamEkran)
            bekle(e->tamEkran(true));
        QVERIFY(bas(e, tus));
        QTEST(e->liste()->kat().id, "kat");
        QTEST(e->oynayanSid(), "oynayan");
        // After a zap the highlight stands on the channel that plays.
        QCOMPARE(e->liste()->kanalListesi()[e->liste()->kanalIndeks()].sid, e->oynayanSid());
        QVERIFY(m_oynatici->sonAdres.endsWith(QString(u'/' + e->oynayanSid() + u".ts"_s)));
    }

    void numaraGirisi_data()
    {
        // The number is the row in the selected category, counted from 1, and not a channel id.
        // Leading zeros don't count, so "007" is row 7. 0 and numbers beyond the list play
        // nothing.
        QTest::addColumn<QString>("kat");
        QTest::addColumn<QString>("rakamlar");
        QTest::addColumn<QString>("oynayan"); // "" when nothing new plays
        QTest::newRow("1, 2: satır 12") << u"2"_s << u"12"_s << u"212"_s;
        QTest::newRow("baştaki sıfırlar") << u"2"_s << u"007"_s << u"207"_s;
        QTest::newRow("yalnız 0") << u"2"_s << u"0"_s << QString();
        QTest::newRow("listeden büyük") << u"2"_s << u"15"_s << QString();
        QTest::newRow("seçili kategorinin sırası") << u"1"_s << u"3"_s << u"103"_s;
        QTest::newRow("seçili kategoride yok") << u"1"_s << u"4"_s << QString();
    }
    // Types the digits, then runs the timer's action, as if the pause after the last digit had
    // passed.
    void numaraGirisi()
    {
        QFETCH(QString, kat);
        QFETCH(QString, rakamlar);
        QFETCH(QString, oynayan);
        m_duzen.sonKanal = u"201"_s;
        CanliEkran *e = ac();
        e->katTikla(katYeri(e, kat));
        QStringList beklenenBildirimler;
        for (const QChar c : rakamlar) {
            // The key codes of the digits follow one another from Key_0, so adding the digit's
            // value gives its key.
            QVERIFY(e->tus(Qt::Key_0 + c.digitValue(), 0, false, QString(c)));
            // The notice shows what has been typed so far: "1" and then "12".
            beklenenBildirimler << u"Kanal: "_s + rakamlar.left(beklenenBildirimler.size() + 1);
            QVERIFY(e->numaraZamanlayici().isActive());
            QCOMPARE(e->numaraZamanlayici().interval(), 900);
        }
        QCOMPARE(m_bildirimler, beklenenBildirimler);
        QCOMPARE(e->oynayanSid(), u"201"_s); // nothing before the pause after the last digit
        e->numaraZamani();
        // The entry is cleared even when no channel has the number, so the next digit starts a new
        // one.
        QCOMPARE(e->girilenNumara(), QString());
        QCOMPARE(e->oynayanSid(), oynayan.isEmpty() ? u"201"_s : oynayan);
        // A rejected number must not reopen the current channel either, so the count stays at 1.
        QCOMPARE(acilisSayisi(m_oynatici), oynayan.isEmpty() ? 1 : 2);
    }

    void oncekiKanal()
    {
        m_duzen.sonKanal = u"201"_s;
        CanliEkran *e = ac();
        QVERIFY(bas(e, u"R"_s));
        QCOMPARE(m_bildirimler.takeLast(), u"Önceki kanal yok"_s);

        bas(e, u"Aşağı"_s);
        bas(e, u"Aşağı"_s);
        bas(e, u"Enter"_s);
        QCOMPARE(e->oynayanSid(), u"203"_s);
        // The two channels swap places: playing the previous one makes the current one the
        // previous, so R goes back and forth between 201 and 203.
        bas(e, u"R"_s);
        QCOMPARE(e->oynayanSid(), u"201"_s);
        bas(e, u"R"_s);
        QCOMPARE(e->oynayanSid(), u"203"_s);
        bas(e, u"R"_s);
        QCOMPARE(e->oynayanSid(), u"201"_s);
        // Playing the same channel again (row 1 by number) keeps the memory.
        e->tus(Qt::Key_1, 0, false, u"1"_s);
        e->numaraZamani();
        // The start, Enter, three times R and the number make six. Replaying 201 does open it, but
        // it doesn't become its own previous channel.
        QCOMPARE(acilisSayisi(m_oynatici), 6);
        QCOMPARE(e->oncekiKanal(), std::optional(u"203"_s));

        // The previous channel comes back in the list it was played from.
        m_duzen.fav = {u"202"_s};
        bas(e, u"F1"_s);
        bas(e, u"Enter"_s);
        QCOMPARE(e->oynayanKat(), std::optional(u"__fav__"_s));
        e->katTikla(katYeri(e, u"1"_s));
        bas(e, u"Enter"_s);
        QCOMPARE(e->oynayanSid(), u"101"_s);
        // 202 is also in "Spor", but it was played from the favourites, so that list is selected
        // again.
        bas(e, u"R"_s);
        QCOMPARE(e->oynayanSid(), u"202"_s);
        QCOMPARE(e->liste()->kat().id, u"__fav__"_s);

        // Gone from every shown list.
        m_duzen.katGizleDegis(u"1"_s);
        e->liste()->kategorileriKur();
        // The previous channel is now 101, whose category was just hidden and which isn't a
        // favourite, so the key gives a notice and leaves the playing channel.
        bas(e, u"R"_s);
        QCOMPARE(m_bildirimler.takeLast(), u"Önceki kanal listede yok"_s);
        QCOMPARE(e->oynayanSid(), u"202"_s);
    }

    void tasimaModu()
    {
        m_duzen.sonKanal = u"201"_s;
        CanliEkran *e = ac();
        QVERIFY(bas(e, u"T"_s));
        QVERIFY(e->tasimaModu());
        QVERIFY(m_bildirimler.isEmpty());
        QVERIFY(bas(e, u"Yukarı"_s)); // first row: no wrapping
        QCOMPARE(e->liste()->kanalIndeks(), 0);
        // A move that goes nowhere must not store an order, or the category would count as having
        // one of its own.
        QVERIFY(!m_duzen.sira.contains(u"2"_s));
        QVERIFY(bas(e, u"Aşağı"_s));
        QVERIFY(bas(e, u"Aşağı"_s));
        // The highlight travels with the channel: two steps down take 201 from row 0 to row 2, and
        // 202 and 203 move up.
        QCOMPARE(e->liste()->kanalIndeks(), 2);
        QCOMPARE(sidler(e->liste()->kanalListesi()).mid(0, 4), (QStringList{u"202"_s, u"203"_s, u"201"_s, u"204"_s}));
        QCOMPARE(m_duzen.sira.value(u"2"_s).mid(0, 3), (QStringList{u"202"_s, u"203"_s, u"201"_s}));
        QCOMPARE(e->liste()->tasimaMetni(), u"↕ Spor 1   3 / 14      ↑ ↓ taşı · Enter bitir"_s);
        // In this mode Enter ends the moving, where it would otherwise switch to the full-screen
        // view.
        bas(e, u"Enter"_s);
        QVERIFY(!e->tasimaModu());
        QCOMPARE(m_bildirimler, QStringList{u"Yeni sıra kaydedildi"_s});
        QCOMPARE(e->oynayanSid(), u"201"_s);

        // In the favourites the order of the favourites itself changes.
        m_duzen.fav = {u"101"_s, u"102"_s, u"103"_s};
        bas(e, u"F1"_s);
        bas(e, u"T"_s);
        bas(e, u"Aşağı"_s);
        // Escape too ends the moving and not the screen, which the check of the stack below
        // confirms.
        bas(e, u"Escape"_s);
        QCOMPARE(m_duzen.fav, (QStringList{u"102"_s, u"101"_s, u"103"_s}));
        QVERIFY(Gezgin::ortak().yiginda(e));
    }

    void surukleBirak_data()
    {
        // The target is a gap counted before the channel is taken out. From row 0 to gap 3 it
        // lands at index 2, giving 202, 203, 201. Gaps 1 and 2 both touch row 1, so dropping that
        // row there changes nothing.
        QTest::addColumn<QString>("kat");
        QTest::addColumn<int>("eski");
        QTest::addColumn<int>("yeni");
        QTest::addColumn<QStringList>("ilkUc");
        QTest::addColumn<bool>("bildirim");
        QTest::newRow("aşağı") << u"2"_s << 0 << 3 << QStringList{u"202"_s, u"203"_s, u"201"_s} << true;
        QTest::newRow("yukarı") << u"2"_s << 2 << 0 << QStringList{u"203"_s, u"201"_s, u"202"_s} << true;
        QTest::newRow("kendi yerine") << u"2"_s << 1 << 1 << QStringList{u"201"_s, u"202"_s, u"203"_s} << false;
        QTest::newRow("hemen altına") << u"2"_s << 1 << 2 << QStringList{u"201"_s, u"202"_s, u"203"_s} << false;
        QTest::newRow("Tümü'nde yok sayılır")
            << u"__tum__"_s << 0 << 3 << QStringList{u"101"_s, u"102"_s, u"103"_s} << false;
    }
    void surukleBirak()
    {
        QFETCH(QString, kat);
        QFETCH(int, eski);
        QFETCH(int, yeni);
        QFETCH(bool, bildirim);
        m_duzen.sonKanal = u"201"_s;
        CanliEkran *e = ac();
        e->katTikla(katYeri(e, kat));
        e->surukleBirak(eski, yeni);
        QTEST(sidler(e->liste()->kanalListesi()).mid(0, 3), "ilkUc");
        QCOMPARE(m_bildirimler, bildirim ? QStringList{u"Yeni sıra kaydedildi"_s} : QStringList());
        // An order is stored exactly when the notice appears. The full list keeps the server's
        // order, so a drop there stores none.
        QCOMPARE(m_duzen.sira.contains(kat), bildirim);
    }

    // Deleting keeps the row number selected.
    void silme_data()
    {
        // The same row number is selected afterwards, which is the following channel; the last row
        // has none, so 13 becomes 12. What Delete removes depends on the list: the favourite mark,
        // the recent entry, or the channel itself.
        QTest::addColumn<QString>("kat");
        QTest::addColumn<int>("satir");
        QTest::addColumn<int>("sonrakiSatir");
        QTest::addColumn<QString>("bildirim");
        QTest::addColumn<QStringList>("kalan"); // the list's first sids afterwards
        QTest::newRow("son satır") << u"2"_s << 13 << 12
                                   << u"Spor 14 silindi (kategori menüsünden geri getirilebilir)"_s
                                   << QStringList{u"201"_s, u"202"_s};
        QTest::newRow("ortadaki satır: sonraki seçilir")
            << u"2"_s << 1 << 1 << u"Spor 2 silindi (kategori menüsünden geri getirilebilir)"_s
            << QStringList{u"201"_s, u"203"_s};
        QTest::newRow("favoriler") << u"__fav__"_s << 2 << 1 << u"Favorilerden çıkarıldı"_s
                                   << QStringList{u"101"_s, u"201"_s};
        QTest::newRow("son izlenenler") << u"__son__"_s << 0 << 0 << u"Son izlenenlerden çıkarıldı"_s
                                        << QStringList{u"102"_s};
    }
    void silme()
    {
        QFETCH(QString, kat);
        QFETCH(int, satir);
        QFETCH(QString, bildirim);
        QFETCH(QStringList, kalan);
        // Plays a channel that no row deletes, so the last check can show that the stream goes on
        // undisturbed.
        m_duzen.sonKanal = u"401"_s;
        CanliEkran *e = ac();
        // Set after the opening, because playing a channel records it among the recently watched
        // and would change the list the row counts on.
        m_duzen.fav = {u"101"_s, u"201"_s, u"102"_s};
        m_duzen.son = {u"101"_s, u"102"_s};
        e->liste()->kategorileriKur();
        e->katTikla(katYeri(e, kat));
        const qsizetype n = e->liste()->kanalListesi().size();
        for (int i = 0; i < satir; ++i)
            bas(e, u"Aşağı"_s);
        QVERIFY(bas(e, u"Delete"_s));
        QTEST(e->liste()->kanalIndeks(), "sonrakiSatir");
        QCOMPARE(e->liste()->kanalListesi().size(), n - 1);
        QCOMPARE(sidler(e->liste()->kanalListesi()).mid(0, kalan.size()), kalan);
        QCOMPARE(m_bildirimler, QStringList{bildirim});
        QCOMPARE(e->oynayanSid(), u"401"_s);
    }

    // A request to leave becomes one step back while something is open.
    void ayrilmaKorumasi_data()
    {
        // The two ways out must behave alike. One request undoes one step: with the guide over the
        // full-screen view the guide closes and the view stays. Only from the plain list does the
        // screen close.
        QTest::addColumn<QString>("kip");
        QTest::addColumn<bool>("sistemGeri"); // the mouse's back button, else "Ana Menü"
        QTest::addColumn<bool>("kapandi");
        QTest::addColumn<bool>("tamEkranda");
        QTest::addColumn<bool>("akisAcik");
        for (const bool sistem : {false, true}) {
            const char *yol = sistem ? "geri tuşu" : "Ana Menü";
            QTest::addRow("%s: liste", yol) << u"liste"_s << sistem << true << false << false;
            QTest::addRow("%s: tam ekran", yol) << u"tam"_s << sistem << false << false << false;
            QTest::addRow("%s: akış", yol) << u"akış"_s << sistem << false << false << false;
            QTest::addRow("%s: tam ekranda akış", yol) << u"akış/tam"_s << sistem << false << true << false;
            QTest::addRow("%s: taşıma", yol) << u"taşıma"_s << sistem << false << false << false;
        }
    }
    void ayrilmaKorumasi()
    {
        // The part after the slash in "akış/tam" is set up first, then the part before it.
        QFETCH(QString, kip);
        QFETCH(bool, sistemGeri);
        CanliEkran *e = sporEkrani();
        if (kip.endsWith(u"tam"))
            bekle(e->tamEkran(true));
        if (kip.startsWith(u"akış"))
            bas(e, u"G"_s);
        if (kip == u"taşıma")
            bas(e, u"T"_s);
        if (sistemGeri)
            Gezgin::ortak().geri();
        else
            e->ayrilmaIstegi();
        QTEST(!Gezgin::ortak().yiginda(e), "kapandi");
        QTEST(e->tamEkranda(), "tamEkranda");
        QTEST(e->rehber()->acik(), "akisAcik");
        QVERIFY(!e->tasimaModu());
        // Leaving move mode this way finishes it as Enter does, with the order kept and the same
        // notice.
        if (kip == u"taşıma")
            QCOMPARE(m_bildirimler, QStringList{u"Yeni sıra kaydedildi"_s});
    }

    // --- List panel hiding ---------------------------------------------------------------------

    void listeGizleme_data()
    {
        // The list hides when nothing is going on. An open guide, menu, search field, move mode or
        // another screen on top keeps it.
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("gizlenir");
        QTest::newRow("boşta") << u"boşta"_s << true;
        QTest::newRow("yayın akışı açık") << u"akış"_s << false;
        QTest::newRow("taşıma modu") << u"taşıma"_s << false;
        QTest::newRow("arama alanı odakta") << u"arama"_s << false;
        QTest::newRow("menü açık") << u"menü"_s << false;
        QTest::newRow("üstte başka ekran") << u"ekran"_s << false;
        QTest::newRow("tam ekran") << u"tam"_s << false;
    }
    // Calls the timer's action directly. The three-second interval is checked apart, so no row has
    // to wait for it.
    void listeGizleme()
    {
        QFETCH(QString, durum);
        QFETCH(bool, gizlenir);
        CanliEkran *e = sporEkrani();
        QVERIFY(e->listeZamanlayici().isActive());
        QCOMPARE(e->listeZamanlayici().interval(), 3000);
        if (durum == u"akış")
            bas(e, u"G"_s);
        else if (durum == u"taşıma")
            bas(e, u"T"_s);
        else if (durum == u"arama")
            e->aramaOdaktaAyarla(true);
        else if (durum == u"menü")
            bas(e, u"Menü"_s);
        else if (durum == u"ekran")
            Gezgin::ortak().ac(new BosEkran);
        else if (durum == u"tam")
            bekle(e->tamEkran(true));
        e->listeZamani();
        QCOMPARE(e->listeGizli(), gizlenir);
        // A refused hiding keeps the timer running for another try. The full-screen view is
        // excepted from this check.
        if (!gizlenir && durum != u"tam")
            QVERIFY(e->listeZamanlayici().isActive()); // tried again later
        if (gizlenir) {
            // Any key in the list view brings it back and starts counting again.
            QVERIFY(bas(e, u"A"_s) == false);
            // The key A has no meaning to the screen and is passed on, yet it counts as activity
            // and brings the list back.
            QVERIFY(!e->listeGizli());
            QVERIFY(e->listeZamanlayici().isActive());
            e->listeZamani();
            QVERIFY(e->listeGizli());
            e->fareEtkinligi(true);
            QVERIFY(!e->listeGizli());
        }
    }

    // --- Search window ----------------------------------------------------------------------

    void aramaPenceresi_data()
    {
        // This window compares without regard to case but keeps the Turkish letters, so "cay"
        // finds nothing and "ÇAY" finds "Çay TV", unlike the filter above the list. Spaces at the
        // ends count as typed.
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("sayi");
        QTest::addColumn<QString>("ilk");
        // The limit cuts the list in its own order: "Spor TRT" and then "TRT 1" to "TRT 49" make
        // 50.
        QTest::newRow("trt: en çok 50") << u"trt"_s << 50 << u"Spor TRT"_s;
        // Finds "TRT 6" and "TRT 60".
        QTest::newRow("büyük harfle de") << u"TRT 6"_s << 2 << u"TRT 6"_s;
        QTest::newRow("boş") << QString() << 0 << QString();
        QTest::newRow("Türkçe katlama yok") << u"cay"_s << 0 << QString();
        QTest::newRow("çay") << u"ÇAY"_s << 1 << u"Çay TV"_s;
        // The leading space has to match too, as it does in "Çay TV" and "İzmir TV".
        QTest::newRow("kırpma yok: önde boşluk") << u" tv"_s << 2 << u"Çay TV"_s;
        QTest::newRow("kırpma yok: sonda boşluk") << u"tv "_s << 0 << QString();
    }
    void aramaPenceresi()
    {
        QFETCH(QString, metin);
        QFETCH(int, sayi);
        QFETCH(QString, ilk);
        const auto kanal = [](const QString &sid, const QString &ad) {
            Kanal k;
            k.sid = sid;
            k.ad = ad;
            return k;
        };
        QList<Kanal> kanallar{kanal(u"1"_s, u"Çay TV"_s), kanal(u"2"_s, u"Spor TRT"_s)};
        for (int i = 1; i <= 60; ++i)
            kanallar.append(kanal(QString::number(100 + i), u"TRT %1"_s.arg(i)));
        kanallar.append(kanal(u"3"_s, u"İzmir TV"_s));
        KanalAramaDiyalogu d(kanallar);
        QSignalSpy bitti(&d, &Diyalog::bitti);
        d.metinAyarla(metin);
        QCOMPARE(d.eslesenler().size(), sayi);
        QCOMPARE(d.eslesmeler().size(), sayi);
        if (sayi == 50)
            QCOMPARE(d.eslesenler().last().ad, u"TRT 49"_s); // the first 50, in list order
        // Stands for Enter in the window: it closes with the id of the first match as its result,
        // and stays open when there is none.
        d.ilkiniSec();
        if (sayi == 0) {
            QCOMPARE(bitti.size(), 0); // Enter without a match does nothing
        } else {
            QCOMPARE(bitti.size(), 1);
            QCOMPARE(bitti.first().first().toString(), d.eslesenler().first().sid);
            QCOMPARE(d.eslesenler().first().ad, ilk);
        }
    }

    // With "Tümü" hidden, Ctrl+F opens the search window; Enter plays the first match.
    void aramaTumuGizliyken()
    {
        m_duzen.katGizli = {Duzen::tumu};
        // Playing 101 at the start makes it visible that the search changes the channel and, in
        // the second round, that Escape does not.
        m_duzen.sonKanal = u"101"_s;
        CanliEkran *e = ac();
        QSignalSpy odak(e, &CanliEkran::odakIstendi);
        DiyalogYardimcisi yardimci;
        yardimci.sonra([](Diyalog *d) {
            auto *a = qobject_cast<KanalAramaDiyalogu *>(d);
            QVERIFY(a);
            a->metinAyarla(u"spor 1"_s);
            QCOMPARE(a->eslesenler().size(), 6);
            a->ilkiniSec();
        });
        QVERIFY(bas(e, u"Ctrl+F"_s));
        QTRY_COMPARE(e->oynayanSid(), u"201"_s);
        // The full list is hidden, so the chosen channel is shown in its own category.
        QCOMPARE(e->liste()->kat().id, u"2"_s);
        QCOMPARE(e->liste()->kanalIndeks(), 0);
        // Closing the window has to give the keyboard back to the screen, after a choice as well
        // as after Escape.
        QCOMPARE(odak.size(), 1);

        yardimci.sonra([](Diyalog *d) { d->vazgec(); }); // Escape in the window
        QVERIFY(bas(e, u"Ctrl+F"_s));
        QTRY_COMPARE(odak.size(), 2);
        QCOMPARE(e->oynayanSid(), u"201"_s);
        // One open for the start and one for the first match; the cancelled search adds none.
        QCOMPARE(acilisSayisi(m_oynatici), 2);
    }

    // --- Menus -----------------------------------------------------------------------------

    void kanalMenusu_data()
    {
        // The entries follow the list: the last one removes a favourite, a recent entry or the
        // channel itself, and the star entry shows whether the channel is a favourite already.
        QTest::addColumn<QString>("kat");
        QTest::addColumn<int>("satir");
        QTest::addColumn<QString>("secim");
        QTest::addColumn<QStringList>("etiketler");
        QTest::addColumn<QStringList>("favSonra");
        QTest::addColumn<QString>("bildirim");
        QTest::addColumn<QString>("oynayan");
        const QStringList favEtiketleri{u"▶  Oynat"_s, u"↕  Yukarı / aşağı taşı"_s, u"★  Favorilerden çıkar"_s,
                                        u"✕  Favorilerden çıkar"_s};
        const QStringList sporEtiketleri{u"▶  Oynat"_s, u"↕  Yukarı / aşağı taşı"_s, u"☆  Favorilere ekle"_s,
                                         u"✕  Kanalı sil"_s};
        const QStringList fav{u"101"_s, u"202"_s};
        // In the favourites both the star and the cross lead to the same result, tested by this
        // row and the next.
        QTest::newRow("favorideki kanal: ★ ile çıkar")
            << u"__fav__"_s << 1 << u"fav"_s << favEtiketleri << QStringList{u"101"_s} << u"Favorilerden çıkarıldı"_s
            << u"203"_s;
        QTest::newRow("favorideki kanal: ✕ ile çıkar")
            << u"__fav__"_s << 1 << u"sil"_s << favEtiketleri << QStringList{u"101"_s} << u"Favorilerden çıkarıldı"_s
            << u"203"_s;
        // Row 1 of the recent list is 102. Playing it gives no notice and leaves the favourites
        // alone.
        QTest::newRow("son izlenende oynat") << u"__son__"_s << 1 << u"oynat"_s
                                             << QStringList{u"▶  Oynat"_s, u"↕  Yukarı / aşağı taşı"_s,
                                                            u"☆  Favorilere ekle"_s, u"✕  Son izlenenlerden çıkar"_s}
                                             << fav << QString() << u"102"_s;
        QTest::newRow("favorilere ekle") << u"2"_s << 3 << u"fav"_s << sporEtiketleri
                                         << QStringList{u"101"_s, u"202"_s, u"204"_s} << u"Favorilere eklendi"_s
                                         << u"203"_s;
        QTest::newRow("kanalı sil") << u"2"_s << 3 << u"sil"_s << sporEtiketleri << fav
                                    << u"Spor 4 silindi (kategori menüsünden geri getirilebilir)"_s << u"203"_s;
        QTest::newRow("taşı") << u"2"_s << 3 << u"tasi"_s << sporEtiketleri << fav << QString() << u"203"_s;
        QTest::newRow("Escape") << u"2"_s << 3 << QString() << sporEtiketleri << fav << QString() << u"203"_s;
        // The list of all channels keeps the server's order: no move entry.
        QTest::newRow("tümünde taşıma yok")
            << u"__tum__"_s << 3 << QString() << QStringList{u"▶  Oynat"_s, u"☆  Favorilere ekle"_s, u"✕  Kanalı sil"_s}
            << fav << QString() << u"203"_s;
    }
    void kanalMenusu()
    {
        QFETCH(QString, kat);
        QFETCH(int, satir);
        QFETCH(QString, secim);
        QFETCH(QString, bildirim);
        m_duzen.sonKanal = u"203"_s;
        CanliEkran *e = ac();
        // The lists are filled after the opening, which records the playing channel itself, and
        // the rebuild two lines down makes the screen show them.
        m_duzen.fav = {u"101"_s, u"202"_s};
        m_duzen.son = {u"101"_s, u"102"_s};
        e->liste()->kategorileriKur();
        e->katTikla(katYeri(e, kat));
        const QString ad = e->liste()->kanalListesi()[satir].ad;
        const qsizetype n = e->liste()->kanalListesi().size();
        QSignalSpy odak(e, &CanliEkran::odakIstendi);

        const MenuIcerigi m = menuCevapla([&] { e->kanalSagTikla(satir, 300, 200); }, secim);
        QCOMPARE(m.baslik, ad);
        QCOMPARE(m.konum, QPointF(300, 200));
        QTEST(m.etiketler, "etiketler");
        // Without the move entry the list of key hints is one shorter, as hints stand beside their
        // own entries.
        const bool tasinir = kat != u"__tum__";
        const QStringList ipuclari
            = tasinir ? QStringList{u"Enter"_s, u"T"_s, u"F3"_s, u"Del"_s} : QStringList{u"Enter"_s, u"F3"_s, u"Del"_s};
        QCOMPARE(m.ipuclari, ipuclari);
        if (!tasinir) {
            QVERIFY(e->tus(Qt::Key_T, 0, false)); // taken, but nothing to move here
            QVERIFY(!e->tasimaModu());
        }
        // The focus request comes once per closed menu, whatever was chosen.
        QCOMPARE(odak.size(), 1); // the keys work again
        QTEST(m_duzen.fav, "favSonra");
        QCOMPARE(m_bildirimler, bildirim.isEmpty() ? QStringList() : QStringList{bildirim});
        QTEST(e->oynayanSid(), "oynayan");
        QCOMPARE(e->tasimaModu(), secim == u"tasi");
        // After Escape the row is still selected and the next arrow moves on from it, so the menu
        // has left no trace in the key handling.
        if (secim.isEmpty()) {
            QCOMPARE(e->liste()->kanalListesi().size(), n);
            QCOMPARE(e->liste()->kanalIndeks(), satir);
            QVERIFY(bas(e, u"Aşağı"_s));
            QCOMPARE(e->liste()->kanalIndeks(), satir + 1);
        }
    }

    // The reset entry is offered only while the list has an order of its own.
    void siraSifirlama()
    {
        m_duzen.sonKanal = u"201"_s;
        CanliEkran *e = ac();
        const QString sifirla = u"⟲  Bu kategorinin sırasını sıfırla"_s;
        const auto menu = [e] { bas(e, u"Menü"_s); };
        QVERIFY(!menuCevapla(menu, QString()).etiketler.contains(sifirla));

        // Puts 201 behind 202, which gives the category an order of its own and makes the reset
        // entry appear.
        e->surukleBirak(0, 2);
        MenuIcerigi m = menuCevapla(menu, u"sifirla"_s);
        // The fifth entry, after play, move, favourite and delete. It has no key, so its hint is
        // empty.
        QCOMPARE(m.etiketler.value(4), sifirla);
        QCOMPARE(m.ipuclari.value(4), QString());
        QCOMPARE(m_bildirimler.last(), u"Sıra sıfırlandı"_s);
        // The server's order is back, and with the stored order gone the entry disappears again.
        QCOMPARE(sidler(e->liste()->kanalListesi()).mid(0, 3), (QStringList{u"201"_s, u"202"_s, u"203"_s}));
        QVERIFY(!menuCevapla(menu, QString()).etiketler.contains(sifirla));

        // Move mode changes the order as well.
        bas(e, u"T"_s);
        bas(e, u"Aşağı"_s);
        bas(e, u"Enter"_s);
        QVERIFY(menuCevapla(menu, QString()).etiketler.contains(sifirla));
    }

    void katMenusu_data()
    {
        // The favourites can't be hidden, so their menu has one entry. The restore entry appears
        // when channels of the category were deleted and names how many: after three deletions it
        // brings the count from 11 back to 14.
        QTest::addColumn<QString>("kat");
        QTest::addColumn<int>("silinen");
        QTest::addColumn<QString>("secim");
        QTest::addColumn<QStringList>("etiketler");
        QTest::addColumn<QString>("bildirim");
        QTest::addColumn<QString>("sonrakiKat");
        QTest::addColumn<int>("kanalSayisi");
        const QString duzenle = u"Tüm kategorileri düzenle…"_s;
        QTest::newRow("favorilerde gizleme yok")
            << u"__fav__"_s << 0 << QString() << QStringList{duzenle} << QString() << u"__fav__"_s << 0;
        QTest::newRow("üç silinen geri gelir")
            << u"2"_s << 3 << u"geri"_s
            << QStringList{u"Kategoriyi gizle"_s, u"Silinen kanalları geri getir (3)"_s, duzenle} << u"Geri getirildi"_s
            << u"2"_s << 14;
        // The hidden category can't stay selected, so the first one is chosen: the favourites,
        // empty here.
        QTest::newRow("gizle: ilk kategori seçilir")
            << u"2"_s << 0 << u"gizle"_s << QStringList{u"Kategoriyi gizle"_s, duzenle}
            << u"Gizlendi (Ayarlar → Kategoriler)"_s << u"__fav__"_s << 0;
        QTest::newRow("Escape hiçbir şeyi değiştirmez")
            << u"2"_s << 1 << QString()
            << QStringList{u"Kategoriyi gizle"_s, u"Silinen kanalları geri getir (1)"_s, duzenle} << QString() << u"2"_s
            << 13;
    }
    void katMenusu()
    {
        QFETCH(QString, kat);
        QFETCH(int, silinen);
        QFETCH(QString, secim);
        QFETCH(QString, bildirim);
        QFETCH(QString, sonrakiKat);
        m_duzen.sonKanal = u"101"_s;
        CanliEkran *e = ac();
        e->katTikla(katYeri(e, kat));
        // Deletes from the first row on, as the row number stays selected.
        for (int i = 0; i < silinen; ++i)
            bas(e, u"Delete"_s);
        // The deletions gave notices of their own, which would mix with that of the menu.
        m_bildirimler.clear();
        // Moves the focus to the categories, which makes the menu key open the category's menu
        // instead of the channel's.
        bas(e, u"Sol"_s);
        const int yer = e->liste()->katIndeks();
        const QString ad = e->liste()->katListesi()[yer].ad;
        e->genislikBildir(1000);
        e->sutunBildir(0, 46, 400, 1000);

        const MenuIcerigi m = menuCevapla([e] { bas(e, u"Menü"_s); }, secim);
        QCOMPARE(m.baslik, ad);
        // For row 3 the height works out as 3 * 46 = 138, less the scroll of 46, plus the fixed
        // 105 and one row of 46, which gives 243.
        QCOMPARE(m.konum, QPointF(120, yer * 46 - 46 + 105 + 46)); // just below the row
        QTEST(m.etiketler, "etiketler");
        QCOMPARE(m.ipuclari, QStringList(m.etiketler.size(), QString()));
        QCOMPARE(m_bildirimler, bildirim.isEmpty() ? QStringList() : QStringList{bildirim});
        QCOMPARE(e->liste()->kat().id, sonrakiKat);
        QTEST(int(e->liste()->kanalListesi().size()), "kanalSayisi");
        if (secim == u"gizle") {
            QCOMPARE(e->liste()->katIndeks(), 0);
            // The hidden category has no row any more.
            QCOMPARE(katYeri(e, kat), -1);
        }
    }

    // The context-menu key opens the channel menu just below the selected row.
    void kanalMenusuKonumu()
    {
        m_duzen.sonKanal = u"205"_s;
        CanliEkran *e = ac();
        e->sutunBildir(1, 92, 400, 14 * 46);
        const MenuIcerigi m = menuCevapla([e] { bas(e, u"Menü"_s); }, QString());
        QCOMPARE(m.baslik, u"Spor 5"_s);
        // No width was reported here, so 1280 applies and x is 384. Row 4 lies at 184; less the
        // scroll of 92, plus 105 and one row of 46, that is 243.
        QCOMPARE(m.konum, QPointF(0.3 * 1280, 4 * 46 - 92 + 105 + 46));
    }

    // --- Playback ----------------------------------------------------------------------------

    void oynatmaSirasi()
    {
        m_ayar.bicimAyarla(YayinBicimi::M3u8);
        m_ayar.oranAyarla(ResimOrani::Uzat);
        m_duzen.sonKanal = u"202"_s;
        CanliEkran *e = ac();
        QVERIFY(m_oynatici);
        QCOMPARE(m_oynatici->sonAdres, QString(m_sunucu.tabanMetni() + u"/live/kullanici/sifre/202.m3u8"_s));
        QCOMPARE(m_oynatici->sonBasliklar, (Oynatici::Basliklar{{u"User-Agent"_s, u"Tovarin.Mac.1.2.1"_s}}));
        // The player as the settings and the live rules want it.
        QCOMPARE(m_oynatici->istek.tampon, 32 << 20);
        QVERIFY(m_oynatici->istek.donanimCozme);
        QVERIFY(m_oynatici->istek.goruntu);
        QVERIFY(!m_oynatici->istek.sonundaBekle);
        QCOMPARE(m_oynatici->istek.ag, (AgDayanikliligi{10, 4, 3, 10}));
        QVERIFY(m_oynatici->istek.canliYayin);
        QCOMPARE(m_oynatici->oran, ResimOrani::Uzat);
        bas(e, u"O"_s); // the picture-fit key reaches the picture
        QCOMPARE(m_oynatici->oran, ResimOrani::Sigdir);
        QCOMPARE(m_duzen.son, QStringList{u"202"_s});
        QCOMPARE(m_duzen.sonKanal, std::optional(u"202"_s));
        QVERIFY(e->oynatma()->bekciZamanlayici().isActive());
        QCOMPARE(e->oynatma()->bekciZamanlayici().interval(), 2000);
        QVERIFY(e->oynatma()->goruntuZamanlayici().isActive());
        QVERIFY(e->bilgiGorunur());
    }

    void bekci_data()
    {
        // Two limits: 20 seconds for a stream that has not moved since its opening, 8 seconds once
        // it has played. Time spent paused doesn't count.
        QTest::addColumn<QList<int>>("hareket"); // ticks (seconds after the open) at which the position moved
        QTest::addColumn<int>("duraklat");       // paused from the open until this tick, 0 never
        QTest::addColumn<int>("sonTik");
        QTest::addColumn<int>("yenidenAcilis"); // the tick that reopens, -1 none
        QTest::newRow("hiç ilerlemeyen: 20 sn") << QList<int>{} << 0 << 40 << 20;
        // The last movement is at second 4, so the reopening falls on 4 + 8 = 12.
        QTest::newRow("oynayıp donan: son ilerlemeden 8 sn sonra") << QList<int>{2, 4} << 0 << 40 << 12;
        QTest::newRow("ilerleyen") << QList<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24} << 0 << 24 << -1;
        QTest::newRow("duraklatılmış donuk yayın") << QList<int>{} << 60 << 60 << -1;
        // Resumed after the tick at 30. The count starts there, and since the position never moved
        // the longer limit applies: 30 + 20 = 50.
        QTest::newRow("devam edince son tikten sayılır") << QList<int>{} << 30 << 60 << 50;
    }
    void bekci()
    {
        QFETCH(QList<int>, hareket);
        QFETCH(int, duraklat);
        QFETCH(int, sonTik);
        QFETCH(int, yenidenAcilis);
        m_duzen.sonKanal = u"201"_s;
        CanliEkran *e = ac();
        const QDateTime acilis = m_simdi;
        if (duraklat > 0)
            bas(e, u"Space"_s);
        double konum = 0;
        int acilan = -1;
        // Steps of two seconds, the watchdog's own interval, and an end at the first reopening so
        // that its tick can be compared.
        for (int t = 2; t <= sonTik && acilan < 0; t += 2) {
            m_simdi = acilis.addSecs(t);
            // The position has to be reported before the tick, which compares it with the one seen
            // last.
            if (hareket.contains(t))
                m_oynatici->konumBildir(konum += 2);
            e->oynatma()->bekciTik();
            if (acilisSayisi(m_oynatici) > 1)
                acilan = t;
            // The resume comes after this tick, so the tick itself still saw a paused stream.
            if (t == duraklat)
                bas(e, u"Space"_s);
        }
        QCOMPARE(acilan, yenidenAcilis);
        if (acilan > 0)
            QCOMPARE(s_gunluk, QStringList{u"canlı: yeniden bağlanılıyor (takıldı, 1. deneme, 0 sn)"_s});
    }

    // Failures in a row wait 0, 2, 4, 8, 16, 16 seconds; good playback ends the back-off.
    void geriCekilme()
    {
        m_duzen.sonKanal = u"201"_s;
        CanliEkran *e = ac();
        const QList<int> beklemeler{0, 2, 4, 8, 16, 16};
        QStringList beklenenGunluk;
        // A round is one failure, the wait before the reopening and an opening that fails again,
        // which raises the attempt count by one.
        for (int i = 0; i < beklemeler.size(); ++i) {
            const int w = beklemeler[i];
            // Two seconds take the clock past the guard after an opening, within which errors are
            // ignored.
            m_simdi = m_simdi.addSecs(2);
            const int acilan = acilisSayisi(m_oynatici);
            m_oynatici->hataBildir(u"tcp: bağlantı koptu"_s);
            beklenenGunluk << u"canlı: yeniden bağlanılıyor (hata, %1. deneme, %2 sn)"_s.arg(i + 1).arg(w);
            QCOMPARE(s_gunluk, beklenenGunluk);
            // The notice starts with the second failure, so round i has seen i of them; a single
            // hiccup isn't shown to the user.
            QCOMPARE(m_bildirimler.size(), i); // silent the first time
            QVERIFY(e->oynatma()->baglaniyor());
            if (w > 0) {
                // The wait is parked under its length in milliseconds, which also proves the
                // length: 2000 in the second round.
                QCOMPARE(m_uyku.bekleyen(w * 1000), 1);
                QCOMPARE(acilisSayisi(m_oynatici), acilan);
                // Triggers while waiting are ignored.
                m_oynatici->hataBildir(u"tcp: yine"_s);
                m_oynatici->bitisBildir();
                QCOMPARE(s_gunluk.size(), i + 1);
                // Ends the wait at once. The extra triggers above must have left neither a second
                // attempt nor a log line.
                QVERIFY(m_uyku.uyandir(w * 1000));
            }
            QCOMPARE(acilisSayisi(m_oynatici), acilan + 1);
            QVERIFY(m_oynatici->sonAdres.endsWith(u"/201.ts"));
            // Reports that the opening failed. The connecting state ends a little later, and the
            // next round must not begin before that.
            m_oynatici->acilisBitir(false);
            QTRY_VERIFY(!e->oynatma()->baglaniyor());
        }
        QCOMPARE(m_bildirimler, QStringList(5, u"Bağlantı yenileniyor…"_s));

        // More than 30 seconds of progress since the last reopen: back to an
        // immediate first attempt.
        const QDateTime yeniden = m_simdi;
        // At exactly 30 seconds the count still stands at 6; at 31 it drops to 0. The position
        // moves along with the clock, as otherwise the watchdog would take the stream for stuck.
        for (const int t : {10, 20, 30}) {
            m_simdi = yeniden.addSecs(t);
            m_oynatici->konumBildir(t);
            e->oynatma()->bekciTik();
            QCOMPARE(e->oynatma()->denemeSayisi(), 6);
        }
        m_simdi = yeniden.addSecs(31);
        m_oynatici->konumBildir(31);
        e->oynatma()->bekciTik();
        QCOMPARE(e->oynatma()->denemeSayisi(), 0);
        m_simdi = m_simdi.addSecs(2);
        m_oynatici->bitisBildir();
        // The wording shows the effect of the reset: the seventh failure is called the first again
        // and waits 0 seconds.
        QCOMPARE(s_gunluk.last(), u"canlı: yeniden bağlanılıyor (bitti, 1. deneme, 0 sn)"_s);
    }

    // A channel change while a reopen waits cancels that reopen.
    void bekleyenYenidenAcilisIptal()
    {
        m_duzen.sonKanal = u"201"_s;
        CanliEkran *e = ac();
        m_simdi = m_simdi.addSecs(2);
        // The first failure reopens at once and leaves nothing waiting, so a second one is needed
        // to get a wait of two seconds.
        m_oynatici->hataBildir(u"x"_s);
        m_oynatici->acilisBitir(false);
        QTRY_VERIFY(!e->oynatma()->baglaniyor());
        m_simdi = m_simdi.addSecs(2);
        m_oynatici->hataBildir(u"x"_s);
        QCOMPARE(m_uyku.bekleyen(2000), 1);
        // The zap goes to 202 and clears the attempt count, since the failures belonged to the old
        // channel.
        bas(e, u"PageDown"_s);
        QCOMPARE(e->oynatma()->denemeSayisi(), 0);
        const int acilan = acilisSayisi(m_oynatici);
        // The old wait is still parked and does wake up. It has to notice that it is out of date
        // and open nothing, or it would disturb the new channel.
        QVERIFY(m_uyku.uyandir(2000));
        QCOMPARE(acilisSayisi(m_oynatici), acilan);
        QVERIFY(m_oynatici->sonAdres.endsWith(u"/202.ts"));
        QVERIFY(!e->oynatma()->baglaniyor());
    }

    // Triggers within 1.5 seconds of an open belong to the old stream.
    void acilisKorumasi_data()
    {
        // The limit itself belongs to the allowed side: 1499 ms is ignored and 1500 ms reopens.
        // End of stream follows the same rule as an error.
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("bitis"); // end of stream, else an error
        QTest::addColumn<bool>("yenidenAcilir");
        QTest::newRow("hata 1 sn") << 1000 << false << false;
        QTest::newRow("hata 1,499 sn") << 1499 << false << false;
        QTest::newRow("hata 1,5 sn") << 1500 << false << true;
        QTest::newRow("hata 2 sn") << 2000 << false << true;
        QTest::newRow("bitiş 1 sn") << 1000 << true << false;
        QTest::newRow("bitiş 2 sn") << 2000 << true << true;
    }
    void acilisKorumasi()
    {
        QFETCH(int, ms);
        QFETCH(bool, bitis);
        QFETCH(bool, yenidenAcilir);
        m_duzen.sonKanal = u"201"_s;
        CanliEkran *e = ac();
        // A minute after the opening, so its own guard is long over and just the one started by
        // the zap is measured.
        m_simdi = m_simdi.addSecs(60);
        bas(e, u"PageDown"_s); // the zap
        m_simdi = m_simdi.addMSecs(ms);
        const int acilan = acilisSayisi(m_oynatici);
        if (bitis)
            m_oynatici->bitisBildir();
        else
            m_oynatici->hataBildir(u"x"_s);
        QCOMPARE(acilisSayisi(m_oynatici), acilan + (yenidenAcilir ? 1 : 0));
        // An ignored trigger leaves no log line, so the developer log doesn't report reconnections
        // that never happened.
        QCOMPARE(s_gunluk,
                 yenidenAcilir ? QStringList{u"canlı: yeniden bağlanılıyor (%1, 1. deneme, 0 sn)"_s.arg(
                     bitis ? u"bitti"_s : u"hata"_s)}
                               : QStringList());
    }

    // Two ways to pause: the key, which gives a notice, and the control bar, which doesn't. The
    // screen's state and the player's must agree after both.
    void duraklatma()
    {
        m_duzen.sonKanal = u"201"_s;
        CanliEkran *e = ac();
        QVERIFY(bas(e, u"Space"_s));
        QVERIFY(e->oynatma()->duraklatildi());
        QVERIFY(m_oynatici->duraklatildi());
        e->oynatma()->duraklat(false); // the control bar: no notice
        QVERIFY(!e->oynatma()->duraklatildi());
        QVERIFY(!m_oynatici->duraklatildi());
        QCOMPARE(m_bildirimler, QStringList{u"Duraklatıldı"_s});
        bas(e, u"Space"_s);
        bas(e, u"Space"_s);
        QCOMPARE(m_bildirimler.last(), u"Devam"_s);

        // A channel started while paused plays.
        bas(e, u"Space"_s);
        // The pause belongs to the channel that was playing. If the state outlived the change, the
        // next Space would resume instead of pausing, which the last three lines would show.
        bas(e, u"PageDown"_s);
        QVERIFY(!e->oynatma()->duraklatildi());
        QVERIFY(!m_oynatici->duraklatildi());
        bas(e, u"Space"_s);
        QVERIFY(e->oynatma()->duraklatildi());
        QVERIFY(m_oynatici->duraklatildi());
    }

    void sessiz_data()
    {
        // Muting remembers the volume and unmuting brings it back. The last row shows that the
        // remembered 60 survives the slider being drawn to 0.
        QTest::addColumn<double>("ses");
        QTest::addColumn<QStringList>("adimlar"); // "M" or a slider value
        QTest::addColumn<QList<double>>("sesler");
        QTest::newRow("60'ta kapat, aç") << 60.0 << QStringList{u"M"_s, u"M"_s} << QList<double>{0, 60};
        // The slider doesn't remember a value, so opening the sound again has nothing to go back
        // to and uses 100.
        QTest::newRow("kaydırıcıyla 0, hatırlanan yok")
            << 100.0 << QStringList{u"0"_s, u"M"_s} << QList<double>{0, 100};
        QTest::newRow("kaydırıcıyla 0, hatırlanan 60")
            << 60.0 << QStringList{u"M"_s, u"M"_s, u"0"_s, u"M"_s} << QList<double>{0, 60, 0, 60};
    }
    void sessiz()
    {
        QFETCH(double, ses);
        QFETCH(QStringList, adimlar);
        QFETCH(QList<double>, sesler);
        CanliEkran *e = ac();
        // The volume is reported from the player's side, as at the start of playback; the screen
        // has to take it over before it can remember it.
        m_oynatici->sesBildir(ses);
        QStringList beklenenBildirimler;
        for (qsizetype i = 0; i < adimlar.size(); ++i) {
            if (adimlar[i] == u"M") {
                QVERIFY(bas(e, u"M"_s));
                // A notice comes with the key alone, so moving the slider adds nothing to the
                // expected list.
                beklenenBildirimler << (sesler[i] > 0 ? u"Ses açık"_s : u"Ses kapalı"_s);
            } else {
                e->oynatma()->sesAyarla(adimlar[i].toDouble());
            }
            QCOMPARE(e->oynatma()->ses(), sesler[i]);
        }
        QCOMPARE(m_bildirimler, beklenenBildirimler);
    }

    void sesDili_data()
    {
        // The key goes to the next audio track and wraps after the last. The notice names the
        // track by its language, else by its title, else by its id.
        QTest::addColumn<QStringList>("izler"); // "id|language|title", a leading * marks the selected one
        QTest::addColumn<QStringList>("bildirimler");
        QTest::addColumn<QString>("secili");
        // The "auto" and "no" entries are choices of the player and not tracks, so one real track
        // is left and there is nothing to switch to.
        QTest::newRow("auto, no ve tek gerçek iz") << QStringList{u"auto||"_s, u"no||"_s, u"*1|tur|"_s}
                                                   << QStringList{u"Bu kanalda tek ses dili var"_s} << u"1"_s;
        QTest::newRow("tur ↔ eng") << QStringList{u"*1|tur|"_s, u"2|eng|"_s}
                                   << QStringList{u"Ses: eng"_s, u"Ses: tur"_s} << u"1"_s;
        QTest::newRow("dil yoksa başlık, o da yoksa id")
            << QStringList{u"*1|tur|"_s, u"2||Yorum"_s, u"3||"_s}
            << QStringList{u"Ses: Yorum"_s, u"Ses: 3"_s, u"Ses: tur"_s} << u"1"_s;
        // Nothing is marked as selected, so the first press chooses the first track instead of
        // skipping to the second.
        QTest::newRow("seçili yoksa ilk aday")
            << QStringList{u"1|tur|"_s, u"2|eng|"_s} << QStringList{u"Ses: tur"_s} << u"1"_s;
    }
    void sesDili()
    {
        QFETCH(QStringList, izler);
        QFETCH(QStringList, bildirimler);
        CanliEkran *e = ac();
        // Begins with a selected video track, which must neither count as an audio track nor pass
        // for the selected one.
        QList<Iz> liste{{u"v1"_s, u"video"_s, QString(), QString(), true}};
        for (QString t : izler) {
            const bool secili = t.startsWith(u'*');
            if (secili)
                t.remove(0, 1);
            const QStringList p = t.split(u'|');
            // The text gives the language before the title, the track structure takes the title
            // first, hence the swapped indexes.
            liste << Iz{p[0], u"audio"_s, p[2], p[1], secili};
        }
        m_oynatici->izlerBildir(liste);
        // One press per expected notice, so the last press leads to the track in the secili
        // column.
        for (qsizetype i = 0; i < bildirimler.size(); ++i)
            QVERIFY(bas(e, u"F4"_s));
        QCOMPARE(m_bildirimler, bildirimler);
        QTEST(m_oynatici->secilenSes(), "secili");
    }

    void goruntuBilgisi_data()
    {
        // The estimated rate comes first, the container's is the fallback, and the result is
        // rounded: 29.97 gives 30 and 24.5 gives 25. The readout ends once size and rate are both
        // known.
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<double>("tahmini");
        QTest::addColumn<double>("kapsayici");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("bitti");
        QTest::newRow("tahmini fps") << 1920 << 1080 << 25.0 << 50.0 << u"1920×1080 · 25 fps"_s << true;
        QTest::newRow("kapsayıcı fps") << 1280 << 720 << 0.0 << 29.97 << u"1280×720 · 30 fps"_s << true;
        QTest::newRow("yarım yukarı") << 720 << 576 << 24.5 << 0.0 << u"720×576 · 25 fps"_s << true;
        // A rate that is not a number counts as missing. The size is shown alone and the timer
        // runs on, in case the rate turns up later.
        QTest::newRow("fps okunamaz") << 720 << 576 << 0.0 << qQNaN() << u"720×576"_s << false;
        // Without a size nothing is shown, even though a rate is known.
        QTest::newRow("henüz görüntü yok") << 0 << 0 << 25.0 << 0.0 << QString() << false;
    }
    void goruntuBilgisi()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(double, tahmini);
        QFETCH(double, kapsayici);
        CanliEkran *e = ac();
        QCOMPARE(e->oynatma()->goruntuZamanlayici().interval(), 1500);
        m_oynatici->boyutBildir(w, h);
        m_oynatici->tahminiFpsBildir(tahmini);
        m_oynatici->kapsayiciFpsBildir(kapsayici);
        // Runs one reading directly; the values must be reported before it, since it takes what
        // the player says at that moment.
        e->oynatma()->goruntuTik();
        QTEST(e->oynatma()->goruntuBilgisi(), "metin");
        QTEST(!e->oynatma()->goruntuZamanlayici().isActive(), "bitti");
    }

    // Without a frame rate the size is read eight times, then left alone.
    void goruntuSekizOkuma()
    {
        CanliEkran *e = ac();
        // The size differs in every round, so the text shows that the reading really took place.
        for (int i = 1; i <= 8; ++i) {
            m_oynatici->boyutBildir(100 * i, 50 * i);
            e->oynatma()->goruntuTik();
            QCOMPARE(e->oynatma()->goruntuBilgisi(), u"%1×%2"_s.arg(100 * i).arg(50 * i));
            QVERIFY(e->oynatma()->goruntuZamanlayici().isActive());
        }
        m_oynatici->boyutBildir(1920, 1080);
        e->oynatma()->goruntuTik();
        // The ninth tick stops the timer and leaves the text of the eighth reading, 8 * 100 by 8 *
        // 50.
        QCOMPARE(e->oynatma()->goruntuBilgisi(), u"800×400"_s);
        QVERIFY(!e->oynatma()->goruntuZamanlayici().isActive());
        // A new channel starts a new readout.
        bas(e, u"PageDown"_s);
        QCOMPARE(e->oynatma()->goruntuBilgisi(), QString());
        QVERIFY(e->oynatma()->goruntuZamanlayici().isActive());
    }

    void orguDenetimi_data()
    {
        // What the engine has reported of the frames by each look: "yes",
        // "no", or "" while no frame says.
        QTest::addColumn<QStringList>("okumalar");
        // The watch ends at the first yes, at the third no, or after eight looks without either.
        // Looks without a frame don't break the count of noes.
        QTest::addColumn<QString>("sonKomut");
        QTest::newRow("örgülü") << QStringList{QString(), QString(), u"yes"_s} << u"orguCozme evet"_s;
        QTest::newRow("düz: üç hayır") << QStringList{u"no"_s, u"no"_s, u"no"_s} << u"orguCozme hayır"_s;
        QTest::newRow("arada kare yok") << QStringList{u"no"_s, QString(), u"no"_s, QString(), u"no"_s}
                                        << u"orguCozme hayır"_s;
        // Eight looks with no answer leave the filter off.
        QTest::newRow("hiç kare yok: sekiz okuma") << QStringList(8, QString()) << u"orguCozme hayır"_s;
        QTest::newRow("iki hayırdan sonra evet") << QStringList{u"no"_s, u"no"_s, u"yes"_s} << u"orguCozme evet"_s;
    }
    void orguDenetimi()
    {
        QFETCH(QStringList, okumalar);
        // The watch is tested on a bare fake player, without a screen around it.
        SahteOynatici o;
        OrguDenetimi d(&o, m_uyku.uyku());
        d.basla();
        // The filter is switched off at the start, so a setting left from an earlier stream can't
        // carry over.
        QCOMPARE(o.komutlar, QStringList{u"orguCozme hayır"_s});
        for (const QString &okuma : okumalar) {
            QCOMPARE(m_uyku.bekleyen(1200), 1);
            // Sets what the next look will find, then ends the wait, which makes that look happen.
            o.orguluBildir(okuma.isEmpty() ? std::nullopt : std::optional(okuma == u"yes"));
            QVERIFY(m_uyku.uyandir(1200));
        }
        QCOMPARE(m_uyku.bekleyen(1200), 0); // the watch is over
        // One wait of 1200 ms per look and none after the last, so the watch neither stops early
        // nor runs on.
        QCOMPARE(m_uyku.istenenler, QList<qint64>(okumalar.size(), 1200));
        QTEST(o.komutlar.last(), "sonKomut");
        const bool orgulu = okumalar.last() == u"yes";
        QCOMPARE(s_gunluk, orgulu ? QStringList{u"oynatıcı: örgülü yayın → deinterlace açıldı"_s} : QStringList());
    }

    // A newer open stops the watch of an older one; so does closing the screen.
    void orguYeniAcilis()
    {
        m_duzen.sonKanal = u"201"_s;
        CanliEkran *e = ac();
        // The watch starts when an opening has succeeded, which the fake player reports here.
        m_oynatici->acilisBitir();
        QCOMPARE(m_uyku.bekleyen(1200), 1);
        bas(e, u"PageDown"_s);
        m_oynatici->acilisBitir();
        // Both watches are waiting now; the older one isn't removed by the new opening but has to
        // find out for itself that it is out of date.
        QCOMPARE(m_uyku.bekleyen(1200), 2);
        m_oynatici->orguluBildir(true);
        // The older wait ends first. Its look would find an interlaced picture, so the missing
        // command proves that it gave up.
        QVERIFY(m_uyku.uyandir(1200)); // the older watch
        QVERIFY(!m_oynatici->komutlar.contains(u"orguCozme evet"_s));
        QVERIFY(m_uyku.uyandir(1200)); // the newer one
        QCOMPARE(m_oynatici->komutlar.last(), u"orguCozme evet"_s);

        bas(e, u"PageDown"_s);
        m_oynatici->acilisBitir();
        QPointer<SahteOynatici> o = m_oynatici;
        // Counts the commands before the closing, since the log already holds those of the earlier
        // channels.
        const qsizetype komut = o->komutlar.size();
        Gezgin::ortak().yenidenKur({}); // the screen closes
        QVERIFY(m_uyku.uyandir(1200));
        // The player may be gone by now. If it isn't, its log must have grown by the stop command
        // alone.
        QVERIFY(!o || o->komutlar.size() == komut + 1); // "durdur" and nothing after it
    }

    // --- Guide -------------------------------------------------------------------------------

    void akisGunleri_data()
    {
        // The start is Wednesday the 17th. A day holds the programmes that touch it, so one that
        // runs past midnight stands under both days, and last night's until 06:00 stands under
        // today. Days before today are not offered.
        QTest::addColumn<QString>("sid");
        QTest::addColumn<QStringList>("programlar");
        QTest::addColumn<QStringList>("gunAdlari");
        QTest::addColumn<QList<QStringList>>("gunler"); // the titles of each day
        QTest::newRow("dünden öbür güne")
            << u"211"_s
            << QStringList{u"Gece|-1 22:00|0 06:00"_s, u"Akşam|0 20:00|0 21:00"_s, u"Gece yarısı|0 23:30|1 00:30"_s,
                           u"Öğle|1 12:00|1 13:00"_s, u"Sabah|2 10:00|2 11:00"_s}
            << QStringList{u"Bugün"_s, u"Yarın"_s, u"19 Aralık Cuma"_s}
            << QList<QStringList>{
                   {u"Gece"_s, u"Akşam"_s, u"Gece yarısı"_s}, {u"Gece yarısı"_s, u"Öğle"_s}, {u"Sabah"_s}};
        QStringList sekiz;
        QList<QStringList> ilkBes;
        // Builds one programme a day for eight days; the expectation takes the first five, the
        // most the panel offers.
        for (int g = 0; g < 8; ++g) {
            sekiz << u"G%1|%1 12:00|%1 13:00"_s.arg(g);
            if (g < 5)
                ilkBes << QStringList{u"G%1"_s.arg(g)};
        }
        QTest::newRow("sekiz günden beşi")
            << u"212"_s << sekiz
            << QStringList{u"Bugün"_s, u"Yarın"_s, u"19 Aralık Cuma"_s, u"20 Aralık Cumartesi"_s, u"21 Aralık Pazar"_s}
            << ilkBes;
        // Days without programmes are left out, so the second name is 15 days ahead: 1 January,
        // across the end of the year.
        QTest::newRow("yılbaşı") << u"213"_s
                                 << QStringList{u"Bu gece|0 21:00|0 22:00"_s, u"Yeni yıl|15 10:00|15 11:00"_s}
                                 << QStringList{u"Bugün"_s, u"1 Ocak Perşembe"_s}
                                 << QList<QStringList>{{u"Bu gece"_s}, {u"Yeni yıl"_s}};
        // A guide that ended yesterday gives no day at all, not an empty today.
        QTest::newRow("yalnız geçmiş") << u"214"_s << QStringList{u"Dün|-1 10:00|-1 11:00"_s} << QStringList{}
                                       << QList<QStringList>{};
    }
    void akisGunleri()
    {
        QFETCH(QString, sid);
        QFETCH(QStringList, programlar);
        QFETCH(QStringList, gunAdlari);
        QFETCH(QList<QStringList>, gunler);
        // The row's list hides the helper of the same name, so the helper has to be called through
        // this.
        m_tumEpg.insert(sid, this->programlar(programlar));
        CanliEkran *e = ac(sid, u"2"_s);
        QVERIFY(bas(e, u"G"_s));
        QVERIFY(e->rehber()->acik());
        QTRY_VERIFY(!e->rehber()->yukleniyor());
        QCOMPARE(e->rehber()->gunAdlari(), gunAdlari);
        // Compares the titles day by day, which also shows that choosing a day changes the rows.
        for (int g = 0; g < gunler.size(); ++g) {
            e->rehber()->gunSec(g);
            QStringList basliklar;
            for (const QVariant &s : e->rehber()->satirlar())
                basliklar << s.toMap()[u"baslik"_s].toString();
            QCOMPARE(basliklar, gunler[g]);
        }
        if (gunler.isEmpty())
            QVERIFY(e->rehber()->satirlar().isEmpty());
        // The arrows stop at both ends.
        const int son = std::max(0, int(gunler.size()) - 1);
        // Seven presses are more than the five days there can be, so they reach the end and push
        // against it. With one day or none the day stays 0.
        for (int i = 0; i < 7; ++i)
            bas(e, u"Sağ"_s);
        QCOMPARE(e->rehber()->gun(), son);
        for (int i = 0; i < 7; ++i)
            bas(e, u"Sol"_s);
        QCOMPARE(e->rehber()->gun(), 0);
    }

    // Opened at 20:10, the guide shows one programme of context above the current one.
    void akisSimdiyeKaydirir()
    {
        m_tumEpg.insert(u"210"_s,
                        programlar({u"17|0 17:00|0 18:00"_s, u"18|0 18:00|0 19:00"_s, u"19|0 19:00|0 20:00"_s,
                                    u"20|0 20:00|0 21:00"_s, u"21|0 21:00|0 22:00"_s, u"Yarın|1 09:00|1 10:00"_s}));
        CanliEkran *e = ac(u"210"_s, u"2"_s);
        // Five rows of 58 make 290, today's programmes, in a view of 300.
        e->sutunBildir(2, 0, 300, 5 * 58);
        QSignalSpy kaydir(e, &CanliEkran::akisSatirinaKaydir);
        bas(e, u"G"_s);
        QTRY_COMPARE(kaydir.size(), 1);
        // At 20:10 the current programme is row 3; one row above it is kept in sight, hence row 2.
        QCOMPARE(kaydir.takeFirst().first().toInt(), 2); // the 19:00 row at the top
        const QVariantList satirlar = e->rehber()->satirlar();
        // The sixth programme belongs to tomorrow and is not among today's rows.
        QCOMPARE(satirlar.size(), 5);
        const QVariantMap once = satirlar[2].toMap(), simdi = satirlar[3].toMap(), sonra = satirlar[4].toMap();
        QCOMPARE(once[u"saat"_s].toString(), u"19:00 – 20:00"_s);
        QVERIFY(once[u"gecmis"_s].toBool());
        QVERIFY(!once[u"simdi"_s].toBool());
        QVERIFY(simdi[u"simdi"_s].toBool());
        // Ten minutes of sixty have passed. A programme that ended at 20:00 is past, and the one
        // from 21:00 is neither past nor current.
        QCOMPARE(simdi[u"ilerleme"_s].toDouble(), 10.0 / 60.0);
        QVERIFY(!sonra[u"simdi"_s].toBool() && !sonra[u"gecmis"_s].toBool());

        bas(e, u"Sağ"_s); // the second day: its top
        QTRY_COMPARE(kaydir.size(), 1);
        QCOMPARE(kaydir.takeFirst().first().toInt(), 0);
    }

    // The guide follows zapping; a guide that arrives after another zap is dropped.
    void akisZaplamayiIzler()
    {
        // Titles a guide with its channel's id, so the test can tell whose guide is being shown.
        for (const QString &sid : {u"205"_s, u"206"_s, u"207"_s})
            m_tumEpg.insert(sid, programlar({sid + u"|0 20:00|0 21:00"_s}));
        m_kisaEpg.insert(u"206"_s, programlar({u"kısa|0 20:00|0 21:00"_s}));
        m_kisaEpg.insert(u"207"_s, programlar({u"kısa|0 20:00|0 21:00"_s}));
        CanliEkran *e = ac(u"205"_s, u"2"_s);
        bas(e, u"G"_s);
        QTRY_VERIFY(!e->rehber()->yukleniyor());
        QCOMPARE(e->rehber()->tumAkis().value(0).baslik, u"205"_s);

        // Holds the full guides back, so the order in which they arrive can be chosen below.
        m_bekletilen = {u"206"_s, u"207"_s};
        bas(e, u"Yukarı"_s); // the full-screen view, the guide over it: Up scrolls the guide
        QCOMPARE(e->oynayanSid(), u"205"_s);
        bas(e, u"PageDown"_s);
        QVERIFY(e->rehber()->yukleniyor());
        QVERIFY(e->rehber()->tumAkis().isEmpty());
        // The second zap comes while the guide of 206 is still on its way, which makes that answer
        // out of date.
        bas(e, u"PageDown"_s);
        QCOMPARE(e->oynayanSid(), u"207"_s);
        QTRY_COMPARE(m_bekleyenCevaplar.size(), 2);

        // The count of closed connections rises when the late answer has gone out, which tells the
        // test that it was delivered and not still waiting.
        const int kopan = m_sunucu.kopanlar;
        serbestBirak(u"206"_s);
        QTRY_VERIFY(m_sunucu.kopanlar > kopan);
        // Gives the screen time to handle the late answer. It must go on loading and show nothing,
        // rather than the guide of a channel that no longer plays.
        QTest::qWait(100);
        QVERIFY(e->rehber()->yukleniyor());
        QVERIFY(e->rehber()->tumAkis().isEmpty());
        serbestBirak(u"207"_s);
        QTRY_VERIFY(!e->rehber()->yukleniyor());
        QCOMPARE(e->rehber()->tumAkis().value(0).baslik, u"207"_s);
    }

    void bilgiKutusu_data()
    {
        // The clock stands at 20:10. The box takes the programme running then and the one after
        // it; what isn't known is marked as missing and its fields are left out.
        QTest::addColumn<QString>("sid");
        QTest::addColumn<QStringList>("kisa");
        QTest::addColumn<QVariantMap>("beklenen");
        // Ended a minute ago, so there is no current programme and the box stays empty.
        QTest::newRow("bir dakika önce biten") << u"402"_s << QStringList{u"Biten|0 19:00|0 20:09"_s}
                                               << QVariantMap{{u"var"_s, false}, {u"sonraVar"_s, false}};
        QTest::newRow("yalnız şimdi") << u"401"_s << QStringList{u"Belgesel|0 20:00|0 21:00"_s}
                                      << QVariantMap{{u"var"_s, true},
                                                     {u"simdiSaat"_s, u"20:00"_s},
                                                     {u"simdiBaslik"_s, u"Belgesel"_s},
                                                     {u"ilerleme"_s, 10.0 / 60.0},
                                                     {u"sonraVar"_s, false}};
        // The first programme ended at 20:00 and is skipped. The current one has run 10 of its 30
        // minutes, a third.
        QTest::newRow("şimdi ve sonra") << u"103"_s
                                        << QStringList{u"Eski|0 19:00|0 20:00"_s, u"Haber|0 20:00|0 20:30"_s,
                                                       u"Maç|0 20:30|0 22:00"_s}
                                        << QVariantMap{{u"var"_s, true},
                                                       {u"simdiSaat"_s, u"20:00"_s},
                                                       {u"simdiBaslik"_s, u"Haber"_s},
                                                       {u"ilerleme"_s, 1.0 / 3.0},
                                                       {u"sonraVar"_s, true},
                                                       {u"sonraSaat"_s, u"20:30"_s},
                                                       {u"sonraBaslik"_s, u"Maç"_s}};
    }
    void bilgiKutusu()
    {
        QFETCH(QString, sid);
        QFETCH(QStringList, kisa);
        m_kisaEpg.insert(sid, programlar(kisa));
        CanliEkran *e = ac(sid, QString());
        // The guide arrives from the server a little later; the number of programmes tells that it
        // is in.
        QTRY_COMPARE(e->rehber()->kisaAkis().size(), kisa.size());
        QTEST(e->rehber()->simdiSonra(), "beklenen");
    }

    // The short guide is fetched again only when it runs short, at most every 10 minutes.
    void kisaAkisTazeleme()
    {
        // 102 has the current programme and none after it, which counts as running short; 101 has
        // one to follow.
        m_kisaEpg.insert(u"102"_s, programlar({u"Tek|0 20:00|0 21:00"_s}));
        m_kisaEpg.insert(u"101"_s, programlar({u"Bir|0 20:00|0 21:00"_s, u"İki|0 21:00|0 22:00"_s}));
        m_duzen.sonKanal = u"102"_s;
        const int once102 = istekSayisi(u"get_short_epg"_s, u"102"_s);
        const int once101 = istekSayisi(u"get_short_epg"_s, u"101"_s);
        CanliEkran *e = ac();
        QTRY_COMPARE(e->rehber()->kisaAkis().size(), 1);
        QCOMPARE(istekSayisi(u"get_short_epg"_s, u"102"_s), once102 + 1);
        // One second under the limit: a request at this tick would make the total below too high.
        // The next second completes the ten minutes.
        m_simdi = m_simdi.addSecs(9 * 60 + 59);
        e->tazeleTik();
        m_simdi = m_simdi.addSecs(1);
        e->tazeleTik();
        QTRY_COMPARE(istekSayisi(u"get_short_epg"_s, u"102"_s), once102 + 2);
        e->tazeleTik(); // just fetched
        // A request that must not happen can't be waited for, so a short pause gives it the chance
        // to show up.
        QTest::qWait(50);
        QCOMPARE(istekSayisi(u"get_short_epg"_s, u"102"_s), once102 + 2);

        bas(e, u"Yukarı"_s);
        bas(e, u"Enter"_s); // "İstanbul TV", whose guide has two programmes ahead
        QTRY_COMPARE(e->rehber()->kisaAkis().size(), 2);
        // More than ten minutes have passed, but the programme at 21:00 is still ahead, so the
        // time alone must not cause a request.
        m_simdi = m_simdi.addSecs(11 * 60);
        e->tazeleTik();
        QTest::qWait(50);
        QCOMPARE(istekSayisi(u"get_short_epg"_s, u"101"_s), once101 + 1);
    }

    // --- The desktop's media controls --------------------------------------------------------

    // What the desktop's media panel shows and what the media keys do: play
    // and pause as Space does, next and previous zap in the playing list,
    // stop leaves the screen; every change is told to the listener.
    void masaustuKumandasi()
    {
        using Durum = MedyaKumandasi::MedyaDurumu;
        using Komut = MedyaKumandasi::MedyaKomutu;
        // A short guide for the playing channel, whose current title the media panel is to show.
        m_kisaEpg.insert(u"401"_s, programlar({u"Vahşi Doğa|0 20:00|0 21:00"_s}));
        CanliEkran *e = ac(u"401"_s, u"4"_s);
        MedyaKumandasi &k = *e;
        int haber = 0;
        bool gitti = false;
        // Two listeners: one counts changes, the other records that the screen has gone.
        k.medyaDinle([&haber] { ++haber; }, [&gitti] { gitti = true; });
        // The listeners refer to local variables, so they must be removed before those go out of
        // scope. Being declared after them, the guard runs first, also when a check fails. The
        // pointer is guarded because the screen may be gone by then.
        const auto dinlemeyiBirak = qScopeGuard([p = QPointer<CanliEkran>(e)] {
            if (p)
                p->medyaDinlemeyiBirak();
        });

        QCOMPARE(k.medya().durum, Durum::Oynuyor);
        QCOMPARE(k.medya().kimlik, u"401"_s);
        QCOMPARE(k.medya().kaynak, u"TRT Belgesel"_s);
        QCOMPARE(k.medya().resim, u"http://logo.example/401.png"_s);
        // Category "4" has two channels and zapping wraps, so both directions are offered even
        // from the first one.
        QVERIFY(k.medya().sonrakiVar && k.medya().oncekiVar);
        QTRY_COMPARE(k.medya().baslik, u"Vahşi Doğa"_s); // once the short guide is in
        QVERIFY(haber > 0);

        // Next: the following channel of the list, whose logo carries the
        // password and so is not offered.
        haber = 0;
        k.medyaIstegi(Komut::Sonraki);
        QCOMPARE(e->oynayanSid(), u"402"_s);
        QCOMPARE(k.medya().kimlik, u"402"_s);
        QCOMPARE(k.medya().resim, QString());
        QVERIFY(haber > 0);
        // Previous zaps back from 402, which shows that the media keys use the playing list.
        k.medyaIstegi(Komut::Onceki);
        QCOMPARE(e->oynayanSid(), u"401"_s);

        // Play and pause: the toggle, and the two that only ever go one way.
        const struct {
            // The expected state after the command. The repeated Oynat and the Duraklat after a
            // toggle show that these two set a state where the toggle flips it.
            Komut komut;
            bool duraklatildi;
        } adimlar[] = {{Komut::OynatDuraklat, true}, {Komut::Duraklat, true}, {Komut::Oynat, false},
                       {Komut::Oynat, false},        {Komut::Duraklat, true}, {Komut::OynatDuraklat, false}};
        for (const auto &a : adimlar) {
            haber = 0;
            k.medyaIstegi(a.komut);
            QCOMPARE(e->oynatma()->duraklatildi(), a.duraklatildi);
            QCOMPARE(m_oynatici->duraklatildi(), a.duraklatildi);
            // Screen, player and media panel must tell the same, or the desktop's button would
            // show the wrong action.
            QCOMPARE(k.medya().durum, a.duraklatildi ? Durum::Duraklatildi : Durum::Oynuyor);
        }
        QVERIFY(haber > 0);

        // Volume from the desktop, 0..1, reaches the player as 0..100.
        k.medyaSesi(0.25);
        // 0.25 of the desktop's scale is 25 of the player's, and reading it back gives 0.25 again.
        QCOMPARE(e->oynatma()->ses(), 25.0);
        QCOMPARE(k.medya().ses, 0.25);

        // Stop leaves the screen: nothing plays any more.
        haber = 0;
        k.medyaIstegi(Komut::Durdur);
        // Off the stack, but the object still answers: its state is now stopped, so the desktop
        // learns of it.
        QVERIFY(!Gezgin::ortak().yiginda(e));
        QCOMPARE(k.medya().durum, Durum::Durdu);
        QVERIFY(haber > 0);
        // Stopping is a change of state and not the end of the source, so the second listener
        // stays silent here.
        QVERIFY(!gitti);
    }

    // --- Full-screen view and leaving ----------------------------------------------------------

    void tamEkranVeKapanis()
    {
        SahtePencere &pencere = m_pencere;
        // A fresh window forgets recorded operations. It has to be connected before the screen
        // opens, so that a wrong request at the opening would be recorded.
        pencere = SahtePencere();
        m_pencereDenetimi.arayuzAyarla(&pencere);
        CanliEkran *e = ac(u"202"_s, u"2"_s);
        // A channel given by the caller starts in the full-screen view without the window being
        // asked. The first F thus leaves a view that made no window request.
        QVERIFY(e->tamEkranda()); // the view only
        QVERIFY(pencere.islemler.isEmpty());
        bas(e, u"F"_s);
        QVERIFY(!e->tamEkranda());
        bas(e, u"F"_s);
        // The request runs as a coroutine, so the record may appear a moment after the key.
        QTRY_COMPARE(pencere.islemler, QStringList{u"tam+"_s});
        QVERIFY(e->bilgiGorunur());
        QVERIFY(e->bilgiZamanlayici().isActive());
        e->bilgiZamani(); // five quiet seconds hide the info box
        QVERIFY(!e->bilgiGorunur());
        e->fareEtkinligi(true);
        QVERIFY(e->bilgiGorunur());
        bas(e, u"Enter"_s);
        // Leaving the view the user had asked for gives the window back as well.
        QTRY_COMPARE(pencere.islemler, (QStringList{u"tam+"_s, u"tam-"_s}));
        QVERIFY(!e->tamEkranda());
        e->bilgiZamani(); // the info box stays in the list view
        QVERIFY(e->bilgiGorunur());

        // Leaving the screen while the window is in full screen leaves it.
        pencere.tam = true;
        // Kept apart to read the last command and then to see the player being deleted.
        QPointer<SahteOynatici> oynatici = m_oynatici;
        QVERIFY(bas(e, u"Escape"_s));
        QVERIFY(!Gezgin::ortak().yiginda(e));
        // Closing the screen from the list view asks for the window once more, because the window
        // reports that it is still in full screen.
        QTRY_COMPARE(pencere.islemler, (QStringList{u"tam+"_s, u"tam-"_s, u"tam-"_s}));
        QVERIFY(!pencere.tam);
        QVERIFY(!e->oynatma()->bekciZamanlayici().isActive());
        // The player is stopped at the closing and deleted afterwards, so no sound goes on while
        // the deletion is pending.
        QCOMPARE(oynatici->komutlar.last(), u"durdur"_s);
        QTRY_VERIFY(!oynatici);
    }
};

// Runs the tests with an event loop but without a graphical session: controllers and the fake
// player need no window.
QTEST_GUILESS_MAIN(TestCanli)
#include "test_canli.moc"

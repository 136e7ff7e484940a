// The local operator's media, played through libmpv without video or audio
// output: live channels, HLS, the interlaced and two-language channels and a
// radio station play and advance; films seek; the track layout is as given.
#include "istemci.h"
#include "yerel_operator.h"

#include <mpv/client.h>

#include <QDeadlineTimer>
#include <QTest>

#include <clocale>
#include <functional>

namespace {

// One libmpv player, driven synchronously: the test thread drains its events
// while it waits for a condition.
class Oynatici
{
public:
    Oynatici()
    {
        // libmpv parses numbers with the C locale and mpv_create() returns null under another
        // LC_NUMERIC, so this must come before it.
        std::setlocale(LC_NUMERIC, "C");
        m_h = mpv_create();
        // These options have to be set before mpv_initialize(). The null outputs still decode and
        // keep time, so time-pos advances without a window or sound device. With keep-open off,
        // the end of a stream raises MPV_EVENT_END_FILE, which bekle() records.
        for (const auto &[a, d] : {std::pair{"vo", "null"},
                                   {"ao", "null"},
                                   {"ytdl", "no"},
                                   {"terminal", "no"},
                                   {"user-agent", "Tovarin.Mac.1.2.1"},
                                   {"network-timeout", "10"},
                                   {"keep-open", "no"}})
            mpv_set_option_string(m_h, a, d);
        mpv_initialize(m_h);
        // Messages arrive through the event queue, so they reach hatalar only while bekle() is
        // running.
        mpv_request_log_messages(m_h, "error");
    }
    ~Oynatici() { mpv_terminate_destroy(m_h); }
    Oynatici(const Oynatici &) = delete;
    Oynatici &operator=(const Oynatici &) = delete;

    // Returns before the stream is open; the outcome shows up later in the properties and events,
    // so callers follow it with bekle(). The byte array is a named local so that its pointer stays
    // valid during the command.
    void ac(const QUrl &u)
    {
        const QByteArray a = u.toString(QUrl::FullyEncoded).toUtf8();
        const char *k[] = {"loadfile", a.constData(), nullptr};
        mpv_command(m_h, k);
    }
    void komut(std::initializer_list<const char *> l)
    {
        // mpv_command() finds the end of the arguments by a null pointer, which is added here so
        // that callers needn't pass it.
        std::vector<const char *> k(l);
        k.push_back(nullptr);
        mpv_command(m_h, k.data());
    }
    // A property that is not available yet reads as -1. Callers can therefore test a position with
    // ">= 0" and treat "not loaded" as "not yet".
    double sayi(const char *ad)
    {
        double d = -1;
        return mpv_get_property(m_h, ad, MPV_FORMAT_DOUBLE, &d) < 0 ? -1 : d;
    }
    QString yazi(const QByteArray &ad)
    {
        // The string belongs to the caller and is released with mpv_free() after the copy. A null
        // result, for an absent property, becomes an empty QString.
        char *s = mpv_get_property_string(m_h, ad.constData());
        const QString r = s ? QString::fromUtf8(s) : QString();
        mpv_free(s);
        return r;
    }
    // Tracks of one type ("video", "audio", "sub") with their languages.
    QStringList izler(const QString &tur)
    {
        QStringList l;
        // With nothing loaded the count is -1, the loop doesn't run and the list is empty. A track
        // without a language adds an empty string, so the list's size is still the number of
        // tracks of that type.
        const int n = int(sayi("track-list/count"));
        for (int i = 0; i < n; ++i)
            if (yazi("track-list/" + QByteArray::number(i) + "/type") == tur)
                l << yazi("track-list/" + QByteArray::number(i) + "/lang");
        return l;
    }
    // Tests the condition before each event and once more after the deadline, so a change brought
    // by the last event still counts. A condition that already holds returns at once, without
    // draining events.
    bool bekle(const std::function<bool()> &kosul, int ms)
    {
        QDeadlineTimer son(ms);
        while (!son.hasExpired()) {
            if (kosul())
                return true;
            // Waits at most 50 ms, so properties that change without an event are still polled
            // about twenty times a second. The event's data is valid only until the next call,
            // hence the copies into hatalar.
            mpv_event *e = mpv_wait_event(m_h, 0.05);
            if (e->event_id == MPV_EVENT_LOG_MESSAGE) {
                const auto *m = static_cast<mpv_event_log_message *>(e->data);
                hatalar << QString::fromUtf8(m->prefix) + u": "_s + QString::fromUtf8(m->text).trimmed();
            } else if (e->event_id == MPV_EVENT_END_FILE) {
                bitti = true;
            }
        }
        return kosul();
    }

    // Collected over all bekle() calls of this player and not cleared between them, so a final
    // isEmpty() covers the whole playback.
    QStringList hatalar;
    // Set by any end of file, whether the stream ran out or failed to load, and not reset by ac().
    bool bitti = false;

private:
    mpv_handle *m_h = nullptr;
};

} // namespace

class TestOperatorMedya : public QObject
{
    Q_OBJECT

    YerelOperator m_op;
    QString m_s;

    // "@" stands for the operator's password, known only at run time: with "abc",
    // "/live/demo/@/1.ts" becomes "/live/demo/abc/1.ts". replace() edits in place, hence the copy
    // of yol.
    QUrl _adres(const QString &yol) const
    {
        return m_op.panelAdresi().resolved(QUrl(QString(yol).replace(u"@"_s, m_s)));
    }

private Q_SLOTS:
    // The password is read after baslat(), and the media must be ready before any test opens an
    // address.
    void initTestCase()
    {
        QVERIFY(m_op.baslat());
        m_s = m_op.sifre();
        // First run on a machine: the films are encoded now (seconds).
        QVERIFY(m_op.medyaBekle(120000));
    }

    // goruntu is the number of video tracks, 0 for radio. sesler lists the audio languages in
    // track order; QStringList{QString()} means one audio track without a language, not an absence
    // of audio.
    void canliKanal_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<int>("goruntu");
        QTest::addColumn<QStringList>("sesler");
        QTest::addColumn<bool>("gecmeli");
        QTest::newRow("MPEG-TS") << u"/live/demo/@/1.ts"_s << 1 << QStringList{QString()} << false;
        QTest::newRow("HLS") << u"/live/demo/@/2.m3u8"_s << 1 << QStringList{QString()} << false;
        QTest::newRow("interlaced MPEG-2")
            << u"/live/demo/@/%1.ts"_s.arg(DemoKatalog::gecmeliKanal) << 1 << QStringList{QString()} << true;
        QTest::newRow("two audio languages")
            << u"/live/demo/@/%1.ts"_s.arg(DemoKatalog::ikiDilliKanal) << 1 << QStringList{u"tur"_s, u"eng"_s} << false;
        QTest::newRow("radio") << u"/live/demo/@/%1.ts"_s.arg(DemoKatalog::ilkRadyo) << 0 << QStringList{QString()}
                               << false;
    }

    void canliKanal()
    {
        QFETCH(QString, yol);
        QFETCH(int, goruntu);
        QFETCH(QStringList, sesler);
        QFETCH(bool, gecmeli);
        {
            // The block ends the player's life before the viewer count is checked below; with the
            // player still connected, the count could not be expected to reach 0.
            Oynatici o;
            o.ac(_adres(yol));
            double ilk = -1;
            // The condition stores each reading in ilk, so when it succeeds ilk is the first valid
            // position. From 0.4, for example, the next wait needs 1.4 within six seconds.
            QVERIFY2(o.bekle([&] { return (ilk = o.sayi("time-pos")) >= 0; }, 15000),
                     qPrintable(o.hatalar.join(u'\n')));
            // Live: the position keeps moving in real time.
            QVERIFY(o.bekle([&] { return o.sayi("time-pos") >= ilk + 1.0; }, 6000));
            QVERIFY(!o.bitti);
            QCOMPARE(o.izler(u"video"_s).size(), goruntu);
            QCOMPARE(o.izler(u"audio"_s), sesler);
            // Polled because the flag belongs to a decoded video frame, which may come later than
            // the first position.
            if (gecmeli)
                QVERIFY(o.bekle([&] { return o.yazi("video-frame-info/interlaced") == u"yes"_s; }, 3000));
            QVERIFY2(o.hatalar.isEmpty(), qPrintable(o.hatalar.join(u'\n')));
        }
        // The viewer left: its encoder is gone.
        QTRY_COMPARE_WITH_TIMEOUT(m_op.durum().value(u"canli_izleyici"_s).toInt(), 0, 5000);
    }

    // sure is the expected length and hedef the seek target, both in seconds; each target leaves
    // room before the end for playback to go on.
    void filmSarar_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<double>("sure");
        QTest::addColumn<double>("hedef");
        QTest::newRow("film") << u"/movie/demo/@/5002.mp4"_s << 120.0 << 75.0;
        QTest::newRow("film with two audio tracks") << u"/movie/demo/@/5001.mkv"_s << 90.0 << 50.0;
        QTest::newRow("episode") << u"/series/demo/@/81020101.mp4"_s << 60.0 << 40.0;
    }

    void filmSarar()
    {
        QFETCH(QString, yol);
        QFETCH(double, sure);
        QFETCH(double, hedef);
        Oynatici o;
        o.ac(_adres(yol));
        // Both values are needed before seeking: a known duration and a position that shows
        // playback has begun.
        QVERIFY2(o.bekle([&] { return o.sayi("duration") > 0 && o.sayi("time-pos") >= 0; }, 10000),
                 qPrintable(o.hatalar.join(u'\n')));
        QVERIFY(qAbs(o.sayi("duration") - sure) < 1.0);
        const QByteArray h = QByteArray::number(hedef);
        // "absolute" counts from the start of the film; without it mpv would take the number as an
        // offset from the current position.
        o.komut({"seek", h.constData(), "absolute"});
        // The window allows for a landing slightly off the target and for playback going on
        // between polls: for 75 it is 74.5 up to, but not including, 80.
        QVERIFY(o.bekle(
            [&] {
                const double t = o.sayi("time-pos");
                return t >= hedef - 0.5 && t < hedef + 5;
            },
            5000));
        // Reaching the target isn't enough; the position must also move past it, to 75.5 for a
        // target of 75, which shows that decoding resumed.
        QVERIFY(o.bekle([&] { return o.sayi("time-pos") >= hedef + 0.5; }, 5000));
        QVERIFY2(o.hatalar.isEmpty(), qPrintable(o.hatalar.join(u'\n')));
    }

    void ozelFilmIzleri()
    {
        Oynatici o;
        o.ac(_adres(u"/movie/demo/@/5001.mkv"_s));
        // Four is the sum of the tracks checked below: one video, two audio and one subtitle.
        // Waiting for the total avoids comparing a half-filled list.
        QVERIFY(o.bekle([&] { return o.sayi("track-list/count") >= 4; }, 10000));
        QCOMPARE(o.izler(u"video"_s).size(), 1);
        QCOMPARE(o.izler(u"audio"_s), (QStringList{u"tur"_s, u"eng"_s}));
        QCOMPARE(o.izler(u"sub"_s), QStringList{u"tur"_s});
    }
};

QTEST_GUILESS_MAIN(TestOperatorMedya)
#include "test_operator_medya.moc"

// The film player with the real engine (no picture, no sound) against the
// local operator's media: a film plays and seeks far ahead (the server
// answers byte ranges), the two-track film switches its audio track and
// turns its subtitles on and off, the end of an episode moves on to the next
// one, and films that cannot be opened show the failure box and leave the
// watch history alone. Waits on the engine's own reports, never on sleeps.
#include "ayar.h"
#include "bekle.h"
#include "detay.h"
#include "dil.h"
#include "diyalog_yardimcisi.h"
#include "ekran_destegi.h"
#include "gezgin.h"
#include "izleme.h"
#include "sessiz_oturum.h"
#include "operatore_gir.h"
#include "oynatici_ekran.h"
#include "panel.h"
#include "pencere.h"
#include "tercihler.h"
#include "veri.h"
#include "xtream.h"
#include "yerel_operator.h"

#include <QCoroTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The failure box waits 4 s after an error; here it looks at once, which is
// what the rule decides on (no duration and no playback by then).
QCoro::Task<> kisaUyku(std::chrono::milliseconds ms)
{
    co_await QCoro::sleepFor(std::min<std::chrono::milliseconds>(ms, 200ms));
}

} // namespace

class TestFilmOynatma : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dizin;
    YerelOperator m_op;
    Ayar m_ayar;
    Veri m_veri{m_ayar};
    Duzen m_duzen;
    Izleme m_izleme;
    Pencere m_pencere;
    QPointer<OynaticiEkran> m_e;
    QStringList m_bildirimler;

    OynaticiEkran *ac(const QList<Parca> &parcalar, int ilk = 0, std::optional<double> konum = {})
    {
        auto *e = new OynaticiEkran({m_izleme, m_ayar, m_pencere}, &sessizOynatici, parcalar, ilk, konum, {}, nullptr,
                                    &kisaUyku);
        connect(e, &Ekran::bildirimGoster, this, [this](const QString &m) { m_bildirimler << m; });
        Gezgin::ortak().yenidenKur({new BosEkran, e});
        m_e = e;
        return e;
    }

    std::shared_ptr<const Xtream> istemci() const { return m_veri.istemci(); }

    // The saved resume point of `anahtar` as "position/duration"; null when none.
    QString girdi(const QString &anahtar) const
    {
        for (const KonumGirdisi &g : m_izleme.konumlar()) {
            if (g.anahtar == anahtar)
                return u"%1/%2"_s.arg(g.konum).arg(g.sure);
        }
        return {};
    }

    Parca filmParcasi(int id, const QString &uzanti)
    {
        const QString sid = QString::number(id);
        return Parca{istemci()->filmAdresi(sid, uzanti), u"Film %1"_s.arg(id), {}, u"f"_s + sid};
    }

    // Opens a menu of the player and chooses the row with this value.
    static bool menudenSec(const std::function<void()> &ac, const QString &deger)
    {
        DiyalogYardimcisi yardimci;
        bool bulundu = false;
        yardimci.sonra([&](Diyalog *d) {
            auto *m = qobject_cast<OynaticiMenusu *>(d);
            for (int i = 0; m && i < m->satirListesi().size(); ++i) {
                if (m->satirListesi()[i].deger == deger) {
                    bulundu = true;
                    m->sec(i);
                    return;
                }
            }
            d->vazgec();
        });
        ac();
        return QTest::qWaitFor([&] { return yardimci.gorulen == 1 && !Gezgin::ortak().diyalogAcik(); }, 5000)
            && bulundu;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(depoVeOperatorHazirla(m_dizin, m_op));
        QVERIFY(m_op.medyaBekle());
        operatoreGir(m_op, m_duzen, m_veri);
        bekle(m_izleme.yukle());
    }

    void init()
    {
        m_bildirimler.clear();
        OynaticiEkran::hizSifirla();
    }

    void cleanup()
    {
        Gezgin::ortak().yenidenKur({});
        QTRY_VERIFY(m_e.isNull());
        m_op.arizalariTemizle();
    }

    void cleanupTestCase() { Panel::tabanKaynagi({}); }

    // Plays, jumps a minute ahead within the file (a byte range request),
    // then saves where it is.
    void oynarVeSarar()
    {
        // The first answer trickles, so the far jump lands past what has
        // arrived and must be fetched with a byte range, as on a real link.
        QVERIFY(m_op.arizaEkle(u"^/movie/.*/%1\\.mp4$"_s.arg(DemoKatalog::film), u"yavas"_s, 200 * 1024) > 0);
        OynaticiEkran *e = ac({filmParcasi(DemoKatalog::film, u"mp4"_s)});
        Oynatici *o = e->oynaticiVarsa();
        QTRY_VERIFY_WITH_TIMEOUT(o->konum() > 0.5 && !e->donuyor(), 20000);
        QCOMPARE(qRound(o->sure()), 120);
        const qint64 araliklarOnce = m_op.durum().value(u"aralikli_istek"_s).toInteger();
        QVERIFY(e->tus(Qt::Key_Right, Qt::ShiftModifier, false));
        QTRY_VERIFY_WITH_TIMEOUT(o->konum() >= 60 && o->konum() < 75, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(m_op.durum().value(u"aralikli_istek"_s).toInteger() > araliklarOnce, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(o->konum() >= 61 && !e->donuyor(), 15000);
        QVERIFY(e->tus(Qt::Key_Left, 0, false));
        QTRY_VERIFY_WITH_TIMEOUT(o->konum() >= 50 && o->konum() < 60, 15000);
        e->kayitZamani();
        const QString kayit = girdi(u"f%1"_s.arg(DemoKatalog::film));
        QVERIFY2(kayit.endsWith(u"/120"_s) && kayit.section(u'/', 0, 0).toInt() >= 50, qPrintable(kayit));

        // Speed reaches the engine.
        QVERIFY(e->tus(Qt::Key_Period, 0, false));
        QTRY_COMPARE(o->hiz(), 1.25);
    }

    // The film with two audio tracks and a subtitle track.
    void izlerDegisir()
    {
        OynaticiEkran *e = ac({filmParcasi(DemoKatalog::ozelFilm, u"mkv"_s)});
        Oynatici *o = e->oynaticiVarsa();
        QTRY_VERIFY_WITH_TIMEOUT(o->konum() > 0.5 && o->sesIzleri().size() == 2, 20000);
        QCOMPARE(o->altyaziIzleri().size(), 1);
        QStringList etiketler;
        for (const auto &s : e->izSatirlari())
            etiketler << s.etiket;
        QVERIFY2(etiketler.contains(u"    İngilizce · English"_s), qPrintable(etiketler.join(u" | "_s)));

        QCOMPARE(o->secilenSes(), u"1"_s);
        QVERIFY(menudenSec([e] { e->izMenusu(900, 600); }, u"ses:2"_s));
        QTRY_COMPARE_WITH_TIMEOUT(o->secilenSes(), u"2"_s, 10000);

        QVERIFY(menudenSec([e] { e->izMenusu(900, 600); }, u"alt:1"_s));
        QTRY_COMPARE_WITH_TIMEOUT(o->secilenAltyazi(), u"1"_s, 10000);
        QVERIFY(menudenSec([e] { e->izMenusu(900, 600); }, u"alt:no"_s));
        QTRY_COMPARE_WITH_TIMEOUT(o->secilenAltyazi(), QString(), 10000);
        QVERIFY(o->konum() > 0.5 && o->caliyor());
    }

    // Near the end of an episode of a season: it ends, is marked finished,
    // and the next episode plays from its start.
    void sonrakiBolumeGecer()
    {
        const DiziBilgi dizi = bekle(istemci()->diziBilgi(u"8001"_s));
        const QList<Bolum> bolumler = dizi.sezonlar.value(dizi.sezonlar.firstKey());
        QVERIFY(bolumler.size() >= 2);
        QList<Parca> parcalar;
        for (const Bolum &b : bolumler.mid(0, 2))
            parcalar << Parca{istemci()->bolumAdresi(b), u"Dizi"_s, u"S%1 B%2"_s.arg(b.sezon).arg(b.no), u"b"_s + b.id};
        QList<int> degisenler;
        auto *e = new OynaticiEkran(
            {m_izleme, m_ayar, m_pencere}, &sessizOynatici, parcalar, 0, 55.0,
            [&degisenler](int i) { degisenler << i; }, nullptr, &kisaUyku);
        connect(e, &Ekran::bildirimGoster, this, [this](const QString &m) { m_bildirimler << m; });
        Gezgin::ortak().yenidenKur({new BosEkran, e});
        m_e = e;
        Oynatici *o = e->oynaticiVarsa();
        QTRY_VERIFY_WITH_TIMEOUT(e->sira() == 1, 30000);
        QCOMPARE(degisenler, QList<int>{1});
        QCOMPARE(m_bildirimler, QStringList{u"Sonraki bölüm"_s});
        QCOMPARE(girdi(parcalar[0].anahtar), u"-1/%1"_s.arg(qRound(60.0)));
        QTRY_VERIFY_WITH_TIMEOUT(o->konum() > 0.5 && o->konum() < 30 && o->caliyor(), 20000);
        QVERIFY(!e->bitti());
    }

    // Films that cannot be opened: the failure box, nothing saved.
    void acilamayanFilm_data()
    {
        QTest::addColumn<QString>("neden");
        QTest::newRow("404") << u"404"_s;
        QTest::newRow("bağlantı reddedildi") << u"kapali"_s;
        QTest::newRow("medya değil") << u"metin"_s;
    }

    void acilamayanFilm()
    {
        QFETCH(QString, neden);
        Parca p = filmParcasi(DemoKatalog::film, u"mp4"_s);
        p.anahtar = u"f-acilamaz"_s;
        if (neden == u"404") {
            p.adres = istemci()->filmAdresi(u"999999"_s, u"mp4"_s);
        } else if (neden == u"kapali") {
            QTcpServer bos;
            QVERIFY(bos.listen(QHostAddress::LocalHost));
            p.adres = u"http://127.0.0.1:%1/movie/a/b/1.mp4"_s.arg(bos.serverPort());
            bos.close(); // nothing listens there any more
        } else {
            m_op.arizaEkle(u"^/movie/"_s, u"cop"_s, 0, 0);
        }
        OynaticiEkran *e = ac({p});
        QTRY_COMPARE_WITH_TIMEOUT(e->hata(), u"Video açılamadı"_s, 20000);
        QVERIFY(!e->donuyor());
        QCOMPARE(e->mesajDugmesi(), u"Tekrar dene"_s);
        e->kayitZamani();
        Gezgin::ortak().yenidenKur({new BosEkran});
        QTRY_VERIFY(m_e.isNull());
        QCOMPARE(girdi(p.anahtar), QString());
    }

    // The program is killed while a film plays: started again, the film's
    // details offer to go on from the last save, at most one save interval
    // (10 s) behind where it was.
    void cokmedenSonraDevamEder()
    {
        const QString depo = m_dizin.filePath(u"cokme.sqlite"_s);
        const Parca film = filmParcasi(DemoKatalog::film, u"mp4"_s);
        QProcess cocuk;
        cocuk.start(QStringLiteral(FILM_COCUK), {depo, film.anahtar});
        QVERIFY(cocuk.waitForStarted());
        cocuk.write(film.adres.toUtf8() + '\n');
        cocuk.closeWriteChannel();
        // It starts a minute in, as a resumed film does (a resume point
        // under half a minute is not offered); past two saves it is killed
        // at once, without a word to it.
        int son = -1;
        QVERIFY(QTest::qWaitFor(
            [&] {
                while (cocuk.canReadLine()) {
                    const QByteArray satir = cocuk.readLine().trimmed();
                    if (satir.startsWith("konum "))
                        son = satir.mid(6).toInt();
                }
                return son >= 82 || cocuk.state() == QProcess::NotRunning;
            },
            60000));
        QVERIFY2(son >= 82, cocuk.readAllStandardError().constData());
        cocuk.kill();
        QVERIFY(cocuk.waitForFinished());

        Izleme izleme;
        izleme.yukle(TercihDeposu::ac(depo));
        const std::optional<std::chrono::seconds> kayit = izleme.konum(film.anahtar);
        QVERIFY(kayit);
        QVERIFY2(kayit->count() <= son && kayit->count() >= son - 12,
                 qPrintable(u"kayıt %1 s, son konum %2 s"_s.arg(kayit->count()).arg(son)));

        Afis afis;
        afis.id = QString::number(DemoKatalog::film);
        afis.ad = film.ad;
        afis.uzanti = u"mp4"_s;
        FilmDetay detay(afis, m_veri, izleme);
        QCOMPARE(detay.dugmeler().first().etiket, dil(u"▶  Devam et  {0}"_s, sureYaz(*kayit)));
    }
};

QTEST_GUILESS_MAIN(TestFilmOynatma)
#include "test_film_oynatma.moc"

// Secrets never leave the program: the program runs against the local
// operator with every developer log on, twice (sir_cocuk): sign-in and a
// failed update; sign-in, live TV with a stalling stream and the guide; both
// times the settings' account tab. Neither the stream account's user name nor its password nor
// the operator's host (alone or with its port) may appear in what it writes
// to standard output or standard error, or in any file it leaves in its home
// (the preference store above all).
#include "bekle.h"
#include "kimlik.h"
#include "tercihler.h"
#include "yerel_operator.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

struct Sir {
    QString ad;
    QByteArray deger;
};

// Where a secret appears, with a few characters around it and the secret
// itself blanked out, so that the report does not repeat it.
QStringList bul(const QByteArray &icerik, const QString &nerede, const QList<Sir> &sirlar)
{
    QStringList bulunan;
    for (const Sir &s : sirlar) {
        const qsizetype i = icerik.indexOf(s.deger);
        if (i < 0)
            continue;
        QByteArray cevre = icerik.mid(std::max<qsizetype>(0, i - 60), s.deger.size() + 120);
        cevre.replace(s.deger, QByteArray("<" + s.ad.toUtf8() + ">"));
        bulunan << u"%1 in %2: …%3…"_s.arg(s.ad, nerede, QString::fromUtf8(cevre).replace(u'\n', u' '));
    }
    return bulunan;
}

} // namespace

class TestSirlar : public QObject
{
    Q_OBJECT

    YerelOperator m_op{YerelOperator::Secenekler{YerelOperator::Mod::Kayitli}};
    QTemporaryDir m_dizin;

    // A stream account of its own, with names no other text could hold.
    const QString m_kullanici = u"izleyici_7q4"_s;
    const QString m_sifre = u"Gz7-parola_93"_s;

    QString ev() const { return m_dizin.filePath(u"ev"_s); }

    // One run of the program with its home in `ev`; its standard output and
    // error are added to `cikti` and `hatalar`.
    void calistir(const char *bolum, const char *sonAdim, QByteArray &cikti, QByteArray &hatalar)
    {
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(u"QT_LOGGING_RULES"_s, u"tovarin.*.debug=true"_s);
        ortam.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        ortam.insert(u"ZELVOR_PANEL"_s, m_op.panelAdresi().toString());
        ortam.insert(u"HOME"_s, ev());
        ortam.insert(u"XDG_DATA_HOME"_s, ev() + u"/veri"_s);
        ortam.insert(u"XDG_CONFIG_HOME"_s, ev() + u"/ayar"_s);
        ortam.insert(u"XDG_CACHE_HOME"_s, ev() + u"/onbellek"_s);
        ortam.insert(u"XDG_RUNTIME_DIR"_s, ev() + u"/calisma"_s);
        ortam.insert(u"TMPDIR"_s, ev() + u"/gecici"_s);
        ortam.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);
        for (const QString &klasor : {u"/calisma"_s, u"/gecici"_s})
            QVERIFY(QDir().mkpath(ev() + klasor));
        QFile::setPermissions(ev() + u"/calisma"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QProcess cocuk;
        cocuk.setProcessEnvironment(ortam);
        cocuk.setWorkingDirectory(ev() + u"/calisma"_s);
        cocuk.start(QStringLiteral(SIR_COCUK), {QString::fromLatin1(bolum)});
        QVERIFY(cocuk.waitForStarted());
        cocuk.write((m_kullanici + u'\n' + m_sifre + u'\n' + m_op.panelAdresi().host() + u'\n').toUtf8());
        cocuk.closeWriteChannel();
        QVERIFY(cocuk.waitForFinished(240000));
        const QByteArray o = cocuk.readAllStandardOutput();
        const QByteArray e = cocuk.readAllStandardError();
        cikti += o;
        hatalar += e;
        // Kept beside the test for a look after a failure (the account is the
        // test's own, made up for it).
        for (const auto &[ek, icerik] : {std::pair{".stdout", o}, std::pair{".stderr", e}}) {
            QFile f(u"sir_cocuk_"_s + QString::fromLatin1(bolum) + QString::fromLatin1(ek));
            if (f.open(QIODevice::WriteOnly))
                f.write(icerik);
        }
        const QByteArray durum = bolum + QByteArray(": exit ") + QByteArray::number(cocuk.exitCode()) + " status "
            + QByteArray::number(int(cocuk.exitStatus()));
        // Every step done, and the program ended as it should.
        const QByteArray ayrinti = durum + "\n" + o.right(1500) + "\n---\n" + e.right(1500);
        QVERIFY2(o.contains(sonAdim), ayrinti.constData());
        QVERIFY2(cocuk.exitStatus() == QProcess::NormalExit && cocuk.exitCode() == 0, ayrinti.constData());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dizin.isValid());
        QVERIFY(m_op.baslat());
        QVERIFY(m_op.medyaBekle());
        QJsonObject hesap{{u"kullanici"_s, m_kullanici}, {u"sifre"_s, m_sifre}};
        QVERIFY(!m_op.yonetim(u"/admin/hesap"_s, &hesap).isNull());
        // The child derives the same identity from the same machine.
        TercihDeposu::varsayilanDosyaAyarla(m_dizin.filePath(u"ebeveyn.sqlite"_s));
        bekle(Kimlik::hazirla());
        QVERIFY(m_op.cihazKaydet(Kimlik::mac(), Kimlik::key(), u"aktif"_s, m_kullanici));
    }

    void sirlarDisariCikmaz()
    {
        QByteArray cikti, hatalar;

        // An update whose download does not match its digest.
        QVERIFY(!m_op.surumYayinla(u"9.9.9"_s, u"yanlis_ozet"_s).isEmpty());
        calistir("guncelleme", "adım: hesap sekmesi", cikti, hatalar);
        if (QTest::currentTestFailed())
            return;
        // Then, with no update on offer, a live stream that stalls once.
        QVERIFY(!m_op.surumYayinla(QString()).isEmpty());
        QVERIFY(m_op.arizaEkle(u"^/live/"_s, u"takil"_s, 400000, 1) > 0);
        calistir("canli", "adım: rehber", cikti, hatalar);
        if (QTest::currentTestFailed())
            return;

        // Every step was reached, with the developer logs on.
        for (const char *adim :
             {"adım: ana ekran", "adım: güncelleme", "adım: canlı", "adım: rehber", "adım: hesap sekmesi"})
            QVERIFY2(cikti.contains(adim), adim);
        QVERIFY(cikti.contains("güncelleme sonucu: ") && !cikti.contains("güncelleme sonucu: \n"));
        QVERIFY2(hatalar.contains("canlı: yeniden bağlanılıyor ("), "no reconnection was logged");
        QVERIFY2(hatalar.contains("tovarin."), "the developer logs were not on");

        const QString host = m_op.panelAdresi().host();
        const QList<Sir> sirlar{
            {u"stream password"_s, m_sifre.toUtf8()},
            {u"stream user name"_s, m_kullanici.toUtf8()},
            {u"host"_s, host.toUtf8()},
            {u"host:port"_s, (host + u':' + QString::number(m_op.panelAdresi().port())).toUtf8()},
        };
        QStringList bulunan = bul(cikti, u"standard output"_s, sirlar) + bul(hatalar, u"standard error"_s, sirlar);
        int dosyalar = 0;
        bool depoVar = false;
        for (QDirIterator it(ev(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            const QString yol = it.next();
            QFile f(yol);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(yol));
            bulunan += bul(f.readAll(), yol.mid(ev().size()), sirlar);
            ++dosyalar;
            depoVar = depoVar || yol.endsWith(u"/tercihler.sqlite"_s);
        }
        QVERIFY2(depoVar, "the preference store was not where the search looks");
        QVERIFY2(bulunan.isEmpty(), qPrintable(bulunan.join(u"\n"_s)));
        qInfo("%d lines on standard output, %d on standard error, %d files searched", int(cikti.count('\n')),
              int(hatalar.count('\n')), dosyalar);
    }
};

QTEST_GUILESS_MAIN(TestSirlar)
#include "test_sirlar.moc"

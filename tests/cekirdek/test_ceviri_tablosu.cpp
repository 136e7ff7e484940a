// Completeness of the translation table: every text the program translates
// (as Qt's lupdate finds it in the sources) is a key, every key is translated
// in every language keeping its {n} markers, leading symbols and trailing
// blanks, and the compiled table built into the program agrees with the
// Linguist files.

#include "dil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

const QStringList hedefler{u"en"_s, u"fr"_s, u"de"_s};

// Folders whose sources make up the program; the top level is read without
// descending (it holds the build tree and the tests).
const QStringList programKlasorleri{u"cekirdek"_s, u"ekranlar"_s, u"ortak"_s, u"oynatici"_s, u"host"_s};
const QStringList kaynakDesenleri{u"*.cpp"_s, u"*.h"_s, u"*.qml"_s, u"*.js"_s};

QString gorunur(const QString &s)
{
    QString g = s;
    g.replace(u'\n', u"\\n"_s);
    return u'"' + g + u'"';
}

QString rapor(const QStringList &satirlar)
{
    constexpr qsizetype sinir = 25;
    QString r = satirlar.mid(0, sinir).join(u"\n    "_s);
    if (satirlar.size() > sinir)
        r += u"\n    … and %1 more"_s.arg(satirlar.size() - sinir);
    return u"\n    "_s + r;
}

// ---- the Linguist files ----------------------------------------------------

struct Tablo {
    QMap<QString, QString> ceviriler; // Turkish key -> translation
    QStringList hatalar;
};

Tablo tsOku(const QString &kod)
{
    Tablo t;
    const QString yol = QStringLiteral(TOVARIN_KAYNAK "/i18n/tovarin_") + kod + u".ts"_s;
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly)) {
        t.hatalar << u"cannot open "_s + yol;
        return t;
    }
    QXmlStreamReader xml(&dosya);
    if (!xml.readNextStartElement() || xml.name() != u"TS") {
        t.hatalar << u"no <TS> root"_s;
        return t;
    }
    if (xml.attributes().value(u"language"_s) != kod)
        t.hatalar << u"language is not "_s + kod;
    if (xml.attributes().value(u"sourcelanguage"_s) != u"tr")
        t.hatalar << u"sourcelanguage is not tr"_s;

    while (xml.readNextStartElement()) {
        if (xml.name() != u"context") {
            t.hatalar << u"unexpected <%1>"_s.arg(xml.name());
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() == u"name") {
                if (const QString ad = xml.readElementText(); ad != u"Tovarin")
                    t.hatalar << u"context "_s + ad + u" is not read by the program"_s;
                continue;
            }
            if (xml.name() != u"message") {
                xml.skipCurrentElement();
                continue;
            }
            const qint64 satir = xml.lineNumber();
            QString kaynak, ceviri;
            bool kaynakVar = false, ceviriVar = false, bitmis = true;
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    kaynakVar = true;
                    kaynak = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    ceviriVar = true;
                    // "unfinished", "vanished" and "obsolete" never reach the program
                    bitmis = xml.attributes().value(u"type"_s).isEmpty();
                    ceviri = xml.readElementText();
                } else {
                    xml.skipCurrentElement();
                }
            }
            const QString yer = u"line %1 %2: "_s.arg(satir).arg(gorunur(kaynak));
            if (!kaynakVar || kaynak.isEmpty())
                t.hatalar << yer + u"no source"_s;
            else if (!ceviriVar || ceviri.isEmpty())
                t.hatalar << yer + u"no translation"_s;
            else if (!bitmis)
                t.hatalar << yer + u"translation not finished"_s;
            else if (t.ceviriler.contains(kaynak))
                t.hatalar << yer + u"key appears twice"_s;
            else
                t.ceviriler.insert(kaynak, ceviri);
        }
    }
    if (xml.hasError())
        t.hatalar << u"XML error at line %1: %2"_s.arg(xml.lineNumber()).arg(xml.errorString());
    return t;
}

// What a translation must keep of its key: the {n} markers (each as often
// as in the key), the leading symbols with the blanks after them (menu
// entries line up on them) and the trailing blanks (the text is joined to
// what follows it).
QStringList bicim(const QString &metin)
{
    static const QRegularExpression desen(u"\\{\\d+\\}"_s);
    QStringList l;
    for (const auto &m : desen.globalMatch(metin))
        l << m.captured();
    l.sort();
    qsizetype bas = 0;
    while (bas < metin.size() && (metin[bas].isSpace() || metin[bas].isSymbol()))
        ++bas;
    qsizetype son = metin.size();
    while (son > bas && metin[son - 1].isSpace())
        --son;
    l << u"lead "_s + gorunur(metin.first(bas)) << u"trail "_s + gorunur(metin.sliced(son));
    return l;
}

// ---- the texts the sources pass to dil(), found by lupdate -----------------

// lupdate reads QML as it stands, with Arayuz.dil taken for qsTr. Its C++
// parser (Qt 6.4) reads only plain "…" literals, and tr() in a free function
// has no context for it; the sources write u"…"_s (no casts from ASCII) and
// call the free function dil(). So lupdate reads a copy of each C++ file in
// which every dil( is Tovarin::dil( (the table's own context) and the
// literals that open its first argument are plain. Nothing else changes and
// no line moves, so the places lupdate reports are the places in the sources.
QString lupdateIcin(const QString &cpp)
{
    static const QRegularExpression cagri(uR"re((?<![\w:.])dil\((?:\s*u"(?:[^"\\\n]|\\.)*"(?:_s)?)*)re"_s);
    static const QRegularExpression metin(uR"re(u("(?:[^"\\\n]|\\.)*")(?:_s)?)re"_s);
    QString sonuc;
    qsizetype onceki = 0;
    for (const QRegularExpressionMatch &m : cagri.globalMatch(cpp)) {
        sonuc += QStringView(cpp).sliced(onceki, m.capturedStart() - onceki);
        sonuc += u"Tovarin::"_s + m.captured().replace(metin, u"\\1"_s);
        onceki = m.capturedEnd();
    }
    return sonuc + QStringView(cpp).sliced(onceki);
}

struct KaynakMetni {
    QString metin;
    QString yer; // file:line
};

struct Tarama {
    QList<KaynakMetni> metinler;
    QStringList hatalar;
};

// Runs lupdate over `dosyalar` (paths relative to `kok`) and returns the
// texts it finds. Whatever lupdate says besides its progress lines is an
// error: a parse it gave up on may have cost a text.
Tarama lupdateTara(const QDir &kok, const QStringList &dosyalar)
{
    Tarama t;
    QTemporaryDir gecici;
    if (!gecici.isValid()) {
        t.hatalar << u"no temporary folder"_s;
        return t;
    }
    const QDir hedef(gecici.path());
    QStringList argumanlar{u"-tr-function-alias"_s, u"tr+=dil,qsTr+=Arayuz.dil"_s,
                           u"-source-language"_s,   u"tr"_s,
                           u"-locations"_s,         u"absolute"_s};
    for (const QString &ad : dosyalar) {
        QFile giris(kok.filePath(ad));
        QFile cikis(hedef.filePath(ad));
        if (!giris.open(QIODevice::ReadOnly) || !hedef.mkpath(QFileInfo(ad).path())
            || !cikis.open(QIODevice::WriteOnly)) {
            t.hatalar << u"cannot copy "_s + ad;
            return t;
        }
        QString metin = QString::fromUtf8(giris.readAll());
        if (ad.endsWith(u".cpp") || ad.endsWith(u".h"))
            metin = lupdateIcin(metin);
        cikis.write(metin.toUtf8());
        argumanlar << hedef.filePath(ad);
    }
    const QString ts = hedef.filePath(u"metinler.ts"_s);
    argumanlar << u"-ts"_s << ts;

    QProcess lupdate;
    lupdate.start(QStringLiteral(TOVARIN_LUPDATE), argumanlar);
    if (!lupdate.waitForFinished(60'000) || lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0) {
        t.hatalar << u"lupdate failed: "_s + lupdate.errorString() + u' '
                + QString::fromUtf8(lupdate.readAllStandardError());
        return t;
    }
    static const QRegularExpression ilerleme(
        uR"re(^(Scanning directory |Updating |\s+Found \d+ source text|\s+Kept \d+ obsolete))re"_s);
    const QString cikti = QString::fromUtf8(lupdate.readAllStandardOutput() + lupdate.readAllStandardError());
    for (const QString &satir : cikti.split(u'\n', Qt::SkipEmptyParts)) {
        if (!ilerleme.match(satir).hasMatch())
            t.hatalar << u"lupdate: "_s + QString(satir).replace(hedef.path() + u'/', QString());
    }

    QFile dosya(ts);
    if (!dosya.open(QIODevice::ReadOnly)) {
        t.hatalar << u"lupdate wrote no file"_s;
        return t;
    }
    QXmlStreamReader xml(&dosya);
    QString yer;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"location") {
            yer = xml.attributes().value(u"filename"_s) + u':' + xml.attributes().value(u"line"_s);
        } else if (xml.name() == u"source") {
            t.metinler.append({xml.readElementText(), yer});
            yer.clear();
        }
    }
    if (xml.hasError())
        t.hatalar << u"lupdate's file: "_s + xml.errorString();
    return t;
}

// The program's source files, relative to the source folder.
QStringList programDosyalari()
{
    const QDir kok(QStringLiteral(TOVARIN_KAYNAK));
    QStringList dosyalar = kok.entryList(kaynakDesenleri, QDir::Files);
    for (const QString &klasor : programKlasorleri) {
        if (!kok.exists(klasor))
            continue;
        QDirIterator it(kok.filePath(klasor), kaynakDesenleri, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            dosyalar << kok.relativeFilePath(it.next());
    }
    dosyalar.sort();
    return dosyalar;
}

} // namespace

class TestCeviriTablosu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void dosyaDuzgun_data() { _dilSutunu(); }
    void dosyaDuzgun();
    void ayniAnahtarlar();
    void bicimKorunur_data() { _dilSutunu(); }
    void bicimKorunur();
    void derlenmisTablo_data() { _dilSutunu(); }
    void derlenmisTablo();
    void lupdateOkur_data();
    void lupdateOkur();
    void programMetinleriTablodaVar_data() { _dilSutunu(); }
    void programMetinleriTablodaVar();

private:
    static void _dilSutunu()
    {
        QTest::addColumn<QString>("kod");
        for (const QString &kod : hedefler)
            QTest::newRow(qPrintable(kod)) << kod;
    }

    QMap<QString, Tablo> m_tablolar;
    Tarama m_programdakiler;
};

void TestCeviriTablosu::initTestCase()
{
    for (const QString &kod : hedefler)
        m_tablolar.insert(kod, tsOku(kod));
    m_programdakiler = lupdateTara(QDir(QStringLiteral(TOVARIN_KAYNAK)), programDosyalari());
}

void TestCeviriTablosu::dosyaDuzgun()
{
    QFETCH(QString, kod);
    const Tablo &t = m_tablolar[kod];
    QVERIFY2(t.hatalar.isEmpty(), qPrintable(rapor(t.hatalar)));
    QVERIFY(!t.ceviriler.isEmpty());
}

void TestCeviriTablosu::ayniAnahtarlar()
{
    const QStringList ingilizce = m_tablolar[u"en"_s].ceviriler.keys();
    const QSet<QString> temel(ingilizce.cbegin(), ingilizce.cend());
    QStringList farklar;
    for (const QString &kod : hedefler) {
        const QStringList anahtarlar = m_tablolar[kod].ceviriler.keys();
        const QSet<QString> bu(anahtarlar.cbegin(), anahtarlar.cend());
        for (const QString &k : temel - bu)
            farklar << kod + u" lacks "_s + gorunur(k);
        for (const QString &k : bu - temel)
            farklar << kod + u" has, en lacks "_s + gorunur(k);
    }
    farklar.sort();
    QVERIFY2(farklar.isEmpty(), qPrintable(rapor(farklar)));
}

void TestCeviriTablosu::bicimKorunur()
{
    QFETCH(QString, kod);
    QStringList hatali;
    const auto &ceviriler = m_tablolar[kod].ceviriler;
    for (auto it = ceviriler.cbegin(); it != ceviriler.cend(); ++it) {
        if (bicim(it.key()) != bicim(it.value()))
            hatali << gorunur(it.key()) + u" -> "_s + gorunur(it.value());
    }
    QVERIFY2(hatali.isEmpty(), qPrintable(rapor(hatali)));
}

// Goes through the table built into the program, so a build that loses the
// compiled files or a line break or blank on the way fails here.
void TestCeviriTablosu::derlenmisTablo()
{
    QFETCH(QString, kod);
    QStringList farkli;
    const auto &ceviriler = m_tablolar[kod].ceviriler;
    for (auto it = ceviriler.cbegin(); it != ceviriler.cend(); ++it) {
        if (const QString c = Dil::ceviri(it.key(), kod); c != it.value())
            farkli << gorunur(it.key()) + u" -> "_s + gorunur(c);
    }
    QVERIFY2(farkli.isEmpty(), qPrintable(rapor(farkli)));
}

// The way the sources are handed to lupdate, on small sources: what it
// takes for a key and what it leaves.
void TestCeviriTablosu::lupdateOkur_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("kaynak");
    QTest::addColumn<QStringList>("beklenen");

    QTest::newRow("C++ escapes, further arguments")
        << u"a.cpp"_s << uR"(void f() { x = dil(u"A\n\"b\"\\ ç"_s, n, u"not a key"_s); })"_s
        << QStringList{u"A\n\"b\"\\ ç"_s};
    QTest::newRow("C++ adjacent literals, member and free functions") << u"a.cpp"_s
                                                                      << uR"(namespace { QString f() { return dil(u"ab"
    u"cd"_s); } }
class A { void g(); };
void A::g() { dil(u"e"_s); }
QCoro::Task<> h(int n) { co_return dil(u"f"_s, n); })"_s << QStringList{u"abcd"_s, u"e"_s, u"f"_s};
    QTest::newRow("C++ comments, other names, char literals, computed texts") << u"a.cpp"_s << uR"(// dil(u"a"_s)
/* dil(u"b"_s) */ Dil::cevir(u"c"_s); sedil(u"d"_s); dil_(u"e"_s); f('"', dil(u"f"_s));
QString dil(const QString &turkce); dil(metin); dil(ad(u"g"_s)); QString Arayuz::dil(const QString &t) { })"_s
                                                                              << QStringList{u"f"_s};
    // A literal joined with something computed is taken as it is: the table
    // then lacks it, and the call needs a {0} marker instead.
    QTest::newRow("C++ literal joined with a computed text")
        << u"a.cpp"_s << uR"(void f() { dil(u"Kanal: "_s + ad); })"_s << QStringList{u"Kanal: "_s};
    QTest::newRow("QML quotes and concatenation") << u"A.qml"_s << uR"(import QtQuick
Item {
    property string a: Arayuz.dil("Ara") + Arayuz.dil('Kapat')
    property string b: kosul ? Arayuz.dil("Evet") : Arayuz.dil("Hayır")
    function f(n) { return Arayuz.dil("Kanal" + ": {0}", [n]) }
})"_s << QStringList{u"Ara"_s, u"Evet"_s, u"Hayır"_s, u"Kanal: {0}"_s, u"Kapat"_s};
}

void TestCeviriTablosu::lupdateOkur()
{
    QFETCH(QString, ad);
    QFETCH(QString, kaynak);
    QFETCH(QStringList, beklenen);
    QTemporaryDir kok;
    QVERIFY(kok.isValid());
    QFile dosya(QDir(kok.path()).filePath(ad));
    QVERIFY(dosya.open(QIODevice::WriteOnly));
    dosya.write(kaynak.toUtf8());
    dosya.close();

    const Tarama t = lupdateTara(QDir(kok.path()), {ad});
    QVERIFY2(t.hatalar.isEmpty(), qPrintable(rapor(t.hatalar)));
    QStringList bulunan;
    for (const KaynakMetni &m : t.metinler)
        bulunan << m.metin;
    bulunan.sort();
    QCOMPARE(bulunan, beklenen);
}

void TestCeviriTablosu::programMetinleriTablodaVar()
{
    QFETCH(QString, kod);
    QVERIFY2(m_programdakiler.hatalar.isEmpty(), qPrintable(rapor(m_programdakiler.hatalar)));
    QVERIFY2(!m_programdakiler.metinler.isEmpty(), TOVARIN_KAYNAK);

    const auto &ceviriler = m_tablolar[kod].ceviriler;
    QStringList eksik;
    for (const KaynakMetni &m : std::as_const(m_programdakiler.metinler)) {
        if (!ceviriler.contains(m.metin))
            eksik << m.yer + u": "_s + gorunur(m.metin);
    }
    eksik.sort();
    QVERIFY2(eksik.isEmpty(),
             qPrintable(u"texts passed to dil() that the table lacks or has not translated:"_s + rapor(eksik)));
}

QTEST_GUILESS_MAIN(TestCeviriTablosu)
#include "test_ceviri_tablosu.moc"

// Completeness of the translation table: every text the program translates
// is a key, every key is translated in every language keeping its {n}
// markers, leading symbols and trailing blanks, and the compiled table built
// into the program agrees with the Linguist files.

#include "dil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QStringList _hedefler{u"en"_s, u"fr"_s, u"de"_s};

// Folders whose sources make up the program; the top level is read without
// descending (it holds the build tree and the tests).
const QStringList _programKlasorleri{u"cekirdek"_s, u"ekranlar"_s, u"ortak"_s, u"oynatici"_s,
                                     u"host"_s};
const QStringList _kaynakDesenleri{u"*.cpp"_s, u"*.h"_s, u"*.qml"_s, u"*.js"_s};

QString _gorunur(const QString &s)
{
    QString g = s;
    g.replace(u'\n', u"\\n"_s);
    return u'"' + g + u'"';
}

QString _rapor(const QStringList &satirlar)
{
    constexpr qsizetype sinir = 25;
    QString r = satirlar.mid(0, sinir).join(u"\n    "_s);
    if (satirlar.size() > sinir)
        r += u"\n    … and %1 more"_s.arg(satirlar.size() - sinir);
    return u"\n    "_s + r;
}

// ---- the Linguist files ----------------------------------------------------

struct _Tablo {
    QMap<QString, QString> ceviriler; // Turkish key -> translation
    QStringList hatalar;
};

_Tablo _tsOku(const QString &kod)
{
    _Tablo t;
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
            const QString yer = u"line %1 %2: "_s.arg(satir).arg(_gorunur(kaynak));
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
QStringList _bicim(const QString &metin)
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
    l << u"lead "_s + _gorunur(metin.first(bas)) << u"trail "_s + _gorunur(metin.sliced(son));
    return l;
}

// ---- the texts the sources pass to dil() ------------------------------------

// A small lexer, enough to find string literals and skip comments, character
// literals and raw strings in C++ and string literals in QML/JavaScript.
struct _Belirtec {
    enum Tur { Ad, Metin, Isaret } tur;
    QString deger;
    int satir;
    QString hata = {}; // a literal whose escapes this check cannot read
};

struct _Tarama {
    QList<_Belirtec> belirtecler;
    QStringList hatalar;
};

class _Lekser
{
public:
    _Lekser(QStringView s, bool qml) : _s(s), _qml(qml) { }

    _Tarama calistir()
    {
        while (_i < _s.size()) {
            const QChar c = _s[_i];
            if (c == u'\n') {
                ++_satir;
                ++_i;
            } else if (c.isSpace()) {
                ++_i;
            } else if (_s.sliced(_i).startsWith(u"//")) {
                while (_i < _s.size() && _s[_i] != u'\n')
                    ++_i;
            } else if (_s.sliced(_i).startsWith(u"/*")) {
                _i += 2;
                while (_i < _s.size() && !_s.sliced(_i).startsWith(u"*/"))
                    _ilerle();
                _i += 2;
            } else if (c.isLetter() || c == u'_') {
                const qsizetype bas = _i;
                while (_i < _s.size() && (_s[_i].isLetterOrNumber() || _s[_i] == u'_'))
                    ++_i;
                const QString ad = _s.sliced(bas, _i - bas).toString();
                static const QStringList onEkler{u"u"_s,  u"U"_s,  u"L"_s,  u"u8"_s, u"R"_s,
                                                 u"uR"_s, u"UR"_s, u"LR"_s, u"u8R"_s};
                if (!_qml && _i < _s.size() && _s[_i] == u'"' && onEkler.contains(ad))
                    _metin(ad.endsWith(u'R'));
                else
                    _ekle(_Belirtec::Ad, ad);
            } else if (c.isDigit()) {
                // digits, separators and suffixes: 1'000, 0x1Fu, 2.5e3
                while (_i < _s.size()
                       && (_s[_i].isLetterOrNumber() || _s[_i] == u'\'' || _s[_i] == u'.'))
                    ++_i;
                _ekle(_Belirtec::Isaret, u"0"_s);
            } else if (c == u'"' || (_qml && c == u'\'')) {
                _metin(false);
            } else if (c == u'\'' || (_qml && c == u'`')) {
                // a C++ character literal or a JavaScript template: not a key
                QString hata;
                _tirnakla(c, hata);
                _ekle(_Belirtec::Isaret, c);
            } else {
                _ekle(_Belirtec::Isaret, c);
                ++_i;
            }
        }
        return std::move(_t);
    }

private:
    void _ilerle()
    {
        if (_s[_i] == u'\n')
            ++_satir;
        ++_i;
    }

    void _ekle(_Belirtec::Tur tur, const QString &deger, int satir = 0, const QString &hata = {})
    {
        // Adjacent C++ literals are one literal.
        if (tur == _Belirtec::Metin && !_qml && !_t.belirtecler.isEmpty()
            && _t.belirtecler.last().tur == _Belirtec::Metin) {
            _t.belirtecler.last().deger += deger;
            if (_t.belirtecler.last().hata.isEmpty())
                _t.belirtecler.last().hata = hata;
        } else {
            _t.belirtecler.append({tur, deger, satir > 0 ? satir : _satir, hata});
        }
    }

    // Reads up to the closing quote, decoding escapes; returns the text.
    QString _tirnakla(QChar tirnak, QString &hata)
    {
        QString sonuc;
        ++_i;
        while (_i < _s.size() && _s[_i] != tirnak) {
            if (_s[_i] != u'\\') {
                sonuc += _s[_i];
                _ilerle();
                continue;
            }
            const QChar k = _i + 1 < _s.size() ? _s[_i + 1] : QChar();
            _i += 2;
            switch (k.unicode()) {
            case u'n': sonuc += u'\n'; break;
            case u't': sonuc += u'\t'; break;
            case u'"':
            case u'\'':
            case u'\\': sonuc += k; break;
            case u'u':
            case u'U': {
                const qsizetype uzunluk = k == u'u' ? 4 : 8;
                bool tamam = false;
                const char32_t kod =
                    _s.sliced(_i, qMin(uzunluk, _s.size() - _i)).toUInt(&tamam, 16);
                if (tamam)
                    sonuc += QString::fromUcs4(&kod, 1);
                else
                    hata = u"bad \\%1 escape"_s.arg(k);
                _i += uzunluk;
                break;
            }
            default:
                hata = u"escape \\%1 not understood by this check"_s.arg(k);
            }
        }
        ++_i;
        return sonuc;
    }

    void _metin(bool ham)
    {
        const int satir = _satir;
        if (!ham) {
            QString hata;
            const QString metin = _tirnakla(_s[_i], hata);
            if (!_qml) {
                while (_i < _s.size() && (_s[_i].isLetterOrNumber() || _s[_i] == u'_'))
                    ++_i; // user-defined suffix such as _s
            }
            _ekle(_Belirtec::Metin, metin, satir, hata);
            return;
        }
        // R"ayrac( … )ayrac"
        const qsizetype ac = _s.indexOf(u'(', _i);
        const QString son =
            u')' + _s.sliced(_i + 1, qMax<qsizetype>(ac - _i - 1, 0)).toString() + u'"';
        const qsizetype kapa = ac < 0 ? -1 : _s.indexOf(son, ac);
        if (kapa < 0) {
            _t.hatalar << u"line %1: unterminated raw string"_s.arg(satir);
            _i = _s.size();
            return;
        }
        const QString metin = _s.sliced(ac + 1, kapa - ac - 1).toString();
        _ekle(_Belirtec::Metin, metin, satir);
        _satir += int(metin.count(u'\n'));
        _i = kapa + son.size();
        while (_i < _s.size() && (_s[_i].isLetterOrNumber() || _s[_i] == u'_'))
            ++_i;
    }

    QStringView _s;
    bool _qml;
    qsizetype _i = 0;
    int _satir = 1;
    _Tarama _t;
};

struct _Bulunan {
    QString metin;
    int satir;
};

// The literal texts given as the first argument of dil(…). A literal chosen
// by a condition (a ? u"x"_s : u"y"_s) counts as two texts; a literal joined
// with something computed is not a key and is not reported.
QList<_Bulunan> _dilMetinleri(const QString &kaynak, bool qml, QStringList &hatalar)
{
    const _Tarama tarama = _Lekser(kaynak, qml).calistir();
    hatalar << tarama.hatalar;
    const QList<_Belirtec> &b = tarama.belirtecler;

    QList<_Bulunan> bulunanlar;
    for (qsizetype k = 0; k + 1 < b.size(); ++k) {
        if (b[k].tur != _Belirtec::Ad || b[k].deger != u"dil" || b[k + 1].tur != _Belirtec::Isaret
            || b[k + 1].deger != u"(")
            continue;
        QList<_Belirtec> arguman;
        int derinlik = 0;
        for (qsizetype j = k + 2; j < b.size(); ++j) {
            const QString &d = b[j].deger;
            if (b[j].tur == _Belirtec::Isaret) {
                if (derinlik == 0 && (d == u"," || d == u")"))
                    break;
                if (d == u"(" || d == u"[" || d == u"{")
                    ++derinlik;
                else if (d == u")" || d == u"]" || d == u"}")
                    --derinlik;
            }
            if (derinlik == 0)
                arguman << b[j];
        }
        const bool birlesik = std::any_of(arguman.cbegin(), arguman.cend(), [](const _Belirtec &x) {
            return x.tur == _Belirtec::Isaret && x.deger == u"+";
        });
        if (birlesik) {
            // "a" + "b" in QML is one text; "a" + x is computed.
            QString metin;
            bool sabit = true;
            for (const _Belirtec &x : arguman) {
                if (x.tur == _Belirtec::Metin)
                    metin += x.deger;
                else if (x.tur != _Belirtec::Isaret || x.deger != u"+")
                    sabit = false;
            }
            if (sabit)
                bulunanlar.append({metin, arguman.first().satir});
        } else {
            for (const _Belirtec &x : arguman) {
                if (x.tur == _Belirtec::Metin)
                    bulunanlar.append({x.deger, x.satir});
            }
        }
        for (const _Belirtec &x : arguman) {
            if (x.tur == _Belirtec::Metin && !x.hata.isEmpty())
                hatalar << u"line %1: %2"_s.arg(x.satir).arg(x.hata);
        }
    }
    return bulunanlar;
}

QStringList _programDosyalari()
{
    const QDir kok(QStringLiteral(TOVARIN_KAYNAK));
    QStringList dosyalar;
    for (const QFileInfo &f : kok.entryInfoList(_kaynakDesenleri, QDir::Files))
        dosyalar << f.absoluteFilePath();
    for (const QString &klasor : _programKlasorleri) {
        if (!kok.exists(klasor))
            continue;
        QDirIterator it(kok.filePath(klasor), _kaynakDesenleri, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            dosyalar << it.next();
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
    void tarayici_data();
    void tarayici();
    void programMetinleriTablodaVar();

private:
    static void _dilSutunu()
    {
        QTest::addColumn<QString>("kod");
        for (const QString &kod : _hedefler)
            QTest::newRow(qPrintable(kod)) << kod;
    }

    QMap<QString, _Tablo> _tablolar;
};

void TestCeviriTablosu::initTestCase()
{
    for (const QString &kod : _hedefler)
        _tablolar.insert(kod, _tsOku(kod));
}

void TestCeviriTablosu::dosyaDuzgun()
{
    QFETCH(QString, kod);
    const _Tablo &t = _tablolar[kod];
    QVERIFY2(t.hatalar.isEmpty(), qPrintable(_rapor(t.hatalar)));
    QVERIFY(!t.ceviriler.isEmpty());
}

void TestCeviriTablosu::ayniAnahtarlar()
{
    const QStringList ingilizce = _tablolar[u"en"_s].ceviriler.keys();
    const QSet<QString> temel(ingilizce.cbegin(), ingilizce.cend());
    QStringList farklar;
    for (const QString &kod : _hedefler) {
        const QStringList anahtarlar = _tablolar[kod].ceviriler.keys();
        const QSet<QString> bu(anahtarlar.cbegin(), anahtarlar.cend());
        for (const QString &k : temel - bu)
            farklar << kod + u" lacks "_s + _gorunur(k);
        for (const QString &k : bu - temel)
            farklar << kod + u" has, en lacks "_s + _gorunur(k);
    }
    farklar.sort();
    QVERIFY2(farklar.isEmpty(), qPrintable(_rapor(farklar)));
}

void TestCeviriTablosu::bicimKorunur()
{
    QFETCH(QString, kod);
    QStringList hatali;
    const auto &ceviriler = _tablolar[kod].ceviriler;
    for (auto it = ceviriler.cbegin(); it != ceviriler.cend(); ++it) {
        if (_bicim(it.key()) != _bicim(it.value()))
            hatali << _gorunur(it.key()) + u" -> "_s + _gorunur(it.value());
    }
    QVERIFY2(hatali.isEmpty(), qPrintable(_rapor(hatali)));
}

// Goes through the table built into the program, so a build that loses the
// compiled files or a line break or blank on the way fails here.
void TestCeviriTablosu::derlenmisTablo()
{
    QFETCH(QString, kod);
    QStringList farkli;
    const auto &ceviriler = _tablolar[kod].ceviriler;
    for (auto it = ceviriler.cbegin(); it != ceviriler.cend(); ++it) {
        if (const QString c = Dil::ceviri(it.key(), kod); c != it.value())
            farkli << _gorunur(it.key()) + u" -> "_s + _gorunur(c);
    }
    QVERIFY2(farkli.isEmpty(), qPrintable(_rapor(farkli)));
}

void TestCeviriTablosu::tarayici_data()
{
    QTest::addColumn<QString>("kaynak");
    QTest::addColumn<bool>("qml");
    QTest::addColumn<QStringList>("beklenen");

    QTest::newRow("C++ escapes")
        << uR"(x = dil(u"A\n\"b\"\\ \u00e7"_s, n);)"_s << false
        << QStringList{u"A\n\"b\"\\ ç"_s};
    QTest::newRow("only the first argument")
        << uR"(dil(u"{0} dk"_s, u"not a key"_s))"_s << false << QStringList{u"{0} dk"_s};
    QTest::newRow("comments, other names, char literals")
        << uR"(// dil(u"a"_s)
/* dil(u"b"_s) */ Dil::cevir(u"c"_s); sedil(u"d"_s); dil_(u"e"_s); f('"', dil(u"f"_s));)"_s
        << false << QStringList{u"f"_s};
    QTest::newRow("condition and nested call")
        << uR"(dil(a ? u"x"_s : u"y"_s); dil(ad(u"z"_s)); dil(metin);)"_s << false
        << QStringList{u"x"_s, u"y"_s};
    QTest::newRow("adjacent and raw literals")
        << uR"(dil(u"ab" u"cd"_s); dil(uR"-(e"f)-"_s);)"_s << false
        << QStringList{u"abcd"_s, u"e\"f"_s};
    QTest::newRow("escapes outside dil() are not read")
        << uR"(f(u"\x1b[0m"_s, '\0'); dil(u"ok"_s);)"_s << false << QStringList{u"ok"_s};
    QTest::newRow("QML quotes") << uR"(text: dil("Ara") + dil('Kapat') + dil(`x ${y}`))"_s << true
                                << QStringList{u"Ara"_s, u"Kapat"_s};
    QTest::newRow("QML concatenation")
        << uR"(dil("Kanal" + ": {0}", n); dil("Kanal: " + ad))"_s << true
        << QStringList{u"Kanal: {0}"_s};
}

void TestCeviriTablosu::tarayici()
{
    QFETCH(QString, kaynak);
    QFETCH(bool, qml);
    QFETCH(QStringList, beklenen);
    QStringList hatalar;
    QStringList bulunan;
    for (const _Bulunan &b : _dilMetinleri(kaynak, qml, hatalar))
        bulunan << b.metin;
    QVERIFY2(hatalar.isEmpty(), qPrintable(_rapor(hatalar)));
    QCOMPARE(bulunan, beklenen);
}

void TestCeviriTablosu::programMetinleriTablodaVar()
{
    const QStringList dosyalar = _programDosyalari();
    QVERIFY2(!dosyalar.isEmpty(), TOVARIN_KAYNAK);

    const auto &anahtarlar = _tablolar[u"en"_s].ceviriler;
    const QDir kok(QStringLiteral(TOVARIN_KAYNAK));
    QStringList eksik;
    for (const QString &yol : dosyalar) {
        QFile dosya(yol);
        QVERIFY2(dosya.open(QIODevice::ReadOnly), qPrintable(yol));
        const QString ad = kok.relativeFilePath(yol);
        QStringList hatalar;
        const bool qml = !yol.endsWith(u".cpp") && !yol.endsWith(u".h");
        for (const _Bulunan &b : _dilMetinleri(QString::fromUtf8(dosya.readAll()), qml, hatalar)) {
            if (!anahtarlar.contains(b.metin))
                eksik << u"%1:%2: %3"_s.arg(ad).arg(b.satir).arg(_gorunur(b.metin));
        }
        for (const QString &h : std::as_const(hatalar))
            eksik << ad + u": "_s + h;
    }
    QVERIFY2(eksik.isEmpty(), qPrintable(u"texts passed to dil() that the table lacks:"_s + _rapor(eksik)));
}

QTEST_GUILESS_MAIN(TestCeviriTablosu)
#include "test_ceviri_tablosu.moc"

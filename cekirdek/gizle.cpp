#include "gizle.h"

#include "metin.h"

#include <QRegularExpression>
#include <QUrl>

#include <cstdio>

using namespace Qt::StringLiterals;

// The patterns keep ECMAScript semantics (see metin.h): case-insensitive
// matching runs on an ASCII-lower-cased copy, \s covers the Unicode blanks,
// and \z stands for $, which in PCRE would also accept a final line break.
namespace {

const QRegularExpression &adresDeseni()
{
    static const QRegularExpression d(
        u"\\b[a-z][a-z0-9+.-]*://[^%1()\"'<>]+"
        u"|\\b\\d{1,3}(?:\\.\\d{1,3}){3}(?::\\d{1,5})?(?:/[^%1()\"'<>]*)?"
        u"|\\b(?:[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?\\.)+[a-z]{2,24}(?::\\d{1,5})?(?:/[^%1()\"'<>]*)?"_s.arg(
            Metin::boslukSinifi));
    return d;
}

// File names stay readable; qml and cpp, the program's own source files, are
// listed so that the toolkit's log lines that name them keep their names, and
// sqlite, the preference store's, so that a message about it names its file.
const QRegularExpression &dosyaDeseni()
{
    static const QRegularExpression d(
        u"\\.(apk|exe|dmg|msix|json|dart|qml|cpp|so|dll|png|jpg|mp4|mkv|ts|m3u8|txt|log|xml|sqlite)\\z"_s);
    return d;
}

const QRegularExpression &tanimlayiciDeseni()
{
    static const QRegularExpression d(u"\\.[a-z]*[A-Z][A-Za-z]*\\z"_s);
    return d;
}

// Whether the match at [bas, bas + uzunluk) of the lower-cased text is a file
// name. Two shapes need more than the pattern: the host pattern stops before
// a digit, so "film.mp4" matches only as "film.mp" (the match is completed to
// the end of its word), and a log line's "Main.qml:21" carries a line number
// where a host would carry a port (it is left out for this test).
bool dosyaAdi(const QString &kucuk, qsizetype bas, qsizetype uzunluk)
{
    QStringView eslesme = QStringView(kucuk).mid(bas, uzunluk);
    if (dosyaDeseni().match(eslesme).hasMatch())
        return true;
    static const QRegularExpression satirNo(u":\\d+\\z"_s);
    if (const auto m = satirNo.match(eslesme);
        m.hasMatch() && dosyaDeseni().match(eslesme.first(m.capturedStart())).hasMatch())
        return true;
    const auto kelimeHarfi = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_'; };
    qsizetype son = bas + uzunluk;
    while (son < kucuk.size() && kelimeHarfi(kucuk[son]))
        ++son;
    return son > bas + uzunluk && dosyaDeseni().match(QStringView(kucuk).mid(bas, son - bas)).hasMatch();
}

// Whether the match at `bas` is a part of a file path: it follows a "/" that
// is not itself part of an address's "//" (a scheme's, or one written with
// escaped slashes as in JSON, "http:\/\/host"). A host name on its own
// never follows a single slash; a folder or file name does
// ("/home/ayse/.local/share/Tovarin TV/tercihler.sqlite").
bool yolParcasi(const QString &deger, qsizetype bas)
{
    if (bas < 1 || deger[bas - 1] != u'/')
        return false;
    if (bas < 2)
        return true;
    const QChar once = deger[bas - 2];
    return once != u'/' && once != u'\\' && once != u':';
}

} // namespace

namespace Gizle {

QString adres(const QString &host)
{
    const QString s = host.trimmed();
    const qsizetype n = s.size();
    if (n == 0)
        return {};
    if (n <= 8)
        return s.left(1) + QString(std::max<qsizetype>(n - 1, 3), u'*');
    return s.left(3) + QString(std::max<qsizetype>(n - 8, 3), u'*') + s.right(5);
}

bool sirIceriyor(const QString &adres, const QStringList &sirlar)
{
    const QUrl url(adres);
    if (!url.userInfo().isEmpty())
        return true;
    const QString cozulmus = QUrl::fromPercentEncoding(adres.toUtf8());
    for (const QString &sir : sirlar) {
        if (sir.isEmpty())
            continue;
        if (adres.contains(sir) || cozulmus.contains(sir)
            || adres.contains(QString::fromLatin1(QUrl::toPercentEncoding(sir)), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString sunucu(const QString &eslesme)
{
    QString s = eslesme;
    if (const qsizetype sema = s.indexOf(u"://"); sema >= 0)
        s = s.mid(sema + 3);
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'/' || s[i] == u'?' || s[i] == u'#') {
            s.truncate(i);
            break;
        }
    }
    if (const qsizetype at = s.lastIndexOf(u'@'); at >= 0)
        s = s.mid(at + 1);
    if (const qsizetype iki = s.lastIndexOf(u':'); iki > 0)
        s.truncate(iki);
    return s.isEmpty() ? eslesme : s;
}

QString metin(const QString &deger)
{
    if (deger.isEmpty())
        return deger;

    const QString kucuk = Metin::asciiKucuk(deger);
    QString sonuc;
    sonuc.reserve(deger.size());
    qsizetype konum = 0;
    auto it = adresDeseni().globalMatch(kucuk);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype bas = m.capturedStart();
        const qsizetype uzunluk = m.capturedLength();
        const QString parca = deger.mid(bas, uzunluk);
        sonuc += QStringView(deger).mid(konum, bas - konum);
        konum = bas + uzunluk;

        const bool korunur = !parca.contains(u"://")
            && (dosyaAdi(kucuk, bas, uzunluk) || tanimlayiciDeseni().match(parca).hasMatch()
                || (bas > 0 && deger[bas - 1] == u'*') || yolParcasi(deger, bas));
        sonuc += korunur ? parca : adres(sunucu(parca));
    }
    sonuc += QStringView(deger).mid(konum);
    return sonuc;
}

QString metin(const QVariant &deger)
{
    if (!deger.isValid() || deger.isNull())
        return {};
    return metin(deger.toString());
}

QString metin(const std::exception &hata)
{
    return metin(QString::fromUtf8(hata.what()));
}

void gunlukleriMaskele()
{
    static QtMessageHandler onceki = nullptr;
    onceki = qInstallMessageHandler([](QtMsgType tur, const QMessageLogContext &baglam, const QString &ileti) {
        const QString maskeli = metin(ileti);
        if (onceki)
            onceki(tur, baglam, maskeli);
        else
            fprintf(stderr, "%s\n", qPrintable(maskeli));
    });
}

} // namespace Gizle

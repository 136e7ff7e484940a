/*
 * Finds, fetches and checks a newer version of the program. denetle() asks the panel bases one
 * after another and lets cevabiOku() turn the first readable answer into a YeniSurum, or into
 * nothing when karsilastir() finds it no newer. indir() takes that record, writes the file block
 * by block into a fresh folder while hashing it, and gives out the path only after the digest
 * matched. kur() expects that path, so the calls belong in this order. Failures reach the caller
 * as exceptions, except in kur(), which only logs.
 */
#include "guncelleme.h"

#include "ag.h"
#include "dil.h"
#include "gizle.h"
#include "gunluk.h"
#include "panel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A missing key and a null both give "", which for "sha256" makes indir() refuse the download.
QString metinAlani(const Json::Deger &o, const char *anahtar)
{
    const auto it = o.find(anahtar);
    if (it == o.end() || it->is_null())
        return {};
    return Panel::metinHali(*it);
}

// Splits at ".", "+" and "-", so "1.3.0-beta2" gives 1, 3, 0, 0: the suffix is a part of its own
// and counts as 0.
QList<qint64> parcalar(const QString &surum)
{
    static const QRegularExpression ayrac(u"[.+-]"_s);
    QList<qint64> l;
    for (const QString &p : surum.split(ayrac))
        l << Panel::tamSayi(p).value_or(0);
    return l;
}

// The download's private folder and file; removed again unless the download
// succeeds.
struct Hedef {
    std::unique_ptr<QTemporaryDir> dizin;
    QString yol;
    // Set only after the digest matched; an exception before that leaves it false, and the
    // destructor deletes the folder.
    bool tut = false;
    ~Hedef()
    {
        if (dizin && !tut)
            dizin->remove();
    }
};

} // namespace

namespace Guncelleme {

QString anahtar()
{
#if defined(Q_PROCESSOR_ARM_64)
    return u"mac-arm"_s;
#else
    return u"mac-intel"_s;
#endif
}

int karsilastir(const QString &surum)
{
    const QList<qint64> a = parcalar(surum), b = parcalar(QString::fromLatin1(Panel::surum));
    for (qsizetype i = 0; i < 4; ++i) {
        const qint64 x = a.value(i, 0), y = b.value(i, 0);
        if (x != y)
            return x > y ? 1 : -1;
    }
    return 0;
}

std::optional<YeniSurum> cevabiOku(const QString &taban, const QByteArray &govde)
{
    const Json::Deger d = Panel::cozumle(govde);
    if (!d.is_object())
        throw Ag::AgHatasi(Ag::AgHatasi::Tur::Bicim, u"yanıt"_s);
    if (Panel::alan(d, "durum") != u"ok")
        return std::nullopt;
    YeniSurum y;
    y.surum = Panel::alan(d, "surum", {});
    if (y.surum.isEmpty() || karsilastir(y.surum) <= 0)
        return std::nullopt;
    y.url = Panel::alan(d, "url", {});
    // An address without a scheme is taken as relative to the base that gave this answer.
    if (!y.url.startsWith(u"http"))
        y.url = taban + y.url;
    y.boyut = Panel::tamSayi(Panel::alan(d, "boyut", {})).value_or(0);
    y.sha256 = metinAlani(d, "sha256");
    return y;
}

QCoro::Task<std::optional<YeniSurum>> denetle()
{
    std::optional<QString> sonHata;
    const QStringList tabanlar = Panel::tabanlar();
    for (const QString &taban : tabanlar) {
        try {
            const Ag::Yanit y = co_await Ag::al(Panel::adres(taban, u"/api/v1/surum-platform?platform="_s + anahtar()),
                                                QByteArray(Ag::panelKimligi), denetimSuresi);
            y.tamam();
            // Inside the try on purpose: an unreadable answer counts as a failure of this base and
            // the next one is asked. A readable "nothing newer" ends the search.
            co_return cevabiOku(taban, y.govde);
        } catch (const std::exception &e) {
            sonHata = QString::fromUtf8(e.what());
        }
    }
    // Reached only when no base gave a readable answer; the text names the last base's error.
    throw GuncellemeHatasi(
        dil(u"Güncelleme sunucusuna ulaşılamadı ({0})"_s, Gizle::metin(sonHata ? QVariant(*sonHata) : QVariant())));
}

QString dosyaAdi(const QString &url)
{
    // The address is outside input: only its last segment's plain characters
    // survive, so the name cannot climb out of the folder or hide itself.
    const QString son = QUrl(url).path().section(u'/', -1);
    QString ad;
    for (const QChar c : son) {
        const bool duz = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.'
            || c == u'-' || c == u'_';
        ad += duz ? c : u'_';
    }
    // A name of dots alone, such as "..", becomes empty here and gets the fallback name below.
    while (ad.startsWith(u'.'))
        ad.remove(0, 1);
    ad.truncate(120);
    if (ad.isEmpty())
        ad = u"guncelleme"_s;
    return ad;
}

QCoro::Task<QString> indir(YeniSurum surum, std::function<void(qint64 alinan, qint64 toplam)> ilerleme)
{
    // Downloaded code is only opened once its digest is known to match.
    if (surum.sha256.trimmed().isEmpty())
        throw GuncellemeHatasi(dil(u"Güncelleme doğrulanamıyor (SHA-256 verilmedi)"_s));

    Hedef hedef;
    hedef.dizin = std::make_unique<QTemporaryDir>(QDir::tempPath() + u"/tovarin-guncelleme-XXXXXX"_s);
    if (!hedef.dizin->isValid())
        throw GuncellemeHatasi(hedef.dizin->errorString());
    // Hedef decides about removal. With auto-removal on, the folder would vanish with this
    // coroutine even after a success, and the returned path would lead nowhere.
    hedef.dizin->setAutoRemove(false);
    QFile::setPermissions(hedef.dizin->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    hedef.yol = hedef.dizin->filePath(dosyaAdi(surum.url));

    auto indirme = co_await Ag::Indirme::ac(QUrl(surum.url), QByteArray(Ag::indirmeKimligi), blokSuresi);
    if (indirme->durum() != 200)
        throw Ag::AgHatasi::httpDurumu(indirme->durum());
    // A negative length means the response gave none; the panel's announced size then serves for
    // the progress display only.
    const qint64 toplam = indirme->uzunluk() >= 0 ? indirme->uzunluk() : surum.boyut;

    // Declared after hedef, so it is destroyed first: on a failure the file is closed before its
    // folder is removed.
    QFile dosya(hedef.yol);
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw GuncellemeHatasi(dosya.errorString());
    QCryptographicHash ozet(QCryptographicHash::Sha256);
    qint64 alinan = 0;
    while (auto blok = co_await indirme->sonraki()) {
        if (dosya.write(*blok) != blok->size())
            throw GuncellemeHatasi(dosya.errorString());
        ozet.addData(*blok);
        alinan += blok->size();
        if (ilerleme)
            ilerleme(alinan, std::max<qint64>(toplam, 0));
    }
    indirme.reset(); // the connection goes at once
    // Writes are buffered, so a full disk may show only here.
    if (!dosya.flush())
        throw GuncellemeHatasi(dosya.errorString());
    dosya.close();

    // toHex() gives lower-case digits, so the expected digest is trimmed and lower-cased to match.
    if (QString::fromLatin1(ozet.result().toHex()) != surum.sha256.trimmed().toLower())
        throw GuncellemeHatasi(dil(u"İndirilen dosya bozuk (SHA-256 tutmadı)"_s));
    hedef.tut = true;
    qCInfo(lcGuncelleme) << "güncelleme indirildi:" << alinan << "bayt";
    co_return hedef.yol;
}

QCoro::Task<> kur(QString dosya)
{
    // An argument list, never a shell: the path is passed as it is. Detached,
    // because some desktops' openers stay until the opened program exits.
    qint64 pid = 0;
    if (!QProcess::startDetached(u"xdg-open"_s, QStringList{dosya}, QString(), &pid))
        qCWarning(lcGuncelleme) << "açıcı başlatılamadı";
    co_return;
}

} // namespace Guncelleme

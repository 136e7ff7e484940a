#include "dil.h"

#include "gunluk.h"

#include <QLocale>
#include <QTranslator>

#include <array>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString &gecerliKod()
{
    static QString k = u"tr"_s;
    return k;
}

constexpr const char *baglam = "Tovarin";

// One translator per target language, loaded from the resources on first use.
const QTranslator *cevirmen(const QString &kod)
{
    static const auto yuklu = [] {
        std::array<std::unique_ptr<QTranslator>, 3> t;
        const std::array<QString, 3> adlar{u"en"_s, u"fr"_s, u"de"_s};
        for (size_t i = 0; i < t.size(); ++i) {
            t[i] = std::make_unique<QTranslator>();
            if (!t[i]->load(u":/i18n/tovarin_%1.qm"_s.arg(adlar[i])))
                qCWarning(lcDil) << "çeviri tablosu yüklenemedi:" << adlar[i];
        }
        return t;
    }();
    if (kod == u"fr")
        return yuklu[1].get();
    if (kod == u"de")
        return yuklu[2].get();
    return yuklu[0].get();
}

} // namespace

namespace Dil {

QString kod()
{
    return gecerliKod();
}

QString sistemden(const QString &yerelAdi)
{
    const QString ad = yerelAdi.toLower();
    for (const QString &k : kodlar) {
        if (ad.startsWith(k))
            return k;
    }
    return u"en"_s;
}

QString sistem()
{
    return sistemden(QLocale::system().name());
}

bool kur(const QString &secim)
{
    const QString yeni = kodlar.contains(secim) ? secim : sistem();
    if (yeni == gecerliKod())
        return false;
    gecerliKod() = yeni;
    return true;
}

QString ceviri(const QString &turkce, const QString &kod)
{
    if (kod == u"tr")
        return turkce;
    return cevirmen(kod)->translate(baglam, turkce.toUtf8().constData());
}

QString cevir(const QString &turkce, const QStringList &argumanlar)
{
    QString sonuc = turkce;
    if (gecerliKod() != u"tr") {
        if (QString t = ceviri(turkce, gecerliKod()); !t.isEmpty())
            sonuc = t;
    }
    // One argument after the other, on the translated text: a marker brought
    // in by an earlier argument is filled by a later one with its number.
    for (qsizetype i = 0; i < argumanlar.size(); ++i)
        sonuc.replace(u'{' + QString::number(i) + u'}', argumanlar[i]);
    return sonuc;
}

} // namespace Dil

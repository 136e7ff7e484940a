/*
 * Notices when a sign-in belongs to another stream account than the last one. denetle() builds a
 * fingerprint from the answer, compares it with the stored value through eslesir(), clears the
 * given stores on a difference and saves the fingerprint in salted form.
 */
#include "hesap.h"

#include "ayar.h"
#include "duzen.h"
#include "gunluk.h"
#include "izleme.h"
#include "panel.h"
#include "tercihler.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <QCoroFuture>

using namespace Qt::StringLiterals;

namespace Hesap {

QString parmakIzi(const Json::Deger &sonuc)
{
    static const QRegularExpression sema(u"^https?://"_s);
    QString host = Panel::alan(sonuc, "domain", {}).trimmed().toLower();
    host.remove(sema);
    while (host.endsWith(u'/'))
        host.chop(1);
    const QString kullanici = Panel::alan(sonuc, "username", {}).trimmed();
    return host + u'|' + kullanici;
}

namespace {

QString tuzlaOzetle(const QByteArray &tuz, const QString &iz)
{
    const QByteArray ozet = QCryptographicHash::hash(QByteArray(tuz + iz.toUtf8()), QCryptographicHash::Sha256);
    return QString::fromLatin1(tuz.toHex()) + u':' + QString::fromLatin1(ozet.toHex());
}

// A plain "host|user" can never match, because "|" is not in the pattern.
bool tuzluMu(const QString &kayitli)
{
    static const QRegularExpression bicim(u"^[0-9a-f]{32}:[0-9a-f]{64}\\z"_s);
    return bicim.match(kayitli).hasMatch();
}

} // namespace

QString saklanacakBicim(const QString &iz)
{
    QByteArray tuz(16, Qt::Uninitialized);
    QRandomGenerator::system()->generate(tuz.begin(), tuz.end());
    return tuzlaOzetle(tuz, iz);
}

bool eslesir(const QString &kayitli, const QString &iz)
{
    if (!tuzluMu(kayitli))
        return kayitli == iz;
    // The first 32 digits are the 16 salt bytes. The digest must be rebuilt with that salt; a
    // fresh one would never match.
    return tuzlaOzetle(QByteArray::fromHex(kayitli.left(32).toLatin1()), iz) == kayitli;
}

QCoro::Task<> denetle(Json::Deger sonuc, Depolar depolar)
{
    co_await denetle(std::move(sonuc), depolar, co_await TercihDeposu::al());
}

QCoro::Task<> denetle(Json::Deger sonuc, Depolar depolar, std::shared_ptr<TercihDeposu> depo)
{
    const QString iz = parmakIzi(sonuc);
    const std::optional<QString> kayitli = depo->oku(anahtar);
    const bool ayni = kayitli && eslesir(*kayitli, iz);
    if (ayni && tuzluMu(*kayitli))
        co_return;
    // Clearing comes before storing: if the program ends in between, the next check still sees a
    // different account and clears again. With nothing stored yet, nothing is cleared.
    if (kayitli && !ayni) {
        // Another stream account: its resume points, list layout and last
        // radio station mean nothing for this one. Each store writes itself
        // back at once.
        qCInfo(lcHesap) << "hesap değişti; izleme, düzen ve son radyo temizleniyor";
        depolar.izleme.sifirla();
        depolar.duzen.sifirla();
        depolar.ayar.sonRadyoAyarla(QString());
    }
    // The same account in the clear, as earlier versions kept it, is only
    // rewritten in its salted form.
    if (!co_await depo->yaz(anahtar, saklanacakBicim(iz)))
        qCInfo(lcHesap) << "hesap izi saklanamadı; bu oturumda geçerli";
}

} // namespace Hesap

#include "kimlik.h"

#include "gunluk.h"
#include "tercihler.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>

#include <QCoroFuture>

using namespace Qt::StringLiterals;

namespace {

// Fixed for the life of the product: changing it changes every device's
// identity at the panel.
constexpr auto onEk = "tovarin|pc|";
static_assert(std::char_traits<char>::length(onEk) == 11);

const QString yedekAnahtari = u"yedek_kimlik"_s;

Kimlik::Degerler &surec()
{
    static Kimlik::Degerler d;
    return d;
}

QString dosyadanKimlik(const QString &yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The file is one line of hex digits; only its line break is dropped.
    return QString::fromUtf8(f.read(4096)).section(u'\n', 0, 0).trimmed();
}

} // namespace

namespace Kimlik {

const QString &mac()
{
    return surec().mac;
}
const QString &key()
{
    return surec().key;
}
const QString &belirtec()
{
    return surec().belirtec;
}

QString hex(int bayt)
{
    return u"%1"_s.arg(bayt & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

Degerler turet(const QString &makineKimligi)
{
    const QByteArray ozet
        = QCryptographicHash::hash(QByteArray(QByteArray(onEk) + makineKimligi.toUtf8()), QCryptographicHash::Sha256);
    const auto b = [&ozet](int i) { return int(quint8(ozet[i])); };

    QStringList macParcalari;
    for (int i = 0; i < 6; ++i) {
        // Byte 0: locally administered, unicast.
        macParcalari << hex(i == 0 ? ((b(0) | 0x02) & 0xFE) : b(i));
    }
    QString key, belirtec;
    for (int i = 8; i < 12; ++i)
        key += hex(b(i));
    for (int i = 16; i < 32; ++i)
        belirtec += hex(b(i));
    return {macParcalari.join(u':'), key, belirtec};
}

QStringList makineKimligiDosyalari()
{
    return {u"/etc/machine-id"_s, u"/var/lib/dbus/machine-id"_s};
}

QCoro::Task<QString> makineKimligi(std::shared_ptr<TercihDeposu> depo, QStringList dosyalar)
{
    for (const QString &yol : dosyalar) {
        if (QString kimlik = dosyadanKimlik(yol); !kimlik.isEmpty())
            co_return kimlik;
    }

    qCInfo(lcKimlik) << "makine kimliği okunamadı; yedek kimlik kullanılıyor";
    QString yedek = depo->oku(yedekAnahtari).value_or(QString());
    if (yedek.isEmpty()) {
        auto *rastgele = QRandomGenerator::system(); // the OS's secure source
        for (int i = 0; i < 16; ++i)
            yedek += hex(int(rastgele->bounded(256)));
        // Unsaved (the store says why on screen), it still serves this run.
        if (!co_await depo->yaz(yedekAnahtari, yedek))
            qCInfo(lcKimlik) << "yedek kimlik saklanamadı; bu oturumda geçerli";
    }
    co_return yedek;
}

QCoro::Task<> hazirla()
{
    auto depo = co_await TercihDeposu::al();
    const QString kimlik = co_await makineKimligi(depo, makineKimligiDosyalari());
    const auto d = turet(kimlik);
    surec() = {d.mac, d.key, d.belirtec};
}

} // namespace Kimlik

#pragma once

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>

// An available update as the panel describes it.
struct YeniSurum {
    QString surum;    // the new version, as the panel gave it
    QString url;      // absolute download address
    qint64 boyut = 0; // announced size in bytes; 0 when not announced
    QString sha256;   // expected digest in hex; "" when the panel gave none
};

// A failed update step, with the text to show (translated, addresses masked).
class GuncellemeHatasi : public std::runtime_error
{
public:
    explicit GuncellemeHatasi(const QString &metin)
        : std::runtime_error(metin.toStdString())
    {}
    QString metin() const { return QString::fromUtf8(what()); }
};

// The update service: asks the panel for the newest version of this
// platform, downloads the installer with progress and checks its SHA-256,
// then hands it to the desktop to open. The program never replaces itself.
namespace Guncelleme {

inline constexpr std::chrono::milliseconds denetimSuresi{15000};
inline constexpr std::chrono::milliseconds blokSuresi{60000};

// "mac-arm" for a 64-bit ARM build, else "mac-intel".
QString anahtar();

// > 0 when `surum` is newer than the program's "1.2.1", 0 when equal, < 0
// when older (four numeric parts; a part that is not a number counts as 0).
int karsilastir(const QString &surum);

// Reads one panel answer of `taban`: nothing when there is nothing newer to
// offer. Throws Ag::AgHatasi: malformed UTF-8 or JSON, "yanıt" when it is not
// an object.
std::optional<YeniSurum> cevabiOku(const QString &taban, const QByteArray &govde);

// Asks the panel bases in order. Throws GuncellemeHatasi when none answered.
QCoro::Task<std::optional<YeniSurum>> denetle();

// The file name a download is saved under: the address's last path segment
// reduced to letters, digits, ".", "-" and "_", never empty, never hidden,
// never a path.
QString dosyaAdi(const QString &url);

// Downloads into a new folder only this user can enter and checks the
// digest. `ilerleme` hears of every block: the bytes received so far and the
// total (the response's length, else the announced size; 0 when neither is
// known). Returns the file's
// path. Throws GuncellemeHatasi (no digest given, digest mismatch) or
// Ag::AgHatasi ("HTTP 404", the network layer's text, a time-out); after a
// failure nothing of the download is left.
QCoro::Task<QString> indir(YeniSurum surum, std::function<void(qint64 alinan, qint64 toplam)> ilerleme);

// Opens the downloaded file with the desktop's opener (xdg-open, by argument
// list, detached) and returns once the opener has been started.
QCoro::Task<> kur(QString dosya);

} // namespace Guncelleme

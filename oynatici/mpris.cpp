/*
 * Publishes the current player on D-Bus as an MPRIS media player. A notice from the source leads
 * to _guncelle(), which copies the source's state into m_bilgi, announces the differences and
 * takes or releases the bus name. The player adaptor answers reads from that copy, while commands
 * travel the other way through _komut() to the source. The object stays registered for the life of
 * Mpris, but the name is held only while something plays or is paused.
 */
#include "mpris.h"

#include "oynatici.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QString ozellikArayuzu = u"org.freedesktop.DBus.Properties"_s;
const QString kokArayuzu = u"org.mpris.MediaPlayer2"_s;
const QString oynaticiArayuzu = u"org.mpris.MediaPlayer2.Player"_s;
const QString parcaYok = u"/org/mpris/MediaPlayer2/TrackList/NoTrack"_s;

// Artwork goes to every program on the session bus: only a plain web or
// file address, never one with credentials in it.
QString guvenliResim(const QString &adres)
{
    // StrictMode rejects a malformed address instead of repairing it. An empty result makes
    // ustVeri() leave the artwork out.
    const QUrl url(adres, QUrl::StrictMode);
    if (!url.isValid() || !url.userInfo().isEmpty())
        return {};
    const QString sema = url.scheme().toLower();
    if (sema != u"http" && sema != u"https" && sema != u"file")
        return {};
    return url.toString(QUrl::FullyEncoded);
}
} // namespace

// org.mpris.MediaPlayer2: the program itself.
class MprisKok : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ CanQuit)
    Q_PROPERTY(bool CanRaise READ CanRaise)
    Q_PROPERTY(bool HasTrackList READ HasTrackList)
    Q_PROPERTY(QString Identity READ Identity)
    Q_PROPERTY(QString DesktopEntry READ DesktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ SupportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ SupportedMimeTypes)

public:
    MprisKok(Mpris *m, QObject *nesne)
        : QDBusAbstractAdaptor(nesne)
        , m_m(m)
    {}
    // Quitting and raising are offered only when the matching callback is set. No change signal is
    // sent for this interface, so set both callbacks before the name is taken.
    bool CanQuit() const { return bool(m_m->cik); }
    bool CanRaise() const { return bool(m_m->one); }
    bool HasTrackList() const { return false; }
    QString Identity() const { return u"Tovarin TV"_s; }
    QString DesktopEntry() const { return Mpris::masaustuGirdisi; }
    QStringList SupportedUriSchemes() const { return {}; }
    QStringList SupportedMimeTypes() const { return {}; }

public Q_SLOTS:
    void Raise()
    {
        if (m_m->one)
            m_m->one();
    }
    void Quit()
    {
        if (m_m->cik)
            m_m->cik();
    }

private:
    Mpris *m_m;
};

// org.mpris.MediaPlayer2.Player: what plays and its commands.
class MprisOynatici : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ PlaybackStatus)
    Q_PROPERTY(double Rate READ Rate WRITE setRate)
    Q_PROPERTY(QVariantMap Metadata READ Metadata)
    Q_PROPERTY(double Volume READ Volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ Position)
    Q_PROPERTY(double MinimumRate READ Rate)
    Q_PROPERTY(double MaximumRate READ Rate)
    Q_PROPERTY(bool CanGoNext READ CanGoNext)
    Q_PROPERTY(bool CanGoPrevious READ CanGoPrevious)
    Q_PROPERTY(bool CanPlay READ CanPlay)
    Q_PROPERTY(bool CanPause READ CanPlay)
    Q_PROPERTY(bool CanSeek READ CanSeek)
    Q_PROPERTY(bool CanControl READ CanControl)

public:
    MprisOynatici(Mpris *m, QObject *nesne)
        : QDBusAbstractAdaptor(nesne)
        , m_m(m)
    {}
    QString PlaybackStatus() const { return m_m->durumAdi(); }
    double Rate() const { return 1.0; }
    void setRate(double) {} // one speed only
    QVariantMap Metadata() const { return m_m->ustVeri(); }
    double Volume() const { return std::max(0.0, m_m->bilgi().ses); }
    void setVolume(double ses)
    {
        // A negative volume means the player has none yet, and the write is dropped. Otherwise it
        // is clamped, so 1.5 arrives as 1.0. m_bilgi is left alone here: it follows when the
        // source gives notice.
        if (m_m->kaynak() && m_m->bilgi().ses >= 0)
            m_m->kaynak()->medyaSesi(std::clamp(ses, 0.0, 1.0));
    }
    qlonglong Position() const { return 0; }
    bool CanGoNext() const { return m_m->bilgi().sonrakiVar; }
    bool CanGoPrevious() const { return m_m->bilgi().oncekiVar; }
    // Also read as CanPause, so _guncelle() announces both together.
    bool CanPlay() const { return m_m->bilgi().durum != MedyaKumandasi::MedyaDurumu::Durdu; }
    bool CanSeek() const { return false; }
    bool CanControl() const { return true; }

public Q_SLOTS:
    void Next() { m_m->_komut(MedyaKumandasi::MedyaKomutu::Sonraki); }
    void Previous() { m_m->_komut(MedyaKumandasi::MedyaKomutu::Onceki); }
    void Pause() { m_m->_komut(MedyaKumandasi::MedyaKomutu::Duraklat); }
    void PlayPause() { m_m->_komut(MedyaKumandasi::MedyaKomutu::OynatDuraklat); }
    void Stop() { m_m->_komut(MedyaKumandasi::MedyaKomutu::Durdur); }
    void Play() { m_m->_komut(MedyaKumandasi::MedyaKomutu::Oynat); }
    // Nothing here seeks or opens addresses from outside (CanSeek is false,
    // no schemes are offered): these answer and do nothing, as the desktop expects.
    void Seek(qlonglong) {}
    void SetPosition(const QDBusObjectPath &, qlonglong) {}
    void OpenUri(const QString &) {}

Q_SIGNALS:
    void Seeked(qlonglong konum);

private:
    Mpris *m_m;
};

// The adaptors are children of m_nesne, which owns them and must be declared before them in the
// class. They are made before registration because ExportAdaptors exposes the adaptors of that
// object.
Mpris::Mpris(QDBusConnection bus, QObject *ust)
    : QObject(ust)
    , m_bus(std::move(bus))
    , m_kok(new MprisKok(this, &m_nesne))
    , m_oynatici(new MprisOynatici(this, &m_nesne))
{
    if (m_bus.isConnected())
        m_bus.registerObject(yol, &m_nesne, QDBusConnection::ExportAdaptors);
}

Mpris::~Mpris()
{
    // The source's callbacks capture this object, so they are removed first; a later notice would
    // otherwise call into a destroyed Mpris.
    if (m_kaynak)
        m_kaynak->medyaDinlemeyiBirak();
    _adBirak();
    if (m_bus.isConnected())
        m_bus.unregisterObject(yol);
}

// Null is accepted and detaches the current source. The old source is released before the new one
// is listened to.
void Mpris::kaynakAyarla(MedyaKumandasi *kaynak)
{
    if (kaynak == m_kaynak)
        return;
    if (m_kaynak)
        m_kaynak->medyaDinlemeyiBirak();
    m_kaynak = kaynak;
    if (m_kaynak) {
        m_kaynak->medyaDinle([this] { _guncelle(); },
                             [this] {
                                 // This runs inside the source's base destructor, when its derived
                                 // part is already gone. Clearing the pointer first makes
                                 // _guncelle() use an empty Medya instead of calling the pure
                                 // virtual medya().
                                 m_kaynak = nullptr;
                                 _guncelle();
                             });
    }
    _guncelle();
}

QString Mpris::durumAdi() const
{
    switch (m_bilgi.durum) {
    case MedyaKumandasi::MedyaDurumu::Oynuyor:
        return u"Playing"_s;
    case MedyaKumandasi::MedyaDurumu::Duraklatildi:
        return u"Paused"_s;
    case MedyaKumandasi::MedyaDurumu::Durdu:
        break;
    }
    return u"Stopped"_s;
}

QVariantMap Mpris::ustVeri() const
{
    if (m_bilgi.durum == MedyaKumandasi::MedyaDurumu::Durdu)
        return {{u"mpris:trackid"_s, QVariant::fromValue(QDBusObjectPath(parcaYok))}};
    // The track id is built from a counter because a D-Bus object path allows only letters,
    // digits, underscores and slashes, which kimlik need not respect.
    QVariantMap m{
        {u"mpris:trackid"_s,
         QVariant::fromValue(QDBusObjectPath(u"/tv/tovarin/TovarinTV/parca/"_s + QString::number(m_parcaNo)))},
        {u"xesam:title"_s, m_bilgi.baslik.isEmpty() ? m_bilgi.kaynak : m_bilgi.baslik},
    };
    if (!m_bilgi.kaynak.isEmpty()) {
        // MPRIS defines the artist as a list of strings, even for one name.
        m.insert(u"xesam:artist"_s, QStringList{m_bilgi.kaynak});
        m.insert(u"xesam:album"_s, m_bilgi.kaynak);
    }
    if (const QString resim = guvenliResim(m_bilgi.resim); !resim.isEmpty())
        m.insert(u"mpris:artUrl"_s, resim);
    // MPRIS counts in microseconds: 90000 ms becomes 90000000. An unknown or live length is left
    // out.
    if (m_bilgi.uzunlukMs > 0)
        m.insert(u"mpris:length"_s, qlonglong(m_bilgi.uzunlukMs) * 1000);
    return m;
}

void Mpris::_guncelle()
{
    // The old state is kept so that only the properties that differ are announced.
    const MedyaKumandasi::Medya eski = m_bilgi;
    m_bilgi = m_kaynak ? m_kaynak->medya() : MedyaKumandasi::Medya{};
    if (m_bilgi.kimlik != eski.kimlik)
        ++m_parcaNo;
    const bool oynuyor = m_bilgi.durum != MedyaKumandasi::MedyaDurumu::Durdu;
    // If no name could be taken, m_ad stays empty and the next notice tries again.
    if (oynuyor && m_ad.isEmpty()) {
        _adAl(); // a new holder reads everything afresh
        return;
    }
    if (m_ad.isEmpty())
        return;

    QVariantMap degisen;
    if (m_bilgi.durum != eski.durum) {
        degisen.insert(u"PlaybackStatus"_s, durumAdi());
        degisen.insert(u"CanPlay"_s, oynuyor);
        degisen.insert(u"CanPause"_s, oynuyor);
    }
    // The state counts here too, since ustVeri() returns only the "no track" id when stopped.
    if (m_bilgi.kimlik != eski.kimlik || m_bilgi.baslik != eski.baslik || m_bilgi.kaynak != eski.kaynak
        || m_bilgi.resim != eski.resim || m_bilgi.uzunlukMs != eski.uzunlukMs || m_bilgi.durum != eski.durum)
        degisen.insert(u"Metadata"_s, ustVeri());
    if (m_bilgi.sonrakiVar != eski.sonrakiVar)
        degisen.insert(u"CanGoNext"_s, m_bilgi.sonrakiVar);
    if (m_bilgi.oncekiVar != eski.oncekiVar)
        degisen.insert(u"CanGoPrevious"_s, m_bilgi.oncekiVar);
    if (m_bilgi.ses != eski.ses && m_bilgi.ses >= 0)
        degisen.insert(u"Volume"_s, m_bilgi.ses);
    if (!degisen.isEmpty())
        _ozellikDegisti(oynaticiArayuzu, degisen);
    // Released last, so that listeners still receive the "Stopped" change from the named player.
    if (!oynuyor)
        _adBirak();
}

void Mpris::_ozellikDegisti(const QString &arayuz, const QVariantMap &degisen)
{
    // Qt's adaptors do not send this signal by themselves. The last argument, the list of
    // properties to be read again, is empty because the new values are included.
    QDBusMessage m = QDBusMessage::createSignal(yol, ozellikArayuzu, u"PropertiesChanged"_s);
    m << arayuz << degisen << QStringList();
    m_bus.send(m);
}

void Mpris::_adAl()
{
    if (!m_bus.isConnected())
        return;
    // A second copy of the program takes a name of its own, as the desktop
    // expects of a second instance.
    const QString kopyaAdi = temelAd + u".instance"_s + QString::number(QCoreApplication::applicationPid());
    // The plain name is tried first. If another process holds it, process 4242 asks for the same
    // name ending in ".instance4242".
    for (const QString &ad : {temelAd, kopyaAdi}) {
        if (m_bus.registerService(ad)) {
            m_ad = ad;
            Q_EMIT adDegisti(m_ad);
            return;
        }
    }
    qCDebug(lcOynatici).noquote() << u"masaüstü oynatıcı adı alınamadı: "_s + m_bus.lastError().message();
}

void Mpris::_adBirak()
{
    if (m_ad.isEmpty())
        return;
    if (m_bus.isConnected())
        m_bus.unregisterService(m_ad);
    // Cleared even when the bus is gone, so that playback can ask for a name again. Listeners of
    // adDegisti get an empty name.
    m_ad.clear();
    Q_EMIT adDegisti(m_ad);
}

void Mpris::_komut(MedyaKumandasi::MedyaKomutu komut)
{
    // A command that arrives after the source has gone is dropped.
    if (m_kaynak)
        m_kaynak->medyaIstegi(komut);
}

#include "mpris.moc"

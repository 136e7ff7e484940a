#include "mpv_oturumu.h"

#include "gizle.h"
#include "libmpv.h"

#include <QMetaObject>

#include <mpv/client.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Reply ids of the observed properties.
enum class Gozlem : quint64 {
    Konum = 1,
    Sure,
    Duraklat,
    Ses,
    Sessiz,
    Tampon,
    Hiz,
    IzListesi,
    Genislik,
    Yukseklik,
    KapsayiciFps,
    TahminiFps,
    Orgulu,
    DosyaSonu,
};

// The reply id of the one property read (once, without waiting).
constexpr quint64 varsayilanAjanYaniti = 100;

struct Izlenen {
    Gozlem id;
    const char *ad;
    mpv_format bicim;
};

constexpr Izlenen izlenenler[] = {
    {Gozlem::Konum, "time-pos", MPV_FORMAT_DOUBLE},
    {Gozlem::Sure, "duration", MPV_FORMAT_DOUBLE},
    {Gozlem::Duraklat, "pause", MPV_FORMAT_FLAG},
    {Gozlem::Ses, "volume", MPV_FORMAT_DOUBLE},
    {Gozlem::Sessiz, "mute", MPV_FORMAT_FLAG},
    {Gozlem::Tampon, "paused-for-cache", MPV_FORMAT_FLAG},
    {Gozlem::Hiz, "speed", MPV_FORMAT_DOUBLE},
    {Gozlem::IzListesi, "track-list", MPV_FORMAT_NODE},
    {Gozlem::Genislik, "video-params/w", MPV_FORMAT_INT64},
    {Gozlem::Yukseklik, "video-params/h", MPV_FORMAT_INT64},
    {Gozlem::KapsayiciFps, "container-fps", MPV_FORMAT_DOUBLE},
    {Gozlem::TahminiFps, "estimated-vf-fps", MPV_FORMAT_DOUBLE},
    {Gozlem::Orgulu, "video-frame-info/interlaced", MPV_FORMAT_FLAG},
    {Gozlem::DosyaSonu, "eof-reached", MPV_FORMAT_FLAG},
};

double sayi(const mpv_event_property &p)
{
    return p.format == MPV_FORMAT_DOUBLE && p.data ? *static_cast<double *>(p.data) : 0.0;
}

// libmpv flags are C ints: read them as int, never through a bool pointer.
bool bayrak(const mpv_event_property &p)
{
    return p.format == MPV_FORMAT_FLAG && p.data && *static_cast<int *>(p.data) != 0;
}

int tamsayi(const mpv_event_property &p)
{
    return p.format == MPV_FORMAT_INT64 && p.data ? int(*static_cast<int64_t *>(p.data)) : 0;
}

QString metin(const mpv_node &n)
{
    return n.format == MPV_FORMAT_STRING && n.u.string ? QString::fromUtf8(n.u.string) : QString();
}

QList<Iz> izleriOku(const mpv_event_property &p)
{
    QList<Iz> sonuc;
    if (p.format != MPV_FORMAT_NODE || !p.data)
        return sonuc;
    const auto *kok = static_cast<const mpv_node *>(p.data);
    if (kok->format != MPV_FORMAT_NODE_ARRAY || !kok->u.list)
        return sonuc;
    for (int i = 0; i < kok->u.list->num; ++i) {
        const mpv_node &oge = kok->u.list->values[i];
        if (oge.format != MPV_FORMAT_NODE_MAP || !oge.u.list)
            continue;
        Iz iz;
        for (int j = 0; j < oge.u.list->num; ++j) {
            const char *anahtar = oge.u.list->keys[j];
            const mpv_node &deger = oge.u.list->values[j];
            if (qstrcmp(anahtar, "id") == 0 && deger.format == MPV_FORMAT_INT64)
                iz.id = QString::number(deger.u.int64);
            else if (qstrcmp(anahtar, "type") == 0)
                iz.tur = metin(deger);
            else if (qstrcmp(anahtar, "title") == 0)
                iz.baslik = metin(deger);
            else if (qstrcmp(anahtar, "lang") == 0)
                iz.dil = metin(deger);
            else if (qstrcmp(anahtar, "selected") == 0 && deger.format == MPV_FORMAT_FLAG)
                iz.secili = deger.u.flag != 0;
        }
        sonuc.append(iz);
    }
    return sonuc;
}

} // namespace

MpvTutamac::~MpvTutamac()
{
    Libmpv::al().terminate_destroy(m_h);
}

MpvOturumu::MpvOturumu(const MpvAyari &ayar, QObject *parent)
    : Oynatici(parent)
{
    // Without the library (already logged) the session stays empty: opening
    // then reports that the engine could not start.
    if (!Libmpv::al().yuklu())
        return;
    mpv_handle *h = Libmpv::al().create();
    if (!h) {
        qCWarning(lcOynatici) << "oynatıcı: libmpv başlatılamadı";
        return;
    }
    const auto secenek = [h](const char *ad, const QByteArray &deger) {
        const int sonuc = Libmpv::al().set_option_string(h, ad, deger.constData());
        if (sonuc < 0)
            qCWarning(lcOynatici).noquote() << u"oynatıcı: seçenek %1 alınmadı: %2"_s.arg(
                QString::fromUtf8(ad), QString::fromUtf8(Libmpv::al().error_string(sonuc)));
    };
    // No terminal, no user configuration, no key bindings, no scripts: the
    // program is the only one in charge of this engine. Without ytdl=no a
    // failed open also runs the web-video hook, which costs most of a second.
    secenek("config", "no");
    secenek("terminal", "no");
    secenek("input-default-bindings", "no");
    secenek("input-vo-keyboard", "no");
    secenek("load-scripts", "no");
    secenek("ytdl", "no");
    secenek("idle", "yes");
    const OynaticiIstegi &istek = ayar.istek;
    if (!istek.goruntu) {
        secenek("vid", "no");
        secenek("vo", "null");
    } else if (ayar.cikis == MpvAyari::Cikis::Hicbir) {
        secenek("vo", "null");
    } else {
        secenek("vo", "libmpv");
        m_cizimBekle = true;
    }
    if (!ayar.sesCikisi)
        secenek("ao", "null");
    secenek("hwdec", istek.donanimCozme ? "auto-safe" : "no");
    if (istek.tampon > 0) {
        secenek("demuxer-max-bytes", QByteArray::number(istek.tampon));
        secenek("demuxer-max-back-bytes", QByteArray::number(istek.tampon));
    }
    if (istek.sonundaBekle)
        secenek("keep-open", "yes");
    if (istek.canliYayin) {
        // A live transport stream names its tracks and codecs in its own
        // tables, which arrive with the first bytes; the decoders learn the
        // rest from the first packets. The engine would otherwise read the
        // stream, at the pace it is broadcast, until it has counted enough
        // frames to guess the frame rate: most of a second of every zap. A
        // source that shows no tracks when opened is still analysed.
        secenek("demuxer-lavf-probe-info", "nostreams");
    }
    if (!istek.baslik.isEmpty())
        secenek("title", istek.baslik.toUtf8());
    if (const AltyaziBicimi &a = istek.altyazi; a.boy > 0) {
        // Text subtitles only: a styled (ASS) track keeps its own look.
        secenek("sub-font-size", QByteArray::number(a.boy));
        secenek("sub-color", "#FFFFFFFF");
        secenek("sub-back-color", "#99000000"); // black at 60 %, drawn as a box behind each line
        secenek("sub-border-size", "0");
        secenek("sub-margin-x", QByteArray::number(a.yanKenar));
        secenek("sub-margin-y", QByteArray::number(a.altKenar));
    }
    for (const auto &[ad, deger] : agSecenekleri(istek.ag))
        secenek(ad.constData(), deger);

    if (const int sonuc = Libmpv::al().initialize(h); sonuc < 0) {
        qCWarning(lcOynatici).noquote() << u"oynatıcı: libmpv başlatılamadı: "_s
                + QString::fromUtf8(Libmpv::al().error_string(sonuc));
        Libmpv::al().terminate_destroy(h);
        return;
    }
    m_tutamac = std::make_shared<MpvTutamac>(h);

    Libmpv::al().request_log_messages(h, "error");
    for (const Izlenen &i : izlenenler)
        Libmpv::al().observe_property(h, quint64(i.id), i.ad, i.bicim);
    Libmpv::al().set_wakeup_callback(h, &MpvOturumu::_uyandir, this);
    // libmpv's own User-Agent, for opens that bring none; asked without
    // waiting, like everything else.
    Libmpv::al().get_property_async(h, varsayilanAjanYaniti, "user-agent", MPV_FORMAT_STRING);
}

QList<std::pair<QByteArray, QByteArray>> MpvOturumu::agSecenekleri(const AgDayanikliligi &ag)
{
    QList<std::pair<QByteArray, QByteArray>> sonuc;
    if (ag.zamanAsimi > 0)
        sonuc.append({"network-timeout", QByteArray::number(ag.zamanAsimi)});
    // The network layer (ffmpeg's) reconnects within the open; the demuxer
    // of a playlist fetches its segments through a layer of its own, which
    // takes the same reconnect and the playlist's own patience.
    QByteArrayList yeniden;
    if (ag.yenidenBaglanmaSiniri > 0) {
        yeniden = {"reconnect=1", "reconnect_streamed=1", "reconnect_on_network_error=1",
                   "reconnect_delay_max=" + QByteArray::number(ag.yenidenBaglanmaSiniri)};
        sonuc.append({"stream-lavf-o", yeniden.join(',')});
    }
    QByteArrayList liste;
    if (ag.parcaDenemesi > 0)
        liste.append("seg_max_retry=" + QByteArray::number(ag.parcaDenemesi));
    if (ag.bosListeSiniri > 0)
        liste.append("m3u8_hold_counters=" + QByteArray::number(ag.bosListeSiniri));
    if (!liste.isEmpty())
        sonuc.append({"demuxer-lavf-o", QByteArrayList(yeniden + liste).join(',')});
    return sonuc;
}

MpvOturumu::~MpvOturumu()
{
    if (!m_tutamac)
        return;
    mpv_handle *h = m_tutamac->h();
    // After this returns libmpv calls nothing of ours any more.
    Libmpv::al().set_wakeup_callback(h, nullptr, nullptr);
    // The video surface may hold the handle a little longer (its render
    // context goes first); the sound must stop now.
    const char *dur[] = {"stop", nullptr};
    Libmpv::al().command(h, dur);
    m_tutamac.reset();
}

void MpvOturumu::_uyandir(void *baglam)
{
    // A libmpv thread: only schedule the drain on the session's thread, once
    // until it has run.
    auto *oturum = static_cast<MpvOturumu *>(baglam);
    if (!oturum->m_uyandirildi.exchange(true))
        QMetaObject::invokeMethod(
            oturum, [oturum] { oturum->_olaylariIsle(); }, Qt::QueuedConnection);
}

bool MpvOturumu::hataSatiriMi(QStringView modul, QStringView metin)
{
    // A machine without a working sound output: the picture plays on
    // silently, and opening the stream again would not bring sound back.
    if (modul == u"cplayer" && metin.contains(u"audio device"))
        return false;
    static const QStringView moduller[] = {u"file", u"stream", u"cplayer", u"vd", u"ad"};
    for (QStringView m : moduller) {
        if (modul == m)
            return true;
    }
    return modul == u"ffmpeg" && metin.startsWith(u"tcp:");
}

void MpvOturumu::_olaylariIsle()
{
    m_uyandirildi = false;
    if (!m_tutamac)
        return;
    for (;;) {
        mpv_event *olay = Libmpv::al().wait_event(m_tutamac->h(), 0);
        if (!olay || olay->event_id == MPV_EVENT_NONE)
            break;
        _olay(*olay);
        if (!m_tutamac)
            break;
    }
}

void MpvOturumu::_olay(const mpv_event &olay)
{
    switch (olay.event_id) {
    case MPV_EVENT_LOG_MESSAGE: {
        const auto *ileti = static_cast<const mpv_event_log_message *>(olay.data);
        const QString modul = QString::fromUtf8(ileti->prefix);
        const QString metin = QString::fromUtf8(ileti->text).trimmed();
        // Stream addresses carry the subscriber's password.
        const QString maskeli = Gizle::metin(QString(modul + u": "_s + metin));
        qCWarning(lcOynatici).noquote() << u"mpv "_s + maskeli;
        if (ileti->log_level <= MPV_LOG_LEVEL_ERROR && hataSatiriMi(modul, metin)) {
            m_hataVar = true;
            Q_EMIT hata(maskeli);
        }
        break;
    }
    case MPV_EVENT_COMMAND_REPLY: {
        // Only the loadfile commands carry a reply id: our open's number.
        const quint64 no = olay.reply_userdata;
        if (no == 0)
            break;
        const auto *yanit = static_cast<const mpv_event_command *>(olay.data);
        if (olay.error < 0) {
            Q_EMIT acilisBitti(no, false);
            break;
        }
        const mpv_node &sonuc = yanit->result;
        if (sonuc.format == MPV_FORMAT_NODE_MAP && sonuc.u.list) {
            for (int i = 0; i < sonuc.u.list->num; ++i) {
                if (qstrcmp(sonuc.u.list->keys[i], "playlist_entry_id") == 0
                    && sonuc.u.list->values[i].format == MPV_FORMAT_INT64)
                    m_girisler.insert(sonuc.u.list->values[i].u.int64, no);
            }
        }
        break;
    }
    case MPV_EVENT_START_FILE: {
        const auto *bas = static_cast<const mpv_event_start_file *>(olay.data);
        // Opens replaced before they started never get an end of their own.
        for (auto i = m_girisler.begin(); i != m_girisler.end();) {
            if (i.key() < bas->playlist_entry_id) {
                Q_EMIT acilisBitti(i.value(), false);
                i = m_girisler.erase(i);
            } else {
                ++i;
            }
        }
        m_suankiGiris = bas->playlist_entry_id;
        m_yuklenen = m_girisler.take(bas->playlist_entry_id);
        if (m_yuklenen == 0)
            m_yuklenen = sonAcilis();
        m_hataVar = false;
        yukluBildir(false);
        break;
    }
    case MPV_EVENT_FILE_LOADED:
        yukluBildir(true);
        Q_EMIT acilisBitti(m_yuklenen, true);
        break;
    case MPV_EVENT_END_FILE: {
        const auto *son = static_cast<const mpv_event_end_file *>(olay.data);
        if (son->playlist_entry_id != m_suankiGiris) {
            if (m_girisler.contains(son->playlist_entry_id))
                Q_EMIT acilisBitti(m_girisler.take(son->playlist_entry_id), false);
            break;
        }
        m_suankiGiris = -1;
        const quint64 no = m_yuklenen;
        const bool yukluydu = yuklu();
        yukluBildir(false);
        if (!yukluydu)
            Q_EMIT acilisBitti(no, false);
        if (son->reason == MPV_END_FILE_REASON_EOF) {
            // Without keep-open the engine unloads at the end instead of
            // raising eof-reached; a live source that dies or stalls ends the
            // same way, often without any error line.
            if (!dosyaSonu())
                Q_EMIT bitti();
        } else if (son->reason == MPV_END_FILE_REASON_ERROR && !m_hataVar && no == sonAcilis()) {
            // A failed open that logged no error line of the watched modules
            // would otherwise go unnoticed by the screens.
            m_hataVar = true;
            Q_EMIT hata(u"oynatıcı: açılamadı: "_s + QString::fromUtf8(Libmpv::al().error_string(son->error)));
        }
        break;
    }
    case MPV_EVENT_PROPERTY_CHANGE:
        _ozellik(olay);
        break;
    case MPV_EVENT_GET_PROPERTY_REPLY: {
        const auto &p = *static_cast<const mpv_event_property *>(olay.data);
        if (olay.reply_userdata == varsayilanAjanYaniti && olay.error >= 0 && p.format == MPV_FORMAT_STRING && p.data)
            m_varsayilanAjan = QByteArray(*static_cast<const char *const *>(p.data));
        break;
    }
    default:
        break;
    }
}

void MpvOturumu::_ozellik(const mpv_event &olay)
{
    const auto &p = *static_cast<const mpv_event_property *>(olay.data);
    switch (static_cast<Gozlem>(olay.reply_userdata)) {
    case Gozlem::Konum:
        konumBildir(sayi(p));
        break;
    case Gozlem::Sure:
        sureBildir(sayi(p));
        break;
    case Gozlem::Duraklat:
        duraklatmaBildir(bayrak(p));
        break;
    case Gozlem::Ses:
        if (p.format == MPV_FORMAT_DOUBLE)
            sesBildir(sayi(p));
        break;
    case Gozlem::Sessiz:
        sessizBildir(bayrak(p));
        break;
    case Gozlem::Tampon:
        tamponBildir(bayrak(p));
        break;
    case Gozlem::Hiz:
        if (p.format == MPV_FORMAT_DOUBLE)
            hizBildir(sayi(p));
        break;
    case Gozlem::IzListesi:
        izlerBildir(izleriOku(p));
        break;
    case Gozlem::Genislik:
        boyutBildir(tamsayi(p), yukseklik());
        break;
    case Gozlem::Yukseklik:
        boyutBildir(genislik(), tamsayi(p));
        break;
    case Gozlem::KapsayiciFps:
        kapsayiciFpsBildir(sayi(p));
        break;
    case Gozlem::TahminiFps:
        tahminiFpsBildir(sayi(p));
        break;
    case Gozlem::Orgulu:
        // No frame (nothing loaded, or not decoded yet) leaves it unknown.
        orguluBildir(p.format == MPV_FORMAT_FLAG ? std::optional<bool>(bayrak(p)) : std::nullopt);
        break;
    case Gozlem::DosyaSonu:
        dosyaSonuBildir(bayrak(p));
        break;
    }
}

quint64 MpvOturumu::ac(const QString &adres, const Basliklar &basliklar, std::optional<double> baslangic)
{
    const quint64 no = acilisBaslat();
    if (!m_tutamac) {
        QMetaObject::invokeMethod(
            this, [this, no] { Q_EMIT acilisBitti(no, false); }, Qt::QueuedConnection);
        return no;
    }
    if (m_bekleyen) {
        const quint64 eski = m_bekleyen->no;
        QMetaObject::invokeMethod(
            this, [this, eski] { Q_EMIT acilisBitti(eski, false); }, Qt::QueuedConnection);
    }
    m_bekleyen = Acilis{no, adres, basliklar, baslangic};
    if (!cizimBekleniyor())
        _yukle(no);
    return no;
}

void MpvOturumu::cizimHazir()
{
    m_cizimHazir = true;
    if (m_bekleyen)
        _yukle(m_bekleyen->no);
}

void MpvOturumu::_yukle(quint64 no)
{
    if (!m_bekleyen || m_bekleyen->no != no)
        return;
    const Acilis acilis = std::move(*m_bekleyen);
    m_bekleyen.reset();
    mpv_handle *h = m_tutamac->h();

    // Request headers and the start position are set just before the
    // loadfile, so each open carries exactly its own: libmpv runs one
    // client's asynchronous requests in the order they were made. The
    // User-Agent goes to its own option; libmpv would otherwise send its
    // default one beside it.
    QByteArray ajan;
    std::vector<QByteArray> alanlar;
    for (const auto &[ad, deger] : acilis.basliklar) {
        if (ad.compare(u"User-Agent", Qt::CaseInsensitive) == 0)
            ajan = deger.toUtf8();
        else
            alanlar.push_back(QString(ad + u": "_s + deger).toUtf8());
    }
    // Until libmpv has told its own (at once, after its start) an open
    // without one leaves the agent as it is.
    if (!ajan.isNull() || !m_varsayilanAjan.isNull())
        _ayarla("user-agent", ajan.isNull() ? m_varsayilanAjan : ajan);

    // A node that points into our own buffers: libmpv copies it (also when
    // it is set later) and nothing here is libmpv's to free.
    std::vector<mpv_node> ogeler(alanlar.size());
    for (size_t i = 0; i < alanlar.size(); ++i) {
        ogeler[i].format = MPV_FORMAT_STRING;
        ogeler[i].u.string = alanlar[i].data();
    }
    mpv_node_list liste{};
    liste.num = int(ogeler.size());
    liste.values = ogeler.data();
    mpv_node kok{};
    kok.format = MPV_FORMAT_NODE_ARRAY;
    kok.u.list = &liste;
    Libmpv::al().set_property_async(h, 0, "http-header-fields", MPV_FORMAT_NODE, &kok);

    _ayarla("start", acilis.baslangic ? QByteArray::number(*acilis.baslangic, 'f', 3) : QByteArray("none"));

    const QByteArray adres = acilis.adres.toUtf8();
    const char *komut[] = {"loadfile", adres.constData(), "replace", nullptr};
    if (Libmpv::al().command_async(h, acilis.no, komut) < 0)
        QMetaObject::invokeMethod(
            this, [this, n = acilis.no] { Q_EMIT acilisBitti(n, false); }, Qt::QueuedConnection);
}

void MpvOturumu::_komut(std::initializer_list<QByteArray> parcalar)
{
    if (!m_tutamac)
        return;
    std::vector<const char *> komut;
    for (const QByteArray &p : parcalar)
        komut.push_back(p.constData());
    komut.push_back(nullptr);
    Libmpv::al().command_async(m_tutamac->h(), 0, komut.data());
}

void MpvOturumu::_ayarla(const char *ad, const QByteArray &deger)
{
    if (!m_tutamac)
        return;
    const char *v = deger.constData();
    Libmpv::al().set_property_async(m_tutamac->h(), 0, ad, MPV_FORMAT_STRING, &v);
}

void MpvOturumu::durdur()
{
    if (m_bekleyen) {
        const quint64 eski = m_bekleyen->no;
        m_bekleyen.reset();
        QMetaObject::invokeMethod(
            this, [this, eski] { Q_EMIT acilisBitti(eski, false); }, Qt::QueuedConnection);
    }
    _komut({"stop"});
}

void MpvOturumu::duraklatDegistir()
{
    _komut({"cycle", "pause"});
}

void MpvOturumu::duraklatAyarla(bool duraklat)
{
    _ayarla("pause", duraklat ? "yes" : "no");
}

void MpvOturumu::sar(double saniye)
{
    _komut({"seek", QByteArray::number(saniye, 'f', 3), "absolute"});
}

void MpvOturumu::hizAyarla(double hiz)
{
    _ayarla("speed", QByteArray::number(hiz, 'g', 6));
}

void MpvOturumu::sesAyarla(double ses)
{
    _ayarla("volume", QByteArray::number(qBound(0.0, ses, 100.0), 'g', 6));
}

void MpvOturumu::sessizAyarla(bool sessiz)
{
    _ayarla("mute", sessiz ? "yes" : "no");
}

void MpvOturumu::izSec(IzTuru tur, const QString &id)
{
    _ayarla(tur == IzTuru::Ses ? "aid" : "sid", id.toUtf8());
}

void MpvOturumu::orguCozmeAyarla(bool acik)
{
    _ayarla("deinterlace", acik ? "yes" : "no");
}

void MpvOturumu::altyaziKenariAyarla(int altKenar)
{
    _ayarla("sub-margin-y", QByteArray::number(altKenar));
}

void MpvOturumu::oranAyarla(ResimOrani oran)
{
    // Filling zooms until the picture covers the surface (the overflow is
    // cut), stretching drops the aspect ratio, fitting does neither.
    _ayarla("keepaspect", oran == ResimOrani::Uzat ? "no" : "yes");
    _ayarla("panscan", oran == ResimOrani::Doldur ? "1.0" : "0.0");
}

// The live TV screen's playback: the one player of the screen, the play
// sequence with the memory of the previous channel, the full-screen view with
// its self-hiding info box and the periodic refresh. The supervision of the
// stream itself is OynatmaDenetimi's.
#include "canli.h"

#include "ag.h"
#include "ayar.h"
#include "dil.h"
#include "duzen.h"
#include "oynatici.h"
#include "pencere.h"
#include "veri.h"
#include "xtream.h"

using namespace Qt::StringLiterals;

// Built once, on the first call; the reference stays valid for later callers.
const OynatmaKurallari &CanliEkran::oynatmaKurallari()
{
    static const OynatmaKurallari kurallar{
        .beklemeler = {0, 2, 4, 8, 16},
        .ilkTakilmaSiniri = 20,
        .takilmaSiniri = 8,
        .iyiOynatmaSuresi = 30,
        .korumaMs = 1500,
        .bildirimDenemesi = 2,
        .gunlukKategorisi = &lcCanli,
        .gunlukOneki = u"canlı"_s,
    };
    return kurallar;
}

OynaticiIstegi CanliEkran::oynaticiIstegi(const Ayar &ayar)
{
    OynaticiIstegi istek;
    // Widened before multiplying: a setting of 2048 gives 2147483648 bytes, one more than a 32-bit
    // int holds.
    istek.tampon = qint64(ayar.tampon()) * 1024 * 1024;
    istek.donanimCozme = ayar.donanim();
    istek.ag = canliAg;
    istek.canliYayin = true;
    istek.baslik = u"Tovarin TV"_s;
    return istek;
}

// --- The player ---------------------------------------------------------------------

Oynatici *CanliEkran::oynaticiNesnesi()
{
    return _oynaticiHazirla();
}

// Makes the player on first need and returns the same one afterwards. A closed screen makes no new
// one, and when the factory returns null the next call tries again.
Oynatici *CanliEkran::_oynaticiHazirla()
{
    if (m_oynatici || m_kapandi)
        return m_oynatici;
    m_oynatici = m_uretici(oynaticiIstegi(m_baglam.ayar), this);
    if (!m_oynatici)
        return nullptr;
    // The picture fit follows the setting, also when the key changes it.
    Oynatici *o = m_oynatici;
    o->oranAyarla(m_baglam.ayar.oran());
    // With the player as context object, the connection ends when the player is destroyed.
    connect(&m_baglam.ayar, &Ayar::oranDegisti, o, [o, &ayar = m_baglam.ayar] { o->oranAyarla(ayar.oran()); });
    m_oynatma.oynaticiAyarla(m_oynatici);
    return m_oynatici;
}

std::optional<QString> CanliEkran::_adres(const QString &sid)
{
    // The playing channel answers from the screen's own copy, so its address does not depend on
    // the lookup still finding it.
    const std::optional<Kanal> k = m_oynayan && m_oynayan->sid == sid ? m_oynayan : m_baglam.veri.kanal(sid);
    const std::shared_ptr<const Xtream> istemci = m_baglam.veri.istemci();
    if (!k || !istemci)
        return std::nullopt;
    return istemci->yayinAdresi(*k, m_baglam.ayar.bicim());
}

// --- Playing a channel ----------------------------------------------------------------

void CanliEkran::_oynat()
{
    const std::optional<Kanal> secili = m_liste.secili();
    if (!secili)
        return;
    const Kanal k = *secili;
    // Must run before m_oynayan is overwritten. Playing A, B, then B again keeps A as the previous
    // channel, since the same sid changes nothing.
    if (m_oynayan && m_oynayan->sid != k.sid) {
        m_oncekiKanal = m_oynayan->sid;
        m_oncekiKat = m_oynayanKat;
    }
    m_oynayan = k;
    m_oynayanKat = m_liste.kat().id;
    m_rehber.oynat(k);
    _bilgiAc();
    // Adult channels are left out of what is recorded as watched.
    if (!m_baglam.veri.yetiskinKanal(k))
        m_baglam.duzen.izlendi(k.sid);
    // Comes before the play call because a new player is handed to m_oynatma in here.
    _oynaticiHazirla();
    m_oynatma.oynat(k.sid);
    Q_EMIT oynayanDegisti();
    Q_EMIT tazelendi();
}

// --- Full-screen view and info box -------------------------------------------------------

QCoro::Task<> CanliEkran::tamEkran(bool acik)
{
    m_tamEkranda = acik;
    Q_EMIT gorunumDegisti();
    if (acik)
        _bilgiAc();
    else
        listeUyandir();
    // The screen may be destroyed while the window changes, so the guard is checked before the
    // focus is touched.
    QPointer<CanliEkran> ben = this;
    co_await m_baglam.pencere.tamEkran(acik);
    if (ben)
        ben->_odakla();
}

void CanliEkran::_bilgiAc()
{
    // Stopping and starting again gives the box its full time on every call, even when it is
    // already visible.
    m_bilgi.stop();
    if (!m_bilgiGorunur) {
        m_bilgiGorunur = true;
        Q_EMIT gorunumDegisti();
    }
    m_bilgi.start();
}

void CanliEkran::bilgiZamani()
{
    m_bilgi.stop();
    // Outside full screen the box stays marked visible; entering full screen restarts its time.
    if (_gosteriliyor() && m_tamEkranda && m_bilgiGorunur) {
        m_bilgiGorunur = false;
        Q_EMIT gorunumDegisti();
    }
}

// --- Refresh ------------------------------------------------------------------------------

void CanliEkran::tazeleTik()
{
    if (!_gosteriliyor())
        return;
    Q_EMIT tazelendi(); // the clock
    m_rehber.tazele();
}

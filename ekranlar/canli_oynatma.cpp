// The live TV screen's playback: the one player of the screen, the play
// sequence, the stall watchdog and the reconnection with back-off, the
// interlace watcher, the size and frame-rate readout, audio language, mute,
// pause, the full-screen view and the periodic short-guide refresh.
#include "canli.h"

#include "ag.h"
#include "ayar.h"
#include "dil.h"
#include "duzen.h"
#include "oynatici.h"
#include "pencere.h"
#include "saat.h"
#include "veri.h"
#include "xtream.h"

#include <QCoroSignal>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Ends once with the outcome of one open of a player: when that open (or a
// later one, which supersedes it) has finished, or when the player is gone.
class AcilisBekcisi : public QObject
{
    Q_OBJECT
public:
    AcilisBekcisi(Oynatici *oynatici, quint64 no)
    {
        connect(oynatici, &Oynatici::acilisBitti, this, [this, no](quint64 biten, bool basarili) {
            if (biten >= no)
                _bitir(basarili && biten == no);
        });
        connect(oynatici, &QObject::destroyed, this, [this] { _bitir(false); });
    }

Q_SIGNALS:
    void bitti(bool basarili);

private:
    void _bitir(bool basarili)
    {
        if (m_bitti)
            return;
        m_bitti = true;
        Q_EMIT bitti(basarili);
    }
    bool m_bitti = false;
};

} // namespace

OynaticiIstegi CanliEkran::oynaticiIstegi(const Ayar &ayar)
{
    OynaticiIstegi istek;
    istek.tampon = qint64(ayar.tampon) * 1024 * 1024;
    istek.donanimCozme = ayar.donanim;
    istek.ag = canliAg;
    istek.baslik = u"Tovarin TV"_s;
    return istek;
}

// --- Interlace watcher ------------------------------------------------------------------

OrguDenetimi::OrguDenetimi(Oynatici *oynatici, Uyku uyku)
    : m_oynatici(oynatici)
    , m_uyku(std::move(uyku))
{
}

QCoro::Task<> OrguDenetimi::basla()
{
    const quint64 nesil = ++m_nesil;
    // The object may go while this waits (the screen closes): keep what
    // the loop needs in the frame and check the player through its guard.
    QPointer<Oynatici> oynatici = m_oynatici;
    const Uyku uyku = m_uyku;
    const quint64 *guncel = &m_nesil;
    std::weak_ptr<bool> yasiyor = m_yasiyor;
    if (!oynatici)
        co_return;
    oynatici->orguCozmeAyarla(false);
    int hayir = 0;
    for (int i = 0; i < okumaSiniri; ++i) {
        co_await uyku(aralik);
        if (yasiyor.expired() || *guncel != nesil || !oynatici)
            co_return;
        // What the engine last reported of the frames shown; nothing yet
        // while no frame has been decoded.
        const std::optional<bool> orgulu = oynatici->orgulu();
        if (orgulu == true) {
            oynatici->orguCozmeAyarla(true);
            qCInfo(lcOynatici).noquote() << u"oynatıcı: örgülü yayın → deinterlace açıldı"_s;
            co_return;
        }
        if (orgulu == false && ++hayir == hayirSiniri)
            co_return;
    }
}

// --- The player ---------------------------------------------------------------------

QObject *CanliEkran::oynaticiNesnesi()
{
    return _oynaticiHazirla();
}

Oynatici *CanliEkran::_oynaticiHazirla()
{
    if (m_oynatici || m_kapandi)
        return m_oynatici;
    m_oynatici = m_uretici(oynaticiIstegi(Ayar::ortak()), this);
    if (!m_oynatici)
        return nullptr;
    m_oynatici->oranAyarla(kelimeden<ResimOrani>(Ayar::ortak().oran).value_or(ResimOrani::Sigdir));
    connect(m_oynatici, &Oynatici::sesDegisti, this, &CanliEkran::sesDegisti);
    connect(m_oynatici, &Oynatici::acilisBitti, this, [this](quint64 no, bool) { _acildi(no); });
    m_orgu.emplace(m_oynatici, m_uyku);
    return m_oynatici;
}

void CanliEkran::_kopmaKorumasiKur()
{
    Oynatici *o = _oynaticiHazirla();
    if (!o)
        return;
    m_bitisAboneligi = connect(o, &Oynatici::bitti, this, [this] { _yenidenBaglan(u"bitti"_s); });
    m_hataAboneligi = connect(o, &Oynatici::hata, this, [this] { _yenidenBaglan(u"hata"_s); });
    m_bekci.start();
}

quint64 CanliEkran::_adresiAc(const Kanal &k)
{
    Oynatici *o = _oynaticiHazirla();
    const std::shared_ptr<const Xtream> istemci = Veri::ortak().istemci();
    if (!o || !istemci)
        return 0;
    return o->ac(istemci->yayinAdresi(k, Ayar::ortak().bicim),
                 {{u"User-Agent"_s, QString::fromLatin1(Ag::akisKimligi)}});
}

void CanliEkran::_acildi(quint64 no)
{
    // Only the newest open is watched; an older one finishing is the
    // engine reporting it superseded.
    if (m_oynatici && no == m_oynatici->sonAcilis() && m_orgu && !m_kapandi)
        m_orgu->basla();
}

QCoro::Task<bool> CanliEkran::_acilisiBekle(quint64 no)
{
    if (!m_oynatici || no == 0)
        co_return false;
    auto *bekci = new AcilisBekcisi(m_oynatici, no);
    const bool basarili = co_await qCoro(bekci, &AcilisBekcisi::bitti);
    bekci->deleteLater();
    co_return basarili;
}

// --- Playing a channel ----------------------------------------------------------------

void CanliEkran::_oynat()
{
    const std::optional<Kanal> secili = m_liste.secili();
    if (!secili)
        return;
    const Kanal k = *secili;
    if (m_oynayan && m_oynayan->sid != k.sid) {
        m_oncekiKanal = m_oynayan->sid;
        m_oncekiKat = m_oynayanKat;
    }
    m_oynayan = k;
    m_oynayanKat = m_liste.kat().id;
    m_rehber.oynat(k);
    // The engine keeps its pause across opens: a channel started while the
    // previous one was paused would stay frozen while the screen says it plays.
    if (m_oynatici && (m_duraklatildi || m_oynatici->duraklatildi()))
        m_oynatici->duraklatAyarla(false);
    m_duraklatildi = false;
    _bilgiAc();
    if (!Veri::ortak().yetiskinKanal(k))
        Duzen::ortak().izlendi(k.sid);
    m_goruntuBilgisi.clear();
    _goruntuOku();
    m_denemeSayisi = 0;
    m_sonIlerleme = m_sonBaslatma = Saat::simdi();
    m_sonKonum = 0;
    _adresiAc(k);
    Q_EMIT oynayanDegisti();
    Q_EMIT oynatmaDegisti();
    Q_EMIT tazelendi();
}

// --- Watchdog and reconnection -------------------------------------------------------

void CanliEkran::bekciTik()
{
    const QDateTime simdi = Saat::simdi();
    if (!_gosteriliyor() || !m_oynayan || m_duraklatildi || !m_oynatici) {
        m_sonIlerleme = simdi; // a pause never counts as a stall
        return;
    }
    const double konum = m_oynatici->konum();
    if (konum == m_sonKonum) {
        const int sinir = m_sonKonum == 0 ? ilkTakilmaSiniri : takilmaSiniri;
        if (m_sonIlerleme.secsTo(simdi) >= sinir)
            _yenidenBaglan(u"takıldı"_s);
        return;
    }
    m_sonKonum = konum;
    m_sonIlerleme = simdi;
    if (m_denemeSayisi > 0 && m_sonBaslatma.secsTo(simdi) > iyiOynatmaSuresi)
        m_denemeSayisi = 0;
}

QCoro::Task<> CanliEkran::_yenidenBaglan(QString neden)
{
    if (!m_oynayan || m_duraklatildi || m_baglaniyor || !_gosteriliyor())
        co_return;
    const Kanal k = *m_oynayan;
    if (m_sonBaslatma.msecsTo(Saat::simdi()) < korumaMs)
        co_return; // the old stream's last words right after an open
    m_baglaniyor = true;
    const int us = std::clamp(m_denemeSayisi, 1, 4);
    const int bekleme = m_denemeSayisi == 0 ? 0 : 1 << us;
    ++m_denemeSayisi;
    qCInfo(lcCanli).noquote() << u"canlı: yeniden bağlanılıyor (%1, %2. deneme, %3 sn)"_s.arg(neden).arg(m_denemeSayisi).arg(bekleme);
    if (m_denemeSayisi >= 2)
        bildir(dil(u"Bağlantı yenileniyor…"_s));

    QPointer<CanliEkran> ben = this;
    if (bekleme > 0)
        co_await m_uyku(std::chrono::seconds(bekleme));
    if (!ben)
        co_return;
    if (_gosteriliyor() && m_oynayan && m_oynayan->sid == k.sid && !m_duraklatildi) {
        m_sonIlerleme = m_sonBaslatma = Saat::simdi();
        m_sonKonum = 0;
        const quint64 no = _adresiAc(k);
        co_await _acilisiBekle(no);
        if (!ben)
            co_return;
    }
    m_baglaniyor = false;
}

// --- Size and frame-rate readout -------------------------------------------------------

void CanliEkran::_goruntuOku()
{
    m_goruntu.stop();
    m_goruntuSayaci = 0;
    m_goruntu.start();
}

void CanliEkran::goruntuTik()
{
    if (!_gosteriliyor() || ++m_goruntuSayaci > goruntuOkumaSiniri || !m_oynatici) {
        m_goruntu.stop();
        return;
    }
    const int w = m_oynatici->genislik();
    const int h = m_oynatici->yukseklik();
    if (w <= 0 || h <= 0)
        return;
    const auto sayi = [](double d) { return std::isfinite(d) ? d : 0.0; };
    // The rate of the frames shown, or else the one the container states.
    double fps = sayi(m_oynatici->tahminiFps());
    if (!(fps > 0))
        fps = sayi(m_oynatici->kapsayiciFps());
    const QString fpsParcasi = fps > 0 ? u" · %1 fps"_s.arg(std::lround(fps)) : QString();
    const QString metin = u"%1×%2"_s.arg(w).arg(h) + fpsParcasi;
    if (metin != m_goruntuBilgisi) {
        m_goruntuBilgisi = metin;
        Q_EMIT oynatmaDegisti();
    }
    if (!fpsParcasi.isEmpty())
        m_goruntu.stop();
}

// --- Audio, mute, pause -------------------------------------------------------------------

void CanliEkran::sesDili()
{
    if (!m_oynatici)
        return;
    QList<Iz> adaylar = m_oynatici->sesIzleri();
    adaylar.removeIf([](const Iz &iz) { return iz.id == u"auto" || iz.id == u"no"; });
    if (adaylar.size() < 2) {
        bildir(dil(u"Bu kanalda tek ses dili var"_s));
        return;
    }
    const QString suanki = m_oynatici->secilenSes();
    int i = -1;
    for (int j = 0; j < adaylar.size(); ++j) {
        if (adaylar[j].id == suanki)
            i = j;
    }
    const Iz &yeni = adaylar[(i + 1) % adaylar.size()];
    m_oynatici->izSec(Oynatici::IzTuru::Ses, yeni.id);
    bildir(dil(u"Ses: {0}"_s, !yeni.dil.isEmpty() ? yeni.dil : !yeni.baslik.isEmpty() ? yeni.baslik : yeni.id));
}

double CanliEkran::ses() const
{
    return m_oynatici ? m_oynatici->ses() : 100;
}

void CanliEkran::sesAyarla(double ses)
{
    if (Oynatici *o = _oynaticiHazirla())
        o->sesAyarla(std::clamp(ses, 0.0, 100.0));
}

void CanliEkran::sessiz()
{
    Oynatici *o = _oynaticiHazirla();
    if (!o)
        return;
    if (o->ses() > 0) {
        m_oncekiSes = o->ses();
        o->sesAyarla(0);
        bildir(dil(u"Ses kapalı"_s));
    } else {
        o->sesAyarla(m_oncekiSes > 0 ? m_oncekiSes : 100);
        bildir(dil(u"Ses açık"_s));
    }
    Q_EMIT sesDegisti();
}

void CanliEkran::duraklat(bool bildirimle)
{
    if (Oynatici *o = _oynaticiHazirla())
        o->duraklatDegistir();
    m_duraklatildi = !m_duraklatildi;
    Q_EMIT oynatmaDegisti();
    if (bildirimle)
        bildir(m_duraklatildi ? dil(u"Duraklatıldı"_s) : dil(u"Devam"_s));
}

// --- Full-screen view and info box -------------------------------------------------------

QCoro::Task<> CanliEkran::tamEkran(bool acik)
{
    m_tamEkranda = acik;
    Q_EMIT gorunumDegisti();
    if (acik)
        _bilgiAc();
    else
        _listeUyandir();
    QPointer<CanliEkran> ben = this;
    co_await Pencere::ortak().tamEkran(acik);
    if (ben)
        ben->_odakla();
}

void CanliEkran::_bilgiAc()
{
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

#include "canli_oynatma.moc"

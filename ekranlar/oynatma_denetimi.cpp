#include "oynatma_denetimi.h"

#include "dil.h"
#include "saat.h"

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

// --- Interlace watcher ------------------------------------------------------------------

OrguDenetimi::OrguDenetimi(Oynatici *oynatici, Uyku uyku)
    : m_oynatici(oynatici)
    , m_uyku(std::move(uyku))
{}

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

// --- Supervision ------------------------------------------------------------------------

OynatmaDenetimi::OynatmaDenetimi(OynatmaKurallari kurallar, Adres adres, Oynatici::Basliklar basliklar, Uyku uyku,
                                 QObject *ust)
    : QObject(ust)
    , m_kurallar(std::move(kurallar))
    , m_adres(std::move(adres))
    , m_basliklar(std::move(basliklar))
    , m_uyku(uyku ? std::move(uyku) : [this](std::chrono::milliseconds ms) { return Saat::bekle(this, ms); })
{
    m_bekci.setInterval(bekciAraligi);
    connect(&m_bekci, &QTimer::timeout, this, &OynatmaDenetimi::bekciTik);
    m_goruntu.setInterval(goruntuAraligi);
    connect(&m_goruntu, &QTimer::timeout, this, &OynatmaDenetimi::goruntuTik);
    m_iyiOynatma.setSingleShot(true);
    m_iyiOynatma.setInterval(std::chrono::seconds(m_kurallar.iyiOynatmaSuresi));
    connect(&m_iyiOynatma, &QTimer::timeout, this, &OynatmaDenetimi::iyiOynatmaZamani);
}

void OynatmaDenetimi::oynaticiAyarla(Oynatici *oynatici)
{
    m_oynatici = oynatici;
    if (!oynatici)
        return;
    connect(oynatici, &Oynatici::sesDegisti, this, &OynatmaDenetimi::sesDegisti);
    connect(oynatici, &Oynatici::acilisBitti, this, &OynatmaDenetimi::_acildi);
    connect(oynatici, &Oynatici::caliyorDegisti, this, &OynatmaDenetimi::_calmaDegisti);
    if (m_kurallar.orguIzle)
        m_orgu.emplace(oynatici, m_uyku);
}

void OynatmaDenetimi::izle()
{
    if (!m_oynatici || m_birakildi)
        return;
    m_bitisAboneligi = connect(m_oynatici, &Oynatici::bitti, this, [this] { _yenidenBaglan(Tetik::Bitti); });
    m_hataAboneligi = connect(m_oynatici, &Oynatici::hata, this, [this] {
        if (m_kurallar.vazgecmeSuresi > 0)
            _vazgecmeyiBekle();
        _yenidenBaglan(Tetik::Hata);
    });
    if (m_kurallar.ilkTakilmaSiniri > 0)
        m_bekci.start();
}

void OynatmaDenetimi::birak()
{
    m_birakildi = true;
    _yeniAcilis();
    m_bekci.stop();
    m_goruntu.stop();
    disconnect(m_bitisAboneligi);
    disconnect(m_hataAboneligi);
    if (m_orgu)
        m_orgu->birak();
}

void OynatmaDenetimi::oynat(const QString &anahtar, std::optional<double> baslangic)
{
    m_anahtar = anahtar;
    // The engine keeps its pause across opens: a stream started while the
    // previous one was paused would stay frozen while the screen says it plays.
    if (m_oynatici && (m_duraklatildi || m_oynatici->duraklatildi()))
        m_oynatici->duraklatAyarla(false);
    m_duraklatildi = false;
    m_goruntuBilgisi.clear();
    m_goruntu.stop();
    m_goruntuSayaci = 0;
    if (m_kurallar.goruntuOku)
        m_goruntu.start();
    m_denemeSayisi = 0;
    _yeniAcilis();
    _ac(baslangic);
    Q_EMIT degisti();
}

void OynatmaDenetimi::durdur()
{
    m_anahtar.reset();
    _yeniAcilis();
    if (m_oynatici)
        m_oynatici->durdur();
    Q_EMIT degisti();
}

// What every start, stop and reopen begins with: the pending wait, the
// watch of good playback and the notice belong to the stream before.
void OynatmaDenetimi::_yeniAcilis()
{
    ++m_beklemeNo;
    m_baglaniyor = m_yenidenBakis = m_bildiriliyor = m_yuklendi = m_caldi = false;
    m_bekleme = {};
    m_iyiOynatma.stop();
    m_sonIlerleme = m_sonBaslatma = Saat::simdi();
    m_sonKonum = 0;
}

quint64 OynatmaDenetimi::_ac(std::optional<double> baslangic)
{
    if (!m_oynatici || m_birakildi || !m_anahtar)
        return 0;
    const std::optional<QString> adres = m_adres(*m_anahtar);
    if (!adres)
        return 0;
    m_acilis = m_oynatici->ac(*adres, m_basliklar, baslangic);
    return m_acilis;
}

void OynatmaDenetimi::_acildi(quint64 no, bool basarili)
{
    // Only the newest open counts; an older one finishing is the engine
    // reporting it superseded.
    if (m_birakildi || no != m_acilis)
        return;
    m_yuklendi = basarili;
    if (basarili && m_orgu)
        m_orgu->basla();
    Q_EMIT acilisBitti(basarili);
    // A refused or unreachable stream: its own failure, known by its number,
    // so no guard after the open holds it back. A reopen's own failure is
    // left to the next trigger.
    if (!basarili && _izleniyor() && !m_baglaniyor)
        _yenidenBaglan(Tetik::Acilamadi);
}

void OynatmaDenetimi::_calmaDegisti(bool caliyor)
{
    if (m_birakildi)
        return;
    if (!caliyor) {
        if (m_caldi && m_kurallar.durmaKopmadir && _izleniyor())
            _yenidenBaglan(Tetik::Durdu);
        return;
    }
    m_caldi = true;
    if (m_kurallar.ilkTakilmaSiniri == 0 && m_kurallar.iyiOynatmaSuresi > 0)
        m_iyiOynatma.start();
    if (m_bildiriliyor) {
        m_bildiriliyor = false;
        Q_EMIT degisti();
    }
}

QCoro::Task<bool> OynatmaDenetimi::_acilisiBekle(quint64 no)
{
    if (!m_oynatici || no == 0)
        co_return false;
    auto *bekci = new AcilisBekcisi(m_oynatici, no);
    const bool basarili = co_await qCoro(bekci, &AcilisBekcisi::bitti);
    bekci->deleteLater();
    co_return basarili;
}

// --- Watchdog and reconnection -------------------------------------------------------

void OynatmaDenetimi::bekciTik()
{
    const QDateTime simdi = Saat::simdi();
    if (m_birakildi || !m_anahtar || m_duraklatildi || !m_oynatici) {
        m_sonIlerleme = simdi; // a pause never counts as a stall
        return;
    }
    const double konum = m_oynatici->konum();
    if (konum == m_sonKonum) {
        const int sinir = m_sonKonum == 0 ? m_kurallar.ilkTakilmaSiniri : m_kurallar.takilmaSiniri;
        if (m_sonIlerleme.secsTo(simdi) >= sinir)
            _yenidenBaglan(Tetik::Takildi);
        return;
    }
    m_sonKonum = konum;
    m_sonIlerleme = simdi;
    if (m_denemeSayisi > 0 && m_sonBaslatma.secsTo(simdi) > m_kurallar.iyiOynatmaSuresi)
        m_denemeSayisi = 0;
}

void OynatmaDenetimi::iyiOynatmaZamani()
{
    m_iyiOynatma.stop();
    if (m_oynatici && m_oynatici->caliyor())
        m_denemeSayisi = 0;
}

int OynatmaDenetimi::_bekleme() const
{
    const QList<int> &b = m_kurallar.beklemeler;
    return b[std::min<qsizetype>(m_denemeSayisi, b.size() - 1)];
}

QString OynatmaDenetimi::_neden(Tetik t)
{
    switch (t) {
    case Tetik::Takildi:
        return u"takıldı"_s;
    case Tetik::Bitti:
        return u"bitti"_s;
    case Tetik::Hata:
        return u"hata"_s;
    case Tetik::Durdu:
        return u"durdu"_s;
    case Tetik::Acilamadi:
        return u"açılamadı"_s;
    }
    return {};
}

// Waits as the reconnection in progress; false when a start, a stop or the
// end of the screen has superseded it meanwhile.
QCoro::Task<bool> OynatmaDenetimi::_bekle(std::chrono::milliseconds sure, bool yenidenBakis)
{
    const quint64 no = ++m_beklemeNo;
    m_bekleme = sure;
    m_yenidenBakis = yenidenBakis;
    QPointer<OynatmaDenetimi> ben = this;
    co_await m_uyku(sure);
    if (!ben || no != ben->m_beklemeNo)
        co_return false;
    m_bekleme = {};
    m_yenidenBakis = false;
    co_return true;
}

QCoro::Task<> OynatmaDenetimi::_yenidenBaglan(Tetik tetik)
{
    if (!m_anahtar || m_duraklatildi || m_birakildi || m_kurallar.beklemeler.isEmpty())
        co_return;
    const bool bitis = tetik == Tetik::Bitti;
    const bool onarir = m_kurallar.motorOnarir;
    if (m_baglaniyor && !(bitis && m_yenidenBakis))
        co_return; // one reconnection at a time; an end cuts a look-again short
    const bool korumada = m_sonBaslatma.msecsTo(Saat::simdi()) < m_kurallar.korumaMs;
    if (korumada && !onarir && tetik != Tetik::Acilamadi)
        co_return; // the old stream's last words right after an open
    m_baglaniyor = true;
    QPointer<OynatmaDenetimi> ben = this;
    if (korumada && onarir && !bitis) {
        const std::chrono::milliseconds koruma(m_kurallar.korumaMs);
        if (!co_await _bekle(koruma, true))
            co_return;
        m_baglaniyor = false;
        if (m_oynatici && !m_oynatici->caliyor())
            _yenidenBaglan(tetik); // past the guard now
        co_return;
    }

    const int bekleme = _bekleme();
    ++m_denemeSayisi;
    const QString satir
        = u"%1: yeniden bağlanılıyor (%2, %3. deneme, %4 sn)"_s.arg(m_kurallar.gunlukOneki, _neden(tetik))
              .arg(m_denemeSayisi)
              .arg(bekleme);
    if (m_kurallar.gunlukKategorisi)
        qCInfo(m_kurallar.gunlukKategorisi).noquote() << satir;
    else
        qInfo().noquote() << satir;
    if (m_denemeSayisi >= m_kurallar.bildirimDenemesi) {
        m_bildiriliyor = true;
        Q_EMIT bildirim(dil(u"Bağlantı yenileniyor…"_s));
        Q_EMIT degisti();
    }

    const std::chrono::seconds sure(bekleme);
    if (bekleme > 0 && !co_await _bekle(sure, false))
        co_return;
    if (m_duraklatildi || (onarir && m_oynatici && m_oynatici->caliyor())) {
        m_baglaniyor = false;
        co_return;
    }
    _yeniAcilis();
    m_baglaniyor = !onarir;
    const quint64 no = m_beklemeNo;
    Q_EMIT degisti();
    const quint64 acilis = _ac();
    if (onarir)
        co_return;
    co_await _acilisiBekle(acilis);
    if (ben && no == m_beklemeNo)
        m_baglaniyor = false;
}

// The film's failure: an engine error after which, by the rules' time,
// nothing of the stream has loaded and nothing plays.
QCoro::Task<> OynatmaDenetimi::_vazgecmeyiBekle()
{
    QPointer<OynatmaDenetimi> ben = this;
    const std::chrono::seconds sure(m_kurallar.vazgecmeSuresi);
    co_await m_uyku(sure);
    if (!ben || m_birakildi || !m_oynatici || !m_anahtar)
        co_return;
    if ((!m_yuklendi || m_oynatici->sure() == 0) && !m_oynatici->caliyor())
        Q_EMIT vazgecildi();
}

// --- Size and frame-rate readout -------------------------------------------------------

void OynatmaDenetimi::goruntuTik()
{
    if (m_birakildi || ++m_goruntuSayaci > goruntuOkumaSiniri || !m_oynatici) {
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
        Q_EMIT degisti();
    }
    if (!fpsParcasi.isEmpty())
        m_goruntu.stop();
}

// --- Audio, mute, pause -------------------------------------------------------------------

void OynatmaDenetimi::sesDili()
{
    if (!m_oynatici)
        return;
    QList<Iz> adaylar = m_oynatici->sesIzleri();
    adaylar.removeIf([](const Iz &iz) { return iz.id == u"auto" || iz.id == u"no"; });
    if (adaylar.size() < 2) {
        Q_EMIT bildirim(dil(u"Bu kanalda tek ses dili var"_s));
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
    Q_EMIT bildirim(dil(u"Ses: {0}"_s,
                        !yeni.dil.isEmpty()          ? yeni.dil
                            : !yeni.baslik.isEmpty() ? yeni.baslik
                                                     : yeni.id));
}

double OynatmaDenetimi::ses() const
{
    return m_oynatici ? m_oynatici->ses() : 100;
}

void OynatmaDenetimi::sesAyarla(double ses)
{
    if (m_oynatici)
        m_oynatici->sesAyarla(std::clamp(ses, 0.0, 100.0));
}

void OynatmaDenetimi::sessiz()
{
    if (!m_oynatici)
        return;
    if (m_oynatici->ses() > 0) {
        m_oncekiSes = m_oynatici->ses();
        m_oynatici->sesAyarla(0);
        Q_EMIT bildirim(dil(u"Ses kapalı"_s));
    } else {
        m_oynatici->sesAyarla(m_oncekiSes > 0 ? m_oncekiSes : 100);
        Q_EMIT bildirim(dil(u"Ses açık"_s));
    }
    Q_EMIT sesDegisti();
}

void OynatmaDenetimi::duraklat(bool bildirimle)
{
    if (m_oynatici)
        m_oynatici->duraklatDegistir();
    m_duraklatildi = !m_duraklatildi;
    Q_EMIT degisti();
    if (bildirimle)
        Q_EMIT bildirim(m_duraklatildi ? dil(u"Duraklatıldı"_s) : dil(u"Devam"_s));
}

#include "oynatma_denetimi.moc"

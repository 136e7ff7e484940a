/*
 * Keeps the last state an engine reported and turns its reports into signals. MpvOturumu passes
 * libmpv's property events to the Bildir methods; each drops a value equal to the stored one and
 * stores a new one before it emits, so a slot that reads the state back sees the new value.
 */
#include "oynatici.h"

#include <cmath>

Q_LOGGING_CATEGORY(lcOynatici, "tovarin.oynatici")

Oynatici::Oynatici(QObject *parent)
    : QObject(parent)
{}

Oynatici::~Oynatici() = default;

QList<Iz> Oynatici::izler(QStringView tur) const
{
    QList<Iz> sonuc;
    for (const Iz &iz : m_izler) {
        if (iz.tur == tur)
            sonuc.append(iz);
    }
    return sonuc;
}

QString Oynatici::secilen(QStringView tur) const
{
    for (const Iz &iz : m_izler) {
        if (iz.tur == tur && iz.secili)
            return iz.id;
    }
    return {};
}

quint64 Oynatici::acilisBaslat()
{
    // MpvOturumu sends this number as the loadfile reply id, where 0 means no open, so it must not
    // be 0.
    ++m_sonAcilis;
    return m_sonAcilis;
}

void Oynatici::konumBildir(double konum)
{
    if (konum == m_konum)
        return;
    m_konum = konum;
    Q_EMIT konumDegisti(konum);
}

void Oynatici::sureBildir(double sure)
{
    if (sure == m_sure)
        return;
    m_sure = sure;
    Q_EMIT sureDegisti(sure);
}

void Oynatici::duraklatmaBildir(bool duraklatildi)
{
    if (duraklatildi == m_duraklatildi)
        return;
    // Read before the store; afterwards the comparison below would find no difference and
    // caliyorDegisti would not go out.
    const bool eskiCaliyor = caliyor();
    m_duraklatildi = duraklatildi;
    Q_EMIT duraklatmaDegisti(duraklatildi);
    if (caliyor() != eskiCaliyor)
        Q_EMIT caliyorDegisti(caliyor());
}

void Oynatici::sesBildir(double ses)
{
    if (ses == m_ses)
        return;
    m_ses = ses;
    Q_EMIT sesDegisti(ses);
}

void Oynatici::sessizBildir(bool sessiz)
{
    if (sessiz == m_sessiz)
        return;
    m_sessiz = sessiz;
    Q_EMIT sessizDegisti(sessiz);
}

void Oynatici::tamponBildir(bool tamponda)
{
    if (tamponda == m_tamponda)
        return;
    m_tamponda = tamponda;
    Q_EMIT tamponDegisti(tamponda);
}

void Oynatici::yukluBildir(bool yuklu)
{
    if (yuklu == m_yuklu)
        return;
    const bool eskiCaliyor = caliyor();
    m_yuklu = yuklu;
    if (caliyor() != eskiCaliyor)
        Q_EMIT caliyorDegisti(caliyor());
}

void Oynatici::hizBildir(double hiz)
{
    if (hiz == m_hiz)
        return;
    m_hiz = hiz;
    Q_EMIT hizDegisti(hiz);
}

void Oynatici::boyutBildir(int genislik, int yukseklik)
{
    // Width and height arrive as separate events, so going from 1280x720 to 1920x1080 can pass
    // through 1920x720 and signal twice.
    if (genislik == m_genislik && yukseklik == m_yukseklik)
        return;
    m_genislik = genislik;
    m_yukseklik = yukseklik;
    Q_EMIT goruntuDegisti();
}

void Oynatici::kapsayiciFpsBildir(double fps)
{
    if (fps == m_kapsayiciFps)
        return;
    m_kapsayiciFps = fps;
    Q_EMIT goruntuDegisti();
}

void Oynatici::tahminiFpsBildir(double fps)
{
    // The engine re-reports its estimate several times a second, wobbling in
    // the last digits; only a change of more than 1 % is news.
    if (fps == m_tahminiFps)
        return;
    // Measured against the stored value, so slow drift still adds up: with 50 stored, 50.4 is
    // dropped and 50.6 is taken. A change from or to 0 skips this test.
    if (fps > 0 && m_tahminiFps > 0 && std::abs(fps - m_tahminiFps) <= m_tahminiFps * 0.01)
        return;
    m_tahminiFps = fps;
    Q_EMIT goruntuDegisti();
}

void Oynatici::orguluBildir(std::optional<bool> orgulu)
{
    if (orgulu == m_orgulu)
        return;
    m_orgulu = orgulu;
    Q_EMIT orguluDegisti();
}

void Oynatici::dosyaSonuBildir(bool dosyaSonu)
{
    if (dosyaSonu == m_dosyaSonu)
        return;
    m_dosyaSonu = dosyaSonu;
    // The return to false is stored without a signal, and lets the next end raise bitti again.
    if (dosyaSonu)
        Q_EMIT bitti();
}

void Oynatici::izlerBildir(const QList<Iz> &izler)
{
    if (izler == m_izler)
        return;
    m_izler = izler;
    Q_EMIT izlerDegisti();
}

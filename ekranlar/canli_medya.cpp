// The live screen as the desktop's media player: what plays for the media
// panel, and the media keys as the screen's own commands (next and previous
// zap, as PgDn and PgUp do).
#include "canli.h"

#include "gezgin.h"
#include "gizle.h"
#include "veri.h"
#include "xtream.h"

using namespace Qt::StringLiterals;

void CanliEkran::_medyaBagla()
{
    for (auto sinyal : {&CanliEkran::oynayanDegisti, &CanliEkran::tazelendi})
        connect(this, sinyal, this, [this] { medyaDegisti(); });
    for (auto sinyal : {&OynatmaDenetimi::degisti, &OynatmaDenetimi::sesDegisti})
        connect(&m_oynatma, sinyal, this, [this] { medyaDegisti(); });
    connect(&m_liste, &KanalListesi::secimDegisti, this, [this] { medyaDegisti(); });
    connect(&m_rehber, &RehberPaneli::tazelendi, this, [this] { medyaDegisti(); });
    connect(this, &Ekran::kapandi, this, [this] { medyaDegisti(); });
}

MedyaKumandasi::Medya CanliEkran::medya() const
{
    Medya b;
    if (!m_oynayan || m_kapandi)
        return b;
    b.durum = m_oynatma.duraklatildi() ? MedyaDurumu::Duraklatildi : MedyaDurumu::Oynuyor;
    b.kimlik = m_oynayan->sid;
    b.kaynak = m_oynayan->ad;
    b.baslik = m_rehber.simdiSonra().value(u"simdiBaslik"_s).toString();
    // The desktop shows the logo to anyone on the session bus: not one whose
    // address carries the stream password.
    const auto istemci = m_baglam.veri.istemci();
    if (!istemci || !Gizle::sirIceriyor(m_oynayan->logo, {istemci->sifre()}))
        b.resim = m_oynayan->logo;
    b.sonrakiVar = b.oncekiVar = m_liste.kanallar().size() > 1 || (m_oynayanKat && *m_oynayanKat != m_liste.kat().id);
    if (m_oynatici)
        b.ses = m_oynatici->ses() / 100.0;
    return b;
}

void CanliEkran::medyaIstegi(MedyaKomutu komut)
{
    if (m_kapandi || !m_oynayan)
        return;
    switch (komut) {
    case MedyaKomutu::OynatDuraklat:
        m_oynatma.duraklat(true);
        break;
    case MedyaKomutu::Oynat:
    case MedyaKomutu::Duraklat:
        if (m_oynatma.duraklatildi() == (komut == MedyaKomutu::Oynat))
            m_oynatma.duraklat(true);
        break;
    case MedyaKomutu::Durdur:
        // Live TV has no stopped picture to stay on: stopping leaves the
        // screen, as its "Ana Menü" button does.
        if (m_tasimaModu)
            tasiBitir();
        Gezgin::ortak().kapat(this);
        break;
    case MedyaKomutu::Sonraki:
        kanalDegis(1);
        break;
    case MedyaKomutu::Onceki:
        kanalDegis(-1);
        break;
    }
}

void CanliEkran::medyaSesi(double ses)
{
    m_oynatma.sesAyarla(ses * 100); // the player tells the screen, and the screen the desktop
}

/*
 * A player that plays nothing: it writes most commands into `komutlar` as text, for tests to
 * compare. With `yansit` on, it also reports at once the state a command would lead to; with it
 * off, the test reports states itself. An opening stays pending after ac until the test calls
 * acilisBitir, and ends and errors likewise come only from the test.
 */
#include "sahte_oynatici.h"

using namespace Qt::StringLiterals;

SahteOynatici::SahteOynatici(QObject *parent)
    : Oynatici(parent)
{}

SahteOynatici::SahteOynatici(const OynaticiIstegi &istek, QObject *parent)
    : Oynatici(parent)
    , istek(istek)
{}

quint64 SahteOynatici::ac(const QString &adres, const Basliklar &basliklar, std::optional<double> baslangic)
{
    komutlar.append(u"ac "_s + adres);
    sonAdres = adres;
    sonBasliklar = basliklar;
    sonBaslangic = baslangic;
    const quint64 no = acilisBaslat();
    // Puts back what the previous file left behind. The new one counts as not loaded until
    // acilisBitir(true).
    if (yansit) {
        yukluBildir(false);
        konumBildir(0);
        sureBildir(0);
        dosyaSonuBildir(false);
        orguluBildir(std::nullopt);
    }
    return no;
}

void SahteOynatici::durdur()
{
    komutlar.append(u"durdur"_s);
    if (yansit)
        yukluBildir(false);
}

void SahteOynatici::duraklatDegistir()
{
    komutlar.append(u"duraklatDegistir"_s);
    if (yansit)
        duraklatmaBildir(!duraklatildi());
}

void SahteOynatici::duraklatAyarla(bool duraklat)
{
    komutlar.append(u"duraklat "_s + (duraklat ? u"evet"_s : u"hayır"_s));
    if (yansit)
        duraklatmaBildir(duraklat);
}

void SahteOynatici::sar(double saniye)
{
    // QString::number keeps six significant digits: 12.5 is logged as "sar 12.5", 90 as "sar 90",
    // but 1234567 as "sar 1.23457e+06".
    komutlar.append(u"sar "_s + QString::number(saniye));
    if (yansit)
        konumBildir(saniye);
}

void SahteOynatici::hizAyarla(double hiz)
{
    komutlar.append(u"hiz "_s + QString::number(hiz));
    if (yansit)
        hizBildir(hiz);
}

void SahteOynatici::sesAyarla(double ses)
{
    komutlar.append(u"ses "_s + QString::number(ses));
    if (yansit)
        sesBildir(ses);
}

void SahteOynatici::sessizAyarla(bool sessiz)
{
    komutlar.append(u"sessiz "_s + (sessiz ? u"evet"_s : u"hayır"_s));
    if (yansit)
        sessizBildir(sessiz);
}

void SahteOynatici::izSec(IzTuru tur, const QString &id)
{
    const QString turAdi = tur == IzTuru::Ses ? u"audio"_s : u"sub"_s;
    komutlar.append(u"iz "_s + turAdi + u' ' + id);
    if (!yansit)
        return;
    QList<Iz> yeni = izler();
    for (Iz &iz : yeni) {
        // Tracks of the other kind keep their selection. Within this kind at most the tracks with
        // this id stay selected; an id that matches none deselects them all.
        if (iz.tur == turAdi)
            iz.secili = iz.id == id;
    }
    izlerBildir(yeni);
}

void SahteOynatici::orguCozmeAyarla(bool acik)
{
    komutlar.append(u"orguCozme "_s + (acik ? u"evet"_s : u"hayır"_s));
    // Kept whatever `yansit` says, as no state is reported for it.
    orguCozme = acik;
}

void SahteOynatici::altyaziKenariAyarla(int altKenar)
{
    altyaziKenari = altKenar; // kept aside: it follows the bars, whose tests look at the commands
}

void SahteOynatici::oranAyarla(ResimOrani yeni)
{
    komutlar.append(u"oran "_s + kelime(yeni));
    oran = yeni;
}

void SahteOynatici::acilisBitir(bool basarili)
{
    // The loaded state is set before the signal, so that a slot on acilisBitti already sees it.
    // The number sent is that of the latest opening.
    yukluBildir(basarili);
    Q_EMIT acilisBitti(sonAcilis(), basarili);
}

// The first call raises the flag; a further one, with the flag still up, emits bitti itself. ac
// lowers the flag only when `yansit` is on.
void SahteOynatici::bitisBildir()
{
    // As the engine does: the end flag goes up; a second end needs a new open.
    if (dosyaSonu())
        Q_EMIT bitti();
    else
        dosyaSonuBildir(true);
}

void SahteOynatici::hataBildir(const QString &ileti)
{
    Q_EMIT hata(ileti);
}

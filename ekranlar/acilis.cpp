#include "acilis.h"

#include "ana.h"
#include "dil.h"
#include "gezgin.h"
#include "gizle.h"
#include "guncelle_paneli.h"
#include "hesap.h"
#include "kimlik.h"
#include "panel.h"
#include "ureticiler.h"
#include "veri.h"

using namespace Qt::StringLiterals;

AcilisEkran::AcilisEkran(Baglam baglam, QObject *ust)
    : Ekran(ust)
    , m_baglam(baglam)
{
    m_yenidenDene.setSingleShot(true);
    m_yenidenDene.setInterval(yenidenDenemeAraligi);
    connect(&m_yenidenDene, &QTimer::timeout, this, &AcilisEkran::yenidenDenemeZamani);
    // The first attempt starts at once, from the event loop, so that whoever
    // creates the screen puts it on the stack first.
    QMetaObject::invokeMethod(this, &AcilisEkran::yenile, Qt::QueuedConnection);
}

QString AcilisEkran::kimlikMetni() const
{
    return u"MAC: "_s + Kimlik::mac() + u"\nKEY: "_s + Kimlik::key();
}

void AcilisEkran::yenile()
{
    dene();
}

void AcilisEkran::yenidenDenemeZamani()
{
    dene();
}

void AcilisEkran::guncelle()
{
    guncellemePenceresi(this);
}

void AcilisEkran::durumYaz(const QString &metin)
{
    m_durum = Gizle::metin(metin); // failure texts can carry the server's address
    Q_EMIT durumDegisti();
}

void AcilisEkran::ilerlemeYaz(double oran)
{
    if (oran == m_ilerleme)
        return;
    m_ilerleme = oran;
    Q_EMIT ilerlemeDegisti();
}

QCoro::Task<> AcilisEkran::dene()
{
    if (m_mesgul)
        co_return; // a refresh press during an attempt
    m_yenidenDene.stop();
    m_mesgul = true;
    ilerlemeYaz(-1);
    durumYaz(dil(u"Yenileniyor…"_s));

    QPointer<AcilisEkran> ben = this;
    const auto halaGorunuyor = [&ben] { return ben && Gezgin::ortak().yiginda(ben.data()); };

    const Json::Deger sonuc = co_await Panel::aktivasyon();
    if (!halaGorunuyor())
        co_return;

    const QString durum = Panel::alan(sonuc, "durum");
    if (durum == u"ok") {
        durumYaz(dil(u"Lütfen bekleyin, içerik yükleniyor…"_s));
        ilerlemeYaz(0);
        // The load outlives the screen when the window closes meanwhile: it
        // works on the stores, which outlive every screen.
        const Baglam baglam = m_baglam;
        const auto ilerledi = [ben](int biten, int toplam) {
            if (ben)
                ben->ilerlemeYaz(double(biten) / toplam);
        };
        QString hata;
        try {
            co_await Hesap::denetle(sonuc, {baglam.izleme, baglam.duzen, baglam.ayar});
            co_await baglam.veri.yukle(sonuc, ilerledi);
        } catch (const std::exception &e) {
            hata = QString::fromUtf8(e.what());
        }
        if (!halaGorunuyor())
            co_return;
        if (hata.isEmpty()) {
            // Done: the home screen takes this one's place; mesgul stays true.
            if (const auto &ana = EkranUreticileri::ortak().ana)
                Gezgin::ortak().degistir(ana());
            co_return;
        }
        durumYaz(dil(
            u"Yayın sunucusundan liste alınamadı ({0}).\n15 sn sonra yeniden denenecek. Hemen denemek için YENİLE."_s,
            hata));
    } else {
        durumYaz(Panel::mesaj(durum));
    }
    m_mesgul = false;
    Q_EMIT durumDegisti();
    m_yenidenDene.start();
}

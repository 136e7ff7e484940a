/*
 * Polls the panel for operator messages, shows them one at a time and reports back those the user
 * confirms. A timer tick starts a poll, which tries the panel bases in turn, reads the answer into
 * a list and awaits a dialog for each entry; a confirmed one sends its receipt separately. Two
 * flags shared by the coroutines handle overlapping ticks: one marks a poll under way, the other
 * an open dialog, during which a tick sends just a heartbeat. baslat has to come first, since
 * nothing is shown without a dialog interface.
 */
#include "mesajlar.h"

#include "ag.h"
#include "dil.h"
#include "gunluk.h"
#include "panel.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

// Form fields built outside the coroutines: g++ 12 rejects braced lists in
// coroutine bodies.
Ag::Form okunduFormu(qint64 id)
{
    return Panel::kimlikFormu({{u"id"_s, QString::number(id)}});
}

QString metinAlani(const Json::Deger &o, const char *anahtar)
{
    const auto it = o.find(anahtar);
    if (it == o.end() || it->is_null())
        return {};
    return Panel::metinHali(*it);
}

} // namespace

std::optional<QList<Mesajlar::Mesaj>> Mesajlar::cevabiOku(const QByteArray &govde)
{
    const Json::Deger d = Panel::cozumle(govde);
    if (!d.is_object() || Panel::alan(d, "durum") != u"ok")
        return std::nullopt;
    QList<Mesaj> liste;
    const auto it = d.find("mesajlar");
    // No messages is still a valid answer and gives an empty list, not nullopt.
    if (it == d.end() || it->is_null())
        return liste;
    if (!it->is_array())
        throw Ag::AgHatasi(Ag::AgHatasi::Tur::Bicim, u"mesajlar is not an array"_s);
    for (const Json::Deger &m : *it) {
        // A non-object entry is dropped without losing the rest; one without a usable id stays in
        // the list and yokla skips it.
        if (!m.is_object())
            continue;
        const auto id = m.find("id");
        liste.append({id == m.end() ? std::nullopt : Panel::tamSayi(Panel::metinHali(*id)), metinAlani(m, "baslik"),
                      metinAlani(m, "metin")});
    }
    return liste;
}

Mesajlar::Mesajlar(QObject *ust)
    : QObject(ust)
{
    m_ilk.setSingleShot(true);
    m_ilk.setInterval(ilkGecikme);
    m_sayac.setInterval(aralik);
    connect(&m_ilk, &QTimer::timeout, this, &Mesajlar::yoklamaZamani);
    connect(&m_sayac, &QTimer::timeout, this, &Mesajlar::yoklamaZamani);
}

Mesajlar &Mesajlar::ortak()
{
    static Mesajlar m;
    return m;
}

void Mesajlar::baslat(MesajGosterici *gosterici)
{
    if (m_basladi)
        return;
    m_basladi = true;
    m_gosterici = gosterici;
    // Both timers start together, so the polls fall at 8, 60 and 120 s, not at 68.
    m_ilk.start();
    m_sayac.start();
}

void Mesajlar::durdur()
{
    m_sayac.stop();
}

void Mesajlar::yoklamaZamani()
{
    yokla(); // runs on its own; a poll may wait for the user for long
}

QCoro::Task<> Mesajlar::cikis()
{
    durdur();
    const QStringList tabanlar = Panel::tabanlar();
    if (tabanlar.isEmpty())
        co_return;
    try {
        co_await Ag::gonder(Panel::adres(tabanlar.first(), u"/api/v1/cikis"_s), Panel::kimlikFormu(),
                            QByteArray(Ag::panelKimligi), cikisSuresi);
    } catch (const std::exception &e) {
        // Closing goes on regardless; the panel drops the device by itself.
        qCInfo(lcMesaj) << "çıkış bildirilemedi:" << e.what();
    }
}

QCoro::Task<> Mesajlar::yokla()
{
    // Must come before the m_mesgul test: the poll that opened the dialog is still waiting in
    // _goster with m_mesgul set, so the other order would never send a heartbeat.
    if (m_acik) {
        // The user is reading: keep the panel seeing the device.
        co_await _nabiz();
        co_return;
    }
    if (m_mesgul)
        co_return;
    m_mesgul = true;
    const auto bitti = qScopeGuard([this] { m_mesgul = false; });

    const QStringList tabanlar = Panel::tabanlar();
    for (const QString &taban : tabanlar) {
        std::optional<QList<Mesaj>> liste;
        try {
            const Ag::Yanit y = co_await Ag::gonder(Panel::adres(taban, u"/api/v1/mesajlar"_s), Panel::kimlikFormu(),
                                                    QByteArray(Ag::panelKimligi), istekSuresi);
            // A panel that answers, whatever it says, ends the poll.
            if (y.durum != 200)
                co_return;
            // A malformed answer throws here and moves on to the next base, just as a failed
            // request does.
            liste = cevabiOku(y.govde);
        } catch (const std::exception &e) {
            qCDebug(lcMesaj) << "mesaj yoklaması başarısız:" << e.what();
            continue;
        }
        if (!liste)
            co_return;
        // Emptied for each answer, so the set filters ids repeated within one list, not those
        // listed again by a later poll.
        m_gosterilen.clear();
        for (const Mesaj &m : std::as_const(*liste)) {
            if (!m.id || m_gosterilen.contains(*m.id))
                continue;
            m_gosterilen.insert(*m.id);
            // Not confirmed (or not shown): the rest wait for a later poll.
            if (!co_await _goster(*m.id, m.baslik, m.metin))
                break;
        }
        co_return;
    }
}

QCoro::Task<> Mesajlar::_nabiz()
{
    const QStringList tabanlar = Panel::tabanlar();
    for (const QString &taban : tabanlar) {
        try {
            const Ag::Yanit y = co_await Ag::gonder(Panel::adres(taban, u"/api/v1/mesajlar"_s), Panel::kimlikFormu(),
                                                    QByteArray(Ag::panelKimligi), istekSuresi);
            // Stricter than yokla, which stops at any status: here anything else tries the next
            // base.
            if (y.durum == 200 || y.durum == 403)
                co_return;
        } catch (const std::exception &) {}
    }
}

QCoro::Task<> Mesajlar::_okundu(qint64 id)
{
    const QStringList tabanlar = Panel::tabanlar();
    for (const QString &taban : tabanlar) {
        try {
            const Ag::Yanit y = co_await Ag::gonder(Panel::adres(taban, u"/api/v1/mesaj-okundu"_s), okunduFormu(id),
                                                    QByteArray(Ag::panelKimligi), istekSuresi);
            if (y.durum == 200)
                co_return;
        } catch (const std::exception &e) {
            qCDebug(lcMesaj) << "okundu bildirilemedi:" << e.what();
        }
    }
}

QCoro::Task<bool> Mesajlar::_goster(qint64 id, QString baslik, QString metin)
{
    if (!m_gosterici || !m_gosterici->gosterilebilirMi())
        co_return false;
    m_acik = true;
    // Clears the flag on every way out; left set, later ticks would send heartbeats and never
    // poll.
    const auto kapandi = qScopeGuard([this] { m_acik = false; });
    MesajGosterici::Kutu kutu;
    kutu.baslik = baslik.isEmpty() ? dil(u"Mesaj"_s) : baslik;
    kutu.metin = metin;
    kutu.dugme = dil(u"OKUDUM"_s);
    bool onay = false;
    // A dialog that throws leaves onay false and counts as unconfirmed: no receipt goes out and
    // yokla ends its loop.
    try {
        onay = co_await m_gosterici->goster(std::move(kutu));
    } catch (const std::exception &e) {
        qCWarning(lcMesaj) << "mesaj gösterilemedi:" << e.what();
    }
    if (onay)
        _okundu(id); // not waited for
    co_return onay;
}

/*
 * Gets the programme guide for a channel, asking the provider's client first and the panel when
 * that answer holds nothing still running or to come. kisa asks afresh each time, while tum covers
 * a longer span, sorts by start time and keeps results per sid in m_tum. Panel::epg tries the base
 * addresses in turn and gives an empty map when none of them answers usably.
 */
#include "epg.h"

#include "ag.h"
#include "json.h"
#include "panel.h"
#include "saat.h"
#include "veri.h"
#include "xtream_okur.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Harita = QHash<QString, QList<Program>>;

void basaGore(QList<Program> &l)
{
    std::stable_sort(l.begin(), l.end(), [](const Program &a, const Program &b) { return a.bas < b.bas; });
}

// Built outside the coroutine: g++ 12 rejects braced lists in coroutine bodies.
Ag::Form epgFormu(const QList<Kanal> &kanallar, const QDateTime &bas, const QDateTime &son)
{
    // Channels beyond epgKanalSiniri are left out of the request, so the answer cannot be expected
    // to cover them.
    Json::Deger liste = Json::Deger::array();
    for (const Kanal &k : kanallar.first(std::min<qsizetype>(kanallar.size(), Panel::epgKanalSiniri))) {
        Json::Deger o = Json::Deger::object();
        o["sid"] = Json::stdMetin(k.sid);
        o["epg_id"] = Json::stdMetin(k.epgId);
        o["ad"] = Json::stdMetin(k.ad);
        liste.push_back(std::move(o));
    }
    return Panel::kimlikFormu({{u"kanallar"_s, QString::fromUtf8(Json::yaz(liste))},
                               {u"bas"_s, QString::number(bas.toSecsSinceEpoch())},
                               {u"son"_s, QString::number(son.toSecsSinceEpoch())}});
}

} // namespace

namespace Panel {

// The parameters are taken by value so that the coroutine still owns them after it suspends.
QCoro::Task<Harita> epg(QList<Kanal> kanallar, QDateTime bas, QDateTime son)
{
    if (kanallar.isEmpty())
        co_return Harita();
    const Ag::Form form = epgFormu(kanallar, bas, son);
    const QStringList liste = tabanlar();
    for (const QString &taban : liste) {
        try {
            const Ag::Yanit y
                = co_await Ag::gonder(adres(taban, u"/api/v1/epg"_s), form, QByteArray(Ag::panelKimligi), 12s);
            if (y.durum != 200)
                continue;
            // Bad UTF-8 or JSON throws and passes on to the next base; a
            // readable answer without a guide ends the request.
            co_return XtreamOkur::panelProgramlari(y.govde).value_or(Harita());
        } catch (const std::exception &) {
            continue;
        }
    }
    co_return Harita();
}

} // namespace Panel

Epg &Epg::ortak()
{
    static Epg e(Veri::ortak());
    return e;
}

Epg::Epg(Veri &veri)
    : m_veri(veri)
{}

bool Epg::dolu(const QList<Program> &liste)
{
    const QDateTime simdi = Saat::simdi();
    // A list of finished programmes only fails this test just as an empty one does, which sends
    // the callers to the panel.
    return std::any_of(liste.begin(), liste.end(), [&](const Program &p) { return p.son > simdi; });
}

QCoro::Task<QList<Program>> Epg::kisa(Kanal k)
{
    // Shared ownership keeps this client alive across the await, even if m_veri lets go of it
    // meanwhile.
    const std::shared_ptr<const Xtream> istemci = m_veri.istemci();
    if (!istemci)
        co_return QList<Program>();
    QList<Program> l = co_await istemci->kisaEpg(k.sid);
    if (dolu(l))
        co_return l;
    const QDateTime simdi = Saat::simdi();
    const Harita panel = co_await Panel::epg(QList<Kanal>(1, k), simdi, simdi.addSecs(12 * 3600));
    if (const auto it = panel.constFind(k.sid); it != panel.cend())
        co_return QList<Program>(*it);
    // The panel had no entry either, so the client's own answer goes back, empty or all in the
    // past.
    co_return l;
}

QCoro::Task<QList<Program>> Epg::tum(Kanal k)
{
    const std::shared_ptr<const Xtream> istemci = m_veri.istemci();
    if (!istemci)
        co_return QList<Program>();
    // The division drops part minutes: an entry 59,999 ms old counts as 0 minutes.
    if (const auto it = m_tum.constFind(k.sid);
        it != m_tum.cend() && it->zaman.msecsTo(Saat::simdi()) / 60000 < tazelikDakikasi)
        co_return QList<Program>(it->liste);
    QList<Program> l = co_await istemci->tumEpg(k.sid);
    if (!dolu(l)) {
        const QDateTime simdi = Saat::simdi();
        const Harita panel
            = co_await Panel::epg(QList<Kanal>(1, k), simdi.addSecs(-6 * 3600), simdi.addSecs(96 * 3600));
        if (const auto it = panel.constFind(k.sid); it != panel.cend())
            l = *it;
    }
    basaGore(l);
    // The whole cache is emptied rather than trimmed. The test comes before the insert, so the map
    // can reach enFazlaKayit + 1 entries.
    if (m_tum.size() > enFazlaKayit)
        m_tum.clear();
    // An empty result is not kept, so the next call asks again.
    if (!l.isEmpty())
        m_tum.insert(k.sid, Kayit{Saat::simdi(), l});
    co_return l;
}

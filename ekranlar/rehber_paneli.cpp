/*
 * Keeps two programme lists for the playing channel and turns them into what the view binds to. A
 * channel start stores the channel and fetches the short list, which feeds the now and next map;
 * the full list loads when the panel opens, or at once if it is already open. Both fetches are
 * coroutines that check after the wait whether their channel still plays. Days and rows are not
 * stored: they are worked out from the full list and the clock on each read, so only the selected
 * day's index needs keeping.
 */
#include "rehber_paneli.h"

#include "dil.h"
#include "epg.h"
#include "saat.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString saatDakika(const QDateTime &an)
{
    return an.toLocalTime().toString(u"HH:mm"_s);
}

// The elapsed share of a programme, in whole seconds; 0 for one shorter
// than a second.
double ilerleme(const Program &p, const QDateTime &simdi)
{
    // Whole seconds: at 20:15 a programme from 20:00 to 21:00 gives 900 / 3600 = 0.25. The clamp
    // covers a time before the start or after the end.
    const qint64 sure = p.bas.secsTo(p.son);
    if (sure < 1)
        return 0;
    return std::clamp(double(p.bas.secsTo(simdi)) / double(sure), 0.0, 1.0);
}

} // namespace

RehberPaneli::RehberPaneli(Epg &epg, QObject *ust)
    : QObject(ust)
    , m_epg(epg)
{}

// --- The short guide -------------------------------------------------------------------

void RehberPaneli::oynat(const Kanal &k)
{
    m_kanal = k;
    m_kisaAkis.clear();
    // Counted from the request, not the answer, so a fetch that brings nothing also waits the full
    // interval before tazele() tries again.
    m_sonCekim = Saat::simdi();
    Q_EMIT tazelendi();
    if (m_acik)
        _yukle(k);
    // The list was just cleared, so an empty answer is accepted here; tazele() passes false.
    _kisaGetir(k, true);
}

void RehberPaneli::tazele()
{
    Q_EMIT tazelendi(); // the programme's progress
    if (!m_kanal || m_birakildi)
        return;
    const QDateTime simdi = Saat::simdi();
    int sonrakiler = 0;
    for (const Program &p : std::as_const(m_kisaAkis)) {
        // The running programme counts too, so two left means now and next can both be filled.
        if (p.son > simdi)
            ++sonrakiler;
    }
    if (sonrakiler >= 2 || m_sonCekim.secsTo(simdi) < tazelemeDakikasi * 60)
        return;
    m_sonCekim = simdi;
    _kisaGetir(*m_kanal, false);
}

// The channel is taken by value because the coroutine outlives the caller's reference. The guarded
// pointer is tested first after the wait, since the panel may have been destroyed meanwhile.
QCoro::Task<> RehberPaneli::_kisaGetir(Kanal k, bool bosGelirse)
{
    QPointer<RehberPaneli> ben = this;
    QList<Program> akis = co_await m_epg.kisa(k);
    // A refresh that finds nothing keeps what there was.
    if (!ben || !ben->_guncel(k) || (akis.isEmpty() && !bosGelirse))
        co_return;
    ben->m_kisaAkis = std::move(akis);
    Q_EMIT ben->tazelendi();
}

QVariantMap RehberPaneli::simdiSonra() const
{
    const QDateTime simdi = Saat::simdi();
    for (qsizetype i = 0; i < m_kisaAkis.size(); ++i) {
        const Program &p = m_kisaAkis[i];
        // The first programme not yet over is taken as the current one and its neighbour as the
        // next, which relies on the list being in time order.
        if (p.son < simdi)
            continue;
        QVariantMap m{{u"var"_s, true},
                      {u"simdiSaat"_s, saatDakika(p.bas)},
                      {u"simdiBaslik"_s, p.baslik},
                      {u"ilerleme"_s, ilerleme(p, simdi)},
                      {u"sonraVar"_s, i + 1 < m_kisaAkis.size()}};
        if (i + 1 < m_kisaAkis.size()) {
            m.insert(u"sonraSaat"_s, saatDakika(m_kisaAkis[i + 1].bas));
            m.insert(u"sonraBaslik"_s, m_kisaAkis[i + 1].baslik);
        }
        return m;
    }
    return {{u"var"_s, false}, {u"sonraVar"_s, false}};
}

// --- The panel ------------------------------------------------------------------------

void RehberPaneli::acKapa()
{
    if (!m_kanal) {
        Q_EMIT bildirim(dil(u"Önce bir kanal açın"_s));
        return;
    }
    if (m_acik) {
        kapat();
        return;
    }
    m_acik = true;
    m_gun = 0;
    Q_EMIT degisti();
    _yukle(*m_kanal);
}

void RehberPaneli::kapat()
{
    if (!m_acik)
        return;
    m_acik = false;
    Q_EMIT degisti();
}

QCoro::Task<> RehberPaneli::_yukle(Kanal k)
{
    // Runs before the first wait, so the view drops the old rows and shows the loading state at
    // once.
    m_yukleniyor = true;
    m_tumAkis.clear();
    m_gun = 0;
    Q_EMIT degisti();
    QPointer<RehberPaneli> ben = this;
    QList<Program> akis = co_await m_epg.tum(k);
    if (!ben || !ben->_guncel(k))
        co_return; // another channel plays: its own load is on the way
    ben->m_tumAkis = std::move(akis);
    ben->m_yukleniyor = false;
    Q_EMIT ben->degisti();
    ben->_simdiyeKaydir();
}

void RehberPaneli::gunDegis(int adim)
{
    const int n = int(gunler().size());
    if (n == 0)
        return;
    const int yeni = std::clamp(m_gun + adim, 0, n - 1);
    if (yeni != m_gun) {
        m_gun = yeni;
        Q_EMIT degisti();
    }
    // Also done when the day stays the same, so a step past either end scrolls the list back to
    // its starting row.
    _simdiyeKaydir();
}

void RehberPaneli::gunSec(int gun)
{
    if (gun < 0 || gun >= gunler().size())
        return;
    m_gun = gun;
    Q_EMIT degisti();
    _simdiyeKaydir();
}

void RehberPaneli::kaydir(int adim)
{
    const double enFazla = std::max(0.0, m_sutun.icerik - m_sutun.yukseklik);
    // The new offset is stored at once, so quick repeated steps add up without waiting for the
    // view's report. With content 1000 and height 400 the limit is 600: a step down from 550 gives
    // 666, held to 600.
    m_sutun.kaydirma = std::clamp(m_sutun.kaydirma + adim * kaydirmaAdimi, 0.0, enFazla);
    Q_EMIT kaydirIstendi(m_sutun.kaydirma, true);
}

void RehberPaneli::sutunBildir(double kaydirma, double yukseklik, double icerik)
{
    m_sutun = {kaydirma, yukseklik, icerik};
}

void RehberPaneli::_simdiyeKaydir()
{
    // After the view has laid out the day's rows.
    QTimer::singleShot(0, this, [this] {
        if (m_sutun.yukseklik <= 0)
            return; // the list is not laid out
        const QList<QDateTime> g = gunler();
        int satir = 0;
        if (!g.isEmpty() && m_gun == 0) {
            // One programme of context above the current one.
            const QList<Program> programlar = gunProgramlari(g.first());
            const QDateTime simdi = Saat::simdi();
            for (int i = 0; i < programlar.size(); ++i) {
                if (programlar[i].son > simdi) {
                    satir = std::max(0, i - 1);
                    break;
                }
            }
        }
        // An estimate from the fixed row height, row 3 giving 174, so that kaydir() has a base
        // until the view reports its real offset.
        m_sutun.kaydirma
            = std::clamp(double(satir) * satirYuksekligi, 0.0, std::max(0.0, m_sutun.icerik - m_sutun.yukseklik));
        Q_EMIT satiraKaydir(satir);
    });
}

// --- Days ---------------------------------------------------------------------------------

QDateTime RehberPaneli::gunBasi(const QDateTime &an)
{
    return QDateTime(an.toLocalTime().date(), QTime(0, 0));
}

QList<QDateTime> RehberPaneli::gunler() const
{
    const QDateTime t0 = gunBasi(Saat::simdi());
    QList<QDateTime> liste;
    for (const Program &p : m_tumAkis) {
        if (p.son <= t0)
            continue;
        // A programme running over midnight into today belongs to today: 23:30 to 00:30 is filed
        // under today's midnight, not yesterday's.
        const QDateTime g = gunBasi(p.bas < t0 ? t0 : p.bas);
        if (!liste.contains(g))
            liste.append(g);
    }
    std::sort(liste.begin(), liste.end());
    // Cut only after sorting, so the earliest days are the ones kept.
    if (liste.size() > gunSiniri)
        liste.resize(gunSiniri);
    return liste;
}

QList<Program> RehberPaneli::gunProgramlari(const QDateTime &gun) const
{
    // The next day's midnight, not 24 hours on: a day with a clock change
    // has 23 or 25 of them.
    const QDateTime ertesi = gunBasi(gun).addDays(1);
    QList<Program> liste;
    for (const Program &p : m_tumAkis) {
        // Tests overlap, so a programme that crosses midnight is listed on both days. The given
        // day must be a midnight, as gunler() returns.
        if (p.son > gun && p.bas < ertesi)
            liste.append(p);
    }
    return liste;
}

QString RehberPaneli::gunAdi(const QDateTime &gun)
{
    // Calendar days, so a day with a clock change is still "Yarın".
    const qint64 n = gunBasi(Saat::simdi()).date().daysTo(gun.toLocalTime().date());
    if (n == 0)
        return dil(u"Bugün"_s);
    if (n == 1)
        return dil(u"Yarın"_s);
    static const QString aylar[] = {u"Ocak"_s,   u"Şubat"_s,   u"Mart"_s,  u"Nisan"_s, u"Mayıs"_s, u"Haziran"_s,
                                    u"Temmuz"_s, u"Ağustos"_s, u"Eylül"_s, u"Ekim"_s,  u"Kasım"_s, u"Aralık"_s};
    static const QString gunAdlari[]
        = {u"Pazartesi"_s, u"Salı"_s, u"Çarşamba"_s, u"Perşembe"_s, u"Cuma"_s, u"Cumartesi"_s, u"Pazar"_s};
    const QDate t = gun.toLocalTime().date();
    // Qt counts months and weekdays from 1, with Monday first, hence the - 1 on both. The result
    // reads like "5 Mart Çarşamba".
    return QString::number(t.day()) + u' ' + dil(aylar[t.month() - 1]) + u' ' + dil(gunAdlari[t.dayOfWeek() - 1]);
}

int RehberPaneli::gun() const
{
    const int n = int(gunler().size());
    // The stored index may exceed the list when days drop out, so it is limited on reading and
    // left unchanged.
    return n == 0 ? 0 : std::clamp(m_gun, 0, n - 1);
}

QStringList RehberPaneli::gunAdlari() const
{
    QStringList adlar;
    for (const QDateTime &g : gunler())
        adlar << gunAdi(g);
    return adlar;
}

QVariantList RehberPaneli::satirlar() const
{
    const QList<QDateTime> g = gunler();
    if (g.isEmpty())
        return {};
    const QDateTime simdi = Saat::simdi();
    QVariantList liste;
    for (const Program &p : gunProgramlari(g[gun()])) {
        // The end is exclusive: at 21:00 sharp a programme ending then is past and the one
        // starting then is current.
        const bool suan = p.bas <= simdi && p.son > simdi;
        const QString zaman = saatDakika(p.bas) + u" – "_s + saatDakika(p.son);
        liste << QVariantMap{{u"saat"_s, zaman},
                             {u"baslik"_s, p.baslik},
                             {u"aciklama"_s, p.aciklama},
                             {u"simdi"_s, suan},
                             {u"gecmis"_s, p.son <= simdi},
                             {u"ilerleme"_s, suan && p.bas.secsTo(p.son) >= 1 ? ilerleme(p, simdi) : -1.0}};
    }
    return liste;
}

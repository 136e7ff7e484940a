// The live TV screen's guide: the now-and-next lines of the info box, the
// clock, and the guide panel with its days.
#include "canli.h"

#include "dil.h"
#include "epg.h"
#include "saat.h"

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
    const qint64 sure = p.bas.secsTo(p.son);
    // Guards the division below. A programme from 20:00 to 21:00 seen at 20:15 gives 900 / 3600 =
    // 0.25, and the clamp keeps one that has not begun at 0.
    if (sure < 1)
        return 0;
    return std::clamp(double(p.bas.secsTo(simdi)) / double(sure), 0.0, 1.0);
}

} // namespace

QString CanliEkran::saat() const
{
    return saatDakika(Saat::simdi());
}

// Walks the short guide in its stored order and takes the first programme that is not over as the
// current one and its neighbour as the next, so the list has to be in time order. In a gap between
// programmes the one found still lies ahead, with its progress at 0.
QVariantMap CanliEkran::simdiSonra() const
{
    const QDateTime simdi = Saat::simdi();
    for (qsizetype i = 0; i < m_kisaAkis.size(); ++i) {
        const Program &p = m_kisaAkis[i];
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

// --- Guide panel ------------------------------------------------------------------------

void CanliEkran::_akisAc()
{
    if (!m_oynayan) {
        bildir(dil(u"Önce bir kanal açın"_s));
        return;
    }
    // The same command opens and closes the panel.
    if (m_akisAcik) {
        akisKapat();
        return;
    }
    m_akisAcik = true;
    m_akisGun = 0;
    Q_EMIT akisDegisti();
    // The load gets its own copy of the channel and runs on after this returns, so the panel is
    // already open while the guide is on its way.
    _akisYukle(*m_oynayan);
}

void CanliEkran::akisKapat()
{
    if (!m_akisAcik)
        return;
    m_akisAcik = false;
    Q_EMIT akisDegisti();
}

// Takes the channel by value: a zap during the wait replaces m_oynayan, and a reference to it
// would then name the new channel. The old programmes are cleared before the wait so that they are
// not shown under another channel's name.
QCoro::Task<> CanliEkran::_akisYukle(Kanal k)
{
    m_akisYukleniyor = true;
    m_tumAkis.clear();
    m_akisGun = 0;
    Q_EMIT akisDegisti();
    // The screen can be destroyed while the guide loads; after the wait its members are reached
    // only through this pointer.
    QPointer<CanliEkran> ben = this;
    QList<Program> akis = co_await Epg::ortak().tum(k);
    if (!ben || !ben->_gosteriliyor() || !ben->m_oynayan || ben->m_oynayan->sid != k.sid)
        co_return; // another channel plays: its own load is on the way
    ben->m_tumAkis = std::move(akis);
    ben->m_akisYukleniyor = false;
    Q_EMIT ben->akisDegisti();
    ben->_akisSimdiyeKaydir();
}

// Steps through the days without wrapping: with 3 days and the last one (2) selected, a step of +1
// clamps back to 2 and no change is signalled. The list is scrolled even then.
void CanliEkran::_akisGunDegis(int adim)
{
    const int n = int(_akisGunleri().size());
    if (n == 0)
        return;
    const int yeni = std::clamp(m_akisGun + adim, 0, n - 1);
    if (yeni != m_akisGun) {
        m_akisGun = yeni;
        Q_EMIT akisDegisti();
    }
    _akisSimdiyeKaydir();
}

// Unlike stepping, an index outside the current days is ignored, not clamped.
void CanliEkran::akisGunSec(int gun)
{
    if (gun < 0 || gun >= _akisGunleri().size())
        return;
    m_akisGun = gun;
    Q_EMIT akisDegisti();
    _akisSimdiyeKaydir();
}

void CanliEkran::_akisSimdiyeKaydir()
{
    // After the view has laid out the day's rows.
    QTimer::singleShot(0, this, [this] {
        if (m_sutunlar[2].yukseklik <= 0)
            return; // the list is not laid out
        const QList<QDateTime> gunler = _akisGunleri();
        int satir = 0;
        // Only the first day is searched for the current programme; later days start at their top
        // row. If the guide begins after today, its first programme already ends in the future and
        // the row stays 0.
        if (!gunler.isEmpty() && m_akisGun == 0) {
            // One programme of context above the current one.
            const QList<Program> programlar = _akisGunProgramlari(gunler.first());
            const QDateTime simdi = Saat::simdi();
            for (int i = 0; i < programlar.size(); ++i) {
                if (programlar[i].son > simdi) {
                    satir = std::max(0, i - 1);
                    break;
                }
            }
        }
        m_sutunlar[2].kaydirma = std::clamp(double(satir) * akisSatirYuksekligi, 0.0,
                                            std::max(0.0, m_sutunlar[2].icerik - m_sutunlar[2].yukseklik));
        Q_EMIT akisSatirinaKaydir(satir);
    });
}

QDateTime CanliEkran::_gunBasi(const QDateTime &an)
{
    return QDateTime(an.toLocalTime().date(), QTime(0, 0));
}

// Derives the days from the loaded programmes and the clock at each call, so a day drops out once
// midnight has passed. Days without a programme starting in them get no entry, except today, which
// also counts one still running from yesterday.
QList<QDateTime> CanliEkran::_akisGunleri() const
{
    const QDateTime t0 = _gunBasi(Saat::simdi());
    QList<QDateTime> gunler;
    for (const Program &p : m_tumAkis) {
        if (p.son <= t0)
            continue;
        // A programme from 23:30 yesterday to 00:30 today is filed under today, so yesterday does
        // not appear as a day.
        const QDateTime gun = _gunBasi(p.bas < t0 ? t0 : p.bas);
        if (!gunler.contains(gun))
            gunler.append(gun);
    }
    std::sort(gunler.begin(), gunler.end());
    // Cut after sorting, so that the nearest days are the ones kept.
    if (gunler.size() > akisGunSiniri)
        gunler.resize(akisGunSiniri);
    return gunler;
}

QList<Program> CanliEkran::_akisGunProgramlari(const QDateTime &gun) const
{
    // The next day's midnight, not 24 hours on: a day with a clock change
    // has 23 or 25 of them.
    const QDateTime ertesi = _gunBasi(gun).addDays(1);
    QList<Program> liste;
    for (const Program &p : m_tumAkis) {
        // Tests for overlap, not for the start: a programme from 23:30 to 00:30 is listed in both
        // days, while one ending exactly at midnight stays out of the next.
        if (p.son > gun && p.bas < ertesi)
            liste.append(p);
    }
    return liste;
}

QString CanliEkran::_gunAdi(const QDateTime &gun)
{
    // Calendar days, so a day with a clock change is still "Yarın".
    const qint64 n = _gunBasi(Saat::simdi()).date().daysTo(gun.toLocalTime().date());
    if (n == 0)
        return dil(u"Bugün"_s);
    if (n == 1)
        return dil(u"Yarın"_s);
    static const QString aylar[] = {u"Ocak"_s, u"Şubat"_s, u"Mart"_s,  u"Nisan"_s,  u"Mayıs"_s,  u"Haziran"_s,
                                    u"Temmuz"_s, u"Ağustos"_s, u"Eylül"_s, u"Ekim"_s, u"Kasım"_s, u"Aralık"_s};
    static const QString gunler[] = {u"Pazartesi"_s, u"Salı"_s,      u"Çarşamba"_s, u"Perşembe"_s,
                                     u"Cuma"_s,      u"Cumartesi"_s, u"Pazar"_s};
    const QDate t = gun.toLocalTime().date();
    // Qt counts months and weekdays from 1, with Monday as 1, hence the - 1: a Monday, 3 March,
    // reads aylar[2] and gunler[0].
    return QString::number(t.day()) + u' ' + dil(aylar[t.month() - 1]) + u' ' + dil(gunler[t.dayOfWeek() - 1]);
}

// The stored index can outlive its day when the list shrinks at midnight or a new guide loads, so
// it is clamped on reading; 0 also stands for an empty guide.
int CanliEkran::akisGunSecili() const
{
    const int n = int(_akisGunleri().size());
    return n == 0 ? 0 : std::clamp(m_akisGun, 0, n - 1);
}

// Same order as _akisGunleri, so a position in this list is a valid argument for akisGunSec.
QStringList CanliEkran::akisGunAdlari() const
{
    QStringList adlar;
    for (const QDateTime &g : _akisGunleri())
        adlar << _gunAdi(g);
    return adlar;
}

QVariantList CanliEkran::akisSatirlari() const
{
    const QList<QDateTime> gunler = _akisGunleri();
    if (gunler.isEmpty())
        return {};
    const QDateTime simdi = Saat::simdi();
    QVariantList satirlar;
    for (const Program &p : _akisGunProgramlari(gunler[akisGunSecili()])) {
        // The start is included and the end is not, so of two back-to-back programmes only the
        // later is current at the moment they meet.
        const bool suan = p.bas <= simdi && p.son > simdi;
        const QString zaman = saatDakika(p.bas) + u" – "_s + saatDakika(p.son);
        // A progress of -1 marks a row that is not running, or is shorter than a second, and sets
        // it apart from one that has just begun at 0.
        satirlar << QVariantMap{{u"saat"_s, zaman},
                                {u"baslik"_s, p.baslik},
                                {u"aciklama"_s, p.aciklama},
                                {u"simdi"_s, suan},
                                {u"gecmis"_s, p.son <= simdi},
                                {u"ilerleme"_s, suan && p.bas.secsTo(p.son) >= 1 ? ilerleme(p, simdi) : -1.0}};
    }
    return satirlar;
}

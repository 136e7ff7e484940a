/*
 * Runs the update check and the download as two coroutines that keep their state in the panel's
 * members and announce changes through `degisti`; the getters turn that state into text and a
 * progress share. A check must have found a version before a download can start. The panel can be
 * deleted while either coroutine is suspended, so after a wait they reach it only through a
 * guarded pointer. The free functions at the end put the same panel in a dialog on the screen
 * stack.
 */
#include "guncelle_paneli.h"

#include "dil.h"
#include "gezgin.h"
#include "gizle.h"
#include "guncelleme.h"
#include "panel.h"

#include <cmath>

using namespace Qt::StringLiterals;

GuncellePaneli::GuncellePaneli(QObject *ust)
    : QObject(ust)
{
    denetle();
}

// Defined here because the header only forward-declares `YeniSurum`, and `unique_ptr` needs the
// complete type to delete it.
GuncellePaneli::~GuncellePaneli() = default;

QString GuncellePaneli::kuruluSurum() const
{
    return dil(u"Kurulu sürüm: {0}"_s, QString::fromLatin1(Panel::surum));
}

bool GuncellePaneli::yeniVar() const
{
    return bool(m_yeni);
}

QString GuncellePaneli::indirEtiketi() const
{
    if (!m_yeni)
        return {};
    constexpr qint64 mb = 1024 * 1024;
    // Sizes under 1 MB, unknown ones included, are left out; 1,572,864 bytes is 1.5 and rounds to
    // " (2 MB)".
    const QString boyut = m_yeni->boyut >= mb
        ? u" ("_s + QString::number(std::llround(double(m_yeni->boyut) / double(mb))) + u" MB)"_s
        : QString();
    return dil(u"İndir ve kur {0}{1}"_s, m_yeni->surum, boyut);
}

double GuncellePaneli::ilerleme() const
{
    if (!m_indirme)
        return 0;
    if (m_indirme->toplam <= 0)
        return -1;
    // Capped at 1 in case more bytes arrive than the total announced.
    return std::min(1.0, double(m_indirme->alinan) / double(m_indirme->toplam));
}

QString GuncellePaneli::ilerlemeMetni() const
{
    if (m_indirme && m_indirme->toplam <= 0) {
        // No size to measure against: what has arrived, in megabytes.
        const double mb = double(m_indirme->alinan) / (1024.0 * 1024.0);
        return dil(u"İndiriliyor… {0} MB"_s, QString::number(mb, 'f', 1));
    }
    // A share of 0.256 reads as 26; the branch above has already taken the -1 case.
    return dil(u"İndiriliyor… %{0}"_s, std::lround(ilerleme() * 100));
}

void GuncellePaneli::denetle()
{
    if (!m_denetleniyor)
        denetleGorevi();
}

void GuncellePaneli::indirKur()
{
    indirKurGorevi();
}

QCoro::Task<> GuncellePaneli::denetleGorevi()
{
    QPointer<GuncellePaneli> ben = this;
    m_denetleniyor = true;
    m_mesaj.clear();
    // Withdraws the earlier offer, so no download can start until this check finds a version
    // again.
    m_yeni.reset();
    Q_EMIT degisti();

    std::optional<YeniSurum> sonuc;
    // Kept apart from `sonuc`, whose empty state means up to date.
    bool basarisiz = false;
    try {
        sonuc = co_await Guncelleme::denetle();
    } catch (const std::exception &) {
        basarisiz = true; // the failure's own text is not shown here
    }
    if (!ben)
        co_return;
    if (basarisiz) {
        ben->m_mesaj = dil(u"Denetlenemedi: güncelleme sunucusuna ulaşılamadı."_s);
    } else if (sonuc) {
        ben->m_yeni = std::make_unique<YeniSurum>(*sonuc);
        ben->m_mesaj = dil(u"Yeni sürüm var: {0}"_s, sonuc->surum);
    } else {
        ben->m_mesaj = dil(u"Uygulama güncel ({0})."_s, QString::fromLatin1(Panel::surum));
    }
    ben->m_mesaj = Gizle::metin(ben->m_mesaj);
    ben->m_denetleniyor = false;
    Q_EMIT ben->degisti();
}

QCoro::Task<> GuncellePaneli::indirKurGorevi()
{
    if (!m_yeni || m_indirme)
        co_return;
    QPointer<GuncellePaneli> ben = this;
    // A copy, since a check started during the download resets `m_yeni`.
    const YeniSurum surum = *m_yeni;
    // Set before the first wait, so a second call returns early; a negative size becomes 0, not
    // known.
    m_indirme = Indirme{0, std::max<qint64>(surum.boyut, 0)};
    Q_EMIT degisti();
    // A named callback, not a lambda written into the call: GCC 12 destroys
    // a temporary closure in a coroutine call's arguments twice, and this
    // one holds a guarded pointer whose count would go once too often.
    const auto ilerleme = [ben](qint64 alinan, qint64 toplam) {
        if (ben) {
            ben->m_indirme = Indirme{alinan, toplam};
            Q_EMIT ben->degisti();
        }
    };
    try {
        const QString dosya = co_await Guncelleme::indir(surum, ilerleme);
        if (ben) {
            ben->m_mesaj = dil(u"İndirildi. Açılan pencerede uygulamayı Programlar'a sürükleyin."_s);
            Q_EMIT ben->degisti();
        }
        // Reached even when the panel is gone; only the messages depend on it.
        co_await Guncelleme::kur(dosya);
    } catch (const std::exception &e) {
        if (ben) {
            QString metin = QString::fromUtf8(e.what());
            if (metin.startsWith(u"Exception: "_s))
                metin = metin.mid(11);
            ben->m_mesaj = Gizle::metin(metin);
        }
    }
    // Success and failure both end here, which allows another attempt.
    if (ben) {
        ben->m_indirme.reset();
        Q_EMIT ben->degisti();
    }
}

GuncellemeDiyalogu::GuncellemeDiyalogu(QObject *ust)
    : Diyalog(ust)
    , m_panel(new GuncellePaneli(this))
{}

QCoro::Task<> guncellemePenceresi(Ekran *)
{
    co_await Gezgin::ortak().diyalog(new GuncellemeDiyalogu);
}

QCoro::Task<> otomatikGuncellemeDenetle(Ekran *cagiran)
{
    static bool denendi = false; // once per run, also for a rebuilt home screen
    if (denendi)
        co_return;
    // Set before the wait, so a failed check also uses up the run's one try.
    denendi = true;
    QPointer<Ekran> ekran = cagiran;
    std::optional<YeniSurum> sonuc;
    try {
        sonuc = co_await Guncelleme::denetle();
    } catch (const std::exception &) {
        co_return;
    }
    // The screen may have been deleted or taken off the stack during the check.
    if (sonuc && ekran && Gezgin::ortak().yiginda(ekran.data()))
        co_await guncellemePenceresi(ekran.data());
}

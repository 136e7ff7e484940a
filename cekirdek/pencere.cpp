#include "pencere.h"

#include "bitis.h"
#include "gunluk.h"

#include <QCoroTimer>

// One queue step's completion, which the next step and the requester wait for.
struct Pencere::Adim : Bitis {};

QCoro::Task<> Pencere::_bitisi(std::shared_ptr<Adim> adim)
{
    co_await *adim;
}

Pencere::Pencere()
    : m_uyku([](std::chrono::milliseconds ms) { return QCoro::sleepFor(ms); })
    , m_sira(std::make_shared<Adim>())
{
    m_sira->bitir(); // the queue starts as an already finished step
}

Pencere &Pencere::ortak()
{
    static Pencere p;
    return p;
}

void Pencere::uykuAyarla(Uyku uyku)
{
    m_uyku = uyku ? std::move(uyku) : [](std::chrono::milliseconds ms) { return QCoro::sleepFor(ms); };
}

QCoro::Task<> Pencere::tamEkran(bool acik)
{
    m_tam = acik;
    auto bu = std::make_shared<Adim>();
    auto onceki = std::exchange(m_sira, bu);
    _calistir(std::move(onceki), bu); // runs on its own; the queue keeps it going
    return _bitisi(std::move(bu));
}

QCoro::Task<> Pencere::_calistir(std::shared_ptr<Adim> onceki, std::shared_ptr<Adim> bu)
{
    co_await *onceki;
    try {
        co_await _uygula();
    } catch (const std::exception &e) {
        // One failed change must not block the later ones.
        qCWarning(lcPencere) << "tam ekran değişikliği başarısız:" << e.what();
    } catch (...) {
        qCWarning(lcPencere) << "tam ekran değişikliği başarısız";
    }
    bu->bitir();
}

QCoro::Task<bool> Pencere::tamMi()
{
    if (!m_arayuz)
        co_return false;
    co_return co_await m_arayuz->tamEkranMi();
}

QCoro::Task<> Pencere::_uygula()
{
    PencereArayuzu *p = m_arayuz;
    if (!p)
        co_return;
    // The newest request, not the one that queued this step: when several
    // are queued, the first applies the latest and the rest find nothing to do.
    const bool hedef = m_tam;
    if (co_await p->tamEkranMi() == hedef)
        co_return;
    if (hedef) {
        m_buyuktu = co_await p->buyukMu();
        if (m_buyuktu) {
            co_await p->buyutmeyiBirak();
            co_await _bekle(false);
        }
        co_await p->tamEkranYap(true);
    } else {
        co_await p->tamEkranYap(false);
        if (m_buyuktu) {
            m_buyuktu = false;
            co_await p->buyut();
            co_await _bekle(true);
        }
    }
}

QCoro::Task<> Pencere::_bekle(bool hedef)
{
    PencereArayuzu *p = m_arayuz;
    bool durum = co_await p->buyukMu();
    for (int i = 0; i < denemeSiniri && durum != hedef; ++i) {
        co_await m_uyku(denemeAraligi);
        durum = co_await p->buyukMu();
    }
    // A little more, whether or not the state was seen: the window manager
    // reports the state before it has finished redrawing.
    co_await m_uyku(sonBekleme);
}

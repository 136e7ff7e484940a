/*
 * Keeps fault rules in the order they were added and gives a request the first one that matches,
 * counting down those with a limit. One mutex guards the list and the id counter, and callers
 * receive copies, so no reference into the list outlives the lock.
 */
#include "ariza.h"

#include <array>
#include <utility>

namespace sunucu {

namespace {
const std::array<std::pair<const char *, ArizaTuru>, 8> adlar = {{
    {"gecikme", ArizaTuru::Gecikme},
    {"durum", ArizaTuru::Durum},
    {"cop", ArizaTuru::Cop},
    {"kesik", ArizaTuru::Kesik},
    {"kopar", ArizaTuru::Kopar},
    {"takil", ArizaTuru::Takil},
    {"yavas", ArizaTuru::Yavas},
    {"yanlis_tur", ArizaTuru::YanlisTur},
}};
} // namespace

std::optional<ArizaTuru> arizaTuru(const std::string &ad)
{
    for (const auto &[a, t] : adlar)
        if (ad == a)
            return t;
    return std::nullopt;
}

std::string arizaAdi(ArizaTuru t)
{
    for (const auto &[a, tt] : adlar)
        if (t == tt)
            return a;
    return "?";
}

std::int64_t Arizalar::ekle(Ariza a)
{
    // Compiled before the lock and the new id, so a bad pattern throws with nothing changed.
    std::regex r(a.desen, std::regex::ECMAScript);
    std::lock_guard k(m_kilit);
    a.id = ++m_sonId;
    m_kurallar.push_back({a, std::move(r)});
    return a.id;
}

bool Arizalar::sil(std::int64_t id)
{
    std::lock_guard k(m_kilit);
    for (auto i = m_kurallar.begin(); i != m_kurallar.end(); ++i)
        if (i->ariza.id == id) {
            m_kurallar.erase(i);
            return true;
        }
    return false;
}

void Arizalar::temizle()
{
    std::lock_guard k(m_kilit);
    m_kurallar.clear();
}

std::vector<Ariza> Arizalar::liste() const
{
    std::lock_guard k(m_kilit);
    std::vector<Ariza> l;
    for (const auto &k : m_kurallar)
        l.push_back(k.ariza);
    return l;
}

std::optional<Ariza> Arizalar::eslesen(const std::string &hedef)
{
    std::lock_guard k(m_kilit);
    for (auto i = m_kurallar.begin(); i != m_kurallar.end(); ++i) {
        // The pattern may match anywhere in the target; anchor it to match the whole.
        if (!std::regex_search(hedef, i->desen))
            continue;
        Ariza a = i->ariza;
        // With kalan 2, the first match leaves 1 and the second erases the rule; 0 is never
        // decremented. The copy keeps the count from before this use.
        if (i->ariza.kalan > 0 && --i->ariza.kalan == 0)
            m_kurallar.erase(i);
        return a;
    }
    return std::nullopt;
}

} // namespace sunucu

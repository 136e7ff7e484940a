#include "ariza.h"

#include <array>
#include <utility>

namespace sunucu {

namespace {
const std::array<std::pair<const char *, ArizaTuru>, 8> _adlar = {{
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
    for (const auto &[a, t] : _adlar)
        if (ad == a)
            return t;
    return std::nullopt;
}

std::string arizaAdi(ArizaTuru t)
{
    for (const auto &[a, tt] : _adlar)
        if (t == tt)
            return a;
    return "?";
}

std::int64_t Arizalar::ekle(Ariza a)
{
    std::regex r(a.desen, std::regex::ECMAScript);
    std::lock_guard k(_kilit);
    a.id = ++_sonId;
    _kurallar.push_back({a, std::move(r)});
    return a.id;
}

bool Arizalar::sil(std::int64_t id)
{
    std::lock_guard k(_kilit);
    for (auto i = _kurallar.begin(); i != _kurallar.end(); ++i)
        if (i->ariza.id == id) {
            _kurallar.erase(i);
            return true;
        }
    return false;
}

void Arizalar::temizle()
{
    std::lock_guard k(_kilit);
    _kurallar.clear();
}

std::vector<Ariza> Arizalar::liste() const
{
    std::lock_guard k(_kilit);
    std::vector<Ariza> l;
    for (const auto &k : _kurallar)
        l.push_back(k.ariza);
    return l;
}

std::optional<Ariza> Arizalar::eslesen(const std::string &hedef)
{
    std::lock_guard k(_kilit);
    for (auto i = _kurallar.begin(); i != _kurallar.end(); ++i) {
        if (!std::regex_search(hedef, i->desen))
            continue;
        Ariza a = i->ariza;
        if (i->ariza.kalan > 0 && --i->ariza.kalan == 0)
            _kurallar.erase(i);
        return a;
    }
    return std::nullopt;
}

} // namespace sunucu

#pragma once
// Fault injection for the client's tests: rules keyed by a pattern on the
// request target (path and query), each one-shot, N-shot or in force until
// cleared. The HTTP layer asks for the rule of each request and acts it out.
#include <cstdint>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace sunucu {

enum class ArizaTuru {
    Gecikme,   // wait `deger` ms, then answer normally
    Durum,     // answer with status `deger` (and `govde`, if given)
    Cop,       // status 200 with a body of garbage bytes
    Kesik,     // the real answer cut after `deger` bytes (half when 0), connection closed
    Kopar,     // the connection is dropped before any answer
    Takil,     // `deger` bytes of the real answer, then the connection stays open with no data
    Yavas,     // the real answer trickles at `deger` bytes a second
    YanlisTur, // valid JSON of the other kind (object for array and the reverse), or `govde`
};

struct Ariza {
    std::int64_t id = 0;
    std::string desen;
    ArizaTuru tur = ArizaTuru::Durum;
    std::int64_t deger = 0;
    std::string govde;
    int kalan = 1; // answers left; 0 means until cleared
};

std::optional<ArizaTuru> arizaTuru(const std::string &ad);
std::string arizaAdi(ArizaTuru t);

class Arizalar
{
public:
    // Throws std::regex_error for a bad pattern.
    std::int64_t ekle(Ariza a);
    bool sil(std::int64_t id);
    void temizle();
    std::vector<Ariza> liste() const;

    // The first rule that matches the target; a one-shot rule is used up.
    std::optional<Ariza> eslesen(const std::string &hedef);

private:
    struct Kural {
        Ariza ariza;
        std::regex desen;
    };
    mutable std::mutex m_kilit;
    std::vector<Kural> m_kurallar;
    std::int64_t m_sonId = 0;
};

} // namespace sunucu

#pragma once

#include <QString>

#include <functional>

// What a player screen offers the desktop's media controls (the keyboard's
// media keys, the desktop's player panel): what plays and the commands it
// takes. The desktop side listens with medyaDinle and reads medya()
// again after each notice; the screen only tells it that something changed.
class MedyaKumandasi
{
public:
    enum class MedyaDurumu { Durdu, Oynuyor, Duraklatildi };
    enum class MedyaKomutu { OynatDuraklat, Oynat, Duraklat, Durdur, Sonraki, Onceki };

    struct Medya {
        MedyaDurumu durum = MedyaDurumu::Durdu;
        QString kimlik;       // what plays, the same while it plays (a channel's id, an item's key)
        QString baslik;       // the programme on air, the film or the episode
        QString kaynak;       // the channel's, series' or station's name
        QString resim;        // artwork address, "" when none; never one that carries a secret
        qint64 uzunlukMs = 0; // 0 when unknown or live
        bool sonrakiVar = false;
        bool oncekiVar = false;
        double ses = -1; // 0..1; below 0 when the player has no volume yet

        friend bool operator==(const Medya &, const Medya &) = default;
    };

    MedyaKumandasi() = default;
    MedyaKumandasi(const MedyaKumandasi &) = delete;
    MedyaKumandasi &operator=(const MedyaKumandasi &) = delete;
    virtual ~MedyaKumandasi()
    {
        if (m_gidiyor)
            m_gidiyor();
    }

    virtual Medya medya() const = 0;
    virtual void medyaIstegi(MedyaKomutu komut) = 0;
    // A volume from the desktop, 0..1.
    virtual void medyaSesi(double ses) { (void)ses; }

    // One listener at a time: `degisti` after every change of medya(),
    // `gidiyor` when this player is being destroyed (no call back into it then).
    void medyaDinle(std::function<void()> degisti, std::function<void()> gidiyor)
    {
        m_degisti = std::move(degisti);
        m_gidiyor = std::move(gidiyor);
    }
    void medyaDinlemeyiBirak() { medyaDinle({}, {}); }

protected:
    void medyaDegisti() const
    {
        if (m_degisti)
            m_degisti();
    }

private:
    std::function<void()> m_degisti;
    std::function<void()> m_gidiyor;
};

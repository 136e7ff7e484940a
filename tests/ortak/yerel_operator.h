#pragma once
// Starts the local operator (panel and stream server) for an integration
// test: a private data folder, a free port, waits until it accepts requests,
// and kills it when the object goes. The admin helpers set and clear fault
// rules, post operator messages, register devices and publish versions.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>

// Facts of the demo catalogue (seed-independent) that tests can rely on.
namespace DemoKatalog {
inline constexpr int tvKanalSayisi = 40; // stream ids 1..40
inline constexpr int radyoSayisi = 8;    // stream ids 41..48, category "6" (radio only)
inline constexpr int gecmeliKanal = 3;   // interlaced MPEG-2
inline constexpr int ikiDilliKanal = 4;  // audio "tur" and "eng"
inline constexpr int ilkRadyo = 41;
inline constexpr int yalnizPanelRehberli = 6;        // no guide on the stream server, one on the panel
inline constexpr int rehbersizKanal = 13;            // no guide anywhere
inline constexpr const char *yetiskinKategori = "5"; // "Yetişkin +18"
inline constexpr int filmSayisi = 60;                // ids 5001..5060
inline constexpr int ozelFilm = 5001;                // mkv, 90 s, two audio tracks, a subtitle track
inline constexpr int film = 5002;                    // mp4, 120 s
inline constexpr int diziSayisi = 12;                // ids 8001..8012; episodes 60 s
inline constexpr int onuncuSezonluDizi = 8002;       // seasons 1, 2, (3, 4,) 10
} // namespace DemoKatalog

class YerelOperator : public QObject
{
    Q_OBJECT
public:
    enum class Mod { Demo, Kayitli };
    Q_ENUM(Mod)

    struct Secenekler {
        Mod mod = Mod::Demo;
        quint64 tohum = 1;
        bool buyuk = false; // benchmark scale catalogue
        // The generated media are shared between test runs in the build
        // folder unless a test asks for a private folder.
        bool ozelMedya = false;
    };

    explicit YerelOperator(QObject *ebeveyn = nullptr);
    explicit YerelOperator(const Secenekler &s, QObject *ebeveyn = nullptr);
    ~YerelOperator() override;

    // Starts the operator and waits for it to accept requests. After durdur,
    // it starts again on the same port with the same data.
    bool baslat(int sureMs = 20000);
    bool calisiyor() const;
    void durdur();

    QUrl panelAdresi() const { return m_panel; }
    QString veriDizini() const;
    QString medyaDizini() const { return m_medya; }

    // The stream account every device gets in demo mode.
    QString kullanici();
    QString sifre();

    // Waits until the cached media exist (first run: generated).
    bool medyaBekle(int sureMs = 90000);
    // Waits until the large catalogue's whole lists are built and compressed,
    // as a real server has them ready (before that, the first requests wait
    // for the operator to build them).
    bool katalogBekle(int sureMs = 60000);

    // Fault rules. `tur`: "gecikme", "durum", "cop", "kesik", "kopar",
    // "takil", "yavas", "yanlis_tur"; `desen` is a regular expression on the
    // request target (path and query); `kez` answers, 0 until cleared.
    qint64 arizaEkle(const QString &desen, const QString &tur, qint64 deger = 0, int kez = 1,
                     const QString &govde = {});
    bool arizaSil(qint64 id);
    bool arizalariTemizle();

    qint64 mesajGonder(const QString &mac, const QString &baslik, const QString &metin);
    bool cihazKaydet(const QString &mac, const QString &key, const QString &durum = QStringLiteral("aktif"),
                     const QString &hesap = QStringLiteral("demo"));
    // How the stream server answers for the account: "aktif", "reddedildi"
    // (credentials refused), "suresi_doldu", "yasakli", "devre_disi".
    bool hesapDurumu(const QString &durum, const QString &kullanici = QStringLiteral("demo"));
    bool modSec(Mod m);
    // bicim: "tam", "ozetsiz", "yanlis_ozet", "goreli", "buyuk_harf"; an
    // empty version withdraws the publication.
    QJsonObject surumYayinla(const QString &surum, const QString &bicim = QStringLiteral("tam"),
                             const QString &platform = QStringLiteral("*"));
    QJsonArray olaylar(const QString &mac = {});
    QJsonObject durum();

    // Raw admin exchange: POST with a JSON object body, or GET when `govde`
    // is null. Returns the answer's JSON (null on failure).
    QJsonDocument yonetim(const QString &yol, const QJsonObject *govde);

private:
    // Reads the operator's output lines until one is `bu`; false when it ends
    // or the time runs out first.
    bool _satirBekle(int sureMs, const std::function<bool(const QByteArray &)> &bu);

    Secenekler m_s;
    QProcess m_surec;
    std::unique_ptr<QTemporaryDir> m_gecici;
    QUrl m_panel;
    QString m_medya;
    QByteArray m_cikti;
};

// The live TV screen: its lists, the list panel, the keys and the menus.
// Playback is in canli_oynatma.cpp, the info box and the guide panel in
// canli_akis.cpp.
#include "canli.h"

#include "ayar.h"
#include "ayarlar.h"
#include "dil.h"
#include "duzen.h"
#include "gezgin.h"
#include "menu.h"
#include "metin.h"
#include "oynatici.h"
#include "pencere.h"
#include "veri.h"

#include <QCoroTimer>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcCanli, "tovarin.canli")

// --- Models ---------------------------------------------------------------------

int KategoriModeli::rowCount(const QModelIndex &ust) const
{
    return ust.isValid() ? 0 : int(m_liste.size());
}

QVariant KategoriModeli::data(const QModelIndex &i, int rol) const
{
    if (!i.isValid() || i.row() >= m_liste.size())
        return {};
    const Kategori &k = m_liste[i.row()];
    return rol == AdRolu ? k.ad : rol == IdRolu ? k.id : QVariant();
}

QHash<int, QByteArray> KategoriModeli::roleNames() const
{
    return {{AdRolu, "ad"}, {IdRolu, "katId"}};
}

void KategoriModeli::kur(const QList<Kategori> &liste)
{
    beginResetModel();
    m_liste = liste;
    endResetModel();
}

qsizetype KanalDizisi::sidYeri(const QString &sid) const
{
    for (qsizetype i = 0; i < size(); ++i) {
        if ((*this)[i].sid == sid)
            return i;
    }
    return -1;
}

QList<Kanal> KanalDizisi::liste() const
{
    if (!m_suzgecli)
        return m_liste;
    QList<Kanal> l;
    l.reserve(m_yerler.size());
    for (qsizetype i : m_yerler)
        l.append(m_liste[i]);
    return l;
}

int KanalModeli::rowCount(const QModelIndex &ust) const
{
    return ust.isValid() ? 0 : int(m_liste.size());
}

QVariant KanalModeli::data(const QModelIndex &i, int rol) const
{
    if (!i.isValid() || i.row() >= m_liste.size())
        return {};
    const Kanal &k = m_liste[i.row()];
    switch (rol) {
    case AdRolu:
        return k.ad;
    case SidRolu:
        return k.sid;
    case LogoRolu:
        return k.logo;
    case FavRolu:
        return m_fav.contains(k.sid);
    default:
        return {};
    }
}

QHash<int, QByteArray> KanalModeli::roleNames() const
{
    return {{AdRolu, "ad"}, {SidRolu, "sid"}, {LogoRolu, "logo"}, {FavRolu, "fav"}};
}

void KanalModeli::kur(const KanalDizisi &liste, const QStringList &favoriler)
{
    beginResetModel();
    m_liste = liste;
    m_fav = QSet<QString>(favoriler.cbegin(), favoriler.cend());
    endResetModel();
}

// --- The screen ---------------------------------------------------------------------

CanliEkran::CanliEkran(const QString &kanalSid, const QString &tercihKat, OynaticiUretici uretici,
                       QObject *ust, Uyku uyku)
    : Ekran(ust)
    , m_kanalSid(kanalSid)
    , m_tercihKat(tercihKat)
    , m_uretici(std::move(uretici))
    , m_uyku(uyku ? std::move(uyku) : [](std::chrono::milliseconds ms) { return QCoro::sleepFor(ms); })
{
    const auto kur = [this](QTimer &t, std::chrono::milliseconds aralik, bool tekSefer, auto isleyici) {
        t.setInterval(aralik);
        t.setSingleShot(tekSefer);
        connect(&t, &QTimer::timeout, this, isleyici);
    };
    kur(m_listeZamanlayici, listeSuresi, true, &CanliEkran::listeZamani);
    kur(m_bilgi, bilgiSuresi, true, &CanliEkran::bilgiZamani);
    kur(m_numara, numaraSuresi, true, &CanliEkran::numaraZamani);
    kur(m_goruntu, goruntuAraligi, false, &CanliEkran::goruntuTik);
    kur(m_tazele, tazelemeAraligi, false, &CanliEkran::tazeleTik);
    kur(m_bekci, bekciAraligi, false, &CanliEkran::bekciTik);
    kur(m_tiklama, tiklamaSuresi, true, &CanliEkran::_videoTiklandi);
    connect(this, &Ekran::kapandi, this, &CanliEkran::_kapat);
    _medyaBagla();

    _baslat();
}

CanliEkran::~CanliEkran()
{
    if (!m_kapandi)
        _kapat();
}

void CanliEkran::_baslat()
{
    _kategorileriKur();

    const bool kanalIstendi = !m_kanalSid.isEmpty();
    const std::optional<QString> gosterilecek = kanalIstendi ? std::optional(m_kanalSid) : Duzen::ortak().sonKanal;
    bool oynadi = false;
    if (gosterilecek && _konumla(*gosterilecek, kanalIstendi ? std::optional(m_tercihKat) : std::nullopt)) {
        _oynat();
        oynadi = true;
    }
    if (!oynadi) {
        // The first list, in the user's order, that has something in it.
        const QList<Kanal> gorunur = Veri::ortak().gorunurKanallar();
        for (int i = 0; i < m_katListesi.size(); ++i) {
            if (!Duzen::ortak().kanallar(m_katListesi[i].id, gorunur).isEmpty()) {
                m_katIndeks = i;
                break;
            }
        }
        m_kanalIndeks = 0;
        _kanallariKur();
        if (!m_kanalListesi.isEmpty())
            _oynat();
    }
    if (kanalIstendi)
        m_tamEkranda = true; // the view only; the window keeps its own state

    m_tazele.start();
    _kopmaKorumasiKur();
    _gorunurYap();
    _listeUyandir();
}

void CanliEkran::_kapat()
{
    if (m_kapandi)
        return;
    m_kapandi = true;
    for (QTimer *t : {&m_numara, &m_bilgi, &m_goruntu, &m_tazele, &m_listeZamanlayici, &m_bekci, &m_tiklama})
        t->stop();
    disconnect(m_bitisAboneligi);
    disconnect(m_hataAboneligi);
    if (m_orgu)
        m_orgu->birak();
    if (m_oynatici) {
        // Silence at once; the engine itself goes with the view, which may
        // still be fading out.
        m_oynatici->durdur();
        m_oynatici->deleteLater();
    }
    // Leaving the live screen always leaves the window's full screen.
    Pencere::ortak().tamEkran(false);
}

// --- Lists --------------------------------------------------------------------------

const Kategori &CanliEkran::_kat() const
{
    return m_katListesi[std::clamp(m_katIndeks, 0, int(m_katListesi.size()) - 1)];
}

void CanliEkran::_kategorileriKur()
{
    std::optional<QString> onceki;
    if (!m_katListesi.isEmpty())
        onceki = _kat().id;

    m_katListesi = Duzen::ortak().kategoriler(Veri::ortak().tvKategoriler());
    if (m_katListesi.isEmpty())
        m_katListesi = {{Duzen::favori, dil(u"Favoriler"_s)}};

    int yer = -1;
    if (onceki) {
        for (int i = 0; i < m_katListesi.size(); ++i) {
            if (m_katListesi[i].id == *onceki) {
                yer = i;
                break;
            }
        }
    }
    m_katIndeks = yer >= 0 ? yer : std::clamp(m_katIndeks, 0, int(m_katListesi.size()) - 1);
    m_kategoriModeli.kur(m_katListesi);
    _tumTabaniniBirak(); // hidden categories and the adult setting shape the list of all channels
    _kanallariKur();
}

void CanliEkran::_kanallariKur()
{
    const Kategori &kat = _kat();
    const Duzen &duzen = Duzen::ortak();
    const Veri &veri = Veri::ortak();
    if (kat.id == Duzen::tumu) {
        if (!m_tumGecerli) {
            m_tumTaban = duzen.kanallar(Duzen::tumu, veri.gorunurKanallar());
            m_tumKatlanmis.clear();
            m_tumGecerli = true;
        }
        if (m_sorgu.isEmpty()) {
            m_kanalListesi = m_tumTaban;
        } else {
            // Names are folded once, at the first query, not at every keystroke.
            if (m_tumKatlanmis.size() != m_tumTaban.size()) {
                m_tumKatlanmis.clear();
                m_tumKatlanmis.reserve(m_tumTaban.size());
                for (const Kanal &k : std::as_const(m_tumTaban))
                    m_tumKatlanmis.append(Metin::aramaKatla(k.ad));
            }
            // A query that extends the previous one only narrows its matches.
            const QString aranan = Metin::aramaKatla(m_sorgu);
            QList<qsizetype> eslesen;
            if (!m_sonAranan.isEmpty() && aranan.contains(m_sonAranan)) {
                for (qsizetype i : std::as_const(m_eslesen)) {
                    if (m_tumKatlanmis[i].contains(aranan))
                        eslesen.append(i);
                }
            } else {
                for (qsizetype i = 0; i < m_tumKatlanmis.size(); ++i) {
                    if (m_tumKatlanmis[i].contains(aranan))
                        eslesen.append(i);
                }
            }
            m_eslesen = eslesen;
            m_sonAranan = aranan;
            m_kanalListesi = KanalDizisi(m_tumTaban, std::move(eslesen));
        }
    } else {
        QList<Kanal> liste = duzen.kanallar(kat.id, veri.gorunurKanallar());
        if (kat.id == Duzen::sonIzlenen) {
            // Adult channels never show among the recently watched, whatever
            // the adult-content setting.
            liste.removeIf([&veri](const Kanal &k) { return veri.yetiskinKanal(k); });
        }
        m_kanalListesi = std::move(liste);
    }
    if (m_kanalIndeks >= m_kanalListesi.size())
        m_kanalIndeks = std::max(0, int(m_kanalListesi.size()) - 1);
    m_kanalModeli.kur(m_kanalListesi, duzen.fav);
    _secimSinyali();
}

bool CanliEkran::_konumla(const QString &sid, const std::optional<QString> &tercih)
{
    const std::optional<Kanal> kanal = Veri::ortak().kanal(sid);
    if (!kanal)
        return false;
    const auto kategoriYeri = [this](const QString &id) {
        for (int i = 0; i < m_katListesi.size(); ++i) {
            if (m_katListesi[i].id == id)
                return i;
        }
        return -1;
    };
    if (tercih) {
        if (const int t = kategoriYeri(*tercih); t >= 0) {
            m_katIndeks = t;
            _kanallariKur();
            if (const int k = int(m_kanalListesi.sidYeri(sid)); k >= 0) {
                m_kanalIndeks = k;
                _secimSinyali();
                return true;
            }
        }
    }
    int yer = kategoriYeri(kanal->katId);
    if (yer < 0)
        yer = kategoriYeri(Duzen::favori);
    if (yer < 0)
        return false;
    m_katIndeks = yer;
    _kanallariKur();
    if (const int k = int(m_kanalListesi.sidYeri(sid)); k >= 0) {
        m_kanalIndeks = k;
        _secimSinyali();
        return true;
    }
    return false;
}

void CanliEkran::_sorguDegis(const QString &metin)
{
    _listeUyandir();
    m_aramaMetni = metin;
    m_sorgu = metin.trimmed();
    m_kanalIndeks = 0;
    _kanallariKur();
    Q_EMIT kaydirIstendi(1, 0, false);
    m_sutunlar[1].kaydirma = 0;
}

QCoro::Task<> CanliEkran::_ara()
{
    int tum = -1;
    for (int i = 0; i < m_katListesi.size(); ++i) {
        if (m_katListesi[i].id == Duzen::tumu)
            tum = i;
    }
    if (tum >= 0) {
        _listeUyandir();
        if (tum != m_katIndeks)
            _katSec(tum);
        m_katOdakta = false;
        m_aramaOdakta = true;
        _secimSinyali();
        Q_EMIT aramaOdakIstendi();
        co_return;
    }

    // "Tümü" is hidden: the search window over every visible channel.
    QPointer<CanliEkran> ben = this;
    const QVariant sonuc = co_await Gezgin::ortak().diyalog(new KanalAramaDiyalogu(Veri::ortak().gorunurKanallar()));
    if (!ben)
        co_return;
    _odakla();
    if (sonuc.isValid() && _gosteriliyor() && _konumla(sonuc.toString())) {
        _oynat();
        _gorunurYap();
    }
}

void CanliEkran::_gorunurYap()
{
    if (m_gorunurYapBekliyor)
        return;
    m_gorunurYapBekliyor = true;
    // After the view has laid out the rebuilt lists.
    QTimer::singleShot(0, this, &CanliEkran::_gorunurYapSimdi);
}

void CanliEkran::_gorunurYapSimdi()
{
    m_gorunurYapBekliyor = false;
    _sutunaKaydir(1, m_kanalIndeks);
    _sutunaKaydir(0, m_katIndeks);
}

void CanliEkran::_sutunaKaydir(int sutun, int indeks)
{
    _Sutun &s = m_sutunlar[sutun];
    if (s.yukseklik <= 0)
        return; // not laid out
    const double ust = double(indeks) * satirYuksekligi;
    const double alt = ust + satirYuksekligi;
    double hedef;
    if (ust < s.kaydirma)
        hedef = ust;
    else if (alt > s.kaydirma + s.yukseklik)
        hedef = std::clamp(alt - s.yukseklik, 0.0, std::max(0.0, s.icerik - s.yukseklik));
    else
        return;
    s.kaydirma = hedef;
    Q_EMIT kaydirIstendi(sutun, hedef, false);
}

void CanliEkran::sutunBildir(int sutun, double kaydirma, double yukseklik, double icerik)
{
    if (sutun < 0 || sutun > 2)
        return;
    m_sutunlar[sutun] = {kaydirma, yukseklik, icerik};
}

void CanliEkran::_listeUyandir()
{
    m_listeZamanlayici.stop();
    if (m_listeGizli && _gosteriliyor()) {
        m_listeGizli = false;
        Q_EMIT gorunumDegisti();
    }
    m_listeZamanlayici.start();
}

void CanliEkran::_listeGizle()
{
    if (!_gosteriliyor() || m_tamEkranda)
        return;
    const bool ustteBirSeyVar = Gezgin::ortak().diyalogAcik() || Gezgin::ortak().ustteki() != this;
    if (!m_tasimaModu && !m_akisAcik && !m_aramaOdakta && !ustteBirSeyVar) {
        m_listeGizli = true;
        Q_EMIT gorunumDegisti();
    } else {
        m_listeZamanlayici.start();
    }
}

void CanliEkran::_katSec(int indeks)
{
    m_katIndeks = indeks;
    m_kanalIndeks = 0;
    _kanallariKur();
}

void CanliEkran::_secimSinyali()
{
    Q_EMIT secimDegisti();
}

void CanliEkran::_odakla()
{
    m_aramaOdakta = false;
    Q_EMIT odakIstendi();
}

// --- What the list panel shows --------------------------------------------------------

QString CanliEkran::katBasligi() const
{
    return dil(u"Kategori: [{0}/{1}]"_s, m_katIndeks + 1, m_katListesi.size());
}

QString CanliEkran::sayac() const
{
    const auto n = m_kanalListesi.size();
    return u"[%1/%2]"_s.arg(n ? m_kanalIndeks + 1 : 0).arg(n);
}

bool CanliEkran::tumde() const
{
    return _kat().id == Duzen::tumu;
}

QString CanliEkran::bosMetin() const
{
    const QString &id = _kat().id;
    if (id == Duzen::tumu)
        return dil(u"Bu adla kanal bulunamadı"_s);
    if (id == Duzen::favori)
        return dil(u"Favori kanal yok. Kanala sağ tıklayıp \"Favorilere ekle\" deyin."_s);
    return dil(u"Bu kategoride kanal yok"_s);
}

QString CanliEkran::tasimaMetni() const
{
    const QString ad = m_kanalListesi.isEmpty() ? QString() : m_kanalListesi[m_kanalIndeks].ad;
    return dil(u"↕ {0}   {1} / {2}      ↑ ↓ taşı · Enter bitir"_s, ad, m_kanalIndeks + 1, m_kanalListesi.size());
}

QString CanliEkran::oran() const
{
    return Ayar::ortak().oran;
}

// --- Mouse on the lists -----------------------------------------------------------------

void CanliEkran::katTikla(int satir)
{
    if (satir < 0 || satir >= m_katListesi.size())
        return;
    m_katOdakta = false;
    _katSec(satir);
    m_sutunlar[1].kaydirma = 0;
    Q_EMIT kaydirIstendi(1, 0, false);
}

void CanliEkran::katSagTikla(int satir, double x, double y)
{
    if (satir < 0 || satir >= m_katListesi.size())
        return;
    m_katIndeks = satir;
    m_katOdakta = true;
    _kanallariKur();
    _katMenu({x, y});
}

void CanliEkran::kanalTikla(int satir)
{
    if (m_tasimaModu || satir < 0 || satir >= m_kanalListesi.size())
        return;
    m_kanalIndeks = satir;
    m_katOdakta = false;
    _secimSinyali();
    if (m_oynayan && m_oynayan->sid == m_kanalListesi[satir].sid)
        _tamEkran(true);
    else
        _oynat();
}

void CanliEkran::kanalCiftTikla(int satir)
{
    if (satir < 0 || satir >= m_kanalListesi.size())
        return;
    m_kanalIndeks = satir;
    _secimSinyali();
    if (!m_oynayan || m_oynayan->sid != m_kanalListesi[satir].sid)
        _oynat();
    _tamEkran(true);
}

void CanliEkran::kanalSagTikla(int satir, double x, double y)
{
    if (satir < 0 || satir >= m_kanalListesi.size())
        return;
    m_kanalIndeks = satir;
    m_katOdakta = false;
    _secimSinyali();
    _kanalMenu({x, y});
}

void CanliEkran::surukleBirak(int eski, int yeni)
{
    if (tumde())
        return; // the list of all channels keeps the server's order
    if (eski < yeni)
        --yeni;
    const int n = int(m_kanalListesi.size());
    if (eski == yeni || eski < 0 || eski >= n || yeni < 0 || yeni >= n)
        return;
    Duzen::ortak().kanalTasi(_kat().id, m_kanalListesi.liste(), eski, yeni);
    m_kanalIndeks = yeni;
    _tumTabaniniBirak();
    _kanallariKur();
    bildir(dil(u"Yeni sıra kaydedildi"_s));
}

void CanliEkran::videoTikla()
{
    // A double click must not also count as a click.
    m_tiklama.start();
}

void CanliEkran::_videoTiklandi()
{
    if (m_tasimaModu)
        return;
    if (m_tamEkranda)
        _bilgiAc();
    else
        _tamEkran(true);
}

void CanliEkran::videoCiftTikla()
{
    m_tiklama.stop();
    _tamEkran(!m_tamEkranda);
}

void CanliEkran::fareEtkinligi(bool hareket)
{
    if (!m_tamEkranda)
        _listeUyandir();
    else if (hareket && !m_bilgiGorunur)
        _bilgiAc();
}

void CanliEkran::fareIcindeAyarla(bool icinde)
{
    if (icinde == m_fareIcinde)
        return;
    m_fareIcinde = icinde;
    Q_EMIT gorunumDegisti();
}

void CanliEkran::aramaOdaktaAyarla(bool odakta)
{
    if (odakta == m_aramaOdakta)
        return;
    m_aramaOdakta = odakta;
    Q_EMIT gorunumDegisti();
}

void CanliEkran::lejant(int giris)
{
    switch (giris) {
    case 0:
        tus(Qt::Key_F1, 0, false); // the same as the key
        break;
    case 1:
        _akisAc();
        break;
    case 2:
        _favori();
        break;
    case 3:
        _sesDili();
        break;
    case 4:
        _ara();
        break;
    default:
        break;
    }
}

// --- Keys -----------------------------------------------------------------------------

bool CanliEkran::tus(int tus, int degistiriciler, bool, const QString &metin)
{
    const bool enter = tus == Qt::Key_Return || tus == Qt::Key_Enter;

    if (m_aramaOdakta) {
        if (tus == Qt::Key_Escape) {
            if (!m_aramaMetni.isEmpty())
                _sorguDegis(QString());
            _odakla();
            return true;
        }
        if (tus == Qt::Key_Down || enter) {
            _odakla();
            if (enter && !m_kanalListesi.isEmpty())
                _oynat();
            m_katOdakta = false;
            _secimSinyali();
            return true;
        }
        return false; // typing goes to the field
    }

    if (!m_tamEkranda)
        _listeUyandir();

    if (m_tasimaModu) {
        if (tus == Qt::Key_Up || tus == Qt::Key_Down)
            _tasi(tus == Qt::Key_Up ? -1 : 1);
        else if (enter || tus == Qt::Key_Escape)
            _tasiBitir();
        return true; // every key is taken while a channel is being moved
    }

    if (m_akisAcik) {
        switch (tus) {
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const _Sutun &s = m_sutunlar[2];
            const double enFazla = std::max(0.0, s.icerik - s.yukseklik);
            const double hedef = std::clamp(s.kaydirma + (tus == Qt::Key_Up ? -akisAdimi : akisAdimi), 0.0, enFazla);
            m_sutunlar[2].kaydirma = hedef;
            Q_EMIT kaydirIstendi(2, hedef, true);
            return true;
        }
        case Qt::Key_Left:
        case Qt::Key_Right:
            _akisGunDegis(tus == Qt::Key_Left ? -1 : 1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return true;
        case Qt::Key_Escape:
        case Qt::Key_Backspace:
        case Qt::Key_G:
        case Qt::Key_F2:
            akisKapat();
            return true;
        default:
            break;
        }
    }

    if (_ortakTus(tus, degistiriciler, metin))
        return true;
    return _gorunumTusu(tus);
}

bool CanliEkran::_ortakTus(int tus, int degistiriciler, const QString &metin)
{
    if (metin.size() == 1 && metin[0] >= u'0' && metin[0] <= u'9') {
        _numara(metin[0]);
        return true;
    }
    if (tus == Qt::Key_F && (degistiriciler & Qt::ControlModifier)) {
        _ara();
        return true;
    }
    switch (tus) {
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        if (m_tamEkranda)
            _tamEkran(false);
        else
            Gezgin::ortak().kapat(this);
        return true;
    case Qt::Key_G:
    case Qt::Key_F2:
        _akisAc();
        return true;
    case Qt::Key_F:
    case Qt::Key_F11:
        _tamEkran(!m_tamEkranda);
        return true;
    case Qt::Key_Space:
        _duraklat(true);
        return true;
    case Qt::Key_ChannelUp:
    case Qt::Key_PageDown:
        _kanalDegis(1);
        return true;
    case Qt::Key_ChannelDown:
    case Qt::Key_PageUp:
        _kanalDegis(-1);
        return true;
    case Qt::Key_M:
        _sessiz();
        return true;
    case Qt::Key_R:
        _geriCagir();
        return true;
    case Qt::Key_F1:
        _favoriListe();
        return true;
    case Qt::Key_F3:
        _favori();
        return true;
    case Qt::Key_F4:
        _sesDili();
        return true;
    default:
        return false;
    }
}

bool CanliEkran::_gorunumTusu(int tus)
{
    const bool enter = tus == Qt::Key_Return || tus == Qt::Key_Enter;
    if (m_tamEkranda) {
        if (tus == Qt::Key_Up || tus == Qt::Key_Down) {
            _kanalDegis(tus == Qt::Key_Up ? 1 : -1);
            return true;
        }
        if (tus == Qt::Key_Right) {
            _geriCagir();
            return true;
        }
        if (enter) {
            _tamEkran(false);
            return true;
        }
        return false;
    }

    switch (tus) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        _secimKaydir(tus == Qt::Key_Up ? -1 : 1);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        m_katOdakta = tus == Qt::Key_Left;
        _secimSinyali();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_katOdakta) {
            m_katOdakta = false;
            _secimSinyali();
        } else if (!m_kanalListesi.isEmpty()) {
            if (m_oynayan && m_oynayan->sid == m_kanalListesi[m_kanalIndeks].sid)
                _tamEkran(true);
            else
                _oynat();
        }
        return true;
    case Qt::Key_O: {
        const QString yeni = Ayar::ortak().sonrakiOran();
        Q_EMIT oranDegisti();
        bildir(dil(u"Görüntü: {0}"_s, Ayar::oranAdi(yeni)));
        return true;
    }
    case Qt::Key_Menu:
        _menuAc();
        return true;
    case Qt::Key_T:
        if (_tasinabilir()) {
            m_tasimaModu = true;
            Q_EMIT gorunumDegisti();
            _secimSinyali();
        }
        return true;
    case Qt::Key_Delete:
        _sil();
        return true;
    default:
        return false;
    }
}

void CanliEkran::_secimKaydir(int adim)
{
    if (m_katOdakta) {
        const int n = int(m_katListesi.size());
        _katSec(((m_katIndeks + adim) % n + n) % n);
    } else if (!m_kanalListesi.isEmpty()) {
        const int n = int(m_kanalListesi.size());
        m_kanalIndeks = ((m_kanalIndeks + adim) % n + n) % n;
        _secimSinyali();
    }
    _gorunurYap();
}

void CanliEkran::_favoriListe()
{
    for (int i = 0; i < m_katListesi.size(); ++i) {
        if (m_katListesi[i].id == Duzen::favori) {
            _katSec(i);
            return;
        }
    }
}

void CanliEkran::_menuAc()
{
    const double w = m_genislik > 0 ? m_genislik : 1280;
    if (m_katOdakta) {
        _katMenu({0.12 * w, m_katIndeks * double(satirYuksekligi) - m_sutunlar[0].kaydirma + baslikYuksekligi
                                + satirYuksekligi});
    } else {
        _kanalMenu({0.3 * w, m_kanalIndeks * double(satirYuksekligi) - m_sutunlar[1].kaydirma + baslikYuksekligi
                                 + satirYuksekligi});
    }
}

bool CanliEkran::geriKendin()
{
    if (m_akisAcik) {
        akisKapat();
        return true;
    }
    if (m_tasimaModu) {
        _tasiBitir();
        return true;
    }
    if (m_tamEkranda) {
        _tamEkran(false);
        return true;
    }
    return false;
}

void CanliEkran::ayrilmaIstegi()
{
    if (!geriKendin())
        Gezgin::ortak().kapat(this);
}

// --- Commands ---------------------------------------------------------------------------

void CanliEkran::_kanalDegis(int adim)
{
    if (m_kanalListesi.isEmpty())
        return;
    if (m_oynayanKat && *m_oynayanKat != _kat().id) {
        // Zapping goes on in the playing channel's own list, even after the
        // user has browsed elsewhere.
        for (int i = 0; i < m_katListesi.size(); ++i) {
            if (m_katListesi[i].id != *m_oynayanKat)
                continue;
            m_katIndeks = i;
            _kanallariKur();
            const qsizetype yer = m_oynayan ? m_kanalListesi.sidYeri(m_oynayan->sid) : -1;
            m_kanalIndeks = int(std::max<qsizetype>(0, yer));
            break;
        }
    }
    if (m_kanalListesi.isEmpty())
        return;
    const int n = int(m_kanalListesi.size());
    m_kanalIndeks = ((m_kanalIndeks + adim) % n + n) % n;
    _oynat();
    _gorunurYap();
}

void CanliEkran::_geriCagir()
{
    if (!m_oncekiKanal) {
        bildir(dil(u"Önceki kanal yok"_s));
        return;
    }
    if (_konumla(*m_oncekiKanal, m_oncekiKat)) {
        _oynat();
        _gorunurYap();
    } else {
        bildir(dil(u"Önceki kanal listede yok"_s));
    }
}

void CanliEkran::_numara(QChar rakam)
{
    m_girilenNumara.append(rakam);
    bildir(dil(u"Kanal: {0}"_s, m_girilenNumara));
    m_numara.start();
}

void CanliEkran::numaraZamani()
{
    m_numara.stop();
    bool tamam = false;
    const int n = m_girilenNumara.toInt(&tamam, 10);
    m_girilenNumara.clear();
    if (tamam && n >= 1 && n <= m_kanalListesi.size()) {
        m_kanalIndeks = n - 1;
        _oynat();
        _gorunurYap();
    }
}

bool CanliEkran::_tasinabilir() const
{
    // The list of all channels keeps the server's order: an order stored for
    // it would never show, so it is not offered there, as with dragging.
    return !m_kanalListesi.isEmpty() && _kat().id != Duzen::tumu;
}

void CanliEkran::_tasi(int adim)
{
    const int yeni = m_kanalIndeks + adim;
    if (yeni < 0 || yeni >= m_kanalListesi.size())
        return;
    Duzen::ortak().kanalTasi(_kat().id, m_kanalListesi.liste(), m_kanalIndeks, yeni);
    m_kanalIndeks = yeni;
    _tumTabaniniBirak();
    _kanallariKur();
    _gorunurYap();
}

void CanliEkran::_tasiBitir()
{
    m_tasimaModu = false;
    Q_EMIT gorunumDegisti();
    bildir(dil(u"Yeni sıra kaydedildi"_s));
}

void CanliEkran::_sil()
{
    if (m_kanalListesi.isEmpty())
        return;
    const Kanal k = m_kanalListesi[m_kanalIndeks];
    const QString katId = _kat().id;
    Duzen::ortak().kanalSil(katId, k.sid);
    _tumTabaniniBirak();
    _kanallariKur();
    if (katId == Duzen::favori)
        bildir(dil(u"Favorilerden çıkarıldı"_s));
    else if (katId == Duzen::sonIzlenen)
        bildir(dil(u"Son izlenenlerden çıkarıldı"_s));
    else
        bildir(dil(u"{0} silindi (kategori menüsünden geri getirilebilir)"_s, k.ad));
}

void CanliEkran::_favori()
{
    if (m_kanalListesi.isEmpty())
        return;
    const bool eklendi = Duzen::ortak().favoriDegis(m_kanalListesi[m_kanalIndeks].sid);
    _kanallariKur();
    bildir(eklendi ? dil(u"Favorilere eklendi"_s) : dil(u"Favorilerden çıkarıldı"_s));
}

// --- Menus ------------------------------------------------------------------------------

QCoro::Task<QString> CanliEkran::_menuSec(QString baslik, QPointF konum, QList<MenuDiyalogu::Oge> ogeler)
{
    QPointer<CanliEkran> ben = this;
    const QVariant secim = co_await Gezgin::ortak().diyalog(new MenuDiyalogu(baslik, konum, ogeler));
    if (!ben)
        co_return QString();
    _odakla();
    if (!_gosteriliyor() || !secim.isValid())
        co_return QString();
    co_return secim.toString();
}

QCoro::Task<> CanliEkran::_kanalMenu(QPointF konum)
{
    if (m_kanalListesi.isEmpty())
        co_return;
    const Kanal c = m_kanalListesi[m_kanalIndeks];
    const QString katId = _kat().id;
    const Duzen &duzen = Duzen::ortak();
    QList<MenuDiyalogu::Oge> ogeler{{u"oynat"_s, dil(u"▶  Oynat"_s), u"Enter"_s}};
    if (_tasinabilir())
        ogeler.append({u"tasi"_s, dil(u"↕  Yukarı / aşağı taşı"_s), u"T"_s});
    ogeler << QList<MenuDiyalogu::Oge>{
        {u"fav"_s, duzen.fav.contains(c.sid) ? dil(u"★  Favorilerden çıkar"_s) : dil(u"☆  Favorilere ekle"_s), u"F3"_s},
        {u"sil"_s,
         katId == Duzen::favori        ? dil(u"✕  Favorilerden çıkar"_s)
         : katId == Duzen::sonIzlenen ? dil(u"✕  Son izlenenlerden çıkar"_s)
                                       : dil(u"✕  Kanalı sil"_s),
         u"Del"_s},
    };
    if (duzen.sira.contains(katId))
        ogeler.append({u"sifirla"_s, dil(u"⟲  Bu kategorinin sırasını sıfırla"_s), QString()});

    const QString deger = co_await _menuSec(c.ad, konum, ogeler);
    if (deger == u"oynat") {
        _oynat();
    } else if (deger == u"tasi") {
        m_tasimaModu = true;
        Q_EMIT gorunumDegisti();
    } else if (deger == u"fav") {
        _favori();
    } else if (deger == u"sil") {
        _sil();
    } else if (deger == u"sifirla") {
        Duzen::ortak().sira.remove(katId);
        Duzen::ortak().kaydet();
        _kanallariKur();
        bildir(dil(u"Sıra sıfırlandı"_s));
    }
}

QCoro::Task<> CanliEkran::_katMenu(QPointF konum)
{
    const Kategori k = _kat();
    const qsizetype silinen = Duzen::ortak().gizli.value(k.id).size();
    QList<MenuDiyalogu::Oge> ogeler;
    if (k.id != Duzen::favori)
        ogeler.append({u"gizle"_s, dil(u"Kategoriyi gizle"_s), QString()});
    if (silinen > 0)
        ogeler.append({u"geri"_s, dil(u"Silinen kanalları geri getir ({0})"_s, silinen), QString()});
    ogeler.append({u"duzenle"_s, dil(u"Tüm kategorileri düzenle…"_s), QString()});

    QPointer<CanliEkran> ben = this;
    const QString deger = co_await _menuSec(k.ad, konum, ogeler);
    if (deger == u"gizle") {
        Duzen::ortak().katGizleDegis(k.id);
        m_katIndeks = 0;
        _kategorileriKur();
        bildir(dil(u"Gizlendi (Ayarlar → Kategoriler)"_s));
    } else if (deger == u"geri") {
        Duzen::ortak().gizli.remove(k.id);
        Duzen::ortak().kaydet();
        _tumTabaniniBirak();
        _kanallariKur();
        bildir(dil(u"Geri getirildi"_s));
    } else if (deger == u"duzenle") {
        co_await ayarlarAc(this, 1);
        if (!ben)
            co_return;
        if (_gosteriliyor())
            _kategorileriKur();
        _odakla();
    }
}

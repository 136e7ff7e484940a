#pragma once

#include "kayitlar.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <QCoroTask>

#include <optional>

class Epg;

// The programme guide of the playing channel: the short guide behind the
// info box's now and next, fetched again when it runs short, and the guide
// panel with up to five days of programmes. Both follow the channel they are
// told plays; an answer that arrives for another channel, or after release,
// is dropped.
class RehberPaneli : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool acik READ acik NOTIFY degisti FINAL)
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY degisti FINAL)
    Q_PROPERTY(int gun READ gun NOTIFY degisti FINAL)
    Q_PROPERTY(QStringList gunAdlari READ gunAdlari NOTIFY degisti FINAL)
    Q_PROPERTY(QVariantList satirlar READ satirlar NOTIFY degisti FINAL)
    Q_PROPERTY(QVariantMap simdiSonra READ simdiSonra NOTIFY tazelendi FINAL)

public:
    static constexpr int satirYuksekligi = 58; // an estimate: rows with descriptions are taller
    static constexpr int kaydirmaAdimi = 116;
    static constexpr int gunSiniri = 5;
    static constexpr int tazelemeDakikasi = 10;

    explicit RehberPaneli(Epg &epg, QObject *ust = nullptr);

    // A channel starts: its short guide is fetched, and the panel, when
    // open, follows it.
    void oynat(const Kanal &k);
    // The periodic refresh: redraws now and next and fetches the short guide
    // again when fewer than two programmes are left and the last fetch is
    // ten minutes old.
    void tazele();
    void birak() { m_birakildi = true; } // the screen has closed

    const QList<Program> &kisaAkis() const { return m_kisaAkis; }
    const QList<Program> &tumAkis() const { return m_tumAkis; }
    // The info box: {var, simdiSaat, simdiBaslik, sonraVar, sonraSaat,
    // sonraBaslik, ilerleme}.
    QVariantMap simdiSonra() const;

    // G, F2, the legend and the control bar: opens the panel, or closes it.
    Q_INVOKABLE void acKapa();
    Q_INVOKABLE void kapat();
    Q_INVOKABLE void gunSec(int gun);
    void gunDegis(int adim); // no wrapping
    void kaydir(int adim);   // a scroll step up (-1) or down (+1), animated
    // The list's scroll offset, visible height and content height.
    void sutunBildir(double kaydirma, double yukseklik, double icerik);

    bool acik() const { return m_acik; }
    bool yukleniyor() const { return m_yukleniyor; }
    int gun() const; // the selected day, limited to the days there are
    QStringList gunAdlari() const;
    // Rows of the selected day: {saat, baslik, aciklama, simdi, gecmis, ilerleme}.
    QVariantList satirlar() const;

    QList<QDateTime> gunler() const; // days with programmes from today on, at most five
    QList<Program> gunProgramlari(const QDateTime &gun) const;
    static QDateTime gunBasi(const QDateTime &an);
    static QString gunAdi(const QDateTime &gun);

Q_SIGNALS:
    void degisti();
    void tazelendi();
    void bildirim(const QString &metin);
    void kaydirIstendi(double hedef, bool yumusak);
    void satiraKaydir(int satir); // scroll so that this row is at the top

private:
    QCoro::Task<> _yukle(Kanal k);
    QCoro::Task<> _kisaGetir(Kanal k, bool bosGelirse);
    void _simdiyeKaydir();
    bool _guncel(const Kanal &k) const { return !m_birakildi && m_kanal && m_kanal->sid == k.sid; }

    Epg &m_epg;
    std::optional<Kanal> m_kanal;
    bool m_birakildi = false;
    QList<Program> m_kisaAkis;
    QDateTime m_sonCekim; // when the short guide was last fetched
    QList<Program> m_tumAkis;
    bool m_acik = false;
    bool m_yukleniyor = false;
    int m_gun = 0;
    struct {
        double kaydirma = 0;
        double yukseklik = 0;
        double icerik = 0;
    } m_sutun;
};

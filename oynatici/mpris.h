#pragma once

#include "medya_kumandasi.h"

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

#include <functional>

class MprisKok;
class MprisOynatici;

// The program as a media player of the desktop (MPRIS on the session bus):
// the desktop's player panel shows what plays, and the keyboard's media keys
// reach the player through it as they reach any desktop player. It holds the
// bus name only while a player plays or is paused, and follows one player at
// a time, the one given to kaynakAyarla.
class Mpris : public QObject
{
    Q_OBJECT

public:
    static inline const QString yol = QStringLiteral("/org/mpris/MediaPlayer2");
    static inline const QString temelAd = QStringLiteral("org.mpris.MediaPlayer2.tovarin_tv");
    static inline const QString masaustuGirdisi = QStringLiteral("tv.tovarin.TovarinTV");

    explicit Mpris(QDBusConnection bus = QDBusConnection::sessionBus(), QObject *ust = nullptr);
    ~Mpris() override;

    // The player the desktop controls, or none.
    void kaynakAyarla(MedyaKumandasi *kaynak);
    MedyaKumandasi *kaynak() const { return m_kaynak; }

    // The bus name while it is held, else "".
    QString ad() const { return m_ad; }

    // The desktop's "show the window" and "quit"; without them the desktop
    // is told the program offers neither.
    std::function<void()> one;
    std::function<void()> cik;

    // What the desktop reads, from the last state seen.
    const MedyaKumandasi::Medya &bilgi() const { return m_bilgi; }
    QString durumAdi() const;
    QVariantMap ustVeri() const;

Q_SIGNALS:
    void adDegisti(const QString &ad);

private:
    friend class MprisKok;
    friend class MprisOynatici;

    void _guncelle();
    void _ozellikDegisti(const QString &arayuz, const QVariantMap &degisen);
    void _adAl();
    void _adBirak();
    void _komut(MedyaKumandasi::MedyaKomutu komut);

    QDBusConnection m_bus;
    QObject m_nesne; // carries the two interfaces on the bus
    MprisKok *m_kok;
    MprisOynatici *m_oynatici;
    MedyaKumandasi *m_kaynak = nullptr;
    MedyaKumandasi::Medya m_bilgi;
    QString m_ad;
    quint64 m_parcaNo = 0; // moves on with every new item, for the item's path
};

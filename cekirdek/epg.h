#pragma once

#include "kayitlar.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <QCoroTask>

class Veri;

// The programme guide of the live TV screen: the stream server first, the
// operator's panel for channels on which the server has nothing current,
// and a cache of full guides. No operation fails: every failure ends as an
// empty list.
class Epg
{
public:
    static Epg &ortak(); // process-wide, over Veri::ortak()

    explicit Epg(Veri &veri);

    // Now and next for the info box.
    QCoro::Task<QList<Program>> kisa(Kanal k);
    // Up to five days for the guide panel, sorted by start; kept 10 minutes.
    QCoro::Task<QList<Program>> tum(Kanal k);

    // True when at least one programme ends after now.
    static bool dolu(const QList<Program> &liste);

    static constexpr int tazelikDakikasi = 10;
    static constexpr qsizetype enFazlaKayit = 200; // emptied when it grows past this

private:
    struct Kayit {
        QDateTime zaman;
        QList<Program> liste;
    };

    Veri &m_veri;
    QHash<QString, Kayit> m_tum;
};

namespace Panel {

// The panel's guide for the first 60 of the channels between two moments,
// trying the panel bases in order. Empty when nothing usable came back.
// Never fails.
QCoro::Task<QHash<QString, QList<Program>>> epg(QList<Kanal> kanallar, QDateTime bas, QDateTime son);

inline constexpr int epgKanalSiniri = 60;

} // namespace Panel

#pragma once

// The steps of the crash test: the child process applies them one after the
// other and the parent rebuilds the document any step should have written.
// Each step's result depends only on its number and the previous step's
// result, so a document read back after a kill can be checked exactly.

#include "duzen.h"
#include "izleme.h"

#include <QString>
#include <QStringList>

#include <chrono>

namespace CokmeAdimlari {

inline QString sayi(qint64 n)
{
    return QString::number(n);
}

// A realistic layout for step n: up to 500 favourites, up to 200 saved
// channel orders, deletions, and the recently watched list built by izlendi.
inline void duzenAdimi(Duzen &d, qint64 n)
{
    d.fav.clear();
    for (qint64 i = 0; i < n % 500; ++i)
        d.fav << u"f" + sayi(i);
    d.sira.clear();
    for (qint64 k = 0; k < n % 200; ++k) {
        QStringList sira;
        for (qint64 j = 0; j < 10; ++j)
            sira << sayi(k) + u'-' + sayi((j + n) % 10);
        d.sira.insert(u"k" + sayi(k), sira);
    }
    d.gizli.clear();
    d.gizli.insert(QStringLiteral("k0"), {u"g" + sayi(n % 7)});
    d.katSira = {QStringLiteral("__fav__"), u"k" + sayi(n % 3)};
    d.son.clear();
    for (qint64 i = n - 1; i >= 1 && d.son.size() < Duzen::sonSiniri; --i)
        d.son << sayi(i);
    d.izlendi(sayi(n)); // writes the document
}

// A step writes the history twice: the position, then the record.
inline void konumAdimi(Izleme &iz, qint64 n)
{
    using std::chrono::seconds;
    iz.konumYaz(u"f" + sayi(n), seconds(n % 9000), seconds(10000));
}

inline void devamAdimi(Izleme &iz, qint64 n)
{
    iz.devamEkle(DevamKaydi::film(sayi(n % 50), u"Film " + sayi(n), {}, QStringLiteral("7"), QStringLiteral("mkv")));
}

inline void izlemeAdimi(Izleme &iz, qint64 n)
{
    konumAdimi(iz, n);
    devamAdimi(iz, n);
}

// The step number a stored document was written by (0: none).
inline qint64 duzenNumarasi(const Duzen &d)
{
    return d.sonKanal ? d.sonKanal->toLongLong() : 0;
}

inline qint64 izlemeNumarasi(const Izleme &iz)
{
    return iz.konumlar().isEmpty() ? 0 : iz.konumlar().last().anahtar.mid(1).toLongLong();
}

// The documents steps 1..n write, rebuilt in memory.
inline QByteArray duzenBelgesi(qint64 n)
{
    Duzen d;
    duzenAdimi(d, n);
    return d.belge();
}

// The two documents step n can leave behind.
inline QList<QByteArray> izlemeBelgeleri(qint64 n)
{
    Izleme iz;
    // Only the last 500 positions and 40 records survive; start early enough.
    for (qint64 i = std::max<qint64>(1, n - Izleme::konumSiniri - 60); i < n; ++i)
        izlemeAdimi(iz, i);
    konumAdimi(iz, n);
    const QByteArray ara = iz.belge();
    devamAdimi(iz, n);
    return {ara, iz.belge()};
}

} // namespace CokmeAdimlari

#pragma once

// The whole process's memory as the kernel counts it, for the benchmarks
// that run the real program: status figures and resident memory by mapping.

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <utility>

namespace Bellek {

// A figure of /proc/self/status ("VmRSS:", "VmHWM:", "Threads:"), as given
// there (kB for the memory ones); -1 when it cannot be read.
inline double durum(const char *alan)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &satir : f.readAll().split('\n'))
        if (satir.startsWith(alan))
            return satir.mid(qstrlen(alan)).trimmed().split(' ').value(0).toDouble();
    return -1;
}

inline double durumMb(const char *alan)
{
    const double kb = durum(alan);
    return kb < 0 ? kb : kb / 1024.0;
}

// Resident kB by mapping: the file's name, or the kind of an anonymous one.
inline QHash<QString, qint64> haritalar()
{
    QHash<QString, qint64> h;
    QFile f(QStringLiteral("/proc/self/smaps"));
    if (!f.open(QIODevice::ReadOnly))
        return h;
    QString ad;
    for (const QByteArray &satir : f.readAll().split('\n')) {
        if (satir.isEmpty())
            continue;
        if (satir.startsWith("Rss:")) {
            h[ad] += satir.mid(4).trimmed().split(' ').value(0).toLongLong();
        } else if (!std::isupper(static_cast<unsigned char>(satir.at(0))) || satir.contains('-')) {
            // "start-end perms offset dev inode [path]"
            const QList<QByteArray> alanlar = satir.simplified().split(' ');
            if (alanlar.size() >= 5 && alanlar.at(0).contains('-'))
                ad = alanlar.size() >= 6 ? QString::fromUtf8(alanlar.at(5)).section(u'/', -1)
                                         : QStringLiteral("[anonymous]");
        }
    }
    return h;
}

// Who holds the resident memory, by the mappings' owners: the allocator's
// heaps (everything malloc and the GL driver's textures hand out), the GL
// driver's code, Qt, the media engine, the program, other libraries.
inline void sahipleriYaz(const QHash<QString, qint64> &h)
{
    const auto sahip = [](const QString &ad) -> QString {
        if (ad == u"[heap]" || ad == u"[anonymous]")
            return QStringLiteral("heaps and anonymous memory (malloc, thread arenas, textures)");
        if (ad.startsWith(u"libLLVM") || ad.contains(u"_dri") || ad.startsWith(u"libgallium") || ad.startsWith(u"libGL")
            || ad.startsWith(u"libEGL") || ad.startsWith(u"libglapi"))
            return QStringLiteral("GL driver code (Mesa, LLVM)");
        if (ad.startsWith(u"libQt6"))
            return QStringLiteral("Qt libraries");
        if (ad.startsWith(u"libmpv") || ad.startsWith(u"libav") || ad.startsWith(u"libsw")
            || ad.startsWith(u"libpostproc"))
            return QStringLiteral("libmpv and ffmpeg");
        if (ad.startsWith(u"libApp") || ad.startsWith(u"bench_") || ad.startsWith(u"Tovarin"))
            return QStringLiteral("the program");
        if (ad.startsWith(u"SYSV") || ad.startsWith(u"[stack") || ad.startsWith(u"["))
            return QStringLiteral("stacks and shared segments");
        return QStringLiteral("other libraries and files");
    };
    QHash<QString, qint64> toplam;
    for (auto i = h.cbegin(); i != h.cend(); ++i)
        toplam[sahip(i.key())] += i.value();
    QList<std::pair<qint64, QString>> sirali;
    for (auto i = toplam.cbegin(); i != toplam.cend(); ++i)
        sirali.append({i.value(), i.key()});
    std::sort(sirali.begin(), sirali.end(), std::greater<>());
    for (const auto &[kb, ad] : sirali)
        std::printf("  %6.1f MB  %s\n", double(kb) / 1024.0, qPrintable(ad));
}

} // namespace Bellek

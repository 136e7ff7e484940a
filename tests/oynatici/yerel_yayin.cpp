/*
 * Makes short test clips with ffmpeg in a temporary folder and serves bytes over a loopback HTTP
 * server at about playing speed, as a live source would. DenemeMedyasi works synchronously: uret
 * or uretTers must succeed before the paths it hands out lead to files, and m_hata holds the
 * reason when one fails. YerelYayin runs on the event loop: baslat opens the port, ekle registers
 * content under a path, and _baglanti answers requests from that table while logging their headers
 * in istekler.
 */
#include "yerel_yayin.h"

#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTimer>

using namespace Qt::StringLiterals;

// Blocks for up to 60 seconds and accepts only a normal exit with code 0. If ffmpeg cannot be
// started its error output is empty, so errorString is added to say why.
bool DenemeMedyasi::_ffmpeg(const QStringList &argumanlar)
{
    QProcess p;
    p.start(u"ffmpeg"_s, QStringList{u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-y"_s} + argumanlar);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_hata = u"ffmpeg: "_s + QString::fromUtf8(p.readAllStandardError()) + p.errorString();
        return false;
    }
    return true;
}

// The && chain stops at the first failure, so m_hata keeps that step's message. The film comes
// last because it is remuxed from ilerici() and tr.srt; video and audio are copied, not encoded
// again.
bool DenemeMedyasi::uret()
{
    if (!m_klasor.isValid()) {
        m_hata = u"temporary folder"_s;
        return false;
    }
    // The lavfi sources are endless, so -t sets the length. The explicit maps keep both tones as
    // separate audio tracks, where ffmpeg would pick just one by default. At 25 frames a second,
    // -g 25 gives a keyframe at least once a second.
    return _ffmpeg({u"-f"_s,
                    u"lavfi"_s,
                    u"-i"_s,
                    u"testsrc2=size=320x180:rate=25"_s,
                    u"-f"_s,
                    u"lavfi"_s,
                    u"-i"_s,
                    u"sine=frequency=440:sample_rate=48000"_s,
                    u"-f"_s,
                    u"lavfi"_s,
                    u"-i"_s,
                    u"sine=frequency=660:sample_rate=48000"_s,
                    u"-t"_s,
                    u"6"_s,
                    u"-map"_s,
                    u"0:v"_s,
                    u"-map"_s,
                    u"1:a"_s,
                    u"-map"_s,
                    u"2:a"_s,
                    u"-c:v"_s,
                    u"libx264"_s,
                    u"-preset"_s,
                    u"ultrafast"_s,
                    u"-g"_s,
                    u"25"_s,
                    u"-pix_fmt"_s,
                    u"yuv420p"_s,
                    u"-c:a"_s,
                    u"mp2"_s,
                    u"-b:a"_s,
                    u"96k"_s,
                    u"-metadata:s:a:0"_s,
                    u"language=tur"_s,
                    u"-metadata:s:a:1"_s,
                    u"language=eng"_s,
                    u"-f"_s,
                    u"mpegts"_s,
                    ilerici()})
        && _ffmpeg({u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc2=size=320x180:rate=25"_s, u"-t"_s, u"4"_s, u"-c:v"_s,
                    u"mpeg2video"_s, u"-q:v"_s, u"4"_s, u"-flags"_s, u"+ilme+ildct"_s, u"-top"_s, u"1"_s, u"-an"_s,
                    u"-f"_s, u"mpegts"_s, orgulu()})
        && _altyaziYaz()
        && _ffmpeg({u"-i"_s,
                    ilerici(),
                    u"-i"_s,
                    m_klasor.filePath(u"tr.srt"_s),
                    u"-map"_s,
                    u"0"_s,
                    u"-map"_s,
                    u"1"_s,
                    u"-c:v"_s,
                    u"copy"_s,
                    u"-c:a"_s,
                    u"copy"_s,
                    u"-c:s"_s,
                    u"srt"_s,
                    u"-metadata:s:s:0"_s,
                    u"language=tur"_s,
                    u"-metadata:s:s:0"_s,
                    u"title=Türkçe"_s,
                    u"-metadata:s:a:1"_s,
                    u"title=English"_s,
                    film()});
}

bool DenemeMedyasi::_altyaziYaz()
{
    QFile f(m_klasor.filePath(u"tr.srt"_s));
    if (!f.open(QIODevice::WriteOnly)) {
        m_hata = f.errorString();
        return false;
    }
    // The single cue spans the whole 6 second clip, so a subtitle is due at any position. The file
    // is flushed and closed when f goes out of scope, before ffmpeg reads it.
    f.write("1\n00:00:00,000 --> 00:00:06,000\nMerhaba\n\n");
    return true;
}

QString DenemeMedyasi::film() const
{
    return m_klasor.filePath(u"film.mkv"_s);
}

// Same size, rate and length as ilerici() but with inverted colours, so a test can tell the two
// pictures apart. It has one audio track and is not made by uret.
bool DenemeMedyasi::uretTers()
{
    return _ffmpeg({u"-f"_s,       u"lavfi"_s,     u"-i"_s,   u"testsrc2=size=320x180:rate=25,negate"_s,
                    u"-f"_s,       u"lavfi"_s,     u"-i"_s,   u"sine=frequency=440:sample_rate=48000"_s,
                    u"-t"_s,       u"6"_s,         u"-c:v"_s, u"libx264"_s,
                    u"-preset"_s,  u"ultrafast"_s, u"-g"_s,   u"25"_s,
                    u"-pix_fmt"_s, u"yuv420p"_s,   u"-c:a"_s, u"mp2"_s,
                    u"-b:a"_s,     u"96k"_s,       u"-f"_s,   u"mpegts"_s,
                    ters()});
}

QString DenemeMedyasi::ters() const
{
    return m_klasor.filePath(u"ters.ts"_s);
}

QString DenemeMedyasi::ilerici() const
{
    return m_klasor.filePath(u"ilerici.ts"_s);
}

QString DenemeMedyasi::orgulu() const
{
    return m_klasor.filePath(u"orgulu.ts"_s);
}

YerelYayin::YerelYayin(QObject *parent)
    : QObject(parent)
{
    connect(&m_sunucu, &QTcpServer::newConnection, this, &YerelYayin::_baglanti);
}

bool YerelYayin::baslat()
{
    // No port is given, so the system picks a free one; adres is useful only after this.
    return m_sunucu.listen(QHostAddress::LocalHost);
}

QString YerelYayin::adres(const QString &yol) const
{
    return u"http://127.0.0.1:%1/%2"_s.arg(m_sunucu.serverPort()).arg(yol);
}

// The pace comes from the full size, even when kesim cuts the data short: 600000 bytes with sure 6
// give 100000 bytes a second. A negative kesim sends everything. The slash added here matches the
// request path, so yol is written without one, as for adres.
void YerelYayin::ekle(const QString &yol, const QByteArray &veri, double sure, qint64 kesim, bool takil)
{
    m_icerikler.insert(u'/' + yol, Icerik{veri, kesim, qint64(double(veri.size()) / sure), takil});
}

void YerelYayin::_baglanti()
{
    while (QTcpSocket *soket = m_sunucu.nextPendingConnection()) {
        // The timer made below is a child of the socket and goes with it.
        connect(soket, &QTcpSocket::disconnected, soket, &QObject::deleteLater);
        connect(soket, &QTcpSocket::readyRead, this, [this, soket] {
            if (soket->property("yanitlandi").toBool())
                return;
            // Peeking leaves a partly received request in the buffer, so the next readyRead sees
            // it again from its start.
            const QByteArray bas = soket->peek(soket->bytesAvailable());
            if (!bas.contains("\r\n\r\n"))
                return;
            soket->setProperty("yanitlandi", true);
            soket->readAll();
            const QList<QByteArray> satirlar = bas.left(bas.indexOf("\r\n\r\n")).split('\n');
            QHash<QByteArray, QByteArray> basliklar;
            for (qsizetype i = 1; i < satirlar.size(); ++i) {
                const qsizetype iki = satirlar[i].indexOf(':');
                // Names are stored in lower case, so look up "user-agent"; trimming also removes
                // the \r left by the split. A repeated header keeps its last value.
                if (iki > 0)
                    basliklar.insert(satirlar[i].left(iki).trimmed().toLower(), satirlar[i].mid(iki + 1).trimmed());
            }
            // Logged before the lookup, so requests that end in 404 are recorded too.
            istekler.append(basliklar);
            const QList<QByteArray> istek = satirlar.value(0).split(' ');
            const QString yol = QString::fromUtf8(istek.value(1));
            const auto icerik = m_icerikler.constFind(yol);
            if (icerik == m_icerikler.constEnd()) {
                soket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            } else {
                // No Content-Length is sent: the body ends when the connection closes.
                soket->write("HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nConnection: close\r\n\r\n");
                const QByteArray veri = icerik->kesim < 0 ? icerik->veri : icerik->veri.left(icerik->kesim);
                const qint64 adim = icerik->saniyeBasina / 10;
                // The first second's worth goes out at once, the rest in tenths every 100 ms. For
                // 600000 bytes at 100000 a second that is 100000 now, then 50 steps of 10000.
                qint64 yazilan = qMin(icerik->saniyeBasina, veri.size());
                soket->write(veri.left(yazilan));
                auto *zamanlayici = new QTimer(soket);
                const bool takil = icerik->takil;
                connect(zamanlayici, &QTimer::timeout, soket, [soket, veri, adim, yazilan, takil]() mutable {
                    if (yazilan >= veri.size()) {
                        // With takil the connection stays open and silent after the last byte, so
                        // the client sees a stall instead of an end.
                        if (!takil)
                            soket->disconnectFromHost();
                        return;
                    }
                    // mid stops at the end of the data, so the last piece may be shorter and
                    // yazilan may pass the size, hence the >= above.
                    soket->write(veri.mid(yazilan, adim));
                    yazilan += adim;
                });
                zamanlayici->start(100);
                return;
            }
            // Only the 404 answer gets here; pending bytes are still written before the socket
            // closes.
            soket->disconnectFromHost();
        });
    }
}

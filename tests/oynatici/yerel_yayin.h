#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTemporaryDir>

// Test media made once per run with ffmpeg's generated sources, into a
// private temporary folder.
class DenemeMedyasi
{
public:
    // Makes the clips; false (with the reason in hata()) when ffmpeg fails.
    bool uret();
    QString hata() const { return m_hata; }

    QString ilerici() const; // 6 s, 320x180, 25 fps progressive H.264, two audio tracks "tur" and "eng"
    QString orgulu() const;  // 4 s, 320x180, interlaced MPEG-2 (top field first)
    QString film() const;    // the progressive clip in Matroska, with a Turkish subtitle track titled "Türkçe"

    // The progressive clip in negative colours (a second channel that can be
    // told apart from the first by its picture), made on request.
    bool uretTers();
    QString ters() const;

private:
    bool _ffmpeg(const QStringList &argumanlar);
    bool _altyaziYaz();
    QTemporaryDir m_klasor;
    QString m_hata;
};

// A tiny HTTP server on 127.0.0.1 that serves byte strings like a live
// stream: no length, the first second at once and the rest at the pace of
// playback (so the source does not end while a test watches it), and the
// connection closes at the end. A path can be cut short to play a source that
// dies mid-stream; unknown paths answer 404.
class YerelYayin : public QObject
{
    Q_OBJECT

public:
    explicit YerelYayin(QObject *parent = nullptr);
    bool baslat();
    QString adres(const QString &yol) const; // "http://127.0.0.1:<port>/<yol>"
    // sure: the media's length in seconds, for the pace. After `kesim` bytes
    // the server hangs up, or with `takil` keeps the connection open and
    // sends nothing more (a stalled source).
    void ekle(const QString &yol, const QByteArray &veri, double sure, qint64 kesim = -1, bool takil = false);

    QList<QHash<QByteArray, QByteArray>> istekler; // headers of each request, names in lower case

private:
    void _baglanti();
    QTcpServer m_sunucu;
    struct Icerik {
        QByteArray veri;
        qint64 kesim;
        qint64 saniyeBasina; // bytes per second of playback
        bool takil;
    };
    QHash<QString, Icerik> m_icerikler;
};

/*
 * Bytes from each connection are gathered until a request is whole; it is then logged in
 * `istekler` and handed to the answerer registered for its path. Everything runs on signals in the
 * owner's thread, so a test must keep its event loop turning while it waits for an answer.
 * Answerers are set with cevapla before the request arrives, and the static functions make the
 * usual ones. An answerer may keep the socket and write to it later, as long as the connection
 * lasts.
 */
#pragma once

// A tiny scripted HTTP/1.1 server on 127.0.0.1 for the network tests: it
// records every request and lets each test answer it in its own way (at
// once, late, in a trickle, never). One request per connection.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <functional>

// `yol` is the request target as sent, query included.
struct DenemeIstegi {
    QByteArray yontem, yol, govde;
    QList<std::pair<QByteArray, QByteArray>> basliklar; // as sent, in order

    // The first header of that name, in any letter case. Empty both when it is missing and when
    // its value is empty; varMi tells the two apart.
    QByteArray baslik(const QByteArray &ad) const
    {
        for (const auto &[a, d] : basliklar) {
            if (a.compare(ad, Qt::CaseInsensitive) == 0)
                return d;
        }
        return {};
    }
    bool varMi(const QByteArray &ad) const
    {
        for (const auto &b : basliklar) {
            if (b.first.compare(ad, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }
};

class DenemeSunucusu : public QObject
{
public:
    // Gets the request and the socket; writes the answer (now or later).
    using Cevapci = std::function<void(const DenemeIstegi &, QTcpSocket *)>;

    explicit DenemeSunucusu(QObject *ust = nullptr)
        : QObject(ust)
    {
        // Port 0 lets the system choose a free one, so tests can run side by side; taban gives the
        // address that came out.
        m_sunucu.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_sunucu, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_sunucu.nextPendingConnection()) {
                // Taken over from the QTcpServer: the socket lives until it disconnects or this
                // object goes.
                s->setParent(this);
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { oku(s); });
                QObject::connect(s, &QTcpSocket::disconnected, this, [this, s] {
                    ++kopanlar;
                    s->deleteLater();
                });
            }
        });
    }

    QUrl taban() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_sunucu.serverPort())); }
    QString tabanMetni() const { return taban().toString(); }

    // The answer for requests whose path (without query) is `yol`; "" for any.
    void cevapla(const QByteArray &yol, Cevapci c) { m_cevapcilar.insert(yol, std::move(c)); }

    // A complete answer with Content-Length.
    static void yanitYaz(QTcpSocket *s, int durum, const QByteArray &govde, const QByteArray &ekBasliklar = {})
    {
        // `ekBasliklar` goes in just before the blank line, so each extra header must bring its
        // own line end, as in "X-A: 1\r\n".
        s->write("HTTP/1.1 " + QByteArray::number(durum) + " X\r\nContent-Length: " + QByteArray::number(govde.size())
                 + "\r\nConnection: close\r\n" + ekBasliklar + "\r\n" + govde);
        s->flush();
    }
    static Cevapci sabit(int durum, QByteArray govde, QByteArray ekBasliklar = {})
    {
        return [=](const DenemeIstegi &, QTcpSocket *s) { yanitYaz(s, durum, govde, ekBasliklar); };
    }
    // Never answers (the connection stays open).
    static Cevapci sessiz()
    {
        return [](const DenemeIstegi &, QTcpSocket *) {};
    }
    // Sends the head announcing `toplam` bytes, then one byte every `aralikMs`.
    static Cevapci damla(int toplam, int aralikMs)
    {
        return [=](const DenemeIstegi &, QTcpSocket *s) {
            s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(toplam) + "\r\n\r\n");
            // A child of the socket, so the trickle ends with the connection. With 3 bytes every
            // 100 ms, the body is complete after about 300 ms.
            auto *t = new QTimer(s);
            auto kalan = std::make_shared<int>(toplam);
            QObject::connect(t, &QTimer::timeout, s, [s, t, kalan] {
                s->write("x");
                if (--*kalan == 0)
                    t->stop();
            });
            t->start(aralikMs);
        };
    }

    QList<DenemeIstegi> istekler;
    // Connections ended so far, by either side; shows a test that a client gave up waiting.
    int kopanlar = 0;

private:
    // Runs on every arrival of data, as a request may come in several pieces; it returns early
    // until head and body are complete.
    void oku(QTcpSocket *s)
    {
        QByteArray &tampon = m_tamponlar[s];
        tampon += s->readAll();
        const qsizetype son = tampon.indexOf("\r\n\r\n");
        if (son < 0)
            return;
        DenemeIstegi i;
        const QList<QByteArray> satirlar = tampon.left(son).split('\n');
        const QList<QByteArray> ilk = satirlar.value(0).trimmed().split(' ');
        i.yontem = ilk.value(0);
        i.yol = ilk.value(1);
        for (qsizetype k = 1; k < satirlar.size(); ++k) {
            const QByteArray satir = satirlar[k].trimmed();
            const qsizetype iki = satir.indexOf(':');
            if (iki > 0)
                i.basliklar.append({satir.left(iki).trimmed(), satir.mid(iki + 1).trimmed()});
        }
        // Without the header this is 0 and the request ends with its head. With a head of 40 bytes
        // and a length of 5, 49 bytes are needed, 4 of them the blank line.
        const qsizetype uzunluk = i.baslik("Content-Length").toLongLong();
        if (tampon.size() < son + 4 + uzunluk)
            return;
        i.govde = tampon.mid(son + 4, uzunluk);
        // `tampon` refers into this hash and must not be used from here on.
        m_tamponlar.remove(s);
        istekler.append(i);
        // "/player_api.php?action=x" is looked up as "/player_api.php". An exact path wins over
        // the answerer for any path; with neither, the answer is 404.
        const QByteArray salt = i.yol.split('?').value(0);
        const auto c = m_cevapcilar.constFind(salt);
        if (c != m_cevapcilar.cend())
            (*c)(i, s);
        else if (m_cevapcilar.contains({}))
            m_cevapcilar[{}](i, s);
        else
            yanitYaz(s, 404, "yok");
    }

    QTcpServer m_sunucu;
    QHash<QByteArray, Cevapci> m_cevapcilar;
    // Requests still incomplete, by socket.
    QHash<QTcpSocket *, QByteArray> m_tamponlar;
};

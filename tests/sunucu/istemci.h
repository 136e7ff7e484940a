#pragma once
// A small synchronous exchange with the local operator over Qt's own HTTP
// stack, as the client makes it: a form POST or a GET with the client's
// User-Agent, waiting at most a given time.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

struct Cevap {
    int durum = 0; // HTTP status; 0 when none arrived
    QNetworkReply::NetworkError hata = QNetworkReply::NoError;
    QByteArray govde;
    qint64 sureMs = 0;
    int parcaSayisi = 0; // how many times data arrived
    bool zamanAsimi = false;
    QJsonDocument json() const { return QJsonDocument::fromJson(govde); }
    QByteArray baslik(const QByteArray &ad) const { return basliklar.value(ad.toLower()); }
    QHash<QByteArray, QByteArray> basliklar;
};

inline const QByteArray panelUa = "TovarinMasaustu/1.2.1 (mac)";
inline const QByteArray yayinUa = "Tovarin.Mac.1.2.1";

inline Cevap istek(QNetworkAccessManager &nam, const QUrl &adres, const QUrlQuery *form = nullptr,
                   int zamanAsimiMs = 10000, const QList<QPair<QByteArray, QByteArray>> &ekler = {})
{
    QNetworkRequest r(adres);
    r.setRawHeader("User-Agent", form ? panelUa : yayinUa);
    for (const auto &[a, d] : ekler)
        r.setRawHeader(a, d);
    QElapsedTimer sure;
    sure.start();
    QNetworkReply *y = nullptr;
    if (form) {
        r.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
        y = nam.post(r, form->query(QUrl::FullyEncoded).toUtf8());
    } else {
        y = nam.get(r);
    }
    Cevap c;
    QEventLoop dongu;
    QTimer zaman;
    zaman.setSingleShot(true);
    QObject::connect(&zaman, &QTimer::timeout, &dongu, [&] {
        c.zamanAsimi = true;
        y->abort();
    });
    QObject::connect(y, &QNetworkReply::readyRead, &dongu, [&] {
        ++c.parcaSayisi;
        c.govde += y->readAll();
    });
    QObject::connect(y, &QNetworkReply::finished, &dongu, &QEventLoop::quit);
    zaman.start(zamanAsimiMs);
    if (!y->isFinished())
        dongu.exec();
    if (y->isOpen())
        c.govde += y->readAll();
    c.sureMs = sure.elapsed();
    c.durum = y->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    c.hata = y->error();
    for (const auto &[a, d] : y->rawHeaderPairs())
        c.basliklar.insert(a.toLower(), d);
    y->deleteLater();
    return c;
}

// The identity form every panel request carries, plus the endpoint's fields.
inline QUrlQuery kimlikFormu(const QString &mac, const QString &key, const QList<QPair<QString, QString>> &ekler = {})
{
    QUrlQuery q;
    q.addQueryItem(u"mac"_s, mac);
    q.addQueryItem(u"key"_s, key);
    q.addQueryItem(u"belirtec"_s, u"b3lirtec"_s);
    for (const auto &[a, d] : ekler)
        q.addQueryItem(a, QString::fromUtf8(QUrl::toPercentEncoding(d)));
    return q;
}

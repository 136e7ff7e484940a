// The operator's administration interface (state, faults, messages,
// devices, releases). Kept apart from starting and stopping the operator so
// that a program which only runs it (the start-up benchmark) does not load
// the HTTP client library.
#include "yerel_operator.h"

#include <httplib.h>

#include <QDeadlineTimer>
#include <QThread>

using namespace Qt::StringLiterals;

// The exchange behind all the helpers below. They read the answer without checking for failure: a
// null document gives an empty object, whose missing values turn into -1, false or an empty
// string.
QJsonDocument YerelOperator::yonetim(const QString &yol, const QJsonObject *govde)
{
    if (!m_panel.isValid())
        return {};
    // A blocking client of its own: no event loop runs under the test's feet.
    httplib::Client c(m_panel.host().toStdString(), m_panel.port());
    // Both limits are in seconds. The calling thread is blocked meanwhile, so an unresponsive
    // operator holds the test up but cannot hang it on a silent connection.
    c.set_connection_timeout(5);
    c.set_read_timeout(10);
    const std::string y = yol.toStdString();
    auto r = govde ? c.Post(y, QJsonDocument(*govde).toJson(QJsonDocument::Compact).toStdString(), "application/json")
                   : c.Get(y);
    // `r` is false when no answer came at all; an answer with a status other than 200 counts as a
    // failure too, and its body is dropped.
    if (!r || r->status != 200)
        return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(r->body));
}

QJsonObject YerelOperator::durum()
{
    return yonetim(u"/admin/durum"_s, nullptr).object();
}

// Asks the operator anew on each call; empty when the request fails.
QString YerelOperator::kullanici()
{
    return durum().value(u"demo"_s).toObject().value(u"kullanici"_s).toString();
}

QString YerelOperator::sifre()
{
    return durum().value(u"demo"_s).toObject().value(u"sifre"_s).toString();
}

// Polls the state about every 100 ms and gives up early once the operator has stopped. The
// deadline is checked only between rounds, so a slow request can carry the wait past `sureMs`.
bool YerelOperator::medyaBekle(int sureMs)
{
    QDeadlineTimer son(sureMs);
    while (!son.hasExpired() && calisiyor()) {
        if (durum().value(u"medya"_s).toObject().value(u"hazir"_s).toBool())
            return true;
        QThread::msleep(100);
    }
    return false;
}

qint64 YerelOperator::arizaEkle(const QString &desen, const QString &tur, qint64 deger, int kez, const QString &govde)
{
    const QJsonObject o{
        {u"desen"_s, desen}, {u"tur"_s, tur}, {u"deger"_s, deger}, {u"kez"_s, kez}, {u"govde"_s, govde}};
    // -1 when the request failed or the answer has no whole number as its id.
    return yonetim(u"/admin/ariza"_s, &o).object().value(u"id"_s).toInteger(-1);
}

bool YerelOperator::arizaSil(qint64 id)
{
    const QJsonObject o{{u"id"_s, id}};
    return yonetim(u"/admin/ariza-sil"_s, &o).object().value(u"durum"_s).toString() == u"ok"_s;
}

bool YerelOperator::arizalariTemizle()
{
    // Same path as arizaSil, but without an id. The empty object still has to be passed: a null
    // pointer would make this a GET.
    const QJsonObject o;
    return yonetim(u"/admin/ariza-sil"_s, &o).object().value(u"durum"_s).toString() == u"ok"_s;
}

qint64 YerelOperator::mesajGonder(const QString &mac, const QString &baslik, const QString &metin)
{
    const QJsonObject o{{u"mac"_s, mac}, {u"baslik"_s, baslik}, {u"metin"_s, metin}};
    return yonetim(u"/admin/mesaj"_s, &o).object().value(u"id"_s).toInteger(-1);
}

// `durum` is the state sent for the device; the "durum" read back is the operator's verdict on the
// request, "ok" on success.
bool YerelOperator::cihazKaydet(const QString &mac, const QString &key, const QString &durum, const QString &hesap)
{
    const QJsonObject o{{u"mac"_s, mac}, {u"key"_s, key}, {u"durum"_s, durum}, {u"hesap"_s, hesap}};
    return yonetim(u"/admin/cihaz"_s, &o).object().value(u"durum"_s).toString() == u"ok"_s;
}

bool YerelOperator::hesapDurumu(const QString &durum, const QString &kullanici)
{
    const QJsonObject o{{u"kullanici"_s, kullanici}, {u"durum"_s, durum}};
    return yonetim(u"/admin/hesap"_s, &o).object().value(u"durum"_s).toString() == u"ok"_s;
}

// Leaves m_s.mod as it is, so a later baslat passes the mode chosen at construction again.
bool YerelOperator::modSec(Mod m)
{
    const QJsonObject o{{u"mod"_s, m == Mod::Kayitli ? u"kayitli"_s : u"acik"_s}};
    return yonetim(u"/admin/mod"_s, &o).object().value(u"durum"_s).toString() == u"ok"_s;
}

QJsonObject YerelOperator::surumYayinla(const QString &surum, const QString &bicim, const QString &platform)
{
    const QJsonObject o{{u"surum"_s, surum}, {u"bicim"_s, bicim}, {u"platform"_s, platform}};
    return yonetim(u"/admin/surum"_s, &o).object();
}

QJsonArray YerelOperator::olaylar(const QString &mac)
{
    QString yol = u"/admin/olaylar"_s;
    // The address goes into a query, so it is percent-encoded: "00:1A" becomes "00%3A1A". Without
    // one, the path has no filter.
    if (!mac.isEmpty())
        yol += u"?mac="_s + QString::fromUtf8(QUrl::toPercentEncoding(mac));
    return yonetim(yol, nullptr).array();
}

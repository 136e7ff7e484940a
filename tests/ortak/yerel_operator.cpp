#include "yerel_operator.h"

#include <QDeadlineTimer>

using namespace Qt::StringLiterals;

YerelOperator::YerelOperator(QObject *ebeveyn)
    : YerelOperator(Secenekler{}, ebeveyn)
{
}

YerelOperator::YerelOperator(const Secenekler &s, QObject *ebeveyn)
    : QObject(ebeveyn)
    , _s(s)
{
}

YerelOperator::~YerelOperator()
{
    durdur();
}

QString YerelOperator::veriDizini() const
{
    return _gecici ? _gecici->filePath(u"veri"_s) : QString();
}

bool YerelOperator::baslat(int sureMs)
{
    if (calisiyor())
        return true;
    if (!_gecici)
        _gecici = std::make_unique<QTemporaryDir>();
    if (!_gecici->isValid())
        return false;
    _medya = _s.ozelMedya ? _gecici->filePath(u"medya"_s) : QStringLiteral(TOVARIN_TEST_MEDYA);
    // A restart comes back where the clients already connect.
    const QString port = _panel.isValid() ? QString::number(_panel.port()) : u"0"_s;
    QStringList arg = {u"--port"_s, port, u"--data"_s, veriDizini(), u"--media"_s, _medya,
                       u"--seed"_s, QString::number(_s.tohum),
                       u"--mode"_s, _s.mod == Mod::Kayitli ? u"registered"_s : u"open"_s};
    if (_s.buyuk)
        arg << u"--scale"_s << u"large"_s;
    _surec.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _surec.start(QStringLiteral(TOVARIN_OPERATOR_YOLU), arg);
    if (!_surec.waitForStarted(5000))
        return false;
    _cikti.clear();
    _panel = QUrl();
    QDeadlineTimer son(sureMs);
    while (!son.hasExpired()) {
        if (!_surec.canReadLine() && !_surec.waitForReadyRead(static_cast<int>(qMax<qint64>(1, son.remainingTime()))))
            if (_surec.state() != QProcess::Running)
                return false;
        while (_surec.canReadLine()) {
            const QByteArray satir = _surec.readLine().trimmed();
            if (satir.startsWith("PANEL "))
                _panel = QUrl(QString::fromUtf8(satir.mid(6)));
            else if (satir == "HAZIR")
                return _panel.isValid();
        }
    }
    return false;
}

bool YerelOperator::calisiyor() const
{
    return _surec.state() == QProcess::Running;
}

void YerelOperator::durdur()
{
    if (_surec.state() == QProcess::NotRunning)
        return;
    _surec.terminate();
    if (!_surec.waitForFinished(3000)) {
        _surec.kill();
        _surec.waitForFinished(3000);
    }
}

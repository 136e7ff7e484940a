/*
 * Runs the operator as a child process and follows it by the lines it prints. baslat starts it and
 * reads until HAZIR, taking the panel's address on the way; katalogBekle reads on from there. Both
 * use _satirBekle, which drops the lines it passes, so a line is seen once.
 */
#include "yerel_operator.h"

#include <QDeadlineTimer>

using namespace Qt::StringLiterals;

YerelOperator::YerelOperator(QObject *ebeveyn)
    : YerelOperator(Secenekler{}, ebeveyn)
{}

YerelOperator::YerelOperator(const Secenekler &s, QObject *ebeveyn)
    : QObject(ebeveyn)
    , m_s(s)
{}

// Stopped in the body, before the members go: m_gecici is declared after m_surec and so deleted
// first, which would take the data folder from a running operator.
YerelOperator::~YerelOperator()
{
    durdur();
}

QString YerelOperator::veriDizini() const
{
    return m_gecici ? m_gecici->filePath(u"veri"_s) : QString();
}

bool YerelOperator::baslat(int sureMs)
{
    if (calisiyor())
        return true;
    if (!m_gecici)
        m_gecici = std::make_unique<QTemporaryDir>();
    if (!m_gecici->isValid())
        return false;
    m_medya = m_s.ozelMedya ? m_gecici->filePath(u"medya"_s) : QStringLiteral(TOVARIN_TEST_MEDYA);
    // A restart comes back where the clients already connect.
    const QString port = m_panel.isValid() ? QString::number(m_panel.port()) : u"0"_s;
    QStringList arg = {u"--port"_s,  port,
                       u"--data"_s,  veriDizini(),
                       u"--media"_s, m_medya,
                       u"--seed"_s,  QString::number(m_s.tohum),
                       u"--mode"_s,  m_s.mod == Mod::Kayitli ? u"registered"_s : u"open"_s};
    if (m_s.buyuk)
        arg << u"--scale"_s << u"large"_s;
    m_surec.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_surec.start(QStringLiteral(TOVARIN_OPERATOR_YOLU), arg);
    if (!m_surec.waitForStarted(5000))
        return false;
    m_cikti.clear();
    // Cleared only after its port went into the arguments; without this an earlier run's address
    // could pass for the new one.
    m_panel = QUrl();
    const auto hazir = [this](const QByteArray &satir) {
        if (satir.startsWith("PANEL "))
            m_panel = QUrl(QString::fromUtf8(satir.mid(6)));
        return satir == "HAZIR";
    };
    return _satirBekle(sureMs, hazir) && m_panel.isValid();
}

bool YerelOperator::katalogBekle(int sureMs)
{
    const auto katalog = [](const QByteArray &satir) { return satir.startsWith("KATALOG "); };
    return m_s.buyuk && _satirBekle(sureMs, katalog);
}

bool YerelOperator::_satirBekle(int sureMs, const std::function<bool(const QByteArray &)> &bu)
{
    QDeadlineTimer son(sureMs);
    while (!son.hasExpired()) {
        // Buffered lines come first, as waitForReadyRead reports only new data. The floor of 1 ms
        // matters because -1 would wait without end.
        if (!m_surec.canReadLine() && !m_surec.waitForReadyRead(static_cast<int>(qMax<qint64>(1, son.remainingTime()))))
            if (m_surec.state() != QProcess::Running)
                return false;
        while (m_surec.canReadLine()) {
            if (bu(m_surec.readLine().trimmed()))
                return true;
        }
    }
    return false;
}

bool YerelOperator::calisiyor() const
{
    return m_surec.state() == QProcess::Running;
}

void YerelOperator::durdur()
{
    // A process still starting is stopped too. m_panel stays set, since the next baslat takes its
    // port from there.
    if (m_surec.state() == QProcess::NotRunning)
        return;
    m_surec.terminate();
    if (!m_surec.waitForFinished(3000)) {
        m_surec.kill();
        m_surec.waitForFinished(3000);
    }
}

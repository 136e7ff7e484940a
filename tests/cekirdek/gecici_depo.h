#pragma once

#include "tercihler.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A preference store in a private temporary folder, reopened on demand to see
// what really reached the disk.
class GeciciDepo
{
public:
    GeciciDepo() { QVERIFY(m_klasor.isValid()); }

    QString yol() const { return m_klasor.filePath(QStringLiteral("tercihler.sqlite")); }

    std::shared_ptr<TercihDeposu> depo()
    {
        if (!m_depo)
            m_depo = TercihDeposu::ac(yol());
        return m_depo;
    }

    // Drains the writes, closes the file and opens it again.
    // Callers must drop their own references first.
    std::shared_ptr<TercihDeposu> yenidenAc()
    {
        if (m_depo)
            m_depo->bosalt();
        m_depo.reset();
        return depo();
    }

private:
    QTemporaryDir m_klasor;
    std::shared_ptr<TercihDeposu> m_depo;
};

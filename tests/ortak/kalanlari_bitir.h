#pragma once

#include <QCoreApplication>
#include <QNetworkReply>
#include <QTest>

// Lets what a test leaves running end with it: the steps that a queued call
// resumes (a closed screen resumes the step that opened it that way) and the
// UI thread's requests still in flight. Left suspended, such a step would
// resume inside the next test, or, after the last one, go down with the
// application object without ever being resumed, its coroutine frames lost.
inline void kalanlariBitir()
{
    QCoreApplication::sendPostedEvents();
    QTRY_VERIFY(QCoreApplication::instance()->findChildren<QNetworkReply *>().isEmpty());
}

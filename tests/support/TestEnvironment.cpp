/*
 * Finds the folders tests read from, an environment variable going before the compiled-in path,
 * and polls a condition while events run.
 */
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace VanticTest {

QString SourceDir()
{
    return qEnvironmentVariable("VANTIC_SOURCE_DIR", QStringLiteral(VANTIC_SOURCE_DIR_DEFAULT));
}

QString BuildAppDir()
{
    return qEnvironmentVariable("VANTIC_BUILD_APP_DIR", QStringLiteral(VANTIC_APP_DIR_DEFAULT));
}

bool WaitUntil(const std::function<bool()>& pred, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!pred()) {
        // Checked after pred(), so a condition that already holds passes even with a timeout of 0.
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

} // namespace VanticTest

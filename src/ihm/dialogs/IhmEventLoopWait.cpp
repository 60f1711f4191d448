/*
 * Runs a local event loop that a single-shot timer quits, holding back user input.
 */
#include "ihm/dialogs/IhmEventLoopWait.h"

#include <QEventLoop>
#include <QTimer>

void IhmWaitOnEventLoop(unsigned milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(milliseconds), &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

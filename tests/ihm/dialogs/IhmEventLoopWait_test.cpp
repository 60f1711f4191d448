// Guards the link commands' wait on the user-interface thread: a wait that froze the window
// (its timers stopped, so that nothing is painted or refreshed while the controller settles)
// shows here.
#include "DialogWidgetTest.h"

#include "ihm/dialogs/IhmEventLoopWait.h"

#include <QTimer>

namespace
{

class EventLoopWaitTest : public DialogWidgetTest
{
};

TEST_F(EventLoopWaitTest, TheWindowsTimersGoOnWhileItWaits)
{
    int fired = 0;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&fired] { ++fired; });
    timer.start();
    IhmWaitOnEventLoop(2);
    EXPECT_GT(fired, 0) << "the window stood still during the wait";
}

} // namespace

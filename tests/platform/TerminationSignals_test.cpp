// Guards the termination signals: each of SIGTERM, SIGHUP and SIGINT, even when the parent left
// it blocked, reaches the program as a readable pipe instead of ending it, and the pipe is quiet
// again once drained.
#include "platform/TerminationSignals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>

namespace
{

bool Readable(int descriptor)
{
    pollfd watched{descriptor, POLLIN, 0};
    return poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN) != 0;
}

TEST(TerminationSignals, EachSignalMakesThePipeReadableInsteadOfEndingTheProgram)
{
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGTERM);
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &blocked, nullptr), 0);

    const int descriptor = InstallTerminationSignals();
    ASSERT_GE(descriptor, 0);
    EXPECT_EQ(InstallTerminationSignals(), descriptor) << "installed once";
    sigset_t now;
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, nullptr, &now), 0);
    EXPECT_EQ(sigismember(&now, SIGTERM), 0) << "a signal the parent blocked is unblocked";

    EXPECT_FALSE(Readable(descriptor));
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
    {
        SCOPED_TRACE(signal);
        ASSERT_EQ(raise(signal), 0);
        EXPECT_TRUE(Readable(descriptor));
        DrainTerminationSignals(descriptor);
        EXPECT_FALSE(Readable(descriptor));
    }
}

} // namespace

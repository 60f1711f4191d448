/*
 * Passes termination signals to the event loop through a non-blocking pipe. The handler writes to
 * g_writeEnd; the loop watches the returned read end and empties it with DrainTerminationSignals.
 */
#include "platform/TerminationSignals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace
{

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

int g_writeEnd = -1;

void OnTerminationSignal(int)
{
    // Only what is safe in a handler: one write, errno kept for the code it interrupted.
    const int saved = errno;
    const char byte = 1;
    (void)!write(g_writeEnd, &byte, 1);
    errno = saved;
}

} // namespace

int InstallTerminationSignals()
{
    static const int readEnd = []
    {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        {
            return -1;
        }
        // Set before any handler is installed, so that a handler never writes to -1.
        g_writeEnd = ends[1];
        struct sigaction action = {};
        action.sa_handler = OnTerminationSignal;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigset_t unblocked;
        sigemptyset(&unblocked);
        for (const int signal : kSignals)
        {
            sigaction(signal, &action, nullptr);
            sigaddset(&unblocked, signal);
        }
        // Comes last: a pending signal is delivered once unblocked, and must find its handler.
        pthread_sigmask(SIG_UNBLOCK, &unblocked, nullptr);
        return ends[0];
    }();
    return readEnd;
}

void DrainTerminationSignals(int descriptor)
{
    char bytes[64];
    // O_NONBLOCK ends this loop: reading an empty pipe fails instead of waiting.
    while (read(descriptor, bytes, sizeof bytes) > 0)
    {
    }
}

// Every test program waits, as it ends, for its other threads to be gone.
//
// The toolkit's threads (the file dialogs' file information thread, the thread pool's workers)
// are detached: once one has finished and been waited for, it may still be running its own exit,
// freeing its thread-local storage, when the process ends. The leak checker stops and scans every
// thread at exit, and a thread caught half-way through its exit crashes the checker itself on a
// loaded machine. This handler is registered after the checker's own, so it runs before it.

#include <dirent.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace
{
int CountThreads()
{
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr)
    {
        return 1;
    }
    int count = 0;
    while (const dirent* entry = readdir(tasks))
    {
        if (entry->d_name[0] != '.')
        {
            ++count;
        }
    }
    closedir(tasks);
    return count;
}

void WaitForTheOtherThreads()
{
    // A thread that never ends only costs the bound, and is reported in the output.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int count = CountThreads();
    while (count > 1 && std::chrono::steady_clock::now() < until)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        count = CountThreads();
    }
    if (count > 1)
    {
        std::fprintf(stderr, "test program ending with %d threads still running\n", count - 1);
    }
}

const bool g_registered = std::atexit(WaitForTheOtherThreads) == 0;
}  // namespace

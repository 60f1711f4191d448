// Guards the end of the program on a termination signal: the program started offscreen and sent
// SIGTERM, SIGHUP or SIGINT runs its normal shut-down (the settings and the address book written,
// the libraries freed in order) and ends with status 0, instead of dying with the signal and
// losing them.
#include "../../platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace
{

/// The environment of the test with the display, the user folders and the home replaced.
std::vector<std::string> ProgramEnvironment(const fs::path& root)
{
    const std::vector<std::string> replaced = {
        "QT_QPA_PLATFORM=offscreen",
        "XDG_CONFIG_HOME=" + (root / "config").string(),
        "XDG_DATA_HOME=" + (root / "data").string(),
        "HOME=" + root.string(),
        "LANG=en_GB.UTF-8",
    };
    std::vector<std::string> environment = replaced;
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        bool kept = name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "LC_ALL";
        for (const std::string& own : replaced)
            kept = kept && own.compare(0, name.size() + 1, name + "=") != 0;
        if (kept)
            environment.push_back(text);
    }
    return environment;
}

/// Starts the program with the three signals blocked, so that one sent at once waits until the
/// program has taken them over; its process id.
pid_t StartProgram(const fs::path& root)
{
    const std::string program = std::string(J9_PROGRAM_DIR) + "/FabriumWorkbenchJ9";
    std::vector<std::string> environment = ProgramEnvironment(root);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string name = program;
    char* const argv[] = {name.data(), nullptr};

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t blocked;
    sigemptyset(&blocked);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaddset(&blocked, signal);
    posix_spawnattr_setsigmask(&attributes, &blocked);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t child = -1;
    const int failed =
        posix_spawn(&child, program.c_str(), nullptr, &attributes, argv, envp.data());
    posix_spawnattr_destroy(&attributes);
    return failed == 0 ? child : -1;
}

TEST(ProgramSignals, EachTerminationSignalRunsTheNormalShutDownAndExitsWithZero)
{
    struct Case
    {
        const char* name;
        int signal;
    };
    const Case cases[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const TemporaryFolder folder;
        const fs::path root = folder.Path();
        const pid_t child = StartProgram(root);
        ASSERT_GT(child, 0);
        ASSERT_EQ(kill(child, c.signal), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        const fs::path data = root / "data/fabrium-workbench-j9";
        EXPECT_TRUE(fs::is_regular_file(data / "Infos.env")) << "the settings are written";
        EXPECT_TRUE(fs::is_regular_file(data / "J9User/PhoneBook.aj9"))
            << "the address book is written";
    }
}

} // namespace

// Guards what the workbench tells of a serial port that would not open: a device that is not
// there, one the user may not read and write (with the name of the group that owns it, which
// the user must join), and one that is there and may be used.
#include "TemporaryFolder.h"

#include "platform/SerialPortAccess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

constexpr uid_t kNobody = 65534;

TEST(SerialPortAccess, ADeviceThatIsNotThereIsMissing)
{
    TemporaryFolder folder;
    for (const std::string& path :
         {std::string("/dev/ttyJ9-none"), folder / "ttyS0", folder / "no-folder/ttyS0"})
    {
        SCOPED_TRACE(path);
        EXPECT_EQ(CheckSerialPortAccess(path).kind, SerialPortAccess::Kind::Missing);
    }
}

TEST(SerialPortAccess, APseudoTerminalTheUserOpenedIsReachable)
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const SerialPortAccess access = CheckSerialPortAccess(ptsname(master));
    close(master);
    EXPECT_EQ(access.kind, SerialPortAccess::Kind::Reachable);
    EXPECT_EQ(access.group, "");
}

TEST(SerialPortAccess, ADeviceOfAGroupTheUserIsNotInIsRefusedWithThatGroupsName)
{
    TemporaryFolder folder;
    const std::string device = folder / "ttyS0";
    std::ofstream(device) << "";
    if (getuid() != 0)
    {
        // Not root: a file the user may not read or write, of the user's own group.
        ASSERT_EQ(chmod(device.c_str(), 0), 0);
        const SerialPortAccess access = CheckSerialPortAccess(device);
        EXPECT_EQ(access.kind, SerialPortAccess::Kind::Refused);
        EXPECT_FALSE(access.group.empty());
        return;
    }
    // As root: the device belongs to root's group, read and write for the group, and a child
    // process that has become "nobody", in no group of root's, looks at it.
    ASSERT_EQ(chmod(folder.Path().c_str(), 0755), 0);
    ASSERT_EQ(chown(device.c_str(), 0, 0), 0);
    ASSERT_EQ(chmod(device.c_str(), 0660), 0);
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        close(pipeEnds[0]);
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(2);
        const SerialPortAccess access = CheckSerialPortAccess(device);
        const std::string answer =
            std::to_string(static_cast<int>(access.kind)) + ":" + access.group;
        const bool written =
            write(pipeEnds[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
        _exit(written ? 0 : 3);
    }
    close(pipeEnds[1]);
    std::string answer;
    char buffer[64];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(answer, std::to_string(static_cast<int>(SerialPortAccess::Kind::Refused)) + ":root");
}

} // namespace

#include "platform/SerialPortAccess.h"

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

std::string GroupName(gid_t id)
{
    long size = sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 1024);
    group entry{};
    group* found = nullptr;
    while (getgrgid_r(id, &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (found != nullptr && found->gr_name != nullptr)
        return found->gr_name;
    return std::to_string(id);
}

} // namespace

SerialPortAccess CheckSerialPortAccess(const std::string& devicePath)
{
    SerialPortAccess result;
    struct stat status
    {
    };
    if (stat(devicePath.c_str(), &status) != 0)
    {
        if (errno == ENOENT || errno == ENOTDIR)
            result.kind = SerialPortAccess::Kind::Missing;
        return result;
    }
    // The real and effective user are the same for the workbench; access() asks with the
    // groups the process holds now, as the open did (a user added to the device's group gets
    // it at the next login only).
    if (access(devicePath.c_str(), R_OK | W_OK) != 0 && errno == EACCES)
    {
        result.kind = SerialPortAccess::Kind::Refused;
        result.group = GroupName(status.st_gid);
    }
    return result;
}

/*
 * Keeps settings in an ini file whose path is fixed when the object is built. Each read or change
 * takes the process-wide lock and then goes to the file through IniFile, so a profile object holds
 * no settings that could grow stale. Only writing a value creates the folder; reads and deletions
 * leave it alone.
 */
#include "platform/UserProfile.h"

#include "platform/Cp1252.h"
#include "platform/IniFile.h"
#include "platform/PathNames.h"
#include "platform/ProgramFolders.h"

#include <mutex>

namespace
{

/// One lock for every profile object: two objects of the same file must not interleave their
/// read-change-save, or one change is lost. Profile accesses are few and short.
std::mutex& ProfileFilesMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

// Product and version are joined before cleaning, so "A/B" and "1.0" give "A_B-1.0.ini", and a
// slash in a name cannot add a folder level.
UserProfile::UserProfile(std::string_view company, std::string_view product,
                         std::string_view version)
    : m_path(JoinPath(ProgramFolders::UserConfigFolder(), PlainName(company)) + "/" +
             PlainName(std::string(product) + "-" + std::string(version)) + ".ini")
{
}

UserProfile::UserProfile(std::string filePath) : m_path(std::move(filePath)) {}

std::string UserProfile::PlainName(std::string_view name)
{
    std::string plain = Cp1252ToUtf8(name);
    for (char& c : plain)
    {
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative, pass
        // the test below 0x20 and turn into '_'.
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
        {
            c = '_';
        }
    }
    // An empty name would drop a path level, and the dot names mean the current or parent folder;
    // ".." becomes "_..".
    if (plain.empty() || plain == "." || plain == "..")
    {
        plain.insert(0, "_");
    }
    return plain;
}

std::string UserProfile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const
{
    std::lock_guard<std::mutex> lock(ProfileFilesMutex());
    return IniFile(m_path).ReadString(section, key, defaultValue);
}

int UserProfile::ReadInt(std::string_view section, std::string_view key, int defaultValue) const
{
    std::lock_guard<std::mutex> lock(ProfileFilesMutex());
    return IniFile(m_path).ReadInt(section, key, defaultValue);
}

std::vector<std::string> UserProfile::KeyNames(std::string_view section) const
{
    std::lock_guard<std::mutex> lock(ProfileFilesMutex());
    return IniFile(m_path).KeyNames(section);
}

bool UserProfile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value, PlatformError* error)
{
    std::lock_guard<std::mutex> lock(ProfileFilesMutex());
    const std::string folder = FolderPart(m_path);
    // Without a folder part there is nothing to create; if creation fails, the file is not
    // touched.
    return (folder.empty() || CreateFolders(folder, error)) &&
           IniFile::WriteFileString(m_path, section, key, value, error);
}

bool UserProfile::WriteInt(std::string_view section, std::string_view key, int value,
                           PlatformError* error)
{
    // Takes no lock here: WriteString does, and locking a std::mutex twice on one thread is
    // undefined.
    return WriteString(section, key, std::to_string(value), error);
}

bool UserProfile::DeleteKey(std::string_view section, std::string_view key, PlatformError* error)
{
    std::lock_guard<std::mutex> lock(ProfileFilesMutex());
    return IniFile::DeleteFileKey(m_path, section, key, error);
}

bool UserProfile::DeleteSection(std::string_view section, PlatformError* error)
{
    std::lock_guard<std::mutex> lock(ProfileFilesMutex());
    return IniFile::DeleteFileSection(m_path, section, error);
}

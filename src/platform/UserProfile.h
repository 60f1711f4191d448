#pragma once

#include "platform/PlatformError.h"

#include <string>
#include <string_view>
#include <vector>

/// The user's own settings that the original kept in the registry under the key named after
/// the company, the product and the version ("Lang", recent files, bar layouts): an ini file
/// "<company>/<product>-<version>.ini" in the user's configuration folder
/// (ProgramFolders::UserConfigFolder). The empty section name is the application's own key.
/// Every call reads the file afresh and every change is saved at once, atomically, so that
/// several objects and threads see one store; the read-change-save of every profile object of
/// the process is kept whole by one lock, since callers build a fresh object per call. Section and
/// key names follow IniFile's rules.
class UserProfile
{
public:
    /// The profile of a product. The names come from the branding file, so they are reduced to
    /// plain file names: '/', '\' and control characters become '_', and the Windows-1252
    /// letters become their UTF-8 form.
    UserProfile(std::string_view company, std::string_view product, std::string_view version);
    /// A profile stored in the given file.
    explicit UserProfile(std::string filePath);

    const std::string& Path() const { return m_path; }

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    int ReadInt(std::string_view section, std::string_view key, int defaultValue) const;
    std::vector<std::string> KeyNames(std::string_view section) const;

    /// Stores the value, creating the folder, the file, the section and the key as needed.
    /// False with the error when the store cannot be written or the name or value cannot be
    /// kept in it; the stored file is then as it was.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value,
                     PlatformError* error = nullptr);
    bool WriteInt(std::string_view section, std::string_view key, int value,
                  PlatformError* error = nullptr);
    bool DeleteKey(std::string_view section, std::string_view key, PlatformError* error = nullptr);
    bool DeleteSection(std::string_view section, PlatformError* error = nullptr);

private:
    static std::string PlainName(std::string_view name);

    std::string m_path;
};

#pragma once

#include <cstddef>
#include <string>
#include <vector>

class UserProfile;

/// The recent-file list of the file menu: the last four projects opened or saved, newest
/// first, kept in the user profile under "Recent File List" as "File1" to "File4".
class CIhmRecentFileList
{
public:
    static constexpr std::size_t kSize = 4;

    explicit CIhmRecentFileList(UserProfile& profile);

    /// Reads the list from the profile (entries left empty are skipped).
    void Load();
    /// The path becomes the first entry (an entry of the same path, without regard to case,
    /// leaves its place); the list is saved.
    void Add(const std::string& path);
    /// Entry `index` leaves the list, which is saved.
    void Remove(std::size_t index);
    /// Entry `index`; empty when there is none.
    std::string Get(std::size_t index) const;
    const std::vector<std::string>& Entries() const { return m_entries; }

private:
    void Save();

    UserProfile& m_profile;
    std::vector<std::string> m_entries;
};

/*
 * Holds the recent paths in memory and mirrors them to the user profile. Load fills the entries,
 * while Add and Remove change them and then call Save, which rewrites every slot. Load has to come
 * first: an Add on a list not yet loaded would save that single path and delete the other stored
 * keys.
 */
#include "ihm/frame/logic/CIhmRecentFileList.h"

#include "platform/UserProfile.h"

#include <algorithm>
#include <cctype>

namespace
{

constexpr const char* kSection = "Recent File List";

std::string Key(std::size_t index)
{
    return "File" + std::to_string(index + 1);
}

// Compared as unsigned char because std::tolower is undefined for negative values, which accented
// characters in a path can give.
bool SamePath(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](unsigned char x, unsigned char y)
                                              { return std::tolower(x) == std::tolower(y); });
}

} // namespace

CIhmRecentFileList::CIhmRecentFileList(UserProfile& profile) : m_profile(profile) {}

void CIhmRecentFileList::Load()
{
    m_entries.clear();
    for (std::size_t i = 0; i < kSize; ++i)
    {
        // A gap closes up here: with only File1 and File3 stored, they become entries 0 and 1.
        std::string path = m_profile.ReadString(kSection, Key(i), "");
        if (!path.empty())
            m_entries.push_back(std::move(path));
    }
}

void CIhmRecentFileList::Add(const std::string& path)
{
    if (path.empty())
        return;
    // Erasing before inserting keeps a path from appearing twice, and the newest spelling of its
    // case is the one kept.
    std::erase_if(m_entries, [&path](const std::string& entry) { return SamePath(entry, path); });
    m_entries.insert(m_entries.begin(), path);
    if (m_entries.size() > kSize)
        m_entries.resize(kSize);
    Save();
}

void CIhmRecentFileList::Remove(std::size_t index)
{
    if (index >= m_entries.size())
        return;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
    Save();
}

std::string CIhmRecentFileList::Get(std::size_t index) const
{
    return index < m_entries.size() ? m_entries[index] : std::string();
}

void CIhmRecentFileList::Save()
{
    for (std::size_t i = 0; i < kSize; ++i)
    {
        // Keys past the end are deleted, or a removed path would come back at the next Load.
        if (i < m_entries.size())
            m_profile.WriteString(kSection, Key(i), m_entries[i]);
        else
            m_profile.DeleteKey(kSection, Key(i));
    }
}

#pragma once

// The project's image store: one entry per picture used by the sheets, the blocks' custom
// pictures and the sheet backgrounds. The same unchanged file is stored once; a file whose
// bytes changed gets an entry of its own. The project file saves the entries that have users
// as one section.

#include "base/BaseTypes.h"

#include <memory>
#include <string>
#include <vector>

class CBaseBuffer;
class CGfxBitmapInfo;

class CGfxGestBitmap
{
public:
    /// The section's code.
    static constexpr u32 kTypeCode = 0x2000000e;

    CGfxGestBitmap();
    ~CGfxGestBitmap();

    /// The entry that holds the same file (same path, same bytes), else a new one read from
    /// the file; null only when none can be made.
    CGfxBitmapInfo* GetOrAdd(const std::string& path);
    CGfxBitmapInfo* FindById(u32 id) const;
    CGfxBitmapInfo* FindByPathAndId(const std::string& path, u32 id) const;
    /// The first entry that is the same picture as that one; null when none.
    CGfxBitmapInfo* FindSame(const CGfxBitmapInfo& entry) const;
    /// The first entry holding the file as it is now; null when none (or unreadable).
    CGfxBitmapInfo* FindSameFile(const std::string& path) const;
    /// Entries with at least one user.
    u32 CountUsed() const;
    u32 GetCount() const { return static_cast<u32>(m_entries.size()); }
    /// The entry at that place, in the store's order; null past the count.
    CGfxBitmapInfo* GetEntry(u32 index) const
    {
        return index < m_entries.size() ? m_entries[index].get() : nullptr;
    }
    /// Takes an entry made elsewhere (a picture read from a payload).
    CGfxBitmapInfo* Append(std::unique_ptr<CGfxBitmapInfo> entry);

    /// Storing: u32 code, u32 number of entries with users, their "cbmp" records. Loading: the
    /// code must be the section's and every record must read whole, else the stream's error
    /// (CBaseException code 2) and nothing of the section is kept.
    void Serialize(CBaseBuffer& stream);

private:
    std::vector<std::unique_ptr<CGfxBitmapInfo>> m_entries;
};

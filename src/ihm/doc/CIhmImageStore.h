#pragma once

// The pictures of a project as its file keeps them, one "cbmp" record each: the picture's
// source path, its id and the bytes of its file. The document saves them in their own
// section of the project file (never in an undo snapshot) and reads them back unchanged.

#include "base/CBaseObjet.h"

#include <string>
#include <vector>

class CIhmImageStore : public CBaseObjet
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x2000000e;
    /// The first file version whose picture records hold the picture id.
    static constexpr u8 kFirstVersionWithId = 10;

    struct SEntry
    {
        std::string sourcePath;
        u32 id = 0;
        std::vector<u8> bytes;

        friend bool operator==(const SEntry&, const SEntry&) = default;
    };

    CIhmImageStore();

    /// Storing: the code, the count, then each record. Reading: a code of another class, or a
    /// count or length past the data left, throws the stream's error; the store is then left
    /// as it was.
    bool Serialize(CBaseBuffer& stream) override;

    const std::vector<SEntry>& GetEntries() const { return m_entries; }
    void Add(SEntry entry) { m_entries.push_back(std::move(entry)); }
    void Clear() { m_entries.clear(); }

private:
    std::vector<SEntry> m_entries;
};

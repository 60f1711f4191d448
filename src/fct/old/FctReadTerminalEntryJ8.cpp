/*
 * Converts an old terminal connection entry into today's, replacing numeric type codes with type
 * names. The record is read whole first, then its name, count and codes are picked out at fixed
 * offsets.
 */
#include "fct/old/FctReadTerminalEntryJ8.h"

#include "base/CBaseBuffer.h"
#include "fct/old/FctOldHeaders.h"
#include "shared/SConnectionEntry.h"

#include <algorithm>
#include <cstring>

namespace
{

// The codes start at 36, and 256 codes of 4 bytes bring the record to 1060.
constexpr u16 kStoredEntrySize = 1060;
constexpr std::size_t kStoredCountAt = 32;
constexpr std::size_t kStoredTypesAt = 36;
constexpr u32 kCodeBit = 2;
constexpr u32 kCodeWord = 5;

// The least significant byte comes first, whatever the host's byte order: 5, 0, 0, 0 gives 5.
u32 StoredU32(const std::vector<u8>& stored, std::size_t at)
{
    return static_cast<u32>(stored[at]) | static_cast<u32>(stored[at + 1]) << 8 |
           static_cast<u32>(stored[at + 2]) << 16 | static_cast<u32>(stored[at + 3]) << 24;
}

void SetTypeName(char (&slot)[32], const char* name)
{
    std::memset(slot, 0, sizeof slot);
    // Copying one byte less than the slot holds keeps the final NUL set by the memset.
    std::strncpy(slot, name, sizeof slot - 1);
}

} // namespace

void FctReadTerminalEntryJ8(CBaseBuffer& stream, SConnectionEntry& entry, bool isInput,
                            u32 attachedBlockId)
{
    const std::vector<u8> stored = FctReadOldSizedRecord(stream, kStoredEntrySize);
    if (stored.empty())
    {
        return;
    }
    std::memcpy(entry.name, stored.data(), sizeof entry.name);
    entry.name[sizeof entry.name - 1] = 0;
    // The stored entry has room for 256 codes, today's for 8: a larger count would send every
    // later reader of the entry past its table.
    const int count = std::min<int>(stored[kStoredCountAt], kConnectionMaxTypes);
    entry.typeCount = static_cast<u8>(count);
    for (int i = 0; i < count; ++i)
    {
        const u32 code = StoredU32(stored, kStoredTypesAt + 4 * static_cast<std::size_t>(i));
        if (code == kCodeBit)
        {
            SetTypeName(entry.typeNames[i], "TOR");
        }
        else if (code == kCodeWord)
        {
            // The condition groups as (isInput or attached) before the choice: only an output with
            // attached block id 0 gets PWM.
            SetTypeName(entry.typeNames[i], isInput || attachedBlockId != 0 ? "S16" : "PWM");
        }
        else
        {
            // An unknown code keeps its slot with an empty name, so the later types stay at their
            // positions.
            SetTypeName(entry.typeNames[i], "");
        }
    }
}

#pragma once

// The ladder evaluation table over the bytes of IS200_tab_ladder: entries of 3 bytes {column,
// 16-bit value little-endian} from byte 0, and the number of coil entries in byte 2160. The
// table holds the entries of the largest grid (255 rungs): entries past the 720th continue
// after the count byte, which keeps its place. The readers are inline: the rung evaluation
// reads every entry at every cycle.

#include <cstddef>
#include <cstdint>
#include <span>

struct SLdEntry
{
    uint8_t column; ///< 1..5 a contact, 6 and above a coil
    uint16_t value; ///< bits 0-9 the bit address, bit 10 a negated contact
};

class CLdEvalTable
{
public:
    static constexpr std::size_t kCountByte = 2160;
    static constexpr std::size_t kEntrySize = 3;

    explicit CLdEvalTable(std::span<uint8_t> bytes) : m_bytes(bytes) {}

    /// Entries that fit in the bytes given.
    std::size_t Capacity() const
    {
        if (m_bytes.size() <= kCountByte)
            return m_bytes.size() / kEntrySize;
        return kEntriesBeforeCount + (m_bytes.size() - kCountByte - 1) / kEntrySize;
    }
    /// Byte offset of entry k.
    static std::size_t EntryOffset(std::size_t k)
    {
        return kEntrySize * k + (k >= kEntriesBeforeCount ? 1 : 0);
    }

    SLdEntry At(std::size_t k) const
    {
        const std::size_t at = EntryOffset(k);
        return {m_bytes[at], static_cast<uint16_t>(m_bytes[at + 1] | (m_bytes[at + 2] << 8))};
    }
    void Set(std::size_t k, SLdEntry entry);

    uint8_t CoilCount() const { return m_bytes.size() > kCountByte ? m_bytes[kCountByte] : 0; }
    void SetCoilCount(uint8_t count);

    /// The table's bytes, for a reader that walks the entries itself.
    std::span<const uint8_t> Bytes() const { return m_bytes; }

    /// Entries before the count byte.
    static constexpr std::size_t kEntriesBeforeCount = kCountByte / kEntrySize;

private:
    std::span<uint8_t> m_bytes;
};

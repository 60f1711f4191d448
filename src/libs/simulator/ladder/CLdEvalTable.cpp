#include "libs/simulator/ladder/CLdEvalTable.h"

namespace
{
constexpr std::size_t kEntriesBeforeCount = CLdEvalTable::kCountByte / CLdEvalTable::kEntrySize;
}

std::size_t CLdEvalTable::EntryOffset(std::size_t k)
{
    return kEntrySize * k + (k >= kEntriesBeforeCount ? 1 : 0);
}

std::size_t CLdEvalTable::Capacity() const
{
    if (m_bytes.size() <= kCountByte)
        return m_bytes.size() / kEntrySize;
    return kEntriesBeforeCount + (m_bytes.size() - kCountByte - 1) / kEntrySize;
}

SLdEntry CLdEvalTable::At(std::size_t k) const
{
    const std::size_t at = EntryOffset(k);
    return {m_bytes[at], static_cast<uint16_t>(m_bytes[at + 1] | (m_bytes[at + 2] << 8))};
}

void CLdEvalTable::Set(std::size_t k, SLdEntry entry)
{
    const std::size_t at = EntryOffset(k);
    m_bytes[at] = entry.column;
    m_bytes[at + 1] = static_cast<uint8_t>(entry.value & 0xFF);
    m_bytes[at + 2] = static_cast<uint8_t>(entry.value >> 8);
}

uint8_t CLdEvalTable::CoilCount() const
{
    return m_bytes.size() > kCountByte ? m_bytes[kCountByte] : 0;
}

void CLdEvalTable::SetCoilCount(uint8_t count)
{
    if (m_bytes.size() > kCountByte)
        m_bytes[kCountByte] = count;
}

/*
 * Writes entries and the coil count into the table's bytes; Set needs k below Capacity().
 */
#include "libs/simulator/ladder/CLdEvalTable.h"

void CLdEvalTable::Set(std::size_t k, SLdEntry entry)
{
    const std::size_t at = EntryOffset(k);
    m_bytes[at] = entry.column;
    m_bytes[at + 1] = static_cast<uint8_t>(entry.value & 0xFF);
    m_bytes[at + 2] = static_cast<uint8_t>(entry.value >> 8);
}

void CLdEvalTable::SetCoilCount(uint8_t count)
{
    // A table too short for the count byte ignores the count.
    if (m_bytes.size() > kCountByte)
        m_bytes[kCountByte] = count;
}

#include "libs/simulator/ladder/CLdRungProgram.h"

#include <cstring>

bool CLdRungProgram::Holds(const CLdEvalTable& table) const
{
    const std::span<const uint8_t> bytes = table.Bytes();
    return m_decoded && bytes.size() == m_tableSize && table.CoilCount() == m_coilCount &&
           (m_decodedFrom.empty() ||
            std::memcmp(bytes.data(), m_decodedFrom.data(), m_decodedFrom.size()) == 0);
}

// The walk of the entries that the evaluation makes, with the columns only: it stops at the
// coil that the count says is the last (the rungs are done), at a column 0 entry or at the end
// of the table (both faults, after the coils before them are written).
void CLdRungProgram::Decode(const CLdEvalTable& table)
{
    m_operations.clear();
    m_decoded = true;
    m_tableSize = table.Bytes().size();
    m_coilCount = table.CoilCount();
    m_result = false;
    std::size_t end = 0;
    unsigned coils = m_coilCount;
    unsigned previous = 0;
    // The columns whose branches may hold power. Column 6's power stays 0 (no contact is in
    // column 6), so that the branches of column 6 never hold any.
    bool joined[7] = {};
    if (coils == 0)
        m_result = true;
    for (std::size_t k = 0; coils != 0 && k < table.Capacity(); ++k)
    {
        const SLdEntry e = table.At(k);
        end = CLdEvalTable::EntryOffset(k) + CLdEvalTable::kEntrySize;
        const unsigned address = e.value & 0x3FF;
        SOperation op{};
        op.byte = static_cast<uint16_t>(address >> 3);
        op.shift = static_cast<uint8_t>(address & 7);
        op.invert = static_cast<uint8_t>((e.value >> 10) & 1);
        op.previous = static_cast<uint8_t>(previous);
        if (e.column > 5)
        {
            op.kind = joined[5] ? EKind::Coil : EKind::SeriesCoil;
            joined[5] = false;
            // Bits 0 and 1 stay the constants every rung reads (a coil cell holding a wire
            // names bit 1).
            op.writes = address > 1;
            previous = 6;
            --coils;
            m_result = coils == 0;
        }
        else if (e.column == 0)
        {
            break;
        }
        else if (e.column > previous)
        {
            op.kind = joined[previous] ? EKind::Right : EKind::Series;
            joined[previous] = false;
            previous = e.column;
        }
        else
        {
            // A branch from column 6 ORs nothing in: its contact ANDs the column before it.
            op.kind = previous < 6 ? EKind::Branch : EKind::Series;
            if (previous < 6)
                joined[previous] = true;
            else
                op.previous = static_cast<uint8_t>(e.column - 1);
            previous = e.column;
        }
        op.column = static_cast<uint8_t>(previous);
        m_operations.push_back(op);
    }
    m_decodedFrom.assign(table.Bytes().begin(), table.Bytes().begin() + end);
}

// Each column's power and the power of the branches that left it, as 0 or 1: the contacts are
// worked with arithmetic on them, without a branch on any bit value.
bool CLdRungProgram::Evaluate(const CLdEvalTable& table, std::span<uint8_t> bits)
{
    // Addresses are 10 bits: the first 128 bytes of the bit memory.
    if (bits.size() < 128)
        return false;
    uint8_t* const memory = bits.data();
    memory[0] = static_cast<uint8_t>((memory[0] & ~1u) | 2u);
    if (!Holds(table))
        Decode(table);
    unsigned power[7] = {1, 0, 0, 0, 0, 0, 0};
    unsigned branches[7] = {};
    for (const SOperation& op : m_operations)
    {
        const unsigned v = ((memory[op.byte] >> op.shift) ^ op.invert) & 1;
        // Most contacts of a grid are in series: tried before the others.
        if (op.kind == EKind::Series) [[likely]]
        {
            power[op.column] = power[op.previous] & v;
            continue;
        }
        switch (op.kind)
        {
        case EKind::Right:
            power[op.previous] |= branches[op.previous];
            branches[op.previous] = 0;
            power[op.column] = power[op.previous] & v;
            break;
        case EKind::Branch:
            branches[op.previous] |= power[op.previous];
            power[op.column] = power[op.column - 1] & v;
            break;
        case EKind::Series:
            break;
        case EKind::Coil:
        case EKind::SeriesCoil:
        {
            if (op.kind == EKind::Coil)
            {
                power[5] |= branches[5];
                branches[5] = 0;
            }
            if (op.writes)
            {
                uint8_t& byte = memory[op.byte];
                byte = static_cast<uint8_t>((byte & ~(1u << op.shift)) | power[5] << op.shift);
            }
            break;
        }
        }
    }
    return m_result;
}

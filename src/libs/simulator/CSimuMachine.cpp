#include "libs/simulator/CSimuMachine.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// A decoded place of 0 would be read as no entry.
static_assert(offsetof(SInterfVariables, IS161_Mots) > 0 &&
              offsetof(SInterfVariables, IS161_MotsInt) > 0 &&
              offsetof(SInterfVariables, IS162_ParamNormal) > 0);

// Without the code's bytes at hand the operand is read through the address map, which refuses
// one that runs past the code's end.
uint32_t CSimuMachine::ReadOperandThroughMap(uint32_t off, uint32_t length)
{
    const uint32_t address = m_vars.Index + off;
    switch (length)
    {
    case 1:
        return ReadLittleEndian<1>(address);
    case 2:
        return ReadLittleEndian<2>(address);
    default:
        return ReadLittleEndian<4>(address);
    }
}

uint32_t CSimuMachine::ReadThroughOperand(uint32_t off, uint32_t length)
{
    const uint32_t address = OperandU32(off);
    uint32_t value = 0;
    switch (length)
    {
    case 1:
        value = ReadData<1>(address);
        break;
    case 2:
        value = ReadData<2>(address);
        break;
    default:
        value = ReadData<4>(address);
        break;
    }
    Decode(off, address);
    return value;
}

uint32_t CSimuMachine::ReadInRecordThroughOperand(uint32_t off, uint32_t k, uint32_t length)
{
    const uint32_t address = OperandU32(off);
    const uint32_t value = length == 1 ? ReadData<1>(address + k) : ReadData<2>(address + k);
    Decode(off, address);
    return value;
}

void CSimuMachine::WriteThroughOperand(uint32_t off, uint32_t length, uint32_t v)
{
    const uint32_t address = OperandU32(off);
    if (!Refused())
    {
        switch (length)
        {
        case 1:
            WriteLittleEndian<1>(address, v);
            break;
        case 2:
            WriteLittleEndian<2>(address, v);
            break;
        default:
            WriteLittleEndian<4>(address, v);
            break;
        }
    }
    Decode(off, address);
}

// A block may rewrite its own record, never a program or another memory: the record's bytes
// are where the parameter-block operand points, and only the parameter memory holds records.
void CSimuMachine::EcritS16Par(uint32_t off, uint32_t k, uint32_t v)
{
    const uint32_t address = OperandU32(off) + (k & 0xFF);
    if (Refused())
        return;
    const uint32_t offset = address - CSimuAddressMap::kParamBase;
    if (uint64_t{offset} + 2 > kParamNormalSize)
        return Refuse();
    StoreLittleEndian<2>(m_vars.IS162_ParamNormal + offset, v);
}

// An entry stands for an operand read from the code's bytes whose target's 4 bytes lie in a
// data memory, so that a read or write of 1, 2 or 4 bytes there is one the address map allows.
void CSimuMachine::Decode(uint32_t off, uint32_t address)
{
    if (m_entries == kNoEntries)
        return;
    if (const uint8_t* target = CSimuAddressMap::TranslateData(m_vars, address, 4))
        m_operands->Record(m_code, static_cast<uint32_t>(m_atIndex - m_code) + (off & 0xFF),
                           static_cast<uint32_t>(target - VarsBytes()));
}

void CSimuMachine::ReadBytes(uint32_t address, uint8_t* out, uint32_t n)
{
    if (n == 0)
        return;
    if (const uint8_t* bytes = At(address, n))
        std::memcpy(out, bytes, n);
    else
        std::memset(out, 0, n);
}

void CSimuMachine::WatchForcings(const CSimuForcings* forcings)
{
    m_forcings = forcings;
    m_forcedBits = forcings != nullptr ? forcings->Bits() : nullptr;
    m_bitWriteAt = m_forcedBits == nullptr ? m_atIndex : nullptr;
    m_forcedWords = forcings != nullptr ? forcings->Words() : nullptr;
    m_forcedWordsFrom = forcings != nullptr && forcings->ForcesWords()
                            ? reinterpret_cast<std::uintptr_t>(m_vars.IS161_Mots)
                            : UINTPTR_MAX;
    // The writes through the entries whose targets hold a forced byte go the way that notes.
    m_writeEntryBase = m_entryBase;
    if (m_operands != nullptr && m_forcedWordsFrom != UINTPTR_MAX)
    {
        m_operands->FilterWrites(forcings->Words(), forcings->Version());
        m_writeEntryBase = m_operands->WriteEntriesAt(0);
    }
    m_forcedWriteCount = 0;
}

void CSimuMachine::NoteGlobalBitsWritten()
{
    if (m_forcedBits != nullptr && m_forcedWriteCount < kRestoreAll)
        m_forcedWriteCount = kRestoreAll;
}

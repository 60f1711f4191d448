#include "libs/simulator/CSimuMachine.h"

#include "libs/simulator/CSimuAddressMap.h"

namespace
{
uint32_t OperandAddress(uint32_t index, uint32_t off)
{
    return index + (off & 0xFF);
}

uint32_t ReadBit(const uint8_t* memory, uint32_t bitAddress)
{
    return (memory[bitAddress >> 3] >> (bitAddress & 7)) & 1;
}

void WriteBit(uint8_t* memory, uint32_t bitAddress, uint32_t v)
{
    const uint8_t mask = static_cast<uint8_t>(1u << (bitAddress & 7));
    if ((v & 0xFF) != 0)
        memory[bitAddress >> 3] |= mask;
    else
        memory[bitAddress >> 3] &= static_cast<uint8_t>(~mask);
}
} // namespace

uint8_t* CSimuMachine::At(uint32_t address, uint32_t length)
{
    uint8_t* bytes = CSimuAddressMap::Translate(m_vars, address, length);
    if (bytes == nullptr)
        Refuse();
    return bytes;
}

uint32_t CSimuMachine::ReadLittleEndian(uint32_t address, uint32_t length)
{
    const uint8_t* bytes = At(address, length);
    if (bytes == nullptr)
        return 0;
    uint32_t value = 0;
    for (uint32_t i = length; i-- > 0;)
        value = (value << 8) | bytes[i];
    return value;
}

void CSimuMachine::WriteLittleEndian(uint32_t address, uint32_t length, uint32_t v)
{
    uint8_t* bytes = At(address, length);
    if (bytes == nullptr)
        return;
    for (uint32_t i = 0; i < length; ++i)
        bytes[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Bit addresses are 16-bit: byte 0..8191 of a bit memory of 8192 bytes, always inside it.
uint32_t CSimuMachine::BitAddress(uint32_t off)
{
    return ReadLittleEndian(OperandAddress(m_vars.Index, off), 2);
}

uint32_t CSimuMachine::LitBitExt(uint32_t off)
{
    return ReadBit(m_vars.IS161_Bits, BitAddress(off));
}

void CSimuMachine::EcritBitExt(uint32_t off, uint32_t v)
{
    const uint32_t bit = BitAddress(off);
    if (!Refused())
        WriteBit(m_vars.IS161_Bits, bit, v);
}

uint32_t CSimuMachine::LitBitVi(uint32_t off)
{
    return ReadBit(m_vars.IS161_BitsInt, BitAddress(off));
}

void CSimuMachine::EcritBitVi(uint32_t off, uint32_t v)
{
    const uint32_t bit = BitAddress(off);
    if (!Refused())
        WriteBit(m_vars.IS161_BitsInt, bit, v);
}

uint32_t CSimuMachine::LitU16Vi(uint32_t off)
{
    return ReadU16(OperandU32(off));
}

void CSimuMachine::EcritU16Vi(uint32_t off, uint32_t v)
{
    const uint32_t address = OperandU32(off);
    if (!Refused())
        WriteU16(address, v);
}

uint32_t CSimuMachine::LitU8Vi(uint32_t off)
{
    return ReadU8(OperandU32(off));
}

void CSimuMachine::EcritU8Vi(uint32_t off, uint32_t v)
{
    const uint32_t address = OperandU32(off);
    if (!Refused())
        WriteU8(address, v);
}

uint32_t CSimuMachine::LitU32Vi(uint32_t off)
{
    return ReadU32(OperandU32(off));
}

void CSimuMachine::EcritU32Vi(uint32_t off, uint32_t v)
{
    const uint32_t address = OperandU32(off);
    if (!Refused())
        WriteU32(address, v);
}

uint32_t CSimuMachine::LitU8Par(uint32_t off, uint32_t k)
{
    return ReadU8(OperandU32(off) + (k & 0xFF));
}

uint32_t CSimuMachine::LitS16Par(uint32_t off, uint32_t k)
{
    return ReadU16(OperandU32(off) + (k & 0xFF));
}

void CSimuMachine::IncIndex(uint32_t n)
{
    m_vars.Index += n & 0xFF;
}

uint32_t CSimuMachine::OperandU8(uint32_t off)
{
    return ReadLittleEndian(OperandAddress(m_vars.Index, off), 1);
}

uint32_t CSimuMachine::OperandU16(uint32_t off)
{
    return ReadLittleEndian(OperandAddress(m_vars.Index, off), 2);
}

uint32_t CSimuMachine::OperandU32(uint32_t off)
{
    return ReadLittleEndian(OperandAddress(m_vars.Index, off), 4);
}

uint32_t CSimuMachine::ReadU8(uint32_t address)
{
    return ReadLittleEndian(address, 1);
}

uint32_t CSimuMachine::ReadU16(uint32_t address)
{
    return ReadLittleEndian(address, 2);
}

uint32_t CSimuMachine::ReadU32(uint32_t address)
{
    return ReadLittleEndian(address, 4);
}

void CSimuMachine::WriteU8(uint32_t address, uint32_t v)
{
    WriteLittleEndian(address, 1, v);
}

void CSimuMachine::WriteU16(uint32_t address, uint32_t v)
{
    WriteLittleEndian(address, 2, v);
}

void CSimuMachine::WriteU32(uint32_t address, uint32_t v)
{
    WriteLittleEndian(address, 4, v);
}

#include "libs/simulator/CSimuMachine.h"

#include <cstring>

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

void CSimuMachine::ReadBytes(uint32_t address, uint8_t* out, uint32_t n)
{
    if (n == 0)
        return;
    if (const uint8_t* bytes = At(address, n))
        std::memcpy(out, bytes, n);
    else
        std::memset(out, 0, n);
}

#pragma once

// Operand access of the built-in block handlers in the notation of their layouts: B+o a global
// bit, I+o an internal bit, W+o a signed word and U+o a byte through a pointer operand, P+o[k]
// and P+o{k} a byte and a word of the parameter record. All go through the machine's operand
// functions, which check every address.

#include "libs/simulator/CSimuMachine.h"
#include "libs/simulator/fbd/SFbdPass.h"

#include <cstdint>

namespace FbdOperands
{

inline bool B(CSimuMachine& m, uint32_t off)
{
    return m.LitBitExt(off) != 0;
}
inline void SetB(CSimuMachine& m, uint32_t off, bool v)
{
    m.EcritBitExt(off, v ? 1 : 0);
}
inline bool I(CSimuMachine& m, uint32_t off)
{
    return m.LitBitVi(off) != 0;
}
inline void SetI(CSimuMachine& m, uint32_t off, bool v)
{
    m.EcritBitVi(off, v ? 1 : 0);
}
inline int16_t W(CSimuMachine& m, uint32_t off)
{
    return static_cast<int16_t>(m.LitS16Ext(off) & 0xFFFF);
}
inline void SetW(CSimuMachine& m, uint32_t off, int32_t v)
{
    m.EcritS16Ext(off, static_cast<uint32_t>(v) & 0xFFFF);
}
inline uint8_t U(CSimuMachine& m, uint32_t off)
{
    return static_cast<uint8_t>(m.LitU8Vi(off));
}
inline void SetU(CSimuMachine& m, uint32_t off, uint8_t v)
{
    m.EcritU8Vi(off, v);
}
inline uint8_t P(CSimuMachine& m, uint32_t off, uint32_t k)
{
    return static_cast<uint8_t>(m.LitU8Par(off, k));
}
inline int16_t PW(CSimuMachine& m, uint32_t off, uint32_t k)
{
    return static_cast<int16_t>(m.LitS16Par(off, k) & 0xFFFF);
}

/// The pass as the FBD handlers see it: first cycle is bit 0 of DC27_Ctrl.
inline SFbdPass Pass(const SInterfVariables& v)
{
    SFbdPass p;
    p.firstCycle = (v.DC27_Ctrl & 1u) != 0;
    p.retainedStart = (v.IS163_EtatJ9 & 0x20u) != 0;
    p.millisecond = v.milliseconde;
    p.second = v.IS133_Horloge[0];
    p.minute = v.IS133_Horloge[1];
    p.hour = v.IS133_Horloge[2];
    p.weekday = v.IS133_Horloge[3];
    p.day = v.IS133_Horloge[4];
    p.month = v.IS133_Horloge[5];
    p.year = v.IS133_Horloge[6];
    return p;
}

/// The ladder elements take the first two cycles as first cycles (bits 0 and 1 of DC27_Ctrl).
inline SFbdPass LadderPass(const SInterfVariables& v)
{
    SFbdPass p = Pass(v);
    p.firstCycle = (v.DC27_Ctrl & 3u) != 0;
    return p;
}

/// The operation code of the running instruction (3 bytes before the operands).
inline uint8_t OwnCode(CSimuMachine& m)
{
    return static_cast<uint8_t>(m.HeadByte(0));
}

} // namespace FbdOperands

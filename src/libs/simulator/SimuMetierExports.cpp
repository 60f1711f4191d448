// The `_metier` functions of the simulator modules for the block libraries' routines (each
// module's version script says which of them it exports). They work on the process's one set
// of shared variables, so a routine bound from the FBD simulator also runs correctly inside the
// ladder simulator.
#include "libs/simulator/CSimuMachine.h"
#include "libs/simulator/SimuArithmetic.h"
#include "shared/SimuMetierFunctions.h"

namespace
{
// Each call builds a new machine over the shared variables, and it lives only for the calling
// statement. Anything that has to last from one exported call to the next must therefore be in the
// variables, not in a member of the machine.
CSimuMachine Machine()
{
    return CSimuMachine(J9DC4c_Variables);
}
} // namespace

// C linkage exports the plain function names, so a library can bind them by name. Such a name
// carries no parameter types: after a signature change here an old caller would still bind and
// pass or read wrong values.
extern "C"
{
    uint32_t lit_bit_ext_metier(uint32_t off)
    {
        return Machine().LitBitExt(off);
    }
    void ecrit_bit_ext_metier(uint32_t off, uint32_t v)
    {
        Machine().EcritBitExt(off, v);
    }
    // The 16-bit value travels as uint32_t, and this layer neither masks nor sign-extends it; the
    // machine's accessor settles the upper half.
    uint32_t lit_s16_ext_metier(uint32_t off)
    {
        return Machine().LitS16Ext(off);
    }
    void ecrit_s16_ext_metier(uint32_t off, uint32_t v)
    {
        Machine().EcritS16Ext(off, v);
    }
    uint32_t lit_s16_var_metier(uint32_t off)
    {
        return Machine().LitS16Var(off);
    }
    void ecrit_s16_var_metier(uint32_t off, uint32_t v)
    {
        Machine().EcritS16Var(off, v);
    }
    uint32_t lit_s16_ps_metier(uint32_t off)
    {
        return Machine().LitS16Ps(off);
    }
    uint32_t lit_bit_vi_metier(uint32_t off)
    {
        return Machine().LitBitVi(off);
    }
    void ecrit_bit_vi_metier(uint32_t off, uint32_t v)
    {
        Machine().EcritBitVi(off, v);
    }
    uint32_t lit_u8_vi_metier(uint32_t off)
    {
        return Machine().LitU8Vi(off);
    }
    void ecrit_u8_vi_metier(uint32_t off, uint32_t v)
    {
        Machine().EcritU8Vi(off, v);
    }
    uint32_t lit_u16_vi_metier(uint32_t off)
    {
        return Machine().LitU16Vi(off);
    }
    void ecrit_u16_vi_metier(uint32_t off, uint32_t v)
    {
        Machine().EcritU16Vi(off, v);
    }
    uint32_t lit_u32_vi_metier(uint32_t off)
    {
        return Machine().LitU32Vi(off);
    }
    void ecrit_u32_vi_metier(uint32_t off, uint32_t v)
    {
        Machine().EcritU32Vi(off, v);
    }
    uint32_t lit_u8_par_metier(uint32_t off, uint32_t k)
    {
        return Machine().LitU8Par(off, k);
    }
    uint32_t lit_s16_par_metier(uint32_t off, uint32_t k)
    {
        return Machine().LitS16Par(off, k);
    }
    void IncIndex_metier(uint32_t n)
    {
        Machine().IncIndex(n);
    }
    void ecrit_s16_par_metier(uint32_t off, uint32_t k, uint32_t v)
    {
        Machine().EcritS16Par(off, k, v);
    }

    // From here on the functions depend on their arguments alone and need no machine. Only b is
    // cut to a byte: 300 and 0x102 give 600.
    uint32_t mul_U16_U8_metier(uint32_t a, uint32_t b)
    {
        return SimuArithmetic::MulU16U8(a, b);
    }
    uint32_t div_U8_10_metier(uint32_t a)
    {
        return SimuArithmetic::DivU8By10(a);
    }
    uint32_t div_U16_10_metier(uint32_t a)
    {
        return SimuArithmetic::DivU16By10(a);
    }
    uint32_t DC53_ConvBcd_metier(uint32_t a)
    {
        return SimuArithmetic::ConvBcd(a);
    }
    uint32_t DC53_ConvBin_metier(uint32_t a)
    {
        return SimuArithmetic::ConvBin(a);
    }
    // One 64-bit result carries both halves through the C interface: -7 by 2 gives quotient -3 and
    // remainder -1, packed as 0xFFFFFFFFFFFFFFFD.
    uint64_t div_mod_signe_metier(uint32_t a, uint32_t b)
    {
        return SimuArithmetic::Pack(SimuArithmetic::DivModSigned(a, b));
    }
    // 17 by 5 gives 0x0000000200000003, the remainder 2 being in the high half.
    uint64_t div_mod_metier(uint32_t a, uint32_t b)
    {
        return SimuArithmetic::Pack(SimuArithmetic::DivMod(a, b));
    }
    // The controller writes its clock chip here; the simulated clock needs nothing.
    void DC53_EcritHorloge_metier() {}
    // Only the low bytes count, so a divisor of 0x100 is a zero divisor and gives 0xFF, which 255
    // / 1 gives too.
    uint32_t div_U8_U8_metier(uint32_t a, uint32_t d)
    {
        return SimuArithmetic::DivU8U8(a, d);
    }
    uint32_t div_U16_U8_metier(uint32_t a, uint32_t d)
    {
        return SimuArithmetic::DivU16U8(a, d);
    }
}

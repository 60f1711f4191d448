/*
 * Looks up the simulator's functions by name and keeps their addresses in one table, through which
 * the block routines call them. The addresses are gathered in a local table and copied to the
 * global one only when complete, so a failed attempt leaves the global table as it was. The
 * routines call the entries without a null test, so a successful binding must come first.
 */
#include "blocklibs/framework/SMetierFunctions.h"

#include "platform/DynamicLibrary.h"
#include "shared/SimuMetierFunctions.h"

SMetierFunctions g_MetierFunctions{};

namespace
{
// The cast takes its type from the table field, so the compiler cannot check it against the
// function really found.
template <typename Function> bool BindOne(void* module, const char* name, Function& out)
{
    void* const address = DynamicLibrary::FindSymbol(module, name);
    if (address == nullptr)
        return false;
    out = reinterpret_cast<Function>(address);
    return true;
}
} // namespace

bool MetierBindFunctions(void* simulatorModule, bool recordWrite)
{
    if (simulatorModule == nullptr)
        return false;
    // Starting from nulls keeps ecrit_s16_par null when recordWrite is false.
    SMetierFunctions f{};
    // Names and fields are paired by position only: reordering kSimuMetierFunctionNames means
    // reordering the chain below.
    const char* const* name = kSimuMetierFunctionNames;
    const bool bound =
        BindOne(simulatorModule, name[0], f.lit_bit_ext) &&
        BindOne(simulatorModule, name[1], f.ecrit_bit_ext) &&
        BindOne(simulatorModule, name[2], f.lit_s16_ext) &&
        BindOne(simulatorModule, name[3], f.ecrit_s16_ext) &&
        BindOne(simulatorModule, name[4], f.lit_s16_var) &&
        BindOne(simulatorModule, name[5], f.ecrit_s16_var) &&
        BindOne(simulatorModule, name[6], f.lit_s16_ps) &&
        BindOne(simulatorModule, name[7], f.lit_bit_vi) &&
        BindOne(simulatorModule, name[8], f.ecrit_bit_vi) &&
        BindOne(simulatorModule, name[9], f.lit_u8_vi) &&
        BindOne(simulatorModule, name[10], f.ecrit_u8_vi) &&
        BindOne(simulatorModule, name[11], f.lit_u16_vi) &&
        BindOne(simulatorModule, name[12], f.ecrit_u16_vi) &&
        BindOne(simulatorModule, name[13], f.lit_u32_vi) &&
        BindOne(simulatorModule, name[14], f.ecrit_u32_vi) &&
        BindOne(simulatorModule, name[15], f.lit_u8_par) &&
        BindOne(simulatorModule, name[16], f.lit_s16_par) &&
        BindOne(simulatorModule, name[17], f.IncIndex) &&
        BindOne(simulatorModule, name[18], f.mul_U16_U8) &&
        BindOne(simulatorModule, name[19], f.div_U8_10) &&
        BindOne(simulatorModule, name[20], f.div_U16_10) &&
        BindOne(simulatorModule, name[21], f.DC53_ConvBcd) &&
        BindOne(simulatorModule, name[22], f.DC53_ConvBin) &&
        BindOne(simulatorModule, name[23], f.div_mod_signe) &&
        BindOne(simulatorModule, name[24], f.div_mod) &&
        BindOne(simulatorModule, name[25], f.DC53_EcritHorloge) &&
        BindOne(simulatorModule, name[26], f.div_U8_U8) &&
        BindOne(simulatorModule, name[27], f.div_U16_U8) &&
        (!recordWrite || BindOne(simulatorModule, kSimuMetierParameterWriteName, f.ecrit_s16_par));
    if (bound)
        g_MetierFunctions = f;
    return bound;
}

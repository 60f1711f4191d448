#include "libs/compiler/CompilInitChoice.h"

#include "shared/CompilateurEntry.h"
#include "shared/SProgImage.h"

namespace
{
// The initialisation models of the logic model library, by opcode.
constexpr uint16_t kInitConstA = 11;      ///< INIT_CONST_A: bit output or bit input default
constexpr uint16_t kInitConstB = 12;      ///< INIT_CONST_B: word output or word input default
constexpr uint16_t kInitConstC = 13;      ///< INIT_CONST_C: bit internal variable
constexpr uint16_t kInitConstD = 14;      ///< INIT_CONST_D: byte internal variable
constexpr uint16_t kInitConstMA = 15;     ///< INIT_CONST_M_A: bit output from a parameter
constexpr uint16_t kInitConstMB = 16;     ///< INIT_CONST_M_B: word output from a parameter
constexpr uint16_t kInitConstMC = 17;     ///< INIT_CONST_M_C: bit internal from a parameter
constexpr uint16_t kInitConstMD = 18;     ///< INIT_CONST_M_D: byte internal from a parameter
constexpr uint16_t kInitVarA = 19;        ///< INIT_VAR_A: bit internal from an input
constexpr uint16_t kInitToken = 41;       ///< INIT_JETON: any token operand
constexpr uint16_t kInitViConstU16 = 63;  ///< INIT_VI_CONST_U16
constexpr uint16_t kInitViConstMU16 = 64; ///< INIT_VI_CONST_M_U16
constexpr uint16_t kInitOutVarBit = 65;   ///< INIT_S_VAR_TOR
constexpr uint16_t kInitOutVarMBit = 66;  ///< INIT_S_VAR_M_TOR
constexpr uint16_t kInitViVarS16 = 67;    ///< INIT_VI_S16_VAR_S16
constexpr uint16_t kInitViVarMS16 = 68;   ///< INIT_VI_S16_VAR_M_S16
constexpr uint16_t kInitViConstU32 = 69;  ///< INIT_VI_CONST_U32
constexpr uint16_t kInitViConstMU32 = 70; ///< INIT_VI_CONST_M_U32
constexpr uint16_t kInitOutVarS16 = 73;   ///< INIT_S_VAR_S16
constexpr uint16_t kInitOutVarMS16 = 74;  ///< INIT_S_VAR_M_S16

/// One choice by (from a parameter, from an input): both, parameter only, input only, neither;
/// 0 where no instruction serves the combination.
struct SChoice
{
    uint16_t both;
    uint16_t param;
    uint16_t input;
    uint16_t none;
};

constexpr SChoice kOutputBit = {kInitOutVarMBit, kInitConstMA, kInitOutVarBit, kInitConstA};
constexpr SChoice kOutputWord = {kInitOutVarMS16, kInitConstMB, kInitOutVarS16, kInitConstB};
constexpr SChoice kInternalBit = {0, kInitConstMC, kInitVarA, kInitConstC};
constexpr SChoice kInternalByte = {0, kInitConstMD, kInitConstD, kInitConstD};
constexpr SChoice kInternal16 = {kInitViVarMS16, kInitViConstMU16, kInitViVarS16, kInitViConstU16};
constexpr SChoice kInternal32 = {0, kInitViConstMU32, kInitViConstU32, kInitViConstU32};

const SChoice* ChoiceFor(CompilInitTarget target, uint32_t dataType)
{
    const uint32_t size = ProgTypeWordSize(dataType);
    if (target == CompilInitTarget::kOutput)
        return ProgTypeIsBit(dataType) ? &kOutputBit : &kOutputWord;
    if (ProgTypeIsBit(dataType))
        return &kInternalBit;
    return size == 1 ? &kInternalByte : size == 2 ? &kInternal16 : &kInternal32;
}
} // namespace

int ChooseInitOpcode(CompilInitTarget target, uint32_t dataType, bool fromParam, bool fromInput,
                     uint16_t& opcode)
{
    opcode = 0;
    if (dataType < kProgTypeFirst || dataType > kProgTypeLast)
        return COMPIL_ERR_TYPE_DONNEE;
    if (!ProgTypeIsValid(dataType))
        return COMPIL_ERR_TYPE_RESERVE;
    if (dataType == kProgTypeLastBit || target == CompilInitTarget::kInputDefault)
    {
        // Tokens and input defaults take a constant only.
        if (fromParam || fromInput)
            return COMPIL_ERR_INSTRUCTION;
        opcode = dataType == kProgTypeLastBit ? kInitToken
                 : ProgTypeIsBit(dataType)    ? kInitConstA
                                              : kInitConstB;
        return COMPIL_OK;
    }
    const SChoice& choice = *ChoiceFor(target, dataType);
    opcode = fromParam && fromInput ? choice.both
             : fromParam            ? choice.param
             : fromInput            ? choice.input
                                    : choice.none;
    return opcode != 0 ? COMPIL_OK : COMPIL_ERR_INSTRUCTION;
}

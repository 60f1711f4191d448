#pragma once

#include <cstdint>

/// What an initialisation instruction sets.
enum class CompilInitTarget
{
    kOutput,
    kInternal,
    kInputDefault,
};

/// The initialisation instruction for an operand, from its kind, its data type and whether its
/// initial value comes from one of the block's parameters or inputs. Returns 0 with the opcode,
/// or COMPIL_ERR_INSTRUCTION (83) for a combination no instruction serves,
/// COMPIL_ERR_TYPE_RESERVE (81) for 12 to 14 and COMPIL_ERR_TYPE_DONNEE (80) outside 1 to 14.
int ChooseInitOpcode(CompilInitTarget target, uint32_t dataType, bool fromParam, bool fromInput,
                     uint16_t& opcode);

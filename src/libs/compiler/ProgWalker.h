#pragma once

#include "shared/SModeleLogique.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

/// One instruction met by the program walker: where it starts and how many slots it takes.
struct SProgInstruction
{
    size_t first = 0;     ///< slot of its opcode
    size_t slotCount = 0; ///< opcode, block number and operands
    uint16_t opcode = 0;
    uint16_t number = 0; ///< as in the slot (bit 15: inside a macro, cyclic program only)
};

enum class ProgWalkResult
{
    kEnd,           ///< the zero opcode slot after the last instruction was reached
    kUnknownOpcode, ///< the library has no description for an opcode
    kPastEnd,       ///< an instruction, or the program without its end, runs past the limit
};

/// The description of an opcode, null when the logic model library does not know it.
using ProgModelLookup = std::function<const SModeleLogique*(uint16_t opcode)>;

/// Slots one instruction of this description takes: opcode, block number, one per input,
/// output, setpoint output and internal variable, one for the parameters when there are any,
/// one for the constant of an initialisation description.
size_t ProgInstructionSlots(const SModeleLogique& model);

/// Walks a program (the initialisation or the cyclic program of an image) instruction by
/// instruction, asking the description of each opcode for its operand counts. `usable` slots
/// may hold instructions (kProgBlockUsedMax, kProgInitUsedMax); the program ends at the first
/// opcode slot whose low 16 bits are 0, which must come at or before slot `usable`.
ProgWalkResult WalkProgram(std::span<const uint32_t> slots, size_t usable,
                           const ProgModelLookup& lookup,
                           const std::function<void(const SProgInstruction&)>& visit);

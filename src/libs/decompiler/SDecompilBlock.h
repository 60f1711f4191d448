#pragma once

#include "shared/SBlocDiagramme.h"
#include "shared/SModeleLogique.h"

#include <cstddef>
#include <cstdint>
#include <span>

/// One block being rebuilt: its record, its description and where its instruction starts in
/// the cyclic program, from which the slots of its operands follow.
struct SDecompilBlock
{
    SBlocDiagramme* record = nullptr;
    const SModeleLogique* model = nullptr;
    std::size_t first = 0; ///< slot of the opcode

    std::size_t InputSlot(int input) const { return first + 2 + input; }
    std::size_t OutputSlot(int output) const { return InputSlot(model->inputCount) + output; }
    std::size_t SetpointSlot(int setpoint) const
    {
        return OutputSlot(model->outputCount) + setpoint;
    }
    /// The reference of the first parameter, after the internal variables.
    std::size_t ParamSlot() const
    {
        return SetpointSlot(model->setpointCount) + model->variableCount;
    }
};

/// The 16-bit reference a slot of the cyclic program holds.
inline uint16_t SlotReference(std::span<const uint32_t> cyclic, std::size_t slot)
{
    return static_cast<uint16_t>(cyclic[slot] & 0xFFFF);
}

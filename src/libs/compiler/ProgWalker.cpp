#include "libs/compiler/ProgWalker.h"

size_t ProgInstructionSlots(const SModeleLogique& model)
{
    return 2 + static_cast<size_t>(model.inputCount) + model.outputCount + model.setpointCount +
           model.variableCount + (model.paramCount != 0 ? 1 : 0) +
           (model.constantInit != 0 ? 1 : 0);
}

ProgWalkResult WalkProgram(std::span<const uint32_t> slots, size_t usable,
                           const ProgModelLookup& lookup,
                           const std::function<void(const SProgInstruction&)>& visit)
{
    const size_t limit = usable < slots.size() ? usable : slots.size();
    size_t at = 0;
    while (true)
    {
        if (at >= slots.size() || at > limit)
            return ProgWalkResult::kPastEnd;
        const auto opcode = static_cast<uint16_t>(slots[at] & 0xFFFF);
        if (opcode == 0)
            return ProgWalkResult::kEnd;
        const SModeleLogique* model = lookup(opcode);
        if (model == nullptr)
            return ProgWalkResult::kUnknownOpcode;
        const size_t count = ProgInstructionSlots(*model);
        if (at + count > limit)
            return ProgWalkResult::kPastEnd;
        visit({at, count, opcode, static_cast<uint16_t>(slots[at + 1] & 0xFFFF)});
        at += count;
    }
}

#pragma once

// The cyclic program decoded once into a stream of steps, so that a pass does not decode each
// instruction again: for each instruction that a built-in handler runs with every operand it can
// reach inside the code, its handler and its code offset, in program order. A pass runs the steps
// one after the other while each handler leaves `Index` at the next one; anything else (the end,
// a library code, a code without handler, an instruction near the code's end, `Index` moved
// elsewhere) takes the interpreter's general way for that instruction, and the steps from where
// it leaves `Index` are found, or decoded, again. The steps stand while the code bytes they were
// decoded from (kept by the operand cache) and the handler table stay as they were.

#include "libs/simulator/CSimuHandlerTable.h"
#include "libs/simulator/CSimuOperandCache.h"

#include <cstdint>
#include <vector>

class CSimuProgramSteps
{
public:
    /// One instruction: its handler (null: the general way) and the offset of its code.
    struct SStep
    {
        SimuHandler handler = nullptr;
        uint32_t offset = 0;
    };

    /// `codeSize` bytes of code, run with the handlers of `handlers`.
    CSimuProgramSteps(uint32_t codeSize, const CSimuHandlerTable& handlers);

    /// Drops the steps when the code they were decoded from or the handler table has changed
    /// since (the cache's generation, the table's version).
    void Check(const CSimuOperandCache& cache);

    /// The step of the instruction at `offset` of `code`, decoded with those after it when it
    /// is not yet, and its index in `index`; null for an offset outside the code.
    const SStep* At(const uint8_t* code, uint32_t offset, CSimuOperandCache& cache,
                    std::size_t& index);

    /// The step at `index` when it is the one of the instruction at `offset`, else null: what a
    /// pass tries first after a step.
    const SStep* Next(std::size_t index, uint32_t offset) const
    {
        return index < m_steps.size() && m_steps[index].offset == offset ? &m_steps[index]
                                                                         : nullptr;
    }

    /// The steps decoded, in program order: a pass runs those that follow one another straight
    /// from here, up to the end. The range stands until the next At or Check.
    const SStep* Begin() const { return m_steps.data(); }
    const SStep* End() const { return m_steps.data() + m_steps.size(); }

private:
    /// Decodes the instructions from `offset` up to the first that takes the general way, or
    /// to one already decoded.
    void Decode(const uint8_t* code, uint32_t offset, CSimuOperandCache& cache);
    void Clear();

    static constexpr int32_t kNoStep = -1;
    /// Bytes from an instruction's first operand that it can reach: offset 255 and 4 bytes.
    static constexpr uint32_t kOperandReach = 255 + 4;

    const CSimuHandlerTable& m_handlers;
    uint32_t m_codeSize;
    std::vector<SStep> m_steps;
    /// The index of the step of the instruction at each code offset, kNoStep where none.
    std::vector<int32_t> m_indexAt;
    uint32_t m_generation = 0;
    uint32_t m_version = 0;
};

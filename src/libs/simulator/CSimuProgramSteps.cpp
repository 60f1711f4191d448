#include "libs/simulator/CSimuProgramSteps.h"

#include <algorithm>

namespace
{
constexpr uint32_t kHeadLength = 3;
constexpr uint8_t kFirstLibraryCode = 192;
} // namespace

CSimuProgramSteps::CSimuProgramSteps(uint32_t codeSize, const CSimuHandlerTable& handlers)
    : m_handlers(handlers), m_codeSize(codeSize), m_indexAt(codeSize, kNoStep),
      m_version(handlers.Version())
{
}

void CSimuProgramSteps::Check(const CSimuOperandCache& cache)
{
    if (cache.Generation() != m_generation || m_handlers.Version() != m_version)
    {
        Clear();
        m_generation = cache.Generation();
        m_version = m_handlers.Version();
    }
}

void CSimuProgramSteps::Clear()
{
    for (const SStep& step : m_steps)
        m_indexAt[step.offset] = kNoStep;
    m_steps.clear();
}

const CSimuProgramSteps::SStep* CSimuProgramSteps::At(const uint8_t* code, uint32_t offset,
                                                      CSimuOperandCache& cache, std::size_t& index)
{
    if (offset >= m_codeSize)
        return nullptr;
    if (m_indexAt[offset] == kNoStep)
        Decode(code, offset, cache);
    index = static_cast<std::size_t>(m_indexAt[offset]);
    return &m_steps[index];
}

// A step stands for its operation code, and its place for the codes before it: the cache keeps
// those bytes and counts a new generation when one of them changes. The length of an
// instruction is its code's operand length; a handler that leaves `Index` elsewhere is met by the
// pass, which looks the steps up from there.
void CSimuProgramSteps::Decode(const uint8_t* code, uint32_t offset, CSimuOperandCache& cache)
{
    uint32_t covered = offset;
    while (offset < m_codeSize && m_indexAt[offset] == kNoStep)
    {
        const uint8_t opcode = code[offset];
        const SimuHandler handler =
            opcode != 0 && opcode < kFirstLibraryCode ? m_handlers.Get(opcode) : nullptr;
        const uint32_t operands = offset + kHeadLength;
        const bool inside = uint64_t{operands} + kOperandReach <= m_codeSize;
        m_indexAt[offset] = static_cast<int32_t>(m_steps.size());
        m_steps.push_back({inside ? handler : nullptr, offset});
        covered = offset + 1;
        if (handler == nullptr || !inside)
            break;
        offset = operands + CSimuHandlerTable::OperandLength(m_handlers.Build(), opcode);
    }
    cache.Cover(code, covered);
}

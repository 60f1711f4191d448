#include "libs/compiler/CCompilOrder.h"

#include "libs/compiler/CompilBlockFields.h"

#include <algorithm>
#include <limits>

namespace
{
bool IsOrderStart(const SBlocDiagramme& block)
{
    return IsOrderRoot(block) || !HasLinkedOutput(block);
}

/// Removes an input from an output's or setpoint output's link list, the last entry taking its
/// place. False when the list does not hold it.
template <typename Links> bool RemoveLink(Links& links, const SBlocSource* input)
{
    const int count = links.count < kBlocMaxLinks ? links.count : kBlocMaxLinks;
    for (int k = 0; k < count; ++k)
        if (links.links[k] == input)
        {
            links.links[k] = links.links[count - 1];
            links.links[count - 1] = nullptr;
            links.count = static_cast<uint8_t>(count - 1);
            return true;
        }
    return false;
}
} // namespace

CCompilOrder::CCompilOrder(CCompilDiagram& diagram, const SCompilProgress& progress)
    : m_diagram(diagram), m_progress(progress)
{
}

bool CCompilOrder::Interrupted() const
{
    return m_progress.interruptFlag != nullptr && m_progress.interruptFlag->load() == 1;
}

int CCompilOrder::CountFeedback()
{
    if (m_feedback < std::numeric_limits<uint32_t>::max())
        ++m_feedback;
    if (!m_called && m_feedback > static_cast<uint32_t>(std::max(m_progress.stepLimit, 0)) &&
        m_progress.waitCallback != nullptr)
    {
        m_called = true;
        m_progress.waitCallback();
        if (Interrupted())
            return COMPIL_INTERROMPU;
    }
    return COMPIL_OK;
}

void CCompilOrder::ResetRanks()
{
    for (SBlocDiagramme* block : m_diagram.Blocks())
    {
        SetVisited(*block, false);
        SetRank(*block, 1);
    }
}

int CCompilOrder::BasicPass()
{
    if (m_diagram.IsEmpty())
        return kCompilNothingToCompile;
    ResetRanks();
    for (SBlocDiagramme* block : m_diagram.Blocks())
        if (const int result = RankSearch(*block); result != COMPIL_OK)
            return result;
    for (SBlocDiagramme* block : m_diagram.Blocks())
        if (IsOrderStart(*block))
            if (const int result = RankSearch(*block); result != COMPIL_OK)
                return result;
    return COMPIL_OK;
}

int CCompilOrder::RankSearch(SBlocDiagramme& block)
{
    if (Interrupted())
        return COMPIL_INTERROMPU;
    SetVisited(block, true);
    for (int i = 0; i < block.inputCount; ++i)
    {
        const SBlocSource* input = block.inputs[i].source;
        if (!HasSource(input))
            continue;
        SBlocDiagramme* source = m_diagram.SourceBlock(input);
        if (source == nullptr)
        {
            SetVisited(block, false);
            return COMPIL_ERR_PRECEDENT;
        }
        if (IsVisited(*source))
        {
            if (const int result = CountFeedback(); result != COMPIL_OK)
                return result;
            continue;
        }
        // The token links entering an initial step close the chart's loop: cut there.
        if (IsInitialStep(block) && block.inputs[i].dataType == kDataTypeToken)
            continue;
        if (Rank(*source) < Rank(block) + 1)
            SetRank(*source, Rank(block) + 1);
        if (const int result = RankSearch(*source); result != COMPIL_OK)
            return result;
    }
    SetVisited(block, false);
    return COMPIL_OK;
}

int CCompilOrder::ExtendedPass()
{
    if (m_diagram.IsEmpty())
        return kCompilNothingToCompile;
    if (const int result = BuildPredecessors(); result != COMPIL_OK)
        return result;
    ResetRanks();
    for (SBlocDiagramme* block : m_diagram.Blocks())
        if (IsOrderStart(*block))
            if (const int result = PredecessorWalk(*block, false); result != COMPIL_OK)
                return result;
    for (SBlocDiagramme* block : m_diagram.Blocks())
        if (const int result = PredecessorWalk(*block, true); result != COMPIL_OK)
            return result;
    return COMPIL_OK;
}

int CCompilOrder::BuildPredecessors()
{
    for (SBlocDiagramme* block : m_diagram.Blocks())
        block->compiledSourceCount = 0;
    int result = COMPIL_OK;
    for (SBlocDiagramme* block : m_diagram.Blocks())
        for (int i = 0; i < block->inputCount; ++i)
        {
            const SBlocSource* input = block->inputs[i].source;
            if (!HasSource(input))
                continue;
            SBlocDiagramme* source = m_diagram.SourceBlock(input);
            if (source == nullptr)
            {
                result = COMPIL_ERR_PRECEDENT; // reported once every block is done
                continue;
            }
            const uint32_t token = block->inputs[i].dataType == kDataTypeToken ? 1 : 0;
            bool listed = false;
            for (int k = 0; k < block->compiledSourceCount; ++k)
                if (PredecessorBlock(block->compiledSources[k]) == source)
                {
                    if (token != 0)
                        block->compiledSources[k].flag = 1;
                    listed = true;
                    break;
                }
            if (!listed && block->compiledSourceCount < kBlocMaxCompiledSources)
                block->compiledSources[block->compiledSourceCount++] = {source, token, 0};
        }
    return result;
}

int CCompilOrder::PredecessorWalk(SBlocDiagramme& block, bool raise)
{
    if (Interrupted())
        return COMPIL_INTERROMPU;
    SetVisited(block, true);
    for (int k = 0; k < block.compiledSourceCount; ++k)
    {
        SBlocSourceCompilee& entry = block.compiledSources[k];
        if (IsLoopPredecessor(entry))
            continue;
        SBlocDiagramme& source = *PredecessorBlock(entry);
        if (IsVisited(source))
        {
            if (!IsTokenPredecessor(entry))
                entry.value = 1;
            continue;
        }
        if (IsInitialStep(block) && IsTokenPredecessor(entry))
            continue;
        if (raise && Rank(source) < Rank(block) + 1)
            SetRank(source, Rank(block) + 1);
        if (const int result = PredecessorWalk(source, raise); result != COMPIL_OK)
            return result;
    }
    SetVisited(block, false);
    return COMPIL_OK;
}

int CCompilOrder::MacroPinPass()
{
    int noted = COMPIL_OK;
    const std::vector<SBlocDiagramme*> blocks = m_diagram.Blocks();
    for (SBlocDiagramme* block : blocks)
    {
        if (block->type > kTypeMacroOutputPin)
        {
            noted = COMPIL_ERR_TYPE_PSEUDO;
            continue;
        }
        if (block->type != kTypeMacroInputPin && block->type != kTypeMacroOutputPin)
            continue;
        const SBlocSource* input = InputSource(*block, 0);
        if (!HasSource(input))
        {
            noted = COMPIL_ERR_PRECEDENT;
            continue;
        }
        const bool removed = input->output != nullptr
                                 ? m_diagram.OutputOwner(input->output) != nullptr &&
                                       RemoveLink(*input->output, input)
                                 : m_diagram.SetpointOwner(input->setpoint) != nullptr &&
                                       RemoveLink(*input->setpoint, input);
        if (!removed)
            return COMPIL_ERR_PRECEDENT;
        m_diagram.RemoveBlock(block);
    }
    return noted;
}

void CCompilOrder::CompactRanks()
{
    m_diagram.ClearVisits();
    uint32_t highest = 0;
    for (const SBlocDiagramme* block : m_diagram.Blocks())
        highest = std::max(highest, Rank(*block));
    for (uint32_t next = 1; next <= highest; ++next)
    {
        bool found = false;
        uint32_t smallest = 0;
        for (const SBlocDiagramme* block : m_diagram.Blocks())
            if (!IsVisited(*block) && (!found || Rank(*block) < smallest))
            {
                smallest = Rank(*block);
                found = true;
            }
        if (!found)
            break;
        for (SBlocDiagramme* block : m_diagram.Blocks())
            if (!IsVisited(*block) && Rank(*block) == smallest)
            {
                SetRank(*block, next);
                SetVisited(*block, true);
            }
    }
    m_diagram.ClearVisits();
}

void CCompilOrder::LadderRanks()
{
    const std::vector<SBlocDiagramme*>& blocks = m_diagram.Blocks();
    for (size_t n = 0; n < blocks.size(); ++n)
        SetRank(*blocks[n], static_cast<uint32_t>(kDiagrammeMaxBlocks - 1 - n));
}

/*
 * Finds the sequential charts among a diagram's blocks by following token links, and reports
 * faulty structure by clearing valid flags on blocks and links. Prepare sets those flags, numbers
 * the charts and adds the reset links; Check then numbers the charts again and clears the flags of
 * what it rejects. Both start from BuildList, so blocks removed from the diagram between the two
 * calls are no longer listed. The list, its index by block and the last chart number are rebuilt
 * together, and chart number 0 means that no initial step reaches the block.
 */
#include "libs/compiler/CCompilCharts.h"

#include "libs/compiler/CompilBlockFields.h"
#include "shared/CompilateurEntry.h"

#include <cstring>

namespace
{
// A block belongs to a chart only when tokens both enter and leave it; a setpoint output of token
// type counts as a way out.
bool IsChartBlock(const SBlocDiagramme& block)
{
    bool tokenInput = false;
    for (int i = 0; i < block.inputCount; ++i)
        tokenInput = tokenInput || block.inputs[i].dataType == kDataTypeToken;
    bool tokenOutput = false;
    for (int i = 0; i < block.outputCount; ++i)
        tokenOutput = tokenOutput || block.outputs[i].dataType == kDataTypeToken;
    for (int i = 0; i < block.setpointCount; ++i)
        tokenOutput = tokenOutput || block.setpoints[i].dataType == kDataTypeToken;
    return tokenInput && tokenOutput;
}

bool StartsWithInv(const char* name)
{
    return name != nullptr && std::strncmp(name, "INV", 3) == 0;
}

/// Appends an input to an output's link list unless it is there or the list is full.
void AddLink(SBlocLiens& links, SBlocSource* input)
{
    // Clamping the count keeps the loop inside the array even if the record claims more links than
    // it can hold.
    const int count = links.count < kBlocMaxLinks ? links.count : kBlocMaxLinks;
    for (int k = 0; k < count; ++k)
        if (links.links[k] == input)
            return;
    if (count < kBlocMaxLinks)
    {
        links.links[count] = input;
        links.count = static_cast<uint8_t>(count + 1);
    }
}

/// Marks a token output (or setpoint output) linked to more than one input, and every input it
/// feeds, with the blocks owning them. True when it was.
template <typename Links>
bool MarkDivergence(const CCompilDiagram& diagram, SBlocDiagramme& block, Links* links)
{
    if (CountLinks(links) <= 1)
        return false;
    // The whole divergence is marked, not just its origin: the block, the link list, each input
    // fed and the block owning that input.
    SetValid(block, false);
    SetLinkValid(*links, false);
    for (int k = 0; k < links->count && k < kBlocMaxLinks; ++k)
    {
        SBlocSource* input = links->links[k];
        if (input == nullptr)
            continue;
        SetLinkValid(*input, false);
        if (const CCompilDiagram::SPinOwner* owner = diagram.InputOwner(input))
            SetValid(*owner->block, false);
    }
    return true;
}
} // namespace

CCompilCharts::CCompilCharts(CCompilDiagram& diagram) : m_diagram(diagram) {}

// Must run before Check, whose marking only ever clears flags. The reset links come last because
// they join pins of the same chart and so need the numbers given by BuildList.
void CCompilCharts::Prepare()
{
    for (SBlocDiagramme* block : m_diagram.Blocks())
    {
        bool typed = false;
        for (int i = 0; i < block->inputCount; ++i)
            if (block->inputs[i].dataType != 0 && block->inputs[i].source != nullptr)
            {
                SetLinkValid(*block->inputs[i].source, true);
                typed = true;
            }
        for (int i = 0; i < block->outputCount; ++i)
            if (block->outputs[i].dataType != 0 && block->outputs[i].links != nullptr)
            {
                SetLinkValid(*block->outputs[i].links, true);
                typed = true;
            }
        for (int i = 0; i < block->setpointCount; ++i)
            if (block->setpoints[i].dataType != 0 && block->setpoints[i].setpoint != nullptr)
            {
                SetLinkValid(*block->setpoints[i].setpoint, true);
                typed = true;
            }
        // A block without a typed pin that has a record keeps the flag its caller gave it.
        if (typed)
            SetValid(*block, true);
    }
    BuildList();
    WireResetLinks();
}

// The two errors return at once, so the later checks add no marks after them. The two warnings are
// independent of each other, so both checks run before the result is chosen and the diagram
// carries the marks of both.
int CCompilCharts::Check()
{
    BuildList();
    if (m_list.empty())
        return COMPIL_OK;
    if (MarkUnreachable())
        return COMPIL_ERR_SFC;
    if (MarkSeveralResettableSteps())
        return COMPIL_ERR_SFC_INITIALES;
    const bool divergence = MarkDivergences();
    const bool unlinked = MarkUnlinkedTokenPins();
    if (divergence && unlinked)
        return COMPIL_WARNING_SFC;
    if (divergence)
        return COMPIL_WARNING_SFC_DIVERGENCE;
    if (unlinked)
        return COMPIL_WARNING_SFC_LIEN;
    return COMPIL_OK;
}

void CCompilCharts::BuildList()
{
    m_list.clear();
    m_index.clear();
    m_lastChart = 0;
    for (SBlocDiagramme* block : m_diagram.Blocks())
        if (IsChartBlock(*block))
        {
            // The size before the push is the position the block is about to take in the list.
            m_index.emplace(block, m_list.size());
            m_list.push_back({0, block});
        }
    // Number does not enter a visited block, so a flag left by another pass would cut a chart
    // short.
    m_diagram.ClearVisits();
    // An initial step already numbered from an earlier one opens no new chart: two initial steps
    // joined by token links share chart 1, and the next separate one gets 2.
    for (size_t e = 0; e < m_list.size(); ++e)
        if (IsInitialStep(*m_list[e].block) && m_list[e].chart == 0)
            Number(m_list[e].block, ++m_lastChart);
}

// Null for a block that is not in a chart, which is how Number stops at the chart's edge. The
// pointer leads into m_list, so it holds only until the list is next changed.
CCompilCharts::SChartEntry* CCompilCharts::Entry(SBlocDiagramme* block)
{
    if (block == nullptr)
        return nullptr;
    const auto found = m_index.find(block);
    return found == m_index.end() ? nullptr : &m_list[found->second];
}

// Walks depth first along token links in both directions, so a block upstream of the initial step
// is reached too. The block must be in the list, as its entry is used without a test. Recursion
// can go as deep as the chart has blocks.
void CCompilCharts::Number(SBlocDiagramme* block, uint16_t chart)
{
    Entry(block)->chart = chart;
    SetVisited(*block, true);
    const auto enter = [&](SBlocDiagramme* next)
    {
        SChartEntry* entry = Entry(next);
        // The number is given before the neighbours are entered, so a chart that loops back to its
        // first step ends here.
        if (entry != nullptr && entry->chart == 0 && !IsVisited(*next))
            Number(next, chart);
    };
    const auto enterFed = [&](auto* links)
    {
        for (int k = 0; links != nullptr && k < links->count && k < kBlocMaxLinks; ++k)
            if (const CCompilDiagram::SPinOwner* owner = m_diagram.InputOwner(links->links[k]))
                enter(owner->block);
    };
    for (int i = 0; i < block->outputCount; ++i)
        if (block->outputs[i].dataType == kDataTypeToken)
            enterFed(block->outputs[i].links);
    for (int i = 0; i < block->setpointCount; ++i)
        if (block->setpoints[i].dataType == kDataTypeToken)
            enterFed(block->setpoints[i].setpoint);
    for (int i = 0; i < block->inputCount; ++i)
        if (block->inputs[i].dataType == kDataTypeToken)
            enter(m_diagram.SourceBlock(block->inputs[i].source));
    // The visited flag covers only the blocks on the current path; after the return, the chart
    // number keeps the block from being entered again.
    SetVisited(*block, false);
}

// Connects each output of a resettable initial step whose name starts with INV to the inputs of
// the same chart that bear exactly the same name. An output INV1 thus feeds inputs INV1 but not
// INV2. Inputs that already have a source keep it, and unreached blocks take no part because
// numbering starts at 1.
void CCompilCharts::WireResetLinks()
{
    for (uint16_t chart = 1; chart <= m_lastChart; ++chart)
        for (const SChartEntry& step : m_list)
        {
            if (step.chart != chart || step.block->type != kTypeResettableInitialStep)
                continue;
            for (int o = 0; o < step.block->outputCount; ++o)
            {
                const SBlocPort& output = step.block->outputs[o];
                if (!StartsWithInv(output.name) || output.links == nullptr)
                    continue;
                for (const SChartEntry& member : m_list)
                {
                    if (member.chart != chart)
                        continue;
                    for (int i = 0; i < member.block->inputCount; ++i)
                    {
                        const SBlocPort& input = member.block->inputs[i];
                        if (input.name == nullptr || std::strcmp(input.name, output.name) != 0 ||
                            input.source == nullptr || HasSource(input.source))
                            continue;
                        // Both ends are written, since SourceBlock follows a link from the input
                        // and Number follows it from the output's list.
                        input.source->output = output.links;
                        AddLink(*output.links, input.source);
                    }
                }
            }
        }
}

// Goes through the whole list rather than stopping at the first hit, so that every unreached block
// is marked in one run.
bool CCompilCharts::MarkUnreachable()
{
    bool found = false;
    for (const SChartEntry& entry : m_list)
        if (entry.chart == 0)
        {
            SetValid(*entry.block, false);
            found = true;
        }
    return found;
}

bool CCompilCharts::MarkSeveralResettableSteps()
{
    bool found = false;
    for (uint16_t chart = 1; chart <= m_lastChart; ++chart)
    {
        // The steps are counted before any is marked, because a single one is allowed; from two
        // on, all of them are marked, as none can be preferred. Initial steps of another type do
        // not count.
        int steps = 0;
        for (const SChartEntry& entry : m_list)
            if (entry.chart == chart && entry.block->type == kTypeResettableInitialStep)
                ++steps;
        if (steps <= 1)
            continue;
        found = true;
        for (const SChartEntry& entry : m_list)
            if (entry.chart == chart && entry.block->type == kTypeResettableInitialStep)
                SetValid(*entry.block, false);
    }
    return found;
}

bool CCompilCharts::MarkDivergences()
{
    bool found = false;
    for (const SChartEntry& entry : m_list)
    {
        SBlocDiagramme& block = *entry.block;
        // MarkDivergence stands on the left of the "or" so that it still runs, and marks, once a
        // divergence has been found.
        for (int i = 0; i < block.outputCount; ++i)
            if (block.outputs[i].dataType == kDataTypeToken)
                found = MarkDivergence(m_diagram, block, block.outputs[i].links) || found;
        for (int i = 0; i < block.setpointCount; ++i)
            if (block.setpoints[i].dataType == kDataTypeToken)
                found = MarkDivergence(m_diagram, block, block.setpoints[i].setpoint) || found;
    }
    return found;
}

// Outputs and setpoint outputs are judged one by one, token inputs in pairs. One unlinked pin is
// enough to clear the block's valid flag.
bool CCompilCharts::MarkUnlinkedTokenPins()
{
    bool found = false;
    for (const SChartEntry& entry : m_list)
    {
        SBlocDiagramme& block = *entry.block;
        for (int i = 0; i < block.outputCount; ++i)
        {
            SBlocLiens* links = block.outputs[i].links;
            if (block.outputs[i].dataType == kDataTypeToken && CountLinks(links) == 0)
            {
                SetValid(block, false);
                // A pin without a link record has no flag to clear, so only its block shows the
                // fault.
                if (links != nullptr)
                    SetLinkValid(*links, false);
                found = true;
            }
        }
        for (int i = 0; i < block.setpointCount; ++i)
        {
            SBlocLiensConsigne* links = block.setpoints[i].setpoint;
            if (block.setpoints[i].dataType == kDataTypeToken && CountLinks(links) == 0)
            {
                SetValid(block, false);
                if (links != nullptr)
                    SetLinkValid(*links, false);
                found = true;
            }
        }
        // Token inputs go in consecutive pairs; a pair is linked when either input is.
        std::vector<SBlocSource*> tokens;
        // Null sources are kept in the list, otherwise the inputs after them would slip into the
        // wrong pair.
        for (int i = 0; i < block.inputCount; ++i)
            if (block.inputs[i].dataType == kDataTypeToken)
                tokens.push_back(block.inputs[i].source);
        std::vector<size_t> unlinkedPairs;
        size_t pairs = 0;
        // With five token inputs the pairs are 0-1, 2-3 and 4 alone, so pairs ends at 3 and the
        // last one depends on a single input.
        for (size_t p = 0; p < tokens.size(); p += 2, ++pairs)
        {
            const bool linked =
                HasSource(tokens[p]) || (p + 1 < tokens.size() && HasSource(tokens[p + 1]));
            if (!linked)
                unlinkedPairs.push_back(p);
        }
        // Also taken by a block without token inputs, as it has no pairs at all.
        if (unlinkedPairs.empty())
            continue;
        // The exemption holds only when none of the pairs is linked: an initial step with one of
        // its two pairs linked is still marked for the other.
        if (unlinkedPairs.size() == pairs && IsInitialStep(block))
            continue; // an initial step needs no entering token
        SetValid(block, false);
        found = true;
        // Both inputs of an unlinked pair are marked; the second bound covers a last pair with one
        // input.
        for (const size_t p : unlinkedPairs)
            for (size_t k = p; k < p + 2 && k < tokens.size(); ++k)
                if (tokens[k] != nullptr)
                    SetLinkValid(*tokens[k], false);
    }
    return found;
}

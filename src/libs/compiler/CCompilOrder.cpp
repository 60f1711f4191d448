/*
 * Ranks the blocks of an FBD diagram by walking back from consumers to their sources and raising
 * each source above its consumer. Both passes start from rank 1 everywhere and first try a
 * loop-free graph of the links, which searches a block again only when its rank rises. When that
 * gives no answer they walk every path, the visit mark showing which blocks lie on the current
 * one. The extended pass first rebuilds the predecessor lists that its walks read and mark. The
 * visit count, the feedback count and the record that the callback was called carry over from pass
 * to pass.
 */
#include "libs/compiler/CCompilOrder.h"

#include "libs/compiler/CompilBlockFields.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace
{
// A block without a linked output has no consumer whose search would come down to it, so the walks
// must start there; roots start too, even with linked outputs.
bool IsOrderStart(const SBlocDiagramme& block)
{
    return IsOrderRoot(block) || !HasLinkedOutput(block);
}

/// Removes an input from an output's or setpoint output's link list, the last entry taking its
/// place. False when the list does not hold it.
template <typename Links> bool RemoveLink(Links& links, const SBlocSource* input)
{
    // The stored count is capped at the table's size so that the loop and the move stay inside it.
    // Removing a from a, b, c leaves c, b, null and a count of 2: the order of the links is not
    // kept.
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

using BlockPositions = std::unordered_map<const SBlocDiagramme*, size_t>;

// Turns block pointers into the indexes COrderGraph works with, so that a link's source is found
// without scanning the diagram for each input.
BlockPositions PositionsOf(const std::vector<SBlocDiagramme*>& blocks)
{
    BlockPositions positions;
    for (size_t n = 0; n < blocks.size(); ++n)
        positions.emplace(blocks[n], n);
    return positions;
}

/// How many times each block starts a basic pass: once in diagram order, and once more when it
/// starts the order.
std::vector<uint32_t> BasicStarts(const std::vector<SBlocDiagramme*>& blocks)
{
    std::vector<uint32_t> starts;
    starts.reserve(blocks.size());
    for (const SBlocDiagramme* block : blocks)
        starts.push_back(IsOrderStart(*block) ? 2 : 1);
    return starts;
}
} // namespace

CCompilOrder::CCompilOrder(CCompilDiagram& diagram, const SCompilProgress& progress)
    : m_diagram(diagram), m_progress(progress)
{
}

// The visit is counted before the test, so a visitLimit of 100 lets 100 visits through and stops
// at the 101st. Only the value 1 in the flag stops a pass; a null flag never does.
bool CCompilOrder::Interrupted()
{
    ++m_visits;
    if (m_progress.visitLimit != 0 && m_visits > m_progress.visitLimit)
        return true;
    return m_progress.interruptFlag != nullptr && m_progress.interruptFlag->load() == 1;
}

// The count sticks at its maximum instead of wrapping to 0. With a stepLimit of 5 the sixth
// encounter calls the callback; a negative limit is taken as 0, so the first encounter does.
int CCompilOrder::CountFeedback()
{
    if (m_feedback < std::numeric_limits<uint32_t>::max())
        ++m_feedback;
    if (!m_called && m_feedback > static_cast<uint32_t>(std::max(m_progress.stepLimit, 0)) &&
        m_progress.waitCallback != nullptr)
    {
        // Set before the call, so that one object calls back once however many passes it runs.
        m_called = true;
        m_progress.waitCallback();
        // The callback may have set the flag, so it is read again at once; this check also counts
        // as a visit.
        if (Interrupted())
            return COMPIL_INTERROMPU;
    }
    return COMPIL_OK;
}

// Rank 1 is the floor the walks raise from. Clearing the marks matters as much: a walk that
// returned early leaves its path marked, and the next one would take those blocks for feedback.
void CCompilOrder::ResetRanks()
{
    for (SBlocDiagramme* block : m_diagram.Blocks())
    {
        SetVisited(*block, false);
        SetRank(*block, 1);
    }
}

// The test of CountFeedback applied to a total worked out ahead, in 64 bits because it may exceed
// the 32-bit counter. The two conditions must stay alike, or the short pass would skip a callback
// that the full walk makes.
bool CCompilOrder::WouldCallWait(uint64_t feedback) const
{
    return !m_called && m_progress.waitCallback != nullptr &&
           feedback > static_cast<uint64_t>(std::max(m_progress.stepLimit, 0));
}

std::optional<COrderGraph> CCompilOrder::RankSearchLinks() const
{
    const std::vector<SBlocDiagramme*>& blocks = m_diagram.Blocks();
    const BlockPositions positions = PositionsOf(blocks);
    COrderGraph links(blocks.size());
    for (size_t n = 0; n < blocks.size(); ++n)
    {
        const SBlocDiagramme& block = *blocks[n];
        for (int i = 0; i < block.inputCount; ++i)
        {
            const SBlocSource* input = block.inputs[i].source;
            if (!HasSource(input))
                continue;
            // A source that is not in the diagram gives no graph at all, which leaves the case to
            // the full walk; that one returns COMPIL_ERR_PRECEDENT when SourceBlock gives null.
            const auto source = positions.find(m_diagram.SourceBlock(input));
            if (source == positions.end())
                return std::nullopt;
            // RankSearch never goes down a token link into an initial step, but counts it when its
            // source is already on the path. Such links are therefore kept apart from those that
            // raise ranks.
            if (IsInitialStep(block) && block.inputs[i].dataType == kDataTypeToken)
                links.AddClosing(n, source->second);
            else
                links.AddDescended(n, source->second);
        }
    }
    return links;
}

// Gives up with nullopt only before the first rank is touched, so BasicPass can begin its full
// walk from the ranks ResetRanks left.
std::optional<int> CCompilOrder::AcyclicBasicPass()
{
    const std::optional<COrderGraph> links = RankSearchLinks();
    if (!links)
        return std::nullopt;
    const std::optional<std::vector<size_t>> order = links->ConsumersFirst();
    if (!order)
        return std::nullopt;
    const std::vector<SBlocDiagramme*>& blocks = m_diagram.Blocks();
    // Works out the encounters the full walk would count one by one; a start count of 2 stands for
    // a block searched in both rounds.
    const uint64_t added = links->ClosingEncounters(*order, BasicStarts(blocks));
    // The sum is capped rather than left to wrap, since a small wrapped total would slip under the
    // callback test below.
    const uint64_t feedback = m_feedback > std::numeric_limits<uint64_t>::max() - added
                                  ? std::numeric_limits<uint64_t>::max()
                                  : m_feedback + added;
    if (WouldCallWait(feedback))
        return std::nullopt;
    // The second round, from the order starts, raises nothing more but still looks at the
    // interrupt flag as the full walk does.
    std::vector<bool> searched(blocks.size(), false);
    for (size_t n = 0; n < blocks.size(); ++n)
        if (const int result = AcyclicSearch(*links, n, true, searched); result != COMPIL_OK)
            return result;
    for (size_t n = 0; n < blocks.size(); ++n)
        if (IsOrderStart(*blocks[n]))
            if (const int result = AcyclicSearch(*links, n, true, searched); result != COMPIL_OK)
                return result;
    m_feedback =
        static_cast<uint32_t>(std::min<uint64_t>(feedback, std::numeric_limits<uint32_t>::max()));
    return COMPIL_OK;
}

// Reaches the longest path by repeated raising. If A feeds B and C, and B feeds C, a search from C
// that meets A first gives A rank 2, then B rank 2, and going down from B raises A to 3, so A is
// searched again. A source neither raised nor new is skipped: the blocks behind it already have
// ranks at least as high as this path would give.
int CCompilOrder::AcyclicSearch(const COrderGraph& links, size_t block, bool raise,
                                std::vector<bool>& searched)
{
    if (Interrupted())
        return COMPIL_INTERROMPU;
    searched[block] = true;
    const std::vector<SBlocDiagramme*>& blocks = m_diagram.Blocks();
    // Read once before the loop: without a cycle nothing further down can lead back here and raise
    // this block's own rank.
    const uint32_t next = Rank(*blocks[block]) + 1;
    for (const size_t source : links.Descended(block))
    {
        const bool raised = raise && Rank(*blocks[source]) < next;
        if (raised)
            SetRank(*blocks[source], next);
        if (raised || !searched[source])
            if (const int result = AcyclicSearch(links, source, raise, searched);
                result != COMPIL_OK)
                return result;
    }
    return COMPIL_OK;
}

int CCompilOrder::BasicPass()
{
    if (m_diagram.IsEmpty())
        return kCompilNothingToCompile;
    ResetRanks();
    // The test is for the presence of a result, not its value: a COMPIL_OK held in the optional
    // also ends the pass here.
    if (const std::optional<int> result = AcyclicBasicPass())
        return *result;
    for (SBlocDiagramme* block : m_diagram.Blocks())
        if (const int result = RankSearch(*block); result != COMPIL_OK)
            return result;
    // With loops the ranks depend on the order of the paths, so this second round can still raise
    // some after the first.
    for (SBlocDiagramme* block : m_diagram.Blocks())
        if (IsOrderStart(*block))
            if (const int result = RankSearch(*block); result != COMPIL_OK)
                return result;
    return COMPIL_OK;
}

// Depth-first walk over every path, cut at blocks already on it. With A and B feeding each other
// and A searched first, A's search gives B rank 2 and counts one feedback; B's search then gives A
// rank 3 and counts another.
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
        // Tested ahead of the token cut below, so a token link that closes the chart's loop still
        // counts as feedback.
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
    // The mark covers the current path only: once it is cleared, another path can reach the block
    // and raise it further.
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
    if (const std::optional<int> result = AcyclicExtendedPass())
        return *result;
    // This round raises no rank. It marks the back edges as seen from the order starts, so that
    // the raising round below, which follows diagram order, skips them wherever it enters a loop.
    for (SBlocDiagramme* block : m_diagram.Blocks())
        if (IsOrderStart(*block))
            if (const int result = PredecessorWalk(*block, false); result != COMPIL_OK)
                return result;
    for (SBlocDiagramme* block : m_diagram.Blocks())
        if (const int result = PredecessorWalk(*block, true); result != COMPIL_OK)
            return result;
    return COMPIL_OK;
}

std::optional<COrderGraph> CCompilOrder::PredecessorLinks() const
{
    const std::vector<SBlocDiagramme*>& blocks = m_diagram.Blocks();
    const BlockPositions positions = PositionsOf(blocks);
    COrderGraph links(blocks.size());
    for (size_t n = 0; n < blocks.size(); ++n)
    {
        const SBlocDiagramme& block = *blocks[n];
        for (int k = 0; k < block.compiledSourceCount; ++k)
        {
            const SBlocSourceCompilee& entry = block.compiledSources[k];
            // These are the entries PredecessorWalk does not go down either; the two must agree,
            // or the graph would show loops the walk never follows, or miss some it does.
            if (IsLoopPredecessor(entry) || (IsInitialStep(block) && IsTokenPredecessor(entry)))
                continue;
            const auto source = positions.find(PredecessorBlock(entry));
            if (source == positions.end())
                return std::nullopt;
            links.AddDescended(n, source->second);
        }
    }
    return links;
}

std::optional<int> CCompilOrder::AcyclicExtendedPass()
{
    const std::optional<COrderGraph> links = PredecessorLinks();
    if (!links || !links->ConsumersFirst())
        return std::nullopt;
    // Without a loop no back edge is marked: the first walk only looks for the interrupt flag.
    const std::vector<SBlocDiagramme*>& blocks = m_diagram.Blocks();
    std::vector<bool> looked(blocks.size(), false);
    for (size_t n = 0; n < blocks.size(); ++n)
        if (IsOrderStart(*blocks[n]))
            if (const int result = AcyclicSearch(*links, n, false, looked); result != COMPIL_OK)
                return result;
    // A fresh table: a block already looked at in the first round must still be searched here for
    // its rank.
    std::vector<bool> searched(blocks.size(), false);
    for (size_t n = 0; n < blocks.size(); ++n)
        if (const int result = AcyclicSearch(*links, n, true, searched); result != COMPIL_OK)
            return result;
    return COMPIL_OK;
}

// Keeps one entry per source block however many inputs it feeds. A value link and a token link
// from the same block give a single entry with flag 1, whichever comes first.
int CCompilOrder::BuildPredecessors()
{
    // Entries are appended below, so without this a second pass would build on the lists, and the
    // back-edge marks, of the first.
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
        // Taken by reference because the mark set below must land in the block's own list, where
        // the next round reads it.
        SBlocSourceCompilee& entry = block.compiledSources[k];
        if (IsLoopPredecessor(entry))
            continue;
        SBlocDiagramme& source = *PredecessorBlock(entry);
        if (IsVisited(source))
        {
            // A token entry met on the path is left unmarked, so a later walk that arrives by
            // another path may still go down it.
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
    // A copy, because RemoveBlock changes the diagram's own list while this loop runs.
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
        // The owner is looked up first, so a link list is edited only when its output or setpoint
        // belongs to this diagram. The link goes before the block does, so that no list keeps a
        // pointer to an input of a removed block.
        const bool removed = input->output != nullptr
                                 ? m_diagram.OutputOwner(input->output) != nullptr &&
                                       RemoveLink(*input->output, input)
                                 : m_diagram.SetpointOwner(input->setpoint) != nullptr &&
                                       RemoveLink(*input->setpoint, input);
        // Ends the pass at once, unlike the noted errors; pins already taken out stay out.
        if (!removed)
            return COMPIL_ERR_PRECEDENT;
        m_diagram.RemoveBlock(block);
    }
    return noted;
}

// Ranks 1, 4, 4, 9 become 1, 2, 2, 3. Each turn takes the smallest rank not yet renumbered and
// gives its whole group the next number.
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
        // Ties leave fewer groups than the highest rank, so the blocks can run out before the
        // numbers do.
        if (!found)
            break;
        for (SBlocDiagramme* block : m_diagram.Blocks())
            if (!IsVisited(*block) && Rank(*block) == smallest)
            {
                // The mark keeps a renumbered block out of later turns; without it, its new low
                // rank would be found as the smallest again.
                SetRank(*block, next);
                SetVisited(*block, true);
            }
    }
    m_diagram.ClearVisits();
}

// The first block gets the highest rank and so is emitted first. The diagram must hold at most
// kDiagrammeMaxBlocks blocks, or the subtraction would wrap.
void CCompilOrder::LadderRanks()
{
    const std::vector<SBlocDiagramme*>& blocks = m_diagram.Blocks();
    for (size_t n = 0; n < blocks.size(); ++n)
        SetRank(*blocks[n], static_cast<uint32_t>(kDiagrammeMaxBlocks - 1 - n));
}

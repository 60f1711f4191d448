#pragma once

#include "libs/compiler/CCompilDiagram.h"
#include "libs/compiler/COrderGraph.h"
#include "shared/CompilateurEntry.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

/// What lets the user follow and stop a slow compile: the interrupt flag (1 asks the compiler to
/// stop), and the wait callback called once when the feedback count first exceeds the limit.
struct SCompilProgress
{
    const std::atomic<int32_t>* interruptFlag = nullptr;
    int stepLimit = 0;
    CompilWaitCallback waitCallback = nullptr;
    /// Blocks a pass may visit before it ends as interrupted (53); 0 for no limit. The
    /// decompiler bounds the passes it tries with it.
    uint64_t visitLimit = 0;
};

/// Internal status of an order pass over a diagram without blocks: nothing to compile, which
/// is not an error.
inline constexpr int kCompilNothingToCompile = -1;

/// The execution order of an FBD diagram: every block gets a rank so that it runs after the
/// blocks that feed it (generation emits from the highest rank down), except along feedback
/// loops and along the token links entering initial steps.
///
/// Where the links the walk descends close no loop, both passes reach the ranks of the longest
/// paths whatever the order of the search; there a block is searched again only when its rank
/// was raised, and the feedback count is worked out from the number of paths, so such a pass
/// costs the number of links instead of the number of paths. With a loop, or a link to a block
/// outside the diagram, or where the count would reach the wait callback, every path is
/// walked, because the ranks, the back edges and the moment of the callback then depend on the
/// order of the paths.
class CCompilOrder
{
public:
    CCompilOrder(CCompilDiagram& diagram, const SCompilProgress& progress);

    /// The basic pass: every block is ranked above its consumers, counting each time the search
    /// meets a block already on its path. 0, kCompilNothingToCompile, 50 or 53.
    int BasicPass();
    /// The extended pass over each block's predecessor list, with its back edges marked.
    /// 0, kCompilNothingToCompile, 50 or 53.
    int ExtendedPass();
    /// Takes the macro-pin pseudo-blocks of a macro definition out of the diagram, with the
    /// link entry that points at each. 0, or the last of 50 and 87 met.
    int MacroPinPass();
    /// Renumbers the ranks 1, 2, ... keeping their order and ties.
    void CompactRanks();
    /// The ladder order: the block at position n of the diagram gets rank 1023 - n, so that
    /// generation follows the diagram's order.
    void LadderRanks();

    uint32_t FeedbackCount() const { return m_feedback; }
    /// Blocks the passes have visited.
    uint64_t Visits() const { return m_visits; }

private:
    /// Counts the visit of a block; true when the interrupt flag asks to stop or the visits
    /// passed their limit.
    bool Interrupted();
    /// One more feedback encounter; 53 when the callback (called once, past the limit) left the
    /// interrupt flag set.
    int CountFeedback();
    void ResetRanks();
    bool WouldCallWait(uint64_t feedback) const;
    /// The descended and closing links of the basic pass; none when an input's source is not
    /// one of the diagram's blocks.
    std::optional<COrderGraph> RankSearchLinks() const;
    /// The descended links of the extended pass, from the predecessor lists.
    std::optional<COrderGraph> PredecessorLinks() const;
    /// The basic pass without a loop, the feedback count worked out beforehand; nullopt when it
    /// must walk every path.
    std::optional<int> AcyclicBasicPass();
    std::optional<int> AcyclicExtendedPass();
    /// Searches a block of a loop-free graph: a source is searched again only when `raise`
    /// raised its rank, or when it was never searched.
    int AcyclicSearch(const COrderGraph& links, size_t block, bool raise,
                      std::vector<bool>& searched);
    int RankSearch(SBlocDiagramme& block);
    int BuildPredecessors();
    int PredecessorWalk(SBlocDiagramme& block, bool raise);

    CCompilDiagram& m_diagram;
    SCompilProgress m_progress;
    uint32_t m_feedback = 0;
    uint64_t m_visits = 0;
    bool m_called = false;
};

#pragma once

#include "libs/compiler/CCompilDiagram.h"
#include "shared/CompilateurEntry.h"

#include <atomic>
#include <cstdint>

/// What lets the user follow and stop a slow compile: the interrupt flag (1 asks the compiler to
/// stop), and the wait callback called once when the feedback count first exceeds the limit.
struct SCompilProgress
{
    const std::atomic<int32_t>* interruptFlag = nullptr;
    int stepLimit = 0;
    CompilWaitCallback waitCallback = nullptr;
};

/// Internal status of an order pass over a diagram without blocks: nothing to compile, which
/// is not an error.
inline constexpr int kCompilNothingToCompile = -1;

/// The execution order of an FBD diagram: every block gets a rank so that it runs after the
/// blocks that feed it (generation emits from the highest rank down), except along feedback
/// loops and along the token links entering initial steps.
class CCompilOrder
{
public:
    CCompilOrder(CCompilDiagram& diagram, const SCompilProgress& progress);

    /// The basic pass: a block is searched again from every consumer (no memory of finished
    /// blocks), counting feedback encounters. 0, kCompilNothingToCompile, 50 or 53.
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

private:
    bool Interrupted() const;
    /// One more feedback encounter; 53 when the callback (called once, past the limit) left the
    /// interrupt flag set.
    int CountFeedback();
    void ResetRanks();
    int RankSearch(SBlocDiagramme& block);
    int BuildPredecessors();
    int PredecessorWalk(SBlocDiagramme& block, bool raise);

    CCompilDiagram& m_diagram;
    SCompilProgress m_progress;
    uint32_t m_feedback = 0;
    bool m_called = false;
};

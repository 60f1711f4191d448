#pragma once

#include "shared/SBlocDiagramme.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

/// The order of the rebuilt blocks in the diagram's table. The compiler ranks the blocks by
/// walking them in table order, and along a feedback loop the walk's order decides which block
/// runs first: in instruction order a loop may come out in another execution order than the
/// program's. This order is one that the compiler's own order pass gives back in instruction
/// order, so that the rebuilt diagram compiles to the same image.
class CDecompilOrder
{
public:
    /// Orders a search may try beyond the first candidates.
    static constexpr int kSearchSteps = 2000;
    /// Blocks all the order passes tried may visit together: along loops a pass walks every
    /// path, so an image read from a controller must not make it run for ever.
    static constexpr uint64_t kVisitBudget = 500000;

    /// `blocks`: the rebuilt and linked records in instruction order; `extended`: the program
    /// was compiled with the extended order pass.
    CDecompilOrder(const std::vector<SBlocDiagramme*>& blocks, bool extended);

    /// The first of these that the order pass gives back in instruction order: the instruction
    /// order itself, the block-number order (the order in which the program hands a diagram to
    /// the compiler), or one found by moving blocks of the latter; the instruction order when
    /// none is found within the budgets. The compiler's work fields of the records are cleared
    /// again.
    std::vector<SBlocDiagramme*> TableOrder() const;

private:
    using Order = std::vector<SBlocDiagramme*>;

    /// The blocks in the order generation emits them when the table holds `table`; none when
    /// the visit budget ran out.
    std::optional<Order> Emitted(const Order& table) const;
    bool Matches(const Order& table) const;
    /// Pairs of blocks that `table` emits in instruction order (all of them: a match).
    std::optional<int> Agreement(const Order& table) const;
    /// A local search from `start`: the first order reached that matches, within the budget.
    bool Search(Order start, Order& found) const;
    void ClearWorkFields() const;

    const Order& m_blocks;
    bool m_extended;
    std::unordered_map<const SBlocDiagramme*, std::size_t> m_position; ///< in instruction order
    mutable uint64_t m_visitsLeft = kVisitBudget;
};

/*
 * Gives each build one shared table, in which a state is found by number and in turn gives its run
 * of transitions in a second array.
 */
#include "libs/simulator/panel/PanelStateTables.h"

#include <algorithm>

const CPanelStateTable& CPanelStateTable::Fbd()
{
    static const CPanelStateTable table(
        std::span<const SPanelState>(PanelStateTables::kFbdStates,
                                     PanelStateTables::kFbdStateCount),
        PanelStateTables::kFbdTransitions);
    return table;
}

const CPanelStateTable& CPanelStateTable::Ladder()
{
    static const CPanelStateTable table(
        std::span<const SPanelState>(PanelStateTables::kLadderStates,
                                     PanelStateTables::kLadderStateCount),
        PanelStateTables::kLadderTransitions);
    return table;
}

const SPanelState* CPanelStateTable::Find(uint16_t number) const
{
    // The search needs the states in ascending number order. For a number in a gap it stops at the
    // next higher state, which the equality test turns into null.
    const auto it = std::lower_bound(m_states.begin(), m_states.end(), number,
                                     [](const SPanelState& s, uint16_t n) { return s.number < n; });
    return it != m_states.end() && it->number == number ? &*it : nullptr;
}

std::span<const SPanelTransition> CPanelStateTable::Transitions(const SPanelState& state) const
{
    // The state must belong to this table, because firstTransition counts from the start of this
    // table's own array.
    return std::span<const SPanelTransition>(m_transitions + state.firstTransition,
                                             state.transitionCount);
}

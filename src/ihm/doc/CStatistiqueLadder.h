#pragma once

// The ladder resources of a program: its rungs, the rungs no cell uses, and for each element
// letter of the grid what the controller offers and which elements the cells use. The
// diagnostics sheet and the ladder dialogs show them.

#include "ihm/doc/CStatistiqueComposantLadder.h"

#include <functional>
#include <map>

class CFctBase;
class CFctGestFonctionLd;
struct SIhmLadderStatistics;

class CStatistiqueLadder
{
public:
    /// True for an element block that the controller does not offer (an extension's element
    /// whose extension is not fitted); such a block is not counted as available.
    using UnmatchedFilter = std::function<bool(const CFctBase&)>;

    /// Counts the program of the graph; false (statistics empty) without graph or grid.
    bool Build(const CFctGestFonctionLd* graph, const UnmatchedFilter& isUnmatched);
    void Clear();

    int GetRowCount() const { return m_rows; }
    int GetFreeRowCount() const { return m_freeRows; }
    /// By element letter.
    const std::map<s32, CStatistiqueComposantLadder>& GetComponents() const { return m_components; }
    /// The rungs used and offered, and per letter (in letter order) the elements used and
    /// offered.
    void Fill(SIhmLadderStatistics& statistics) const;

private:
    int m_rows = 0;
    int m_freeRows = 0;
    std::map<s32, CStatistiqueComposantLadder> m_components;
};

#pragma once

// The project document of a ladder program: a project document of language 1 that checks its
// rungs for the coherence bar (every wire and element joined on both sides, every vertical
// join reaching another), runs the placed elements' own checks, counts the grid's rows and
// indexes the cells that show each element.

#include "gfx/CGfxLdFond.h"
#include "ihm/doc/CIhmProjetDoc.h"

#include <map>
#include <vector>

class CFctLdDispatcher;
class CWarning;

class CIhmLdDoc : public CIhmProjetDoc
{
public:
    /// Coherence texts, and the locator of a grid warning: column << 8 | row.
    static constexpr unsigned kTextNotJoinedLeft = 41008;
    static constexpr unsigned kTextNotJoinedRight = 41010;
    static constexpr unsigned kTextJoinNotConnected = 41011;

    CIhmLdDoc();

    /// Both checks below; true when both pass.
    bool CheckLadderProgram(std::vector<CWarning>& warnings);
    /// One warning per cell badly joined; true when none was added.
    static bool CheckRungConnections(const CFctLdDispatcher& grid, std::vector<CWarning>& warnings);
    /// Each element placed in the grid runs its own check; true when every one passes.
    bool CheckPlacedElements(std::vector<CWarning>& warnings);
    /// The grid's rows, 0 without grid.
    int GetLadderRowCount() const;
    /// The places of the cells showing each element (a comment cell shows none); the rows
    /// walked, 0 without sheet.
    static int BuildIoCellIndex(const CGfxLdFond* sheet,
                                std::map<const CFctBase*, std::vector<SGfxLdPlace>>& index);

private:
    CFctLdDispatcher* Grid() const;
};

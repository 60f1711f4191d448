#pragma once

// The project document of a ladder program: a project document of language 1 that checks its
// rungs for the coherence bar (every wire and element joined on both sides, every vertical
// join reaching another), runs the placed elements' own checks, counts the grid's rows and
// indexes the cells that show each element.

#include "gfx/CGfxLdFond.h"
#include "ihm/doc/CIhmProjetDoc.h"

#include <map>
#include <memory>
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
    ~CIhmLdDoc() override;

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

    /// Each cell of the sheet shows the block its grid word names, or none; nothing without
    /// sheet, graph or grid. The cells of `first` are bound first, in that order, so that each
    /// block lists its cells in the order they had before the sheet was rebuilt.
    static void BindCellsToFunctions(CGfxLdFond* sheet, CFctGraphe* graph,
                                     const std::vector<SGfxLdPlace>& first = {});
    /// The places of the ladder cells each block of the graph shows, block by block and in the
    /// order the block lists them: what `BindCellsToFunctions` takes to bind them again in it.
    static std::vector<SGfxLdPlace> BoundCellPlaces(CFctGraphe* graph);
    /// The base's end of an action, then the ladder frame's lists follow the program.
    void EndUndoableAction(int handle, bool cancel) override;
    /// After each snapshot of a run: a grid whose values are not settled rebinds the cells and
    /// waits for the next one; otherwise each changed bit word refreshes the block that owns it
    /// (none at the first snapshot of a run) and the sheet follows the new values.
    void OnLiveValuesUpdated() override;
    /// A run that starts compares its first snapshot with nothing.
    void OnModeSwitched(int oldMode, int newMode) override;
    /// The ladder view's sheet mirrors the program's grid, then the frame follows the document.
    /// A program without grid yet (a new project before its controller) has no sheet to show.
    /// False without ladder view, or when the sheet cannot take the grid.
    bool RefreshFrameLayout() override;

protected:
    /// The block's graphics repaint for that state.
    virtual void RefreshBlock(CFctBase& block, u32 state);

private:
    CFctLdDispatcher* Grid() const;
    /// The sheet of the ladder program view; null without one.
    CGfxLdFond* LadderSheet();
    /// The block whose output pin writes that bit word; null when none.
    CFctBase* OwnerOfWord(u16 word) const;

    std::unique_ptr<u8[]> m_previousImage;
    bool m_previousValid = false;
};

/// A ladder project's frame lists again what its program holds (the element search bar's
/// rows); nothing for another project or one without views.
void IhmRefreshLadderPanes(CIhmProjetDoc& document);

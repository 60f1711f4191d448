#pragma once

// The FBD view's side of laying out a program rebuilt from a controller's image: the blocks the
// graph makes from the decompiled records get their frames, pins and labels on the sheet, I/O
// blocks on the terminals their physical-output parameter names, a link graphic for every link
// of the records, the macros built again from their blocks, gaps closed, the sheet grown around
// the blocks and every link routed again. The graph decides where (CFctGraphe's layout).

#include "fct/diagram/IFctLayoutView.h"

class CGfxFonction;
class CGfxPlotES;
class CIhmEditView;
class CIhmProjetDoc;

class CIhmRebuiltSheetLayout : public IFctLayoutView
{
public:
    /// The view must show a project document and outlive the layout.
    explicit CIhmRebuiltSheetLayout(CIhmEditView& view);

    /// Nothing while busy (the read back holds the wait cursor); unmarked, the sheet's mask is
    /// rebuilt and the view redrawn.
    void SetBusy(bool busy) override;
    /// The document's compile, no result shown, no cycle adjustment asked.
    int CompileQuietly() override;
    bool IsBlockingResult(int result) const override;
    s32 GetSnapStep() const override;
    RECT GetSheetRect() const override;
    POINT GetBlockSize(u16 type) const override;
    bool AcceptsExtent(s32 right, s32 bottom) override;
    s32 GetLargestSheetRight() const override;
    void PlaceBlock(CFctBase& block, POINT position) override;
    void CreateLinkGraphics() override;
    void BuildMacro(u8 number, const std::vector<CFctBase*>& blocks) override;
    bool IsColumnOccupied(s32 x) override;
    std::vector<SFctPlacedBlock> GetPlacedBlocks() override;
    bool IsPhysicalOutput(const CFctBase& block) const override;
    void MoveBlockLeft(CFctBase& block, s32 distance) override;
    void Finish(s32 pitch) override;

private:
    /// The terminal of the sheet that the block's physical-output parameter names; null when
    /// none or for a block of neither I/O family.
    CGfxPlotES* FindTerminalOf(CFctBase& block, CGfxFonction& frame) const;

    CIhmEditView& m_view;
    CIhmProjetDoc& m_document;
};

#pragma once

// What the layout of a rebuilt diagram asks of the document and of its FBD view: the quiet
// compile that gives every record its execution order, the sheet and the block sizes, whether
// an extent fits, and the graphics it places, links, groups into macros and moves. The FBD view
// of the user interface implements it; tests give a fake.

#include "base/BaseTypes.h"

#include <vector>

class CFctBase;

/// A block graphic of the view and the x of its position.
struct SFctPlacedBlock
{
    CFctBase* block = nullptr;
    s32 x = 0;
};

class IFctLayoutView
{
public:
    virtual ~IFctLayoutView() = default;
    /// Marks the document busy; unmarking also refreshes it.
    virtual void SetBusy(bool busy) = 0;
    /// Compiles the program without showing the results; the compile result.
    virtual int CompileQuietly() = 0;
    virtual bool IsBlockingResult(int result) const = 0;
    /// The FBD view's snap step.
    virtual s32 GetSnapStep() const = 0;
    virtual RECT GetSheetRect() const = 0;
    /// Width (x) and height (y) of a block of the type (the registry's prototype's).
    virtual POINT GetBlockSize(u16 type) const = 0;
    /// True when the view can hold a sheet reaching right and bottom.
    virtual bool AcceptsExtent(s32 right, s32 bottom) = 0;
    /// The right edge of the widest sheet the view can hold.
    virtual s32 GetLargestSheetRight() const = 0;
    /// Creates the block's graphics at the position (a terminal plotted on its terminal) and
    /// hands them to the view.
    virtual void PlaceBlock(CFctBase& block, POINT position) = 0;
    /// A link graphic for every link between the blocks' pins.
    virtual void CreateLinkGraphics() = 0;
    /// Selects the blocks' graphics and builds macro `number` from them.
    virtual void BuildMacro(u8 number, const std::vector<CFctBase*>& blocks) = 0;
    /// True when a graphic occupies the vertical line at x (y from 0 to 21000).
    virtual bool IsColumnOccupied(s32 x) = 0;
    virtual std::vector<SFctPlacedBlock> GetPlacedBlocks() = 0;
    /// Physical outputs stay where they are when gaps are closed.
    virtual bool IsPhysicalOutput(const CFctBase& block) const = 0;
    /// Moves the block's graphics left by the distance, snapped to the grid.
    virtual void MoveBlockLeft(CFctBase& block, s32 distance) = 0;
    /// The view's extent around the graphics (grown by 2 pitch right and 1 below), links
    /// routed again, the window redrawn, the action ended.
    virtual void Finish(s32 pitch) = 0;
};

/// One record to place: its execution order and its block's size.
struct SFctLayoutRecord
{
    u32 order = 0;
    s32 width = 0;
    s32 height = 0;
};

/// The positions of the records in columns of pitch P, one column per run of equal execution
/// orders, stacked with gap V under each order; right and bottom receive the extent reached.
/// With a band right (0: none), a column that would reach past it (by the widest record)
/// starts a new band of columns at the sheet's left + P, below everything placed before.
std::vector<POINT> FctPlaceRecords(const std::vector<SFctLayoutRecord>& records, const RECT& sheet,
                                   s32 pitch, s32 gap, s32& right, s32& bottom,
                                   s32 bandRight = 0);

#pragma once

// What the coherence bar asks of the ladder program view: its selection emptied, a grid cell
// added to it, the view centred on it and redrawn. The ladder frame gives the active view's;
// tests give a fake.

#include "base/BaseTypes.h"

class IIhmLadderCellSelection
{
public:
    virtual ~IIhmLadderCellSelection() = default;
    virtual void ClearSelection() = 0;
    /// Adds the cell at that column and line; false when the grid has no such cell.
    virtual bool SelectCell(u8 column, u8 line) = 0;
    /// Centres the view on the selection and redraws it at once.
    virtual void ShowSelection() = 0;
};

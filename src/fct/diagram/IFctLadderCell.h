#pragma once

// What the ladder checks ask of a cell graphic subscribed to a ladder element: where it stands
// in the grid, and whether it is the passing cell that a drag from the element lists makes.
// The cell graphics of the drawing layer implement it next to their object type code
// kTypeLadderCell.

class IFctLadderCell
{
public:
    virtual ~IFctLadderCell() = default;
    virtual int GetRow() const = 0;
    /// 0 to 4 for contacts, 5 for the coil column.
    virtual int GetColumn() const = 0;
    /// True for the cell a drag creates, which is not placed in the grid.
    virtual bool IsDragCell() const = 0;
};

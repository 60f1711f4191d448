#pragma once

// A rectangle of the controller's LCD as the screen editors and the text and message pages
// handle it: its characters and up to four variable fields (zones) placed in it, with the rules
// for pasting one group into another, cutting a rectangle out, moving a group within limits and
// clearing an area. Coordinates are character cells, x the column and y the line, from 0; a
// rectangle holds its left and top and excludes its right and bottom.

#include <string>

/// A rectangle of character cells: left and top included, right and bottom excluded.
struct SDisplayRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    /// Left at most right and top at most bottom.
    SDisplayRect Normalized() const;
    /// Both rectangles non-empty and sharing at least one cell.
    bool Intersects(const SDisplayRect& other) const;
    /// This rectangle lies wholly inside the other (an empty one lies inside any).
    bool IsInside(const SDisplayRect& outer) const;
    bool operator==(const SDisplayRect&) const = default;
};

/// A cell of the screen.
struct SDisplayCell
{
    int x = 0;
    int y = 0;
    bool operator==(const SDisplayCell&) const = default;
};

/// One variable field of a screen: one line high, as wide as its text.
struct SDisplayZone
{
    int column = 0;
    int line = 0;
    std::string text;          ///< the zone's characters; their count is its width
    int modificationAllowed = 1; ///< 1 when the value may be edited from the keys
    int option = 1;            ///< a value of the users
    int kind = 0;              ///< the users' kind of field; 0 marks a free slot
    int extra = 0;             ///< a value of the users
    int id = 0;                ///< the zone's identifier; 0 in a free slot

    SDisplayRect Rect() const
    {
        return {column, line, column + static_cast<int>(text.size()), line + 1};
    }
};

struct SDisplayZoneGroup
{
    static constexpr int kMaxZones = 4;

    SDisplayRect bounds;       ///< normalised
    std::string text;          ///< the rectangle's characters, row by row
    int count = 0;             ///< zones in use, 0 to 4
    SDisplayZone zones[kMaxZones];

    void Init(const SDisplayRect& rect, const std::string& characters);
    /// False, and nothing changes, when the group holds four zones already.
    bool AddZone(const SDisplayZone& zone);
    /// Copies the zone into slot 0-3; other indexes are ignored; the count does not change.
    void SetZone(int index, const SDisplayZone& zone);
    /// Null outside 0 .. count - 1.
    const SDisplayZone* GetZone(int index) const;
    SDisplayZone* GetZone(int index);
    /// The index in the text of the cell, -1 outside the bounds.
    int CharIndex(int x, int y) const;
    /// The characters of the rectangle, row by row; a blank past the end of the text; a cell
    /// outside the bounds ends its row.
    std::string GetText(int x0, int y0, int x1, int y1) const;
    /// The only zone that meets the rectangle; null when none or several do.
    const SDisplayZone* FindSingleZoneIn(const SDisplayRect& rect) const;
    /// The rectangle widened to whole zones and its content; false when the rectangle is not
    /// wholly inside the bounds.
    bool Extract(SDisplayRect& rect, SDisplayZoneGroup& out) const;
    /// Puts the other group's characters and zones over this group's, replacing the zones it
    /// touches. False when it sticks out of the bounds (nothing changes), when a zone does not
    /// fit (what was done stays) or when the bounds are empty.
    bool Paste(const SDisplayZoneGroup& other);
    /// Moves the group by the displacement, kept within the limits; refused as a whole (the
    /// displacement becomes 0, 0) when the last cell would reach the end cell or lie past it.
    /// Returns 0 without moving when the group is not inside the limits, else 1.
    int MoveBy(SDisplayCell& delta, const SDisplayRect& limits, const SDisplayCell& end);
    /// Removes the zones the rectangle (widened to whole zones) touches and blanks its cells.
    void ClearArea(const SDisplayRect& rect);
    /// The characters of the rectangle widened to whole zones, every zone's text written in.
    std::string RenderText(const SDisplayRect& rect) const;
    /// Blanks the characters under every zone that meets the bounds.
    void BlankZoneTexts();
    /// Widens the rectangle until no zone is cut by it; a reversed rectangle stays reversed.
    void ExpandToZones(SDisplayRect& rect) const;
    /// Zones by line, then by column.
    void SortZones();
    /// The first zone with that id, null when none.
    const SDisplayZone* FindZoneById(int id) const;
    /// Moves the used slots (kind not 0) to the front, freeing the others; returns 1.
    int CompactZones();
};

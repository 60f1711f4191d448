#pragma once

// Where the progress bar and the ladder lines gauge draw their parts: plain integer geometry
// over the control's inner rectangle (the client rectangle less its 1-pixel 3D frame), so that
// the widgets only paint what these functions give.

#include <string>
#include <vector>

/// A horizontal span [left, right) of the inner rectangle.
struct SIhmSpan
{
    int left = 0;
    int right = 0;
    bool operator==(const SIhmSpan&) const = default;
};

/// The progress bar: the bar from the inner left edge and its percentage text.
struct SIhmProgressLayout
{
    SIhmSpan bar;     ///< drawn in the bar colour; empty at 0 %
    std::string text; ///< "25 %": the text right of the bar's end is black on the background,
                      ///< over the bar white on the bar colour
};

/// Nothing to draw (false) while the total is 0.
bool IhmProgressLayout(int innerLeft, int innerWidth, int position, int total,
                       SIhmProgressLayout& out);

/// The used lines of the gauge, their cursor and text.
struct SIhmGaugeLayout
{
    std::vector<SIhmSpan> usedSpans; ///< one per used line, in line order
    bool hasCursor = false;
    SIhmSpan cursor;
    std::string text; ///< "12 Ligne(s) / 40"
};

/// `used` holds one entry per line, non-zero for a used line; `cursorLine` -1 for none.
SIhmGaugeLayout IhmGaugeLayout(int innerLeft, int innerWidth, const std::vector<int>& used,
                               int cursorLine, int usedCount);

// CFctMessageBase: the face of the message blocks drawn under them.

#include "fct/mixins/CFctMessageBase.h"

#include "fct/drawing/FctDrawing.h"
#include "fct/drawing/IFctDrawSurface.h"

#include <algorithm>

namespace
{

/// The table sits this far right of and below the heading.
constexpr int kTableOffsetX = 1;
constexpr int kTableOffsetY = 2;
/// Room beside the widest part.
constexpr int kExtraWidth = 10;

int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

/// The three parts of the face placed with its corner at (left, top); the table's rectangle
/// is empty without recipients.
struct SFaceLayout
{
    std::string heading;
    std::string table;
    std::string description;
    RECT headingRect{};
    RECT tableRect{};
    RECT descriptionRect{};
};

SFaceLayout LayOut(const CFctMessageBase& message, IFctDrawSurface& dc, int left, int top)
{
    SFaceLayout layout;
    message.GetExtraText(layout.heading, layout.table, layout.description);
    const RECT heading = dc.MeasureText(layout.heading);
    layout.headingRect = RECT{left, top, left + Width(heading), top + Height(heading)};
    int bottom = layout.headingRect.bottom;
    if (!layout.table.empty())
    {
        const RECT table = FctMeasureTabbedText(dc, layout.table, 1, false);
        const int tableLeft = left + kTableOffsetX;
        const int tableTop = bottom + kTableOffsetY;
        layout.tableRect =
            RECT{tableLeft, tableTop, tableLeft + Width(table), tableTop + Height(table)};
        bottom = layout.tableRect.bottom;
    }
    const RECT description = dc.MeasureText(layout.description);
    layout.descriptionRect =
        RECT{left, bottom, left + Width(description), bottom + Height(description)};
    return layout;
}

} // namespace

void CFctMessageBase::MeasureFace(IFctDrawSurface& dc, RECT& rect) const
{
    const SFaceLayout layout = LayOut(*this, dc, 0, 0);
    const int widest = std::max(
        {Width(layout.headingRect), Width(layout.tableRect), Width(layout.descriptionRect)});
    rect = RECT{0, 0, widest + kExtraWidth, layout.descriptionRect.bottom};
}

void CFctMessageBase::DrawFace(IFctDrawSurface& dc, int left, int top) const
{
    const SFaceLayout layout = LayOut(*this, dc, left, top);
    dc.DrawText(layout.heading, layout.headingRect);
    if (!layout.table.empty())
    {
        FctDrawTabbedText(dc, layout.table, layout.tableRect, 1, false);
    }
    dc.DrawText(layout.description, layout.descriptionRect);
}

// CIhmBaseView: what a printout takes of the view, and the sheet painted for it.
#include "ihm/views/CIhmBaseView.h"

#include "gfx/CGfxDC.h"
#include "gfx/CGfxLdFond.h"
#include "gfx/CGfxObjet.h"
#include "gfx/GfxGeometry.h"
#include "ihm/doc/CIhmPrintInfo.h"
#include "ihm/views/IhmDrawingFailureLog.h"

#include <QPainter>

#include <exception>

RECT CIhmBaseView::GetPrintArea(int areaMode) const
{
    switch (areaMode)
    {
    case CIhmPrintInfo::kAreaSelection:
        return SelectionRect();
    case CIhmPrintInfo::kAreaVisible:
        return GetVisiblePrintArea();
    default:
        break;
    }
    if (const CGfxLdFond* ladder = GetLadderSheet())
    {
        // The used rungs (the first when none is), across the view's width inside its border.
        RECT rungs = ladder->GetUsedRowsRect();
        if (GfxIsRectEmpty(rungs))
            rungs = ladder->GetRowRect(0);
        return RECT{10, rungs.top, m_scrollSize.x - 9, rungs.bottom};
    }
    RECT area{0, 0, m_scrollSize.x, m_scrollSize.y};
    area = GfxUnionRect(area, m_grille.GetRect());
    for (POSITION position = m_graphics.GetHeadPosition(); position != nullptr;)
    {
        if (auto* graphic = dynamic_cast<CGfxObjet*>(m_graphics.GetNext(position)))
            area = GfxUnionRect(area, graphic->GetRect());
    }
    return area;
}

void CIhmBaseView::PaintForPrint(QPainter& painter, const RECT& area)
{
    if (!m_drawEnabled)
        return;
    try
    {
        painter.save();
        painter.fillRect(QRect(area.left, area.top, GfxWidth(area), GfxHeight(area)), Qt::white);
        m_grille.Draw(painter, area);
        CGfxDC dc(painter, true);
        // Only what the area shows: what lies off the page stays out of the printout (a PDF
        // would hold its texts, hidden by the page's clip). Under the objects, the ladder's
        // rungs and their numbers.
        DrawUnderObjectsWithin(dc, area);
        m_graphics.DrawWithin(dc, area);
        painter.restore();
    }
    catch (const std::exception& failure)
    {
        painter.restore();
        IhmReportDrawingFailure(failure.what());
    }
}

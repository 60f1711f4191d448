/*
 * Forwards a view's requests to the main frame and works out from the active MDI subwindow whether
 * the view is in front.
 */
#include "ihm/frame/CIhmViewFrameLink.h"

#include "app/IhmMessages.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/frame/logic/IhmSubMenuTables.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

void CIhmViewFrameLink::ShowPopupMenu(int kind, POINT screen, u32 extra)
{
    QMenu* menu = m_frame.BuildPopupMenu(static_cast<uint32_t>(kind), extra);
    if (menu->isEmpty())
    {
        delete menu;
        return;
    }
    // popup returns before the user has chosen, so the menu must outlive this call and is not
    // deleted here.
    menu->popup(QPoint(screen.x, screen.y));
}

int CIhmViewFrameLink::SelectZoomCommand(u32 commandId, bool& changed)
{
    changed = false;
    const uint32_t textId = IhmGetCommandTextId(commandId);
    // A command without a text cannot match a zoom box entry, so it ends as -1 with changed false.
    if (textId == 0)
        return -1;
    return m_frame.SelectZoomEntry(IhmLoadString(textId), changed);
}

bool CIhmViewFrameLink::IsFrameActive() const
{
    const QMdiSubWindow* active = m_frame.GetMdiArea()->activeSubWindow();
    return active != nullptr && active->isAncestorOf(&m_view);
}

void CIhmViewFrameLink::SendCommand(u32 commandId)
{
    m_frame.OnCommand(commandId);
}

IIhmSearchMarkerHost* CIhmViewFrameLink::GetSearchMarkerHost() const
{
    return m_frame.GetSearchMarkerHost();
}

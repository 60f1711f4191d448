/*
 * Gives the pane's window, when there is one, the scroll extent of the master's sheet and the
 * arrow cursor.
 */
#include "ihm/views/CIhmCloneViewBase.h"

CIhmCloneViewBase::CIhmCloneViewBase(TYPE_OBJET viewType, CIhmBaseView& master)
    : CIhmBaseView(viewType), m_master(master)
{
}

void CIhmCloneViewBase::OnInitialUpdate()
{
    if (IIhmViewWindow* window = GetWindow())
    {
        window->SetScrollSizes(m_master.GetScrollSize());
        window->SetCursor(IIhmViewWindow::ECursor::kArrow);
    }
}

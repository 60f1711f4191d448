#include "ihm/frame/CIhmFrontPanelDisplay.h"

#include "ihm/views/panel/CIhmFaceAvantFrame.h"
#include "ihm/views/panel/CIhmFaceAvantView.h"

#include <QMdiArea>

void CIhmFrontPanelDisplay::ShowPanel(bool show)
{
    if (!show)
    {
        m_frame.hide();
        return;
    }
    // The work area activates a frame it shows: the one that was active gets it back, and the
    // panel stays in front of it, even of a maximised one.
    QMdiSubWindow* active = m_area.activeSubWindow();
    const bool maximised = active != nullptr && active->isMaximized();
    m_frame.setAttribute(Qt::WA_ShowWithoutActivating);
    m_frame.show();
    m_frame.setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (active != nullptr && active != &m_frame)
    {
        m_area.setActiveSubWindow(active);
        if (maximised)
        {
            active->showMaximized();
        }
    }
    m_frame.raise();
}

void CIhmFrontPanelDisplay::DrawPanel(const SFaceAvant& panel)
{
    m_view.UpdateDisplay(panel);
}

void CIhmFrontPanelDisplay::ClearPanel()
{
    m_view.ClearDisplay();
}

bool CIhmFrontPanelDisplay::NeedsFullRedraw() const
{
    return m_view.NeedsFullRedraw();
}

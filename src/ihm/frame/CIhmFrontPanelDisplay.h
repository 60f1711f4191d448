#pragma once

// The front-panel view of a project shown in the main window as the display of its runs: the
// records the polling thread read drawn on the view, its frame shown without activation while
// a run goes on and hidden after it.

#include "ihm/frame/IIhmFrontPanelDisplay.h"

class CIhmFaceAvantFrame;
class CIhmFaceAvantView;
class QMdiArea;

class CIhmFrontPanelDisplay : public IIhmFrontPanelDisplay
{
public:
    /// The view, its frame and the work area that holds it must outlive the display.
    CIhmFrontPanelDisplay(CIhmFaceAvantView& view, CIhmFaceAvantFrame& frame, QMdiArea& area)
        : m_view(view), m_frame(frame), m_area(area)
    {
    }

    void ShowPanel(bool show) override;
    void DrawPanel(const SFaceAvant& panel) override;
    void ClearPanel() override;
    bool NeedsFullRedraw() const override;

private:
    CIhmFaceAvantView& m_view;
    CIhmFaceAvantFrame& m_frame;
    QMdiArea& m_area;
};

/*
 * Ties a ladder run to the pane's activation: gaining it starts the run and losing it stops the
 * run. Nothing happens without a frame or a run, or when the same view stays active.
 */
#include "ihm/views/panel/CIhmLdFaceAvantView.h"

#include "ihm/views/panel/IIhmFrontPanelRun.h"
#include "ihm/views/panel/IIhmLdPanelFrame.h"

CIhmLdFaceAvantView::CIhmLdFaceAvantView() : CIhmFaceAvantView(GfxViewType::kLadderFrontPanel) {}

void CIhmLdFaceAvantView::OnActivateView(bool activate, bool sameView)
{
    // Comes first so that held keys are released before the run is stopped.
    CIhmFaceAvantView::OnActivateView(activate, sameView);
    IIhmFrontPanelRun* run = GetRun();
    if (m_frame == nullptr || run == nullptr || sameView)
    {
        return;
    }
    if (activate)
    {
        m_frame->RefreshMainMenu();
        run->StartLadderPanelRun();
    }
    else
    {
        run->StopLadderPanelRun();
    }
}

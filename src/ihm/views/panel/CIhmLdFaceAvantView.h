#pragma once

// The front panel in the ladder edit frame's front-panel pane: activating the pane starts a
// short run of the ladder program on the ladder simulator, leaving it ends the run.

#include "ihm/views/panel/CIhmFaceAvantView.h"

class IIhmLdPanelFrame;

class CIhmLdFaceAvantView : public CIhmFaceAvantView
{
public:
    CIhmLdFaceAvantView();

    /// The ladder edit frame holding the pane (not owned); null outside one, where the pane
    /// starts no run.
    void SetLadderFrame(IIhmLdPanelFrame* frame) { m_frame = frame; }
    void OnActivateView(bool activate, bool sameView) override;

private:
    IIhmLdPanelFrame* m_frame = nullptr;
};

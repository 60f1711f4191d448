#pragma once

// The template of the workbench's projects: the views of a project of either language by
// their type ids (IhmCreateView), and with a main window their frames in its MDI area.
// Without a main window (no display) the views have no frames.

#include "ihm/frame/logic/IIhmProgramViewFactory.h"

class CIhmFrameRunHost;
class CIhmMainFrame;

class CIhmDocTemplate : public IIhmProgramViewFactory
{
public:
    /// `frame` (not owned) must outlive the views made; null: views without frames.
    explicit CIhmDocTemplate(CIhmMainFrame* frame) : m_frame(frame) {}
    /// The run host that shows the front panels of the views made from now on (null: none); it
    /// must outlive them.
    void SetRunHost(CIhmFrameRunHost* runHost) { m_runHost = runHost; }

    /// Program, supervision and front panel for FBD; ladder program, front panel, parameters
    /// and texts for ladder; each after its first update.
    std::unique_ptr<IDocumentViews> CreateViews(int language) override;
    /// The front panel alone, the remote front panel's document's view.
    std::unique_ptr<IDocumentViews> CreateFrontPanelViews() override;
    /// With a main window, the FBD program frame and the hidden macro frame; the views learn
    /// their document either way.
    void CreateNewFrame(CIhmProjetDoc& document, IDocumentViews& views) override;
    /// The template's document name followed by the count of the projects the template (FBD
    /// or ladder) made new, from 1 ("SansTitre1").
    std::string NewDocumentTitle(int language) override;

private:
    CIhmMainFrame* m_frame;
    CIhmFrameRunHost* m_runHost = nullptr;
    /// The new projects made so far, by template.
    int m_untitledFbd = 0;
    int m_untitledLadder = 0;
};

#pragma once

// The views of a project shown in the main window: the view objects of the headless list,
// with the frames of those that have one in the main window's MDI area. The FBD program view
// lives in the program frame, the macro views in the macro frame, the ladder view in the
// ladder program frame, the FBD front-panel view in its own frame, hidden until a run shows
// it through the run host, the supervision sheet in its frame, minimised once the project is
// open.

#include "ihm/doc/CIhmHeadlessViews.h"
#include "ihm/views/fbd/CIhmEditFrame.h"
#include "ihm/views/fbd/CIhmMacroFrame.h"

#include <QPointer>

#include <memory>
#include <vector>

class CIhmDocFrontPanelRun;
class CIhmFaceAvantFrame;
class CIhmFaceAvantView;
class CIhmFrameRunHost;
class CIhmFrontPanelDisplay;
class CIhmFrontPanelFrameView;
class CIhmMainFrame;
class CIhmLadderFrameView;
class CIhmMacroFrameView;
class CIhmProgramFrameView;
class CIhmCoherenceBar;
class CIhmElementSearchBar;
class CIhmProgramSimulationWindows;
class CIhmSupervisionFrame;
class CIhmSupervisionFrameView;
class CIhmProjetDoc;
class CIhmViewFrameLink;
class QMdiSubWindow;

class CIhmFrameViews : public CIhmHeadlessViews
{
public:
    /// `runHost` (null: none) shows the front panel in its runs; both must outlive the views.
    explicit CIhmFrameViews(CIhmMainFrame& frame, CIhmFrameRunHost* runHost = nullptr);
    /// The frames go before the views they show.
    ~CIhmFrameViews() override;

    /// Every view learns its document; the program frame of the project's language is made in
    /// the main window (for FBD with the macro frame and the front-panel frame, hidden), or for
    /// the remote front panel's document its front-panel frame alone, active. The front panel
    /// becomes the run host's display, unless the document is an import; each frame is known
    /// to the main window as the document's.
    void CreateFrames(CIhmProjetDoc& document);
    CIhmEditFrame* GetProgramFrame() const;
    CIhmMacroFrame* GetMacroFrame() const;
    CIhmFaceAvantFrame* GetFrontPanelFrame() const;
    CIhmSupervisionFrame* GetSupervisionFrame() const;
    /// The ladder program frame's element search bar; null without one.
    CIhmElementSearchBar* GetElementSearchBar() const { return m_searchBar.get(); }
    /// The ladder program frame's coherence bar; null without one.
    CIhmCoherenceBar* GetCoherenceBar() const { return m_coherenceBar.get(); }
    /// The FBD program frame's clock and analogue-input windows; null without them.
    CIhmProgramSimulationWindows* GetSimulationWindows() const { return m_simulation.get(); }

    CIhmViewObject* CreateMacroView(u32 controlId) override;
    void DestroyMacroView(CIhmViewObject& view) override;

    bool HasFrame(const CIhmViewObject& view) const override;
    bool IsInFrontPanelFrame(const CIhmViewObject& view) const override;
    void ShowFrame(CIhmViewObject& view, EFrameShow show) override;
    void InitialUpdateFrame(CIhmViewObject& view, bool visible) override;
    /// The program frame takes the placement its view's record held.
    void ApplySavedPlacement(CIhmViewObject& view) override;
    void ActivateView(CIhmViewObject& view) override;
    int GetClientWidth(const CIhmViewObject& view) const override;
    void UpdateFrameTitles() override;
    /// The ladder frame takes its document's element groups on its bars.
    bool RefreshProgramFrameLayout() override;
    /// The ladder frame's title block shows the program's header and controller again.
    void UpdateTitleBlock() override;
    bool IsProgramFrameActive() const override;
    void ActivateProgramFrame() override;
    /// The program frame made active, showing its program view.
    void ShowProgramView() override;
    void RefreshLadderPanes() override;
    void BuildIoTerminals(CIhmViewObject& view) override;
    void RebuildIoTerminals() override;
    void RebuildAnalogueSliders() override;
    bool CanChangeMacroFrameState() const override;
    void SetMacroFrameState(int showCommand) override;
    void SwitchMacroFrameTo(CIhmViewObject& view) override;
    CIhmViewObject* GetMacroFrameView() const override;
    void RefillMacroList() override;
    void MoveGraphicsToMacroView(CIhmViewObject& view, CBaseGestObjet& graphics) override;
    void TakeGraphicsFromMacroView(CIhmViewObject& view, CBaseGestObjet& graphics) override;
    void ShowFaultyBlocksInMacroView(CIhmViewObject& view) override;

private:
    /// CreateFrames' frames, before they are known as the document's.
    void MakeFrames(CIhmProjetDoc& document);
    /// The frame that shows the view; null when it has none.
    QMdiSubWindow* FrameOf(const CIhmViewObject& view) const;
    /// The view's document.
    void Wire(CIhmViewObject& view);
    /// The frame of the program view, either language; null without one.
    QMdiSubWindow* ProgramFrame() const;
    void CreateFrontPanelFrame(CIhmProjetDoc& document);
    /// The clock and analogue-input windows of the program frame, given to the run host;
    /// null without a run host.
    CIhmProgramSimulationWindows* CreateSimulationWindows(CIhmProjetDoc& document);
    void CreateSupervisionFrame(CIhmProjetDoc& document);

    CIhmMainFrame& m_frame;
    CIhmProjetDoc* m_document = nullptr;
    QPointer<CIhmEditFrame> m_programFrame;
    QPointer<CIhmMacroFrame> m_macroFrame;
    QPointer<QMdiSubWindow> m_ladderFrame;
    QPointer<CIhmFaceAvantFrame> m_panelFrame;
    QPointer<CIhmSupervisionFrame> m_supervisionFrame;
    std::unique_ptr<CIhmSupervisionFrameView> m_supervisionView;
    CIhmFaceAvantView* m_panelView = nullptr;
    std::unique_ptr<CIhmFrontPanelFrameView> m_panelFrameView;
    std::unique_ptr<CIhmDocFrontPanelRun> m_panelRun;
    std::unique_ptr<CIhmFrontPanelDisplay> m_panelDisplay;
    CIhmFrameRunHost* m_runHost;
    std::unique_ptr<CIhmProgramFrameView> m_programFrameView;
    std::unique_ptr<CIhmMacroFrameView> m_macroFrameView;
    std::unique_ptr<CIhmLadderFrameView> m_ladderFrameView;
    std::unique_ptr<CIhmProgramSimulationWindows> m_simulation;
    std::unique_ptr<CIhmElementSearchBar> m_searchBar;
    std::unique_ptr<CIhmCoherenceBar> m_coherenceBar;
    std::vector<std::unique_ptr<CIhmViewFrameLink>> m_links;
};

#pragma once

// The views of a project document without a display (tests, the batch compile): the view
// objects of the document's templates with no window and no frame. Frames do nothing; the
// macro views made live here until the document goes.

#include "fct/drawing/IFctBitmap.h"
#include "ihm/doc/CIhmViewObject.h"
#include "ihm/doc/IDocumentViews.h"

#include <memory>
#include <vector>

class CIhmHeadlessViews : public IDocumentViews
{
public:
    /// The views an FBD project has: program, supervision, front panel.
    static std::unique_ptr<CIhmHeadlessViews> ForFbd();
    /// The views a ladder project has: ladder program, front panel, parameters, texts.
    static std::unique_ptr<CIhmHeadlessViews> ForLadder();

    /// Appends a view; the list owns it.
    CIhmViewObject& AddView(std::unique_ptr<CIhmViewObject> view);

    std::vector<CIhmViewObject*> GetViews() override;
    CIhmViewObject* CreateMacroView(u32 controlId) override;
    void DestroyMacroView(CIhmViewObject& view) override;

    bool HasFrame(const CIhmViewObject&) const override { return false; }
    void ShowFrame(CIhmViewObject&, EFrameShow) override {}
    void InitialUpdateFrame(CIhmViewObject&, bool) override {}
    void ActivateView(CIhmViewObject&) override {}
    void ApplySavedPlacement(CIhmViewObject&) override {}
    bool IsInFrontPanelFrame(const CIhmViewObject&) const override { return false; }
    int GetClientWidth(const CIhmViewObject&) const override { return 0; }
    void UpdateFrameTitles() override {}
    /// Nothing to lay out without frames: the layout always succeeds.
    bool RefreshProgramFrameLayout() override { return true; }
    void UpdateTitleBlock() override {}
    void RefreshControllerPicture() override {}
    bool IsProgramFrameActive() const override { return true; }
    void ActivateProgramFrame() override {}
    void ShowProgramView() override {}
    void RefreshLadderParamsPanes() override {}
    void RefreshLadderPanes() override {}
    void SetTitleBlockButton(u32 commandId, bool usable) override;
    void SetClockDateFormat(u8) override {}
    void RebuildAnalogueSliders() override {}
    void SetPageRect(CIhmViewObject& view, const RECT& page) override;
    void BuildIoTerminals(CIhmViewObject&) override {}
    void RebuildIoTerminals() override {}
    void ClearLadderCellsOf(const CFctBase&) override {}
    bool CanChangeMacroFrameState() const override { return true; }
    void SetMacroFrameState(int showCommand) override { m_macroFrameState = showCommand; }
    void SwitchMacroFrameTo(CIhmViewObject& view) override { m_macroFrameView = &view; }
    void RefillMacroList() override {}
    void MoveGraphicsToMacroView(CIhmViewObject& view, CBaseGestObjet& graphics) override;
    void TakeGraphicsFromMacroView(CIhmViewObject& view, CBaseGestObjet& graphics) override;
    void ShowFaultyBlocksInMacroView(CIhmViewObject& view) override { m_faultyShown = &view; }
    /// No drawing without a display.
    std::unique_ptr<IFctBitmap> DrawMacroIcon(const std::string&) override { return nullptr; }

    /// The view the document last switched the macro frame to.
    CIhmViewObject* GetMacroFrameView() const override { return m_macroFrameView; }

    /// What the document asked last, for tests.
    int GetMacroFrameState() const { return m_macroFrameState; }
    bool GetTitleBlockButton(u32 commandId) const;
    /// The macro view last asked to show its faulty blocks.
    CIhmViewObject* GetFaultyBlocksView() const { return m_faultyShown; }
    /// The graphics the macro views hold (not own: a headless view has no graphics of its
    /// own), with the view that holds each.
    const std::vector<std::pair<CIhmViewObject*, CBaseObjet*>>& GetMacroViewGraphics() const
    {
        return m_macroGraphics;
    }

private:
    std::vector<std::unique_ptr<CIhmViewObject>> m_views;
    int m_macroFrameState = 0;
    CIhmViewObject* m_macroFrameView = nullptr;
    std::vector<std::pair<u32, bool>> m_buttons;
    std::vector<std::pair<CIhmViewObject*, CBaseObjet*>> m_macroGraphics;
    CIhmViewObject* m_faultyShown = nullptr;
};

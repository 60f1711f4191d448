#pragma once

// What the project document asks of its views and frames: the views in document order, their
// frames shown, hidden, placed and activated, the program frame's title block and layout, the
// FBD sheet's terminals, the ladder cells of a block, and the macro frame with its views. The
// views and frames of the user interface implement it; tests and the batch compile give the
// document a headless implementation that has the view objects and no windows.

#include "base/BaseTypes.h"

#include <memory>
#include <string>
#include <vector>

class CBaseGestObjet;
class CFctBase;
class CFctMacro;
class CIhmViewObject;
class IFctBitmap;

class IDocumentViews
{
public:
    /// How a view's frame is shown.
    enum class EFrameShow
    {
        kHidden,
        kNormal,
        kMaximised,
        kMinimised,
        kNoActivate, ///< shown without taking the activation
    };

    virtual ~IDocumentViews() = default;

    // ---- Views ----

    /// The document's views in document order, clone views included.
    virtual std::vector<CIhmViewObject*> GetViews() = 0;
    /// A new macro view in the macro frame with that control id, hidden until shown; null when
    /// it cannot be made. The document keeps no pointer to it beyond the views' list.
    virtual CIhmViewObject* CreateMacroView(u32 controlId) = 0;
    /// Closes a macro view made by CreateMacroView.
    virtual void DestroyMacroView(CIhmViewObject& view) = 0;

    // ---- Frames ----

    /// True when the view has a frame (a headless view has none).
    virtual bool HasFrame(const CIhmViewObject& view) const = 0;
    virtual void ShowFrame(CIhmViewObject& view, EFrameShow show) = 0;
    /// The frame's initial update; the frame is made visible when asked.
    virtual void InitialUpdateFrame(CIhmViewObject& view, bool visible) = 0;
    /// The view becomes the active view of its frame.
    virtual void ActivateView(CIhmViewObject& view) = 0;
    /// The frame takes the window placement saved with the view.
    virtual void ApplySavedPlacement(CIhmViewObject& view) = 0;
    /// True when the view's frame is a front-panel frame.
    virtual bool IsInFrontPanelFrame(const CIhmViewObject& view) const = 0;
    /// Width of the view's client area in device units; 0 without window.
    virtual int GetClientWidth(const CIhmViewObject& view) const = 0;
    /// Every frame except the front-panel frames shows the document's title again.
    virtual void UpdateFrameTitles() = 0;

    // ---- Program frame ----

    /// Controller references and title block, library gauge and palette refreshed, then the
    /// layout recalculated; false without program frame or when the frame refuses.
    virtual bool RefreshProgramFrameLayout() = 0;
    /// The title block's references from the controller and its texts from the diagram
    /// header; nothing without program frame.
    virtual void UpdateTitleBlock() = 0;
    /// The frame's controller picture and title block after a controller change.
    virtual void RefreshControllerPicture() = 0;
    /// True when the main frame's active frame is the program frame.
    virtual bool IsProgramFrameActive() const = 0;
    virtual void ActivateProgramFrame() = 0;
    /// Command 36137 to the program frame when the program view is not its active view.
    virtual void ShowProgramView() = 0;
    /// The program frame refreshes its panes when it shows the ladder parameters view.
    virtual void RefreshLadderParamsPanes() = 0;
    /// The ladder frame's lists follow the program again: the element search bar lists the
    /// cells holding an element and the supervision panels anew.
    virtual void RefreshLadderPanes() = 0;
    /// The title block's button of that command shown usable (true) or greyed.
    virtual void SetTitleBlockButton(u32 commandId, bool usable) = 0;
    /// The simulation clock window of the program frame shows dates in that format (0-2).
    virtual void SetClockDateFormat(u8 format) = 0;
    /// The program frame's analogue-input window rebuilds its sliders for the program;
    /// nothing without one.
    virtual void RebuildAnalogueSliders() = 0;

    // ---- FBD sheet and ladder grid ----

    /// The grid page rectangle of the FBD view, in sheet units.
    virtual void SetPageRect(CIhmViewObject& view, const RECT& page) = 0;
    /// The FBD view builds its input and output terminals from the controller.
    virtual void BuildIoTerminals(CIhmViewObject& view) = 0;
    /// An FBD view that shows terminals rebuilds them and redraws (controller change).
    virtual void RebuildIoTerminals() = 0;
    /// The ladder view clears every cell that shows the block.
    virtual void ClearLadderCellsOf(const CFctBase& block) = 0;

    // ---- Macro frame ----

    /// True when the macro frame exists and is not the main frame's active frame.
    virtual bool CanChangeMacroFrameState() const = 0;
    /// The macro frame shown without activation (8) or hidden (0); when shown it refills its
    /// macro list.
    virtual void SetMacroFrameState(int showCommand) = 0;
    /// The macro frame switches to that view.
    virtual void SwitchMacroFrameTo(CIhmViewObject& view) = 0;
    /// The macro view the macro frame shows; null without macro frame or view shown.
    virtual CIhmViewObject* GetMacroFrameView() const = 0;
    /// The macro frame refills its list of macros.
    virtual void RefillMacroList() = 0;
    /// The graphics of a selection that makes a macro join the graphics of its macro view.
    virtual void MoveGraphicsToMacroView(CIhmViewObject& view, CBaseGestObjet& graphics) = 0;
    /// The macro view lets those graphics go again, for the selection they came from.
    virtual void TakeGraphicsFromMacroView(CIhmViewObject& view, CBaseGestObjet& graphics) = 0;
    /// The macro view marks the blocks its definition's check found faulty and its frame is
    /// activated.
    virtual void ShowFaultyBlocksInMacroView(CIhmViewObject& view) = 0;
    /// The 36 x 36 icon of a macro with its identifier drawn in the middle; null when it
    /// cannot be drawn.
    virtual std::unique_ptr<IFctBitmap> DrawMacroIcon(const std::string& identifier) = 0;
};

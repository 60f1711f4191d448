/*
 * Lets graphics code run in tests without a window or a project. A test sets the public fields to
 * choose the answers, runs the code, then reads the vectors and counters in which the calls were
 * noted. The pointers held here are not owned, so whatever they point to has to outlive its use
 * through the fake. The document a view returns and the active document are separate settings:
 * filling one does not fill the other, and code that reaches the document both ways needs both.
 */
#pragma once

// Fakes of what the graphics talk to: a view (type, zoom, fonts, scroll, highlighted set,
// invalidations and text edits recorded), its sheet background with a snapping grid, the
// project document (mode, colours, forcing, graph) and the forcing dialogs (answers as told).

#include "gfx/CIhmZone.h"
#include "gfx/GfxViewTypes.h"
#include "gfx/IGfxDocument.h"
#include "gfx/IGfxForcingDialogs.h"
#include "gfx/IGfxGrid.h"
#include "gfx/IGfxView.h"
#include "gfx/SGfxTextEditRequest.h"

#include <functional>
#include <set>
#include <vector>

/// A sheet background: the page and a snapping grid of its own zone.
class CFakeGfxGrid : public IGfxGrid
{
public:
    // The step goes to the zone and is not kept here; a test that wants another one sets it on
    // m_zone.
    explicit CFakeGfxGrid(RECT page = RECT{0, 0, 2100, 2970}, u16 step = 12) : m_page(page)
    {
        m_zone.SetSteps(step);
    }
    RECT GetRect() const override { return m_page; }
    s32 GetSnapStep() const override { return m_zone.GetStep(); }
    // Delegated to a real CIhmZone, so tests get its actual rounding and not an imitation.
    POINT SnapPoint(POINT point) const override { return m_zone.SnapPoint(point); }
    s32 SnapCoordinate(s32 value) const override { return m_zone.SnapCoordinate(value); }
    // Only the rectangle's left and top count, not its size. With left = 100 and offset.x = 1000
    // on the default page, 1100 is past the middle, so offset.x becomes 2000, the left edge lies
    // on 2100 and the result is 2; the left side gives 1.
    int SnapToSide(POINT& offset, const RECT& rect) const override;

    RECT m_page;
    CIhmZone m_zone;
};

class CFakeGfxView : public IGfxView
{
public:
    explicit CFakeGfxView(u32 type = GfxViewType::kFbd) : m_type(type) {}

    u32 GetViewType() const override { return m_type; }
    void GetZoom(u8& numerator, u8& denominator) const override
    {
        numerator = m_numerator;
        denominator = m_denominator;
    }
    SGfxFont GetFontNormal() const override { return m_normalFont; }
    SGfxFont GetFontSmall() const override { return m_smallFont; }
    SGfxFont GetFontLcd() const override { return m_lcdFont; }
    POINT GetScrollPosition() const override { return m_scroll; }
    // Screen and client coordinates coincide here, and m_scroll has no influence on the result.
    RECT ScreenToClient(const RECT& screen) const override { return screen; }
    IGfxDocument* GetDocument() const override { return m_document; }
    IGfxGrid* GetGrid() const override { return m_grid; }
    bool IsDependencyDisplayOn() const override { return m_dependencyDisplay; }
    // Compares addresses: a graphic counts as highlighted only if that very object was put in the
    // set.
    bool IsHighlighted(const CGfxObjet& graphic) const override
    {
        return m_highlighted.count(&graphic) != 0;
    }
    bool IsDrawEnabled() const override { return m_drawEnabled; }
    void BeginWaitCursor() override
    {
        // The callback is optional, and calling an empty std::function would throw.
        if (m_onWaitCursor)
            m_onWaitCursor(true);
    }
    void EndWaitCursor() override
    {
        if (m_onWaitCursor)
            m_onWaitCursor(false);
    }
    // Nothing is repainted; the rectangle and both flags are kept in call order for the test to
    // compare.
    void InvalidateArea(const RECT& rect, bool scrolled, bool erase) override
    {
        m_invalidated.push_back({rect, scrolled, erase});
    }
    void AddToUpdateRegion(const RECT& rect) override { m_updateRegion.push_back(rect); }
    // The request is recorded before the answer is given, so a refused edit (m_acceptEdits false)
    // appears in m_edits too.
    bool BeginTextEdit(const SGfxTextEditRequest& request) override
    {
        m_edits.push_back(request);
        return m_acceptEdits;
    }
    CGfxConnexion* GetStartPin() const override { return m_startPin; }
    CFctMacro* GetShownMacro() const override { return m_shownMacro; }
    CFctMacroDef* GetShownMacroDefinition() const override { return m_shownDefinition; }
    SGfxFont GetFontLcd2() const override { return m_lcdFont2; }
    CGfxLdFond* GetLadderSheet() const override { return m_ladderSheet; }

    struct SInvalidation
    {
        RECT rect;
        bool scrolled;
        bool erase;
    };

    u32 m_type;
    u8 m_numerator = 1;
    u8 m_denominator = 1;
    SGfxFont m_normalFont{"Liberation Sans", 100, false};
    SGfxFont m_smallFont{"Liberation Sans", 85, false};
    SGfxFont m_lcdFont{"J9normalFont", 100, false};
    SGfxFont m_lcdFont2{"J9specialFont", 100, false};
    CGfxLdFond* m_ladderSheet = nullptr;
    POINT m_scroll;
    IGfxDocument* m_document = nullptr;
    IGfxGrid* m_grid = nullptr;
    bool m_dependencyDisplay = false;
    std::set<const CGfxObjet*> m_highlighted;
    bool m_drawEnabled = true;
    /// Told when the wait cursor is shown (true) and taken away (false).
    std::function<void(bool)> m_onWaitCursor;
    std::vector<SInvalidation> m_invalidated;
    std::vector<RECT> m_updateRegion;
    std::vector<SGfxTextEditRequest> m_edits;
    bool m_acceptEdits = true;
    CGfxConnexion* m_startPin = nullptr;
    CFctMacro* m_shownMacro = nullptr;
    CFctMacroDef* m_shownDefinition = nullptr;
};

class CFakeGfxDocument : public IGfxDocument
{
public:
    int GetMode() const override { return m_mode; }
    SGfxProjectColours GetColours() const override { return m_colours; }
    // Only notes the request, repeats included. m_mode stays as it was, so a test that needs the
    // new mode sets it itself.
    void SetForcing(bool forcing) override { m_forcingChanges.push_back(forcing); }
    void SetRunPaused(bool paused) override { m_pausedChanges.push_back(paused); }
    void RefreshLiveValues() override { ++m_liveRefreshes; }
    void ResyncAnalogueSliders() override { ++m_sliderResyncs; }
    int GetRunState() const override { return m_runState; }
    u8 GetCoilValue(u16 code) const override
    {
        // A code past the table reads as 0 instead of running off the array.
        return code < kCoilValueCount ? m_coilValues[code] : 0;
    }
    // Everything is allowed unless its address was put in m_refused.
    bool IsElementAllowed(const CFctBase& element) override
    {
        return m_refused.count(&element) == 0;
    }
    void SetElementsChanged() override { ++m_elementsChanged; }
    CFctGraphe* GetGraphe() override { return m_graphe; }
    CFctModeFonc* GetModeLimits() override { return m_modeLimits; }
    bool AreMacrosLocked() const override { return m_macrosLocked; }
    CGfxGestBitmap* GetImageStore() override { return m_imageStore; }
    // Returns the first match in the order of m_views, or null if no view has the type. Entries
    // are dereferenced unchecked, so the list must not hold a null pointer.
    IGfxView* FindView(u32 viewType) override
    {
        for (IGfxView* view : m_views)
        {
            if (view->GetViewType() == viewType)
            {
                return view;
            }
        }
        return nullptr;
    }

    int m_mode = kModeEdition;
    int m_runState = kRunStateRunning;
    u8 m_coilValues[kCoilValueCount] = {};
    std::set<const CFctBase*> m_refused;
    int m_elementsChanged = 0;
    // Six different COLORREF values, so that a pixel read back from a drawing tells which of the
    // project's colours was used.
    SGfxProjectColours m_colours{0x0000FF, 0xFF0000, 0x000000, 0x008000, 0x800080, 0x00FFFF};
    std::vector<bool> m_forcingChanges;
    std::vector<bool> m_pausedChanges;
    int m_liveRefreshes = 0;
    int m_sliderResyncs = 0;
    CFctGraphe* m_graphe = nullptr;
    CFctModeFonc* m_modeLimits = nullptr;
    bool m_macrosLocked = false;
    CGfxGestBitmap* m_imageStore = nullptr;
    std::vector<IGfxView*> m_views;
};

/// Registers the document as the active one for the scope.
class CActiveDocumentScope
{
public:
    // The end of the scope leaves no active document instead of restoring an earlier one, so
    // scopes must not be nested. The document has to outlive the scope.
    explicit CActiveDocumentScope(IGfxDocument& document) { GfxSetActiveDocument(&document); }
    ~CActiveDocumentScope() { GfxSetActiveDocument(nullptr); }
};

class CFakeForcingDialogs : public IGfxForcingDialogs
{
public:
    // The proposal is recorded and the dialog area filled in even when the answer is a refusal;
    // chosen is written only on confirmation, so a refusal leaves the caller's value alone.
    bool AskPermanentForcing(IGfxView*, int proposed, int& chosen, RECT& dialogArea) override
    {
        m_permanentProposals.push_back(proposed);
        dialogArea = m_dialogArea;
        if (!m_confirm)
        {
            return false;
        }
        chosen = m_permanentAnswer;
        return true;
    }
    // Follows the same order as the permanent dialog. The answer is handed over as set, without
    // being limited to the range from minimum to maximum.
    bool AskAnalogueForcing(IGfxView*, s16 minimum, s16 maximum, s16 current, s16& chosen,
                            RECT& dialogArea) override
    {
        m_analogueAsked.push_back({minimum, maximum, current});
        dialogArea = m_dialogArea;
        if (!m_confirm)
        {
            return false;
        }
        chosen = m_analogueAnswer;
        return true;
    }

    struct SAnalogue
    {
        s16 minimum;
        s16 maximum;
        s16 current;
    };

    bool m_confirm = true;
    int m_permanentAnswer = 1;
    s16 m_analogueAnswer = 0;
    RECT m_dialogArea{100, 100, 200, 160};
    std::vector<int> m_permanentProposals;
    std::vector<SAnalogue> m_analogueAsked;
};

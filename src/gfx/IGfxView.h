#pragma once

// What the graphics of a sheet ask of the view that shows them: its type and zoom, its fonts,
// its scroll position, the dependency display and its highlighted blocks, repainting, the
// sheet background, the in-place text edit, the link under construction and, for a macro view,
// the macro it shows. The program views implement it; tests give a fake.

#include "base/BaseTypes.h"
#include "gfx/SGfxFont.h"

class CFctMacro;
class CFctMacroDef;
class CGfxConnexion;
class CGfxLdFond;
class CGfxObjet;
class IGfxDocument;
class IGfxGrid;
struct SGfxTextEditRequest;

class IGfxView
{
public:
    virtual ~IGfxView() = default;

    /// The view's type id (GfxViewType).
    virtual u32 GetViewType() const = 0;
    /// The view's zoom ratio; 1:1 before its first zoom.
    virtual void GetZoom(u8& numerator, u8& denominator) const = 0;
    /// The view's text font at the current zoom.
    virtual SGfxFont GetFontNormal() const = 0;
    /// The view's small font (value labels, pin names) at the current zoom.
    virtual SGfxFont GetFontSmall() const = 0;
    /// The view's LCD character font at the current zoom.
    virtual SGfxFont GetFontLcd() const = 0;
    /// The second LCD font (the coil-type characters only it shows); the first one in views
    /// that keep no second.
    virtual SGfxFont GetFontLcd2() const { return GetFontLcd(); }
    /// The scroll position: device coordinates of the client area's top-left corner.
    virtual POINT GetScrollPosition() const = 0;
    /// The client rectangle from screen coordinates (the area a dialog covered).
    virtual RECT ScreenToClient(const RECT& screen) const = 0;

    /// The document shown; null when none.
    virtual IGfxDocument* GetDocument() const = 0;
    /// The sheet background with its snapping grid; null when the view has none.
    virtual IGfxGrid* GetGrid() const = 0;

    /// The document's dependency display is on.
    virtual bool IsDependencyDisplayOn() const = 0;
    /// The graphic is among the blocks lit by the dependency display.
    virtual bool IsHighlighted(const CGfxObjet& graphic) const = 0;
    /// Drawing, invalidation and redraw are enabled (after the view's first zoom).
    virtual bool IsDrawEnabled() const = 0;
    /// The wait cursor shown over a long pass of the view's graphics, and taken away again
    /// (the application's, while it has a main window; nothing without one).
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;

    /// Invalidates a device rectangle of the sheet; scrolled: the rectangle is in sheet
    /// coordinates and is shifted by the scroll position first; erase: the background is
    /// repainted under it.
    virtual void InvalidateArea(const RECT& rect, bool scrolled, bool erase) = 0;
    /// The view shows on a window; without one InvalidateArea does nothing, and the area of
    /// what changed need not be gathered.
    virtual bool HasWindow() const { return true; }
    /// Adds a client rectangle to the region repainted at the next background erase.
    virtual void AddToUpdateRegion(const RECT& rect) = 0;

    /// Opens the in-place edit control over a free text, ending any edit in progress; false
    /// when no control could be opened.
    virtual bool BeginTextEdit(const SGfxTextEditRequest& request) = 0;

    /// The pin where the link being drawn starts; null when none.
    virtual CGfxConnexion* GetStartPin() const = 0;
    /// A macro view: the macro instance shown and its definition; null in other views or
    /// when none is shown.
    virtual CFctMacro* GetShownMacro() const { return nullptr; }
    virtual CFctMacroDef* GetShownMacroDefinition() const { return nullptr; }
    /// The ladder view: the ladder sheet it shows; null in other views.
    virtual CGfxLdFond* GetLadderSheet() const { return nullptr; }
};

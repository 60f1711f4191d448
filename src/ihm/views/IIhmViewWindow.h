#pragma once

// What a program view asks of the window that shows it: the client area and the scroll
// position, repainting a region, the cursor, the mouse capture, the tooltip, timers, the
// in-place editor, the clipboard, a drag, and the other pane of a split frame. The canvas
// widget implements it; a view without window (the headless document) has none.

#include "base/BaseTypes.h"

#include <string>
#include <vector>

struct SGfxTextEditRequest;

class IIhmViewWindow
{
public:
    /// Cursor shapes a view shows.
    enum class ECursor
    {
        kArrow,
        kSizeWE,
        kSizeNS,
        kSizeNWSE,
        kSizeNESW,
        kSizeAll,
        kCross,
        kNo,
        kPin,  ///< over a pin while wiring (the program's cursor 226)
        kHand, ///< over what a click changes in simulation (the program's cursor 907)
    };

    virtual ~IIhmViewWindow() = default;

    /// The client area, device units, (0, 0) at its top-left.
    virtual RECT GetClientRect() const = 0;
    virtual POINT GetScrollPosition() const = 0;
    virtual void SetScrollPosition(POINT position) = 0;
    /// The sheet's whole extent, device units.
    virtual void SetScrollSizes(POINT total) = 0;
    /// The client rectangle is repainted at the next paint.
    virtual void InvalidateClient(const RECT& client) = 0;
    virtual void SetCursor(ECursor cursor) = 0;
    virtual void SetCapture(bool captured) = 0;
    /// The pointer is captured by this window.
    virtual bool HasCapture() const = 0;
    /// A client point on the screen, where a context menu opens.
    virtual POINT ClientToScreen(POINT client) const = 0;
    virtual void ShowTooltip(const std::string& text) = 0;
    /// A repeating timer of that id and period; the window calls the view's OnTimer.
    virtual void StartTimer(int id, int milliseconds) = 0;
    virtual void StopTimer(int id) = 0;
    /// The in-place editor the request describes (client rectangle, edit style, length limit,
    /// font, colours, text), with the focus; false when none opened.
    virtual bool OpenEditor(const SGfxTextEditRequest& request) = 0;
    /// Closes the editor; its text when it was modified (else false).
    virtual bool CloseEditor(std::string& text) = 0;
    /// The payload put on the clipboard under the payload format; false when refused.
    virtual bool SetClipboardPayload(const std::vector<u8>& payload) = 0;
    /// The clipboard's payload of that format; empty when none.
    virtual std::vector<u8> GetClipboardPayload() const = 0;
    /// Runs a drag of the payload (copy or move offered) until it is dropped or cancelled; the
    /// drop effect, 0 when cancelled.
    virtual int RunDrag(const std::vector<u8>& payload) = 0;
    /// The window of the other pane of a split frame showing both panes; null when none.
    virtual IIhmViewWindow* GetTwinWindow() const = 0;
    /// A client point of this window that lies over the other pane of a split frame: the sheet
    /// point under it there (that pane's client point plus its scroll position). False where
    /// the point is not over the other pane, or there is none.
    virtual bool MapToTwinPane(POINT /*client*/, POINT& /*sheet*/) const { return false; }
    /// Moves the pointer onto that client point; false where the platform does not let a
    /// program move it.
    virtual bool MovePointer(POINT /*client*/) { return false; }
    /// The token that names this window in payloads.
    virtual u32 GetWindowToken() const = 0;
};

#pragma once

// What a free text hands its view to open the in-place edit control over it. The control edits
// a copy; the view commits the result by the text's object id (GfxCommitTextEdit), so that a
// text deleted meanwhile is never written to.

#include "base/BaseTypes.h"
#include "gfx/SGfxFont.h"

#include <string>

struct SGfxTextEditRequest
{
    RECT rect;          ///< client coordinates of the view (scroll position taken off)
    u32 style = 0x1084; ///< multi-line, auto horizontal scroll, wants return
    u32 limit = 0;      ///< most characters; 0 = no limit
    SGfxFont font;
    u32 textObjectId = 0; ///< the edited free text
    std::string text;     ///< the text shown when the edit opens, all of it selected
    /// When not empty (the edit was started by typing), the window text becomes it and the
    /// caret goes to its end.
    std::string initialText;
    u32 backgroundColour = 0; ///< COLORREF 0x00BBGGRR
    u32 textColour = 0;       ///< COLORREF
};

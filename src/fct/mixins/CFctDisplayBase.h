#pragma once

// The second base of the blocks that put text on the controller's 4 x 18 LCD (the FBD display
// and text blocks, the ladder text element): builds the preview of the screen from the block's
// parameters, measures and draws it with one line per editable field below it, and keeps the
// block's parameter count in step with its display kind. It holds no data; the block classes say
// where their text goes, what it is and which fields the user may edit on the controller.

#include "base/BaseTypes.h"

#include <string>

class CFctBase;
class IFctDrawSurface;
struct FCTMET_DES_PARAM;
struct SFctFont;

/// A place on the LCD.
struct SFctScreenPosition
{
    int column = 0;
    int line = 0;
};

class CFctDisplayBase
{
public:
    static constexpr int kScreenColumns = 18;
    static constexpr int kScreenLines = 4;
    static constexpr int kScreenCells = kScreenColumns * kScreenLines;
    static constexpr int kEditableFields = 4;
    /// "Modification autorisée en L%dC%d", filled with the field's line and column.
    static constexpr unsigned kTextEditableField = 34311;
    /// Bits of parameter 0.
    static constexpr s32 kShowsText = 0x40;
    static constexpr s32 kShowsValue = 0x80;
    static constexpr s32 kEightValueParams = 0x04; ///< with kShowsValue
    static constexpr s32 kValueKindBit = 0x02;     ///< a value kind asked anew keeps its parameters
    /// Parameter counts of the text blocks: the fixed parameters around the text, and the count
    /// without text.
    static constexpr int kTextBlockFixedParams = 16;
    static constexpr int kTextBlockParamsWithoutText = 88;

    virtual ~CFctDisplayBase() = 0;

    /// The size of the preview (the screen table in the LCD preview font, then the field lines)
    /// at (0, 0).
    virtual void MeasurePreview(CFctBase& block, IFctDrawSurface& dc, RECT& rect);
    /// Draws the preview with its top-left corner at (left, top).
    virtual void DrawPreview(CFctBase& block, IFctDrawSurface& dc, int left, int top);
    /// Appends the screen as a table text: 4 lines of 18 cells separated by tabs, each line
    /// ended by "\n"; a cell of the text is its character framed by blanks, another cell a blank.
    virtual void BuildScreenPreview(CFctBase& block, std::string& out);
    /// Where the text starts: column 0 to 17, line 0 to 3.
    virtual void GetTextPosition(SFctScreenPosition& out, const FCTMET_DES_PARAM& record) = 0;
    /// The text shown, its bytes as the LCD shows them (a NUL leaves its cell blank).
    virtual void GetText(std::string& out, const FCTMET_DES_PARAM& record) = 0;
    /// For field n (0 to 3): 0 or 1, the marker shown in front of its line; -1 when there is no
    /// field n.
    virtual int GetMarker(int n) = 0;
    /// Line and column of field n as its line shows them.
    virtual void GetEditPosition(SFctScreenPosition& out, int n) = 0;

    /// FBD display block: the parameter count follows parameter 0 (text: text length + 4; value:
    /// 8 or 4 parameters); unchanged for another kind, nothing without record or parameter 0.
    /// The text is read from the programmed parameters as stored, whatever the mode and whether
    /// a document is active or not, so that a block read in the background keeps its text.
    void UpdateParamCount(CFctBase& block);
    /// Text blocks: parameter 2 + 16 with a text, else 88.
    static void UpdateTextParamCount(CFctBase& block);
    /// FBD display block, its input linked (value display) or unlinked: the parameters of the
    /// asked kind, then the parameter count.
    void SetDisplayKind(CFctBase& block, bool valueDisplay);

    /// The font of the preview: "J9normalFont" at 9 points.
    static SFctFont PreviewFont();
};

// CFctDisplayBase: the LCD preview of the display and text blocks and their parameter counts.

#include "fct/mixins/CFctDisplayBase.h"

#include "fct/core/CFctBase.h"
#include "fct/drawing/FctDrawing.h"
#include "fct/drawing/IFctDrawSurface.h"
#include "shared/FCTMET_DES_PARAM.h"

#include <algorithm>
#include <memory>

// Turns a block's parameters into a tab-separated picture of the LCD, measures and draws it, and
// keeps the block's parameter count in step with parameter 0. For the preview, a filled record
// goes through GetTextPosition and GetText into BuildScreenPreview, and both MeasurePreview and
// DrawPreview start from that text, so size and drawing agree. For the count, the programmed
// values are read as stored and the result goes to SetParamCount. Nothing is kept between calls:
// the block is handed in each time, and the derived class answers for text, position and editable
// fields.
CFctDisplayBase::~CFctDisplayBase() = default;

namespace
{

/// The block's parameters as its pages see them (zero without document or record).
std::unique_ptr<FCTMET_DES_PARAM> FilledRecord(CFctBase& block)
{
    auto record = std::make_unique<FCTMET_DES_PARAM>();
    block.FillParamRecord(*record);
    return record;
}

/// The block's programmed parameters as they are stored, every one of the description whatever
/// the count: what the count is worked out from, in any mode and with or without a document.
std::unique_ptr<FCTMET_DES_PARAM> StoredRecord(const CFctBase& block)
{
    auto record = std::make_unique<FCTMET_DES_PARAM>();
    // The cap bounds the index into record->params; a parameter without a stored value keeps what
    // the fresh record holds.
    const int count = std::min<int>(block.GetModelParamCount(), kBlocMaxParams);
    for (int i = 0; i < count; ++i)
    {
        if (const SBlocValeur* value = block.GetStoredParamValue(i))
        {
            record->params[i].value = value->programmed;
        }
    }
    return record;
}

} // namespace

SFctFont CFctDisplayBase::PreviewFont()
{
    return SFctFont{"J9normalFont", 90};
}

void CFctDisplayBase::BuildScreenPreview(CFctBase& block, std::string& out)
{
    const std::unique_ptr<FCTMET_DES_PARAM> record = FilledRecord(block);
    SFctScreenPosition position;
    GetTextPosition(position, *record);
    std::string text;
    GetText(text, *record);
    const long long start = static_cast<long long>(position.column) +
                            kScreenColumns * static_cast<long long>(position.line);
    const long long length = static_cast<long long>(text.size());
    for (int i = 0; i < kScreenCells; ++i)
    {
        if (i > 0)
        {
            // The separator goes in front of a cell, a line end before cells 18, 36 and 54 and a
            // tab before the others, so cell 0 gets none.
            out += i % kScreenColumns == 0 ? '\n' : '\t';
        }
        // Text that falls before cell 0 or after cell 71 is dropped, while text longer than a line
        // runs on into the next one.
        if (i >= start && i < start + length && text[i - start] != '\0')
        {
            out += ' ';
            out += text[i - start];
            out += ' ';
        }
        else
        {
            out += ' ';
        }
    }
    out += '\n';
}

void CFctDisplayBase::MeasurePreview(CFctBase& block, IFctDrawSurface& dc, RECT& rect)
{
    {
        IFctDrawSurface::FontScope font(dc, PreviewFont());
        std::string preview;
        BuildScreenPreview(block, preview);
        rect = FctMeasureTabbedText(dc, preview, 1, true);
    }
    // The font scope has ended here, so the field lines are measured outside the preview font, as
    // DrawPreview draws them.
    for (int n = 0; n < kEditableFields; ++n)
    {
        const int marker = GetMarker(n);
        if (marker == -1)
        {
            continue;
        }
        SFctScreenPosition position;
        GetEditPosition(position, n);
        const RECT line =
            FctMeasureIconText(dc, kTextEditableField, marker, position.column, position.line);
        // Field lines stack under the table: their heights add up, while the width becomes that of
        // the widest one.
        rect.bottom += line.bottom - line.top;
        rect.right = std::max(rect.right, rect.left + (line.right - line.left));
    }
}

void CFctDisplayBase::DrawPreview(CFctBase& block, IFctDrawSurface& dc, int left, int top)
{
    int bottom = top;
    {
        IFctDrawSurface::FontScope font(dc, PreviewFont());
        std::string preview;
        BuildScreenPreview(block, preview);
        RECT table = FctMeasureTabbedText(dc, preview, 1, false);
        // The table was measured from the origin, so its right and bottom serve as width and
        // height when it is moved to (left, top).
        table = RECT{left, top, left + table.right, top + table.bottom};
        FctDrawTabbedText(dc, preview, table, 1, true);
        bottom = table.bottom;
    }
    for (int n = 0; n < kEditableFields; ++n)
    {
        const int marker = GetMarker(n);
        if (marker == -1)
        {
            continue;
        }
        SFctScreenPosition position;
        GetEditPosition(position, n);
        RECT line =
            FctMeasureIconText(dc, kTextEditableField, marker, position.column, position.line);
        line =
            RECT{left, bottom, left + (line.right - line.left), bottom + (line.bottom - line.top)};
        FctDrawIconText(dc, kTextEditableField, marker, line, position.column, position.line);
        bottom = line.bottom;
    }
}

void CFctDisplayBase::UpdateParamCount(CFctBase& block)
{
    if (block.GetBlocDiagramme() == nullptr || block.GetParamValue(0) == nullptr)
    {
        return;
    }
    const s32 kind = block.GetParam(0);
    // Text is tested first, so a kind with both bits counts as text. A text of 12 characters gives
    // 16 parameters, a full screen 76.
    if ((kind & kShowsText) != 0)
    {
        std::string text;
        GetText(text, *StoredRecord(block));
        // The text never covers more than the screen, whatever its parameters say.
        const int length = std::min<int>(static_cast<int>(text.size()), kScreenCells);
        block.SetParamCount(static_cast<u16>(length + 4));
    }
    else if ((kind & kShowsValue) != 0)
    {
        // Kind 0x84 gives 8 parameters and 0x80 gives 4.
        block.SetParamCount((kind & kEightValueParams) != 0 ? 8 : 4);
    }
}

void CFctDisplayBase::UpdateTextParamCount(CFctBase& block)
{
    if (block.GetBlocDiagramme() == nullptr)
    {
        return;
    }
    if ((block.GetParam(0) & kShowsText) == 0)
    {
        block.SetParamCount(kTextBlockParamsWithoutText);
        return;
    }
    // Parameter 2 comes from the user or a file: a length outside the screen would name
    // parameters the block does not have.
    const s32 length = std::clamp<s32>(block.GetParam(2), 0, kScreenCells);
    // A length of 20 gives 36 parameters; the full 72 gives 88, the same count as without text.
    block.SetParamCount(static_cast<u16>(length + kTextBlockFixedParams));
}

void CFctDisplayBase::SetDisplayKind(CFctBase& block, bool valueDisplay)
{
    if (valueDisplay)
    {
        const s32 kind = block.GetParam(0);
        // The defaults replace the parameters when the kind is exactly 0x40 or has bit 0x02.
        // Another kind, such as the 0x84 written here, keeps its limits when the input is linked
        // again.
        if ((kind & kValueKindBit) != 0 || kind == kShowsText)
        {
            static constexpr s32 kValueParams[] = {
                0x80 | kEightValueParams, 0, 20, -128, 0, 127, 255, 0};
            for (int i = 0; i < 8; ++i)
            {
                block.SetStoredParam(i, kValueParams[i]);
            }
        }
    }
    else
    {
        static constexpr s32 kTextParams[] = {kShowsText, 0, 0, 0, 0};
        for (int i = 0; i < 5; ++i)
        {
            block.SetStoredParam(i, kTextParams[i]);
        }
    }
    // Must follow the stores, because the count is worked out from parameter 0 and, for a text,
    // from the stored parameters.
    UpdateParamCount(block);
}

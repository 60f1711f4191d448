/*
 * Keeps the display block's parameter count and display kind in step with what it shows, and
 * supplies its LCD preview. The count is shortened after initialisation and after reading, then
 * restored to the model's count on destruction. Linking input 1 selects the value display and
 * unlinking it the text display. The position, text and marker methods answer from the parameters:
 * 0 holds the flags, 1 the cell.
 */
#include "fct/blocks/display/CFctFbdDisplay.h"

#include "base/CBaseBuffer.h"
#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/display/FctDisplayScreenText.h"
#include "fct/templates/FctPageRequest.h"
#include "shared/FCTMET_DES_PARAM.h"

#include <algorithm>

namespace
{

constexpr unsigned kTextSeeFurtherOn = 38206;
constexpr int kValueInput = 1;
constexpr s32 kModifiable = 0x01;

/// The cell P2 names: 0 to 71, 72 the last cell, anything else the first.
SFctScreenPosition CellPosition(s32 cell)
{
    constexpr int columns = CFctDisplayBase::kScreenColumns;
    // 72 lies one past the last index, so it must be caught before the range test, which would
    // send it to the first cell.
    if (cell == CFctDisplayBase::kScreenCells)
    {
        return {columns - 1, CFctDisplayBase::kScreenLines - 1};
    }
    const s32 bounded = cell >= 0 && cell < CFctDisplayBase::kScreenCells ? cell : 0;
    return {bounded % columns, bounded / columns};
}

} // namespace

CFctFbdDisplay::~CFctFbdDisplay()
{
    // Runs before the base destructors, so they find the full count. A block without record or
    // model has no count to restore.
    if (GetBlocDiagramme() != nullptr && GetModele() != nullptr)
    {
        SetParamCount(GetModelParamCount());
    }
}

int CFctFbdDisplay::InitBlocDiagramme()
{
    const int result = CFctStandardFBD<7>::InitBlocDiagramme();
    if (result != 0)
    {
        // A block fresh from its description holds it whole (78 parameters) while its empty
        // text needs 4: as it is written, so it must read back.
        UpdateParamCount(*this);
    }
    return result;
}

bool CFctFbdDisplay::Serialize(CBaseBuffer& stream)
{
    CFctStandardFBD<7>::Serialize(stream);
    // Storing leaves the count alone; only a read can bring in different contents.
    if (!stream.IsStoring())
    {
        UpdateParamCount(*this);
    }
    return true;
}

void CFctFbdDisplay::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdDisplay, 0, true}});
}

void CFctFbdDisplay::GetParamText(std::string& out)
{
    out = FctText(kTextSeeFurtherOn);
}

void CFctFbdDisplay::GetPreviewText(std::string& out)
{
    out.clear();
    BuildScreenPreview(*this, out);
}

void CFctFbdDisplay::MeasurePreview(IFctDrawSurface& dc, RECT& rect)
{
    CFctDisplayBase::MeasurePreview(*this, dc, rect);
}

void CFctFbdDisplay::DrawPreview(IFctDrawSurface& dc, const RECT& place)
{
    CFctDisplayBase::DrawPreview(*this, dc, place.left, place.top);
}

SBlocLiensConsigne* CFctFbdDisplay::SetInputSourceSetpoint(SBlocLiensConsigne* link, int i)
{
    SBlocLiensConsigne* result = CFctStandardFBD<7>::SetInputSourceSetpoint(link, i);
    // A refused link (null) or another input leaves the display kind as it was.
    if (result != nullptr && i == kValueInput)
    {
        SetDisplayKind(*this, true);
    }
    return result;
}

SBlocLiens* CFctFbdDisplay::SetInputSourceOutput(SBlocLiens* link, int i)
{
    SBlocLiens* result = CFctStandardFBD<7>::SetInputSourceOutput(link, i);
    // Same rule as for a setpoint source: the kind changes only once the template has accepted the
    // link.
    if (result != nullptr && i == kValueInput)
    {
        SetDisplayKind(*this, true);
    }
    return result;
}

void CFctFbdDisplay::Unlink(int i, int pinKind, SBlocSource* link)
{
    // Tested before the template removes the link. An input that is already free keeps its current
    // kind, so a repeated call does not reset a text.
    if (pinKind == kPinInput && i == kValueInput && IsInputLinked(i) != 0)
    {
        SetDisplayKind(*this, false);
    }
    CFctStandardFBD<7>::Unlink(i, pinKind, link);
}

void CFctFbdDisplay::GetTextPosition(SFctScreenPosition& out, const FCTMET_DES_PARAM& record)
{
    // Reads the record handed in, whereas GetEditPosition reads the block's own parameters.
    out = CellPosition(record.params[1].value);
}

void CFctFbdDisplay::GetText(std::string& out, const FCTMET_DES_PARAM& record)
{
    IhmDisplayScreenText(out, record);
}

int CFctFbdDisplay::GetMarker(int n)
{
    // Bit 0 of parameter 0 decides for field 0; any other field gives -1.
    return n == 0 && (GetParamForMode(0) & kModifiable) != 0 ? 1 : -1;
}

void CFctFbdDisplay::GetEditPosition(SFctScreenPosition& out, int)
{
    const SFctScreenPosition cell = CellPosition(GetParamForMode(1));
    out = {cell.column + 1, cell.line + 1};
}

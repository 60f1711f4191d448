/*
 * Manages the text block's parameter count, its value fields and its LCD preview. As in the
 * display block, the count is recomputed after reading and restored to the model's count on
 * destruction. Unlinking one of inputs 2 to 5 releases the matching field, 0 to 3, before the
 * template drops the link. The preview methods pass the block both as function block and as
 * display.
 */
#include "fct/blocks/display/CFctFbdText.h"

#include "base/CBaseBuffer.h"
#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/display/FctDisplayScreenText.h"
#include "fct/blocks/display/FctTextBlockFields.h"
#include "fct/blocks/display/FctTextBlockPreview.h"
#include "fct/templates/FctPageRequest.h"

namespace
{

constexpr unsigned kTextSeeFurtherOn = 38206;

} // namespace

CFctFbdText::~CFctFbdText()
{
    // The full count must be back before the base destructors run.
    if (GetBlocDiagramme() != nullptr && GetModele() != nullptr)
    {
        SetParamCount(GetModelParamCount());
    }
}

bool CFctFbdText::Serialize(CBaseBuffer& stream)
{
    CFctStandardFBD<98>::Serialize(stream);
    if (!stream.IsStoring())
    {
        UpdateTextParamCount(*this);
    }
    return true;
}

void CFctFbdText::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdTexte, 0, true}});
}

int CFctFbdText::AdaptToController(int)
{
    return 0;
}

void CFctFbdText::GetParamText(std::string& out)
{
    out = FctText(kTextSeeFurtherOn);
}

void CFctFbdText::Unlink(int i, int pinKind, SBlocSource* link)
{
    // The field is released only if the input really has a link; the template's Unlink runs in
    // every case.
    if (pinKind == kPinInput && i >= 2 && i <= 5 && IsInputLinked(i) != 0)
    {
        ReleaseValueField(i);
    }
    CFctStandardFBD<98>::Unlink(i, pinKind, link);
}

void CFctFbdText::ReleaseValueField(int input)
{
    // Checked again because this method is public and can be called without Unlink; input - 2 must
    // stay a valid field index.
    if (input < 2 || input > 5)
    {
        return;
    }
    // The records lie after the fixed text whatever the kind word says.
    if (FctTextFieldIsLinkedValue(*this, input - 2))
    {
        FctTextFieldRelease(*this, input - 2);
    }
    // Recomputed even when the field held no linked value.
    UpdateTextParamCount(*this);
}

void CFctFbdText::GetPreviewText(std::string& out)
{
    out.clear();
    BuildScreenPreview(*this, out);
}

void CFctFbdText::MeasurePreview(IFctDrawSurface& dc, RECT& rect)
{
    // Measuring and drawing must use the same legends, or the rectangle would not fit the drawing.
    FctMeasureTextBlockPreview(*this, *this, dc, FctFbdTextFieldLegends(*this), rect);
}

void CFctFbdText::DrawPreview(IFctDrawSurface& dc, const RECT& place)
{
    FctDrawTextBlockPreview(*this, *this, dc, FctFbdTextFieldLegends(*this), place.left, place.top);
}

void CFctFbdText::GetTextPosition(SFctScreenPosition& out, const FCTMET_DES_PARAM&)
{
    // The text from FctTextBlockScreen covers the whole screen with the start cell already
    // applied, so it goes at the origin.
    out = {0, 0};
}

void CFctFbdText::GetText(std::string& out, const FCTMET_DES_PARAM& record)
{
    FctTextBlockScreen(out, record);
}

int CFctFbdText::GetMarker(int n)
{
    return FctTextFieldMarker(*this, n);
}

void CFctFbdText::GetEditPosition(SFctScreenPosition& out, int n)
{
    FctTextFieldPosition(*this, n, out);
}

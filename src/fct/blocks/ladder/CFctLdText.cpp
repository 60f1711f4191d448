/*
 * Connects the ladder text element to the shared text-block helpers, which find its fields, build
 * its screen and draw its preview. Loading reads the block first and then updates its parameter
 * count, on which later access to the parameters depends. The links on the value inputs are both
 * checked at compile time and carried into a payload, over the same range of inputs. GetText works
 * from a record passed in, while GetMarker and GetEditPosition work from the block itself.
 */
#include "fct/blocks/ladder/CFctLdText.h"

#include "app/IhmMessages.h"
#include "base/CBaseBuffer.h"
#include "fct/diagram/CFctGestFonction.h"
#include "fct/core/FctParamLookup.h"
#include "fct/core/IFctProjectDocument.h"
#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/display/FctDisplayScreenText.h"
#include "fct/blocks/FctDocColumns.h"
#include "fct/blocks/ladder/FctLdReferencedElements.h"
#include "fct/blocks/display/FctTextBlockFields.h"
#include "fct/blocks/display/FctTextBlockPreview.h"
#include "fct/templates/FctPageRequest.h"

namespace
{

constexpr unsigned kTextSeeFurtherOn = 38206;
constexpr unsigned kTextYes = 38061;
constexpr unsigned kTextNo = 38049;
constexpr unsigned kTextNotApplicable = 38151;
// Both ends belong to the range, which makes eight inputs. The compile check and the stored links
// share these bounds and so cover the same inputs.
constexpr int kFirstValueInput = 2;
constexpr int kLastValueInput = 9;
} // namespace

CFctLdText::~CFctLdText()
{
    // This body runs before the base destructors, so they already find the restored count. Without
    // a diagram or a model the current count is left alone.
    if (GetBlocDiagramme() != nullptr && GetModele() != nullptr)
    {
        SetParamCount(GetModelParamCount());
    }
}

bool CFctLdText::Serialize(CBaseBuffer& stream)
{
    CFctStandardLD<154>::Serialize(stream);
    if (!stream.IsStoring())
    {
        // Must follow the base class's read, because it works on the block as loaded. Storing
        // leaves the block unchanged.
        UpdateTextParamCount(*this);
    }
    return true;
}

void CFctLdText::SerializeExtra(CBaseBuffer& stream)
{
    CollectValueLinks(stream);
}

void CFctLdText::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::LdTexte, 0, true}});
}

int CFctLdText::CheckForCompile(std::vector<CWarning>& warnings)
{
    const int unique = CheckCoilUnique(&warnings);
    const int referenced = CheckReferencedElements(&warnings);
    // Any nonzero result counts as a pass here, and both checks have already added their warnings.
    return unique != 0 && referenced != 0 ? 1 : 0;
}

int CFctLdText::AdaptToController(int)
{
    auto* const manager = dynamic_cast<CFctGestFonction*>(GetOwner());
    IFctProjectDocument* const document = manager != nullptr ? manager->GetDocument() : nullptr;
    // An owner of another type makes the cast null and ends here too. Without a known controller
    // nothing is emptied, since the lack of a clock is not established.
    if (document == nullptr || !document->HasController() || document->HasHardwareClock())
    {
        return 0;
    }
    // The field records follow the fixed text, so they are found from its length: fixed
    // indices would clear text characters and miss the fields of most texts.
    int changed = 0;
    for (int field = 0; field < kEditableFields; ++field)
    {
        if (FctTextFieldIsClock(*this, field))
        {
            FctTextFieldRelease(*this, field);
            changed = 1;
        }
    }
    return changed;
}

void CFctLdText::GetParamText(std::string& out)
{
    out = FctText(kTextSeeFurtherOn);
}

void CFctLdText::GetColumnText(int column, std::string& out)
{
    switch (column)
    {
    case kFctDocColumnName:
        out = GetChoiceText(0);
        break;
    case kFctDocColumnLabel:
    case kFctDocColumnRetention:
    case kFctDocColumnComment:
        CFctBase::GetColumnText(column, out);
        break;
    case kFctDocColumnLock:
    {
        // A negative index means that the block has no such parameter, so it has to be tested
        // before the value is read.
        const int lock = FctFindParamByPattern("LOCKIHM", *this);
        out = lock < 0 ? FctText(kTextNotApplicable)
                       : FctText(GetParamForMode(lock) != 0 ? kTextYes : kTextNo);
        break;
    }
    default:
        out.clear();
        break;
    }
}

int CFctLdText::CheckReferencedElements(std::vector<CWarning>* warnings)
{
    return FctLdCheckReferencedElements(*this, kFirstValueInput, kLastValueInput, true, warnings);
}

void CFctLdText::CollectValueLinks(CBaseBuffer& stream) const
{
    CFctGestFonction::CarryInputLinks(*this, kFirstValueInput, kLastValueInput, stream);
}

void CFctLdText::GetPreviewText(std::string& out)
{
    out.clear();
    BuildScreenPreview(*this, out);
}

void CFctLdText::MeasurePreview(IFctDrawSurface& dc, RECT& rect)
{
    FctMeasureTextBlockPreview(*this, *this, dc, FctLdTextFieldLegends(*this), rect);
}

void CFctLdText::DrawPreview(IFctDrawSurface& dc, const RECT& place)
{
    // Only the top left corner of the place is used; its right and bottom edges do not limit the
    // drawing here.
    FctDrawTextBlockPreview(*this, *this, dc, FctLdTextFieldLegends(*this), place.left, place.top);
}

void CFctLdText::GetTextPosition(SFctScreenPosition& out, const FCTMET_DES_PARAM&)
{
    out = {0, 0};
}

void CFctLdText::GetText(std::string& out, const FCTMET_DES_PARAM& record)
{
    FctTextBlockScreen(out, record);
}

int CFctLdText::GetMarker(int n)
{
    return FctTextFieldMarker(*this, n);
}

void CFctLdText::GetEditPosition(SFctScreenPosition& out, int n)
{
    FctTextFieldPosition(*this, n, out);
}

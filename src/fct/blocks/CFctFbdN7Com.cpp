/*
 * Joins a standard block to a message part and keeps the message's two values in step with the
 * links of inputs 1 and 2. Storage, the preview face and the page results go to CFctMessageBase;
 * linking goes through the standard block first.
 */
#include "fct/blocks/CFctFbdN7Com.h"

#include "fct/blocks/FctBlockText.h"
#include "fct/templates/FctPageRequest.h"

namespace
{
constexpr unsigned kTextSeeFurtherOn = 38206;

bool IsValueInput(int i)
{
    return i == 1 || i == 2;
}
} // namespace

void CFctFbdN7Com::PostLoad(CBaseBuffer& stream)
{
    SyncValuesWithPage(1);
    CFctBase::PostLoad(stream);
}

void CFctFbdN7Com::OpenParameters(int line)
{
    FctRequestParameters(*this, line,
                         {{FctPage::LdN7ComType, 0, true}, {FctPage::LdN7Com, 0, true}});
}

void CFctFbdN7Com::SerializeExtra(CBaseBuffer& stream)
{
    CFctMessageBase::Serialize(stream);
}

void CFctFbdN7Com::GetParamText(std::string& out)
{
    out = FctText(kTextSeeFurtherOn);
}

void CFctFbdN7Com::MeasurePreview(IFctDrawSurface& dc, RECT& rect)
{
    MeasureFace(dc, rect);
}

void CFctFbdN7Com::DrawPreview(IFctDrawSurface& dc, const RECT& place)
{
    DrawFace(dc, place.left, place.top);
}

SBlocLiensConsigne* CFctFbdN7Com::SetInputSourceSetpoint(SBlocLiensConsigne* link, int i)
{
    SBlocLiensConsigne* result = CFctStandardFBD<87>::SetInputSourceSetpoint(link, i);
    // A null result means that the base made no link, so the values change only after success;
    // other inputs carry no message value.
    if (result != nullptr && IsValueInput(i))
    {
        RefreshValueSource(i, 1);
        UpdateValueFromLink(1, i);
    }
    return result;
}

SBlocLiens* CFctFbdN7Com::SetInputSourceOutput(SBlocLiens* link, int i)
{
    SBlocLiens* result = CFctStandardFBD<87>::SetInputSourceOutput(link, i);
    if (result != nullptr && IsValueInput(i))
    {
        RefreshValueSource(i, 1);
        UpdateValueFromLink(1, i);
    }
    return result;
}

void CFctFbdN7Com::Unlink(int i, int pinKind, SBlocSource* link)
{
    // Runs before the base call because IsInputLinked must still see the link that is about to go.
    // Here UpdateValueFromLink gets 0, where the linking methods pass 1.
    if (pinKind == kPinInput && IsValueInput(i) && IsInputLinked(i) != 0)
    {
        UpdateValueFromLink(0, i);
    }
    CFctStandardFBD<87>::Unlink(i, pinKind, link);
}

void CFctFbdN7Com::ApplyParamPages(FCTMET_DES_PARAM& record,
                                   const std::vector<IFctParamPage*>& pages)
{
    // The qualified name is needed: a plain call would come back to this override and recurse
    // without end.
    CFctMessageBase::ApplyParamPages(record, pages);
}

/*
 * Keeps the message values of a ladder communication element in step with the links on its inputs,
 * and checks and stores those links. The link methods let the base class act first and update the
 * value afterwards.
 */
#include "fct/blocks/ladder/CFctLdN7Com.h"

#include "fct/diagram/CFctGestFonction.h"
#include "fct/blocks/ladder/FctLdReferencedElements.h"

int CFctLdN7Com::CheckForCompile(std::vector<CWarning>& warnings)
{
    const int unique = CheckCoilUnique(&warnings);
    const int referenced = CheckReferencedElements(&warnings);
    return unique != 0 && referenced != 0 ? 1 : 0;
}

void CFctLdN7Com::SerializeExtra(CBaseBuffer& stream)
{
    // The message comes before the links; swapping the calls would change the stream layout.
    CFctMessageBase::Serialize(stream);
    CollectValueLinks(stream);
}

int CFctLdN7Com::CheckReferencedElements(std::vector<CWarning>* warnings)
{
    // Passing false reports unplaced ladder inputs too, whereas CFctLdText passes true.
    return FctLdCheckReferencedElements(*this, 1, 2, false, warnings);
}

void CFctLdN7Com::CollectValueLinks(CBaseBuffer& stream) const
{
    CFctGestFonction::CarryInputLinks(*this, 1, 2, stream);
}

SBlocLiensConsigne* CFctLdN7Com::SetInputSourceSetpoint(SBlocLiensConsigne* link, int i)
{
    SBlocLiensConsigne* result = CFctStandardLD<174>::SetInputSourceSetpoint(link, i);
    // A null result leaves the value untouched.
    if (result != nullptr && IsValueInput(i))
    {
        UpdateValueFromLink(1, i);
    }
    return result;
}

SBlocLiens* CFctLdN7Com::SetInputSourceOutput(SBlocLiens* link, int i)
{
    SBlocLiens* result = CFctStandardLD<174>::SetInputSourceOutput(link, i);
    if (result != nullptr && IsValueInput(i))
    {
        UpdateValueFromLink(1, i);
    }
    return result;
}

void CFctLdN7Com::Unlink(int i, int pinKind, SBlocSource* link)
{
    CFctStandardLD<174>::Unlink(i, pinKind, link);
    // An index is only meaningful together with its pin kind.
    if (pinKind == kPinInput && IsValueInput(i))
    {
        UpdateValueFromLink(0, i);
    }
}

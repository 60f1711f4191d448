/*
 * Keeps the message values in step with the links of inputs 1 and 2. The linking methods let the
 * standard block act first and touch the value only when it returns a link.
 */
#include "fct/blocks/message/CFctFbdN7Com.h"

void CFctFbdN7Com::SerializeExtra(CBaseBuffer& stream)
{
    CFctMessageBase::Serialize(stream);
}

SBlocLiensConsigne* CFctFbdN7Com::SetInputSourceSetpoint(SBlocLiensConsigne* link, int i)
{
    SBlocLiensConsigne* result = CFctStandardFBD<87>::SetInputSourceSetpoint(link, i);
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
    // The link must be tested before the standard Unlink runs; an input that has none leaves its
    // value untouched.
    if (pinKind == kPinInput && IsValueInput(i) && IsInputLinked(i) != 0)
    {
        UpdateValueFromLink(0, i);
    }
    CFctStandardFBD<87>::Unlink(i, pinKind, link);
}

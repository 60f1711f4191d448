/*
 * Rebuilds an old link into a ladder text element. It finds both blocks by number, moves the link
 * to the element's variable input, then derives the element's format and, if needed, its place
 * from the source's symbol. The blocks named by the record must already be in the manager,
 * otherwise nothing is changed.
 */
#include "fct/old/FctFixOldTextLink.h"

#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGestFonction.h"
#include "fct/diagram/CFctLien.h"
#include "shared/SBlocDiagramme.h"

#include <string>

namespace
{

/// The text element's input that shows a variable.
constexpr int kTextVariableInput = 2;
constexpr int kRowCells = 18;

/// Input 2 of the element fed by the source pin, its previous link removed first.
void BindVariableInput(CFctGestFonction& manager, CFctBase& source, CFctBase& element,
                       const CFctLien& record)
{
    SBlocSource* in = element.GetInputSource(kTextVariableInput);
    // Without this input no link is made, but the caller still sets the format and place.
    if (in == nullptr)
    {
        return;
    }
    manager.UnlinkFromAll(in);
    element.Unlink(kTextVariableInput, kPinInput, in);
    if (record.sourceKind == kPinOutput)
    {
        // The element's side is set only once the source has accepted the link, so the input does
        // not point to a source that refused it.
        if (source.AddOutputLink(in, record.sourcePin) != 0)
        {
            element.SetInputSourceOutput(source.GetOutputLinks(record.sourcePin),
                                         kTextVariableInput);
        }
    }
    else if (record.sourceKind == kPinSetpoint)
    {
        if (source.AddSetpointLink(in, record.sourcePin) != 0)
        {
            element.SetInputSourceSetpoint(source.GetSetpointLinks(record.sourcePin),
                                           kTextVariableInput);
        }
    }
}

/// The length of the shown text after its first '='; 0 without one.
int LengthAfterEquals(const std::string& text)
{
    // For "T1=123" the '=' is at 2 and the size is 6, which gives 3.
    const std::size_t at = text.find('=');
    return at == std::string::npos ? 0 : static_cast<int>(text.size() - at - 1);
}

} // namespace

void FctFixOldTextLink(CFctGestFonction& manager, const CFctLien& record)
{
    CFctBase* source = manager.FindByNumber(record.sourceNumber, 0xFFFF);
    CFctBase* element = manager.FindByNumber(record.destinationNumber, 0xFFFF);
    if (source == nullptr || element == nullptr)
    {
        return;
    }
    std::string symbol;
    // One call gives both results: the returned value becomes P76, the symbol text serves to
    // measure the width.
    const int value = source->GetSymbol(
        SDescES{source, record.sourcePin, static_cast<int>(record.sourceKind)}, symbol);
    BindVariableInput(manager, *source, *element, record);
    element->SetParam(element->FindParamIndex("P76"), value);
    const int at = element->FindParamIndex("P75");
    if (at < 0 || element->GetParamValue(at) == nullptr)
    {
        return;
    }
    const long long place = element->GetParam(at);
    const long long length = LengthAfterEquals(symbol);
    // Shifts a text that would run over its row back to end on the last cell. With place 34 and
    // length 5, column 16 + 5 = 21 exceeds 18, so the place becomes 18 + 18 - 5 = 31 and the text
    // fills cells 31 to 35.
    if (place % kRowCells + length > kRowCells)
    {
        element->SetParam(at,
                          static_cast<s32>(kRowCells * (place / kRowCells) + kRowCells - length));
    }
}

// CFctBase: the block's label and the labels and sides of its pins.

#include "fct/core/CFctBase.h"

#include "app/IhmTextUtils.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/FctLabels.h"
#include "fct/core/SBlocLettres.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace
{

// Builds the printed name of a block from its number and kind, and the label, side and number of a
// pin from its name. Pin names carry a code made of a letter, digits and a side, which GetPinSide
// and GetPinNumber read and GetPinLabel strips to leave readable text. The label functions for
// inputs, outputs and setpoints all end in GetPinLabel.
std::string Printed(const char* format, int first, int second = 0)
{
    char text[16];
    std::snprintf(text, sizeof text, format, first, second);
    return text;
}

} // namespace

// Returns an empty string without a record, or for a ladder element without letters. The upper
// flag changes only ladder labels.
std::string CFctBase::GetLabel(bool upper) const
{
    if (m_record == nullptr)
    {
        return {};
    }
    const u16 number = m_record->number;
    if (IsLadderElement())
    {
        const SBlocLettres* letters = GetLadderLetters();
        if (letters == nullptr)
        {
            return {};
        }
        // The low byte is the element's index, so 0x0105 gives 5.
        const int index = number & 0xFF;
        // The front-panel keys are the single letters A and B.
        if (letters->upper == 'Z' && index <= 1)
        {
            const char key = static_cast<char>((upper ? 'A' : 'a') + index);
            return std::string(1, key);
        }
        std::string label;
        FctFormatLdLabel(label, letters, index, !upper, 0);
        return label;
    }
    // Tested before the number range, so that a macro numbered 0x0200 reads "M02" and gets no
    // block part.
    if (GetKind() == kKindMacro)
    {
        return Printed("M%02d", number >> 8);
    }
    // Above the sheet limit the high byte is the macro and the low byte the block inside it:
    // 0x0203 gives "M02B03".
    if (number > kMaxSheetBlockNumber)
    {
        return Printed("M%02dB%02d", number >> 8, number & 0xFF);
    }
    return Printed("B%02d", number);
}

// Setpoints share the letter O with outputs. An unknown kind or a name that does not parse gives
// 'L'.
char CFctBase::GetPinSide(int pinKind, int i) const
{
    std::string key;
    char letter = 'O';
    switch (pinKind)
    {
    case kPinOutput:
        key = GetOutputName(i);
        break;
    case kPinSetpoint:
        key = GetSetpointName(i);
        break;
    case kPinInput:
        key = GetInputName(i);
        letter = 'I';
        break;
    default:
        return 'L';
    }
    int number = 0;
    char side = 'L';
    return FctParsePinCode(key, letter, number, side) ? side : 'L';
}

// Inputs and other kinds give 0, as does a name with no digit after its first letter.
int CFctBase::GetPinNumber(const SDescES& pin) const
{
    std::string key;
    if (pin.kind == kPinOutput)
    {
        key = GetOutputName(pin.index);
    }
    else if (pin.kind == kPinSetpoint)
    {
        key = GetSetpointName(pin.index);
    }
    else
    {
        return 0;
    }
    // The number that follows the pin code's first letter.
    int number = 0;
    std::size_t position = 1;
    // Reads at most five digits, positions 1 to 5, so the result cannot exceed 99999 or overflow.
    // The cast keeps isdigit defined for characters that are negative as plain char.
    while (position < key.size() && position < 6 &&
           std::isdigit(static_cast<unsigned char>(key[position])))
    {
        number = number * 10 + (key[position] - '0');
        ++position;
    }
    return number;
}

void CFctBase::GetPinLabel(int i, int pinKind, std::string& out)
{
    std::string list;
    std::string key;
    if (pinKind == kPinInput)
    {
        GetInputNameList(list);
        key = GetInputName(i);
    }
    else
    {
        // Setpoints have no list of their own here: they are looked up among the output names.
        GetOutputNameList(list);
        key = pinKind == kPinOutput ? GetOutputName(i) : GetSetpointName(i);
    }
    // The search gets a copy, which keeps the key intact for the fallback.
    std::string code = key;
    IhmFindKeyedEntry(list, code);
    // The list is cut to the pin's entry when it has one; otherwise the description's key is
    // the label's source, never the whole list.
    const bool found = !code.empty() && list.compare(0, code.size(), code) == 0;
    out = found ? list : key;
    FctStripPinCode(out);
    std::replace(out.begin(), out.end(), '_', ' ');
}

void CFctBase::GetInputLabel(int i, std::string& out)
{
    GetPinLabel(i, kPinInput, out);
}

void CFctBase::GetOutputLabel(int i, std::string& out)
{
    GetPinLabel(i, kPinOutput, out);
}

// Gives the same text as GetOutputLabel.
void CFctBase::GetOutputLabelAlt(int i, std::string& out)
{
    GetOutputLabel(i, out);
}

void CFctBase::GetSetpointLabel(int i, std::string& out)
{
    GetPinLabel(i, kPinSetpoint, out);
}

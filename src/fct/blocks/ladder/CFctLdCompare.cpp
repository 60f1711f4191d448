/*
 * Resolves the two operand sources into input names or the reference voltage, and builds the
 * element's texts and compile checks from them. OperandInput is the common step: it turns a source
 * byte into an input name, and on an empty result the callers fall back to the reference or skip
 * the operand. The input list is fetched from the ladder project by the methods that need it and
 * passed down. The two checks defined here return 1 for a pass and 0 for a failure, and add
 * warnings for the element's cells when given a list.
 */
#include "fct/blocks/ladder/CFctLdCompare.h"

#include "app/IhmMessages.h"
#include "base/CBaseGestObjet.h"
#include "fct/diagram/CFctGestFonctionLd.h"
#include "fct/core/FctLabels.h"
#include "fct/core/FctParamLookup.h"
#include "fct/blocks/io/FctAnalogVolts.h"
#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/FctDocColumns.h"
#include "fct/blocks/display/FctTextRect.h"
#include "fct/templates/FctLdSymbols.h"
#include "fct/templates/FctPageRequest.h"
#include "fct/templates/IFctActiveProject.h"
#include "fct/templates/IFctLadderProject.h"

#include <algorithm>

namespace
{

constexpr const char* kTypeParam = "P1_TYPE_COMP";
constexpr const char* kSourceX1Param = "P2_ENTREE_ANAL_X1";
constexpr const char* kSourceX2Param = "P3_ENTREE_ANAL_X2";
constexpr const char* kHysteresisKey = "O4R";
constexpr const char* kReferenceName = "O5R_VALEUR_REF";
constexpr u16 kDiscreteInputType = 161;
constexpr unsigned kTextHysteresisVolts = 36310;
constexpr unsigned kTextAnalogue = 40003;
constexpr unsigned kTextVolt = 38203;
constexpr unsigned kTextHysteresisZero = 41013;
constexpr unsigned kTextReferenceZero = 41012;
constexpr unsigned kTextInputUsedAsDiscrete = 41020;

/// The comparison texts of the types 1 to 6.
constexpr unsigned kCompareTexts[] = {36321, 36324, 36319, 36322, 36323, 36320};
constexpr unsigned kTextHysteresisBand = 36325;

// Clamps before narrowing, so that 300 becomes 255; a bare cast would give 44.
u8 ClampRaw(s32 value)
{
    return static_cast<u8>(std::clamp<s32>(value, 0, 255));
}

/// The controller's analogue inputs; false without document or controller model.
bool ListInputs(std::vector<std::string>& inputs)
{
    const IFctLadderProject* project = FctGetLadderProject();
    return project != nullptr && project->CollectS16Inputs(inputs);
}

} // namespace

// Only the low byte of the parameter counts, so a value of 257 reads as 1.
u8 CFctLdCompare::GetParamByte(const char* name) const
{
    return static_cast<u8>(GetParamForMode(FindParamIndex(name)));
}

u8 CFctLdCompare::GetRawSetpoint(const char* key) const
{
    return ClampRaw(GetSetpointForMode(FindSetpointIndex(key)));
}

std::string CFctLdCompare::OperandInput(u8 source, const std::vector<std::string>& inputs)
{
    // Source 2 is the first input, so with three inputs only 2 to 4 resolve. The lower bound keeps
    // the index from going negative, and 255 stays the reference however long the list is.
    if (source == kSourceReference || source < kFirstInputSource ||
        source - kFirstInputSource >= static_cast<int>(inputs.size()))
    {
        return {};
    }
    return inputs[source - kFirstInputSource];
}

std::string CFctLdCompare::OperandName(u8 source, const std::vector<std::string>& inputs) const
{
    std::string name = OperandInput(source, inputs);
    if (name.empty())
    {
        // The reference value, and a source the controller does not have, show R's value.
        return FctFormatAnalogVolts(GetRawSetpoint(kReferenceName));
    }
    FctLowercaseSecondChar(name);
    return name;
}

std::string CFctLdCompare::OperandValue(u8 source, const std::vector<std::string>& inputs) const
{
    const std::string input = OperandInput(source, inputs);
    if (input.empty())
    {
        return {};
    }
    // Stays 0 when there is no graph or no discrete input contact with this label, so the operand
    // then shows 0.0 volts. The search takes the name as listed, whereas the text below uses the
    // form altered by OperandName.
    s32 value = 0;
    IFctActiveProject* project = FctGetActiveProject();
    CFctGestFonction* graph = project != nullptr ? project->GetGraphe() : nullptr;
    if (graph != nullptr)
    {
        // The analogue value of the discrete input contact of that input.
        if (const CFctBase* contact = graph->FindByLabel(input, kDiscreteInputType))
        {
            value = contact->GetPinValue(1, kPinOutput);
        }
    }
    return OperandName(source, inputs) + " = " + FctFormatAnalogVolts(ClampRaw(value)) +
           FctText(kTextVolt);
}

std::string CFctLdCompare::CompareText(u8 type, const std::string& x1, const std::string& x2,
                                       const std::string& h)
{
    if (type >= 1 && type <= 6)
    {
        // Types start at 1 and the table at 0, so type 1 takes entry 0.
        return IhmFormat(kCompareTexts[type - 1], {x1, x2});
    }
    if (type == kHysteresisType)
    {
        return IhmFormat(kTextHysteresisBand, {x1, h, x2, x1, h});
    }
    return {};
}

void CFctLdCompare::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::LdAnalog}});
}

int CFctLdCompare::CheckForCompile(std::vector<CWarning>& warnings)
{
    // All three run so that every warning is collected.
    const int hysteresis = CheckHysteresis(&warnings);
    // R matters only when an operand reads it, so an unused R of 0 raises no warning.
    int reference = 1;
    if (GetParamByte(kSourceX1Param) == kSourceReference ||
        GetParamByte(kSourceX2Param) == kSourceReference)
    {
        reference = CheckValueNotZero(kReferenceName, 0, kTextReferenceZero, &warnings);
    }
    const int conflicts = CheckInputConflicts(&warnings);
    // Bitwise and is enough here: a 0 from one check makes the whole verdict 0.
    return hysteresis & reference & conflicts;
}

// Fails only when the element has cells, its type is 7 and H is exactly 0. With a null list the
// verdict is the same and no warning is built.
int CFctLdCompare::CheckHysteresis(std::vector<CWarning>* warnings)
{
    std::vector<SFctLdCell> cells;
    if (!FctLdCollectCells(*this, cells) || cells.empty() ||
        GetParamByte(kTypeParam) != kHysteresisType ||
        GetSetpointForMode(FindSetpointIndex(kHysteresisKey)) != 0)
    {
        return 1;
    }
    if (warnings != nullptr)
    {
        const std::string text = FctText(kTextHysteresisZero);
        for (const SFctLdCell& cell : cells)
        {
            warnings->push_back(FctLdMakeWarning(cell, text));
        }
    }
    return 0;
}

int CFctLdCompare::CheckInputConflicts(std::vector<CWarning>* warnings)
{
    std::vector<std::string> inputs;
    std::vector<SFctLdCell> cells;
    // Without an input list or an occupied cell there is nothing to compare, so the check passes.
    if (!ListInputs(inputs) || !FctLdCollectCells(*this, cells) || cells.empty())
    {
        return 1;
    }
    std::vector<std::string> used;
    for (const char* param : {kSourceX1Param, kSourceX2Param})
    {
        const std::string input = OperandInput(GetParamByte(param), inputs);
        // Both operands may read the same input; its name is then kept once.
        if (!input.empty() && std::find(used.begin(), used.end(), input) == used.end())
        {
            used.push_back(input);
        }
    }
    auto* graph = dynamic_cast<CFctGestFonctionLd*>(FctGetActiveProject()->GetGraphe());
    CBaseGestObjet contacts;
    graph->CollectPlacedElements(&contacts, kDiscreteInputType);
    std::vector<std::string> conflicting;
    for (POSITION position = contacts.GetHeadPosition(); position != nullptr;)
    {
        const auto* contact = dynamic_cast<const CFctBase*>(contacts.GetNext(position));
        const std::string label = contact != nullptr ? contact->GetLabel(true) : std::string();
        if (!label.empty() && std::find(used.begin(), used.end(), label) != used.end())
        {
            // Each matching contact adds an entry, even for a label already present: two cells and
            // three contacts on one input give six warnings.
            conflicting.push_back(label);
        }
    }
    if (conflicting.empty())
    {
        return 1;
    }
    // The verdict is the same without a list: the input is read both ways either way.
    if (warnings != nullptr)
    {
        const std::string label = GetLabel(true);
        for (const SFctLdCell& cell : cells)
        {
            // Taken by value because the text is altered for display, while the list must stay
            // intact for the following cell.
            for (std::string shown : conflicting)
            {
                FctLowercaseSecondChar(shown);
                warnings->push_back(
                    FctLdMakeWarning(cell, IhmFormat(kTextInputUsedAsDiscrete, {label, shown})));
            }
        }
    }
    return 0;
}

int CFctLdCompare::GetSymbol(const SDescES& pin, std::string& out)
{
    return FctLdPinSymbol(
        *this, pin,
        {{2, "A_ X1=A_1V", 14}, {3, "A_ X2=A_2V", 14}, {4, "A_ H=A_HV", 14}, {5, "A_ R=A_RV", 15}},
        out);
}

// Starts with the hysteresis line, which survives only when the type is outside 1 to 7; otherwise
// CompareText replaces it. Without an input list both operands are empty in that text, even one
// set to the reference.
void CFctLdCompare::GetParamText(std::string& out)
{
    const std::string h = FctFormatAnalogVolts(GetRawSetpoint(kHysteresisKey));
    out = FctText(kTextHysteresisVolts) + ": " + h + "\r\n";
    std::string x1;
    std::string x2;
    if (std::vector<std::string> inputs; ListInputs(inputs))
    {
        x1 = OperandName(GetParamByte(kSourceX1Param), inputs);
        x2 = OperandName(GetParamByte(kSourceX2Param), inputs);
    }
    const u8 type = GetParamByte(kTypeParam);
    if (type >= 1 && type <= kHysteresisType)
    {
        out = CompareText(type, x1, x2, h);
    }
}

void CFctLdCompare::GetColumnText(int column, std::string& out)
{
    std::vector<std::string> inputs;
    // When this is false the parameter column shows empty operands; OperandName, given an empty
    // list, would show the reference volts instead.
    const bool hasController = ListInputs(inputs);
    const u8 sourceX1 = GetParamByte(kSourceX1Param);
    const u8 sourceX2 = GetParamByte(kSourceX2Param);
    switch (column)
    {
    case kFctDocColumnName:
        out = FctText(kTextAnalogue);
        break;
    case kFctDocColumnParameters:
    {
        const u8 type = GetParamByte(kTypeParam);
        out = FctPrintf("%1.1d: ", static_cast<int>(type));
        out += CompareText(type, hasController ? OperandName(sourceX1, inputs) : std::string(),
                           hasController ? OperandName(sourceX2, inputs) : std::string(),
                           FctFormatAnalogVolts(GetRawSetpoint(kHysteresisKey)));
        break;
    }
    case kFctDocColumnOutputs:
    {
        const std::string first = OperandValue(sourceX1, inputs);
        // An operand on the reference has no input value and adds nothing, so the two spaces
        // appear only after a first text.
        out = first.empty() ? first : first + "  ";
        out += OperandValue(sourceX2, inputs);
        break;
    }
    default:
        CFctBase::GetColumnText(column, out);
        break;
    }
}

// Reads through FctParamValueByPattern, not through GetParamByte as the checks and texts do;
// UsesReferenceValue does the same.
bool CFctLdCompare::IsHysteresisType() const
{
    return static_cast<u8>(FctParamValueByPattern(kTypeParam, *this)) == kHysteresisType;
}

bool CFctLdCompare::UsesReferenceValue() const
{
    return static_cast<u8>(FctParamValueByPattern(kSourceX1Param, *this)) == kSourceReference ||
           static_cast<u8>(FctParamValueByPattern(kSourceX2Param, *this)) == kSourceReference;
}

void CFctLdCompare::MeasureParamText(IFctDrawSurface& dc, RECT& rect)
{
    rect = FctMeasureParamTextTallMargins(*this, dc);
}

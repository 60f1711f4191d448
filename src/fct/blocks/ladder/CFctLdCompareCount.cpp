/*
 * Finds which counter pins feed inputs 0 and 1 and turns them, with the offsets, into the
 * comparison text; the compile check rejects two inputs on one output. Both jobs rely on the
 * identity of link objects: an input's source points at the links of the pin that feeds it, so
 * equal pointers mean the same pin. Input 0 belongs to X and input 1 to Y. The parameter text and
 * the parameter column both come from BuildCompareText.
 */
#include "fct/blocks/ladder/CFctLdCompareCount.h"

#include "app/IhmMessages.h"
#include "fct/diagram/CFctGestFonction.h"
#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/FctDocColumns.h"
#include "fct/blocks/display/FctTextRect.h"
#include "fct/templates/FctLdSymbols.h"
#include "fct/templates/FctPageRequest.h"
#include "fct/templates/IFctActiveProject.h"
#include "shared/SBlocDiagramme.h"

namespace
{

constexpr const char* kTypeParam = "P1_TYPE_COMP";
constexpr const char* kOffsetXKey = "O2R";
constexpr const char* kOffsetYKey = "O3R";
constexpr u16 kCounterType = 152;
constexpr unsigned kTextSameCounters = 41019;
/// The comparison texts of the operators 1 to 6.
constexpr unsigned kCompareTexts[] = {36321, 36324, 36319, 36322, 36323, 36320};

} // namespace

void CFctLdCompareCount::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::LdCompareCount, 0, true}});
}

int CFctLdCompareCount::CheckForCompile(std::vector<CWarning>& warnings)
{
    return CheckCountersDistinct(&warnings);
}

void CFctLdCompareCount::SerializeExtra(CBaseBuffer& stream)
{
    CFctGestFonction::CarryInputLinks(*this, 0, 1, stream);
}

int CFctLdCompareCount::CheckCountersDistinct(std::vector<CWarning>* warnings)
{
    std::vector<SFctLdCell> cells;
    if (!FctLdCollectCells(*this, cells) || cells.empty())
    {
        return 1;
    }
    const SBlocSource* first = GetInputSource(0);
    const SBlocSource* second = GetInputSource(1);
    // Only a shared output fails the check. Inputs without a source or with a null output pass, so
    // two null pointers are not taken for the same counter.
    if (first == nullptr || second == nullptr || first->output == nullptr ||
        first->output != second->output)
    {
        return 1;
    }
    if (warnings != nullptr)
    {
        const std::string text = FctText(kTextSameCounters);
        for (const SFctLdCell& cell : cells)
        {
            warnings->push_back(FctLdMakeWarning(cell, text));
        }
    }
    return 0;
}

int CFctLdCompareCount::GetSymbol(const SDescES& pin, std::string& out)
{
    return FctLdPinSymbol(*this, pin,
                          {{2, "V_ OX=\xC4V_\xC4OX", 10}, {3, "V_ OY=\xC4V_\xC4OY", 11}}, out);
}

void CFctLdCompareCount::GetParamText(std::string& out)
{
    BuildCompareText(out);
}

void CFctLdCompareCount::BuildCompareText(std::string& out) const
{
    out.clear();
    const int typeIndex = FindParamIndex(kTypeParam);
    // A missing parameter gives -1, which becomes 255 as a byte, falls outside 1 to 6 and leaves
    // the text empty.
    const u8 type = static_cast<u8>(typeIndex >= 0 ? GetParamForMode(typeIndex) : -1);
    auto offset = [this](const char* key)
    {
        const int index = FindSetpointIndex(key);
        // The low 16 bits are read as signed, so 65535 shows as -1, the same as a missing offset.
        const int value = index >= 0 ? static_cast<s16>(GetSetpointForMode(index)) : -1;
        return FctPrintf("%d", value);
    };
    std::string x = offset(kOffsetXKey);
    std::string y = offset(kOffsetYKey);
    int position = 0;
    if (const SDescES counter = FindCounterOfInput(*this, 1, &position); counter.block != nullptr)
    {
        // With an offset of 5 and a counter labelled C1 the operand reads "C1 + 5"; without a
        // counter it stays "5".
        y = counter.block->GetLabel(true) + " + " + y;
    }
    if (const SDescES counter = FindCounterOfInput(*this, 0, &position); counter.block != nullptr)
    {
        x = counter.block->GetLabel(true) + " + " + x;
    }
    if (type >= 1 && type <= 6)
    {
        out += IhmFormat(kCompareTexts[type - 1], {x, y});
    }
}

void CFctLdCompareCount::GetColumnText(int column, std::string& out)
{
    switch (column)
    {
    case kFctDocColumnName:
        out = GetChoiceText(0);
        break;
    case kFctDocColumnParameters:
        BuildCompareText(out);
        break;
    case kFctDocColumnOutputs:
        out.clear();
        break;
    default:
        CFctBase::GetColumnText(column, out);
        break;
    }
}

SDescES CFctLdCompareCount::FindCounterOfInput(const CFctBase& element, int input, int* position)
{
    *position = 0;
    IFctActiveProject* project = FctGetActiveProject();
    CFctGestFonction* graph = project != nullptr ? project->GetGraphe() : nullptr;
    const SBlocSource* source = element.GetInputSource(input);
    if (graph == nullptr || source == nullptr)
    {
        // The position was set to 0 beforehand, so this exit and the one after the search report
        // the absence of a counter alike.
        return {};
    }
    std::vector<SDescES> pins;
    graph->CollectWordOutputsOfType(pins, kCounterType);
    for (std::size_t i = 0; i < pins.size(); ++i)
    {
        const SDescES& pin = pins[i];
        // Output and setpoint pins are matched against separate fields of the source. The null
        // tests keep a pin whose links are null from matching a source that lacks that kind of
        // link.
        const bool feeds = pin.kind == kPinOutput
                               ? source->output != nullptr &&
                                     pin.block->GetOutputLinks(pin.index) == source->output
                               : source->setpoint != nullptr &&
                                     pin.block->GetSetpointLinks(pin.index) == source->setpoint;
        if (feeds)
        {
            *position = static_cast<int>(i) + 1;
            return pin;
        }
    }
    return {};
}

void CFctLdCompareCount::MeasureParamText(IFctDrawSurface& dc, RECT& rect)
{
    rect = FctMeasureParamTextTallMargins(*this, dc);
}

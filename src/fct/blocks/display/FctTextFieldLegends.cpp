#include "fct/blocks/display/FctTextFieldLegends.h"

#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGestFonction.h"
#include "fct/core/FctLabels.h"
#include "fct/core/IFctBlockOwner.h"
#include "fct/core/IFctProjectDocument.h"
#include "fct/templates/IFctActiveProject.h"
#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/display/FctTextBlockFields.h"

namespace
{

constexpr s32 kInUse = 0x80;
constexpr s32 kNotPlaced = 255;
constexpr s32 kLinkedValue = 20;
constexpr s32 kDate = 1;
constexpr s32 kTime = 2;
constexpr s32 kCalibration = 30;
constexpr unsigned kTextDate = 34079;
constexpr unsigned kTextTime = 34080;
constexpr unsigned kTextCalibration = 34204;
constexpr u16 kAnalogueInputElement = 161;
/// Without a project the date reads year first.
constexpr int kDateFormatWithoutProject = 2;

/// The document of the program that holds the block; null when it is in none.
const IFctProjectDocument* DocumentOf(const CFctBase& block)
{
    const auto* manager = dynamic_cast<const CFctGestFonction*>(block.GetOwner());
    return manager != nullptr ? manager->GetDocument() : nullptr;
}

bool ControllerHasClock(const CFctBase& block)
{
    const IFctProjectDocument* document = DocumentOf(block);
    return document != nullptr && document->HasController() && document->HasHardwareClock();
}

/// Field k's record as the mode shows it; kind 0 when it is not in use or not placed.
s32 PlacedKind(const CFctBase& block, int field)
{
    const int at = FctTextFieldIndex(block, field);
    if ((block.GetParamForMode(at) & kInUse) == 0 || block.GetParamForMode(at + 1) == kNotPlaced)
    {
        return 0;
    }
    return block.GetParamForMode(at + 2);
}

/// Pattern and name of a date, time or calibration field; false for another kind.
bool ClockField(s32 kind, std::string& pattern, std::string& name)
{
    switch (kind)
    {
    case kDate:
    {
        const IFctActiveProject* project = FctGetActiveProject();
        pattern = FctDatePattern(project != nullptr ? project->GetDateFormat()
                                                    : kDateFormatWithoutProject);
        name = FctText(kTextDate);
        return true;
    }
    case kTime:
        pattern = "HH:MM";
        name = FctText(kTextTime);
        return true;
    case kCalibration:
        pattern = "CCC";
        name = FctText(kTextCalibration);
        return true;
    default:
        return false;
    }
}

/// The block that feeds the input, with the name of its pin: "<label> <pin name>", or for an
/// analogue input element when asked, its label with the second letter in lower case. Empty
/// when the input has no source the owner knows.
std::string SourceName(const CFctBase& block, int input, bool ladderInputs)
{
    IFctBlockOwner* owner = block.GetOwner();
    const SBlocSource* source = block.GetInputSource(input);
    if (owner == nullptr || source == nullptr)
    {
        return {};
    }
    int pin = 0;
    CFctBase* from = nullptr;
    std::string pinName;
    if (source->output != nullptr)
    {
        from = owner->FindBlockByOutputLinks(source->output, pin);
        if (from != nullptr)
        {
            from->GetOutputLabel(pin, pinName);
        }
    }
    else if (source->setpoint != nullptr)
    {
        from = owner->FindBlockBySetpointLinks(source->setpoint, pin);
        if (from != nullptr)
        {
            from->GetSetpointLabel(pin, pinName);
        }
    }
    if (from == nullptr)
    {
        return {};
    }
    std::string label = from->GetLabel(true);
    if (ladderInputs && from->GetType() == kAnalogueInputElement)
    {
        FctLowercaseSecondChar(label);
        return label;
    }
    return label + " " + pinName;
}

std::string WithoutAmpersand(std::string text)
{
    std::erase(text, '&');
    return text;
}

} // namespace

std::string FctDatePattern(int dateFormat)
{
    switch (dateFormat)
    {
    case 1:
        return "MM.DD.YY";
    case 2:
        return "YY.MM.DD";
    default:
        return "DD.MM.YY";
    }
}

FctTextFieldLegends FctFbdTextFieldLegends(const CFctBase& block)
{
    FctTextFieldLegends legends;
    const int firstValueNumber = ControllerHasClock(block) ? 4 : 1;
    for (int field = 0; field < static_cast<int>(legends.size()); ++field)
    {
        const s32 kind = PlacedKind(block, field);
        std::string pattern;
        std::string name;
        if (kind == kLinkedValue)
        {
            const std::string source = SourceName(block, field + 2, false);
            if (!source.empty())
            {
                legends[field] = FctPrintf(" #%d ", field + firstValueNumber) + source;
            }
        }
        else if (ClockField(kind, pattern, name))
        {
            legends[field] = pattern + " " + WithoutAmpersand(name);
        }
    }
    return legends;
}

FctTextFieldLegends FctLdTextFieldLegends(const CFctBase& block)
{
    FctTextFieldLegends legends;
    for (int field = 0; field < static_cast<int>(legends.size()); ++field)
    {
        const s32 kind = PlacedKind(block, field);
        std::string pattern;
        std::string name;
        if (kind == kLinkedValue)
        {
            legends[field] = SourceName(block, field + 2, true);
        }
        else if (ClockField(kind, pattern, name))
        {
            legends[field] = pattern + " " + name;
        }
    }
    return legends;
}

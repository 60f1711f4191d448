/*
 * Serves several timer functions with one ladder element, the stored function parameter deciding
 * which one is active. GetFunction reads it, and the dialogs, required presets, preview text,
 * picture and list columns all follow from its result. GetShown holds which outputs and presets a
 * function displays, for the value dialog, the outputs column and the word pin list. Parameters
 * and presets are looked up by name, so their positions may differ without changes here. Nothing
 * is cached, and a change of function takes effect at the next call.
 */
#include "fct/blocks/ladder/CFctLdTimerJ9.h"

#include "fct/drawing/FctDrawing.h"
#include "fct/drawing/IFctDrawSurface.h"
#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/FctDocColumns.h"
#include "fct/blocks/display/FctTextRect.h"
#include "fct/blocks/timers/FctTimerTexts.h"
#include "fct/blocks/counters/FctTotaliserTexts.h"
#include "fct/templates/FctPageRequest.h"
#include "shared/SBlocDiagramme.h"
#include "shared/SModeleLogique.h"

#include <algorithm>

namespace
{

constexpr const char* kFunctionParam = "P2_TYPE_TEMPO";
constexpr const char* kUnitParam = "P3_TYPE_UNITE";
constexpr const char* kOption1Param = "P4_OPTION_1";
constexpr const char* kOption2Param = "P5_OPTION_2";
/// Presets T, T1, T2 by the first three characters of their names.
constexpr std::array<const char*, 3> kPresetKeys = {"O2R", "O4R", "O6R"};
// Indexed by function number, so the order must follow the function constants: function 2 gives
// picture 4125. An entry of 0 means no picture.
constexpr std::array<u32, 6> kPictures = {0, 4122, 4125, 4123, 4124, 4126};
constexpr unsigned kTextPresetZero = 41003;
constexpr unsigned kTextSeeFurtherOn = 38206;
constexpr const char* kNotApplicable = "---";
constexpr s32 kCommandCoil = 'T';

} // namespace

u16 CFctLdTimerJ9::GetParamByName(const char* name) const
{
    return static_cast<u16>(GetParamForMode(FindParamIndex(name)));
}

u16 CFctLdTimerJ9::GetPreset(int index) const
{
    // An index outside 0 to 2 makes at() throw std::out_of_range instead of reading past the keys.
    return static_cast<u16>(GetSetpointForMode(FindSetpointIndex(kPresetKeys.at(index))));
}

int CFctLdTimerJ9::GetFunction() const
{
    const u16 function = GetParamByName(kFunctionParam);
    // Values above the last function fall back to kNone. A stored -1 becomes 65535 in the unsigned
    // 16-bit conversion and is caught by the same test.
    return function <= kTotaliser ? static_cast<int>(function) : static_cast<int>(kNone);
}

// Gives four output flags followed by three preset flags. Flicker, for example, shows outputs 1 to
// 3 and all presets, one-shot and totaliser show only output 1 and preset 0, and pulse shows
// nothing. Output 0 is not flagged for any function.
CFctLdTimerJ9::SShown CFctLdTimerJ9::GetShown(int function)
{
    switch (function)
    {
    case kPulse:
        return {};
    case kFlicker:
        return {{false, true, true, true}, {true, true, true}};
    case kOneShot:
    case kTotaliser:
        return {{false, true, false, false}, {true, false, false}};
    default:
        return {{false, true, true, false}, {true, true, false}};
    }
}

// Tells for presets 0 and 1 whether zero is refused. Preset 2 has no entry, so the compile check
// does not look at it even for flicker, which displays it.
std::array<bool, 2> CFctLdTimerJ9::GetRequiredPresets(int function)
{
    switch (function)
    {
    case kDelay:
    case kFlicker:
        return {true, true};
    case kOneShot:
    case kTotaliser:
        return {true, false};
    default:
        return {false, false};
    }
}

u32 CFctLdTimerJ9::GetPictureNumber(int function)
{
    return function >= 0 && function < static_cast<int>(kPictures.size()) ? kPictures[function] : 0;
}

void CFctLdTimerJ9::OpenParameters(int)
{
    const int function = GetFunction();
    // This page remains for the delay function and for kNone, which have no case of their own.
    SFctPageEntry page{FctPage::FbdTimerAc};
    switch (function)
    {
    case kPulse:
        page = {FctPage::FbdTimerBw};
        break;
    case kFlicker:
        page = {FctPage::FbdTimerLi};
        break;
    case kOneShot:
        page = {FctPage::FbdTimerBh, 0};
        break;
    case kTotaliser:
        page = {FctPage::FbdTotalisateur, 0};
        break;
    default:
        break;
    }
    // The caption is the function's catalogue line, whatever line the cell asks for.
    FctRequestParameters(*this, function, {page});
}

void CFctLdTimerJ9::OpenValues(int line)
{
    IFctParamDialogs* const dialogs = FctGetParamDialogs();
    if (dialogs == nullptr)
    {
        return;
    }
    const SShown shown = GetShown(GetFunction());
    SFctPageRequest request{this, GetChoiceText(line), {{FctPage::ValeurFbd}}, {}};
    // The flags are in output order, so the position in the list is the output's index.
    request.shownOutputs.assign(shown.outputs.begin(), shown.outputs.end());
    dialogs->EditValues(request);
}

int CFctLdTimerJ9::CheckForCompile(std::vector<CWarning>& warnings)
{
    const int function = GetFunction();
    int result = 1;
    // The other functions keep the initial 1, which is neutral in the final &, and so get no
    // verdict from a reset check.
    if (function == kDelay || function == kOneShot || function == kTotaliser)
    {
        result = CheckResetConnected(0, &warnings);
    }
    // Every check runs so that all the warnings are collected.
    const int input = CheckInputConnected(&warnings, kCommandCoil);
    const int presets = CheckPresets(&warnings);
    const int contact = CheckContactUsed(&warnings);
    const int unique = CheckCoilUnique(&warnings);
    return result & input & presets & contact & unique;
}

int CFctLdTimerJ9::CheckPresets(std::vector<CWarning>* warnings)
{
    std::vector<SFctLdCell> cells;
    // An element placed nowhere passes even if its presets are zero.
    if (!FctLdCollectCells(*this, cells) || cells.empty())
    {
        return 1;
    }
    const std::array<bool, 2> required = GetRequiredPresets(GetFunction());
    // A delay with T = 50 and T1 = 0 fails because both are required; a one-shot with the same
    // values passes because T1 is not.
    if ((!required[0] || GetPreset(0) != 0) && (!required[1] || GetPreset(1) != 0))
    {
        return 1;
    }
    // A caller that passes null gets the verdict alone.
    if (warnings != nullptr)
    {
        const std::string text = FctText(kTextPresetZero);
        for (const SFctLdCell& cell : cells)
        {
            warnings->push_back(FctLdMakeWarning(cell, text));
        }
    }
    return 0;
}

int CFctLdTimerJ9::GetIconMode()
{
    return GetFunction();
}

// The index is ignored: every value runs from 0 to the largest signed 16-bit number.
void CFctLdTimerJ9::GetValueRange(int, s16* minimum, s16* maximum)
{
    *minimum = 0;
    *maximum = 32767;
}

void CFctLdTimerJ9::GetParamText(std::string& out)
{
    out = FctText(kTextSeeFurtherOn);
}

// Appends to out without clearing it, so a caller that wants only this text starts with an empty
// string, as MeasurePreview and DrawPreview do. A block whose function is kNone adds nothing.
void CFctLdTimerJ9::GetPreviewText(std::string& out)
{
    const int unit = GetParamByName(kUnitParam);
    const int option1 = GetParamByName(kOption1Param);
    const int t = GetPreset(0);
    const int t1 = GetPreset(1);
    switch (GetFunction())
    {
    case kDelay:
        out += FctDelayTimerText(unit, t, t1);
        break;
    case kPulse:
        out += FctPulseTimerText(option1);
        break;
    case kFlicker:
        // The function line comes after the mode, unlike the FBD flicker timer's.
        out += FctFlickerTimesText(unit, t, t1);
        out += FctFlickerModeText(option1, unit, GetPreset(2));
        out += "\n";
        out += FctText(GetParamByName(kOption2Param) != 0 ? kFctTextFunctionLi : kFctTextFunctionL);
        break;
    case kOneShot:
        out += FctOneShotTimerText(unit, t, option1);
        break;
    case kTotaliser:
        out += FctTotaliserModeLine(option1);
        out += FctTotaliserSetpointText(unit, t);
        break;
    default:
        break;
    }
}

u32 CFctLdTimerJ9::GetExtraPicture() const
{
    return GetPictureNumber(GetFunction());
}

void CFctLdTimerJ9::MeasurePreview(IFctDrawSurface& dc, RECT& rect)
{
    std::string text;
    GetPreviewText(text);
    rect = dc.MeasureText(text);
    const RECT picture = FctMeasureBitmapResource(dc, GetExtraPicture());
    // The picture goes below the text: the heights add up and the wider of the two sets the width.
    // A text of 80 by 30 with a picture of 60 by 20 gives 80 by 50 before the margins. Comparing
    // right with a width assumes that the measured text starts at left 0.
    rect.bottom += picture.bottom - picture.top;
    rect.right = std::max(rect.right, picture.right - picture.left);
    FctInflateRect(rect, 1, 2);
}

void CFctLdTimerJ9::DrawPreview(IFctDrawSurface& dc, const RECT& place)
{
    std::string text;
    GetPreviewText(text);
    dc.DrawText(text, place);
    const u32 number = GetExtraPicture();
    const RECT picture = FctMeasureBitmapResource(dc, number);
    if (number != 0 && picture.bottom > picture.top)
    {
        const int height = picture.bottom - picture.top;
        // Aligned to the bottom edge, where MeasurePreview reserved the height: a bottom of 54 and
        // a height of 20 put the picture's top at 34.
        FctDrawBitmapResource(dc, number, POINT{place.left, place.bottom - height});
    }
}

void CFctLdTimerJ9::GetColumnText(int column, std::string& out)
{
    const int function = GetFunction();
    switch (column)
    {
    case kFctDocColumnName:
        out = GetChoiceText(function);
        break;
    case kFctDocColumnRetention:
    case kFctDocColumnLock:
        // The pulse function shows a dash mark for both columns instead of the stored settings.
        if (function == kPulse)
        {
            out = kNotApplicable;
            break;
        }
        CFctBase::GetColumnText(column, out);
        break;
    case kFctDocColumnOutputs:
        out = WordOutputsText(GetShown(function));
        break;
    default:
        // Unlike the clock and text elements, which clear other columns, this one leaves them to
        // the base class.
        CFctBase::GetColumnText(column, out);
        break;
    }
}

std::string CFctLdTimerJ9::WordOutputsText(const SShown& shown)
{
    const int count = GetOutputCount();
    // Integer division spreads the outputs over lines: up to 3 outputs take one per line, 4 give 4
    // / 3 + 1 = 2 and 6 give 3. The count includes outputs that are skipped below.
    const int perLine = count > 3 ? count / 3 + 1 : 1;
    std::string text;
    int written = 0;
    for (int j = 0; j < count; ++j)
    {
        const u32 type = GetOutputDataType(j);
        // The bound comes first because only four flags exist; any further output counts as not
        // shown.
        const bool flag = j < 4 && shown.outputs[static_cast<size_t>(j)];
        if (type == kTypeYesNo || type == kTypeBit || !flag)
        {
            continue;
        }
        std::string label;
        GetOutputLabel(j, label);
        text += label + FctPrintf(" = %d", static_cast<int>(GetPinValue(j, kPinOutput)));
        ++written;
        // Counts printed outputs and not j, so a skipped output does not shorten a line.
        if (written % perLine == 0)
        {
            text += "\n";
        }
        else if (j != count - 1)
        {
            text += "     ";
        }
    }
    return text;
}

// Appends to list the word outputs and then the word setpoints, keeping what it already holds.
void CFctLdTimerJ9::CollectWordOutputs(std::vector<SDescES>& list)
{
    const SShown shown = GetShown(GetFunction());
    for (int i = 0; i < GetOutputCount(); ++i)
    {
        const SBlocLiens* links = GetOutputLinks(i);
        const bool linked = links != nullptr && links->count != 0;
        const bool flag = i < 4 && shown.outputs[static_cast<size_t>(i)];
        // A linked output is listed even if the present function hides it, so a link made under
        // another function still has its entry.
        if (GetOutputDataType(i) == kTypeWord && (flag || linked))
        {
            list.push_back({this, i, kPinOutput});
        }
    }
    for (int i = 0; i < GetSetpointCount(); ++i)
    {
        const SBlocLiensConsigne* links = GetSetpointLinks(i);
        const bool linked = links != nullptr && links->count != 0;
        // Setpoints follow the same rule with three flags, so one beyond index 2 is listed only
        // when linked.
        const bool flag = i < 3 && shown.presets[static_cast<size_t>(i)];
        if (GetSetpointDataType(i) == kTypeWord && (flag || linked))
        {
            list.push_back({this, i, kPinSetpoint});
        }
    }
}

/*
 * Supplies the ladder counter's dialogs, compile checks and texts, largely by handing the element
 * to shared helpers together with the preset's name, text numbers and pages. CheckForCompile
 * combines five tests into one verdict, and the preset is tested for zero there although
 * GetValueRange admits 0.
 */
#include "fct/blocks/ladder/CFctLdCounter.h"

#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/counters/FctCounterTexts.h"
#include "fct/blocks/display/FctTextRect.h"
#include "fct/templates/FctLdSymbols.h"
#include "fct/templates/FctPageRequest.h"

namespace
{

constexpr const char* kPresetName = "O2R_VALEUR DE PRESELECTION";
constexpr const char* kDirectionName = "P2_SENS_PRESELECTION";
constexpr unsigned kTextPresetZero = 41003;
constexpr unsigned kTextToReach = 36254;
constexpr unsigned kTextPulses = 36253;
constexpr s32 kCountCoil = 'C';

} // namespace

void CFctLdCounter::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::LdCounter}});
}

void CFctLdCounter::OpenValues(int line)
{
    // Without a dialog provider the request is dropped silently.
    if (IFctParamDialogs* const dialogs = FctGetParamDialogs())
    {
        dialogs->EditValues({this, GetChoiceText(line), {{FctPage::ValeurLdCounter}}, {}});
    }
}

int CFctLdCounter::CheckForCompile(std::vector<CWarning>& warnings)
{
    // Every check runs so that all the warnings are collected.
    const int reset = CheckResetConnected(0, &warnings);
    const int preset = CheckPresetNotZero(&warnings);
    const int input = CheckInputConnected(&warnings, kCountCoil);
    const int contact = CheckContactUsed(&warnings);
    const int unique = CheckCoilUnique(&warnings);
    // One 0 among the five results makes the verdict 0.
    return reset & preset & input & contact & unique;
}

int CFctLdCounter::CheckPresetNotZero(std::vector<CWarning>* warnings)
{
    return CheckValueNotZero(kPresetName, 0, kTextPresetZero, warnings);
}

int CFctLdCounter::GetSymbol(const SDescES& pin, std::string& out)
{
    // The literals are split before C because it is a hexadecimal digit and would otherwise be
    // read as part of the \xC4 escape.
    return FctLdPinSymbol(*this, pin,
                          {{2,
                            "C_ P=\xC4"
                            "C_\xC4"
                            "P",
                            8},
                           {3,
                            "C_ C=\xC4"
                            "C_\xC4"
                            "C",
                            9}},
                          out);
}

void CFctLdCounter::GetValueRange(int, s16* minimum, s16* maximum)
{
    *minimum = 0;
    *maximum = 32767;
}

void CFctLdCounter::GetParamText(std::string& out)
{
    out.clear();
    const int index = FindSetpointIndex(kPresetName);
    // -1 marks a missing preset; a stored 65535 also becomes -1 as a signed word, and either way
    // the pulse line is left out.
    const int preset = index >= 0 ? static_cast<s16>(GetSetpointForMode(index)) : -1;
    if (preset != -1)
    {
        out = FctPrintf("%s: %d %s", FctText(kTextToReach).c_str(), preset,
                        FctText(kTextPulses).c_str());
    }
    // Written even without a preset, so the direction stays on the second line.
    out += "\r\n";
    // Only the low word is compared, so 0x10001 still counts as 1.
    out += FctCounterDirectionText((GetParamForMode(FindParamIndex(kDirectionName)) & 0xFFFF) == 1);
}

void CFctLdCounter::GetColumnText(int column, std::string& out)
{
    if (!FctLdCounterColumnText(*this, column, out))
    {
        CFctBase::GetColumnText(column, out);
    }
}

void CFctLdCounter::MeasureParamText(IFctDrawSurface& dc, RECT& rect)
{
    rect = FctMeasureParamTextTallMargins(*this, dc);
}

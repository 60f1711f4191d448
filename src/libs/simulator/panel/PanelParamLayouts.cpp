/*
 * Maps an operation code to the parameters that the browser lists for the block. Find scans the
 * build's table of identifiers and layouts, and a layout only views one of the constant arrays
 * here, so nothing is copied or released. A ladder timer takes a second step: its code alone gives
 * a name without parameters, and OfLadderTimer turns it into an identifier that also holds the
 * kind.
 */
#include "libs/simulator/panel/PanelParamLayouts.h"

namespace
{

// Formats: 15 unsigned 0..32767, 20 signed, 4 minutes, 28 eight bits.
constexpr SPanelParam kCounter[] = {{16, 0, 20, kNmPreset}, {28, 0, 15, kNmPulseLength}};
constexpr SPanelParam kTimerOnOff[] = {{14, 0, 15, kNmOnDelay}, {18, 0, 15, kNmOffDelay}};
constexpr SPanelParam kPulseTimer[] = {{10, 0, 15, kNmDuration}};
constexpr SPanelParam kFlasher[] = {
    {16, 0, 15, kNmHighTime}, {20, 0, 15, kNmLowTime}, {24, 0, 15, kNmCycles}};
// All five values hang on the one operand at 10, two bytes apart: the maximum lies at that
// operand's value + 6.
constexpr SPanelParam kGain[] = {{10, 0, 20, kNmGainA},
                                 {10, 2, 20, kNmGainB},
                                 {10, 4, 20, kNmOffset},
                                 {10, 6, 20, kNmMaximum},
                                 {10, 8, 20, kNmMinimum}};
constexpr SPanelParam kHourMeter[] = {{14, 0, 15, kNmHours}, {18, 0, 4, kNmMinutes}};
constexpr SPanelParam kTrigger[] = {{6, 0, 20, kNmOnThreshold}, {10, 0, 20, kNmOffThreshold}};
constexpr SPanelParam kZone[] = {{6, 0, 20, kNmLow}, {10, 0, 20, kNmHigh}};
constexpr SPanelParam kTotaliser[] = {{10, 0, 15, kNmSetpoint}};
constexpr SPanelParam kEvent[] = {{0, 0, 0, kNmEvent}};
constexpr SPanelParam kCamStep[] = {{0, 0, 28, kNmStep}};

constexpr SPanelParam kLdCompare[] = {{2, 0, 20, kNmDelta}};
constexpr SPanelParam kLdCounter[] = {{12, 0, 15, kNmPreset}};
constexpr SPanelParam kLdFastCounter[] = {{14, 0, 15, kNmPreset}, {22, 0, 15, kNmPulseLength}};
// The ladder timer keeps its presets at the same places whatever its kind.
constexpr SPanelParam kLdTimerOnOff[] = {{18, 0, 15, kNmOnDelay}, {22, 0, 15, kNmOffDelay}};
constexpr SPanelParam kLdFlasher[] = {
    {18, 0, 15, kNmHighTime}, {22, 0, 15, kNmLowTime}, {26, 0, 15, kNmCycles}};
constexpr SPanelParam kLdPulseTimer[] = {{18, 0, 15, kNmDuration}};
constexpr SPanelParam kLdTotaliser[] = {{18, 0, 15, kNmSetpoint}};

constexpr SPanelParamLayout kNone = {kListNone, kNmNone, {}};

struct SCodeLayout
{
    uint32_t id;
    SPanelParamLayout layout;
};

constexpr SCodeLayout kFbd[] = {
    {5, {kListFields, kNmCounter, kCounter}},      {6, {kListFields, kNmTimerOnOff, kTimerOnOff}},
    {8, {kListFields, kNmFlasher, kFlasher}},      {9, {kListFields, kNmGain, kGain}},
    {10, {kListFields, kNmHourMeter, kHourMeter}}, {24, {kListFields, kNmPulseTimer, kPulseTimer}},
    {27, {kListFields, kNmTrigger, kTrigger}},     {29, {kListEvents, kNmTimeSwitch, kEvent}},
    {32, {kListFields, kNmZoneCompare, kZone}},    {82, {kListRecord, kNmCam, kCamStep}},
    {90, {kListFields, kNmTotaliser, kTotaliser}},
};

// The kind sits above the low byte, so the result cannot equal a plain one-byte code: kind 3 gives
// 175 + 3 x 256 = 943.
constexpr uint32_t Timer(uint8_t kind)
{
    return PanelParamLayouts::kLadderTimerCode | uint32_t{kind} << 8;
}

// The entry for plain 175 serves a timer whose kind is not known or has no layout: it still shows
// a name, but lists nothing.
constexpr SCodeLayout kLadder[] = {
    {151, {kListElementFields, kNmCompare, kLdCompare}},
    {152, {kListElementFields, kNmCounter, kLdCounter}},
    {155, {kListElementEvents, kNmTimeSwitch, kEvent}},
    {173, {kListElementFields, kNmFastCounter, kLdFastCounter}},
    {175, {kListNone, kNmTimer, {}}},
    {Timer(1), {kListElementFields, kNmTimerOnOff, kLdTimerOnOff}},
    {Timer(3), {kListElementFields, kNmFlasher, kLdFlasher}},
    {Timer(4), {kListElementFields, kNmPulseTimer, kLdPulseTimer}},
    {Timer(5), {kListElementFields, kNmTotaliser, kLdTotaliser}},
};

} // namespace

uint32_t PanelParamLayouts::OfLadderTimer(uint8_t kind, uint32_t current)
{
    // Kind 2, for example, returns the identifier passed in, so a caller that holds 175 stays on
    // the timer layout without parameters.
    return kind == 1 || kind == 3 || kind == 4 || kind == 5 ? Timer(kind) : current;
}

const SPanelParamLayout& PanelParamLayouts::Find(bool ladder, uint32_t id)
{
    // The two arrays differ in length, so both become spans to give the conditional one type. The
    // loop variable must stay a reference, since the function returns a reference into the table
    // and a copy would be gone by then.
    for (const SCodeLayout& c :
         ladder ? std::span<const SCodeLayout>(kLadder) : std::span<const SCodeLayout>(kFbd))
        if (c.id == id)
            return c.layout;
    return kNone;
}

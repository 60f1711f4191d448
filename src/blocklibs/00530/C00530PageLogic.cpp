/*
 * Keeps two views of the page's settings in step: the parameters in the referenced record and the
 * control state that the widget reads. Open fills the control state from the record, and later
 * calls change both together. Mode, cycle and direction restrict one another, so shared helpers
 * apply those rules on opening as well as on a click. The helpers also write flag bits, which
 * means that Open can already change the record. Numbers outside their range are dropped and leave
 * both views as they were.
 */
#include "blocklibs/00530/C00530PageLogic.h"

#include "blocklibs/00530/C00530Library.h"
#include "shared/FCTMET_DES_PARAM.h"

namespace
{
constexpr int kPreselectionMin = -32768;
constexpr int kPreselectionMax = 32767;
constexpr int kPulseMin = 1;
constexpr int kPulseMax = 32767;
constexpr int kTargetsMin = 1;
constexpr int kTargetsMax = 500;
constexpr int kRefreshMin = 1;
constexpr int kRefreshMax = 8;
// The limit's range lies one above the refresh range, so one less than a valid limit is a valid
// refresh, and one more than a valid refresh is a valid limit.
constexpr int kLimitMin = 2;
constexpr int kLimitMax = 9;

bool Within(int value, int low, int high)
{
    return value >= low && value <= high;
}

bool IsCountingMode(int mode)
{
    switch (mode)
    {
    case k530Up:
    case k530Down:
    case k530Cumulative:
    case k530Index:
    case k530Direction:
    case k530Phase:
        return true;
    default:
        return false;
    }
}
} // namespace

C00530PageLogic::C00530PageLogic(FCTMET_DES_PARAM& record) : m_record(record) {}

int& C00530PageLogic::Parameter(int index)
{
    return m_record.params[index].value;
}

// `bit` may join several bits; the flags outside it keep their state.
void C00530PageLogic::SetFlag(int bit, bool on)
{
    int& flags = Parameter(k530Flags);
    flags = on ? flags | bit : flags & ~bit;
}

void C00530PageLogic::Open()
{
    S00530Controls& c = m_controls;
    c = S00530Controls{};
    c.retention = Parameter(k530PowerCut) == 0;
    // The narrowing restores the sign of a value held as unsigned 16 bits: 65535 becomes -1.
    c.preselection = static_cast<int16_t>(Parameter(k530Preselection));
    c.refresh = Parameter(k530Refresh);
    c.limit = Parameter(k530Limit);
    c.targets = Parameter(k530Targets);
    c.pulseDuration = m_record.setpoints[0].value;
    m_scale.SetText(ScaleFactorText(Parameter(k530Scale)));

    const int mode = Parameter(k530Mode);
    ShowCounting(mode != k530Tachometer);
    // An unknown mode still shows the counting side, but with no radio checked.
    c.mode = IsCountingMode(mode) ? mode : 0;
    ApplyModeDirection(mode);
    // Read only after ApplyModeDirection, which may have just rewritten the count-down bit.
    const int flags = Parameter(k530Flags);
    c.countDown = (flags & k530CountDownBit) != 0;
    ApplyRepetitive((flags & k530RepetitiveBit) != 0);
    // Read from the record again, because ApplyRepetitive may have set the pulse bit since `flags`
    // was copied.
    c.pulse = (Parameter(k530Flags) & k530PulseOutputBit) != 0;
    c.durationEnabled = c.pulse;
    SetExternal((flags & k530ExternalBit) != 0);
}

void C00530PageLogic::ShowCounting(bool counting)
{
    m_controls.counting = counting;
    m_controls.countingControlsEnabled = counting;
}

void C00530PageLogic::ApplyModeDirection(int mode)
{
    S00530Controls& c = m_controls;
    c.countToEnabled = mode != k530Down;
    c.countDownEnabled = mode != k530Up;
    if (mode == k530Up || mode == k530Down)
    {
        c.countDown = mode == k530Down;
        SetFlag(k530CountDownBit, c.countDown);
    }
}

// A repetitive cycle forces pulse output and locks out steady. A single cycle only unlocks steady
// and leaves the pulse bit alone, so Open can show a record that combines single with pulse.
void C00530PageLogic::ApplyRepetitive(bool repetitive)
{
    S00530Controls& c = m_controls;
    c.repetitive = repetitive;
    SetFlag(k530RepetitiveBit, repetitive);
    c.steadyEnabled = !repetitive;
    if (repetitive)
    {
        SetFlag(k530PulseOutputBit, true);
        c.pulse = true;
        c.durationEnabled = true;
    }
}

// The earlier counting mode is not remembered: counting restarts in k530Up, which also clears the
// count-down bit.
void C00530PageLogic::SelectCounting()
{
    Parameter(k530Mode) = k530Up;
    ShowCounting(true);
    m_controls.mode = k530Up;
    ApplyModeDirection(k530Up);
}

void C00530PageLogic::SelectTachometer()
{
    S00530Controls& c = m_controls;
    Parameter(k530Mode) = k530Tachometer;
    ShowCounting(false);
    c.mode = 0;
    c.repetitive = false;
    c.countDown = false;
    c.steadyEnabled = true;
    SetFlag(k530CountDownBit | k530RepetitiveBit, false);
}

void C00530PageLogic::SelectMode(int mode)
{
    if (!IsCountingMode(mode))
        return;
    Parameter(k530Mode) = mode;
    m_controls.mode = mode;
    ApplyModeDirection(mode);
}

void C00530PageLogic::SelectCycle(bool repetitive)
{
    ApplyRepetitive(repetitive);
    // Choosing single by hand also returns the output to steady, which ApplyRepetitive does not
    // do.
    if (!repetitive)
    {
        SetFlag(k530PulseOutputBit, false);
        m_controls.pulse = false;
        m_controls.durationEnabled = false;
    }
}

void C00530PageLogic::SelectDirection(bool countDown)
{
    m_controls.countDown = countDown;
    SetFlag(k530CountDownBit, countDown);
}

void C00530PageLogic::SelectOutput(bool pulse)
{
    m_controls.pulse = pulse;
    m_controls.durationEnabled = pulse;
    SetFlag(k530PulseOutputBit, pulse);
}

void C00530PageLogic::SetExternal(bool external)
{
    m_controls.external = external;
    m_controls.preselectionEnabled = !external;
    SetFlag(k530ExternalBit, external);
}

void C00530PageLogic::SetRetention(bool retention)
{
    m_controls.retention = retention;
    Parameter(k530PowerCut) = retention ? 0 : 1;
}

void C00530PageLogic::LeavePreselection(int value)
{
    if (!Within(value, kPreselectionMin, kPreselectionMax))
        return;
    m_controls.preselection = value;
    Parameter(k530Preselection) = value;
}

void C00530PageLogic::LeaveTargets(int value)
{
    if (!Within(value, kTargetsMin, kTargetsMax))
        return;
    m_controls.targets = value;
    Parameter(k530Targets) = value;
}

void C00530PageLogic::LeavePulseDuration(int value)
{
    if (!Within(value, kPulseMin, kPulseMax))
        return;
    m_controls.pulseDuration = value;
    m_record.setpoints[0].value = value;
}

void C00530PageLogic::LeaveLimit(int value)
{
    if (!Within(value, kLimitMin, kLimitMax))
        return;
    S00530Controls& c = m_controls;
    c.limit = value;
    Parameter(k530Limit) = value;
    // Keeps refresh below limit, the edit just left winning: with refresh 7, a limit of 5 pulls
    // refresh down to 4.
    if (c.refresh >= c.limit && c.limit > 1)
    {
        c.refresh = c.limit - 1;
        Parameter(k530Refresh) = c.refresh;
    }
}

void C00530PageLogic::LeaveRefresh(int value)
{
    if (!Within(value, kRefreshMin, kRefreshMax))
        return;
    S00530Controls& c = m_controls;
    c.refresh = value;
    Parameter(k530Refresh) = value;
    // The same rule from the other side: with limit 5, a refresh of 8 raises the limit to 9.
    if (c.refresh >= c.limit && c.refresh <= kRefreshMax)
    {
        c.limit = c.refresh + 1;
        Parameter(k530Limit) = c.limit;
    }
}

void C00530PageLogic::LeaveScale()
{
    std::string text = m_scale.Text();
    if (text == "00,0")
    {
        text = "00,1";
        m_scale.SetText(text);
    }
    // Skipping the comma yields tenths: "12,5" is stored as 125 and "00,1" as 1.
    int value = 0;
    for (char c : text)
    {
        if (c >= '0' && c <= '9')
            value = value * 10 + (c - '0');
    }
    Parameter(k530Scale) = value;
}

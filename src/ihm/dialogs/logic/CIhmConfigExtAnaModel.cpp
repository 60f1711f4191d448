/*
 * Translates between the first eight settings bytes and the ranges, output kinds, ramps and
 * frequency that a page shows and edits. Loading decodes the bytes into members, the setters bring
 * a value into range or refuse it, and both end by encoding the members into a private copy again.
 * Storing hands out that copy, so bytes that are not encoded come back as they were loaded.
 */
#include "ihm/dialogs/logic/CIhmConfigExtAnaModel.h"

#include "app/IhmDataExchange.h"
#include "app/IhmMessageTypes.h"

#include <algorithm>

namespace
{

constexpr std::array<const char*, CIhmConfigExtAnaModel::kFrequencyCount> kFrequencies{
    "78 Hz", "312.5 Hz", "666.6 Hz", "1000 Hz", "1250 Hz", "1428 Hz", "1666 Hz", "2000 Hz",
};
constexpr u8 kInput1CurrentBits = 0x10;
constexpr u8 kInput1VoltageBits = 0x20;
constexpr u8 kInput1Mask = 0x30;
constexpr u8 kInput2CurrentBits = 1;
constexpr u8 kInput2VoltageBits = 2;
constexpr u8 kInput2Pt100Bits = 4;
constexpr u8 kInput2Mask = 0x07;

u8 Input1Bits(int range)
{
    return range == CIhmConfigExtAnaModel::kInput1Voltage ? kInput1VoltageBits : kInput1CurrentBits;
}

u8 Input2Bits(int range)
{
    switch (range)
    {
    case CIhmConfigExtAnaModel::kInput2Voltage:
        return kInput2VoltageBits;
    case CIhmConfigExtAnaModel::kInput2Pt100:
        return kInput2Pt100Bits;
    default:
        return kInput2CurrentBits;
    }
}

} // namespace

std::string CIhmConfigExtAnaModel::GroupName(std::string_view ioLine)
{
    // Only the first dash counts: "AI-2-B" gives "AI", and a line that starts with a dash gives an
    // empty name.
    const size_t dash = ioLine.find('-');
    return dash == std::string_view::npos ? std::string() : std::string(ioLine.substr(0, dash));
}

std::span<const char* const> CIhmConfigExtAnaModel::Frequencies()
{
    return kFrequencies;
}

void CIhmConfigExtAnaModel::LoadConfig(std::span<const u8, kSize> bytes)
{
    // The whole block is copied first because the rebuild rewrites bytes 0 to 4 only; bytes 5 to 7
    // live nowhere else.
    std::copy(bytes.begin(), bytes.end(), m_copy.begin());
    const u8 frequency = bytes[3];
    // Code 0 is accepted and means no frequency; from 9 up, the member keeps the value it had
    // before the load.
    if (frequency <= kFrequencyCount)
        m_frequencyCode = frequency;
    const u8 outputs = bytes[4];
    // The output code is a bit pair: 1 makes the first output PWM, 2 the second, 3 both. Any other
    // value, such as 7, leaves both analogue.
    m_outputKinds[0] = outputs == 1 || outputs == 3 ? kOutputPwm : kOutputAnalogue;
    m_outputKinds[1] = outputs == 2 || outputs == 3 ? kOutputPwm : kOutputAnalogue;
    for (int output = 0; output < 2; ++output)
        if (bytes[1 + output] <= kRampMaximum)
            m_ramps[output] = bytes[1 + output];
    // Both inputs share byte 0 under separate masks. 0x24 reads as voltage for input 1 and Pt100
    // for input 2; 0x31 matches no single input 1 code, so it reads as current and is rebuilt as
    // 0x11.
    m_input1Range =
        (bytes[0] & kInput1Mask) == kInput1VoltageBits ? kInput1Voltage : kInput1Current;
    const u8 input2 = bytes[0] & kInput2Mask;
    m_input2Range = input2 == kInput2VoltageBits ? kInput2Voltage
                    : input2 == kInput2Pt100Bits ? kInput2Pt100
                                                 : kInput2Current;
    m_input1Bits = Input1Bits(m_input1Range);
    m_input2Bits = Input2Bits(m_input2Range);
    Rebuild();
}

void CIhmConfigExtAnaModel::StoreConfig(std::span<u8, kSize> bytes)
{
    Rebuild();
    std::copy(m_copy.begin(), m_copy.end(), bytes.begin());
}

bool CIhmConfigExtAnaModel::IsFrequencyEnabled() const
{
    return m_outputKinds[0] == kOutputPwm || m_outputKinds[1] == kOutputPwm;
}

void CIhmConfigExtAnaModel::SetInput1Range(int range)
{
    m_input1Range = range == kInput1Voltage ? kInput1Voltage : kInput1Current;
    m_input1Bits = Input1Bits(m_input1Range);
    Rebuild();
}

void CIhmConfigExtAnaModel::SetInput2Range(int range)
{
    m_input2Range = range >= kInput2Current && range <= kInput2Pt100 ? range : kInput2Current;
    m_input2Bits = Input2Bits(m_input2Range);
    Rebuild();
}

void CIhmConfigExtAnaModel::SetOutputKind(int output, int kind)
{
    // An output other than 0 or 1 makes at() throw before anything changes.
    m_outputKinds.at(output) = kind == kOutputPwm ? kOutputPwm : kOutputAnalogue;
    Rebuild();
}

void CIhmConfigExtAnaModel::SetFrequencyIndex(int index)
{
    // Codes are one above the list index: index 2 stores code 3, "666.6 Hz".
    m_frequencyCode = index >= 0 && index < kFrequencyCount ? static_cast<u8>(index + 1) : 0;
    Rebuild();
}

SIhmDialogCheck CIhmConfigExtAnaModel::SetRamp(int output, int seconds)
{
    SIhmDialogCheck check;
    // A refused value leaves the ramp and the copy untouched, and the check's field carries the
    // output's number.
    if (seconds < 0 || seconds > kRampMaximum)
    {
        check.textId = kPromptIntRange;
        check.message = IhmIntRangePrompt(0, kRampMaximum);
        check.icon = MB_ICONEXCLAMATION;
        check.field = output;
        return check;
    }
    m_ramps.at(output) = seconds;
    Rebuild();
    return check;
}

void CIhmConfigExtAnaModel::Rebuild()
{
    // The frequency belongs to PWM alone, so with two analogue outputs its code is cleared.
    // Switching an output back to PWM therefore starts from code 0, not from the earlier choice.
    if (!IsFrequencyEnabled())
    {
        m_outputCode = 0;
        m_frequencyCode = 0;
    }
    else
    {
        m_outputCode = static_cast<u8>((m_outputKinds[0] == kOutputPwm ? 1 : 0) |
                                       (m_outputKinds[1] == kOutputPwm ? 2 : 0));
    }
    // Byte 0 is made of the two input codes alone, so its bits outside both masks are not carried
    // over from the loaded block.
    m_copy[0] = static_cast<u8>(m_input1Bits | m_input2Bits);
    m_copy[1] = static_cast<u8>(m_ramps[0]);
    m_copy[2] = static_cast<u8>(m_ramps[1]);
    m_copy[3] = m_frequencyCode;
    m_copy[4] = m_outputCode;
}

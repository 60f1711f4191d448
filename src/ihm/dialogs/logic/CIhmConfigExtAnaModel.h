#pragma once

// What the analogue extension page edits: the input ranges, the kind of each output
// (analogue or PWM), the ramp times and the PWM frequency, in the first 8 bytes of the
// extension's settings block. Bytes 5 to 7 pass through unchanged.

#include "base/BaseTypes.h"
#include "ihm/doc/SIhmDialogCheck.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

class CIhmConfigExtAnaModel
{
public:
    static constexpr size_t kSize = 8;
    using Bytes = std::array<u8, kSize>;
    static constexpr int kRampMaximum = 99;
    static constexpr int kFrequencyCount = 8;

    enum EInput1Range
    {
        kInput1Current, ///< 0-20 mA
        kInput1Voltage, ///< 0-10 V
    };
    enum EInput2Range
    {
        kInput2Current,
        kInput2Voltage,
        kInput2Pt100,
    };
    enum EOutputKind
    {
        kOutputAnalogue,
        kOutputPwm,
    };

    /// The name an input or output group shows for the extension's line of that input or
    /// output: the part before the first "-", empty when the line has none.
    static std::string GroupName(std::string_view ioLine);

    /// The PWM frequencies of the codes 1 to 8.
    static std::span<const char* const> Frequencies();

    /// Takes the bytes: out-of-range ramps and frequency codes are ignored, unknown input and
    /// output codes read as 0-20 mA and analogue; then the copy is rebuilt.
    void LoadConfig(std::span<const u8, kSize> bytes);
    /// The copy rebuilt from the members.
    void StoreConfig(std::span<u8, kSize> bytes);

    int GetInput1Range() const { return m_input1Range; }
    int GetInput2Range() const { return m_input2Range; }
    int GetOutputKind(int output) const { return m_outputKinds.at(output); }
    int GetRamp(int output) const { return m_ramps.at(output); }
    u8 GetFrequencyCode() const { return m_frequencyCode; }
    u8 GetOutputCode() const { return m_outputCode; }
    /// The frequency list's selection: the stored code's entry, the first for code 0.
    int GetFrequencyIndex() const { return m_frequencyCode >= 1 ? m_frequencyCode - 1 : 0; }

    /// The ramp of an analogue output; the frequency when at least one output is PWM.
    bool IsRampEnabled(int output) const { return GetOutputKind(output) == kOutputAnalogue; }
    bool IsFrequencyEnabled() const;

    void SetInput1Range(int range);
    void SetInput2Range(int range);
    void SetOutputKind(int output, int kind);
    /// The frequency list's selection (0..7; -1 for none gives code 0).
    void SetFrequencyIndex(int index);
    /// A ramp time typed for an output (0..99, the range message otherwise).
    SIhmDialogCheck SetRamp(int output, int seconds);

private:
    void Rebuild();

    int m_input1Range = kInput1Current;
    int m_input2Range = kInput2Current;
    std::array<int, 2> m_outputKinds{};
    std::array<int, 2> m_ramps{};
    u8 m_frequencyCode = 0;
    u8 m_outputCode = 0;
    u8 m_input1Bits = 0;
    u8 m_input2Bits = 0;
    Bytes m_copy{};
};

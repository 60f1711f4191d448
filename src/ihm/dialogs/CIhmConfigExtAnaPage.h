#pragma once

// The analogue extension page of the program configuration sheet: the range of each input,
// the kind of each output (analogue with its ramp time, or PWM) and the PWM frequency. Its
// logic is CIhmConfigExtAnaModel over the first bytes of the extension's settings block.

#include "ihm/dialogs/CIhmPropertyPage.h"
#include "ihm/dialogs/logic/CIhmConfigExtAnaModel.h"

#include <array>
#include <string>

class CIhmHeldSpinBox;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

class CIhmConfigExtAnaPage : public CIhmPropertyPage
{
public:
    /// The extension's lines of its two inputs and two outputs name the groups.
    CIhmConfigExtAnaPage(const std::array<std::string, 2>& inputLines,
                         const std::array<std::string, 2>& outputLines, QWidget* parent = nullptr);

    void LoadConfig(std::span<const u8, CIhmConfigExtAnaModel::kSize> bytes);
    void StoreConfig(std::span<u8, CIhmConfigExtAnaModel::kSize> bytes)
    {
        m_model.StoreConfig(bytes);
    }

    QGroupBox* InputGroup(int input) const { return m_inputGroups[input]; }
    QGroupBox* OutputGroup(int output) const { return m_outputGroups[output]; }
    /// Input 1's radios 0-20 mA, 0-10 V; input 2's 0-20 mA, 0-10 V, PT100.
    QRadioButton* InputRadio(int input, int range) const;
    /// An output's radios, analogue then PWM.
    QRadioButton* OutputRadio(int output, int kind) const;
    CIhmHeldSpinBox* RampSpin(int output) const { return m_ramps[output]; }
    QComboBox* FrequencyList() const { return m_frequencies; }

protected:
    bool SaveData() override;

private:
    /// The ramps of the analogue outputs and the frequency when an output is PWM.
    void ApplyOutputRule();
    void ShowModel();
    bool ReadRamp(int output);

    CIhmConfigExtAnaModel m_model;
    std::array<QGroupBox*, 2> m_inputGroups{};
    std::array<QGroupBox*, 2> m_outputGroups{};
    std::array<QButtonGroup*, 2> m_inputRadios{};
    std::array<QButtonGroup*, 2> m_outputRadios{};
    std::array<QLabel*, 2> m_rampLabels{};
    std::array<CIhmHeldSpinBox*, 2> m_ramps{};
    QLabel* m_frequencyLabel = nullptr;
    QComboBox* m_frequencies = nullptr;
};

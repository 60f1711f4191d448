#pragma once

// The configuration page of the program configuration sheet: base-cycle factor, watchdog
// action, PWM frequency, front-panel restriction, macro password and the advanced options.
// Its logic is CIhmConfigProgModel; the page copies between its controls and it.

#include "ihm/dialogs/CIhmPropertyPage.h"
#include "ihm/dialogs/logic/CIhmConfigProgModel.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class CIhmConfigProgPage2 : public CIhmPropertyPage
{
public:
    explicit CIhmConfigProgPage2(const SIhmProgramSettings& settings, QWidget* parent = nullptr);

    void Store(SIhmProgramSettings& settings) const { m_model.Store(settings); }
    const CIhmConfigProgModel& Model() const { return m_model; }

    QSpinBox* CycleFactorSpin() const { return m_cycleFactor; }
    QComboBox* WatchdogCombo() const { return m_watchdog; }
    QComboBox* FilterCombo() const { return m_filter; }
    QComboBox* PwmCombo() const { return m_pwm; }
    QLabel* PwmLabel() const { return m_pwmLabel; }
    QCheckBox* FrontPanelCheck() const { return m_frontPanel; }
    QGroupBox* PasswordGroup() const { return m_passwordGroup; }
    QCheckBox* ProtectCheck() const { return m_protect; }
    QLineEdit* PasswordEdit() const { return m_password; }
    QLineEdit* ConfirmationEdit() const { return m_confirmation; }
    QPushButton* AdvancedButton() const { return m_advanced; }

    /// "Options avancées": the compile option in its dialog, kept after OK.
    void OnAdvancedOptions();

protected:
    bool SaveData() override;

private:
    CIhmConfigProgModel::SFields ReadFields() const;
    /// The first group read back after a change, its refusal shown.
    void ReadBack();
    void EnablePasswordEdits(bool protect);
    QWidget* Field(int field) const;

    CIhmConfigProgModel m_model;
    QSpinBox* m_cycleFactor;
    QLabel* m_baseCycle;
    QComboBox* m_watchdog;
    QComboBox* m_filter;
    QLabel* m_pwmLabel;
    QComboBox* m_pwm;
    QCheckBox* m_frontPanel;
    QCheckBox* m_keys;
    QGroupBox* m_passwordGroup;
    QCheckBox* m_protect;
    QLabel* m_passwordLabel;
    QLineEdit* m_password;
    QLabel* m_confirmationLabel;
    QLineEdit* m_confirmation;
    QLabel* m_hint;
    QPushButton* m_advanced;
};

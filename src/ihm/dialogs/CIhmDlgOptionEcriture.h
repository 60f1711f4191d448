#pragma once

// The write-options dialog answered before a program is written to a controller: protection
// password, save first, run or monitor after the write, set the clock, and with the
// communication module the remote station and the module's two access keys. Its logic is
// CIhmWriteOptionsLogic; the dialog copies between its controls and it.

#include "ihm/dialogs/CIhmDlgHelp.h"
#include "ihm/doc/CIhmWriteOptionsLogic.h"

class CIhmCtrlMaskEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CIhmDlgOptionEcriture : public CIhmDlgHelp
{
public:
    static constexpr u32 kHelpTopic = 10006;

    /// `options` gives the proposed values and receives the answers on OK.
    CIhmDlgOptionEcriture(SIhmWriteOptions& options, const SIhmWriteOptionsContext& context,
                          QWidget* parent = nullptr);

    /// Fills the controls (the dialog's opening).
    void OnInitDialog();
    int exec() override;
    /// OK: the check, its message and the field's focus, or the answers and the end.
    void accept() override;

    QCheckBox* ProtectCheck() const { return m_protect; }
    QLineEdit* PasswordEdit() const { return m_password; }
    QLineEdit* ConfirmationEdit() const { return m_confirmation; }
    QCheckBox* SaveCheck() const { return m_save; }
    QCheckBox* RunCheck() const { return m_run; }
    QCheckBox* MonitorCheck() const { return m_monitor; }
    QCheckBox* ClockCheck() const { return m_clock; }
    QGroupBox* ModuleGroup() const { return m_moduleGroup; }
    QComboBox* StationCombo() const { return m_station; }
    CIhmCtrlMaskEdit* MaintenanceKeyEdit() const { return m_maintenanceKey; }
    CIhmCtrlMaskEdit* RecipientsKeyEdit() const { return m_recipientsKey; }
    QPushButton* OkButton() const { return m_ok; }

private:
    /// The protection check enables the two password edits, their labels and the hint.
    void EnableProtection(bool enabled);
    CIhmWriteOptionsLogic::SFields ReadFields() const;
    void WriteFields(const CIhmWriteOptionsLogic::SFields& fields);
    QWidget* Field(int field) const;

    SIhmWriteOptions& m_options;
    CIhmWriteOptionsLogic m_logic;
    QGroupBox* m_protectionGroup;
    QCheckBox* m_protect;
    QLabel* m_passwordLabel;
    QLineEdit* m_password;
    QLabel* m_confirmationLabel;
    QLineEdit* m_confirmation;
    QLabel* m_hint;
    QCheckBox* m_save;
    QCheckBox* m_run;
    QCheckBox* m_monitor;
    QCheckBox* m_clock;
    QLabel* m_icon;
    QLabel* m_panelLine;
    QLabel* m_panelValue;
    QLabel* m_panelHint;
    QGroupBox* m_moduleGroup;
    QLabel* m_stationLabel;
    QComboBox* m_station;
    QLabel* m_recipientsKeyLabel;
    CIhmCtrlMaskEdit* m_recipientsKey;
    QLabel* m_maintenanceKeyLabel;
    CIhmCtrlMaskEdit* m_maintenanceKey;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_help;
};

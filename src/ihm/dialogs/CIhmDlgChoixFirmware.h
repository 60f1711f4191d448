#pragma once

// The firmware choice before a controller's software is updated: the operating mode (FBD or
// ladder) and one of the installed firmware files that fit the controller, newest first. Its
// logic is CIhmFirmwareChoiceLogic; the chosen file is handed over to the caller.

#include "ihm/dialogs/CIhmDlgHelp.h"
#include "ihm/doc/CIhmFirmwareChoiceLogic.h"

#include <memory>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class CIhmDlgChoixFirmware : public CIhmDlgHelp
{
public:
    explicit CIhmDlgChoixFirmware(QWidget* parent = nullptr);
    ~CIhmDlgChoixFirmware() override;

    /// Set before the dialog runs: the kind to propose (0 when unknown), whether it may
    /// change, the controller model, the controller display language (the settings' by
    /// default) and the firmware folder (the program's by default).
    void SetKind(u16 kind) { m_kind = kind; }
    void SetKindChangeAllowed(bool allowed) { m_kindChangeAllowed = allowed; }
    void SetModel(const CDevJ9* model) { m_model = model; }
    void SetLanguage(int language) { m_language = language; }
    void SetFolder(std::string folder) { m_folder = std::move(folder); }

    /// After OK: the kind chosen and the file, which the caller then owns.
    u16 GetKind() const { return m_kind; }
    std::unique_ptr<CDevBinaireCible> TakeFile() { return std::move(m_file); }

    void OnInitDialog();
    int exec() override;
    /// OK: nothing without a selected version.
    void accept() override;

    QRadioButton* FbdRadio() const { return m_fbd; }
    QRadioButton* LadderRadio() const { return m_ladder; }
    QListWidget* VersionList() const { return m_versions; }
    QPushButton* OkButton() const { return m_ok; }
    QLabel* LanguageLine() const { return m_languageLine; }

private:
    void FillVersions();
    void OnRadio(int radio);

    u16 m_kind = 0;
    bool m_kindChangeAllowed = true;
    const CDevJ9* m_model = nullptr;
    int m_language;
    std::string m_folder;
    std::unique_ptr<CIhmFirmwareChoiceLogic> m_logic;
    std::unique_ptr<CDevBinaireCible> m_file;
    QGroupBox* m_modeGroup;
    QRadioButton* m_fbd;
    QRadioButton* m_ladder;
    QLabel* m_languageLine;
    QGroupBox* m_versionGroup;
    QListWidget* m_versions;
    QLabel* m_icon;
    QLabel* m_note;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_help;
};

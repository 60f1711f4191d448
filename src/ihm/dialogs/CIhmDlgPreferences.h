#pragma once

// The preferences: the workbench's language, the controller's display language, the working
// folder, and the editors of the default project colours and of the default print header and
// footer. Its logic is CIhmPreferencesModel; the owner passes the values in and applies them.

#include "ihm/dialogs/CIhmDlgHelp.h"
#include "ihm/dialogs/logic/CIhmPreferencesModel.h"

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CIhmDlgPreferences : public CIhmDlgHelp
{
public:
    /// The folder chosen from a start folder (title, prompt); none when the user cancels.
    using FolderChooser =
        std::function<std::optional<QString>(const QString& start, QWidget* parent)>;

    explicit CIhmDlgPreferences(QWidget* parent = nullptr);

    /// Set before the dialog runs; read back after OK.
    void SetValues(const SIhmPreferences& values) { m_values = values; }
    const SIhmPreferences& GetValues() const { return m_values; }
    /// The folder whose installed files list the languages (the program folder by default).
    void SetProgramFolder(std::string folder) { m_programFolder = std::move(folder); }
    /// The active document holds a ladder program (for the default colours).
    void SetLadder(bool ladder) { m_ladder = ladder; }
    void SetFolderChooser(FolderChooser chooser) { m_chooser = std::move(chooser); }

    void OnInitDialog();
    int exec() override;
    void OnBrowse();
    void OnDefaultColours();
    void OnDefaultHeaders();
    void accept() override;

    QComboBox* UiCombo() const { return m_uiCombo; }
    QComboBox* ControllerCombo() const { return m_controllerCombo; }
    QLineEdit* FolderEdit() const { return m_folder; }
    QPushButton* BrowseButton() const { return m_browse; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    void ShowSelections();

    SIhmPreferences m_values;
    std::string m_programFolder;
    bool m_ladder = false;
    FolderChooser m_chooser;
    std::unique_ptr<CIhmPreferencesModel> m_model;
    QLabel* m_uiLabel;
    QComboBox* m_uiCombo;
    QLabel* m_controllerLabel;
    QComboBox* m_controllerCombo;
    QLabel* m_folderLabel;
    QLineEdit* m_folder;
    QPushButton* m_browse;
    QLabel* m_coloursLabel;
    QPushButton* m_colours;
    QLabel* m_headersLabel;
    QPushButton* m_headers;
    QCheckBox* m_hideBeginner;
    QCheckBox* m_compileResults;
    QCheckBox* m_startPaused;
    QCheckBox* m_refreshPeriod;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

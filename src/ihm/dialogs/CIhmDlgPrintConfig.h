#pragma once

// The print configuration of the active project: what the documentation prints and how, as one
// dialog with an FBD layout and a ladder layout (with the ladder summary options). It changes
// the document's print settings on OK, except the headers and footers and the margins, which
// their own dialogs store at once. Its logic is CIhmPrintConfigModel.

#include "ihm/dialogs/CIhmDlgHelp.h"
#include "ihm/dialogs/logic/CIhmPrintConfigModel.h"
#include "ihm/dialogs/logic/CIhmPrintEnTeteModel.h"

#include <array>
#include <functional>
#include <optional>

class CIhmPrintInfo;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QRadioButton;

class CIhmDlgPrintConfig : public CIhmDlgHelp
{
public:
    /// Margins left, top, right, bottom in hundredths of a millimetre.
    using Margins = std::array<int, 4>;
    /// The page setup on those margins: the new margins, none on Cancel.
    using PageSetup =
        std::function<std::optional<Margins>(const Margins& margins, QWidget* parent)>;
    /// The header and footer dialog on templates in the current language: true on OK.
    using HeaderEditor =
        std::function<bool(CIhmPrintEnTeteModel::Templates& templates, QWidget* parent)>;
    using FileChooser =
        std::function<std::optional<QString>(const QString& startName, QWidget* parent)>;

    CIhmDlgPrintConfig(bool ladder, bool hasCommModule, bool macrosLocked,
                       QWidget* parent = nullptr);

    /// The settings the dialog works on (must outlive it); copied into the controls.
    void SetPrintInfo(CIhmPrintInfo* info);
    /// The active document's path, for the operating-file chooser's start name.
    void SetDocumentPath(std::string path) { m_documentPath = std::move(path); }
    /// The application's printer, for the page setup.
    void SetPrinter(QPrinter* printer) { m_printer = printer; }
    void SetPageSetup(PageSetup setup) { m_pageSetup = std::move(setup); }
    void SetHeaderEditor(HeaderEditor editor) { m_headerEditor = std::move(editor); }
    void SetFileChooser(FileChooser chooser) { m_fileChooser = std::move(chooser); }

    void OnInitDialog();
    int exec() override;
    void OnProgram();
    void OnOperatingFile();
    void OnBrowse();
    void OnHeaders();
    void OnPageSetup();
    void accept() override;

    QRadioButton* ProgramToggle() const { return m_program; }
    QRadioButton* OperatingFileToggle() const { return m_operatingFile; }
    QCheckBox* EditWindowCheck() const { return m_editWindow; }
    QCheckBox* SummaryCheck() const { return m_summary; }
    QComboBox* EditSheets() const { return m_editSheets; }
    QRadioButton* EditAreaRadio(int index) const
    {
        return m_editArea.at(static_cast<std::size_t>(index));
    }
    QRadioButton* LadderAllRadio() const { return m_ladderAll; }
    QRadioButton* LadderCustomRadio() const { return m_ladderCustom; }
    QGroupBox* LadderIoGroup() const { return m_ladderGroups[0]; }
    QPlainTextEdit* OperatingFilePath() const { return m_path; }
    QPushButton* BrowseButton() const { return m_browse; }
    QPushButton* HeadersButton() const { return m_headers; }
    QPushButton* PageSetupButton() const { return m_pageSetupButton; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    SIhmPrintConfigFields ReadFields() const;
    void ShowFields(const SIhmPrintConfigFields& fields);
    void ApplyRules();
    std::optional<Margins> RunPageSetup(const Margins& margins);

    CIhmPrintConfigModel m_model;
    CIhmPrintInfo* m_info = nullptr;
    SIhmPrintConfigFields m_fields;
    std::string m_documentPath;
    QPrinter* m_printer = nullptr;
    PageSetup m_pageSetup;
    HeaderEditor m_headerEditor;
    FileChooser m_fileChooser;
    QRadioButton* m_program;
    QCheckBox* m_cover;
    QCheckBox* m_macros;
    QCheckBox* m_editWindow;
    QGroupBox* m_editAreaGroup;
    std::array<QRadioButton*, 3> m_editArea{};
    QLabel* m_editSheetsLabel;
    QComboBox* m_editSheets;
    QCheckBox* m_editBackground;
    QCheckBox* m_supervisionWindow;
    QGroupBox* m_supervisionAreaGroup;
    std::array<QRadioButton*, 3> m_supervisionArea{};
    QLabel* m_supervisionSheetsLabel;
    QComboBox* m_supervisionSheets;
    QCheckBox* m_supervisionBackground;
    QCheckBox* m_summary;
    QRadioButton* m_ladderAll;
    QRadioButton* m_ladderCustom;
    std::array<QGroupBox*, 3> m_ladderGroups{};
    std::array<std::array<QRadioButton*, 3>, 3> m_ladderChoices{};
    QRadioButton* m_operatingFile;
    QGroupBox* m_operatingFrame;
    QPlainTextEdit* m_path;
    QPushButton* m_browse;
    QPushButton* m_headers;
    QPushButton* m_pageSetupButton;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

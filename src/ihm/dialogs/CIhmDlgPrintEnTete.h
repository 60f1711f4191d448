#pragma once

// The header and footer dialog: six cells (header left, centre, right, then the footer's) of a
// document's print settings (document mode) or of the application's defaults (defaults mode),
// each text with fields or one logo. Its logic is CIhmPrintEnTeteModel; the caller converts the
// templates to the current language before and back to neutral tokens after OK.

#include "ihm/dialogs/CIhmDlgHelp.h"
#include "ihm/dialogs/logic/CIhmPrintEnTeteModel.h"

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class CIhmDlgPrintEnTete : public CIhmDlgHelp
{
public:
    using Templates = CIhmPrintEnTeteModel::Templates;
    /// The picture chosen by the user; none when they cancel.
    using ImageChooser = std::function<std::optional<QString>(QWidget* parent)>;

    CIhmDlgPrintEnTete(int mode, QWidget* parent = nullptr);

    /// Set before the dialog runs and read back after OK, in the current language's names.
    void SetTemplates(const Templates& templates) { m_templates = templates; }
    const Templates& GetTemplates() const { return m_templates; }
    /// What the document-mode reset gives (neutral tokens; the application's defaults unless
    /// set) and the folder of the defaults-mode logo (the program folder unless set).
    void SetApplicationDefaults(const Templates& defaults) { m_applicationDefaults = defaults; }
    void SetProgramFolder(std::string folder) { m_programFolder = std::move(folder); }
    void SetImageChooser(ImageChooser chooser) { m_chooser = std::move(chooser); }

    void OnInitDialog();
    int exec() override;
    void OnField(int field);
    void OnText();
    void OnLogo();
    void OnInsertImage();
    void OnRemoveImage();
    void OnReset();
    void accept() override;

    QPlainTextEdit* Cell(int cell) const { return m_cells.at(static_cast<std::size_t>(cell)); }
    QPushButton* FieldButton(int field) const
    {
        return m_fields.at(static_cast<std::size_t>(field));
    }
    QRadioButton* TextRadio() const { return m_textRadio; }
    QRadioButton* LogoRadio() const { return m_logoRadio; }
    QPushButton* InsertImageButton() const { return m_insertImage; }
    QPushButton* RemoveImageButton() const { return m_removeImage; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* ResetButton() const { return m_reset; }
    const CIhmPrintEnTeteModel& Model() const { return m_model; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int CellIndex(QObject* object) const;
    /// The cells and the buttons as the model holds them.
    void ShowModel();
    void ShowChoice();
    /// Focus to the current cell with its saved selection.
    void RestoreSelection();

    CIhmPrintEnTeteModel m_model;
    Templates m_templates;
    Templates m_applicationDefaults;
    std::string m_programFolder;
    ImageChooser m_chooser;
    bool m_showing = false;
    std::array<QPlainTextEdit*, CIhmPrintEnTeteModel::kCellCount> m_cells{};
    std::array<QPushButton*, 9> m_fields{};
    QRadioButton* m_textRadio;
    QRadioButton* m_logoRadio;
    QPushButton* m_insertImage;
    QPushButton* m_removeImage;
    QLabel* m_hint;
    QPushButton* m_ok;
    QPushButton* m_reset;
    QPushButton* m_cancel;
};

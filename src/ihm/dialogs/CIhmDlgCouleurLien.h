#pragma once

// The project-colour dialog: the eight colours of a document (document mode) or the defaults
// that new projects receive (defaults mode), each row a label, a painted swatch and "Modifier".
// Its logic is CIhmProjectColoursModel; the colour chooser can be replaced for tests.

#include "ihm/dialogs/CIhmDlgHelp.h"
#include "ihm/dialogs/logic/CIhmProjectColoursModel.h"

#include <array>
#include <functional>
#include <optional>

class IIhmProjectColourTarget;
class QGroupBox;
class QLabel;
class QPushButton;

class CIhmDlgCouleurLien : public CIhmDlgHelp
{
public:
    /// The colour chosen from the current one; none when the user cancels.
    using ColourChooser = std::function<std::optional<u32>(u32 current, QWidget* parent)>;

    /// Document mode works on `document` (which must outlive the dialog); defaults mode, with no
    /// document, on the application settings.
    CIhmDlgCouleurLien(bool ladder, IIhmProjectColourTarget* document, QWidget* parent = nullptr);

    void SetChooser(ColourChooser chooser) { m_chooser = std::move(chooser); }
    const CIhmProjectColoursModel& Model() const { return m_model; }
    /// Defaults mode: the link-in-edit colour given to ladder cells with no document open.
    u32 GetNoDocumentLadderColour() const { return m_noDocumentLadderColour; }

    void OnInitDialog();
    int exec() override;
    /// "Modifier" of a row.
    void OnModify(int row);
    void OnReset();
    void accept() override;

    QPushButton* ModifyButton(int row) const { return m_modify.at(static_cast<size_t>(row)); }
    QLabel* Swatch(int row) const { return m_swatch.at(static_cast<size_t>(row)); }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* ResetButton() const { return m_reset; }
    QGroupBox* TerminalGroup() const { return m_terminalGroup; }

private:
    void ShowSwatch(int row);

    IIhmProjectColourTarget* m_document;
    CIhmProjectColoursModel m_model;
    ColourChooser m_chooser;
    u32 m_noDocumentLadderColour = 0;
    QGroupBox* m_linkGroup;
    QGroupBox* m_simulationGroup;
    QGroupBox* m_backgroundGroup;
    QGroupBox* m_terminalGroup;
    std::array<QLabel*, CIhmProjectColoursModel::kColourCount> m_label{};
    std::array<QLabel*, CIhmProjectColoursModel::kColourCount> m_swatch{};
    std::array<QPushButton*, CIhmProjectColoursModel::kColourCount> m_modify{};
    QPushButton* m_ok;
    QPushButton* m_reset;
    QPushButton* m_cancel;
};

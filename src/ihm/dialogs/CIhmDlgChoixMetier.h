#pragma once

// The block-library list: one row per library (name, number, version, controller binaries),
// with the libraries a connected controller holds, and, when asked, ticks that choose the ones
// to act on (the chosen container changes at once). Its logic is CIhmLibraryChoiceLogic.

#include "ihm/dialogs/CIhmDlgHelp.h"
#include "ihm/doc/CIhmLibraryChoiceLogic.h"

#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QTreeWidget;

class CIhmDlgChoixMetier : public CIhmDlgHelp
{
public:
    explicit CIhmDlgChoixMetier(QWidget* parent = nullptr);
    ~CIhmDlgChoixMetier() override;

    /// Set before the dialog runs. The chosen container (may be null without check boxes) is
    /// edited by the ticks; on Cancel the caller restores it.
    void SetLibraries(std::vector<SIhmLibraryEntry> entries) { m_entries = std::move(entries); }
    void SetChosen(CBaseGestObjet* chosen) { m_chosen = chosen; }
    /// The controller's list; its software version is read from its identity unless given.
    void SetControllerList(const SListeMetiersCible* list) { m_controller = list; }
    void SetControllerSoftware(std::array<u8, 2> version) { m_software = version; }
    void SetTitle(std::string title) { m_title = std::move(title); }
    /// Empty hides the line.
    void SetInstruction(std::string text) { m_instruction = std::move(text); }
    void SetBinariesColumn(bool shown) { m_binariesColumn = shown; }
    void SetCheckBoxes(bool shown) { m_checkBoxes = shown; }

    void OnInitDialog();
    int exec() override;

    QTreeWidget* List() const { return m_list; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* RemoveButton() const { return m_remove; }
    QPushButton* OkButton() const { return m_ok; }
    QLabel* Instruction() const { return m_instructionLine; }
    /// The list's column of a data column (the check column comes first with check boxes).
    int ListColumn(int dataColumn) const { return dataColumn + (m_checkBoxes ? 1 : 0); }

private:
    void FillRows();
    void OnHeaderClicked(int column);
    void OnAddOrRemove(bool tick);
    void OnItemClicked(int row, int column);
    void UpdateButtons();

    std::vector<SIhmLibraryEntry> m_entries;
    CBaseGestObjet* m_chosen = nullptr;
    const SListeMetiersCible* m_controller = nullptr;
    std::optional<std::array<u8, 2>> m_software;
    std::string m_title;
    std::string m_instruction;
    bool m_binariesColumn = true;
    bool m_checkBoxes = true;
    std::unique_ptr<CIhmLibraryChoiceLogic> m_logic;
    QTreeWidget* m_list;
    QLabel* m_instructionLine;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_help;
};

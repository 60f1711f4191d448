#pragma once

// The block libraries whose version in the controller differs from the workbench's, before a
// program write: "Oui" (after the warning that the program is erased first) lets the write
// remove them, "Non" abandons the write.

#include "ihm/dialogs/logic/IhmDiffVersionRows.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

class CIhmDlgDiffVersion : public QDialog
{
public:
    explicit CIhmDlgDiffVersion(QWidget* parent = nullptr);

    void SetRows(std::vector<SIhmDiffVersionRow> rows) { m_rows = std::move(rows); }
    /// Fills the list; exec() calls it.
    void OnInitDialog();
    int exec() override;
    /// "Oui": message 37209; Yes ends with OK, No leaves the dialog open.
    void OnOK();

    QTreeWidget* List() const { return m_list; }
    QPushButton* YesButton() const { return m_yes; }
    QPushButton* NoButton() const { return m_no; }

private:
    std::vector<SIhmDiffVersionRow> m_rows;
    QTreeWidget* m_list;
    QPushButton* m_yes;
    QPushButton* m_no;
};

/// IDocumentTransferHost::ShowLibraryDifferences: true when the user lets the write remove
/// the libraries.
bool IhmShowLibraryDifferences(QWidget* parent,
                               const std::vector<SIhmLibraryDifference>& differences);

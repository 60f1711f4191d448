#pragma once

// The list of the function blocks that a project load had to remove, shown once the load is
// over when two or more were removed. Its content is CIhmDeletedBlocksList.

#include "ihm/dialogs/CIhmDlgHelp.h"

#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

class CIhmDlgListeFonctionSuppr : public CIhmDlgHelp
{
public:
    explicit CIhmDlgListeFonctionSuppr(QWidget* parent = nullptr);

    /// Set before the dialog runs: the entries (number, line feed, description) and whether the
    /// numbers column is shown.
    void SetLines(std::vector<std::string> lines) { m_lines = std::move(lines); }
    void SetShowNumbers(bool show) { m_showNumbers = show; }

    /// The list display of the load's report (SBaseDeletedFunctionsDisplay::showList): the
    /// dialog over the active window, run modally.
    static void ShowList(const std::vector<std::string>& entries, bool showNumbers);

    void OnInitDialog();
    int exec() override;

    QTreeWidget* List() const { return m_list; }

private:
    std::vector<std::string> m_lines;
    bool m_showNumbers = true;
    QLabel* m_heading;
    QTreeWidget* m_list;
    QPushButton* m_ok;
};

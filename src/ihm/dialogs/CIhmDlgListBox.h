#pragma once

// A titled list of text lines, shown as information (OK) or as a yes/no question: the first
// string is the title, the second the heading above the list, every further one a line of the
// list, in order.

#include "base/BaseTypes.h"
#include "ihm/dialogs/CIhmDlgHelp.h"

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

class CIhmDlgListBox : public CIhmDlgHelp
{
public:
    /// Hides the start-up window, so that the question does not open behind it.
    explicit CIhmDlgListBox(const std::vector<std::string>& strings, QWidget* parent = nullptr);

    /// The list dialog of the checks and the document (IDevListDialog::ShowList): with a
    /// question, true for Yes and false for No; without one, true however it is closed.
    static bool ShowList(QWidget* parent, const std::string& title, const std::string& text,
                         const std::vector<std::string>& items, const std::string& question);

    /// The question's text id; 0 shows OK alone. Set before the dialog is shown.
    u32 m_nQuestionId = 0;
    /// A question already in words, for callers that hold its text rather than its id; asked
    /// when no question id is set and it is not empty.
    std::string m_questionText;

    /// Fills the controls from the strings and the question (the dialog's opening).
    void OnInitDialog();
    int exec() override;

    QListWidget* List() const { return m_list; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* YesButton() const { return m_yes; }
    QPushButton* NoButton() const { return m_no; }
    QLabel* Heading() const { return m_heading; }
    QLabel* Question() const { return m_question; }

private:
    const std::vector<std::string>& m_strings;
    QListWidget* m_list;
    QLabel* m_heading;
    QLabel* m_question;
    QPushButton* m_ok;
    QPushButton* m_yes;
    QPushButton* m_no;
};

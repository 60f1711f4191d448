/*
 * Shows a list of strings under a heading, either with OK alone or with Yes and No under a
 * question. ShowList packs the title, heading and items into one vector, sets the question and
 * runs exec(), where OnInitDialog splits the vector up again and picks the set of buttons.
 */
#include "ihm/dialogs/CIhmDlgListBox.h"

#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/IhmDialogServices.h"
#include "ihm/dialogs/IhmDialogUnits.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr unsigned kTextOk = 36060;
constexpr unsigned kTextYes = 38061;
constexpr unsigned kTextNo = 38049;

} // namespace

// The strings are kept by reference, not copied, so the caller's vector must outlive the dialog.
CIhmDlgListBox::CIhmDlgListBox(const std::vector<std::string>& strings, QWidget* parent)
    : CIhmDlgHelp(parent), m_strings(strings), m_list(new QListWidget(this)),
      m_heading(new QLabel(this)), m_question(new QLabel(this)), m_ok(new QPushButton(this)),
      m_yes(new QPushButton(this)), m_no(new QPushButton(this))
{
    IhmHideSplash();
    setFixedSize(IhmDialogUnits(0, 0, 186, 216).size());
    m_list->setGeometry(IhmDialogUnits(5, 22, 174, 149));
    m_heading->setGeometry(IhmDialogUnits(5, 3, 176, 17));
    m_heading->setAlignment(Qt::AlignCenter);
    m_heading->setWordWrap(true);
    m_question->setGeometry(IhmDialogUnits(7, 176, 172, 17));
    m_question->setAlignment(Qt::AlignCenter);
    m_question->setWordWrap(true);
    // OK shares its area with the question and its buttons (184 to 204 against 176 to 211), which
    // works because OnInitDialog shows one set and hides the other.
    m_ok->setGeometry(IhmDialogUnits(68, 184, 50, 20));
    m_ok->setDefault(true);
    m_yes->setGeometry(IhmDialogUnits(22, 195, 46, 16));
    m_no->setGeometry(IhmDialogUnits(116, 195, 46, 16));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_no, &QPushButton::clicked, this, &QDialog::reject);
    SetCancelButton(m_no);
}

bool CIhmDlgListBox::ShowList(QWidget* parent, const std::string& title, const std::string& text,
                              const std::vector<std::string>& items, const std::string& question)
{
    // Declared before the dialog, so it is destroyed after it and the reference stays valid.
    std::vector<std::string> strings{title, text};
    strings.insert(strings.end(), items.begin(), items.end());
    CIhmDlgListBox dialog(strings, parent);
    dialog.m_questionText = question;
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Without a question the list only informs: however it is closed, the caller goes on.
    return accepted || question.empty();
}

void CIhmDlgListBox::OnInitDialog()
{
    m_ok->setText(IhmToQString(IhmLoadString(kTextOk)));
    m_list->clear();
    // Short input is tolerated: no string leaves title and heading unset, one sets the title
    // alone. With {title, heading, a, b} the loop starts at index 2 and adds a and b.
    if (!m_strings.empty()) {
        setWindowTitle(IhmToQString(m_strings[0]));
        if (m_strings.size() > 1) {
            m_heading->setText(IhmToQString(m_strings[1]));
            for (std::size_t i = 2; i < m_strings.size(); ++i)
                m_list->addItem(IhmToQString(m_strings[i]));
        }
    }
    const bool question = m_nQuestionId != 0 || !m_questionText.empty();
    m_ok->setVisible(!question);
    m_yes->setVisible(question);
    m_no->setVisible(question);
    m_question->setVisible(question);
    if (question) {
        m_yes->setText(IhmToQString(IhmLoadString(kTextYes)));
        m_no->setText(IhmToQString(IhmLoadString(kTextNo)));
        // The id wins when both an id and a text are set.
        m_question->setText(IhmToQString(m_nQuestionId != 0 ? IhmLoadString(m_nQuestionId) : m_questionText));
    }
}

int CIhmDlgListBox::exec()
{
    OnInitDialog();
    return CIhmDlgHelp::exec();
}

/*
 * Lays out a small fixed-size prompt for a numeric password and runs it. exec fills the texts from
 * the last result, the attempt index and the proposed value, so the owner sets those three first.
 * accept hands the typed text to the same logic class, and only a text that passes reaches m_value
 * and closes the dialog.
 */
#include "ihm/dialogs/CIhmDlgPassword.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/IhmDialogUnits.h"
#include "ihm/doc/CIhmPasswordEntryLogic.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace
{

constexpr unsigned kTextTitle = 36035;
constexpr unsigned kTextExplanation = 36036;
constexpr unsigned kTextOk = 36060;
constexpr unsigned kTextCancel = 36016;

} // namespace

CIhmDlgPassword::CIhmDlgPassword(QWidget* parent)
    : CIhmDlgHelp(parent), m_state(new QLabel(this)), m_explanation(new QLabel(this)),
      m_prompt(new QLabel(this)), m_edit(new QLineEdit(this)), m_ok(new QPushButton(this)),
      m_cancel(new QPushButton(this))
{
    setFixedSize(IhmDialogUnits(0, 0, 291, 95).size());
    m_state->setGeometry(IhmDialogUnits(7, 7, 277, 10));
    m_explanation->setGeometry(IhmDialogUnits(7, 20, 277, 10));
    m_prompt->setGeometry(IhmDialogUnits(7, 40, 277, 10));
    m_edit->setGeometry(IhmDialogUnits(7, 53, 60, 13));
    m_ok->setGeometry(IhmDialogUnits(178, 74, 50, 14));
    m_cancel->setGeometry(IhmDialogUnits(234, 74, 50, 14));
    m_edit->setEchoMode(QLineEdit::Password);
    // The pattern keeps out everything but digits, yet it also matches an empty text and sets no
    // length, so those cases are left to the check in accept.
    m_edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), m_edit));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &CIhmDlgPassword::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CIhmDlgPassword::reject);
    SetCancelButton(m_cancel);
}

void CIhmDlgPassword::OnInitDialog()
{
    const CIhmPasswordEntryLogic logic(m_lastResult, m_attemptIndex, m_value);
    setWindowTitle(IhmLoadQString(kTextTitle));
    m_explanation->setText(IhmLoadQString(kTextExplanation));
    m_ok->setText(IhmLoadQString(kTextOk));
    m_cancel->setText(IhmLoadQString(kTextCancel));
    // A zero identifier means there is no state to report, and the label is left as it was.
    if (const unsigned state = logic.GetStateTextId())
        m_state->setText(IhmLoadQString(state));
    m_prompt->setText(IhmToQString(logic.GetPrompt()));
    m_edit->setText(IhmToQString(logic.GetInitialText()));
    m_edit->setFocus();
}

int CIhmDlgPassword::exec()
{
    OnInitDialog();
    return CIhmDlgHelp::exec();
}

void CIhmDlgPassword::accept()
{
    // Built from the same members as in OnInitDialog; m_value still holds the proposed password
    // here.
    const CIhmPasswordEntryLogic logic(m_lastResult, m_attemptIndex, m_value);
    const std::string text = IhmFromQString(m_edit->text());
    const SIhmDialogCheck check = logic.Check(text);
    if (!check.Passed())
    {
        IhmMessageBox(check.message, MB_OK | check.icon);
        m_edit->setFocus();
        // With the rejected entry selected, the next digit typed replaces it.
        m_edit->selectAll();
        return;
    }
    m_value = CIhmPasswordEntryLogic::Value(text);
    CIhmDlgHelp::accept();
}

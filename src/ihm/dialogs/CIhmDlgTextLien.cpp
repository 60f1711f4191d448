/*
 * Edits one string in a single-line field. exec copies the stored text into the field, and only
 * accept copies it back, so cancelling leaves the stored text as it was. SetText must therefore
 * come before exec, since a later call does not reach the field.
 */
#include "ihm/dialogs/CIhmDlgTextLien.h"

#include "gfx/IhmQtText.h"
#include "ihm/dialogs/IhmDialogUnits.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

constexpr unsigned kTextTitle = 36007;
constexpr unsigned kTextLabel = 36008;
constexpr unsigned kTextOk = 36060;
constexpr unsigned kTextCancel = 36016;

} // namespace

CIhmDlgTextLien::CIhmDlgTextLien(QWidget* parent)
    : CIhmDlgHelp(parent), m_label(new QLabel(this)), m_edit(new QLineEdit(this)),
      m_ok(new QPushButton(this)), m_cancel(new QPushButton(this))
{
    setFixedSize(IhmDialogUnits(0, 0, 250, 46).size());
    m_label->setGeometry(IhmDialogUnits(7, 9, 70, 10));
    m_edit->setGeometry(IhmDialogUnits(78, 7, 111, 16));
    m_ok->setGeometry(IhmDialogUnits(193, 7, 50, 14));
    m_cancel->setGeometry(IhmDialogUnits(193, 25, 50, 14));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &CIhmDlgTextLien::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CIhmDlgTextLien::reject);
    SetCancelButton(m_cancel);
}

void CIhmDlgTextLien::OnInitDialog()
{
    setWindowTitle(IhmLoadQString(kTextTitle));
    m_label->setText(IhmLoadQString(kTextLabel) + " :");
    m_ok->setText(IhmLoadQString(kTextOk));
    m_cancel->setText(IhmLoadQString(kTextCancel));
    m_edit->setText(IhmToQString(m_text));
    // With the focus and everything selected, the user's first keystroke replaces the whole text.
    m_edit->setFocus();
    m_edit->selectAll();
}

int CIhmDlgTextLien::exec()
{
    OnInitDialog();
    return CIhmDlgHelp::exec();
}

void CIhmDlgTextLien::accept()
{
    // Stored before the base accept, which ends the dialog, so that the new text is in place when
    // exec returns.
    m_text = IhmFromQString(m_edit->text());
    CIhmDlgHelp::accept();
}

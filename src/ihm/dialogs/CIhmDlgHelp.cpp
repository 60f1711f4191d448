/*
 * Gives derived dialogs the application's palette, a help call by topic and a cancel flag, which
 * is never cleared once set.
 */
#include "ihm/dialogs/CIhmDlgHelp.h"

#include "ihm/dialogs/IhmDialogPalette.h"
#include "ihm/dialogs/IhmDialogServices.h"

#include <QAbstractButton>

CIhmDlgHelp::CIhmDlgHelp(QWidget* parent) : QDialog(parent)
{
    IhmApplyDialogPalette(*this);
}

void CIhmDlgHelp::SetCancelButton(QAbstractButton* button)
{
    if (button == nullptr)
        return;
    connect(button, &QAbstractButton::pressed, this, [this] { m_cancelRequested = true; });
    connect(button, &QAbstractButton::clicked, this, &CIhmDlgHelp::reject);
}

void CIhmDlgHelp::OnHelp()
{
    IhmShowHelp(m_helpTopic);
}

void CIhmDlgHelp::reject()
{
    // Escape and the window's close button come here without a button press.
    m_cancelRequested = true;
    QDialog::reject();
}

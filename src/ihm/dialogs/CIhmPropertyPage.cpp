/*
 * Decides whether a page may be left, by the page's own read-back, and leads the user back to a
 * refused control.
 */
#include "ihm/dialogs/CIhmPropertyPage.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "ihm/doc/SIhmDialogCheck.h"

#include <QAbstractSpinBox>
#include <QLineEdit>

CIhmPropertyPage::CIhmPropertyPage(unsigned captionId, QWidget* parent)
    : CIhmCtrlColorPropertyPage(captionId, parent)
{
}

bool CIhmPropertyPage::OnKillActive()
{
    // The cancel test comes first, so wrong input cannot hold a cancelled page.
    return m_cancelled || SaveData();
}

void CIhmPropertyPage::ShowRefusal(const SIhmDialogCheck& check, QWidget* field)
{
    IhmMessageBox(check.message, MB_OK | check.icon);
    // Without a field there is only the message.
    if (field == nullptr)
        return;
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        spin->selectAll();
}

/*
 * Answers the project document's questions by running Qt dialogs and turning their outcome into a
 * plain result. Most calls hand m_parent to the dialog as its owner; nothing is kept between
 * calls.
 */
#include "app/gui/CQtDocumentDialogs.h"

#include "app/gui/CQtListDialogs.h"
#include "ihm/dialogs/CIhmConfigProgSheet.h"
#include "ihm/dialogs/CIhmDlgAttenteProgress.h"
#include "ihm/dialogs/CIhmDlgOptionEcriture.h"
#include "ihm/dialogs/CIhmDlgPasswordMacro.h"

#include <QDialog>

// Does not use m_parent: CQtListDialogs finds the owner itself through IhmDialogOwner.
bool CQtDocumentDialogs::ShowList(const std::string& title, const std::string& text,
                                  const std::vector<std::string>& items,
                                  const std::string& question)
{
    CQtListDialogs lists;
    return lists.ShowList(title, text, items, question);
}

bool CQtDocumentDialogs::RunConfigurationSheet(SIhmProgramSettings& settings,
                                               EConfigurationPage page)
{
    return CIhmConfigProgSheet::Run(settings, page, m_parent);
}

// The number is written only when the dialog is accepted; after a cancel the caller's value is
// unchanged.
bool CQtDocumentDialogs::AskMacroPassword(int& number)
{
    CIhmDlgPasswordMacro dialog(m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    number = dialog.GetPassword();
    return true;
}

void CQtDocumentDialogs::WaitForTransfer(unsigned textId,
                                         const std::function<bool(int timeoutMs)>& ended)
{
    CIhmDlgAttenteProgress::WaitForOperation(m_parent, textId, ended);
}

// The text is ignored and text id 0 is passed instead. The wait reports no outcome here, so the
// answer is true every time.
bool CQtDocumentDialogs::RunCheckProgress(const std::string&,
                                          const std::function<bool(int timeoutMs)>& ended)
{
    CIhmDlgAttenteProgress::WaitForOperation(m_parent, 0, ended);
    return true;
}

bool CQtDocumentDialogs::RunWriteOptions(SIhmWriteOptions& options,
                                         const SIhmWriteOptionsContext& context)
{
    CIhmDlgOptionEcriture dialog(options, context, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

#include "ihm/dialogs/CIhmDocumentDialogs.h"

#include "ihm/dialogs/CIhmConfigProgSheet.h"
#include "ihm/dialogs/CIhmDlgAttenteProgress.h"
#include "ihm/dialogs/CIhmDlgListBox.h"
#include "ihm/dialogs/CIhmDlgOptionEcriture.h"
#include "ihm/dialogs/CIhmDlgPasswordMacro.h"
#include "platform/Event.h"

bool CIhmDocumentDialogs::ShowList(const std::string& title, const std::string& text,
                                   const std::vector<std::string>& items,
                                   const std::string& question)
{
    return CIhmDlgListBox::ShowList(m_parent, title, text, items, question);
}

CDevJ9* CIhmDocumentDialogs::ChooseController(const CDevCatalogue&)
{
    // The controller list dialog of the new-project sheet is not built yet: no choice, as
    // when the user cancels it.
    return nullptr;
}

bool CIhmDocumentDialogs::RunConfigurationSheet(SIhmProgramSettings& settings,
                                                EConfigurationPage page)
{
    return CIhmConfigProgSheet::Run(settings, page, m_parent);
}

bool CIhmDocumentDialogs::AskMacroPassword(int& number)
{
    CIhmDlgPasswordMacro dialog(m_parent);
    if (dialog.exec() != QDialog::Accepted)
    {
        return false;
    }
    number = dialog.GetPassword();
    return true;
}

CDevJ9* CIhmDocumentDialogs::RunControllerChange(const CDevCatalogue&, const CDevJ9&)
{
    // The new-project sheet in controller-change mode is not built yet: the change is
    // cancelled and the project keeps its controller.
    return nullptr;
}

void CIhmDocumentDialogs::WaitForTransfer(unsigned textId,
                                          const std::function<bool(int timeoutMs)>& ended)
{
    CIhmDlgAttenteProgress::WaitForOperation(m_parent, textId, ended);
}

bool CIhmDocumentDialogs::RunCheckProgress(const std::string&,
                                           const std::function<bool(int timeoutMs)>& ended)
{
    // The compile progress box that lets the user give the check up is not built yet: the
    // check is waited for to its end without a box.
    return ended(Event::kWaitForever);
}

bool CIhmDocumentDialogs::RunWriteOptions(SIhmWriteOptions& options,
                                          const SIhmWriteOptionsContext& context)
{
    CIhmDlgOptionEcriture dialog(options, context, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

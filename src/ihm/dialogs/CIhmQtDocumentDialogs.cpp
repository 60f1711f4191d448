/*
 * Opens the dialogs the document asks for over one parent window and hands their results back, so
 * that the document itself needs no widget code. The macro check is the one with logic of its own:
 * small adapters let the compile wait box follow a check that is known here only by its callback.
 */
#include "ihm/dialogs/CIhmQtDocumentDialogs.h"

#include "ihm/dialogs/CIhmDlgListBox.h"

#include "dev/CDevJ9.h"
#include "dll/CDllDC42.h"
#include "ihm/dialogs/CIhmConfigProgSheet.h"
#include "ihm/dialogs/CIhmDlgAnim.h"
#include "ihm/dialogs/CIhmDlgAttenteProgress.h"
#include "ihm/dialogs/CIhmDlgOptionEcriture.h"
#include "ihm/dialogs/CIhmDlgPasswordMacro.h"
#include "ihm/dialogs/IhmControllerDialogs.h"

namespace
{

/// A macro check's compile: the compiler's interrupt, the end as the document tells it.
class CCheckCompile : public IIhmCompileControl
{
public:
    // Holds a reference, not a copy: the callback must outlive this object, as it does within
    // RunCheckProgress.
    explicit CCheckCompile(const std::function<bool(int)>& ended) : m_ended(ended) {}
    void RequestInterrupt() override { g_DllCompiler.RequestInterrupt(); }
    void AnswerSlowCompile(bool goOn) override { g_DllCompiler.AnswerSlowCompile(goOn); }
    // A timeout of 0 makes this a poll, which asks for the state without waiting for the end.
    bool HasEnded() override { return m_ended(0); }

private:
    const std::function<bool(int)>& m_ended;
};

/// A macro check asks no slow-compile question, so no option changes.
class CNoOption : public IIhmCompileOptionTarget
{
public:
    void ChooseNormalCompile() override {}
    void ChooseAcceleratedCompile() override {}
};

constexpr int kAnimationDelayMs = 100;

} // namespace

bool CIhmQtDocumentDialogs::ShowList(const std::string& title, const std::string& text,
                                     const std::vector<std::string>& items,
                                     const std::string& question)
{
    return CIhmDlgListBox::ShowList(m_parent, title, text, items, question);
}

CDevJ9* CIhmQtDocumentDialogs::ChooseController(const CDevCatalogue& catalogue)
{
    return IhmChooseController(m_parent, catalogue, true);
}

bool CIhmQtDocumentDialogs::RunConfigurationSheet(SIhmProgramSettings& settings,
                                                  EConfigurationPage page)
{
    return CIhmConfigProgSheet::Run(settings, page, m_parent);
}

bool CIhmQtDocumentDialogs::AskMacroPassword(int& number)
{
    CIhmDlgPasswordMacro dialog(m_parent);
    // The caller's number keeps its old value when the dialog is not accepted.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    number = dialog.GetPassword();
    return true;
}

CDevJ9* CIhmQtDocumentDialogs::RunControllerChange(const CDevCatalogue& catalogue,
                                                   const CDevJ9& current)
{
    // release() gives up ownership, so the caller must take over the controller returned.
    return IhmRunControllerChange(m_parent, catalogue, current).release();
}

void CIhmQtDocumentDialogs::WaitForTransfer(unsigned textId,
                                            const std::function<bool(int timeoutMs)>& ended)
{
    CIhmDlgAttenteProgress::WaitForOperation(m_parent, textId, ended);
}

bool CIhmQtDocumentDialogs::RunCheckProgress(const std::string& text,
                                             const std::function<bool(int timeoutMs)>& ended)
{
    // A check that ends within the first 100 ms returns here, and no box flashes up.
    if (ended(kAnimationDelayMs))
        return true;
    // The wait refers to compile and option, and the box to the wait; declared in this order, the
    // box is destroyed first and none of them is left with a dead reference.
    CCheckCompile compile(ended);
    CNoOption option;
    CIhmCompileWait wait(compile, option);
    CIhmDlgAnim box(m_parent, true, wait);
    box.SetText(text);
    return box.exec() == QDialog::Accepted;
}

bool CIhmQtDocumentDialogs::RunWriteOptions(SIhmWriteOptions& options,
                                            const SIhmWriteOptionsContext& context)
{
    CIhmDlgOptionEcriture dialog(options, context, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

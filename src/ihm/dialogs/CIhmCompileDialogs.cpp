/*
 * Runs the progress box and the results box of a compile; both boxes exist only for the length of
 * one call, while the wait state outlives them.
 */
#include "ihm/dialogs/CIhmCompileDialogs.h"

#include "ihm/dialogs/CIhmDlgAnim.h"
#include "ihm/dialogs/CIhmDlgCompilation.h"

// Members are built in declaration order, so m_control and m_option must stay declared before
// m_wait.
CIhmCompileDialogs::CIhmCompileDialogs(CIhmProjetDoc& document, CDllDC42& compiler)
    : m_control(compiler), m_option(document), m_wait(m_control, m_option)
{
}

bool CIhmCompileDialogs::RunCompileAnimation(QWidget* parent, int style)
{
    m_wait.BeginBox();
    CIhmDlgAnim box(parent, style != 0, m_wait);
    return box.exec() == QDialog::Accepted;
}

void CIhmCompileDialogs::ShowCompilationResult(QWidget* parent, const SIhmCompileSummary& summary,
                                               bool force, bool& doNotShow)
{
    if (!force && doNotShow)
        return;
    std::string error;
    // Result 0 leaves the error text empty.
    if (summary.result != 0)
        CDllDC42::GetErrorText(summary.result, error);
    const CIhmCompilationReport report(summary, error);
    CIhmDlgCompilation dialog(report, doNotShow, parent);
    if (dialog.exec() == QDialog::Accepted)
        doNotShow = dialog.GetDoNotShow();
}

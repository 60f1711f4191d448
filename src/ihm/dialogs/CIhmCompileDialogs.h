#pragma once

// The compile dialogs of one project document, for the main window's transfer host: the
// slow-compile sink handed to the compiler, the progress box while the compiler runs, and the
// results dialog with its "do not show" setting.

#include "ihm/dialogs/logic/CIhmCompileWait.h"
#include "ihm/dialogs/logic/CIhmDllCompileControl.h"
#include "ihm/dialogs/logic/CIhmDocCompileOption.h"

class QWidget;
struct SIhmCompileSummary;

class CIhmCompileDialogs
{
public:
    CIhmCompileDialogs(CIhmProjetDoc& document, CDllDC42& compiler);

    /// IDocumentTransferHost::GetSlowCompileSink.
    IDllCompileWaitSink* GetSlowCompileSink() { return &m_wait; }
    /// IDocumentTransferHost::RunCompileAnimation: the progress box until the compile has
    /// ended; true when it ended normally, false when the user stopped it. A style other than
    /// 0 offers Cancel.
    bool RunCompileAnimation(QWidget* parent, int style);
    /// IDocumentTransferHost::ShowCompilationResult: shown when forced or while the user has
    /// not hidden it; OK keeps the box's state in `doNotShow`.
    void ShowCompilationResult(QWidget* parent, const SIhmCompileSummary& summary, bool force,
                               bool& doNotShow);

private:
    CIhmDllCompileControl m_control;
    CIhmDocCompileOption m_option;
    CIhmCompileWait m_wait;
};

/*
 * Passes slow-compile questions from the compile thread to the user-interface thread through one
 * atomic counter, which the tick drains before it looks at whether the compile has ended.
 * Cancelling only requests an interrupt and sets a flag, and the flag picks the tick's result once
 * the compiler control reports its end.
 */
#include "ihm/dialogs/logic/CIhmCompileWait.h"

void CIhmCompileWait::PostSlowCompile()
{
    m_pending.fetch_add(1);
}

CIhmCompileWait::ETick CIhmCompileWait::OnTick(IIhmCompileQuestions& questions)
{
    // Each question gets its own answer, asked while no other one is shown.
    while (m_pending.load() > 0)
    {
        // Taken off before the question is shown, so a tick that runs again meanwhile does not ask
        // the same one twice.
        m_pending.fetch_sub(1);
        Answer(questions);
    }
    if (!m_control.HasEnded())
        return ETick::kRunning;
    return m_cancelled ? ETick::kCancelled : ETick::kEnded;
}

void CIhmCompileWait::Answer(IIhmCompileQuestions& questions)
{
    int answer = questions.AskSlowCompile();
    // Declining the warning turns Yes into No, so the running compile goes on normally.
    if (answer == IIhmCompileQuestions::kYes && !questions.ConfirmAcceleratedCompile())
        answer = IIhmCompileQuestions::kNo;
    switch (answer)
    {
    case IIhmCompileQuestions::kYes:
        m_document.ChooseAcceleratedCompile();
        m_control.RequestInterrupt();
        m_cancelled = true;
        break;
    case IIhmCompileQuestions::kNo:
        m_document.ChooseNormalCompile();
        m_control.AnswerSlowCompile(true);
        break;
    default:
        m_control.RequestInterrupt();
        m_cancelled = true;
        break;
    }
}

void CIhmCompileWait::OnCancel()
{
    m_control.RequestInterrupt();
    m_cancelled = true;
}

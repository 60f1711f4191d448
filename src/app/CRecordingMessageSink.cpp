/*
 * Keeps what was shown in lists and the answers in a queue, so that a test can script a dialogue
 * and check it afterwards.
 */
#include "app/CRecordingMessageSink.h"

#include "app/IhmMessageTypes.h"

int CRecordingMessageSink::ShowMessage(const std::string& text, unsigned type)
{
    m_messages.push_back({text, type});
    if (m_answers.empty())
        return FirstButton(type);
    // Answers leave in the order they were pushed, whatever the box: a queued IDNO is returned
    // even for an OK box.
    int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void CRecordingMessageSink::ShowSplash(const std::string& text, unsigned durationMs)
{
    m_splashes.push_back({text, durationMs});
}

void CRecordingMessageSink::Clear()
{
    m_messages.clear();
    m_splashes.clear();
    // Unused answers go too, or they would reach the next boxes.
    m_answers.clear();
}

int CRecordingMessageSink::FirstButton(unsigned type)
{
    switch (type & MB_TYPEMASK)
    {
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO:
        return IDYES;
    case MB_RETRYCANCEL:
        return IDRETRY;
    default:
        return IDOK;
    }
}

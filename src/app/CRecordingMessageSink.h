#pragma once

#include "app/IMessageSink.h"

#include <deque>
#include <string>
#include <vector>

/// A message sink for tests: records every box and splash, and answers each box with the next
/// scripted answer, or with the first button of its type when none is left.
class CRecordingMessageSink : public IMessageSink
{
public:
    struct SMessage
    {
        std::string text;
        unsigned type = 0;
    };

    int ShowMessage(const std::string& text, unsigned type) override;
    void ShowSplash(const std::string& text, unsigned durationMs) override;

    /// Queues the answer of a coming box.
    void PushAnswer(int answer) { m_answers.push_back(answer); }

    const std::vector<SMessage>& GetMessages() const { return m_messages; }
    struct SSplash
    {
        std::string text;
        unsigned durationMs = 0;
    };
    const std::vector<SSplash>& GetSplashes() const { return m_splashes; }
    void Clear();

    /// The first button of a box of that type (IDOK for OK and OK/Cancel, IDYES for Yes/No...).
    static int FirstButton(unsigned type);

private:
    std::vector<SMessage> m_messages;
    std::vector<SSplash> m_splashes;
    std::deque<int> m_answers;
};

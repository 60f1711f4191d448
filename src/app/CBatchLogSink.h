#pragma once

#include "app/IMessageSink.h"

#include <string>

/// The message sink of a batch run: no box is shown, each text and a line end are appended to
/// the log file ("Erreur.txt" in the current folder), and every box is answered at once with
/// the answer that goes on without the user (No for Yes/No, Cancel otherwise). A box with the
/// error icon, a question answered that way, or a line that cannot be written counts as a
/// failure, so that the batch can end with a non-zero status.
class CBatchLogSink : public IMessageSink
{
public:
    /// The log file; a relative path is taken in the current folder at each message.
    explicit CBatchLogSink(std::string logPath = "Erreur.txt");

    int ShowMessage(const std::string& text, unsigned type) override;
    /// A transient window needs nobody to close it: nothing is logged.
    void ShowSplash(const std::string& text, unsigned durationMs) override;

    /// The answer a batch run gives to a box of that type without a user.
    static int AnswerWithoutUser(unsigned type);

    /// TRUE once a failure was logged (see the class comment).
    bool HasFailure() const { return m_failures != 0; }
    /// How many failures were logged since the last ClearFailure.
    unsigned GetFailureCount() const { return m_failures; }
    void ClearFailure() { m_failures = 0; }

    const std::string& GetLogPath() const { return m_logPath; }

private:
    bool AppendLine(const std::string& text);

    std::string m_logPath;
    unsigned m_failures = 0;
};

#pragma once

#include <string>

/// Where the program's message boxes go: a dialog in the program, the batch log, or a recording
/// in tests. Texts are Windows-1252 bytes; types and answers are those of IhmMessageTypes.h.
class IMessageSink
{
public:
    virtual ~IMessageSink() = default;

    /// Shows one message box of that type and returns the button chosen (IDOK, IDNO, ...).
    virtual int ShowMessage(const std::string& text, unsigned type) = 0;

    /// Shows a transient message window for durationMs milliseconds, then closes it.
    virtual void ShowSplash(const std::string& text, unsigned durationMs) = 0;
};

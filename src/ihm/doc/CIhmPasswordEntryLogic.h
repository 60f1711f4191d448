#pragma once

// What the controller password prompt shows and accepts: the state line after the controller's
// last answer, the prompt with the number of the attempt, and a password from 1 to 9999.

#include "base/BaseTypes.h"
#include "ihm/doc/SIhmDialogCheck.h"

#include <string>

class CIhmPasswordEntryLogic
{
public:
    /// The last answer before the first prompt.
    static constexpr int kFirstPrompt = -1;

    /// `lastResult`: the controller's last answer (kFirstPrompt, or 34 to 37 after a wrong
    /// password); `attemptIndex`: 1 to 4 for the second to the fifth attempt, any other value
    /// for the first; `value`: the password proposed, 0 for none.
    CIhmPasswordEntryLogic(int lastResult, int attemptIndex, u32 value = 0);

    /// 38027 before the first prompt, 38226 after a wrong password, 0 (the line unchanged)
    /// otherwise.
    unsigned GetStateTextId() const;
    /// 36088, followed for the attempts 1 to 4 by their suffix 38023 to 38026.
    std::string GetPrompt() const;
    /// The edit's text as the dialog opens: empty for 0.
    std::string GetInitialText() const;

    /// OK: the edit must hold a number from 1 to 9999 (the field's range message otherwise).
    SIhmDialogCheck Check(const std::string& text) const;
    /// The number Check accepted.
    static u32 Value(const std::string& text);

private:
    int m_lastResult;
    int m_attemptIndex;
    u32 m_value;
};

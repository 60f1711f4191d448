#pragma once

// What the macro password prompt checks on OK: a number from 1 to 9999 typed as exactly four
// digits ("0042" is 42; an empty field keeps the number).

#include "ihm/doc/SIhmDialogCheck.h"

#include <string>

class CIhmMacroPasswordModel
{
public:
    static constexpr int kDigits = 4;
    static constexpr int kMinimum = 1;
    static constexpr int kMaximum = 9999;

    /// The range check of the number, then the four-digit check of the text; the number changes
    /// only when both pass.
    SIhmDialogCheck Check(const std::string& text);
    int GetPassword() const { return m_password; }

private:
    int m_password = 0;
};

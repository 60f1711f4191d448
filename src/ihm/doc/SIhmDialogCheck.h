#pragma once

// The outcome of a dialog's OK check: accepted, or the message to show with its icon and the
// field that gets the focus, the dialog staying open.

#include <string>

struct SIhmDialogCheck
{
    unsigned textId = 0; ///< the message's text number; 0: accepted
    std::string message; ///< the message as shown (the text with its values)
    unsigned icon = 0;   ///< MB_ICON... of the message box
    int field = -1;      ///< the dialog's own number of the field in fault, -1 for none

    bool Passed() const { return textId == 0; }
};

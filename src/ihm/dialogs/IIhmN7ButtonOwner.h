#pragma once

// What a shaped button asks of the bar that holds it: the status-bar prompt of its command while
// the mouse is over it, the fly-by check that clears the prompt once the mouse has left, and a
// new layout of the bar when the button's size changed.

#include "base/BaseTypes.h"

#include <string>

class IIhmN7ButtonOwner
{
public:
    virtual ~IIhmN7ButtonOwner() = default;
    /// Shows the prompt of that command and stops the fly-by check.
    virtual void ShowButtonPrompt(u32 commandId) = 0;
    /// Restarts the fly-by check (200 ms), which clears the prompt.
    virtual void RestartFlyByCheck() = 0;
    virtual void LayoutItems() = 0;
    /// The tooltip of that command; empty for none.
    virtual std::string GetButtonTooltip(u32 commandId) = 0;
};

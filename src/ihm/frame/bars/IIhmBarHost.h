#pragma once

// What the bars ask of the window that hosts them: commands sent to it, the tooltip and the
// status prompt of a command, and the removal of the find marker when a bar is hidden. The main
// window implements it; tests give a fake.

#include "base/BaseTypes.h"

#include <string>

class IIhmBarHost
{
public:
    virtual ~IIhmBarHost() = default;
    /// A command of a bar's control, routed as a menu command.
    virtual void SendCommand(u32 commandId) = 0;
    /// The tooltip text of a command; empty for none.
    virtual std::string GetCommandTooltip(u32 commandId) = 0;
    /// Shows the status-bar prompt of a command; 0 clears it.
    virtual void SetStatusPrompt(u32 commandId) = 0;
    /// Hides and removes the find marker of the active program view, when there is one.
    virtual void ClearFindMarker() = 0;
};

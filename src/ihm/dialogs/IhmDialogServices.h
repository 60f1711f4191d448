#pragma once

// What the dialogs ask of the layers above them: the help viewer that the main frame registers
// and the hiding of the start-up window, so that a question never opens behind it. Until they
// are registered the help does nothing and nothing is hidden.

#include "base/BaseTypes.h"

#include <functional>

/// Opens the help at a topic; 0 opens the table of contents.
using IhmHelpService = std::function<void(u32 topic)>;
using IhmSplashHider = std::function<void()>;

void IhmSetHelpService(IhmHelpService service);
/// False when no help service is registered (the program has no main window yet).
bool IhmShowHelp(u32 topic);

void IhmSetSplashHider(IhmSplashHider hider);
void IhmHideSplash();

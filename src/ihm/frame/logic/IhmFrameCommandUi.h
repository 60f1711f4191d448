#pragma once

#include "ihm/frame/logic/SFrameSituation.h"

#include <cstdint>
#include <optional>

/// The state of the commands whose rule belongs to the main frame (modes, file, edit, tools,
/// bar toggles); no value for a command whose state its own handler decides.
std::optional<SCommandUi> IhmFrameCommandUi(uint32_t commandId, const SFrameSituation& situation);

/// A command that reaches the controller in a session of its own (read back, diagnostics,
/// controller choice...): enabled without a project, else only in a program's edition.
SCommandUi IhmOwnSessionCommandUi(const SFrameSituation& situation);

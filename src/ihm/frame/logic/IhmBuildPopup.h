#pragma once

#include "ihm/frame/logic/IhmBuildMenuBar.h"
#include "ihm/frame/logic/SMenuNode.h"

/// Builds a context pop-up of that kind for the caller's condition. A borrowed sub-menu is the
/// menu bar's own, found by its text in its menu, copied with its enable state; it is left out
/// when the bar lacks it. An unknown kind gives an empty pop-up.
SMenuNode IhmBuildPopup(uint32_t kind, uint32_t condition, const SMenuBarBuild& bar);

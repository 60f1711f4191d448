#pragma once

#include "ihm/frame/logic/SMenuNode.h"
#include "ihm/frame/logic/SMenuState.h"

#include <vector>

/// The menu bar of one situation: its menus in display order, built with their entries, and
/// whether the program may be edited (no front panel active, edition mode), which enables the
/// grid of the view menu.
struct SMenuBarBuild
{
    std::vector<SMenuNode> menus;
    bool editAllowed = false;

    /// TRUE when a menu of that sub-menu number is on the bar.
    bool Has(uint32_t subMenu) const;
};

/// Builds the menu-bar menus whose condition passes in that situation; the controller menu's
/// remote panel and function lists are grayed in the live modes.
SMenuBarBuild IhmBuildMenuBar(const SMenuState& state);

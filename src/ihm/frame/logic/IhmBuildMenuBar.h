#pragma once

#include "ihm/frame/logic/SMenuRow.h"
#include "ihm/frame/logic/SMenuState.h"

#include <vector>

/// The menu bar of one situation: its sub-menu rows in display order and whether the program
/// may be edited (no front panel active, edition mode), which enables the grid item.
struct SMenuBarBuild
{
    std::vector<SMenuRow> menus;
    bool editAllowed = false;

    /// TRUE when a menu of that sub-menu number is on the bar.
    bool Has(uint32_t subMenu) const;
};

/// Keeps the menu-bar rows whose condition passes in that situation.
SMenuBarBuild IhmBuildMenuBar(const SMenuState& state);

#pragma once

#include "ihm/frame/logic/SMenuRow.h"

#include <span>

/// Sub-menu numbers of the menu bar whose presence the frame follows.
enum EMenuBarSubMenu : uint32_t
{
    kSubMenuFile = 0,
    kSubMenuEdit = 1,
    kSubMenuMode = 2,
    kSubMenuCommModule = 5,
    kSubMenuOptions = 11,
    kSubMenuView = 12,
    kSubMenuAddressBooks = 18,
    kSubMenuTools = 19,
    kSubMenuDrawing = 25,
    kSubMenuWindow = 29,
    kSubMenuHelp = 30,
    kSubMenuController = 31,
};

/// The rows of the menu bar, sub-menus only, in display order.
std::span<const SMenuRow> IhmMenuBarRows();

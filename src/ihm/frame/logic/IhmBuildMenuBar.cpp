/*
 * Turns the menu-bar rows into a tree of menus for one situation. A row that passes the visibility
 * test is built with its entries, the controller and view menus then get their enable states
 * corrected, and the menu joins the result. The pop-up builder later copies sub-menus out of that
 * result.
 */
#include "ihm/frame/logic/IhmBuildMenuBar.h"

#include "ihm/frame/logic/IhmBuildSubMenu.h"
#include "ihm/frame/logic/IhmMenuBarTable.h"
#include "ihm/frame/logic/IhmMenuRowVisible.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr uint32_t kFrontPanelKind = 0x10000004;
constexpr uint32_t kEditionMode = 3;
constexpr uint32_t kGridText = 35085;
} // namespace

bool SMenuBarBuild::Has(uint32_t subMenu) const
{
    return std::any_of(menus.begin(), menus.end(),
                       [subMenu](const SMenuNode& menu) { return menu.id == subMenu; });
}

SMenuBarBuild IhmBuildMenuBar(const SMenuState& state)
{
    SMenuBarBuild build;
    build.editAllowed = state.objectKind != kFrontPanelKind && state.mode == kEditionMode;
    for (const SMenuRow& row : IhmMenuBarRows())
    {
        // The two drawing rows share a number but differ in language bit, 0x1000000 against
        // 0x2000000, so at most one passes.
        if (!IhmMenuRowVisible(row.mask, state))
            continue;
        SMenuNode menu = IhmBuildSubMenu(row.id, row.textId, state);
        if (row.id == kSubMenuController)
            IhmGrayControllerMenu(menu, state.mode);
        if (row.id == kSubMenuView)
            for (SMenuNode& entry : menu.children)
                if (entry.textId == kGridText)
                    entry.enabled = build.editAllowed;
        // The move empties menu, so the corrections above must come first.
        build.menus.push_back(std::move(menu));
    }
    return build;
}

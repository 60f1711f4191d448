/*
 * Builds a menu tree by recursion over the sub-menu tables, and sets the enable state of two
 * controller entries afterwards. Building leaves all entries enabled, so graying has to run on the
 * finished menu.
 */
#include "ihm/frame/logic/IhmBuildSubMenu.h"

#include "ihm/frame/logic/IhmMenuRowVisible.h"
#include "ihm/frame/logic/IhmSubMenuTables.h"

namespace
{
constexpr uint32_t kRemotePanelText = 35125;
constexpr uint32_t kFunctionListsText = 36092;
constexpr uint32_t kMonitoringMode = 1;
constexpr uint32_t kSimulationMode = 2;
} // namespace

SMenuNode IhmBuildSubMenu(uint32_t number, uint32_t textId, const SMenuState& state)
{
    SMenuNode menu{EMenuRowType::SubMenu, number, textId, true, {}};
    for (const SMenuRow& row : IhmFindSubMenu(number))
    {
        if (!IhmMenuRowVisible(row.mask, state))
            continue;
        // For a sub-menu row, id is the number of another table; a table that led back to itself
        // would recurse without end.
        if (row.type == EMenuRowType::SubMenu)
            menu.children.push_back(IhmBuildSubMenu(row.id, row.textId, state));
        else
            menu.children.push_back(SMenuNode{row.type, row.id, row.textId, true, {}});
    }
    return menu;
}

// Looks at direct children only, and writes the state both ways, so a repeated call with another
// mode enables the entries again.
void IhmGrayControllerMenu(SMenuNode& controller, uint32_t mode)
{
    const bool live = mode == kMonitoringMode || mode == kSimulationMode;
    for (SMenuNode& entry : controller.children)
        if (entry.textId == kRemotePanelText || entry.textId == kFunctionListsText)
            entry.enabled = !live;
}

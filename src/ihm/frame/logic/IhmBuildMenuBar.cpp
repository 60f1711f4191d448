#include "ihm/frame/logic/IhmBuildMenuBar.h"

#include "ihm/frame/logic/IhmMenuBarTable.h"
#include "ihm/frame/logic/IhmMenuRowVisible.h"

#include <algorithm>

namespace
{
constexpr uint32_t kFrontPanelKind = 0x10000004;
constexpr uint32_t kEditionMode = 3;
} // namespace

bool SMenuBarBuild::Has(uint32_t subMenu) const
{
    return std::any_of(menus.begin(), menus.end(),
                       [subMenu](const SMenuRow& row) { return row.id == subMenu; });
}

SMenuBarBuild IhmBuildMenuBar(const SMenuState& state)
{
    SMenuBarBuild build;
    for (const SMenuRow& row : IhmMenuBarRows())
        if (IhmMenuRowVisible(row.mask, state))
            build.menus.push_back(row);
    build.editAllowed = state.objectKind != kFrontPanelKind && state.mode == kEditionMode;
    return build;
}

#pragma once

#include "ihm/frame/logic/SMenuRow.h"

#include <vector>

/// One entry of a built menu: an item, a separator or a sub-menu with its entries.
struct SMenuNode
{
    EMenuRowType type = EMenuRowType::SubMenu;
    uint32_t id = 0;     ///< command id of an item, sub-menu number of a sub-menu
    uint32_t textId = 0; ///< numbered text, 0 for a separator
    bool enabled = true;
    std::vector<SMenuNode> children;
};

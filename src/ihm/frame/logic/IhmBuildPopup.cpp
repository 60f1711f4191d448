/*
 * Builds a context pop-up from its table rows and a menu bar that is already built. Rows are first
 * filtered by the caller's condition, then become a command, a separator or a copy of a sub-menu
 * taken from the bar. The bar must therefore be built for the current situation first, since its
 * enable states travel with the copies.
 */
#include "ihm/frame/logic/IhmBuildPopup.h"

#include "ihm/frame/logic/IhmMenuBarTable.h"
#include "ihm/frame/logic/IhmMenuRowVisible.h"
#include "ihm/frame/logic/IhmPopupTables.h"

#include <optional>

namespace
{

struct SBorrowed
{
    uint32_t code;
    uint32_t menu;   ///< sub-menu number of the menu-bar menu holding it
    uint32_t textId; ///< text it is found by
};

// Maps a borrow code to the menu that holds the sub-menu and to the text that identifies it there;
// a new code needs a row here or its pop-up rows vanish.
constexpr SBorrowed kBorrowed[] = {
    {kBorrowWiringMode, kSubMenuTools, 35100},   // "&Mode de câblage"
    {kBorrowWiringKind, kSubMenuTools, 35121},   // "&Type de câblage"
    {kBorrowOrder, kSubMenuTools, 35090},        // "&Ordre"
    {kBorrowAlign, kSubMenuTools, 35097},        // "&Aligner"
    {kBorrowSpaceOut, kSubMenuTools, 35098},     // "&Répartir"
    {kBorrowGrid, kSubMenuView, 35085},          // "&Grille"
    {kBorrowZoom, kSubMenuView, 35095},          // "&Zoom"
    {kBorrowBackground, kSubMenuOptions, 35105}, // "&Modifier le fond"
};

// Returns a copy, so the pop-up can be changed without touching the bar. Only the direct children
// of the menu are searched, not deeper levels.
std::optional<SMenuNode> FindBorrowed(uint32_t code, const SMenuBarBuild& bar)
{
    for (const SBorrowed& borrowed : kBorrowed)
    {
        if (borrowed.code != code)
            continue;
        for (const SMenuNode& menu : bar.menus)
            if (menu.id == borrowed.menu)
                for (const SMenuNode& entry : menu.children)
                    if (entry.type == EMenuRowType::SubMenu && entry.textId == borrowed.textId)
                        return entry;
    }
    return std::nullopt;
}

} // namespace

SMenuNode IhmBuildPopup(uint32_t kind, uint32_t condition, const SMenuBarBuild& bar)
{
    SMenuNode popup{EMenuRowType::SubMenu, kind, 0, true, {}};
    for (const SPopupRow& row : IhmFindPopup(kind))
    {
        // For caller condition 0x20000001, a row of 0x30000003 stays, while 0x10000001 is dropped
        // because it lacks the top bit 0x20000000.
        if (!IhmPopupRowVisible(row.condition, condition))
            continue;
        // The order of tests matters: textId is a text only when there is a command. Row (0, 4)
        // has none, so 4 is a borrow code and leads to text 35085 in the view menu.
        if (row.commandId != 0)
            popup.children.push_back(
                SMenuNode{EMenuRowType::Item, row.commandId, row.textId, true, {}});
        else if (row.textId == 0)
            popup.children.push_back(SMenuNode{EMenuRowType::Separator, 0, 0, true, {}});
        else if (std::optional<SMenuNode> borrowed = FindBorrowed(row.textId, bar))
            popup.children.push_back(std::move(*borrowed));
    }
    return popup;
}

// The context pop-ups of the program views, read off their tables by hand, with the sub-menus
// they borrow from the menu bar of the situation.
#include "ihm/frame/logic/IhmBuildPopup.h"
#include "ihm/frame/logic/IhmPopupTables.h"

#include "app/CLanguageModule.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using EDocument = SMenuState::EDocument;

constexpr uint32_t kSep = 0;
// Sets the top bit so that a sub-menu's number cannot be taken for a command id or a separator:
// Sub(15) is 0x8000000F.
constexpr uint32_t Sub(uint32_t number)
{
    return 0x80000000 | number;
}

// These situations serve twice: they choose the bar a pop-up borrows from and, in the cases below,
// vary while kind and condition stay the same.
const SMenuState kFbdEdition{EDocument::Project, 0x10000001, 3, 2, false};
const SMenuState kFbdSimulation{EDocument::Project, 0x10000001, 2, 2, false};
const SMenuState kLadderEdition{EDocument::Project, 0x10000040, 3, 1, false};
const SMenuState kLadderSupervision{EDocument::Project, 0x10000002, 3, 1, false};

std::vector<uint32_t> Entries(const SMenuNode& menu)
{
    std::vector<uint32_t> entries;
    // Flattens one level only. A borrowed sub-menu appears as its marked number, and its own
    // children need a further call.
    for (const SMenuNode& entry : menu.children)
        entries.push_back(entry.type == EMenuRowType::SubMenu ? Sub(entry.id) : entry.id);
    return entries;
}

// `kind` picks the pop-up table, `condition` filters its rows, and `situation` builds the bar that
// sub-menus are borrowed from.
struct SPopupCase
{
    const char* name;
    uint32_t kind;
    uint32_t condition;
    SMenuState situation;
    std::vector<uint32_t> entries;
};

class Popup : public ::testing::TestWithParam<SPopupCase>
{
};

TEST_P(Popup, HoldsTheRowsOfTheConditionAndTheBarsSubMenus)
{
    const SPopupCase& c = GetParam();
    // The bar is built afresh for each case, so no gray state carries over from one to another.
    EXPECT_EQ(Entries(IhmBuildPopup(c.kind, c.condition, IhmBuildMenuBar(c.situation))), c.entries);
}

// The two LadderSheet cases with condition 0x10 differ only in the situation: supervision ends
// with Sub(15) and Sub(17), while the program view ends with the separator before them, which is
// kept. For the FBD sheet, simulation loses Sub(23), an entry of the tools menu that the bar drops
// in that mode. An unknown kind gives an empty pop-up.
const SPopupCase kPopupCases[] = {
    {"LadderCellInEdition",
     19,
     0x10000001,
     kLadderEdition,
     {33083, 33084, kSep, 32834, kSep, 57634, 57635, 57637, 57632}},
    {"LadderCellLive", 19, 0x20000003, kLadderEdition, {32834, kSep, 32890, 32891, 32892, 32893}},
    {"ConditionZeroKeepsRowsOfConditionZero",
     9,
     0,
     kLadderSupervision,
     {42000, kSep, 57637, kSep, 57642, kSep, 57636, 33086}},
    {"LadderSheetOmitsWhatTheProgramViewsBarLacks",
     9,
     0x10,
     kLadderEdition,
     {42000, kSep, 57637, kSep, 57642, kSep, 57636, 33086, kSep}},
    {"LadderSheetBorrowsTheSupervisionsGridAndZoom",
     9,
     0x10,
     kLadderSupervision,
     {42000, kSep, 57637, kSep, 57642, kSep, 57636, 33086, kSep, Sub(15), Sub(17)}},
    {"FbdSheetInEdition",
     8,
     0,
     kFbdEdition,
     {57637, kSep, 57642, kSep, 57636, kSep, Sub(23), Sub(15), Sub(17)}},
    {"FbdSheetInSimulationHasNoWiringMode",
     8,
     0,
     kFbdSimulation,
     {57637, kSep, 57642, kSep, 57636, kSep, Sub(15), Sub(17)}},
    {"FbdFunction",
     7,
     0,
     kFbdEdition,
     {32834, kSep, 42000, 42002, kSep, 57634, 57635, 57632, kSep, Sub(22), 32810}},
    {"FbdLink", 3, 0, kFbdEdition, {Sub(24), kSep, 57632}},
    {"LadderLine", 21, 0x10000001, kLadderEdition, {32917, 32981}},
    {"UnknownKind", 4, 0, kFbdEdition, {}},
};

INSTANTIATE_TEST_SUITE_P(Kinds, Popup, ::testing::ValuesIn(kPopupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PopupBorrowing, KeepsTheBarsEntriesAndGrayState)
{
    const SMenuNode popup = IhmBuildPopup(8, 0, IhmBuildMenuBar(kFbdSimulation));
    // Must stop the test on a mismatch, as positions 6 and 7 are read next. The eight children are
    // three commands, three separators and two sub-menus.
    ASSERT_EQ(popup.children.size(), 8u);
    const SMenuNode& grid = popup.children[6];
    EXPECT_EQ(grid.textId, 35085u);
    EXPECT_FALSE(grid.enabled); // the bar's grid is grayed outside edition
    // The borrowed grid brings its own entries along, including the nested sub-menu 16.
    EXPECT_EQ(Entries(grid), (std::vector<uint32_t>{32780, Sub(16)}));
    const SMenuNode& zoom = popup.children[7];
    EXPECT_EQ(zoom.textId, 35095u);
    EXPECT_TRUE(zoom.enabled);
    // All seven zoom levels must come over with the borrowed menu.
    EXPECT_EQ(zoom.children.size(), 7u);
}

TEST(PopupTables, EveryItemTextIsInBothCatalogues)
{
    for (int language : {CLanguageModule::kFrench, CLanguageModule::kEnglish})
    {
        const auto table = CLanguageModule::ReadTable(
            CLanguageModule::TablePath(J9_SOURCE_DIR "/data/", language));
        ASSERT_TRUE(table) << "catalogue " << language;
        // Kinds run up to 21, the highest in the cases above. One without a table, such as 4, adds
        // no rows to check.
        for (uint32_t kind = 0; kind <= 21; ++kind)
        {
            for (const SPopupRow& row : IhmFindPopup(kind))
            {
                if (row.commandId == 0)
                    continue; // a separator or a borrowed sub-menu
                // Only presence is asked for here, and a miss does not stop the loop, so one run
                // lists all missing texts.
                EXPECT_NE(table->find(row.textId), table->end())
                    << row.textId << " in catalogue " << language;
            }
        }
    }
}

} // namespace

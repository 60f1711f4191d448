// The controller menu and its sub-menus in each situation, read off their tables by hand, and
// the texts of their rows in both catalogues.
#include "ihm/frame/logic/IhmBuildSubMenu.h"
#include "ihm/frame/logic/IhmSubMenuTables.h"

#include "app/CLanguageModule.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using EDocument = SMenuState::EDocument;

constexpr uint32_t kControllerMenu = 31;
constexpr uint32_t kControllerText = 35101;
constexpr uint32_t kFbdView = 0x10000001;
constexpr uint32_t kNoView = 0x10000000;

// An entry as the menu shows it: the command id of an item, "sub" plus the number of a
// sub-menu, 0 for a separator.
constexpr uint32_t kSep = 0;
constexpr uint32_t Sub(uint32_t number)
{
    return 0x80000000 | number;
}

std::vector<uint32_t> Entries(const SMenuNode& menu)
{
    std::vector<uint32_t> entries;
    for (const SMenuNode& entry : menu.children)
        entries.push_back(entry.type == EMenuRowType::SubMenu ? Sub(entry.id) : entry.id);
    return entries;
}

struct SControllerCase
{
    const char* name;
    SMenuState state;
    std::vector<uint32_t> entries;
};

class ControllerMenu : public ::testing::TestWithParam<SControllerCase>
{
};

TEST_P(ControllerMenu, HoldsTheEntriesOfTheSituationInOrder)
{
    const SControllerCase& c = GetParam();
    const SMenuNode menu = IhmBuildSubMenu(kControllerMenu, kControllerText, c.state);
    EXPECT_EQ(menu.textId, kControllerText);
    EXPECT_EQ(Entries(menu), c.entries);
}

const SControllerCase kControllerCases[] = {
    {"NoDocument",
     SMenuState{},
     {Sub(33), kSep, 32843, 33064, 32837, kSep, 32926, 33122, 32927, kSep, 32921, kSep, Sub(32),
      kSep, 32922, Sub(8)}},
    {"Edition",
     SMenuState{EDocument::Project, kFbdView, 3, 2, false},
     {32920, Sub(33), kSep,  32843, 32842, 32928, 33064,   32837, 32916, kSep,
      32926, 33122,   32927, kSep,  32921, kSep,  Sub(32), kSep,  32922, Sub(8)}},
    {"MonitoringKeepsTheControllerRunAndStop",
     SMenuState{EDocument::Project, kFbdView, 1, 2, false},
     {32920, Sub(33), kSep,  32843, 32842, 32928, 33064,   32837, 32916, kSep,
      32926, 33122,   32927, kSep,  32921, kSep,  Sub(32), kSep,  32922, Sub(8)}},
    {"SimulationRunsAndStopsTheSimulatedController",
     SMenuState{EDocument::Project, kFbdView, 2, 2, false},
     {32920, Sub(33), kSep,  32843, 32842, 32928, 33064,   32837, 32916, kSep,
      33122, 32982,   32986, kSep,  32921, kSep,  Sub(32), kSep,  32922, Sub(8)}},
    {"RemoteFrontPanelDocument",
     SMenuState{EDocument::FrontPanel, kNoView, 1, 2, false},
     {32926, 33122, 32927, kSep, Sub(8)}},
};

INSTANTIATE_TEST_SUITE_P(Situations, ControllerMenu, ::testing::ValuesIn(kControllerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ControllerMenu, BuildsItsSubMenusWithTheirTexts)
{
    const SMenuNode menu = IhmBuildSubMenu(kControllerMenu, kControllerText, SMenuState{});
    ASSERT_EQ(menu.children.size(), 16u);
    const SMenuNode& connection = menu.children[0];
    EXPECT_EQ(connection.textId, 35301u);
    EXPECT_EQ(Entries(connection), (std::vector<uint32_t>{33085, 32832, 32833}));
    const SMenuNode& functions = menu.children[12];
    EXPECT_EQ(functions.textId, 36092u);
    EXPECT_EQ(Entries(functions), (std::vector<uint32_t>{32841, 32838}));
    const SMenuNode& panel = menu.children[15];
    EXPECT_EQ(panel.textId, 35125u);
    EXPECT_EQ(Entries(panel), (std::vector<uint32_t>{32954, 32955}));
}

TEST(ControllerMenu, GraysTheRemotePanelAndFunctionListsInLiveModes)
{
    for (uint32_t mode : {0u, 1u, 2u, 3u})
    {
        SMenuNode menu = IhmBuildSubMenu(kControllerMenu, kControllerText,
                                         SMenuState{EDocument::Project, kFbdView, mode, 2, false});
        IhmGrayControllerMenu(menu, mode);
        const bool live = mode == 1 || mode == 2;
        for (const SMenuNode& entry : menu.children)
        {
            const bool grayable = entry.textId == 35125 || entry.textId == 36092;
            EXPECT_EQ(entry.enabled, !(grayable && live)) << entry.textId << " mode " << mode;
        }
    }
}

TEST(SubMenuTables, UnknownNumberGivesAnEmptyMenu)
{
    EXPECT_TRUE(IhmFindSubMenu(3).empty());
    EXPECT_TRUE(IhmBuildSubMenu(3, 0, SMenuState{}).children.empty());
}

TEST(SubMenuTables, CommandTextIsThatOfItsFirstItem)
{
    EXPECT_EQ(IhmGetCommandTextId(32982), 35308u);
    EXPECT_EQ(IhmGetCommandTextId(32926), 35308u);
    EXPECT_EQ(IhmGetCommandTextId(32833), 35317u);
    EXPECT_EQ(IhmGetCommandTextId(32954), 35318u);
    EXPECT_EQ(IhmGetCommandTextId(31), 0u); // a sub-menu number, not a command
    EXPECT_EQ(IhmGetCommandTextId(12345), 0u);
}

TEST(SubMenuTables, EveryRowTextIsInBothCatalogues)
{
    for (int language : {CLanguageModule::kFrench, CLanguageModule::kEnglish})
    {
        const auto table = CLanguageModule::ReadTable(
            CLanguageModule::TablePath(J9_SOURCE_DIR "/data/", language));
        ASSERT_TRUE(table) << "catalogue " << language;
        for (uint32_t number : {8u, 31u, 32u, 33u})
        {
            ASSERT_FALSE(IhmFindSubMenu(number).empty()) << number;
            for (const SMenuRow& row : IhmFindSubMenu(number))
            {
                if (row.type == EMenuRowType::Separator)
                    continue;
                const auto text = table->find(row.textId);
                ASSERT_NE(text, table->end()) << row.textId << " in catalogue " << language;
                EXPECT_FALSE(text->second.empty()) << row.textId;
            }
        }
    }
}

} // namespace

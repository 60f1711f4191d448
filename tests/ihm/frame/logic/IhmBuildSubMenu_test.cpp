// The file, edit, mode and controller menus and the controller's sub-menus in each situation, read
// off their tables by hand, and the texts of their rows in both catalogues.
#include "ihm/frame/logic/IhmBuildSubMenu.h"
#include "ihm/frame/logic/IhmSubMenuTables.h"

#include "app/CLanguageModule.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using EDocument = SMenuState::EDocument;

// Menus are looked up by number, while the title text is passed in separately by the caller.
constexpr uint32_t kControllerMenu = 31;
constexpr uint32_t kControllerText = 35101;
constexpr uint32_t kFbdView = 0x10000001;
constexpr uint32_t kNoView = 0x10000000;

// An entry as the menu shows it: the command id of an item, "sub" plus the number of a
// sub-menu, 0 for a separator.
constexpr uint32_t kSep = 0;
// The top bit keeps sub-menu numbers apart from command ids. It also keeps Sub(0) apart from a
// separator, since 0 is a valid menu number here.
constexpr uint32_t Sub(uint32_t number)
{
    return 0x80000000 | number;
}

std::vector<uint32_t> Entries(const SMenuNode& menu)
{
    std::vector<uint32_t> entries;
    // Lists direct children in menu order; what a sub-menu holds must be read with another call on
    // that entry.
    for (const SMenuNode& entry : menu.children)
        entries.push_back(entry.type == EMenuRowType::SubMenu ? Sub(entry.id) : entry.id);
    return entries;
}

// `number` picks the table and `state` decides which of its rows remain. `entries` is the full
// expected list, separators included.
struct SSubMenuCase
{
    const char* name;
    uint32_t number;
    SMenuState state;
    std::vector<uint32_t> entries;
};

class SubMenu : public ::testing::TestWithParam<SSubMenuCase>
{
};

// Checks a menu built on its own, outside the bar, so a failure here points at the sub-menu's rows
// and not at the choice of top-level menus.
TEST_P(SubMenu, HoldsTheEntriesOfTheSituationInOrder)
{
    const SSubMenuCase& c = GetParam();
    // 1234 is an arbitrary title text: it must come back unchanged, which shows that the builder
    // takes the title from its caller.
    const SMenuNode menu = IhmBuildSubMenu(c.number, 1234, c.state);
    EXPECT_EQ(menu.id, c.number);
    EXPECT_EQ(menu.textId, 1234u);
    // Separators are compared too, so a group that vanishes but leaves a doubled or stray
    // separator fails the case.
    EXPECT_EQ(Entries(menu), c.entries);
}

constexpr uint32_t kFileMenu = 0;
constexpr uint32_t kEditMenu = 1;
constexpr uint32_t kModeMenu = 2;
constexpr uint32_t kViewMenu = 12;
// This view and the supervision view are both used with language 1 and mode 3, so the view value
// alone explains the differences. The edit menu has 32917 and 32981 here but not in supervision,
// and the view menu swaps the grid, Sub(15), for 32934 and 32935.
constexpr uint32_t kLadderView = 0x10000040;
constexpr uint32_t kSupervision = 0x10000002;

// Most cases come in pairs that change one part of the state. From ControllerInEdition to
// ControllerInSimulation the mode goes from 3 to 2, and the group 32926, 33122, 32927 becomes
// 33122, 32982, 32986; the rest of the menu is the same. In the address books the last state field
// adds 33118 and 33120. For FBD tools, view 0x10004000 instead of 0x10000001 removes 42000 and
// 42002 together with one separator. When a table gains a row, each case whose state shows it
// needs the new id at its exact place.
const SSubMenuCase kSubMenuCases[] = {
    {"FileWithoutDocumentHasPreferencesOnly",
     kFileMenu,
     SMenuState{},
     {57600, 57601, kSep, 32900, kSep, 57616, kSep, 57665}},
    {"FileOfAProject",
     kFileMenu,
     SMenuState{EDocument::Project, kFbdView, 3, 2, false},
     {57600, 57601, 57602, 57603, 57604, kSep, 57607, 57609, 57606, kSep, 32898, kSep, 32915, kSep,
      32900, kSep, 57616, kSep, 57665}},
    {"FileOfARemoteFrontPanel",
     kFileMenu,
     SMenuState{EDocument::FrontPanel, kNoView, 1, 2, false},
     {57600, 57601, kSep, 57616, kSep, 57665}},
    {"EditOfFbd",
     kEditMenu,
     SMenuState{EDocument::Project, kFbdView, 3, 2, false},
     {57643, 57644, kSep, 57635, 57634, 57637, kSep, 57632, kSep, 57642, kSep, 57636, 42003}},
    {"EditOfLadderProgramView",
     kEditMenu,
     SMenuState{EDocument::Project, kLadderView, 3, 1, false},
     {57643, 57644, kSep, 57635, 57634, 57637, 32917, 32981, kSep, 57632, kSep, 57642, kSep, 57636,
      33086}},
    {"EditOfLadderSupervisionHasNoLineCommands",
     kEditMenu,
     SMenuState{EDocument::Project, kSupervision, 3, 1, false},
     {57643, 57644, kSep, 57635, 57634, 57637, kSep, 57632, kSep, 57642, kSep, 57636, 33086}},
    {"ViewWithoutDocumentHasTheBarsOnly",
     kViewMenu,
     SMenuState{},
     {59393, kSep, 32790, kSep, 59392, 32777, 32774, 32814}},
    {"ViewOfFbdProgram",
     kViewMenu,
     SMenuState{EDocument::Project, kFbdView, 3, 2, false},
     {59393, kSep, 32790, kSep, 59392, 32777, 32774, 32814, 32911, kSep, 36137, 33113, kSep,
      Sub(13), Sub(14), kSep, Sub(15), kSep, Sub(17)}},
    {"ViewOfLadderProgramHasZoomYAndSymbols",
     kViewMenu,
     SMenuState{EDocument::Project, kLadderView, 3, 1, false},
     {59393, kSep, 59392, 32777, 32774, 32814, 32911, kSep, 36137, 33113, 33114, kSep, Sub(13),
      kSep, Sub(17), kSep, 32934, 32935}},
    {"ViewOfLadderSupervisionHasTheGrid",
     kViewMenu,
     SMenuState{EDocument::Project, kSupervision, 3, 1, false},
     {59393, kSep, 59392, 32777, 32774, 32814, 32911, kSep, 36137, 33113, 33114, kSep, Sub(13),
      kSep, Sub(15), kSep, Sub(17)}},
    {"ZoomOfAProjectHasEveryLevel",
     17,
     SMenuState{EDocument::Project, kFbdView, 3, 2, false},
     {32947, 32948, 32949, 32950, 32951, 32952, 32953}},
    {"ZoomOfARemoteFrontPanelHasThreeLevels",
     17,
     SMenuState{EDocument::FrontPanel, kNoView, 1, 2, false},
     {32947, 32949, 32952}},
    {"AddressBooksWithoutExtension",
     18,
     SMenuState{EDocument::Project, kFbdView, 3, 2, false},
     {33123}},
    {"AddressBooksWithExtension",
     18,
     SMenuState{EDocument::Project, kFbdView, 3, 2, true},
     {33123, 33118, 33120}},
    {"WindowSplitsTheProgramView",
     29,
     SMenuState{EDocument::Project, kFbdView, 3, 2, false},
     {57650, 57651, 57649, 36140}},
    {"WindowOfTheSupervisionViewDoesNotSplit",
     29,
     SMenuState{EDocument::Project, kSupervision, 3, 1, false},
     {57650, 57651, 57649}},
    {"ToolsOfFbdProgram",
     19,
     SMenuState{EDocument::Project, kFbdView, 3, 2, false},
     {Sub(20), Sub(21), Sub(22), kSep, 32809, 32810, kSep, 42000, 42002, kSep, 32828, 32907, kSep,
      Sub(23), Sub(24)}},
    {"ToolsOfFbdMacroViewHaveNoMacroCommands",
     19,
     SMenuState{EDocument::Project, 0x10004000, 3, 2, false},
     {Sub(20), Sub(21), Sub(22), kSep, 32809, 32810, kSep, 32828, 32907, kSep, Sub(23), Sub(24)}},
    {"ToolsOfLadderSupervision",
     19,
     SMenuState{EDocument::Project, kSupervision, 3, 1, false},
     {Sub(20), Sub(21), Sub(22), kSep, 32809, 32810}},
    {"Drawing",
     25,
     SMenuState{EDocument::Project, kFbdView, 3, 2, false},
     {32793, 32794, 32795, 32902, 32912, kSep, 32913, Sub(26)}},
    {"SimulatedControllerWithItsLanguages",
     9,
     SMenuState{EDocument::Project, kFbdView, 2, 2, false},
     {32982, 32983, 32986, kSep, 32987, 32988, kSep, 32989, Sub(10)}},
    {"ModeInSimulation",
     kModeMenu,
     SMenuState{EDocument::Project, kFbdView, 2, 2, false},
     {32811, 32812, 32813}},
    {"ControllerWithoutDocument",
     kControllerMenu,
     SMenuState{},
     {Sub(33), kSep, 32843, 33064, 32837, kSep, 32926, 33122, 32927, kSep, 32921, kSep, Sub(32),
      kSep, 32922, Sub(8)}},
    {"ControllerInEdition",
     kControllerMenu,
     SMenuState{EDocument::Project, kFbdView, 3, 2, false},
     {32920, Sub(33), kSep,  32843, 32842, 32928, 33064,   32837, 32916, kSep,
      32926, 33122,   32927, kSep,  32921, kSep,  Sub(32), kSep,  32922, Sub(8)}},
    {"ControllerInMonitoringKeepsTheControllerRunAndStop",
     kControllerMenu,
     SMenuState{EDocument::Project, kFbdView, 1, 2, false},
     {32920, Sub(33), kSep,  32843, 32842, 32928, 33064,   32837, 32916, kSep,
      32926, 33122,   32927, kSep,  32921, kSep,  Sub(32), kSep,  32922, Sub(8)}},
    {"ControllerInSimulationRunsAndStopsTheSimulatedController",
     kControllerMenu,
     SMenuState{EDocument::Project, kFbdView, 2, 2, false},
     {32920, Sub(33), kSep,  32843, 32842, 32928, 33064,   32837, 32916, kSep,
      33122, 32982,   32986, kSep,  32921, kSep,  Sub(32), kSep,  32922, Sub(8)}},
    {"ControllerOfARemoteFrontPanel",
     kControllerMenu,
     SMenuState{EDocument::FrontPanel, kNoView, 1, 2, false},
     {32926, 33122, 32927, kSep, Sub(8)}},
};

// The case name ends up in the GoogleTest name, so it must be unique in the table and hold no
// spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Situations, SubMenu, ::testing::ValuesIn(kSubMenuCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The zoom sub-menu keeps its number 17 and its seven levels in all three views; only its title
// changes. Entries alone would not show this, as it drops titles.
TEST(ViewMenu, ZoomIsZoomYInTheLadderProgramView)
{
    const auto zoomText = [](const SMenuState& state)
    {
        const SMenuNode menu = IhmBuildSubMenu(kViewMenu, 35084, state);
        for (const SMenuNode& entry : menu.children)
            if (entry.type == EMenuRowType::SubMenu && entry.id == 17)
            {
                // An ASSERT cannot be used in this lambda, because it expands to a plain return
                // and the lambda returns a value.
                EXPECT_EQ(Entries(entry).size(), 7u);
                return entry.textId;
            }
        // No zoom entry gives 0, which matches none of the expected texts. The suffix matters:
        // both returns must have the same type for the lambda's return type to be deduced.
        return 0u;
    };
    EXPECT_EQ(zoomText(SMenuState{EDocument::Project, kLadderView, 3, 1, false}), 35140u);
    EXPECT_EQ(zoomText(SMenuState{EDocument::Project, kSupervision, 3, 1, false}), 35095u);
    EXPECT_EQ(zoomText(SMenuState{EDocument::Project, kFbdView, 3, 2, false}), 35095u);
}

// Sub-menus must arrive already filled: each checked entry needs its own title and its own
// children, not just a number.
TEST(ControllerMenu, BuildsItsSubMenusWithTheirTexts)
{
    const SMenuNode menu = IhmBuildSubMenu(kControllerMenu, kControllerText, SMenuState{});
    // Guards the fixed positions below. Without a document the menu has 16 entries, and the
    // sub-menus 33, 32 and 8 stand at 0, 12 and 15. A row added before one of them shifts these
    // positions, so the count and the indexes must change together.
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

// Graying is a separate step after building, applied here by hand to a menu built alone. The bar
// tests check the same two entries in a finished bar.
TEST(ControllerMenu, GraysTheRemotePanelAndFunctionListsInLiveModes)
{
    // Modes 0 and 3 are the counter-cases in which nothing may be grayed.
    for (uint32_t mode : {0u, 1u, 2u, 3u})
    {
        SMenuNode menu = IhmBuildSubMenu(kControllerMenu, kControllerText,
                                         SMenuState{EDocument::Project, kFbdView, mode, 2, false});
        // Changes the menu in place, which is why the menu is not const.
        IhmGrayControllerMenu(menu, mode);
        const bool live = mode == 1 || mode == 2;
        for (const SMenuNode& entry : menu.children)
        {
            const bool grayable = entry.textId == 35125 || entry.textId == 36092;
            // Every entry is checked, separators too. In mode 1 entry 35125 is grayable and live,
            // so false is expected; in mode 3 the same entry must be enabled, and an entry with
            // another text must be enabled in all four modes.
            EXPECT_EQ(entry.enabled, !(grayable && live)) << entry.textId << " mode " << mode;
        }
    }
}

// The numbering has gaps: 3 and 6 lie inside the range and 34 just past its end. All give an empty
// table.
TEST(SubMenuTables, UnknownNumberGivesAnEmptyMenu)
{
    EXPECT_TRUE(IhmFindSubMenu(3).empty());
    EXPECT_TRUE(IhmFindSubMenu(6).empty());
    EXPECT_TRUE(IhmFindSubMenu(34).empty());
    // The builder must cope with an empty table as well, returning a menu without children.
    EXPECT_TRUE(IhmBuildSubMenu(3, 0, SMenuState{}).children.empty());
}

// The lookup goes from a command id to a text number over the sub-menu tables, so it depends on
// which row comes first when a command appears more than once.
TEST(SubMenuTables, CommandTextIsThatOfItsFirstItem)
{
    EXPECT_EQ(IhmGetCommandTextId(57644), 35334u);
    EXPECT_EQ(IhmGetCommandTextId(32983), 35431u);
    EXPECT_EQ(IhmGetCommandTextId(33087), 35424u);
    EXPECT_EQ(IhmGetCommandTextId(33106), 35430u);
    EXPECT_EQ(IhmGetCommandTextId(33063), 35437u);
    EXPECT_EQ(IhmGetCommandTextId(32982), 35308u);
    // Two commands may share one text: 32982 of the simulated controller and 32926 both give
    // 35308. The text therefore cannot be used to find the command again.
    EXPECT_EQ(IhmGetCommandTextId(32926), 35308u);
    EXPECT_EQ(IhmGetCommandTextId(32833), 35317u);
    EXPECT_EQ(IhmGetCommandTextId(32954), 35318u);
    // 0 is the answer for no text. Sub-menu rows must be skipped in the search, or 31 would yield
    // the title of the controller menu.
    EXPECT_EQ(IhmGetCommandTextId(31), 0u); // a sub-menu number, not a command
    EXPECT_EQ(IhmGetCommandTextId(12345), 0u);
}

// Covers commands and sub-menu titles alike, in both languages, so a new row needs its text in
// each catalogue.
TEST(SubMenuTables, EveryRowTextIsInBothCatalogues)
{
    for (int language : {CLanguageModule::kFrench, CLanguageModule::kEnglish})
    {
        const auto table = CLanguageModule::ReadTable(
            CLanguageModule::TablePath(J9_SOURCE_DIR "/data/", language));
        ASSERT_TRUE(table) << "catalogue " << language;
        // 33 is the highest number in use here. The gaps give empty tables and pass without a
        // check, so a menu numbered above 33 is covered only if this bound is raised.
        for (uint32_t number = 0; number <= 33; ++number)
        {
            for (const SMenuRow& row : IhmFindSubMenu(number))
            {
                // A separator shows no text, so its text number is not looked up.
                if (row.type == EMenuRowType::Separator)
                    continue;
                const auto text = table->find(row.textId);
                // Ends the test on a missing text, since the iterator is dereferenced next; an
                // empty text is merely noted and the loop goes on.
                ASSERT_NE(text, table->end()) << row.textId << " in catalogue " << language;
                EXPECT_FALSE(text->second.empty()) << row.textId;
            }
        }
    }
}

// Ties the shortcut shown to the user to the redo command in both languages.
TEST(SubMenuTables, RedoTextNamesCtrlY)
{
    for (int language : {CLanguageModule::kFrench, CLanguageModule::kEnglish})
    {
        const auto table = CLanguageModule::ReadTable(
            CLanguageModule::TablePath(J9_SOURCE_DIR "/data/", language));
        ASSERT_TRUE(table);
        // `at` throws if the text is missing, which GoogleTest reports as a failure. The reference
        // points into `table` and is valid for this pass of the loop only.
        const std::string& redo = table->at(IhmGetCommandTextId(57644));
        EXPECT_NE(redo.find("Ctrl+Y"), std::string::npos) << redo;
        // Checked separately because a text naming both shortcuts would pass the line above.
        EXPECT_EQ(redo.find("Ctrl+R"), std::string::npos) << redo;
    }
}

} // namespace

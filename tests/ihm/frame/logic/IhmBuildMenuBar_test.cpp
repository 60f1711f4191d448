// The menus of the menu bar in each situation, read off the menu-bar table by hand, and the
// texts of the table in both catalogues.
#include "ihm/frame/logic/IhmBuildMenuBar.h"
#include "ihm/frame/logic/IhmMenuBarTable.h"

#include "app/CLanguageModule.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using EDocument = SMenuState::EDocument;

// Text numbers of the menus.
constexpr uint32_t F = 35092; // "&Fichier"
// The one-letter names keep each expected bar on a line or two, so a row of the case table reads
// like the bar itself.
constexpr uint32_t E = 35093; // "&Edition"
constexpr uint32_t M = 35094; // "&Mode"
constexpr uint32_t J = 35183; // "J&9MOD"
constexpr uint32_t A = 35084; // "&Affichage"
constexpr uint32_t O = 35096; // "&Outils"
constexpr uint32_t C = 35101; // "Contrôle&ur"
constexpr uint32_t P = 35104; // "O&ptions"
constexpr uint32_t I = 35188; // "Annua&ires"
constexpr uint32_t D = 35106; // "&Dessin"
constexpr uint32_t N = 35108; // "Fe&nêtre"
constexpr uint32_t H = 35091; // "&?"

// The view values share 0x10000000 and differ in their low bits; this one has no low bit set.
constexpr uint32_t kNoView = 0x10000000;
constexpr uint32_t kFbdView = 0x10000001;
constexpr uint32_t kLadderView = 0x10000040;
constexpr uint32_t kSupervision = 0x10000002;
constexpr uint32_t kFrontPanel = 0x10000004;

// One situation with the bar expected for it. `menus` lists text numbers from left to right, and
// `name` becomes part of the test's name.
struct SBarCase
{
    const char* name;
    SMenuState state;
    std::vector<uint32_t> menus;
    bool editAllowed;
};

class MenuBar : public ::testing::TestWithParam<SBarCase>
{
};

// Builds the bar once per case and compares top-level texts only; entries inside the menus are
// checked by the MenuBarEntries tests.
TEST_P(MenuBar, HoldsTheMenusOfTheSituationInOrder)
{
    const SBarCase& c = GetParam();
    const SMenuBarBuild build = IhmBuildMenuBar(c.state);
    std::vector<uint32_t> texts;
    for (const SMenuNode& menu : build.menus)
        texts.push_back(menu.textId);
    // Comparing whole vectors makes a missing, extra or misplaced menu fail alike.
    EXPECT_EQ(texts, c.menus);
    EXPECT_EQ(build.editAllowed, c.editAllowed);
}

const SBarCase kBarCases[] = {
    {"NoDocument", SMenuState{}, {F, J, A, C, I, H}, false},
    {"FbdEdition",
     SMenuState{EDocument::Project, kFbdView, 3, 2, false},
     {F, E, M, J, A, O, C, P, I, D, N, H},
     true},
    {"FbdSimulation",
     SMenuState{EDocument::Project, kFbdView, 2, 2, false},
     {F, E, M, A, C, P, N, H},
     false},
    {"FbdMonitoring",
     SMenuState{EDocument::Project, kFbdView, 1, 2, false},
     {F, E, M, A, C, P, N, H},
     false},
    {"LadderProgramViewEdition",
     SMenuState{EDocument::Project, kLadderView, 3, 1, false},
     {F, E, M, J, A, O, C, P, I, N, H},
     true},
    {"LadderSupervisionEdition",
     SMenuState{EDocument::Project, kSupervision, 3, 1, false},
     {F, E, M, J, A, O, C, P, I, D, N, H},
     true},
    {"LadderMonitoring",
     SMenuState{EDocument::Project, kLadderView, 1, 1, false},
     {F, E, M, A, C, P, N, H},
     false},
    {"RemoteFrontPanelDocument",
     SMenuState{EDocument::FrontPanel, kNoView, 1, 2, false},
     {F, A, C, H},
     false},
    {"ImportEdition",
     SMenuState{EDocument::Import, kFbdView, 3, 2, false},
     {F, E, A, O, C, P, N, H},
     true},
    {"FrontPanelViewActive",
     SMenuState{EDocument::Project, kFrontPanel, 3, 2, false},
     {F, M, J, A, O, C, P, I, D, N, H},
     false},
};

// GoogleTest needs these names to be unique and made of letters, digits and underscores, so a new
// case must keep to that.
INSTANTIATE_TEST_SUITE_P(Situations, MenuBar, ::testing::ValuesIn(kBarCases),
                         [](const auto& info) { return std::string(info.param.name); });

// `Has` must agree with the menus kept: the bar without a document has the view menu but no edit,
// tools or drawing menu, while FBD edition has all of these.
TEST(MenuBarPresence, FollowsTheMenusKept)
{
    const SMenuBarBuild none = IhmBuildMenuBar(SMenuState{});
    EXPECT_FALSE(none.Has(kSubMenuEdit));
    EXPECT_FALSE(none.Has(kSubMenuTools));
    EXPECT_FALSE(none.Has(kSubMenuDrawing));
    EXPECT_TRUE(none.Has(kSubMenuView));

    const SMenuBarBuild fbd = IhmBuildMenuBar(SMenuState{EDocument::Project, kFbdView, 3, 2});
    EXPECT_TRUE(fbd.Has(kSubMenuEdit));
    EXPECT_TRUE(fbd.Has(kSubMenuOptions));
    EXPECT_TRUE(fbd.Has(kSubMenuTools));
    EXPECT_TRUE(fbd.Has(kSubMenuDrawing));
}

/// The enable state of the first entry of that menu with that text.
bool EntryEnabled(const SMenuBarBuild& build, uint32_t subMenu, uint32_t textId)
{
    // Looks at direct children only, not at nested sub-menus.
    for (const SMenuNode& menu : build.menus)
        if (menu.id == subMenu)
            for (const SMenuNode& entry : menu.children)
                if (entry.textId == textId)
                    return entry.enabled;
    // A missing entry is reported as a failure. Returning false alone would let an EXPECT_FALSE on
    // a vanished entry pass.
    ADD_FAILURE() << "no entry " << textId << " in menu " << subMenu;
    return false;
}

TEST(MenuBarEntries, GridFollowsTheEditAllowedFlag)
{
    EXPECT_TRUE(EntryEnabled(IhmBuildMenuBar(SMenuState{EDocument::Project, kFbdView, 3, 2}),
                             kSubMenuView, 35085));
    EXPECT_FALSE(EntryEnabled(IhmBuildMenuBar(SMenuState{EDocument::Project, kFbdView, 2, 2}),
                              kSubMenuView, 35085));
    // The mode is still 3 here, but the front panel view forbids editing, so the grid must follow
    // the flag and not the mode.
    EXPECT_FALSE(EntryEnabled(IhmBuildMenuBar(SMenuState{EDocument::Project, kFrontPanel, 3, 2}),
                              kSubMenuView, 35085));
}

TEST(MenuBarEntries, LiveModesGrayTheRemotePanelAndFunctionLists)
{
    const SMenuBarBuild edition = IhmBuildMenuBar(SMenuState{EDocument::Project, kFbdView, 3, 2});
    EXPECT_TRUE(EntryEnabled(edition, kSubMenuController, 35125));
    EXPECT_TRUE(EntryEnabled(edition, kSubMenuController, 36092));
    // Modes 1 and 2 are the live ones; the streamed mode tells which pass failed.
    for (uint32_t live : {1u, 2u})
    {
        const SMenuBarBuild build =
            IhmBuildMenuBar(SMenuState{EDocument::Project, kFbdView, live, 2});
        EXPECT_FALSE(EntryEnabled(build, kSubMenuController, 35125)) << live;
        EXPECT_FALSE(EntryEnabled(build, kSubMenuController, 36092)) << live;
        // A control entry of the same menu: it stays enabled, which shows that graying does not
        // take the whole menu.
        EXPECT_TRUE(EntryEnabled(build, kSubMenuController, 35309)) << live;
    }
}

TEST(MenuBarTexts, EveryMenuTextIsInBothCatalogues)
{
    for (int language : {CLanguageModule::kFrench, CLanguageModule::kEnglish})
    {
        // J9_SOURCE_DIR must be a string literal, since it is joined to the folder name at compile
        // time.
        const auto table = CLanguageModule::ReadTable(
            CLanguageModule::TablePath(J9_SOURCE_DIR "/data/", language));
        ASSERT_TRUE(table) << "catalogue " << language;
        for (const SMenuRow& row : IhmMenuBarRows())
        {
            const auto text = table->find(row.textId);
            // Has to stop the test, because the next line dereferences the iterator. The first
            // missing text therefore hides later ones.
            ASSERT_NE(text, table->end()) << row.textId << " in catalogue " << language;
            EXPECT_FALSE(text->second.empty()) << row.textId << " in catalogue " << language;
        }
    }
}

} // namespace

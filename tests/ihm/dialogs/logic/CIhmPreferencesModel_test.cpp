// Guards the preferences' language lists: only the languages installed in the program folder
// are offered, a language passed in without its files selects nothing (workbench) or the last
// one (controller) and is kept on OK when nothing is chosen, and the lists follow each other.

#include "ihm/dialogs/logic/CIhmPreferencesModel.h"

#include "app/CAppLanguage.h"

#include "DialogTexts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{

using Model = CIhmPreferencesModel;

// Builds a throwaway program folder on disk and checks which languages the model offers from the
// files it finds there. A test constructs the model from the folder and the starting values, moves
// a selection, then reads the positions and the Result. Positions count within a list while
// results are language numbers, so the two must not be mixed up. The folder has to be filled
// before a model is constructed on it.
class PreferencesModelTest : public DialogTextsTest
{
protected:
    void SetUp() override
    {
        DialogTextsTest::SetUp();
        // g_AppLanguage is a global that outlives a test, so the names are looked up again before
        // each one.
        g_AppLanguage.FindLanguageNames();
        // The process id and the test name keep parallel runs and other tests out of this folder.
        m_folder = std::filesystem::temp_directory_path() /
                   ("j9_preferences_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder / "texts");
        // The gap at 2 makes positions and language numbers differ: position 2 holds language 3.
        for (int i : {0, 1, 3})
            std::ofstream(m_folder / "texts" / ("Texts_" + std::to_string(i) + ".ini"))
                << "[CHAINES]\n";
        // Empty files are enough, so the controller list has to go by file names and not by
        // loading a library.
        for (int i : {0, 1})
            std::ofstream(m_folder / ("J9DC44_simuFBD_" + std::to_string(i) + ".so")) << "";
        // A folder of a language's name is no installed file.
        std::filesystem::create_directories(m_folder / "texts" / "Texts_5.ini");
    }
    void TearDown() override
    {
        std::filesystem::remove_all(m_folder);
        DialogTextsTest::TearDown();
    }
    std::string Folder() const { return m_folder.string() + "/"; }

    std::filesystem::path m_folder;
};

// Keeps the list order, so comparing the result checks the sequence as well as the contents.
std::vector<int> Languages(const std::vector<Model::SItem>& items)
{
    std::vector<int> languages;
    for (const auto& item : items)
        languages.push_back(item.language);
    return languages;
}

TEST_F(PreferencesModelTest, OnlyInstalledLanguagesAreListed)
{
    const Model model(Folder(), {});
    EXPECT_EQ(Languages(model.GetUiItems()), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(Languages(model.GetControllerItems()), (std::vector<int>{0, 1}));
    // The literal is split because a hex escape takes in as many hex digits as follow it, and the
    // "a" of "ais" is one.
    EXPECT_EQ(model.GetUiItems()[0].name, "Fran\xE7"
                                          "ais");
    EXPECT_EQ(model.GetUiItems()[2].name, IhmGetLanguageName(3));
    // Without this, two empty names would pass the comparison above.
    EXPECT_FALSE(model.GetUiItems()[2].name.empty());
}

TEST_F(PreferencesModelTest, SelectionOfTheValuesPassedIn)
{
    struct Case
    {
        const char* name;
        int ui;
        int controller;
        int uiSelection;
        int controllerSelection;
        int uiAfterOk;
        int controllerAfterOk;
    };
    // Controller language 4 is not in {0, 1}, so position 1 is selected and OK stores 1: the 4 is
    // lost. Workbench language 5 gives position -1, which leaves the 5 alone.
    const Case cases[] = {
        {"both installed", 3, 0, 2, 0, 3, 0},
        {"workbench language 5 selects none and is kept", 5, 1, -1, 1, 5, 1},
        {"controller language 4 selects the last", 0, 4, 0, 1, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SIhmPreferences values;
        values.uiLanguage = c.ui;
        values.controllerLanguage = c.controller;
        // Neither list shows this value; it must come back from the constructor's values, as the
        // options given to Result are defaults.
        values.simulationLanguage = 7;
        const Model model(Folder(), values);
        EXPECT_EQ(model.GetUiSelection(), c.uiSelection);
        EXPECT_EQ(model.GetControllerSelection(), c.controllerSelection);
        const SIhmPreferences result = model.Result("/work/", {});
        EXPECT_EQ(result.uiLanguage, c.uiAfterOk);
        EXPECT_EQ(result.controllerLanguage, c.controllerAfterOk);
        EXPECT_EQ(result.simulationLanguage, 7);
        EXPECT_EQ(result.workingFolder, "/work/");
    }
}

TEST_F(PreferencesModelTest, TheListsFollowTheWorkbenchChoice)
{
    Model model(Folder(), {});
    // The position is copied, not the language; position 1 happens to be language 1 in both lists.
    model.SelectUi(1);
    EXPECT_EQ(model.GetControllerSelection(), 1);
    // The controller list has no third item: it selects nothing, and OK keeps the value.
    model.SelectUi(2);
    EXPECT_EQ(model.GetUiSelection(), 2);
    EXPECT_EQ(model.GetControllerSelection(), -1);
    SIhmPreferences options;
    options.startPaused = true;
    const SIhmPreferences result = model.Result("", options);
    EXPECT_EQ(result.uiLanguage, 3);
    EXPECT_EQ(result.controllerLanguage, 0);
    EXPECT_TRUE(result.startPaused);
    // The link runs one way: choosing a controller language leaves the workbench at position 2.
    model.SelectController(1);
    EXPECT_EQ(model.GetUiSelection(), 2);
    EXPECT_EQ(model.GetControllerSelection(), 1);
}

// Works on plain strings without the fixture, under its own suite name because GoogleTest does not
// let TEST and TEST_F share one.
TEST(PreferencesModel, BrowseStartsInTheTypedFolderElseTheCurrentOne)
{
    EXPECT_EQ(Model::BrowseStart("", "/home/user"), "/home/user");
    EXPECT_EQ(Model::BrowseStart("/data/projets/", "/home/user"), "/data/projets/");
}

} // namespace

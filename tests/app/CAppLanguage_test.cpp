// Guards the choice of languages: system locale and the "Lang" profile value give the
// user-interface language, which gives the controller language, which must always name a
// simulator build that exists (Portuguese and stray settings values included); and the
// language names and title come from the right tables.
#include "app/CAppLanguage.h"

#include "AppTestFolders.h"
#include "app/CBaseRessources.h"
#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "app/SAppSettings.h"
#include "platform/UserProfile.h"

#include <gtest/gtest.h>

namespace
{

// Fixture that gives every test its own program folder with a French and an English text table.
// The resources, the settings and the message sink are process-wide, so SetUp prepares them and
// TearDown puts them back; a new test that changes another global must restore it here as well.
class CAppLanguageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The profile is kept below the temporary folder, so writing "Lang" leaves the settings of
        // the user who runs the tests alone. AppTestFolders does not handle this folder, hence the
        // reset in TearDown.
        ProgramFolders::SetUserConfigFolder(m_folders.DataFolder() + "config/");
        // The name of language n has number 34181 + n, so 34188 to 34190 name languages 7 to 9.
        // The literal is cut after \xA7 because a hex escape takes in every hex digit that
        // follows, and the "a" of "ais" is one.
        m_folders.WriteProgramFile("texts/Texts_0.ini", "[CHAINES]\n"
                                                        "57344=Atelier J9\n"
                                                        "34181=Fran\xC3\xA7"
                                                        "ais\n"
                                                        "34182=Anglais\n"
                                                        "37117=Erreur base de registre\n"
                                                        "34188=Inconnue\n"
                                                        "34189=Inconnue\n"
                                                        "34190=Inconnue\n");
        // This table has no 57344: once the French table is gone, no table supplies a title.
        m_folders.WriteProgramFile("texts/Texts_1.ini", "[CHAINES]\n"
                                                        "34181=French\n"
                                                        "34182=English\n"
                                                        "34189=Unknown\n");
        g_Ressources.Load();
        g_AppSettings = SAppSettings();
        IhmSetMessageSink(&m_sink);
    }
    void TearDown() override
    {
        // The sink is a member of the fixture, so its address must be withdrawn before the fixture
        // is destroyed.
        IhmSetMessageSink(nullptr);
        ProgramFolders::SetUserConfigFolder("");
        g_Ressources.ResetModule();
        g_Ressources.SetLanguage(0);
        g_AppSettings = SAppSettings();
    }

    /// Runs the start-up steps of the languages with that "Lang" value (none: absent).
    CAppLanguage StartWith(int systemLanguage, const char* langValue)
    {
        // Company, product and version together select the profile; they must match those
        // CAppLanguage uses, or the value written here is not the one it reads.
        UserProfile profile(g_Ressources.GetCompanyName(), g_Ressources.GetProductName(), "2.3");
        // One test may call this several times on the same profile, so an earlier value is deleted
        // for a null langValue to mean absent.
        profile.DeleteKey("", "Lang");
        if (langValue != nullptr)
            profile.WriteString("", "Lang", langValue);
        CAppLanguage language;
        language.SetSystemLanguage(systemLanguage);
        // False reads the saved value, which overrides the system language when it is usable:
        // "fr_FR" with "2" gives 2, while "it_IT" with "abc" stays at 4.
        language.ExchangeLanguageSetting(false, 0);
        return language;
    }

    AppTestFolders m_folders;
    CRecordingMessageSink m_sink;
};

} // namespace

// Follows each case along the whole chain. "pt_BR.UTF-8" gives interface language 5 and controller
// language 5, but simulator build 1; a "Lang" of 7 keeps interface language 7 while the controller
// language already becomes 1.
TEST_F(CAppLanguageTest, SystemAndLangValueGiveTheLanguagesAndAnExistingSimulatorBuild)
{
    struct Case
    {
        const char* name;
        const char* locale;
        const char* lang; ///< null: no "Lang" value
        int ui;
        uint32_t controller;
        int simulatorBuild;
    } const cases[] = {
        {"French system", "fr_FR.UTF-8", nullptr, 0, 0, 0},
        {"German system", "de_DE", nullptr, 2, 2, 2},
        {"Spanish system", "es_ES@euro", nullptr, 3, 3, 3},
        {"Italian system", "it", nullptr, 4, 4, 4},
        {"Portuguese has no simulator build", "pt_BR.UTF-8", nullptr, 5, 5, 1},
        {"Dutch system gives English", "nl_NL.UTF-8", nullptr, 1, 1, 1},
        {"C locale gives English", "C", nullptr, 1, 1, 1},
        {"Lang overrides the system", "fr_FR", "2", 2, 2, 2},
        {"further language", "fr_FR", "7", 7, 1, 1},
        {"empty Lang", "de_DE", "", 2, 2, 2},
        {"Lang without digits", "it_IT", "abc", 4, 4, 4},
        {"huge Lang", "es_ES", "99999999999", 3, 3, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CAppLanguage language = StartWith(CAppLanguage::LanguageFromLocale(c.locale), c.lang);
        EXPECT_EQ(language.GetUiLanguage(), c.ui);
        EXPECT_EQ(g_AppSettings.controllerLanguage, c.controller);
        EXPECT_EQ(g_AppSettings.simulationLanguage, c.controller);
        EXPECT_EQ(CAppLanguage::SimulatorBuildFor(g_AppSettings.controllerLanguage),
                  c.simulatorBuild);
    }
}

// Builds exist for 0 to 4, and other values must give 1. 0xFFFFFFFF is there because it would be
// -1 in a signed comparison and pass a plain "at most 4" check.
TEST_F(CAppLanguageTest, AnyControllerLanguageFromTheSettingsNamesABuild)
{
    struct Case
    {
        uint32_t controllerLanguage;
        int build;
    } const cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3},         {4, 4},
                       {5, 1}, {6, 1}, {9, 1}, {0xFFFFFFFF, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.controllerLanguage);
        EXPECT_EQ(CAppLanguage::SimulatorBuildFor(c.controllerLanguage), c.build);
    }
}

TEST_F(CAppLanguageTest, WritingLangKeepsTheLanguagesInUse)
{
    CAppLanguage language = StartWith(0, nullptr);
    language.ExchangeLanguageSetting(true, 4);
    // Writing stores the choice for a later start; the running object stays in language 0.
    EXPECT_EQ(language.GetUiLanguage(), 0);
    EXPECT_EQ(StartWith(0, "4").GetUiLanguage(), 4);
    UserProfile profile(g_Ressources.GetCompanyName(), g_Ressources.GetProductName(), "2.3");
    EXPECT_EQ(profile.ReadString("", "Lang", ""), "4");
    EXPECT_TRUE(m_sink.GetMessages().empty());
}

TEST_F(CAppLanguageTest, RefusedLangWriteIsReported)
{
    // A plain file stands where a folder is needed, so "blocked/config/" cannot be created,
    // whatever rights the test runs with.
    AppTestFolders::WriteFile(m_folders.DataFolder() + "blocked", "a file, not a folder");
    ProgramFolders::SetUserConfigFolder(m_folders.DataFolder() + "blocked/config/");
    CAppLanguage language;
    language.ExchangeLanguageSetting(true, 3);
    // ASSERT rather than EXPECT, since the next line indexes the first message.
    ASSERT_EQ(m_sink.GetMessages().size(), 1u);
    EXPECT_EQ(m_sink.GetMessages()[0].text, "Erreur base de registre");
}

TEST_F(CAppLanguageTest, TitleComesFromTheTableElseTheProgramName)
{
    CAppLanguage french = StartWith(0, nullptr);
    french.LoadLanguageModule();
    EXPECT_EQ(french.GetTitle(), "Atelier J9");

    // With this table gone and no 57344 in the English one, the title falls back on the name of
    // the running program, so renaming the test executable means changing the expected text below.
    std::filesystem::remove(m_folders.ProgramFolder() + "texts/Texts_0.ini");
    CAppLanguage english = StartWith(1, nullptr);
    english.LoadLanguageModule();
    EXPECT_EQ(english.GetTitle(), "app_tests");
}

TEST_F(CAppLanguageTest, FurtherLanguagesAreNamedByTheirOwnFiles)
{
    m_folders.WriteProgramFile("texts/Texts_8.ini", "[CHAINES]\n34189=Nederlands\n");
    // Language 9 has a table but no 34190 in it, so its name has to come from Lang_9.ini.
    m_folders.WriteProgramFile("texts/Texts_9.ini", "[CHAINES]\n1=sans nom\n");
    m_folders.WriteProgramFile("Lang_9.ini", "[CHAINES]\n34190=Svenska\n");

    CAppLanguage french = StartWith(0, nullptr);
    french.LoadLanguageModule();
    french.FindLanguageNames();
    // The table holds the name in UTF-8 (C3 A7); it comes out in Windows-1252 (E7).
    EXPECT_EQ(french.GetLanguageName(0), "Fran\xE7"
                                         "ais");
    EXPECT_EQ(french.GetLanguageName(1), "Anglais");
    // Language 7 has no file of its own, so it keeps the current table's text 34188.
    EXPECT_EQ(french.GetLanguageName(7), "Inconnue");
    EXPECT_EQ(french.GetLanguageName(8), "Nederlands");
    EXPECT_EQ(french.GetLanguageName(9), "Svenska");
    EXPECT_EQ(french.GetLanguageName(10), "");

    // In language 8 itself, its name is the current text.
    CAppLanguage dutch = StartWith(0, "8");
    dutch.LoadLanguageModule();
    dutch.FindLanguageNames();
    EXPECT_EQ(dutch.GetLanguageName(8), "Nederlands");
    // Texts_8.ini lacks 34182, and the English table is asked before the French one: "English",
    // not "Anglais".
    EXPECT_EQ(dutch.GetLanguageName(1), "English");
}

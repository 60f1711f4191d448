// Guards where a numbered text or picture comes from: the language file's escapes and absent
// marker, the fallback through the text tables, the order of the picture folders, the
// branding names with their defaults, and a text looked up while another thread changes the
// language.
#include "app/CBaseRessources.h"

#include "AppTestFolders.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace
{

// Fixture whose two tables overlap on purpose in a single number: 100 is in both, 101 and 102 are
// in French alone, 103 in English alone. The text returned therefore tells which table answered.
// Tests create their own CBaseRessources, so no global needs restoring beyond the folders.
class CBaseRessourcesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // In text 102 the doubled backslash puts a backslash and an "n" in the file, not a line
        // end, which leaves the escape for LoadString to replace.
        m_folders.WriteProgramFile("texts/Texts_0.ini", "[CHAINES]\n"
                                                        "100=texte français\n"
                                                        "101=seulement en français\n"
                                                        "102=Ligne 1\\nLigne 2\n");
        m_folders.WriteProgramFile("texts/Texts_1.ini", "[CHAINES]\n"
                                                        "100=English text\n"
                                                        "103=only in English\n");
    }

    AppTestFolders m_folders;
};

} // namespace

// One language file holds a value for each rule, and the cases then read them back by number.
// Numbers 101, 102 and 999 are left out of it on purpose, to reach the table or nothing at all.
TEST_F(CBaseRessourcesTest, LanguageFileValuesFollowTheEscapeAndAbsentRules)
{
    const std::string longText(200, 'L');
    // The section is in lower case here and in capitals in the other tests, so its name must match
    // without regard to case. Value 100 is the absent marker, ten X. Values 8 and 9 put UTF-8 and
    // Windows-1252 in the same file, so the encoding has to be judged value by value.
    m_folders.WriteProgramFile("Lang_0.ini", "[chaines]\n"
                                             "1=a\\nb\n"
                                             "2=a\\Nb\n"
                                             "3=a\\tb\\Tc\n"
                                             "4=a\\\\b\n"
                                             "5=a\\xb\n"
                                             "6=fin\\\n"
                                             "100=XXXXXXXXXX\n"
                                             "7=" +
                                                 longText +
                                                 "\n"
                                                 "8=\xC3\xA9t\xC3\xA9\n"
                                                 "9=\xE9t\xE9\n");
    CBaseRessources resources;
    resources.Load();
    resources.SetLanguage(0);
    // The module brings the text tables; Lang_0.ini follows from the language number set just
    // before. Both are needed, as a value missing from the file is looked up in the tables.
    resources.SetModule(CLanguageModule::Load(m_folders.ProgramFolder(), 0));

    struct Case
    {
        const char* name;
        uint32_t id;
        std::string expected;
    } const cases[] = {
        {"backslash n is a line feed", 1, "a\nb"},
        {"backslash N is a line feed", 2, "a\nb"},
        {"backslash t and T are tabs", 3, "a\tb\tc"},
        {"two backslashes give one", 4, "a\\b"},
        {"backslash x gives a backslash, x dropped", 5, "a\\b"},
        {"a backslash at the very end stays", 6, "fin\\"},
        {"the absent marker gives the table text", 100,
         "texte fran\xE7"
         "ais"},
        {"a key the file lacks gives the table text", 101,
         "seulement en fran\xE7"
         "ais"},
        {"a text longer than 80 characters is whole", 7, longText},
        {"a UTF-8 value becomes Windows-1252", 8, "\xE9t\xE9"},
        {"a Windows-1252 value stays as it is", 9, "\xE9t\xE9"},
        {"table escapes are replaced too", 102, "Ligne 1\nLigne 2"},
        {"a number nobody has gives an empty text", 999, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(resources.LoadString(c.id), c.expected);
    }
}

// Lang_0.ini does not exist at first, then is created, edited and deleted, with no reload call in
// between. Each LoadString must notice the change by itself, including the return to the table
// text after the deletion.
TEST_F(CBaseRessourcesTest, AnEditedLanguageFileTakesEffectAtOnce)
{
    CBaseRessources resources;
    resources.Load();
    resources.SetLanguage(0);
    resources.SetModule(CLanguageModule::Load(m_folders.ProgramFolder(), 0));
    EXPECT_EQ(resources.LoadString(101), "seulement en fran\xE7"
                                         "ais");
    m_folders.WriteProgramFile("Lang_0.ini", "[CHAINES]\n101=traduit\n");
    EXPECT_EQ(resources.LoadString(101), "traduit");
    // The new text is longer than the last, so the file size differs even if both writes get the
    // same file time.
    m_folders.WriteProgramFile("Lang_0.ini", "[CHAINES]\n101=traduit encore\n");
    EXPECT_EQ(resources.LoadString(101), "traduit encore");
    std::filesystem::remove(m_folders.ProgramFolder() + "Lang_0.ini");
    EXPECT_EQ(resources.LoadString(101), "seulement en fran\xE7"
                                         "ais");
}

// A drawing pass checks the language file once: an edit made during the pass shows from the
// first text after it, a language changed during the pass shows at once, and another thread
// keeps checking the file at every text.
TEST_F(CBaseRessourcesTest, ADrawingPassChecksTheLanguageFileOnceForItsThread)
{
    m_folders.WriteProgramFile("Lang_0.ini", "[CHAINES]\n101=avant\n");
    m_folders.WriteProgramFile("Lang_12.ini", "[CHAINES]\n101=du fichier 12\n");
    CBaseRessources resources;
    resources.Load();
    resources.SetLanguage(0);
    resources.SetModule(CLanguageModule::Load(m_folders.ProgramFolder(), 0));
    {
        // The pass lasts as long as this object: it ends at the closing brace, and the lookup
        // after the block sees the edit.
        const CBaseRessources::CLanguageFileCheckOnce pass;
        EXPECT_EQ(resources.LoadString(101), "avant");
        m_folders.WriteProgramFile("Lang_0.ini", "[CHAINES]\n101=pendant, plus long\n");
        EXPECT_EQ(resources.LoadString(101), "avant");
        std::string onAnotherThread;
        // Joined at once, so the string is complete before it is compared and the other thread's
        // lookup falls inside this pass.
        std::thread([&] { onAnotherThread = resources.LoadString(101); }).join();
        EXPECT_EQ(onAnotherThread, "pendant, plus long");
        {
            // Passes nest, and the end of the inner one must not end the outer one. If it did, the
            // lookup after this block would already give "pendant, plus long".
            const CBaseRessources::CLanguageFileCheckOnce nested;
            EXPECT_EQ(resources.LoadString(101), "avant");
        }
        EXPECT_EQ(resources.LoadString(101), "avant");
        // No new module is set, yet the text changes: the language file goes with the language
        // number. The pass holds back checks for edits, not a change of language.
        resources.SetLanguage(12);
        EXPECT_EQ(resources.LoadString(101), "du fichier 12");
        resources.SetLanguage(0);
    }
    EXPECT_EQ(resources.LoadString(101), "pendant, plus long");
}

// One thread looks up text 101 without pause while the main thread switches between languages 0
// and 12. Each text must come whole from one of the two files; an empty text, a mixture or the
// French table's text counts as stray.
TEST_F(CBaseRessourcesTest, TextsLookedUpOnAnotherThreadWhileTheLanguageChanges)
{
    m_folders.WriteProgramFile("Lang_0.ini", "[CHAINES]\n101=du fichier 0\n");
    m_folders.WriteProgramFile("Lang_12.ini", "[CHAINES]\n101=du fichier 12\n");
    CBaseRessources resources;
    resources.Load();
    resources.SetLanguage(0);
    resources.SetModule(CLanguageModule::Load(m_folders.ProgramFolder(), 0));

    std::atomic<bool> stop{false};
    // Stray texts are counted in the thread and checked once after the join, which gives one
    // failure instead of a flood.
    std::atomic<int> strayTexts{0};
    std::thread reader(
        [&]
        {
            while (!stop.load())
            {
                const std::string text = resources.LoadString(101);
                if (text != "du fichier 0" && text != "du fichier 12")
                    ++strayTexts;
            }
        });
    // Even rounds set 12 and odd ones 0. The last round is 1999, so the language ends at 0, which
    // the final checks rely on; an odd number of rounds would end at 12.
    for (int i = 0; i < 2000; ++i)
        resources.SetLanguage(i % 2 == 0 ? 12 : 0);
    // The reader uses the locals by reference, so it must be stopped and joined before they go out
    // of scope.
    stop.store(true);
    reader.join();
    EXPECT_EQ(strayTexts.load(), 0);
    EXPECT_EQ(resources.GetLanguage(), 0);
    EXPECT_EQ(resources.LoadString(101), "du fichier 0");
}

TEST_F(CBaseRessourcesTest, TablesFallBackOnEnglishThenFrench)
{
    // There is no Texts_2.ini, yet Load still gives a usable module, whose texts come from the
    // other tables.
    CLanguageModule german = CLanguageModule::Load(m_folders.ProgramFolder(), 2);
    EXPECT_FALSE(german.HasOwnTable());
    // Number 100 is in both tables, so this shows that English is asked before French.
    EXPECT_EQ(german.Find(100), "English text");
    EXPECT_EQ(german.Find(101), "seulement en fran\xE7"
                                "ais");

    CLanguageModule english = CLanguageModule::Load(m_folders.ProgramFolder(), 1);
    EXPECT_TRUE(english.HasOwnTable());
    EXPECT_EQ(english.Find(101), "seulement en fran\xE7"
                                 "ais");
    // FindOwn stays within the language's own table, where Find went on to the French one for the
    // same number.
    EXPECT_EQ(english.FindOwn(101), std::nullopt);

    CLanguageModule french = CLanguageModule::Load(m_folders.ProgramFolder(), 0);
    EXPECT_EQ(french.Find(100), "texte fran\xE7"
                                "ais");
    // The fallback works the other way too: French lacks 103 and gets it from English.
    EXPECT_EQ(french.Find(103), "only in English");
}

// The file contents do not matter here, as the finders return paths. File names are the number
// padded to four digits, so 846 is looked up as 0846. That picture is in both the common and the
// German folder, to show that the common one wins.
TEST_F(CBaseRessourcesTest, PicturesComeFromTheCommonFolderThenTheLanguageThenTheBuiltIns)
{
    m_folders.WriteProgramFile("Images/Images_Lang_ALL/0846.bmp", "common");
    m_folders.WriteProgramFile("Images/Images_Lang_2/0846.bmp", "german");
    // The extension is in capitals: the name must be matched without regard to case, and the path
    // returned must carry the spelling on disk, or it would not open on a case-sensitive file
    // system.
    m_folders.WriteProgramFile("Images/Images_Lang_2/0847.BMP", "german only");
    m_folders.WriteProgramFile("Images/Images_Lang_2/0848.ico", "german icon");
    m_folders.WriteProgramFile("Images/Images_Lang_ALL/0849.avi", "common animation");
    m_folders.WriteProgramFile("pictures/0847.bmp", "built-in");
    m_folders.WriteProgramFile("pictures/0848.ico", "built-in icon");
    const std::string program = m_folders.ProgramFolder();

    struct Case
    {
        const char* name;
        int language;
        // Pointer to the finder under test, so that bitmaps, icons and animations share one table
        // of cases.
        std::optional<std::string> (CBaseRessources::*find)(uint32_t) const;
        uint32_t id;
        std::optional<std::string> expected;
    } const cases[] = {
        {"common before language", 2, &CBaseRessources::FindBitmapFile, 846,
         program + "Images/Images_Lang_ALL/0846.bmp"},
        {"common in every language", 0, &CBaseRessources::FindBitmapFile, 846,
         program + "Images/Images_Lang_ALL/0846.bmp"},
        {"language folder, name found without regard to case", 2, &CBaseRessources::FindBitmapFile,
         847, program + "Images/Images_Lang_2/0847.BMP"},
        {"another language falls to the built-in", 0, &CBaseRessources::FindBitmapFile, 847,
         program + "pictures/0847.bmp"},
        {"icons follow the same order", 2, &CBaseRessources::FindIconFile, 848,
         program + "Images/Images_Lang_2/0848.ico"},
        {"built-in icon", 4, &CBaseRessources::FindIconFile, 848, program + "pictures/0848.ico"},
        {"animation", 1, &CBaseRessources::FindAnimationFile, 849,
         program + "Images/Images_Lang_ALL/0849.avi"},
        {"none anywhere", 2, &CBaseRessources::FindBitmapFile, 850, std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CBaseRessources resources;
        resources.Load();
        // The language number alone selects the picture folder; no language module is set in this
        // test.
        resources.SetLanguage(c.language);
        EXPECT_TRUE(resources.HasImageFolder());
        EXPECT_EQ((resources.*c.find)(c.id), c.expected);
    }
}

TEST_F(CBaseRessourcesTest, WithoutAnImagesFolderOnlyBuiltInPicturesAreUsed)
{
    // The folder is "images", not "Images". Unlike the file names inside it, the folder name must
    // match in case, so this picture is ignored.
    m_folders.WriteProgramFile("images/Images_Lang_ALL/0846.bmp", "not the picture folder");
    m_folders.WriteProgramFile("pictures/0846.bmp", "built-in");
    CBaseRessources resources;
    resources.Load();
    resources.SetLanguage(0);
    EXPECT_FALSE(resources.HasImageFolder());
    EXPECT_EQ(resources.FindBitmapFile(846), m_folders.ProgramFolder() + "pictures/0846.bmp");
}

TEST_F(CBaseRessourcesTest, AppIconIsTheProgramFolderIconElseTheBuiltInOne)
{
    CBaseRessources resources;
    resources.Load();
    // With neither icon present the result is empty. The files written below are then found
    // without another Load, so the lookup goes to the disk at each call.
    EXPECT_EQ(resources.FindAppIconFile(), std::nullopt);
    m_folders.WriteProgramFile("pictures/1060.ico", "built-in");
    EXPECT_EQ(resources.FindAppIconFile(), m_folders.ProgramFolder() + "pictures/1060.ico");
    // The program folder's icon now takes precedence although the built-in one is still there. It
    // is found whatever the case of its name and returned as spelt on disk.
    m_folders.WriteProgramFile("iconj9.ICO", "installed");
    EXPECT_EQ(resources.FindAppIconFile(), m_folders.ProgramFolder() + "iconj9.ICO");
}

// Each name falls back separately: an empty company name gives the built-in company but keeps the
// product "Relais", and a product name of 299 characters is replaced by the built-in one, not cut,
// while "Acme" stays.
TEST_F(CBaseRessourcesTest, BrandingNamesFallBackOnTheBuiltInNames)
{
    struct Case
    {
        const char* name;
        std::optional<std::string> file; ///< none: no branding file
        const char* company;
        const char* product;
    } const cases[] = {
        {"no branding file", std::nullopt, "Orvanel", "J9"},
        {"both names", "[CUSTOM_SECTION]\nCOMPANY_NAME=Acme\nPRODUCT_NAME=Relais\n", "Acme",
         "Relais"},
        {"empty company name", "[CUSTOM_SECTION]\nCOMPANY_NAME=\nPRODUCT_NAME=Relais\n", "Orvanel",
         "Relais"},
        {"over-long product name",
         "[CUSTOM_SECTION]\nCOMPANY_NAME=Acme\nPRODUCT_NAME=" + std::string(299, 'p') + "\n",
         "Acme", "J9"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clears the file left by the previous case; when there is none, remove just returns
        // false.
        std::filesystem::remove(m_folders.ProgramFolder() + "custom.INI");
        if (c.file)
            m_folders.WriteProgramFile("custom.INI", *c.file);
        // A new object for each case, so that names loaded for the previous one cannot remain.
        CBaseRessources resources;
        resources.Load();
        EXPECT_EQ(resources.GetCompanyName(), c.company);
        EXPECT_EQ(resources.GetProductName(), c.product);
    }
}

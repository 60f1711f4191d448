// Guards the rebuild choice: the question without a file and with one, the path shortened to
// 64 characters ending with the file name, and the file choice refused for a missing file.

#include "ihm/doc/CIhmRebuildChoiceLogic.h"

#include "../dialogs/logic/DialogTexts.h"

#include <filesystem>
#include <fstream>

namespace
{

// The tests go from the shortened path alone, to the question that quotes it, to the check of the
// user's choice. The first ones use made-up paths, while the last one creates a real file and
// folder under the temporary directory.
class RebuildChoiceTest : public DialogTextsTest
{
};

TEST_F(RebuildChoiceTest, Abbreviations)
{
    struct Case
    {
        const char* name;
        std::string path;
        std::size_t maximum;
        std::string shown;
    };
    // Folders are dropped whole from the front, and the three dots count towards the maximum. The
    // 24-character path loses only aaaa at 23, because /.../bbbb/cccc/file.pj9 is exactly 23 long.
    // At 22 bbbb goes too, which leaves 18. Below 13 even /.../file.pj9 no longer fits, so the
    // bare name remains, and that name is never cut.
    const Case cases[] = {
        {"short enough", "/home/anne/projet.pj9", 64, "/home/anne/projet.pj9"},
        {"exactly the maximum", "/ab/cd/e.pj9", 12, "/ab/cd/e.pj9"},
        {"first folder dropped", "/aaaa/bbbb/cccc/file.pj9", 23, "/.../bbbb/cccc/file.pj9"},
        {"two folders dropped", "/aaaa/bbbb/cccc/file.pj9", 22, "/.../cccc/file.pj9"},
        {"every folder dropped", "/aaaa/bbbb/cccc/file.pj9", 13, "/.../file.pj9"},
        {"only the file name", "/aaaa/bbbb/cccc/file.pj9", 12, "file.pj9"},
        {"a long file name stays whole", "/a/" + std::string(20, 'n') + ".pj9", 10,
         std::string(20, 'n') + ".pj9"},
        {"relative path", "aaaa/bbbb/file.pj9", 15, ".../file.pj9"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IhmAbbreviatePath(c.path, c.maximum), c.shown);
    }
}

TEST_F(RebuildChoiceTest, AHundredCharacterPathShowsAtMost64EndingWithTheFileName)
{
    std::string path = "/home";
    while (path.size() < 88)
        path += "/dossier";
    path += "/programme.pj9";
    // The loop stops at 5 + 11 * 8 = 93 characters. Cutting to 86 leaves room for exactly the 14
    // characters of /programme.pj9, which makes 100.
    path.resize(100 - 14);
    path += "/programme.pj9";
    ASSERT_EQ(path.size(), 100u);
    const std::string shown = IhmAbbreviatePath(path, 64);
    EXPECT_LE(shown.size(), 64u);
    EXPECT_TRUE(shown.ends_with("/programme.pj9")) << shown;
    EXPECT_TRUE(shown.starts_with("/.../")) << shown;
    const std::string question = CIhmRebuildChoiceLogic(path).GetQuestion();
    // Accented letters are written as single-byte escapes, so the expected text does not depend on
    // the encoding of this source file.
    EXPECT_EQ(question, "Le fichier " + shown +
                            " diff\xE9rent du programme lu dans le contr\xF4leur., choisir l'une "
                            "des options suivantes :");
}

TEST_F(RebuildChoiceTest, EmptyPathAsksTheNotFoundQuestion)
{
    EXPECT_EQ(CIhmRebuildChoiceLogic("").GetQuestion(),
              "Le fichier correspondant au programme lu dans le contr\xF4leur n'a pas \xE9t\xE9 "
              "trouv\xE9, choisir l'une des options suivantes :");
}

TEST_F(RebuildChoiceTest, TheFileChoiceNeedsAnExistingFile)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "rebuild_choice";
    std::filesystem::create_directories(folder);
    const std::string existing = (folder / "projet.pj9").string();
    // The unnamed stream is destroyed at the end of the statement, so the file is written and
    // closed before the checks look for it.
    std::ofstream(existing) << "x";
    const CIhmRebuildChoiceLogic logic(existing);
    EXPECT_TRUE(logic.Check(CIhmRebuildChoiceLogic::kChoiceFromFile, existing).Passed());
    EXPECT_TRUE(logic.Check(CIhmRebuildChoiceLogic::kChoiceAutomatic, "").Passed());
    const std::string missing = (folder / "absent.pj9").string();
    // The logic was built with the existing path, so this refusal shows that the path given to
    // Check is the one examined.
    const SIhmDialogCheck check = logic.Check(CIhmRebuildChoiceLogic::kChoiceFromFile, missing);
    EXPECT_EQ(check.textId, 37556u);
    EXPECT_EQ(check.message, "Le fichier " + missing + " n'existe pas.");
    // A folder is no project file.
    EXPECT_FALSE(logic.Check(CIhmRebuildChoiceLogic::kChoiceFromFile, folder.string()).Passed());
    std::filesystem::remove_all(folder);
}

} // namespace

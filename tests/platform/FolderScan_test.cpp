// Guards the folder scans and case-blind lookups that stand in for the original's case-blind
// file system: a library folder or firmware file missed because of its letter case, a file
// taken for a folder, a pattern that matches too much or too little.
#include "platform/FolderScan.h"

#include "TemporaryFolder.h"
#include "TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(FolderScan, MatchesWildcardsWithoutRegardToCase)
{
    struct Case
    {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // Each "?" takes exactly one character: the ten at the end accept 2024010112 but not the nine
    // digits of 202401011. A "*" may take nothing, and a pattern must cover the whole name, which
    // is why ".bak" fails. A final ".*" also accepts a name without a dot, as on Windows, yet
    // J9DC1AX does not match "J9DC1A.*".
    const Case cases[] = {
        {"J9DC1A*", "J9DC1A00422", true},
        {"J9DC1A*", "j9dc1a00422", true},
        {"J9DC1A*", "J9DC1A", true},
        {"J9DC1A*", "XJ9DC1A00422", false},
        {"J9DC1A00422_*.bj9", "J9DC1A00422_3.BJ9", true},
        {"J9DC1A00422_*.bj9", "J9DC1A00422_3.bj9.bak", false},
        {"J9DC??_?_??_?_2_??????????.bj9", "J9DC27_1_03_4_2_2024010112.bj9", true},
        {"J9DC??_?_??_?_2_??????????.bj9", "J9DC27_1_03_4_1_2024010112.bj9", false},
        {"J9DC??_?_??_?_2_??????????.bj9", "J9DC27_1_03_4_2_202401011.bj9", false},
        {"?", "", false},
        {"*", "", true},
        {"*a*b*c", "xxaxxbxxbxxc", true},
        {"*a*b*c", "xxaxxbxxbxx", false},
        {"*.*", "README", true},
        {"J9DC1A.*", "J9DC1A", true},
        {"J9DC1A.*", "J9DC1A.dll", true},
        {"J9DC1A.*", "J9DC1AX", false},
        {"caf\xe9*", "CAF\xc9.txt", false}, // letters outside ASCII compare as bytes
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.name);
        EXPECT_EQ(MatchesWildcard(c.pattern, c.name), c.matches);
    }
}

// gtest builds a new fixture object for each test, so a file that one test adds to its tree is not
// seen by the next.
class FolderScanTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_root / "J9DC1A/J9DC1A00422");
        std::filesystem::create_directories(m_root / "J9DC1A/j9dc1a00413");
        std::filesystem::create_directories(m_root / "J9DC1A/Other");
        // Its name fits the pattern J9DC1A*, so nothing but the entry type keeps it out of a scan
        // for folders.
        WriteTestFile(m_root / "J9DC1A/J9DC1A99999", "a file, not a library folder");
        WriteTestFile(m_root / "J9DC1A/J9DC1A00422/J9DC1A00422_3.bj9", "");
        WriteTestFile(m_root / "J9DC1A/J9DC1A00422/J9DC1A00422_7.BJ9", "");
        WriteTestFile(m_root / "J9DC1A/J9DC1A00422/J9DC1A00422.so", "");
        WriteTestFile(m_root / "J9Ctlg/J9dc15_ctlg.tj9", "");
        // A link to a folder has to count as a folder in the scans.
        std::filesystem::create_directory_symlink(m_root / "J9DC1A/J9DC1A00422",
                                                  m_root / "J9DC1A/J9DC1A00500");
    }

    TemporaryFolder m_root;
};

TEST_F(FolderScanTree, ScansFilesOrFoldersInNameOrder)
{
    using Names = std::vector<std::string>;
    // Names sort by byte, with capitals before small letters: "J" is 4a and "j" is 6a, so
    // j9dc1a00413 comes after J9DC1A00500 despite its lower number.
    EXPECT_EQ(ScanFolder(m_root / "J9DC1A", "J9DC1A*", ScanEntries::Folders),
              (Names{"J9DC1A00422", "J9DC1A00500", "j9dc1a00413"}));
    EXPECT_EQ(ScanFolder(m_root / "J9DC1A", "J9DC1A*", ScanEntries::Files), (Names{"J9DC1A99999"}));
    // The five are the two real library folders, Other, the plain file and the link; entries
    // inside the subfolders are not counted.
    EXPECT_EQ(ScanFolder(m_root / "J9DC1A", "*", ScanEntries::All).size(), 5u);
    // The pattern's small "bj9" also finds the file ending in BJ9, and the result keeps the
    // spelling on disk. The .so file does not fit.
    EXPECT_EQ(ScanFolder(m_root / "J9DC1A/J9DC1A00422", "J9DC1A00422_*.bj9", ScanEntries::Files),
              (Names{"J9DC1A00422_3.bj9", "J9DC1A00422_7.BJ9"}));
    EXPECT_TRUE(ScanFolder(m_root / "missing", "*", ScanEntries::All).empty());
}

TEST_F(FolderScanTree, FindsTheRealNameWithoutRegardToCase)
{
    EXPECT_EQ(FindNameNoCase(m_root / "J9DC1A", "J9DC1A00413"), "j9dc1a00413");
    EXPECT_EQ(FindNameNoCase(m_root / "J9DC1A", "J9DC1A00422"), "J9DC1A00422");
    EXPECT_EQ(FindNameNoCase(m_root / "J9DC1A/J9DC1A00422", "j9dc1a00422_7.bj9"),
              "J9DC1A00422_7.BJ9");
    // No entry has this number in any spelling, so the result is empty instead of a near match.
    EXPECT_FALSE(FindNameNoCase(m_root / "J9DC1A", "J9DC1A00414"));
    EXPECT_FALSE(FindNameNoCase(m_root / "J9DC1A", "../J9Ctlg")) << "a name is one element";
    EXPECT_FALSE(FindNameNoCase(m_root / "missing", "x"));
}

TEST_F(FolderScanTree, PrefersTheExactSpellingAmongNamesThatDifferInCase)
{
    // On a case-sensitive file system this is a second file beside J9dc15_ctlg.tj9, which makes a
    // case-blind lookup ambiguous.
    WriteTestFile(m_root / "J9Ctlg/J9DC15_CTLG.TJ9", "");
    EXPECT_EQ(FindNameNoCase(m_root / "J9Ctlg", "J9dc15_ctlg.tj9"), "J9dc15_ctlg.tj9");
    EXPECT_EQ(FindNameNoCase(m_root / "J9Ctlg", "J9DC15_CTLG.TJ9"), "J9DC15_CTLG.TJ9");
    // Neither file has this exact spelling, so order decides: the names first differ at their
    // third character, where "D" (44) sorts before "d" (64).
    EXPECT_EQ(FindNameNoCase(m_root / "J9Ctlg", "j9dc15_ctlg.tj9"), "J9DC15_CTLG.TJ9")
        << "the first in byte order";
}

TEST_F(FolderScanTree, ResolvesEachElementOfAPath)
{
    // Both the folder and the file are spelled differently on disk, so correcting the last element
    // alone would not be enough.
    EXPECT_EQ(ResolvePathNoCase(m_root.Path(), "j9ctlg/J9DC15_CTLG.TJ9"),
              m_root / "J9Ctlg/J9dc15_ctlg.tj9");
    // The slash at the end adds no empty element, and the result comes back without it.
    EXPECT_EQ(ResolvePathNoCase(m_root.Path(), "J9DC1A/J9DC1A00413/"),
              m_root / "J9DC1A/j9dc1a00413");
    EXPECT_FALSE(ResolvePathNoCase(m_root.Path(), "J9Ctlg/missing.tj9"));
    // The file name does exist under J9Ctlg, but a first element that is not found ends the
    // lookup.
    EXPECT_FALSE(ResolvePathNoCase(m_root.Path(), "missing/J9dc15_ctlg.tj9"));
}

TEST_F(FolderScanTree, APathIsTakenAsSpelledOnDiskElseAsGiven)
{
    struct Case
    {
        const char* name;
        std::string folder;
        const char* relative;
        std::string expected;
    };
    // Unlike ResolvePathNoCase, this lookup gives a path even when nothing is found, so it can
    // name a file yet to be created. The fallback is all or nothing: in the last case j9ctlg keeps
    // its small letters although J9Ctlg exists. A slash at the end of the folder is not doubled.
    const Case cases[] = {
        {"each element found", m_root.Path(), "j9ctlg/J9DC15_CTLG.TJ9",
         m_root / "J9Ctlg/J9dc15_ctlg.tj9"},
        {"folder with its slash", m_root / "J9DC1A/", "J9DC1A00413", m_root / "J9DC1A/j9dc1a00413"},
        {"a missing name as given", m_root / "J9Ctlg", "New_Ctlg.tj9",
         m_root / "J9Ctlg/New_Ctlg.tj9"},
        {"a missing element: the whole path as given", m_root.Path(), "j9ctlg/missing.tj9",
         m_root / "j9ctlg/missing.tj9"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PathNoCase(c.folder, c.relative), c.expected);
    }
}

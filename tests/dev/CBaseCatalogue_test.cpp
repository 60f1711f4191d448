// Guards the catalogue line and token reader: comments, blank lines and line counting, tokens,
// the header, numbers, and a "$" comment that must not leak from one file into the next.
#include "dev/CBaseCatalogue.h"

#include "../platform/TemporaryFolder.h"
#include "DevTestSupport.h"
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{

// Each test writes a small catalogue text into its own temporary folder, opens it with a parser
// and checks either the lines and tokens that come back or the error that a call raises. OpenText
// prepares the input, SignificantLines flattens a whole file into comparable strings, and Raised
// turns an exception into a value. Tables of cases take a fresh parser for each row; a test that
// opens two files with one parser does so to check what Open resets.
class CBaseCatalogueTest : public ::testing::Test
{
protected:
    // The expected messages below are in French, so the French texts are chosen before a test can
    // raise an error.
    void SetUp() override { DevUseInstalledFrenchTexts(); }

    /// Writes the text to a file of the temporary folder and opens it.
    void OpenText(CBaseCatalogue& parser, const std::string& text,
                  const std::string& name = "test.tj9")
    {
        // Binary mode hands "\r\n" and a missing final line feed to the parser unchanged. The
        // unnamed stream is destroyed at the end of this statement, which flushes and closes the
        // file before Open reads it.
        std::ofstream(m_folder / name, std::ios::binary) << text;
        ASSERT_TRUE(parser.Open(m_folder / name));
    }

    /// What a call raised: its kind, line and message.
    template <typename Call> static CBaseCatalogException Raised(Call call)
    {
        try
        {
            call();
        }
        catch (const CBaseCatalogException& error)
        {
            return error;
        }
        // Reached only when the call returned normally. The test is already marked failed here;
        // kind -2 appears in none of the tables, so the caller's checks on the kind fail as well
        // instead of passing by chance.
        ADD_FAILURE() << "no catalogue error raised";
        return CBaseCatalogException(-2, 0, {}, {}, 0, {});
    }

    // GoogleTest builds a new fixture object for each test, so files never pass from one test to
    // another. Within a test, OpenText without a name rewrites the same "test.tj9".
    TemporaryFolder m_folder;
};

/// Every significant line of the file as "line number: token|token|...".
std::vector<std::string> SignificantLines(CBaseCatalogue& parser, bool upper)
{
    // ReadLine and NextToken both answer whether more follows, not whether something was read: the
    // last line and the last token arrive together with false. Both loops therefore use the result
    // first and look at the flag afterwards.
    std::vector<std::string> lines;
    bool more = true;
    while (more)
    {
        more = parser.ReadLine();
        // An empty line text means that nothing significant was left, as in an empty file or one
        // with only comments; without this exit such a file would yield a bare "1:".
        if (parser.GetLine().empty())
        {
            break;
        }
        std::string line = std::to_string(parser.GetLineNumber()) + ":";
        bool tokens = true;
        while (tokens)
        {
            std::string token;
            tokens = parser.NextToken(token, upper);
            line += token + (tokens ? "|" : "");
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST_F(CBaseCatalogueTest, ReadsSignificantLinesAndTokens)
{
    struct Case
    {
        const char* name;
        const char* text;
        // Upper case must follow Windows-1252 and not a fixed offset: \xE9 becomes \xC9, 0x20
        // lower, but \xFF becomes \x9F.
        bool upper;
        std::vector<std::string> lines;
    } const cases[] = {
        {"inline dollar comment", "A $ x $ B\n", false, {"1:A|B"}},
        {"two inline comments", "A $x$ B $y$ C\n", false, {"1:A|B|C"}},
        {"comment over three lines", "A $ x\ny\nz $ C\nD\n", false, {"1:A", "3:C", "4:D"}},
        {"double slash", "KEY 12 // a note\n", false, {"1:KEY|12"}},
        {"blank and comment-only lines are counted", "\n   \n// only\n\t\nX\n", false, {"5:X"}},
        {"tabs, runs of blanks and carriage return", "A\tB   C\r\n", false, {"1:A|B|C"}},
        {"a dollar comes before a double slash", "X // $ y\nZ $ W\n", false, {"1:X", "2:W"}},
        {"last line without line feed", "A\nB", false, {"1:A", "2:B"}},
        {"upper case in the code page", "abc \xE9t\xE9 \xFF\n", true, {"1:ABC|\xC9T\xC9|\x9F"}},
        {"case kept", "abc D\n", false, {"1:abc|D"}},
        {"empty file", "", false, {}},
        {"only comments", "$ a\nb $\n// c\n", false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CBaseCatalogue parser;
        OpenText(parser, c.text);
        EXPECT_EQ(SignificantLines(parser, c.upper), c.lines);
    }
}

TEST_F(CBaseCatalogueTest, ReadLineTellsTheLastLineAndKeepsCountingAtTheEnd)
{
    CBaseCatalogue parser;
    // The line number is -1 while no file is open, 0 once a file is open but unread, and then the
    // number of the line last delivered.
    EXPECT_EQ(parser.GetLineNumber(), -1);
    OpenText(parser, "A\n\nB\n");
    EXPECT_EQ(parser.GetLineNumber(), 0);
    EXPECT_TRUE(parser.ReadLine());
    EXPECT_EQ(parser.GetTokenIndex(), -1);
    std::string token;
    // False although "A" was read: it is the only token of its line. The token index moves from -1
    // to 0 with it.
    EXPECT_FALSE(parser.NextToken(token, false));
    EXPECT_EQ(parser.GetTokenIndex(), 0);
    // The last line is delivered with false, even though it ends with a line feed.
    EXPECT_FALSE(parser.ReadLine());
    EXPECT_EQ(parser.GetLine(), "B");
    EXPECT_EQ(parser.GetLineNumber(), 3);
    // A read past the end does not fail: it gives an empty line and still counts, here to 4 for a
    // file of three lines.
    EXPECT_FALSE(parser.ReadLine());
    EXPECT_EQ(parser.GetLine(), "");
    EXPECT_EQ(parser.GetLineNumber(), 4);
    parser.Close();
    EXPECT_EQ(parser.GetLineNumber(), -1);
}

TEST_F(CBaseCatalogueTest, ReadsTheHeader)
{
    struct Case
    {
        const char* name;
        const char* text;
        // The two parts of the version are separate whole numbers: "3.12" is major 3 and minor 12.
        // The date is not checked as a date, since "d" passes, and comes back in upper case.
        u16 major;
        u16 minor;
        const char* date;
    } const cases[] = {
        {"plain", "CATALOGUEJ9 DATE 2024-05-14 VERSION 0.7\n", 0, 7, "2024-05-14"},
        {"lower-case keywords", "catalogueJ9 date 14mai2024 version 3.12\n", 3, 12, "14MAI2024"},
        {"after comments", "$ notes $\n// more\nCATALOGUEJ9 DATE d VERSION 255.0\n", 255, 0, "D"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CBaseCatalogue parser;
        OpenText(parser, c.text);
        // A start value that no case expects, so a header read that leaves an output untouched is
        // noticed.
        u16 major = 99;
        u16 minor = 99;
        parser.ReadHeader(&major, &minor);
        EXPECT_EQ(major, c.major);
        EXPECT_EQ(minor, c.minor);
        EXPECT_EQ(parser.GetDate(), c.date);
    }
}

TEST_F(CBaseCatalogueTest, RefusesABadHeader)
{
    struct Case
    {
        const char* name;
        const char* text;
        // Kind 0 reports one wrong token, kind 1 the token read beside the one expected. A header
        // that breaks off at the line end is of kind 0 and names the last token read, "2024"; in
        // an empty file the token read is empty and the line is 1.
        int kind;
        int line;
        const char* message;
    } const cases[] = {
        {"header over two lines", "CATALOGUEJ9 DATE 2024\nVERSION 0.7\n", 0, 1,
         "test.tj9 : Erreur ligne 1, chaîne incorrecte : 2024"},
        {"version number above a byte", "CATALOGUEJ9 DATE d VERSION 1.300\n", 0, 1,
         "test.tj9 : Erreur ligne 1, chaîne incorrecte : 1.300"},
        {"version that is no number", "CATALOGUEJ9 DATE d VERSION 0.x\n", 0, 1,
         "test.tj9 : Erreur ligne 1, chaîne incorrecte : 0.X"},
        {"version with three numbers", "CATALOGUEJ9 DATE d VERSION 0.7.1\n", 0, 1,
         "test.tj9 : Erreur ligne 1, chaîne incorrecte : 0.7.1"},
        {"keyword missing", "\nCATALOGUEJ9 VERSION 0.7\n", 1, 2,
         "test.tj9 : Erreur ligne 2, chaîne lue : VERSION, chaîne attendue : DATE"},
        {"empty file", "", 1, 1,
         "test.tj9 : Erreur ligne 1, chaîne lue : , chaîne attendue : CATALOGUEJ9"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CBaseCatalogue parser;
        OpenText(parser, c.text);
        const CBaseCatalogException error = Raised([&] { parser.ReadHeader(nullptr, nullptr); });
        EXPECT_EQ(error.GetKind(), c.kind);
        EXPECT_EQ(error.GetLine(), c.line);
        // This source holds its texts in UTF-8 while the messages are in Windows-1252, so accented
        // letters match only after the conversion.
        EXPECT_EQ(error.GetMessage(), Utf8ToCp1252(c.message));
    }
}

TEST_F(CBaseCatalogueTest, ReadsNumbersWithinTheirRange)
{
    CBaseCatalogue parser;
    OpenText(parser, "-5 +7 255 256 12abc 99999999999999999999 x\n");
    // All numbers stand on one line and each call takes the next token. The first argument tells
    // whether another token has to follow, which is why only the final "x" is read with false.
    parser.ReadLine();
    EXPECT_EQ(parser.ReadInt(true), -5);
    EXPECT_EQ(parser.ReadNumber(true, 0, 255), 7);
    EXPECT_EQ(parser.ReadNumber(true, 0, 255), 255);
    struct Case
    {
        // The order must be that of the line, because a refused token is consumed too: after 256
        // the next call meets 12abc. The refusals cover a value above the range, trailing letters,
        // a number too large for 64 bits and a word; the error holds the token in upper case.
        const char* token;
    } const refused[] = {{"256"}, {"12ABC"}, {"99999999999999999999"}, {"X"}};
    for (const Case& c : refused)
    {
        SCOPED_TRACE(c.token);
        const CBaseCatalogException error =
            Raised([&] { parser.ReadNumber(std::string(c.token) != "X", 0, 255); });
        EXPECT_EQ(error.GetKind(), CBaseCatalogException::CATALOGUE_ERR_CHAINE);
        EXPECT_EQ(error.GetFirstText(), c.token);
    }
}

TEST_F(CBaseCatalogueTest, ParsesDottedVersions)
{
    struct Case
    {
        const char* token;
        int count;
        bool valid;
        // Compared for valid rows only. Two-number versions expect 0 in the third place, which
        // matches the zeroed array of the test. Refused are a wrong count of numbers, a part above
        // 255, an empty part and a sign, though ReadInt accepts "-5".
        u8 bytes[3];
    } const cases[] = {
        {"1.2.3", 3, true, {1, 2, 3}},   {"0.7", 2, true, {0, 7, 0}},
        {"255.0", 2, true, {255, 0, 0}}, {"1.2", 3, false, {}},
        {"1.2.3", 2, false, {}},         {"1.256", 2, false, {}},
        {"1..2", 3, false, {}},          {"1.-2", 2, false, {}},
        {"a.b", 2, false, {}},           {"", 2, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.token) + " in " + std::to_string(c.count) + " numbers");
        u8 bytes[3] = {};
        EXPECT_EQ(CBaseCatalogue::ParseDottedBytes(c.token, bytes, c.count), c.valid);
        if (c.valid)
        {
            EXPECT_EQ(std::vector<u8>(bytes, bytes + 3), std::vector<u8>(c.bytes, c.bytes + 3));
        }
    }
}

TEST_F(CBaseCatalogueTest, ChecksKeywordsAndTokenCounts)
{
    CBaseCatalogue parser;
    OpenText(parser, "fin_liste extra\nA\n");
    parser.ReadLine();
    const CBaseCatalogException wrongCount =
        Raised([&] { parser.ExpectKeyword("FIN_LISTE", false); });
    // The keyword itself matched, whatever its case; the error comes from the surplus "extra"
    // after it. That is why the text read and the text expected are both FIN_LISTE.
    EXPECT_EQ(wrongCount.GetKind(), CBaseCatalogException::CATALOGUE_ERR_ATTENDU);
    EXPECT_EQ(wrongCount.GetFirstText(), "FIN_LISTE");
    EXPECT_EQ(wrongCount.GetSecondText(), "FIN_LISTE");

    parser.ReadLine();
    // Raised before any token of the line was read, the error has no kind of its own.
    const CBaseCatalogException unknown = Raised([&] { parser.ThrowBadToken("A"); });
    EXPECT_EQ(unknown.GetKind(), CBaseCatalogException::CATALOGUE_ERR_INCONNUE);
    EXPECT_EQ(unknown.GetMessage(), Utf8ToCp1252("test.tj9 : Erreur inconnue"));
    const CBaseCatalogException early = Raised([&] { parser.ExpectToken(true, false); });
    EXPECT_EQ(early.GetKind(), CBaseCatalogException::CATALOGUE_ERR_CHAINE);
    EXPECT_EQ(early.GetMessage(), Utf8ToCp1252("test.tj9 : Erreur ligne 2, chaîne incorrecte : A"));
}

TEST_F(CBaseCatalogueTest, ListLinesEndOnTheirKeywordOrFailAtTheEndOfTheFile)
{
    CBaseCatalogue parser;
    OpenText(parser, "one 1\ntwo\nFin_Liste ignored\nthree\n");
    std::vector<std::string> items;
    std::string token;
    bool more = false;
    // The call returns false on the closing keyword, which ends the loop. "one 1" gives "one+"
    // because a token is still waiting; the next call moves on to a new line without it. The
    // keyword matches in any case even when tokens keep theirs, and the word behind it raises no
    // error.
    while (parser.ReadListLine("FIN_LISTE", token, false, more))
    {
        items.push_back(token + (more ? "+" : ""));
    }
    EXPECT_EQ(items, (std::vector<std::string>{"one+", "two"}));
    EXPECT_TRUE(parser.ReadListLine("FIN_LISTE", token, true, more));
    EXPECT_EQ(token, "THREE");
    const CBaseCatalogException error =
        Raised([&] { parser.ReadListLine("FIN_LISTE", token, false, more); });
    EXPECT_EQ(
        error.GetMessage(),
        Utf8ToCp1252("test.tj9 : Erreur ligne 5, chaîne lue : , chaîne attendue : FIN_LISTE"));
}

TEST_F(CBaseCatalogueTest, AFileEndingInsideACommentIsAnErrorAndTheNextFileStartsClean)
{
    // One parser is used for both files on purpose: Open itself has to forget the open comment of
    // the first.
    CBaseCatalogue parser;
    ASSERT_TRUE(parser.Open(DevFixture("catalogue_unclosed_comment.tj9")));
    parser.ReadHeader(nullptr, nullptr);
    parser.ReadLine();
    const CBaseCatalogException error = Raised([&] { parser.ReadLine(); });
    EXPECT_EQ(error.GetKind(), CBaseCatalogException::CATALOGUE_ERR_CHAINE);
    EXPECT_EQ(error.GetLine(), 3);
    EXPECT_EQ(error.GetMessage(), Utf8ToCp1252("catalogue_unclosed_comment.tj9 : Erreur ligne 3, "
                                               "chaîne incorrecte : $"));

    // A file opened after it reads its first line, which a comment left open would have eaten.
    ASSERT_TRUE(parser.Open(DevFixture("catalogue_first_lines.tj9")));
    u16 minor = 0;
    parser.ReadHeader(nullptr, &minor);
    EXPECT_EQ(minor, 7);
}

TEST_F(CBaseCatalogueTest, EachParserKeepsItsOwnCommentState)
{
    CBaseCatalogue first;
    CBaseCatalogue second;
    OpenText(first, "A $ open\nB\nC $ D\n", "first.tj9");
    OpenText(second, "X\nY\n", "second.tj9");
    first.ReadLine();
    EXPECT_EQ(first.GetLine(), "A");
    second.ReadLine();
    EXPECT_EQ(second.GetLine(), "X");
    first.ReadLine();
    EXPECT_EQ(first.GetLine(), "D");
    second.ReadLine();
    EXPECT_EQ(second.GetLine(), "Y");
}

TEST_F(CBaseCatalogueTest, FindsAFileWhoseNameDiffersByCaseOnly)
{
    CBaseCatalogue parser;
    std::ofstream(m_folder / "J9dc15_ctlg.tj9") << "X\n";
    ASSERT_TRUE(parser.Open(m_folder / "J9DC15_CTLG.TJ9"));
    // The parser reports the name as it is on disk, not as it was asked for.
    EXPECT_EQ(parser.GetFileName(), "J9dc15_ctlg.tj9");
    EXPECT_FALSE(parser.Open(m_folder / "missing.tj9"));
    // A failed Open also leaves the parser without the file it had open before.
    EXPECT_FALSE(parser.IsOpen());
}

TEST_F(CBaseCatalogueTest, MessagesNameTheFileButForTheVersionKind)
{
    struct Case
    {
        const char* name;
        // The values are kind, line, first text, second text, maximum length and file name. Which
        // of them show depends on the kind: 5 uses the second text, 6 the length, and 4 leaves out
        // the file name even when there is one. An empty file name drops the "name : " prefix.
        CBaseCatalogException error;
        const char* message;
    } const cases[] = {
        {"bad token",
         {0, 12, "X", "", 0, "a.tj9"},
         "a.tj9 : Erreur ligne 12, chaîne incorrecte : X"},
        {"unexpected",
         {1, 3, "A", "B", 0, "a.tj9"},
         "a.tj9 : Erreur ligne 3, chaîne lue : A, chaîne attendue : B"},
        {"controller",
         {2, 4, "FJ9T20A", "", 0, "a.tj9"},
         "a.tj9 : Erreur lors de la lecture du contrôleur FJ9T20A."},
        {"performance",
         {3, 4, "1", "", 0, "a.tj9"},
         "a.tj9 : Erreur lors de la lecture du modèle de performances N°1"},
        {"version",
         {4, 0, "", "", 0, "a.tj9"},
         "La version actuelle est incompatible avec le nouveau catalogue. Veuillez contacter le "
         "service commercial Orvanel pour obtenir une nouvelle version de VQN J9"},
        {"reference",
         {5, 4, "", Utf8ToCp1252("Contrôleur X"), 0, "a.tj9"},
         "a.tj9 : L'élément de référence catalogue Contrôleur X n'existe pas dans le fichier "
         "catalogue."},
        {"too long",
         {6, 4, "ABC", "", 31, "a.tj9"},
         "a.tj9 : La chaîne 'ABC' est trop longue (taille maximum : 31)."},
        {"text version",
         {7, 0, "", "", 0, "a.tj9"},
         "a.tj9 : La version de ce fichier ne correpond pas à la version du catalogue."},
        {"unknown", {-1, 2, "", "", 0, "a.tj9"}, "a.tj9 : Erreur inconnue"},
        {"no file",
         {2, -1, "FJ9T20A", "", 0, ""},
         "Erreur lors de la lecture du contrôleur FJ9T20A."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.error.GetMessage(), Utf8ToCp1252(c.message));
        EXPECT_STREQ(c.error.what(), Utf8ToCp1252(c.message).c_str());
    }
    // Ten bytes hold nine characters and the terminating zero, so the message is cut to "a.tj9 :
    // E"; the call still returns true.
    char buffer[10];
    EXPECT_TRUE(cases[0].error.GetErrorMessage(buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "a.tj9 : E");
}

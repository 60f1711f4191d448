// The Qt-free half of a print job: the header and footer texts of a page, the section and page
// numbers a page falls on, the pagination of the report sections (spaces dropped at a page's
// top, table headers repeated, a table's title kept with its first row), the operating file's
// lines, the I/O numbers and ladder locations of the summary tables and the refusals.

#include "DocFixture.h"

#include "ihm/doc/CIhmOperatingFile.h"
#include "ihm/doc/CIhmPrintInfo.h"
#include "ihm/doc/CIhmPrintPagination.h"
#include "ihm/doc/CIhmSummaryTables.h"
#include "ihm/doc/IhmPrintRefusal.h"
#include "ihm/doc/IhmCommModuleTexts.h"
#include "ihm/doc/IhmPrintSections.h"
#include "ihm/doc/IhmReportLayout.h"
#include "ihm/doc/IhmTemplateExpansion.h"
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace
{

// Baseline for the template tests, returned by value so that a case can alter its copy without
// touching the next one. The expected strings below are built from these values, so changing one
// here means changing the cases that quote it.
SIhmPageFields PumpProject()
{
    SIhmPageFields fields;
    fields.Page = 2;
    fields.PageCount = 5;
    fields.PrintDate = "17/12/2026";
    fields.PrintTime = "18:30";
    // A full path on purpose: the field for the document's name is expected to give only the last
    // component, POMPE.pj9.
    fields.DocumentName = "/home/op/J9User/POMPE.pj9";
    fields.HasDiagram = true;
    fields.Title = "Pompe";
    fields.Author = "Durand";
    fields.VersionMajor = 1;
    fields.VersionMinor = 2;
    fields.FileDateValid = true;
    fields.FileDate = "01/12/2026";
    return fields;
}

// One template and its expected expansion. A null change leaves the PumpProject() values as they
// are; otherwise it edits them before the expansion.
struct SExpansionCase
{
    const char* name;
    const char* text;
    std::function<void(SIhmPageFields&)> change;
    const char* expected;
};

// One pass means that inserted text is not scanned again: a title holding "{36397}" comes out as
// that literal token, not as the author. A field whose data is missing is treated in one of two
// ways: title and version tokens stay in place without a diagram, while an invalid file date turns
// into question marks. A picture tag empties the whole result, including the title field beside
// it.
TEST(IhmTemplateExpansion, ReplacesEachFieldOnceInOnePass)
{
    // The question marks of the expected date are escaped because two of them followed by a slash
    // form a trigraph, which language modes with trigraphs read as a backslash.
    const std::vector<SExpansionCase> cases{
        {"page of pages", "{36078} / {36079}", nullptr, "2 / 5"},
        {"document and version", "{36099} - {36402}", nullptr, "POMPE.pj9 - v1.2"},
        {"backslash folders", "{36099}",
         [](SIhmPageFields& f) { f.DocumentName = "C:\\J9User\\POMPE.pj9"; }, "POMPE.pj9"},
        {"title without diagram stays", "{36401}", [](SIhmPageFields& f) { f.HasDiagram = false; },
         "{36401}"},
        {"version without diagram stays", "{36402}",
         [](SIhmPageFields& f) { f.HasDiagram = false; }, "{36402}"},
        {"invalid file date", "{36398}", [](SIhmPageFields& f) { f.FileDateValid = false; },
         "\?\?/\?\?/\?\?\?\?"},
        {"valid file date", "{36398}", nullptr, "01/12/2026"},
        {"print date and time", "{36399} {36400}", nullptr, "17/12/2026 18:30"},
        {"picture tag with text", "Logo {36082:/opt/j9/Logo.bmp} {36401}", nullptr, ""},
        {"old date field stays", "{36080}", nullptr, "{36080}"},
        {"title holding a field is not expanded again", "{36401}",
         [](SIhmPageFields& f) { f.Title = "{36397}"; }, "{36397}"},
        {"unknown and broken tokens stay", "{12} {36078 {} {36078", nullptr,
         "{12} {36078 {} {36078"},
        {"plain text", "Atelier 3", nullptr, "Atelier 3"},
    };
    for (const SExpansionCase& c : cases)
    {
        // Rebuilt for each case, since change edits the fields in place.
        SIhmPageFields fields = PumpProject();
        // An empty std::function throws when called, so cases with nullptr have to skip this.
        if (c.change)
            c.change(fields);
        EXPECT_EQ(IhmExpandTemplate(c.text, fields), c.expected) << c.name;
    }
}

// The order of the cells has to be kept: the second is empty because of its picture tag and the
// fifth because its template is empty, and neither shifts its neighbours.
TEST(IhmTemplateExpansion, ExpandsTheSixCells)
{
    const std::array<std::string, 6> templates{
        "{36099} - {36402}", "{36082:/x/Logo.bmp}", "{36401}", "{36397}", "", "{36078} / {36079}"};
    const std::array<std::string, 6> expected{"POMPE.pj9 - v1.2", "", "Pompe",
                                              "Durand",           "", "2 / 5"};
    EXPECT_EQ(IhmExpandTemplates(templates, PumpProject()), expected);
}

/// A job of cover 1, program 2 x 1, tables 3 and operating file 4 pages.
struct SJob
{
    CIhmPrintInfo settings;
    CIhmPrintPagination pagination;
    // The sections follow each other as cover page 1, program pages 2 and 3, tables pages 4 to 6
    // and operating file pages 7 to 10. The page table of the next test is worked out from these
    // counts.
    SJob()
    {
        // Has to be switched on, or the job would have no operating file pages to locate.
        settings.PrintOperatingFile = true;
        settings.ProgramSheets = 0;
        pagination.ProgramLanguage = CIhmPrintPagination::kLanguageFbd;
        pagination.CoverPages = 1;
        pagination.CoverAcross = 1;
        pagination.ProgramAcross = 2;
        pagination.ProgramDown = 1;
        pagination.TablesPages = 3;
        pagination.TablesAcross = 1;
        pagination.OperatingPages = 4;
        pagination.OperatingAcross = 1;
    }
};

// SectionPage counts from 1 within a section, whereas FieldPage and FieldPageCount are the numbers
// shown in the header and footer. Cover, program and tables share one numbering of 1 + 2 + 3 = 6
// pages, and the operating file restarts at 1 of 4. Print page 6 is thus tables page 6 - 1 - 2 = 3
// but field page 6 of 6, and print page 7 is field page 1 of 4. Pages outside 1 to 10 give kNone
// and zeros.
TEST(IhmPrintSections, PagesFallOnTheirSectionsAndTheOperatingFileNumbersItsOwn)
{
    const SJob job;
    struct SCase
    {
        int page;
        u32 section;
        int sectionPage;
        int fieldPage;
        int fieldCount;
    };
    const std::vector<SCase> cases{
        {1, IhmPrintSection::kCover, 1, 1, 6},
        {2, IhmPrintSection::kProgram, 1, 2, 6},
        {3, IhmPrintSection::kProgram, 2, 3, 6},
        {4, IhmPrintSection::kTables, 1, 4, 6},
        {6, IhmPrintSection::kTables, 3, 6, 6},
        {7, IhmPrintSection::kOperatingFile, 1, 1, 4},
        {10, IhmPrintSection::kOperatingFile, 4, 4, 4},
        {11, IhmPrintSection::kNone, 0, 0, 0},
        {0, IhmPrintSection::kNone, 0, 0, 0},
    };
    for (const SCase& c : cases)
    {
        const SIhmPageLocation location = IhmLocatePrintPage(job.pagination, job.settings, c.page);
        EXPECT_EQ(location.Section, c.section) << c.page;
        EXPECT_EQ(location.SectionPage, c.sectionPage) << c.page;
        EXPECT_EQ(location.FieldPage, c.fieldPage) << c.page;
        EXPECT_EQ(location.FieldPageCount, c.fieldCount) << c.page;
    }
}

// The pagination still holds the page counts of cover, program and tables here. With PrintProgram
// off they must not count, so print page 1 is already the operating file's first page.
TEST(IhmPrintSections, OnlyTheOperatingFileNumbersFromOne)
{
    SJob job;
    job.settings.PrintProgram = false;
    const SIhmPageLocation first = IhmLocatePrintPage(job.pagination, job.settings, 1);
    EXPECT_EQ(first.Section, IhmPrintSection::kOperatingFile);
    EXPECT_EQ(first.FieldPage, 1);
    EXPECT_EQ(first.FieldPageCount, 4);
}

using Kind = EIhmReportBlock;

/// The blocks of each page, by index in the stream; a repeated header is written negative.
std::vector<std::vector<int>> Layout(const std::vector<SIhmReportBlock>& blocks, int height)
{
    // A repeated header can only be told apart when its index is not 0, because -0 equals 0. Cases
    // that expect a repeat therefore put a title before the header.
    std::vector<std::vector<int>> pages;
    for (const SIhmReportPage& page : IhmPaginateReport(blocks, height))
    {
        std::vector<int> placed;
        int y = 0;
        for (const SIhmPlacedBlock& block : page.Blocks)
        {
            // Checked for every layout that passes through here: blocks are stacked from 0 without
            // gaps, each Top being the sum of the heights above it.
            EXPECT_EQ(block.Top, y);
            y += block.Height;
            placed.push_back(block.RepeatedHeader ? -block.Block : block.Block);
        }
        pages.push_back(placed);
    }
    return pages;
}

// Expected pages hold indexes into the case's own block list, so a dropped space shows as a
// missing index, as in {0}, {2}.
TEST(IhmReportLayout, BreaksPagesAsTheReportsDo)
{
    struct SCase
    {
        const char* name;
        std::vector<SIhmReportBlock> blocks;
        int pageHeight;
        std::vector<std::vector<int>> expected;
    };
    // In the repeated header case, 20 + 10 + 30 + 30 = 90 fits in 100 and the third row would
    // reach 120, so it goes to page two under header -1. In the first row case, 50 + 20 + 10 + 30
    // = 110 is too much, and title and header leave with the row. A table of 20 + 10 + 90 = 120
    // stays whole, since nothing stands before it and moving it would gain no room.
    const std::vector<SCase> cases{
        {"nothing gives no page", {}, 100, {}},
        {"only a space gives no page", {{Kind::kSpace, 10}}, 100, {}},
        {"items fill a page",
         {{Kind::kItem, 40}, {Kind::kSpace, 10}, {Kind::kItem, 50}},
         100,
         {{0, 1, 2}}},
        {"an item that does not fit starts a page",
         {{Kind::kItem, 60}, {Kind::kItem, 50}, {Kind::kItem, 10}},
         100,
         {{0}, {1, 2}}},
        {"a space at the top of a page is dropped",
         {{Kind::kItem, 95}, {Kind::kSpace, 10}, {Kind::kItem, 20}},
         100,
         {{0}, {2}}},
        {"a space that fits is kept, the next item moves",
         {{Kind::kItem, 80}, {Kind::kSpace, 10}, {Kind::kItem, 20}},
         100,
         {{0, 1}, {2}}},
        {"a taller item alone on its page",
         {{Kind::kItem, 10}, {Kind::kItem, 150}, {Kind::kItem, 10}},
         100,
         {{0}, {1}, {2}}},
        {"rows go on under the repeated header",
         {{Kind::kTableTitle, 20},
          {Kind::kTableHeader, 10},
          {Kind::kTableRow, 30},
          {Kind::kTableRow, 30},
          {Kind::kTableRow, 30}},
         100,
         {{0, 1, 2, 3}, {-1, 4}}},
        {"a first row that does not fit takes header and title along",
         {{Kind::kItem, 50},
          {Kind::kTableTitle, 20},
          {Kind::kTableHeader, 10},
          {Kind::kTableRow, 30}},
         100,
         {{0}, {1, 2, 3}}},
        {"a table alone on its page is not moved",
         {{Kind::kTableTitle, 20}, {Kind::kTableHeader, 10}, {Kind::kTableRow, 90}},
         100,
         {{0, 1, 2}}},
        {"a second table's title moves with its first row",
         {{Kind::kTableTitle, 20},
          {Kind::kTableHeader, 10},
          {Kind::kTableRow, 30},
          {Kind::kSpace, 5},
          {Kind::kTableTitle, 20},
          {Kind::kTableHeader, 10},
          {Kind::kTableRow, 30}},
         100,
         {{0, 1, 2, 3}, {4, 5, 6}}},
        {"a page-start item begins a page though it fits",
         {{Kind::kItem, 20}, {Kind::kSpace, 5}, {Kind::kPageStart, 20}, {Kind::kItem, 20}},
         100,
         {{0, 1}, {2, 3}}},
        {"a page-start item leaves no page empty",
         {{Kind::kPageStart, 20}, {Kind::kItem, 20}},
         100,
         {{0, 1}}},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Layout(c.blocks, c.pageHeight), c.expected) << c.name;
}

using CommModuleTextsTest = DocTest;

// The title and each body line are indented by three spaces. A variable of -1 means none;
// otherwise it is the 0-based offset in the body where three characters become underscores.
// "Niveau haut code " is 17 characters long, so offset 17 covers "123". With "Niveau" and offset
// 10, the four blanks in between are kept, as only blanks after the last visible character are
// dropped.
TEST_F(CommModuleTextsTest, APredefinedMessageIsItsTitleThenItsBodyThirtyCharactersALine)
{
    struct SCase
    {
        const char* name;
        std::string body;
        int variable;
        std::string expected;
    };
    const std::string padding(60, ' ');
    // The cut ignores words: "Le niveau haut du puits numero" is exactly 30 characters, so the
    // next line begins with the blank before "deux", giving four spaces after the line break.
    const std::vector<SCase> cases{
        {"no body", std::string(120, ' '), -1, "Alarme J9 :\n   Pompe"},
        {"one line, trailing blanks dropped", "Niveau haut" + padding, -1,
         "Alarme J9 :\n   Pompe\n   Niveau haut"},
        {"the variable's three characters marked", "Niveau haut code 123" + padding, 17,
         "Alarme J9 :\n   Pompe\n   Niveau haut code ___"},
        {"a variable past the text still shows", "Niveau" + padding, 10,
         "Alarme J9 :\n   Pompe\n   Niveau    ___"},
        {"cut every 30 characters", "Le niveau haut du puits numero deux est atteint" + padding,
         -1, "Alarme J9 :\n   Pompe\n   Le niveau haut du puits numero\n    deux est atteint"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(IhmPredefinedMessageText(41464, "Pompe", c.body, c.variable), c.expected)
            << c.name;
}

TEST_F(CommModuleTextsTest, TheModulesAlarmConditionReadsAsItsText)
{
    const std::string every = "Toutes erreurs J9MOD";
    const std::vector<std::pair<u8, std::string>> cases{
        {0, "---"},
        {1, Utf8ToCp1252("Retour de tension après coupure secteur")},
        {2, "Rupture de liaison J9 - J9MOD"},
        {3, Utf8ToCp1252("Retour de tension après coupure secteur OU Rupture de liaison J9- J9MOD")},
        {4, every},
        {5, every},
        {7, every},
        {8, "???"},
        {0x10, "???"},
    };
    // The cast makes a failure print the value as a number, since a u8 would be streamed as a
    // character.
    for (const auto& [conditions, expected] : cases)
        EXPECT_EQ(IhmAlarmConditionText(conditions), expected) << int(conditions);
}

// 10 + 60 + 60 = 130 exceeds 100, so the second row moves to page two. The header repeated there
// is 10 + 4 = 14 high and pushes the row down to 14. This extra height has to count in the page's
// room too.
TEST(IhmReportLayout, RepeatedHeaderIsFourUnitsTaller)
{
    const std::vector<SIhmReportBlock> blocks{
        {Kind::kTableHeader, 10}, {Kind::kTableRow, 60}, {Kind::kTableRow, 60}};
    const std::vector<SIhmReportPage> pages = IhmPaginateReport(blocks, 100);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].Blocks[0].Height, 14);
    EXPECT_EQ(pages[1].Blocks[1].Top, 14);
}

TEST(CIhmOperatingFile, SplitsLinesAndMarksControlCharacters)
{
    struct SCase
    {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    // The strings with control characters pass an explicit length, as a NUL would otherwise end
    // the text early. The expected "a\xB7" is split from "b" because a hex escape takes in every
    // hex digit that follows. 0xB7 is the middle dot in code page 1252.
    const std::vector<SCase> cases{
        {"empty file", "", {}},
        {"final line feed adds no line", "A\nB\n", {"A", "B"}},
        {"no final line feed", "A\nB", {"A", "B"}},
        {"carriage returns cut", "A\r\nB\r\r\n", {"A", "B"}},
        {"empty lines inside kept", "A\n\nB\n", {"A", "", "B"}},
        {"control characters as middle dots, tabs kept",
         std::string("a\x01\tb\x1F", 5) + "\n",
         {"a\xB7\tb\xB7"}},
        {"a NUL is a control character",
         std::string("a\0b", 3),
         {"a\xB7"
          "b"}},
    };
    for (const SCase& c : cases)
    {
        CIhmOperatingFile file;
        file.SetText(c.text);
        EXPECT_EQ(file.GetLines(), c.lines) << c.name;
    }
}

// The cases agree with the low five bits being the number and the high three choosing a base: 0x41
// is 0x40 + 1 and gives 101, 0x62 is 0x60 + 2 and gives 202. Prefixes 0x20, 0x80 and 0xE0 give -1,
// meaning no number.
TEST(CIhmSummaryTables, IoNumbersOfAddressBytes)
{
    const std::vector<std::pair<u8, int>> cases{{0x03, 3},  {0x41, 101}, {0x62, 202}, {0x21, -1},
                                                {0x81, -1}, {0xE1, -1},  {0x1F, 31}};
    for (const auto& [address, number] : cases)
        EXPECT_EQ(IhmIoNumber(address), number) << int(address);
}

TEST(CIhmSummaryTables, LadderLocationsThreeToALineAtMost47)
{
    // Cells are 0-based row and column pairs, printed 1-based: {9, 2} becomes (10/3). Each
    // location ends with a space, also before the line break and at the end.
    EXPECT_EQ(IhmLadderLocationText({{0, 0}, {1, 4}, {9, 2}, {3, 3}}),
              "(1/1) (2/5) (10/3) \n(4/4) ");
    std::vector<std::pair<int, int>> cells;
    // Fifty cells exceed the limit. The 47th is the second on its line, so the dots take the third
    // place there and end the text.
    for (int row = 0; row < 50; ++row)
        cells.emplace_back(row, 0);
    const std::string text = IhmLadderLocationText(cells);
    EXPECT_NE(text.find("(47/1) ..."), std::string::npos);
    EXPECT_EQ(text.find("(48/1)"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 3), "...");
}

// Block types 151 to 166 here answer to the ladder filters. Type 161 is listed under kFilterUsed
// with its third argument true, while 151 is listed with that argument false.
TEST(CIhmSummaryTables, LadderFiltersAndTheHiddenType)
{
    CIhmPrintInfo settings;
    settings.LadderIoFilter = CIhmPrintInfo::kFilterUsed;
    settings.LadderTextFilter = CIhmPrintInfo::kFilterNone;
    settings.LadderOtherFilter = CIhmPrintInfo::kFilterAll;
    EXPECT_TRUE(IhmIsBlockListed(161, true, true, false, settings));
    EXPECT_FALSE(IhmIsBlockListed(166, true, false, false, settings));
    EXPECT_FALSE(IhmIsBlockListed(154, true, true, false, settings));
    EXPECT_TRUE(IhmIsBlockListed(151, true, false, false, settings));
    EXPECT_FALSE(IhmIsBlockListed(159, true, true, false, settings));
    // This switch overrides the filter that refused type 154 above, even with the third argument
    // now false. Type 159 stays hidden regardless.
    settings.LadderTablesAll = true;
    EXPECT_TRUE(IhmIsBlockListed(154, true, false, false, settings));
    EXPECT_FALSE(IhmIsBlockListed(159, true, true, false, settings));
    // Type 5 is listed although the ladder filters are set and both flags are false; only the
    // fourth argument takes it out.
    EXPECT_TRUE(IhmIsBlockListed(5, false, false, false, settings));
    EXPECT_FALSE(IhmIsBlockListed(5, false, false, true, settings));
}

using PrintRefusalTest = DocTest;

// The check also loads the operating file into the object it is given. An accepted file leaves its
// lines there for the printout, and a refused one leaves none.
TEST_F(PrintRefusalTest, RefusesNothingSelectedAndUnusableOperatingFiles)
{
    const std::string menu = Text(36061);
    const std::string readable = TempPath("exploitation.txt");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // check reads it.
    std::ofstream(readable) << "Ligne 1\nLigne 2\n";
    const std::string folder = TempPath("folder");
    mkdir(folder.c_str(), 0700);
    struct SCase
    {
        const char* name;
        std::function<void(CIhmPrintInfo&)> change;
        std::string expected;
        std::size_t lines;
    };
    // An empty expected text means the job may print. Turning off PrintProgram alone is enough for
    // the "nothing selected" refusal, and so is clearing all its parts while it stays on. The
    // operating file alone makes a valid job.
    const std::vector<SCase> cases{
        {"defaults print", nullptr, "", 0},
        {"documentation off", [](CIhmPrintInfo& s) { s.PrintProgram = false; },
         "Aucune vue n'est sélectionnée pour l'impression. Utiliser le menu '" + menu + "'.", 0},
        {"every part off",
         [](CIhmPrintInfo& s)
         {
             s.PrintCover = s.PrintDiagram = s.PrintMacros = s.PrintSupervision = false;
             s.PrintTables = false;
         },
         "Aucune vue n'est sélectionnée pour l'impression. Utiliser le menu '" + menu + "'.", 0},
        {"empty path", [](CIhmPrintInfo& s) { s.PrintOperatingFile = true; },
         Text(41601) + "\nUtiliser le menu '" + menu + "'.", 0},
        {"missing file",
         [&](CIhmPrintInfo& s)
         {
             s.PrintOperatingFile = true;
             s.OperatingFilePath = readable + ".absent";
         },
         "Le fichier \"" + readable + ".absent\" n'est pas valide.\n" + Text(37558) +
             "\nUtiliser le menu '" + menu + "'.",
         0},
        {"a folder",
         [&](CIhmPrintInfo& s)
         {
             // The folder exists, so testing for existence alone would not refuse it.
             s.PrintOperatingFile = true;
             s.OperatingFilePath = folder;
         },
         "Le fichier \"" + folder + "\" n'est pas valide.\n" + Text(37558) +
             "\nUtiliser le menu '" + menu + "'.",
         0},
        {"only the operating file",
         [&](CIhmPrintInfo& s)
         {
             s.PrintProgram = false;
             s.PrintOperatingFile = true;
             s.OperatingFilePath = readable;
         },
         "", 2},
    };
    for (const SCase& c : cases)
    {
        CIhmPrintInfo settings;
        if (c.change)
            c.change(settings);
        // A new object per case, so the line count checked below cannot come from an earlier load.
        CIhmOperatingFile file;
        EXPECT_EQ(IhmPrintJobRefusal(settings, file), Utf8ToCp1252(c.expected)) << c.name;
        EXPECT_EQ(file.GetLines().size(), c.lines) << c.name;
    }
}

TEST_F(PrintRefusalTest, AnUnreadableFileIsRefusedByTheSameLoadThePrintoutUses)
{
    // Permission bits do not stop the superuser, so the file would load and the expectations would
    // fail.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    const std::string locked = TempPath("locked.txt");
    std::ofstream(locked) << "secret\n";
    // Done after writing, since without permissions the file could not be opened for writing
    // either.
    chmod(locked.c_str(), 0);
    CIhmPrintInfo settings;
    settings.PrintOperatingFile = true;
    settings.OperatingFilePath = locked;
    CIhmOperatingFile file;
    EXPECT_NE(IhmPrintJobRefusal(settings, file).find(Text(37558)), std::string::npos);
    EXPECT_FALSE(file.LoadFile(locked));
}

TEST_F(PrintRefusalTest, NoRoomMessageNamesThePrintSetupMenu)
{
    // The expected text is converted because the source is UTF-8 while the message is in code page
    // 1252; the accented letters would differ otherwise.
    EXPECT_EQ(
        IhmNoPrintAreaMessage(),
        Utf8ToCp1252(
            "Les marges, l'en-tête et le pied de page ne laissent aucune place pour imprimer. "
            "Utiliser le menu '" +
            Text(36061) + "'."));
}

} // namespace

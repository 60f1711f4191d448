// Guards the page counts of a print job: which sections the settings leave out, the fixed sheet
// modes of an FBD diagram against the computed grids, macros whose two grid arrays differ in
// length, and the macro and page that a page of the macro section falls on.

#include "ihm/doc/CIhmPrintInfo.h"
#include "ihm/doc/CIhmPrintPagination.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

/// An FBD job with every section counted: cover 1, program 3 x 2, macros 2 x 1 and 1 x 3,
/// supervision 2 x 2, tables 3, operating file 7.
CIhmPrintPagination FbdJob()
{
    CIhmPrintPagination job;
    job.ProgramLanguage = CIhmPrintPagination::kLanguageFbd;
    job.CoverPages = 1;
    job.CoverAcross = 1;
    job.ProgramAcross = 3;
    job.ProgramDown = 2;
    job.MacroCount = 2;
    // The two arrays run in parallel, one entry for each macro: macro 0 takes 2 * 1 = 2 pages and
    // macro 1 takes 1 * 3 = 3, so the section has 5.
    job.MacroAcross = {2, 1};
    job.MacroDown = {1, 3};
    job.SupervisionAcross = 2;
    job.SupervisionDown = 2;
    job.TablesPages = 3;
    job.TablesAcross = 1;
    job.OperatingPages = 7;
    job.OperatingAcross = 1;
    return job;
}

// Sheet modes 0 and 4 leave the count to the computed grid, whereas 1 and 2 would fix it for an
// FBD job. The operating file is off in a fresh record and must be switched on here; the cover,
// the program, the macros and the tables rely on their defaults.
CIhmPrintInfo EverySection()
{
    CIhmPrintInfo settings;
    settings.ProgramSheets = 0;
    settings.MacroSheets = 0;
    settings.SupervisionSheets = 4;
    settings.PrintSupervision = true;
    settings.PrintOperatingFile = true;
    return settings;
}

TEST(CIhmPrintPagination, SectionPageCounts)
{
    struct Case
    {
        const char* name;
        // Changes fresh copies of the settings and of the job, so no case sees what an earlier one
        // did.
        std::function<void(CIhmPrintInfo&, CIhmPrintPagination&)> change;
        std::array<int, 6> counts; ///< cover, program, macros, supervision, tables, file
        int maximum;
    };
    // The maximum is the sum of the six counts, for example 1 + 6 + 5 + 4 + 3 + 7 = 26. Switching
    // off PrintProgram takes away the cover, macros, supervision and tables as well; only the
    // operating file has a switch independent of it.
    const Case cases[] = {
        {"every section", [](CIhmPrintInfo&, CIhmPrintPagination&) {}, {1, 6, 5, 4, 3, 7}, 26},
        {"documentation off",
         [](CIhmPrintInfo& s, CIhmPrintPagination&) { s.PrintProgram = false; },
         {0, 0, 0, 0, 0, 7},
         7},
        {"operating file off",
         [](CIhmPrintInfo& s, CIhmPrintPagination&) { s.PrintOperatingFile = false; },
         {1, 6, 5, 4, 3, 0},
         19},
        {"cover and tables off",
         [](CIhmPrintInfo& s, CIhmPrintPagination&)
         {
             s.PrintCover = false;
             s.PrintTables = false;
         },
         {0, 6, 5, 4, 0, 7},
         22},
        {"empty program and supervision areas",
         [](CIhmPrintInfo&, CIhmPrintPagination& j)
         {
             // The empty flags outrank the grids: the job still says 3 x 2 and 2 x 2, yet both
             // sections count 0 pages.
             j.ProgramEmpty = true;
             j.SupervisionEmpty = true;
         },
         {1, 0, 5, 0, 3, 7},
         16},
        {"FBD fixed sheets",
         [](CIhmPrintInfo& s, CIhmPrintPagination&)
         {
             // A fixed mode counts pages per drawing: the program takes 2, the two macros take 1
             // each and so 2 together, and the supervision takes 2.
             s.ProgramSheets = 2;
             s.MacroSheets = 1;
             s.SupervisionSheets = 2;
         },
         {1, 2, 2, 2, 3, 7},
         17},
        // A ladder program is always paginated by its grid; the supervision keeps its sheets.
        {"ladder ignores the program's sheets",
         [](CIhmPrintInfo& s, CIhmPrintPagination& j)
         {
             // The macros follow the program's language too: their mode 1 is ignored and they keep
             // the 5 pages of their grids, while the supervision drops to 1.
             j.ProgramLanguage = CIhmPrintPagination::kLanguageLadder;
             s.ProgramSheets = 1;
             s.MacroSheets = 1;
             s.SupervisionSheets = 1;
         },
         {1, 6, 5, 1, 3, 7},
         23},
        {"four sheets are a computed grid",
         [](CIhmPrintInfo& s, CIhmPrintPagination&) { s.ProgramSheets = 4; },
         {1, 6, 5, 4, 3, 7},
         26},
        // A third macro without pages down takes no page.
        {"grid arrays of different lengths",
         [](CIhmPrintInfo&, CIhmPrintPagination& j) { j.MacroAcross.push_back(4); },
         {1, 6, 5, 4, 3, 7},
         26},
        {"macros off",
         [](CIhmPrintInfo& s, CIhmPrintPagination&) { s.PrintMacros = false; },
         {1, 6, 0, 4, 3, 7},
         21},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CIhmPrintInfo settings = EverySection();
        CIhmPrintPagination job = FbdJob();
        c.change(settings, job);
        // The order has to be that of Case::counts, since the two arrays are compared place by
        // place.
        const std::array<int, 6> counts = {
            job.GetCoverPageCount(settings),  job.GetProgramPageCount(settings),
            job.GetMacroPageCount(settings),  job.GetSupervisionPageCount(settings),
            job.GetTablesPageCount(settings), job.GetOperatingFilePageCount(settings)};
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(job.GetMaximumPage(settings), c.maximum);
    }
}

// Pages count from 1 and macros from 0. With computed grids, page 3 lies behind the 2 pages of
// macro 0 and so is page 1 of macro 1. Outside the section the answer is macro 0, page 0; as 0 is
// also a valid macro index, only the page tells that nothing was found.
TEST(CIhmPrintPagination, FindMacroPage)
{
    struct Case
    {
        const char* name;
        int macroSheets;
        int page;
        std::size_t macro;
        int pageInMacro;
    };
    // Computed grids: macro 0 takes pages 1-2, macro 1 pages 3-5. Two fixed sheets each: macro
    // 0 pages 1-2, macro 1 pages 3-4.
    const Case cases[] = {
        {"first page", 0, 1, 0, 1},
        {"last page of the first macro", 0, 2, 0, 2},
        {"first page of the second macro", 0, 3, 1, 1},
        {"last page of the section", 0, 5, 1, 3},
        {"past the section", 0, 6, 0, 0},
        {"before the section", 0, 0, 0, 0},
        {"fixed sheets, second macro", 2, 3, 1, 1},
        {"fixed sheets, past the section", 2, 5, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CIhmPrintInfo settings = EverySection();
        settings.MacroSheets = c.macroSheets;
        const SIhmMacroPage found = FbdJob().FindMacroPage(settings, c.page);
        EXPECT_EQ(found.Macro, c.macro);
        EXPECT_EQ(found.Page, c.pageInMacro);
    }
}

TEST(CIhmPrintPagination, LadderPagesOfTwentyRungs)
{
    struct Case
    {
        const char* name;
        int areaHeight;
        int rungHeight;
        int rungs;
        int pages;
    };
    // The rungs are the area height divided by the rung height, and the pages are rounded up to
    // twenties: 1640 / 40 = 41 rungs need 3 pages, while 1600 / 40 = 40 fill exactly 2. A rung
    // height of 0 has to be caught before the division.
    const Case cases[] = {
        {"41 rungs", 41 * 40, 40, 41, 3},
        {"40 rungs", 40 * 40, 40, 40, 2},
        {"one rung", 40, 40, 1, 1},
        {"empty area", 0, 40, 0, 0},
        {"rung without height", 400, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CIhmPrintPagination job;
        job.ProgramLanguage = CIhmPrintPagination::kLanguageLadder;
        job.PaginateLadder(c.areaHeight, c.rungHeight);
        // The rungs per page are set even when the area is empty or the rung has no height.
        EXPECT_EQ(job.RungsPerPage, 20);
        EXPECT_EQ(job.RungCount, c.rungs);
        EXPECT_EQ(job.ProgramAcross, 1);
        EXPECT_EQ(job.ProgramDown, c.pages);
        // Sheet mode 1 counts for FBD diagrams only.
        CIhmPrintInfo settings;
        settings.ProgramSheets = 1;
        EXPECT_EQ(job.GetProgramPageCount(settings), c.pages);
    }
}

TEST(CIhmPrintPagination, NoMacrosNoMacroPage)
{
    CIhmPrintPagination job = FbdJob();
    job.MacroCount = 0;
    job.MacroAcross.clear();
    job.MacroDown.clear();
    // The settings still ask for macros, so it is the empty job that leaves page 1 without an
    // owner. A caller must look at Page before it uses Macro as an index, because the arrays have
    // no entry 0 here.
    const SIhmMacroPage found = job.FindMacroPage(EverySection(), 1);
    EXPECT_EQ(found.Macro, 0u);
    EXPECT_EQ(found.Page, 0);
}

TEST(CIhmPrintPagination, ResetForgetsTheLastJob)
{
    CIhmPrintPagination job = FbdJob();
    // Together with FbdJob() this moves the fields checked below away from their reset values, so
    // a field that ResetPagination() forgets shows up.
    job.CurrentSection = 0x10000001;
    job.ToCompute = true;
    job.SectionPage = 4;
    job.HeaderHeight = 0.8;
    job.FooterHeight = 0.5;
    job.FooterTextHeight = 0.3;
    job.RungsPerPage = 20;
    job.RungCount = 41;
    job.LadderSpacing = 0.4;
    job.LadderRowHeight = 0.2;
    job.LadderHeaderHeight = 0.3;
    job.ProgramEmpty = true;
    job.SupervisionEmpty = true;
    job.ResetPagination();

    EXPECT_EQ(job.CurrentSection, 0u);
    EXPECT_FALSE(job.ToCompute);
    EXPECT_EQ(job.SectionPage, 0);
    // The three heights go back to -1.0 and not to 0, and LadderRowHeight goes back to 1.0, so
    // zeroing the whole object would not be a correct reset.
    EXPECT_EQ(job.HeaderHeight, -1.0);
    EXPECT_EQ(job.FooterHeight, -1.0);
    EXPECT_EQ(job.FooterTextHeight, -1.0);
    EXPECT_EQ(job.RungsPerPage, 0);
    EXPECT_EQ(job.RungCount, 0);
    EXPECT_EQ(job.LadderSpacing, 0.0);
    EXPECT_EQ(job.LadderRowHeight, 1.0);
    EXPECT_EQ(job.LadderHeaderHeight, 0.0);
    EXPECT_EQ(job.ProgramLanguage, 0);
    EXPECT_FALSE(job.ProgramEmpty);
    EXPECT_FALSE(job.SupervisionEmpty);
    EXPECT_EQ(job.MacroCount, 0u);
    EXPECT_TRUE(job.MacroAcross.empty());
    EXPECT_TRUE(job.MacroDown.empty());
    // Every page count is 0 again, whatever the settings.
    EXPECT_EQ(job.GetMaximumPage(EverySection()), 0);
}

} // namespace

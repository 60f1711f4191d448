// Guards what the compilation results show, from hand-made compiler reports: the cells and
// their colours, the durations, the note under the table, the numbered warnings, the ladder
// rows and components, and the layout change.

#include "ihm/dialogs/logic/CIhmCompilationReport.h"

#include "DialogTexts.h"
#include "app/IhmMessages.h"
#include "shared/SCompilRapport.h"

#include <cstring>

namespace
{

using EColour = SIhmReportCell::EColour;
using ELayout = CIhmCompilationReport::ELayout;

// Each test starts from Report(), changes the values it is about and builds a
// CIhmCompilationReport, whose getters are then read. The report is complete once constructed; no
// further call is needed to fill it.
class CompilationReportTest : public DialogTextsTest
{
protected:
    /// A report within every limit: statuses 1, a 10 ms base cycle.
    static SCompilRapport Report()
    {
        // The braces set each field to zero, so the word counts, which are not given below, are 0
        // and not random.
        SCompilRapport report{};
        report.setpointStatus = 1;
        report.setpointBytes = 120;
        report.setpointLimit = 2048;
        report.bitStatus = 1;
        report.outputBits = 10;
        report.outputBitLimit = 64;
        report.internalBits = 5;
        report.internalBitLimit = 192;
        report.wordStatus = 1;
        report.programStatus = 1;
        report.userTypeStatus = 1;
        // One slot of four in use; the fifth FBD row shows the 1.
        report.userTypeSlots = 1;
        report.userTypeCapacity = 4;
        // Durations are in thousandths of a millisecond: 1350 is shown as "1,350" and 8000 as
        // "8,000".
        report.cycleCost = 1350;
        report.cycleAvailable = 8000;
        report.baseCycleMs = 10;
        return report;
    }

    static SIhmCompileSummary Summary(const SCompilRapport& report, bool ladder = false)
    {
        SIhmCompileSummary summary;
        // Copies the raw bytes of the structure, so summary.report must hold at least sizeof
        // report bytes and SCompilRapport must stay trivially copyable.
        std::memcpy(summary.report.data(), &report, sizeof report);
        summary.ladder = ladder;
        return summary;
    }

    // Reads the expected text from the same resources as the code under test, so a comparison
    // checks which text was chosen and not its wording.
    static std::string T(unsigned id) { return IhmLoadString(id); }
};

TEST_F(CompilationReportTest, FbdCellsAndDurations)
{
    SCompilRapport report = Report();
    // The second argument is the compiler's own text. It may be empty here because the result is a
    // success and the message comes from the resources.
    const CIhmCompilationReport shown(Summary(report), "");
    EXPECT_EQ(shown.GetResultText(), "COMPILATION R\xC9USSIE.") << "upper-cased, accents too";
    EXPECT_EQ(shown.GetTableFormat(), 36020u);
    ASSERT_EQ(shown.GetColumnTitles().size(), 3u);
    ASSERT_EQ(shown.GetRows().size(), 7u);
    const auto& rows = shown.GetRows();
    EXPECT_EQ(rows[0].used.text, "120");
    EXPECT_EQ(rows[0].available.text, "2048");
    // The sum comes first and its parts follow: 10 output bits and 5 internal bits make 15,
    // against 64 + 192 = 256 available.
    EXPECT_EQ(rows[1].used.text, "15 (10 + 5)");
    EXPECT_EQ(rows[1].available.text, "256 (64 + 192)");
    EXPECT_EQ(rows[4].used.text, "1");
    EXPECT_EQ(rows[5].used.text, "1,350");
    EXPECT_EQ(rows[5].used.colour, EColour::kBlue) << "the estimated duration is always blue";
    EXPECT_EQ(rows[5].available.text, "8,000");
    EXPECT_TRUE(rows[5].available.rightAligned);
    EXPECT_TRUE(rows[6].used.background);
    EXPECT_EQ(rows[6].available.text, "10") << "factor 1 x 10 ms";
    EXPECT_EQ(rows[0].used.colour, EColour::kDefault);
    // The note is shown but empty. That differs from a ladder report without statistics, where it
    // is not shown at all.
    EXPECT_TRUE(shown.IsNoteShown());
    EXPECT_EQ(shown.GetNote(), "") << "blue values only";
    EXPECT_EQ(shown.GetWarningCount(), 0);
    EXPECT_EQ(shown.GetLayout(), ELayout::kFbdShrink) << "FBD without warnings shrinks";
}

TEST_F(CompilationReportTest, StatusColoursAndTheNonConformityNote)
{
    // Only 2 gives blue, and only 3 and 4 give red. The values 0 and 5 check that a status outside
    // 1 to 4 falls back to the default colour.
    struct Case
    {
        u32 status;
        EColour colour;
    } cases[] = {{0, EColour::kDefault}, {1, EColour::kDefault}, {2, EColour::kBlue},
                 {3, EColour::kRed},     {4, EColour::kRed},     {5, EColour::kDefault}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.status);
        SCompilRapport report = Report();
        report.programStatus = c.status;
        const CIhmCompilationReport shown(Summary(report), "");
        // Row 3 is the program's. The status colours the used cell alone, and red is the one
        // colour that brings up the note.
        EXPECT_EQ(shown.GetRows()[3].used.colour, c.colour);
        EXPECT_EQ(shown.GetRows()[3].available.colour, EColour::kDefault);
        EXPECT_EQ(shown.GetNote(), c.colour == EColour::kRed ? T(36200) : "");
    }
}

TEST_F(CompilationReportTest, DurationsReadAsMilliseconds)
{
    EXPECT_EQ(CIhmCompilationReport::FormatDuration(1350), "1,350");
    // The part after the comma always has three digits, so 7 needs leading zeros to read 0,007 and
    // not 0,7.
    EXPECT_EQ(CIhmCompilationReport::FormatDuration(7), "0,007");
    EXPECT_EQ(CIhmCompilationReport::FormatDuration(20000), "20,000");
}

TEST_F(CompilationReportTest, ErrorResultShowsTheCompilerText)
{
    SIhmCompileSummary summary = Summary(Report());
    // A result other than success replaces the message with the compiler's text, which is
    // upper-cased in the same way.
    summary.result = 90;
    const CIhmCompilationReport shown(summary, "Ressources insuffisantes");
    EXPECT_EQ(shown.GetResultText(), "RESSOURCES INSUFFISANTES");
}

TEST_F(CompilationReportTest, FrontPanelWarningAboveFiftyMilliseconds)
{
    // The base cycle is 10 ms, so factor 6 gives 60 ms and the warning, while factor 5 gives
    // exactly 50 ms and none: the limit itself is still allowed.
    for (const auto& [factor, warned] : {std::pair{6, true}, std::pair{5, false}})
    {
        SCOPED_TRACE(factor);
        SIhmCompileSummary summary = Summary(Report());
        summary.cycleFactor = static_cast<u16>(factor);
        const CIhmCompilationReport shown(summary, "");
        EXPECT_EQ(shown.GetWarningCount(), warned ? 1 : 0);
        EXPECT_EQ(shown.GetWarnings().find(T(36386)) != std::string::npos, warned);
        // A single warning is enough to change the layout, because its text needs a place to be
        // shown.
        EXPECT_EQ(shown.GetLayout(), warned ? ELayout::kFbdInComponents : ELayout::kFbdShrink);
        EXPECT_EQ(shown.GetRows()[6].available.text, std::to_string(factor * 10));
    }
}

TEST_F(CompilationReportTest, WarningsAreNumberedInTheirOrder)
{
    SIhmCompileSummary summary = Summary(Report());
    summary.hasTimeSwitch = true;
    summary.timeSwitchName = "TIME PROG";
    summary.resetInitialSteps = 2;
    summary.resetInitName = "RESET-INIT";
    // Filled in before kNotConnected but expected after it: the report has its own order, whatever
    // the order of filling.
    summary.messageProblems[SIhmCompileSummary::kNoRecipient] = {"B03", "B07"};
    summary.messageProblems[SIhmCompileSummary::kNotConnected] = {"B05"};
    summary.cycleFactor = 6;
    const CIhmCompilationReport shown(summary, "");
    const std::string br = "\r\n";
    // The text begins with the count. The message warnings, 4 and 5, take one line each, with the
    // names separated by a blank; the others have a title line and an explanation line. The 2
    // passed to IhmFormat is resetInitialSteps.
    const std::string expected =
        "6 " + T(38142) + " :" + br +                                                           //
        br + "1. Utilisation de la fonction \"TIME PROG\"" + br + T(36234) + br +               //
        br + "2. " + T(36385) + br + T(36387) + br +                                            //
        br + "3. Utilisation de la fonction \"RESET-INIT\"" + br + IhmFormat(36235, {2}) + br + //
        "4. " + T(41579) + " : B05" + br +                                                      //
        "5. " + T(41581) + " : B03 B07" + br +                                                  //
        br + "6. " + T(36386) + br + T(36388) + br;
    EXPECT_EQ(shown.GetWarnings(), expected);
    EXPECT_EQ(shown.GetWarningCount(), 6);
}

TEST_F(CompilationReportTest, LadderRowsAndComponents)
{
    SIhmCompileSummary summary = Summary(Report(), true);
    SIhmLadderStatistics statistics;
    statistics.rungsUsed = 12;
    statistics.rungsAvailable = 120;
    // Each entry gives the letter, the number used and the number available. 'Z' is there because
    // its title reads "A/B" and not the letter, and 'T' because a component with none used must
    // still be listed.
    statistics.components = {{'I', 3, 20}, {'Z', 1, 8}, {'T', 0, 16}};
    summary.ladderStatistics = statistics;
    const CIhmCompilationReport shown(summary, "");
    EXPECT_EQ(shown.GetTableFormat(), 36389u);
    ASSERT_EQ(shown.GetRows().size(), 7u);
    // Ladder has seven rows like FBD but in another arrangement: the durations move from rows 5
    // and 6 to rows 4 and 5, and the rungs come last.
    EXPECT_EQ(shown.GetRows()[4].used.text, "1,350") << "the durations come fifth";
    EXPECT_TRUE(shown.GetRows()[5].used.background);
    EXPECT_EQ(shown.GetRows()[6].used.text, "12");
    EXPECT_EQ(shown.GetRows()[6].available.text, "120");
    ASSERT_EQ(shown.GetComponents().size(), 3u);
    EXPECT_EQ(shown.GetComponents()[0].title, "Composant I");
    EXPECT_EQ(shown.GetComponents()[1].title, "Composant A/B");
    EXPECT_EQ(shown.GetComponents()[1].used.text, "1");
    EXPECT_EQ(shown.GetComponents()[2].available.text, "16");
    EXPECT_EQ(shown.GetLayout(), ELayout::kLadderKeep);
}

TEST_F(CompilationReportTest, LadderWithoutStatisticsFillsNothing)
{
    // The ladder flag is set but ladderStatistics is not. Although Report() has values such as 120
    // setpoint bytes, no used cell may show them.
    const CIhmCompilationReport shown(Summary(Report(), true), "");
    for (const SIhmReportRow& row : shown.GetRows())
        EXPECT_EQ(row.used.text, "") << row.title;
    EXPECT_TRUE(shown.GetComponents().empty());
    EXPECT_FALSE(shown.IsNoteShown());
}

} // namespace

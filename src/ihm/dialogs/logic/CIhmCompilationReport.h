#pragma once

// What the compilation results dialog shows, without its widgets: the result line, the
// resource table of an FBD or a ladder program with its colours, the ladder components, the
// note under the table, the numbered warnings and which way the dialog's layout changes.

#include "base/BaseTypes.h"
#include "ihm/doc/IDocumentTransferHost.h"

#include <string>
#include <vector>

struct SIhmReportCell
{
    enum class EColour
    {
        kDefault,
        kBlue,
        kRed,
    };

    std::string text;
    EColour colour = EColour::kDefault;
    bool centred = false;
    bool rightAligned = false;
    /// The cell on the grid's background colour value 1.
    bool background = false;
};

/// One row of the resource table or of the components: its title, used, available.
struct SIhmReportRow
{
    std::string title;
    SIhmReportCell used;
    SIhmReportCell available;
};

class CIhmCompilationReport
{
public:
    /// How the dialog's layout changes.
    enum class ELayout
    {
        kLadderKeep,      ///< ladder without warnings: the warnings box stays hidden
        kLadderGrow,      ///< ladder with warnings: the dialog grows by the box's height
        kFbdInComponents, ///< FBD with warnings: the box in the components grid's place
        kFbdShrink,       ///< FBD without warnings: shorter by the components grid's height
    };

    /// `errorText` is the compiler's text of a non-zero result.
    CIhmCompilationReport(const SIhmCompileSummary& summary, const std::string& errorText);

    /// The result line, upper-cased.
    const std::string& GetResultText() const { return m_result; }
    /// The format text of the resource table (36020 or 36389).
    unsigned GetTableFormat() const { return m_format; }
    /// Column titles (the first over the row titles).
    const std::vector<std::string>& GetColumnTitles() const { return m_columns; }
    const std::vector<SIhmReportRow>& GetRows() const { return m_rows; }
    const std::vector<SIhmReportRow>& GetComponents() const { return m_components; }
    /// Text 1255: shown when a value is blue or red, with 36200 when one is red.
    bool IsNoteShown() const { return m_noteShown; }
    const std::string& GetNote() const { return m_note; }
    int GetWarningCount() const { return m_warningCount; }
    /// The warnings box's whole text; empty without warnings.
    const std::string& GetWarnings() const { return m_warnings; }
    ELayout GetLayout() const { return m_layout; }

    /// "%u%s%03u": a duration in µs read as milliseconds with three decimals.
    static std::string FormatDuration(u32 microseconds);

private:
    void FillCommonRows(const u32* values);
    void FillLadder(const SIhmCompileSummary& summary, const u32* values);
    void BuildWarnings(const SIhmCompileSummary& summary);

    std::string m_result;
    unsigned m_format = 0;
    std::vector<std::string> m_columns;
    std::vector<SIhmReportRow> m_rows;
    std::vector<SIhmReportRow> m_components;
    bool m_noteShown = false;
    std::string m_note;
    int m_warningCount = 0;
    std::string m_warnings;
    ELayout m_layout = ELayout::kFbdShrink;
};

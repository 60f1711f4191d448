/*
 * Turns a compile summary into the texts, colours and layout choice of a report, all within the
 * constructor. The raw report is copied into 25 32-bit values, the format text for ladder or FBD
 * supplies the column and row titles, and the fill methods put values in rows by fixed index. The
 * steps depend on each other: the note is derived from the colours of the filled rows, and the
 * layout from the number of warnings that BuildWarnings counts.
 */
#include "ihm/dialogs/logic/CIhmCompilationReport.h"

#include "app/IhmMessages.h"
#include "ihm/dialogs/logic/IhmGridLayout.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace
{

constexpr unsigned kTextSuccess = 36019;
constexpr unsigned kFormatFbd = 36020;
constexpr unsigned kFormatLadder = 36389;
constexpr unsigned kTextNonConforming = 36200;
constexpr unsigned kTextSeparator = 38102;
constexpr unsigned kTextComponent = 36390;
constexpr unsigned kTextComponentAB = 36415;
constexpr unsigned kTextWarnings = 38142;
constexpr unsigned kTextFunctionUse = 38143;
constexpr unsigned kTextTimeProgNote = 36234;
constexpr unsigned kTextWatchdog = 36385;
constexpr unsigned kTextWatchdogNote = 36387;
constexpr unsigned kTextResetInitNote = 36235;
constexpr unsigned kTextFrontPanel = 36386;
constexpr unsigned kTextFrontPanelNote = 36388;
constexpr unsigned kTextProblems[] = {41579, 41581, 41582, 41583};
/// Above this cycle the front panel reacts more slowly.
constexpr u32 kFrontPanelCycleMs = 50;
constexpr const char* kLineBreak = "\r\n";

/// The report's 32-bit fields by index (offset / 4).
enum EField
{
    // A status heads its group: the used figure follows at +1 and the available one at +2. The
    // groups at 3, 8 and 13 have a second pair at +3 and +4, hence their spacing of 5.
    kParameterStatus = 0,
    kBitStatus = 3,
    kDataStatus = 8,
    kProgramStatus = 13,
    kSlotStatus = 18,
    kEstimated = 22,
    kAvailableDuration = 23,
    kBaseCycle = 24,
};

std::string Unsigned(u32 value)
{
    return std::to_string(value);
}

/// "%u (%u + %u)".
std::string Sum(u32 first, u32 second)
{
    // 100 and 20 give "120 (100 + 20)".
    return Unsigned(first + second) + " (" + Unsigned(first) + " + " + Unsigned(second) + ")";
}

SIhmReportCell::EColour StatusColour(u32 status)
{
    // Status 2 is blue, 3 and 4 are red, and other values keep the default colour.
    if (status == 2)
        return SIhmReportCell::EColour::kBlue;
    if (status == 3 || status == 4)
        return SIhmReportCell::EColour::kRed;
    return SIhmReportCell::EColour::kDefault;
}

std::string Upper(std::string text)
{
    for (char& c : text)
    {
        // The cast to unsigned is needed because char may be signed, and 0xE9 would then compare
        // as negative. 0xE9 becomes 0xC9; 0xF7 is the division sign, which the subtraction would
        // turn into the multiplication sign 0xD7.
        const auto byte = static_cast<unsigned char>(c);
        // Windows-1252: ASCII letters, and the accented small letters 0xE0-0xFE but 0xF7.
        if (byte >= 'a' && byte <= 'z')
            c = static_cast<char>(byte - 0x20);
        else if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)
            c = static_cast<char>(byte - 0x20);
    }
    return text;
}

} // namespace

std::string CIhmCompilationReport::FormatDuration(u32 microseconds)
{
    char fraction[8];
    // Padded to three digits so that the fraction keeps its value: 12005 gives 12, the separator
    // and 005, where an unpadded 5 would read as 500.
    std::snprintf(fraction, sizeof fraction, "%03u", microseconds % 1000);
    return Unsigned(microseconds / 1000) + IhmLoadString(kTextSeparator) + fraction;
}

CIhmCompilationReport::CIhmCompilationReport(const SIhmCompileSummary& summary,
                                             const std::string& errorText)
{
    m_result = Upper(summary.result != 0 ? errorText : IhmLoadString(kTextSuccess));
    std::array<u32, 25> values{};
    // Stops the build if the report is not exactly 100 bytes, since the copy below always reads
    // that many.
    static_assert(sizeof values == sizeof summary.report);
    std::memcpy(values.data(), summary.report.data(), sizeof values);

    m_format = summary.ladder ? kFormatLadder : kFormatFbd;
    const SIhmGridHeader header = IhmParseGridHeader(IhmLoadString(m_format));
    m_columns = header.columns;
    for (const std::string& title : header.rows)
        m_rows.push_back({title, {}, {}});

    if (!summary.ladder)
    {
        FillCommonRows(values.data());
        // The rows come from a loaded text, so their number is checked before fixed rows are
        // written; with fewer than seven titles these three rows stay without values.
        if (m_rows.size() >= 7)
        {
            m_rows[4].used = {Unsigned(values[kSlotStatus + 1]), StatusColour(values[kSlotStatus])};
            m_rows[4].available = {Unsigned(values[kSlotStatus + 2])};
            m_rows[5].used = {FormatDuration(values[kEstimated]), SIhmReportCell::EColour::kBlue};
            m_rows[5].available = {FormatDuration(values[kAvailableDuration])};
            m_rows[5].available.rightAligned = true;
            m_rows[6].used = {" "};
            m_rows[6].used.centred = true;
            m_rows[6].used.background = true;
            m_rows[6].available = {Unsigned(summary.cycleFactor * values[kBaseCycle])};
        }
    }
    else if (summary.ladderStatistics.has_value())
    {
        FillCommonRows(values.data());
        FillLadder(summary, values.data());
    }

    bool blue = false;
    bool red = false;
    for (const SIhmReportRow& row : m_rows)
    {
        blue = blue || row.used.colour == SIhmReportCell::EColour::kBlue;
        red = red || row.used.colour == SIhmReportCell::EColour::kRed;
    }
    // The estimated duration is always blue, so the note is shown whenever that row is filled; its
    // text is loaded only when a row is red.
    m_noteShown = blue || red;
    if (red)
        m_note = IhmLoadString(kTextNonConforming);

    BuildWarnings(summary);
    // Has to follow BuildWarnings, which sets m_warningCount.
    if (summary.ladder)
        m_layout = m_warningCount > 0 ? ELayout::kLadderGrow : ELayout::kLadderKeep;
    else
        m_layout = m_warningCount > 0 ? ELayout::kFbdInComponents : ELayout::kFbdShrink;
}

void CIhmCompilationReport::FillCommonRows(const u32* values)
{
    if (m_rows.size() < 4)
        return;
    m_rows[0].used = {Unsigned(values[kParameterStatus + 1]),
                      StatusColour(values[kParameterStatus])};
    m_rows[0].available = {Unsigned(values[kParameterStatus + 2])};
    const int zones[] = {kBitStatus, kDataStatus, kProgramStatus};
    for (int i = 0; i < 3; ++i)
    {
        // For the group at 3, the status is value 3, the used figure is values 4 + 6 and the
        // available one values 5 + 7.
        const u32* zone = values + zones[i];
        m_rows[1 + i].used = {Sum(zone[1], zone[3]), StatusColour(zone[0])};
        m_rows[1 + i].available = {Sum(zone[2], zone[4])};
    }
}

void CIhmCompilationReport::FillLadder(const SIhmCompileSummary& summary, const u32* values)
{
    const SIhmLadderStatistics& statistics = *summary.ladderStatistics;
    // The ladder format has no slot row, so the duration and cycle rows stand one higher than in
    // the FBD grid and the rungs take row 6.
    if (m_rows.size() >= 7)
    {
        m_rows[4].used = {FormatDuration(values[kEstimated]), SIhmReportCell::EColour::kBlue};
        m_rows[4].available = {FormatDuration(values[kAvailableDuration])};
        m_rows[4].available.rightAligned = true;
        m_rows[5].used = {" "};
        m_rows[5].used.centred = true;
        m_rows[5].used.background = true;
        m_rows[5].available = {Unsigned(summary.cycleFactor * values[kBaseCycle])};
        m_rows[6].used = {std::to_string(statistics.rungsUsed)};
        m_rows[6].available = {std::to_string(statistics.rungsAvailable)};
    }
    for (const SIhmLadderComponent& component : statistics.components)
    {
        // The letter Z, in either case, is titled A/B instead of by its own letter.
        const bool ab = component.letter == 'Z' || component.letter == 'z';
        const std::string title =
            ab ? IhmFormat(kTextComponentAB, {"A/B"})
               : IhmFormat(kTextComponent, {static_cast<int>(component.letter)});
        m_components.push_back(
            {title, {std::to_string(component.used)}, {std::to_string(component.available)}});
    }
}

void CIhmCompilationReport::BuildWarnings(const SIhmCompileSummary& summary)
{
    std::string lines;
    int n = 0;
    // Raises n as it numbers the text. Each warning must raise n exactly once, here or in its
    // IhmFormat arguments, because n is both the next number and the final count.
    const auto numbered = [&n](const std::string& text)
    { return std::to_string(++n) + ". " + text; };
    if (summary.hasTimeSwitch)
    {
        lines += kLineBreak + IhmFormat(kTextFunctionUse, {++n, summary.timeSwitchName}) +
                 kLineBreak + IhmLoadString(kTextTimeProgNote) + kLineBreak;
        // A time switch yields two numbered warnings, so a reset of initial steps that follows
        // them is number 3.
        lines += kLineBreak + numbered(IhmLoadString(kTextWatchdog)) + kLineBreak +
                 IhmLoadString(kTextWatchdogNote) + kLineBreak;
    }
    if (summary.resetInitialSteps != 0)
    {
        lines += kLineBreak + IhmFormat(kTextFunctionUse, {++n, summary.resetInitName}) +
                 kLineBreak +
                 IhmFormat(kTextResetInitNote, {static_cast<int>(summary.resetInitialSteps)}) +
                 kLineBreak;
    }
    for (std::size_t i = 0; i < summary.messageProblems.size(); ++i)
    {
        const std::vector<std::string>& labels = summary.messageProblems[i];
        if (labels.empty())
            continue;
        // kTextProblems is indexed by the place in messageProblems, so both must keep the same
        // order. Empty lists take no number.
        std::string line = numbered(IhmLoadString(kTextProblems[i])) + " :";
        for (const std::string& label : labels)
            line += " " + label;
        lines += line + kLineBreak;
    }
    u32 baseCycle = 0;
    std::memcpy(&baseCycle, summary.report.data() + kBaseCycle * 4, sizeof baseCycle);
    // Strictly above the limit: a factor of 5 with a base cycle of 10 gives 50 and no warning, 3
    // with 17 gives 51 and one.
    if (u32{summary.cycleFactor} * baseCycle > kFrontPanelCycleMs)
    {
        lines += kLineBreak + numbered(IhmLoadString(kTextFrontPanel)) + kLineBreak +
                 IhmLoadString(kTextFrontPanelNote) + kLineBreak;
    }
    m_warningCount = n;
    // The heading needs the final count, so it is put in front only once the lines are complete.
    if (n > 0)
        m_warnings =
            std::to_string(n) + " " + IhmLoadString(kTextWarnings) + " :" + kLineBreak + lines;
}

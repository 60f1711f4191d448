/*
 * Turns the block's parameters into a tabbed event table and measures or draws it. GetPreviewText
 * copies the parameters, has them decoded into events and formats each event column by column.
 * MeasurePreview and DrawPreview both build this text again, so their sizes agree only while the
 * parameters, the date order and the current date stay the same.
 */
#include "fct/blocks/timeprog/CFctFbdTimeSw.h"

#include "fct/drawing/FctDrawing.h"
#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/timeprog/FctTimeProgColumn.h"
#include "fct/templates/FctPageRequest.h"
#include "fct/templates/IFctActiveProject.h"

#include <ctime>
#include <optional>
#include <vector>

namespace
{

constexpr unsigned kTextSeeFurtherOn = 38206;
constexpr unsigned kTextNumber = 36179;
constexpr unsigned kTextSwitchTo = 36180;
constexpr unsigned kTextTime = 36176;
constexpr unsigned kTextDays = 36177;
constexpr unsigned kTextWeeks = 36181;
// Must match the number of cells in the header row that GetPreviewText writes, or rows and header
// no longer line up.
constexpr int kColumns = 5;
constexpr int kCellMargin = 1;

/// Today's year and month, which a yearly or monthly event lacks.
SFctTimeEvent Today()
{
    SFctTimeEvent today;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // When the local time cannot be had, the event keeps its default values.
    if (localtime_r(&now, &local) != nullptr)
    {
        // The year is kept as a byte counted from 2000, while tm_year counts from 1900: 2024
        // arrives as 124 and is stored as 24.
        today.year = static_cast<u8>((local.tm_year + 1900 - 2000) & 0xFF);
        // tm_mon runs from 0 to 11, so January is stored as 1.
        today.month = static_cast<u8>(local.tm_mon + 1);
        today.day = static_cast<u8>(local.tm_mday);
    }
    return today;
}

/// The active project's date order; none without a project.
std::optional<int> ProjectDateOrder()
{
    const IFctActiveProject* project = FctGetActiveProject();
    if (project == nullptr)
    {
        // An empty optional keeps a missing project distinct from a date order of 0.
        return std::nullopt;
    }
    return project->GetDateFormat();
}

} // namespace

void CFctFbdTimeSw::OpenParameters(int line)
{
    FctRequestParameters(*this, line,
                         {{FctPage::FbdTimeSwJour}, {FctPage::FbdTimeSwitch, 0, true}});
}

void CFctFbdTimeSw::ApplyParamPages(FCTMET_DES_PARAM& record,
                                    const std::vector<IFctParamPage*>& pages)
{
    StoreProgramPages(record, pages);
}

void CFctFbdTimeSw::GetParamText(std::string& out)
{
    out = FctText(kTextSeeFurtherOn);
}

void CFctFbdTimeSw::GetPreviewText(std::string& out)
{
    // The header is assigned, not appended, so earlier content of out is lost; the rows are then
    // added to it.
    out = FctPrintf("%s\t%s\t%s\t%s\t%s\n", FctText(kTextNumber).c_str(),
                    FctText(kTextSwitchTo).c_str(), FctText(kTextTime).c_str(),
                    FctText(kTextDays).c_str(), FctText(kTextWeeks).c_str());
    std::vector<s32> params(GetParamCount());
    for (std::size_t k = 0; k < params.size(); ++k)
    {
        // Index k of the copy is parameter k, so the decoder sees the parameters in their own
        // order.
        params[k] = GetParamForMode(static_cast<int>(k));
    }
    std::vector<SFctTimeEvent> events;
    if (!BuildEventList(params, kFctTimeEventMaxFbd, Today(), events))
    {
        return;
    }
    // Read once before the loop, so that all rows use the same date order.
    const std::optional<int> dateOrder = ProjectDateOrder();
    for (const SFctTimeEvent& event : events)
    {
        for (int column = 0; column < kColumns; ++column)
        {
            std::string cell;
            FctFormatTimeProgColumn(event, column, dateOrder, cell);
            out += cell;
            // Columns 0 to 3 end with a tab and column 4 with a line feed. The separator is
            // written even after an empty cell, which keeps the later cells in their columns.
            out += column + 1 < kColumns ? "\t" : "\n";
        }
    }
}

void CFctFbdTimeSw::MeasurePreview(IFctDrawSurface& dc, RECT& rect)
{
    std::string table;
    GetPreviewText(table);
    rect = FctMeasureTabbedText(dc, table, kCellMargin, false);
}

void CFctFbdTimeSw::DrawPreview(IFctDrawSurface& dc, const RECT& place)
{
    std::string table;
    GetPreviewText(table);
    // The place promises its top-left corner only: the table keeps its measured size, so that
    // its rows never share a height the caller did not mean.
    const RECT size = FctMeasureTabbedText(dc, table, kCellMargin, false);
    // The measured right and bottom serve as width and height: a table of 200 by 60 placed at (10,
    // 20) is drawn in 10, 20, 210, 80.
    FctDrawTabbedText(dc, table,
                      RECT{place.left, place.top, place.left + size.right, place.top + size.bottom},
                      kCellMargin, false);
}

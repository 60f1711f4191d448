/*
 * Writes a truth table as tabbed text and draws it below an option line. Measuring and drawing
 * each build the text again from the current links and parameters, so their sizes agree only while
 * these stay unchanged between the two calls.
 */
#include "fct/blocks/logic/CFctFbdBooleen.h"

#include "fct/drawing/FctDrawing.h"
#include "fct/core/FctLabels.h"
#include "fct/drawing/IFctDrawSurface.h"
#include "fct/blocks/FctBlockText.h"
#include "fct/templates/FctPageRequest.h"

#include <algorithm>

namespace
{

std::string Stripped(std::string name)
{
    FctStripPinCode(name);
    return name;
}

constexpr unsigned kTextSeeDetails = 38206;
constexpr unsigned kTextOffIfTrue = 34017;
constexpr unsigned kTextOnIfTrue = 34018;
constexpr int kInputs = 4;
constexpr int kCombinations = 16;
constexpr int kCellMargin = 1;

} // namespace

void CFctFbdBooleen::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::Booleen, 0, true}});
}

void CFctFbdBooleen::GetParamText(std::string& out)
{
    out = FctText(kTextSeeDetails);
}

void CFctFbdBooleen::GetPreviewText(std::string& out)
{
    bool linked[kInputs];
    for (int k = 0; k < kInputs; ++k)
    {
        linked[k] = IsInputLinked(k) != 0;
        if (linked[k])
        {
            out += Stripped(GetInputName(k)) + "\t";
        }
    }
    out += Stripped(GetOutputName(0)) + "\n";
    // The cast keeps the low 16 bits, one for each combination, and drops any sign extension.
    const u32 table = static_cast<u16>(GetParamForMode(0));
    for (int r = 0; r < kCombinations; ++r)
    {
        bool kept = true;
        for (int k = 0; k < kInputs; ++k)
        {
            // A combination is dropped when an unlinked input would be 1. With only k = 0 and k =
            // 2 linked, rows 0, 1, 4 and 5 remain.
            kept = kept && (linked[k] || (r >> k & 1) == 0);
        }
        if (!kept)
        {
            continue;
        }
        for (int k = 0; k < kInputs; ++k)
        {
            if (linked[k])
            {
                out += FctPrintf("%d\t", r >> k & 1);
            }
        }
        // Bit r is the output of row r: a table of 8 gives 1 only for r = 3, where k = 0 and k = 1
        // are 1.
        out += FctPrintf("%d\n", static_cast<int>(table >> r & 1));
    }
}

std::string CFctFbdBooleen::GetOptionLine() const
{
    // Only the low byte counts, so 0x0101 selects the same text as 1.
    switch (GetParamForMode(1) & 0xFF)
    {
    case 0:
        return FctText(kTextOffIfTrue);
    case 1:
        return FctText(kTextOnIfTrue);
    default:
        return {};
    }
}

void CFctFbdBooleen::MeasurePreview(IFctDrawSurface& dc, RECT& rect)
{
    const RECT option = dc.MeasureText(GetOptionLine());
    std::string table;
    GetPreviewText(table);
    rect = FctMeasureTabbedText(dc, table, kCellMargin, false);
    rect.bottom += option.bottom - option.top;
    rect.right = std::max(rect.right, rect.left + option.right - option.left);
}

void CFctFbdBooleen::DrawPreview(IFctDrawSurface& dc, const RECT& place)
{
    const std::string optionLine = GetOptionLine();
    dc.DrawText(optionLine, place);
    const RECT option = dc.MeasureText(optionLine);
    std::string table;
    GetPreviewText(table);
    const RECT size = FctMeasureTabbedText(dc, table, kCellMargin, false);
    const int top = place.top + option.bottom - option.top;
    FctDrawTabbedText(dc, table, RECT{place.left, top, place.left + size.right, top + size.bottom},
                      kCellMargin, false);
}

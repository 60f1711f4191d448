// CFctGraphe: the layout of a diagram rebuilt from a decompiled program.

#include "fct/diagram/CFctGraphe.h"

#include "fct/core/CFctBase.h"
#include "fct/core/CFctInconnue.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/diagram/IFctLayoutView.h"
#include "fct/core/IFctProjectDocument.h"

#include <algorithm>
#include <map>

namespace
{

// First column distance tried, in sheet units; LayoutRebuiltDiagram halves it while the drawing
// does not fit, and CloseGaps narrows empty bands to the value finally used.
constexpr s32 kPitch = 144;
constexpr s32 kSmallestStep = 12;
constexpr s32 kMinimumWidth = 490;
constexpr s32 kFirstGapLine = 80;
constexpr s32 kGapLineStep = 12;

} // namespace

// Lays out one column per run of equal order: x moves by one pitch when the order changes, and
// records of one order stack downwards. Records of one order must therefore be adjacent. With
// sheet corner 0,0, pitch 144, gap 20 and heights of 40, orders 1, 1, 2 land at (144,20),
// (144,80), (288,20), and bottom becomes 140. The result keeps the index of each record.
std::vector<POINT> FctPlaceRecords(const std::vector<SFctLayoutRecord>& records, const RECT& sheet,
                                   s32 pitch, s32 gap, s32& right, s32& bottom, s32 bandRight)
{
    std::vector<POINT> positions(records.size());
    s32 widest = 0;
    for (const SFctLayoutRecord& record : records)
    {
        widest = std::max(widest, record.width);
    }
    std::map<u32, s32> nextY;
    const s32 firstColumn = sheet.left + pitch;
    s32 x = firstColumn;
    s32 bandTop = sheet.top + gap;
    right = 0;
    bottom = 0;
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        const SFctLayoutRecord& record = records[i];
        if (i > 0 && record.order != records[i - 1].order)
        {
            x += pitch;
            // A bandRight of 0 keeps a single band. Otherwise the widest record decides, so a
            // column breaks at the same x whatever it holds: with sheet.left 0, pitch 144, widest
            // 100 and bandRight 1000, x = 720 still fits (964) and 864 wraps.
            if (bandRight > 0 && x > firstColumn && x + pitch + widest > bandRight)
            {
                x = firstColumn;
                // bottom already includes the gap under the lowest record, so none is added here.
                bandTop = bottom;
                // An order met again in the new band must start at the new bandTop, not at a
                // height kept from the band above.
                nextY.clear();
            }
        }
        const auto found = nextY.find(record.order);
        const s32 y = found != nextY.end() ? found->second : bandTop;
        nextY[record.order] = y + record.height + gap;
        positions[i] = POINT{x, y};
        right = std::max(right, x + pitch + record.width);
        bottom = std::max(bottom, y + record.height + gap);
    }
    return positions;
}

namespace
{

/// Moves the blocks right of a wide empty band left, so that the band narrows to one pitch.
void CloseGaps(IFctLayoutView& view, s32 pitch)
{
    std::vector<SFctPlacedBlock> candidates;
    for (const SFctPlacedBlock& placed : view.GetPlacedBlocks())
    {
        // Physical outputs are never moved, though they still count in largestX.
        if (!view.IsPhysicalOutput(*placed.block))
        {
            candidates.push_back(placed);
        }
    }
    // Asked anew from the view on each call, because the moves below change the rightmost
    // position.
    const auto largestX = [&]
    {
        s32 largest = 0;
        for (const SFctPlacedBlock& placed : view.GetPlacedBlocks())
        {
            largest = std::max(largest, placed.x);
        }
        return largest;
    };
    s32 line = kFirstGapLine;
    while (line <= largestX())
    {
        if (view.IsColumnOccupied(line))
        {
            line += kGapLineStep;
            continue;
        }
        const s32 start = line;
        s32 occupied = line + kGapLineStep;
        const s32 end = largestX();
        while (occupied <= end && !view.IsColumnOccupied(occupied))
        {
            occupied += kGapLineStep;
        }
        if (occupied > end)
        {
            // No occupied line is left up to the rightmost block, so there is nothing to pull
            // left.
            return;
        }
        // Bands narrower than one and a half pitches stay as they are, under 216 for a pitch of
        // 144.
        if (2 * (occupied - start) < 3 * pitch)
        {
            line = occupied;
            continue;
        }
        // With pitch 144, an empty band from 200 to 440 gives 440 - 344 = 96, and a block at 440
        // moves to 344.
        const s32 distance = occupied - (start + pitch);
        std::vector<SFctPlacedBlock> moved;
        for (const SFctPlacedBlock& placed : candidates)
        {
            if (placed.x > start + pitch)
            {
                view.MoveBlockLeft(*placed.block, distance);
                // The candidates are copies, so the new x is stored by hand for the next band's
                // comparison.
                moved.push_back(SFctPlacedBlock{placed.block, placed.x - distance});
            }
        }
        // Blocks not moved lie left of the point where the scan resumes, so later bands need not
        // consider them.
        candidates = moved;
        line = start + pitch;
    }
}

} // namespace

// Compiles first to obtain the ordered records, sizes the drawing from them, then turns each
// record into a placed block, regroups the macros and closes empty bands. A blocking compile
// result leaves before anything is placed; both exits clear the busy state.
void CFctGraphe::LayoutRebuiltDiagram(IFctLayoutView& view)
{
    view.SetBusy(true);
    if (view.IsBlockingResult(view.CompileQuietly()))
    {
        view.SetBusy(false);
        return;
    }
    SBlocDiagramme** const table = GetDiagrammeBlocks();
    std::vector<SBlocDiagramme*> records;
    for (int i = 0; table != nullptr && i < kDiagrammeMaxBlocks && table[i] != nullptr; ++i)
    {
        // records, layout and positions share one index from here on, which pairs each block with
        // its place.
        records.push_back(table[i]);
    }
    std::vector<SFctLayoutRecord> layout;
    for (const SBlocDiagramme* record : records)
    {
        const POINT size = view.GetBlockSize(record->type);
        layout.push_back(SFctLayoutRecord{record->blockOrder, size.x, size.y});
    }

    const RECT sheet = view.GetSheetRect();
    s32 widest = kSmallestStep;
    for (const SFctLayoutRecord& record : layout)
    {
        widest = std::max(widest, record.width);
    }
    s32 pitch = kPitch;
    s32 gap = 2 * view.GetSnapStep();
    std::vector<POINT> positions;
    // Pitch and gap shrink until the view accepts the extent. For a widest block of 60 the pitch
    // goes 144, 72 and stays there, since 36 would be too narrow; a gap of 40 goes 20, 12. The
    // loop ends at the latest when neither value changes.
    for (;;)
    {
        s32 right = 0;
        s32 bottom = 0;
        positions = FctPlaceRecords(layout, sheet, pitch, gap, right, bottom);
        const s32 neededRight = sheet.left + std::max(kMinimumWidth, right);
        const s32 neededBottom = sheet.top + std::max(sheet.bottom - sheet.top, bottom);
        if (view.AcceptsExtent(neededRight, neededBottom))
        {
            break;
        }
        // A pitch below the widest block would lay blocks over their neighbours' columns.
        const s32 nextPitch = pitch / 2 >= widest ? std::max(kSmallestStep, pitch / 2) : pitch;
        const s32 nextGap = std::max(kSmallestStep, gap / 2);
        if (nextPitch == pitch && nextGap == gap)
        {
            // The columns go on in bands below each other, each as wide as the widest sheet.
            positions = FctPlaceRecords(layout, sheet, pitch, gap, right, bottom,
                                        view.GetLargestSheetRight());
            break;
        }
        pitch = nextPitch;
        gap = nextGap;
    }

    // The table's records go to the blocks made for them.
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        // Cleared before any record is freed below, so that the table keeps no pointer to a freed
        // record.
        table[i] = nullptr;
    }
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        SBlocDiagramme* record = records[i];
        CFctBase* const block = FctNewBlock(record->type);
        if (block == nullptr)
        {
            FctFreeBlocDiagramme(record);
            continue;
        }
        // No new number is given: the macro pass below reads the macro from the high byte of the
        // number the record brought.
        if (block->AdoptBlocDiagramme(&record) == 0 || AddBlock(block, false) == 0)
        {
            delete block;
            continue;
        }
        view.PlaceBlock(*block, positions[i]);
    }
    // Links need both end blocks, so they wait until every record has been handled.
    view.CreateLinkGraphics();

    if (GetDocument() != nullptr &&
        GetDocument()->GetProgramLanguage() == IFctProjectDocument::kLanguageFbd)
    {
        // Collected beforehand, so that BuildMacro is not called while the graph's own block list
        // is being walked.
        std::vector<CFctBase*> inside;
        for (CFctBase* block : GetBlocks())
        {
            if (FctIsMacroNumber(block->GetNumber()))
            {
                inside.push_back(block);
            }
        }
        for (int macro = 1; macro <= kMaxMacroNumber; ++macro)
        {
            std::vector<CFctBase*> members;
            for (CFctBase* block : inside)
            {
                if ((block->GetNumber() >> 8) == macro)
                {
                    // Number 0x0305 is block 5 of macro 3 and becomes 5. Its high byte is then 0,
                    // so no later macro number matches it.
                    block->SetNumber(static_cast<u16>(block->GetNumber() & 0xFF));
                    members.push_back(block);
                }
            }
            if (!members.empty())
            {
                view.BuildMacro(static_cast<u8>(macro), members);
            }
        }
    }
    CloseGaps(view, pitch);
    view.Finish(pitch);
    view.SetBusy(false);
}

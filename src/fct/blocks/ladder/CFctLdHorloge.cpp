/*
 * Turns a stored time program into the preview text shown beside the ladder element and into
 * compile checks. The parameters hold the dated event count at index 1, six values per dated event
 * from index 2, then the weekly count and five values per weekly event. ForEachEvent walks this
 * layout and hands over each event's first index, from which GetPreviewText builds its lines and
 * CheckForCompile looks for on and off events. MeasurePreview and DrawPreview each rebuild the
 * text from the current parameters, so neither depends on the other having run.
 */
#include "fct/blocks/ladder/CFctLdHorloge.h"

#include "app/IhmMessages.h"
#include "fct/drawing/IFctDrawSurface.h"
#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/FctDocColumns.h"
#include "fct/blocks/display/FctTextRect.h"
#include "fct/templates/FctPageRequest.h"

#include <functional>

namespace
{

constexpr unsigned kTextSeeFurtherOn = 38206;
constexpr unsigned kTextChannelA = 36276;
constexpr unsigned kTextOn = 38119;
constexpr unsigned kTextOff = 38120;
constexpr unsigned kTextWeekly = 36172;
constexpr unsigned kTextMonday = 38111;
constexpr unsigned kTextNotProgrammed = 41014;
constexpr unsigned kTextAlwaysOn = 41015;
constexpr int kDatedSize = 6;
constexpr int kWeeklySize = 5;
constexpr s32 kNumberBits = 0x3F;
constexpr s32 kHighestLadderNumber = 7;

/// Parameter index of a time program; 0 when the block has no such parameter.
s32 Read(const CFctBase& block, long long index)
{
    // The index stays 64 bits wide until the range test has passed, so a position computed from a
    // huge stored count cannot wrap into a valid one.
    return index >= 0 && index < block.GetParamCount() ? block.GetParam(static_cast<int>(index))
                                                       : 0;
}

/// Calls visit with the first parameter index of every dated event, then of every weekly event.
/// The stored counts are trusted only as far as the parameters go: an event whose code lies
/// past them is not visited.
void ForEachEvent(const CFctBase& block, const std::function<void(long long, bool)>& visit)
{
    const long long count = block.GetParamCount();
    const s32 dated = Read(block, 1);
    // Only the first value of an event has to exist. With 10 parameters and a dated count of 5,
    // indices 2 and 8 are visited and 14 ends the loop; the values missing from the event at 8
    // read as 0.
    for (long long i = 0; i < dated && 2 + kDatedSize * i < count; ++i)
    {
        visit(2 + kDatedSize * i, false);
    }
    // The weekly count follows the last dated event: 2 dated events put it at 2 + 6 * 2 = 14 and
    // the first weekly event at 15. If that position lies outside the parameters, Read gives 0 and
    // no weekly event is visited.
    const long long weeklyAt = 2 + kDatedSize * static_cast<long long>(dated);
    const s32 weekly = Read(block, weeklyAt);
    for (long long j = 0; j < weekly && weeklyAt + 1 + kWeeklySize * j < count; ++j)
    {
        visit(weeklyAt + 1 + kWeeklySize * j, true);
    }
}

/// "Canal X, ON, " or "Canal X, OFF, " for a ladder event number, nothing for another.
std::string ChannelPart(s32 code)
{
    const s32 number = code & kNumberBits;
    if (number > kHighestLadderNumber)
    {
        return {};
    }
    // Each channel owns two numbers, the even one for on and the odd one for off. Number 5 gives 5
    // / 2 = 2, hence text 36276 + 2 = 36278, and the off text.
    return FctText(kTextChannelA + static_cast<unsigned>(number / 2)) + ", " +
           FctText(number % 2 == 0 ? kTextOn : kTextOff) + ", ";
}

} // namespace

void CFctLdHorloge::OpenParameters(int line)
{
    FctRequestParameters(*this, line,
                         {{FctPage::FbdTimeSwJour}, {FctPage::FbdTimeSwitch, 0, true}});
}

void CFctLdHorloge::GetColumnText(int column, std::string& out)
{
    switch (column)
    {
    case kFctDocColumnName:
        out = GetChoiceText(0);
        break;
    case kFctDocColumnLabel:
    case kFctDocColumnRetention:
    case kFctDocColumnLock:
    case kFctDocColumnComment:
        CFctBase::GetColumnText(column, out);
        break;
    default:
        out.clear();
        break;
    }
}

void CFctLdHorloge::ApplyParamPages(FCTMET_DES_PARAM& record,
                                    const std::vector<IFctParamPage*>& pages)
{
    StoreProgramPages(record, pages);
}

void CFctLdHorloge::GetParamText(std::string& out)
{
    out = FctText(kTextSeeFurtherOn);
}

void CFctLdHorloge::GetPreviewText(std::string& out)
{
    out.clear();
    bool firstDated = true;
    bool firstWeekly = true;
    bool headingWritten = false;
    const auto heading = [&]
    {
        out += FctText(kTextWeekly);
        out += " :\n";
        headingWritten = true;
    };
    ForEachEvent(*this,
                 [&](long long at, bool weekly)
                 {
                     const auto param = [&](int offset) { return Read(*this, at + offset); };
                     if (!weekly)
                     {
                         out += firstDated ? "" : "\n";
                         firstDated = false;
                         out += ChannelPart(param(0));
                         // Offset 3 is printed before offset 2: the values 12, 25, 8, 30 at
                         // offsets 2 to 5 give "25/12, 08:30."
                         out +=
                             FctPrintf("%d/%d, %02d:%02d.", param(3), param(2), param(4), param(5));
                         return;
                     }
                     if (!headingWritten)
                     {
                         heading();
                     }
                     out += firstWeekly ? "" : "\n";
                     firstWeekly = false;
                     out += ChannelPart(param(0));
                     const s32 days = param(2);
                     for (unsigned bit = 0; bit < 7; ++bit)
                     {
                         // Bit 0 stands for the text 38111 and each higher bit for the next text,
                         // so a mask of 5 writes texts 38111 and 38113.
                         if ((days & (1 << bit)) != 0)
                         {
                             out += FctText(kTextMonday + bit);
                             out += " ";
                         }
                     }
                     out += FctPrintf(", %02d:%02d.", param(3), param(4));
                 });
    // A program without weekly events still gets the weekly heading, as the last line of the text.
    if (!headingWritten)
    {
        heading();
    }
}

void CFctLdHorloge::MeasurePreview(IFctDrawSurface& dc, RECT& rect)
{
    std::string text;
    GetPreviewText(text);
    rect = FctMeasureTextInflated(dc, text, 1, 2);
}

void CFctLdHorloge::DrawPreview(IFctDrawSurface& dc, const RECT& place)
{
    std::string text;
    GetPreviewText(text);
    dc.DrawText(text, place);
}

int CFctLdHorloge::CheckForCompile(std::vector<CWarning>& warnings)
{
    if (FctLdActiveGrid() == nullptr)
    {
        return 1;
    }
    std::vector<SFctLdCell> cells;
    if (!FctLdCollectCells(*this, cells) || cells.empty())
    {
        return 0;
    }
    bool onSeen = false;
    bool offSeen = false;
    // The low bit of the code tells off (1) from on (0), the same parity that ChannelPart prints.
    ForEachEvent(*this, [&](long long at, bool)
                 { ((Read(*this, at) & 1) != 0 ? offSeen : onSeen) = true; });
    // With no dated event the weekly count sits at index 2, so two zeros mean that both lists are
    // empty.
    const bool noEvent = Read(*this, 1) == 0 && Read(*this, 2) == 0;
    for (const SFctLdCell& cell : cells)
    {
        if (onSeen && !offSeen)
        {
            warnings.push_back(FctLdMakeWarning(cell, IhmLoadString(kTextAlwaysOn)));
        }
        if (noEvent)
        {
            warnings.push_back(FctLdMakeWarning(cell, IhmLoadString(kTextNotProgrammed)));
        }
    }
    return offSeen ? 1 : 0;
}

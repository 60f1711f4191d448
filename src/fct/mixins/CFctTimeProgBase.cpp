/*
 * Turns a flat array of signed words into timed events ordered by number, and stores the pages of
 * a parameter dialog with at most one undo action. BuildEventList checks both record counts, then
 * takes each record through NewEvent, which starts from the defaults, and InsertEvent, which finds
 * its place. It works on a copy of the caller's list, so events already there are kept, and a
 * rejected array leaves the list unchanged. StoreProgramPages is separate from this and does
 * nothing without an active document.
 */
#include "fct/mixins/CFctTimeProgBase.h"

#include "app/IhmMessages.h"
#include "app/IhmSimulationSettings.h"
#include "fct/core/IFctEditingDocument.h"
#include "fct/core/IFctParamPage.h"

#include <algorithm>

namespace
{

constexpr unsigned kTextUndoParameters = 39021; ///< "Paramètres"

constexpr int kDatedFields = 6;
constexpr int kWeeklyFields = 5;
constexpr s32 kNumberMask = 0x3F;
constexpr s32 kDatedOnAbove = 63;
constexpr s32 kWeeklyOnAbove = 191;

} // namespace

bool CFctTimeProgBase::BuildEventList(std::span<const s32> params, int maxNumber,
                                      const SFctTimeEvent& defaults,
                                      std::vector<SFctTimeEvent>& list)
{
    // Counts come from a file or the controller: every index they give is checked first, in 64
    // bits so that a huge count cannot wrap round into the list.
    const long long size = static_cast<long long>(params.size());
    if (size < 3)
        return false;
    const long long dated = params[1];
    // The word after the dated records must exist too, since it holds the weekly count: 2 dated
    // records put it at index 14, so 15 words are needed.
    if (dated < 0 || 2 + kDatedFields * dated >= size)
        return false;
    const long long weeklyAt = 2 + kDatedFields * dated;
    const long long weekly = params[static_cast<std::size_t>(weeklyAt)];
    // This sum is one past the last word read, so it may equal the size: a weekly count of 1 at
    // index 14 needs 20 words.
    if (weekly < 0 || weeklyAt + 1 + kWeeklyFields * weekly > size)
        return false;

    std::vector<SFctTimeEvent> events = list;
    for (long long i = 0; i < dated; ++i)
    {
        const std::span<const s32> p =
            params.subspan(static_cast<std::size_t>(2 + kDatedFields * i));
        // A number above maxNumber drops this record alone; the rest are still read.
        const std::optional<SFctTimeEvent> made = NewEvent(p[0] & kNumberMask, maxNumber, defaults);
        if (!made)
            continue;
        SFctTimeEvent event = *made;
        event.year = static_cast<u8>(p[1]);
        event.month = static_cast<u8>(p[2]);
        event.day = static_cast<u8>(p[3]);
        event.hour = static_cast<u8>(p[4]);
        event.minute = static_cast<u8>(p[5]);
        // A first word of 69 (64 + 5) is event 5, on; a plain 5 is event 5, off.
        event.on = p[0] > kDatedOnAbove ? 1 : 0;
        event.weekly = 0;
        // A zero year makes the date recur, and a zero month with it makes it monthly; the
        // defaults replace those zeros.
        if (p[1] != 0)
            event.repetition = kFctOneDate;
        else if (p[2] != 0)
        {
            event.repetition = kFctEveryYear;
            event.year = defaults.year;
        }
        else
        {
            event.repetition = kFctEveryMonth;
            event.year = defaults.year;
            event.month = defaults.month;
        }
        InsertEvent(event, events);
    }
    for (long long j = 0; j < weekly; ++j)
    {
        const std::span<const s32> q =
            params.subspan(static_cast<std::size_t>(weeklyAt + 1 + kWeeklyFields * j));
        const std::optional<SFctTimeEvent> made = NewEvent(q[0] & kNumberMask, maxNumber, defaults);
        if (!made)
            continue;
        SFctTimeEvent event = *made;
        event.weeks = static_cast<u8>(q[1]);
        event.days = static_cast<u8>(q[2]);
        event.hour = static_cast<u8>(q[3]);
        event.minute = static_cast<u8>(q[4]);
        // The threshold is higher than for dated records: 197 is event 5, on, but 133 is event 5,
        // off.
        event.on = q[0] > kWeeklyOnAbove ? 1 : 0;
        event.weekly = 1;
        event.repetition = kFctWeekly;
        InsertEvent(event, events);
    }
    list.swap(events);
    return true;
}

std::optional<SFctTimeEvent> CFctTimeProgBase::NewEvent(int number, int maxNumber,
                                                        const SFctTimeEvent& defaults)
{
    if (number < 0 || number > maxNumber)
        return std::nullopt;
    SFctTimeEvent event = defaults;
    event.number = static_cast<u8>(number);
    return event;
}

void CFctTimeProgBase::InsertEvent(const SFctTimeEvent& event, std::vector<SFctTimeEvent>& list)
{
    // Strictly greater, so an event with an equal number goes after those already there. The
    // result is ordered only if the list was.
    const auto at = std::find_if(list.begin(), list.end(),
                                 [&](const SFctTimeEvent& e) { return e.number > event.number; });
    list.insert(at, event);
}

void CFctTimeProgBase::StoreProgramPages(FCTMET_DES_PARAM& record,
                                         const std::vector<IFctParamPage*>& pages)
{
    IFctEditingDocument* const document =
        IhmGetActiveDocument() != nullptr ? FctGetEditingDocument() : nullptr;
    if (document == nullptr)
    {
        return;
    }
    bool opened = false;
    for (IFctParamPage* page : pages)
    {
        if (page == nullptr)
        {
            continue;
        }
        // Asked before this page stores, so that its changes fall inside the action; once one is
        // open, later pages are not asked.
        if (!opened && page->ReportsChange())
        {
            document->BeginUndoAction(IhmLoadString(kTextUndoParameters));
            opened = true;
        }
        page->StoreParams(record);
    }
    if (opened)
    {
        document->EndUndoAction();
    }
}

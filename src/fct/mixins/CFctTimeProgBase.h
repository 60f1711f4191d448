#pragma once

// The time program of the time-switch blocks (FBD time switch, ladder clock), kept in the
// block's parameters, as the ordered list of events that the parameter page shows and edits.

#include "base/BaseTypes.h"

#include <optional>
#include <span>
#include <vector>

struct FCTMET_DES_PARAM;
class IFctParamPage;

/// Highest event number of an FBD program, and of a ladder program (or with no document).
inline constexpr int kFctTimeEventMaxFbd = 50;
inline constexpr int kFctTimeEventMaxLadder = 7;

/// Repetition of an event.
enum EFctTimeRepetition : u8
{
    kFctEveryYear = 0,
    kFctEveryMonth = 1,
    kFctOneDate = 2,
    kFctWeekly = 3,
};

/// One event of a time program.
struct SFctTimeEvent
{
    u8 number = 0;
    s32 weekly = 0; ///< 1 weekly event, 0 dated event
    u8 year = 0;    ///< year - 2000
    u8 day = 0;     ///< day of month
    u8 month = 0;   ///< 1..12
    u8 weeks = 0;   ///< bits 0-4: weeks 1 to 5 of the month
    u8 days = 0;    ///< bits 0-6: Monday to Sunday
    u8 hour = 0;
    u8 minute = 0;
    u8 repetition = 0; ///< EFctTimeRepetition
    s32 on = 0;        ///< 1 ON, 0 OFF
};

/// Mix-in of the time-program blocks; it has no data of its own.
///
/// Parameters: 1 = D dated events, then per dated event code, year, month, day, hour, minute;
/// then W weekly events, then per weekly event code, weeks, days, hour, minute. Bits 0-5 of a
/// code are the event number; a dated event is ON above 63, a weekly event above 191.
class CFctTimeProgBase
{
public:
    virtual ~CFctTimeProgBase() = default;

    /// Appends the events stored in the parameters, each inserted by number; events whose
    /// number is above maxNumber are left out. A dated event of year 0 repeats every year (its
    /// year then comes from the defaults), of year 0 and month 0 every month (year and month
    /// from the defaults). Returns false, the list untouched, when the event counts are negative
    /// or name parameters past the end of the list.
    static bool BuildEventList(std::span<const s32> params, int maxNumber,
                               const SFctTimeEvent& defaults, std::vector<SFctTimeEvent>& list);

    /// A new event: the defaults with that number; nothing when the number is below 0 or above
    /// maxNumber.
    static std::optional<SFctTimeEvent> NewEvent(int number, int maxNumber,
                                                 const SFctTimeEvent& defaults);

    /// Inserts the event before the first event of a greater number, so events of one number
    /// keep the order in which they come.
    static void InsertEvent(const SFctTimeEvent& event, std::vector<SFctTimeEvent>& list);

    /// The end of the blocks' parameter dialog: every page stores, in list order; when a page
    /// reports a change (the program page: its events or its lock), one undo action
    /// "Paramètres" is opened before it stores and closed after the last page. The record is
    /// not applied to the block: the program page writes the block's parameters itself. Nothing
    /// without an active document.
    static void StoreProgramPages(FCTMET_DES_PARAM& record,
                                  const std::vector<IFctParamPage*>& pages);
};

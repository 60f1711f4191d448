/*
 * Runs one execution of the weekly program: it reads the operands and the values kept from the
 * last execution, sets the program output from today's steps, handles at most one request to write
 * or show a step, and writes the results back. Run loads the fields of CExecution, the helpers
 * change them, and the end of Run stores them. The object keeps nothing between executions, so a
 * change is found by comparing an operand with its kept copy. Step times are moved earlier by the
 * advance before they are compared with the clock.
 */
#include "blocklibs/00422/C00422Routine.h"

#include "blocklibs/00422/WeeklySteps.h"
#include "blocklibs/framework/SMetierFunctions.h"
#include "libs/interf/SInterfVariables.h"

namespace
{
// Operand offsets of the instruction.
constexpr uint32_t kEnable = 0;
constexpr uint32_t kWriteEdge = 2;
constexpr uint32_t kStepNumber = 4;
constexpr uint32_t kHourIn = 8;
constexpr uint32_t kMinuteIn = 12;
constexpr uint32_t kStateIn = 16;
constexpr uint32_t kAdvanceIn = 20;
constexpr uint32_t kShowRunning = 24;
constexpr uint32_t kProgramOutput = 26;
constexpr uint32_t kShownStep = 28;
constexpr uint32_t kShownMask = 32;
constexpr uint32_t kShownHour = 36;
constexpr uint32_t kShownMinute = 40;
constexpr uint32_t kShownState = 44;
constexpr uint32_t kNextHour = 48;
constexpr uint32_t kNextMinute = 52;
constexpr uint32_t kNextState = 56;
constexpr uint32_t kDisorderMask = 60;
constexpr uint32_t kFault = 64;
constexpr uint32_t kPreviousStep = 66;    ///< VI1
constexpr uint32_t kPreviousHour = 70;    ///< VI2
constexpr uint32_t kPreviousMinute = 74;  ///< VI3
constexpr uint32_t kPreviousState = 78;   ///< VI4
constexpr uint32_t kPreviousEdge = 82;    ///< VI5
constexpr uint32_t kEditedDay = 84;       ///< VI6
constexpr uint32_t kPreviousNumber = 88;  ///< VI7
constexpr uint32_t kPreviousRunning = 92; ///< VI8
constexpr uint32_t kPreviousAdvance = 94; ///< VI9
// Picks the answer to a changed advance: 1 goes back to the step of the number input, 0 shows the
// current step again.
constexpr uint32_t kAdvanceMode = 98;     ///< VI10
constexpr uint32_t kParameters = 100;

constexpr uint32_t kMaxAdvance = 255;
constexpr uint32_t kMinutesPerHour = 60;

// The clock's bytes.
constexpr int kClockMinute = 1;
constexpr int kClockHour = 2;
constexpr int kClockWeekday = 3;
constexpr int kClockDay = 4;
constexpr int kClockMonth = 5;
constexpr int kClockYear = 6;

// Day 2 gives 4; a day of 7 or more gives 0, the same as no day.
uint32_t Mask(uint32_t day)
{
    return day < k422Days ? 1u << day : 0;
}

/// One execution: what was read, what is computed, what is written at the end.
class CExecution
{
public:
    CExecution() : f(g_MetierFunctions) {}
    void Run();

private:
    // Step k lies 2 * k bytes into the parameters. The mask drops the sign extension, since states
    // 2 and 3 set bit 15 and make a signed 16-bit value negative.
    uint32_t Step(uint32_t k) const { return f.lit_s16_par(kParameters, 2 * k) & 0xFFFF; }
    std::array<uint32_t, k422StepsPerDay> Day(uint32_t day) const;
    SAdvancedTime Advanced(uint32_t step) const;
    /// The clock at or after the time (the marker counting as a minute).
    bool Passed(const SAdvancedTime& time) const;
    void Show(uint32_t step, bool advanced);
    void ShowFollowing(uint32_t step);
    /// The following step of s (a zero value after step 41), advanced, on outputs 7-9.
    void ShowFollowingOf(uint32_t s) { ShowFollowing(s < k422LastStep ? Step(s + 1) : 0); }
    void CheckDayChange(uint32_t day);
    void CheckOrder(uint32_t day);
    void Store(uint32_t hour, uint32_t minute, uint32_t state, bool advanced);
    void RunningStep(uint32_t editedDayAtStart, uint32_t previousRunning);

    const SMetierFunctions& f;
    uint32_t q = 0; ///< advance / 60
    uint32_t r = 0; ///< advance mod 60
    uint32_t advance = 0;
    uint32_t clockHour = 0;
    uint32_t clockMinute = 0;
    uint32_t weekday = 0;
    uint32_t s = 0;
    uint32_t mask = 0;
    // Bit of the day last found out of order, 0 for none. While it is set, Store refuses steps of
    // the other days.
    uint32_t disorder = 0;
    // The day whose order is checked once a step of another day is shown.
    uint32_t editedDay = 0;
    uint32_t shownHour = 0;
    uint32_t shownMinute = 0;
    uint32_t shownState = 0;
    bool fault = false;
};

std::array<uint32_t, k422StepsPerDay> CExecution::Day(uint32_t day) const
{
    std::array<uint32_t, k422StepsPerDay> steps{};
    for (int k = 0; k < k422StepsPerDay; ++k)
        steps[k] = Step(day * k422StepsPerDay + static_cast<uint32_t>(k));
    return steps;
}

// Subtracts hours and minutes separately, with a borrow. For an advance of 90 (q 1, r 30), 8:10
// becomes 6:40: 10 < 30 borrows an hour, and (10 + 60 - 30) mod 60 is 40. A time of 1:10 is only
// 70 minutes, so it returns the marker instead of letting the unsigned hour wrap.
SAdvancedTime CExecution::Advanced(uint32_t step) const
{
    const uint32_t h = StepHour(step);
    const uint32_t m = StepMinute(step);
    if (h * kMinutesPerHour + m < advance)
        return {0, k422EarlierMarker};
    return {h - q - (m < r ? 1 : 0), (m + kMinutesPerHour - r) % kMinutesPerHour};
}

// A marked time is hour 0, minute 100, which no minute of hour 0 reaches, so such a step counts as
// passed from 1:00 on.
bool CExecution::Passed(const SAdvancedTime& time) const
{
    return clockHour > time.hour || (clockHour == time.hour && clockMinute >= time.minute);
}

void CExecution::Show(uint32_t step, bool advanced)
{
    shownState = StepState(step);
    if (!advanced)
    {
        shownHour = StepHour(step);
        shownMinute = StepMinute(step);
        return;
    }
    const SAdvancedTime time = Advanced(step);
    shownHour = time.hour;
    shownMinute = time.minute == k422EarlierMarker ? 0 : time.minute;
}

void CExecution::ShowFollowing(uint32_t step)
{
    const SAdvancedTime time = Advanced(step);
    f.ecrit_s16_ext(kNextHour, time.hour);
    f.ecrit_s16_ext(kNextMinute, time.minute == k422EarlierMarker ? 0 : time.minute);
    f.ecrit_s16_ext(kNextState, StepState(step));
}

// Only one day is remembered: a failing day replaces the one noted before, and a day in order
// clears the note only when the note is its own.
void CExecution::CheckOrder(uint32_t day)
{
    if (day >= k422Days)
        return;
    if (!DayInOrder(Day(day)))
        disorder = Mask(day);
    else if (disorder == Mask(day))
        disorder = 0;
}

// Checks the day being left, not the one entered, so a day may be out of order while its steps are
// still being changed one by one.
void CExecution::CheckDayChange(uint32_t day)
{
    mask = Mask(day);
    if (day != editedDay)
        CheckOrder(editedDay);
    editedDay = day;
}

// Each path ends in Show, so refused or invalid input on the shown words is replaced by what step
// s really holds.
void CExecution::Store(uint32_t hour, uint32_t minute, uint32_t state, bool advanced)
{
    mask = Mask(s / k422StepsPerDay);
    const uint32_t old = Step(s);
    if (disorder != 0 && disorder != mask)
    {
        Show(old, advanced);
        return;
    }
    // Each field is taken from the candidate only when it changed and is valid, so that no
    // hour past 23, minute past 59 or state 3 reaches the step.
    const bool minuteChanged = minute != StepMinute(old) && minute < kMinutesPerHour;
    const bool hourChanged = hour != StepHour(old) && hour < 24;
    const bool stateChanged = state != StepState(old) && state < 3;
    if (!minuteChanged && !hourChanged && !stateChanged)
    {
        Show(old, advanced);
        return;
    }
    // Over a step of 8:00, the candidate 25:30 stores 8:30: the hour is refused and the minute
    // taken.
    const uint32_t value =
        MakeStep(hourChanged ? hour : StepHour(old), minuteChanged ? minute : StepMinute(old),
                 stateChanged ? state : StepState(old));
    f.ecrit_s16_par(kParameters, 2 * s, value);
    Show(value, advanced);
}

void CExecution::RunningStep(uint32_t editedDayAtStart, uint32_t previousRunning)
{
    // Switching the running display on counts as leaving the edited day. The day from the start of
    // the execution is used because the branches of Run may have changed editedDay since.
    if (previousRunning == 0)
        CheckOrder(editedDayAtStart);
    if (weekday >= k422Days)
        return;
    // Stays 0 when no used step has passed yet, so the day's first step is then shown before its
    // time.
    int shown = 0;
    for (int k = 0; k < k422StepsPerDay; ++k)
    {
        const uint32_t step = Step(weekday * k422StepsPerDay + static_cast<uint32_t>(k));
        if (StepState(step) != k422NotUsed && Passed(Advanced(step)))
            shown = k;
    }
    s = weekday * k422StepsPerDay + static_cast<uint32_t>(shown);
    mask = Mask(weekday);
    const uint32_t step = Step(s);
    const SAdvancedTime time = Advanced(step);
    shownHour = time.hour;
    shownMinute = time.minute; // the running step keeps the marker
    shownState = StepState(step);
    // After a day's sixth step comes the next day's first, and step 41 wraps to step 0, where
    // ShowFollowingOf would show zeros. Steps not used are not skipped.
    const uint32_t following =
        shown < k422StepsPerDay - 1 ? s + 1 : ((weekday + 1) % k422Days) * k422StepsPerDay;
    ShowFollowing(Step(following));
}

void CExecution::Run()
{
    const uint32_t enable = f.lit_bit_ext(kEnable);
    const uint32_t edge = f.lit_bit_ext(kWriteEdge);
    const uint32_t number = f.lit_s16_ext(kStepNumber) & 0xFF;
    const uint32_t hourIn = f.lit_s16_ext(kHourIn) & 0xFF;
    const uint32_t minuteIn = f.lit_s16_ext(kMinuteIn) & 0xFF;
    const uint32_t stateIn = f.lit_s16_ext(kStateIn) & 0xFF;
    const uint32_t advanceIn = f.lit_s16_ext(kAdvanceIn) & 0xFFFF;
    const uint32_t running = f.lit_bit_ext(kShowRunning);
    const uint32_t programOutput = f.lit_bit_ext(kProgramOutput);
    s = f.lit_s16_ext(kShownStep) & 0xFF;
    mask = f.lit_s16_ext(kShownMask) & 0xFF;
    shownHour = f.lit_s16_ext(kShownHour) & 0xFF;
    shownMinute = f.lit_s16_ext(kShownMinute) & 0xFF;
    shownState = f.lit_s16_ext(kShownState) & 0xFF;
    disorder = f.lit_s16_ext(kDisorderMask) & 0xFF;
    const uint32_t previousStep = f.lit_u8_vi(kPreviousStep);
    const uint32_t previousHour = f.lit_u8_vi(kPreviousHour);
    const uint32_t previousMinute = f.lit_u8_vi(kPreviousMinute);
    const uint32_t previousState = f.lit_u8_vi(kPreviousState);
    const uint32_t previousEdge = f.lit_bit_vi(kPreviousEdge);
    editedDay = f.lit_u8_vi(kEditedDay);
    const uint32_t previousNumber = f.lit_u8_vi(kPreviousNumber);
    const uint32_t previousRunning = f.lit_bit_vi(kPreviousRunning);
    const uint32_t previousAdvance = f.lit_u8_vi(kPreviousAdvance);
    const uint32_t advanceMode = f.lit_bit_vi(kAdvanceMode);

    // The operand can hold up to 255 here, and a larger index than 41 would read past the 42
    // steps.
    if (s > k422LastStep)
        s = k422LastStep;
    advance = advanceIn;
    // The cap also keeps the advance within the byte in which it is kept for comparison. A
    // negative input such as -1 reads as 65535 and so gives 255 with the fault set.
    if (advance > kMaxAdvance)
    {
        advance = kMaxAdvance;
        fault = true;
    }
    q = f.div_U8_U8(advance, kMinutesPerHour);
    r = advance - q * kMinutesPerHour;

    const uint8_t* clock = J9DC4c_Variables.IS133_Horloge;
    clockMinute = clock[kClockMinute];
    clockHour = clock[kClockHour];
    weekday = clock[kClockWeekday];
    const bool clockUnset =
        clock[kClockDay] == 1 && clock[kClockMonth] == 1 && clock[kClockYear] == 1;
    uint32_t runningOut = previousRunning;
    // While disabled or with the clock at 1/1/1, the program output is left alone. The kept
    // number, advance and running flag stay as well, so a change in them is still noticed on the
    // first active execution; a write edge is not, as its copy is updated below regardless.
    if (enable != 0 && !clockUnset)
    {
        const uint32_t editedDayAtStart = editedDay;
        // Starting from the present output holds it until today's first used step has passed.
        uint32_t output = programOutput;
        if (weekday < k422Days)
        {
            // The last passed step in storage order wins, not the latest by time, so the result
            // relies on the day being in order. State 3 switches on like state 1.
            for (uint32_t k = 0; k < k422StepsPerDay; ++k)
            {
                const uint32_t step = Step(weekday * k422StepsPerDay + k);
                if (StepState(step) != k422NotUsed && Passed(Advanced(step)))
                    output = StepState(step);
            }
        }
        f.ecrit_bit_ext(kProgramOutput, output != 0 ? 1 : 0);

        // An explicit write comes first in the chain, and a number above 41 writes nothing. The
        // kept number is not updated here, so writing to a newly chosen step leads to the next
        // branch one execution later, which also refreshes the following step.
        if (previousEdge == 0 && edge == 1 && number <= k422LastStep)
        {
            editedDay = number / k422StepsPerDay;
            s = number;
            Store(hourIn, minuteIn, stateIn, true);
        }
        else if (number != previousNumber || (running == 0 && previousRunning == 1) ||
                 (advance != previousAdvance && advanceMode == 1))
        {
            // A number of 50 shows step 41 and keeps 41, so it differs again next time and holds
            // the display there.
            s = number < k422LastStep ? number : k422LastStep;
            ShowFollowingOf(s);
            Show(Step(s), true);
            f.ecrit_u8_vi(kPreviousNumber, s);
            CheckDayChange(s / k422StepsPerDay);
        }
        else if (s != previousStep || (advance != previousAdvance && advanceMode == 0))
        {
            ShowFollowingOf(s);
            Show(Step(s), true);
            CheckDayChange(s / k422StepsPerDay);
        }
        else if (shownHour != previousHour || shownMinute != previousMinute ||
                 shownState != previousState)
        {
            // Shown words that differ from their kept copies were changed outside this routine and
            // are taken as an edit, stored without applying the advance.
            Store(shownHour, shownMinute, shownState, false);
        }
        // Comes after the chain so that the running step replaces whatever a branch chose to show.
        if (running == 1)
            RunningStep(editedDayAtStart, previousRunning);
        runningOut = running;
        // One step earlier than the advance is enough for the fault, on any day and even if it is
        // not used.
        for (uint32_t k = 0; k < k422Steps && !fault; ++k)
            fault = Advanced(Step(k)).minute == k422EarlierMarker;
        f.ecrit_u8_vi(kPreviousAdvance, advance);
    }

    // Sign extension undoes the byte mask of the read: -1 comes in as 255 and goes out as -1
    // again.
    f.ecrit_s16_ext(kShownHour, static_cast<uint32_t>(static_cast<int8_t>(shownHour)));
    f.ecrit_s16_ext(kShownMinute, static_cast<uint32_t>(static_cast<int8_t>(shownMinute)));
    f.ecrit_s16_ext(kShownState, shownState);
    f.ecrit_bit_ext(kFault, fault ? 1 : 0);
    // The copies must equal the words written here, or the next execution would take its own
    // output for an edit.
    f.ecrit_u8_vi(kPreviousStep, s);
    f.ecrit_u8_vi(kPreviousHour, shownHour);
    f.ecrit_u8_vi(kPreviousMinute, shownMinute);
    f.ecrit_u8_vi(kPreviousState, shownState);
    f.ecrit_s16_ext(kShownMask, mask);
    f.ecrit_s16_ext(kShownStep, s);
    f.ecrit_s16_ext(kDisorderMask, disorder);
    f.ecrit_bit_vi(kPreviousEdge, edge);
    f.ecrit_u8_vi(kEditedDay, editedDay);
    f.ecrit_bit_vi(kPreviousRunning, runningOut);
    // Needed on every path, including the disabled one, to move past this instruction's operands.
    f.IncIndex(k422OperandLength);
}
} // namespace

void Routine00422()
{
    CExecution().Run();
}

#pragma once

// What the parameter page of block 422 shows, checks and writes: one weekday of six steps at a
// time; a state radio writes its step's state at once, the hours and minutes are stored when the
// shown day passes its order check, at a change of day or at OK, and a day out of order is
// refused with its message and keeps its last accepted times.

#include "blocklibs/00422/WeeklySteps.h"

#include <array>
#include <string>

struct FCTMET_DES_PARAM;
class CMetierTexts;

/// One step row of the page.
struct S00422Row
{
    std::string label; ///< text 10011 and the step's number
    int hour = 0;
    int minute = 0;
    uint32_t state = k422Off;
    bool timeEnabled = true; ///< hour and minute controls; off for a step not used
};

struct S00422Controls
{
    int day = 0; ///< the weekday shown (0 Monday)
    std::array<S00422Row, k422StepsPerDay> rows;
};

class C00422PageLogic
{
public:
    C00422PageLogic(FCTMET_DES_PARAM& record, const CMetierTexts& texts);

    /// Loads the day of P43_SELECT_JOUR (0 for any other value), as the page opens.
    void Open();
    const S00422Controls& Controls() const { return m_controls; }

    /// A row's hour or minute edited (kept within 0..23, 0..59); the record waits for the check.
    void SetHour(int row, int hour);
    void SetMinute(int row, int minute);
    /// A row's state radio: written into the step at once.
    void SelectState(int row, uint32_t state);
    /// Another day chosen in the list: the shown day is checked and stored first. False, with
    /// the message in `refusal`, when it is out of order: the list stays on the shown day.
    bool SelectDay(int day, std::string& refusal);
    /// OK: the shown day checked and stored, as SelectDay does for the day shown.
    bool Accept(std::string& refusal);

private:
    int& Parameter(int index);
    void LoadDay(int day);
    bool CheckAndStore(int day, std::string& refusal);

    FCTMET_DES_PARAM& m_record;
    const CMetierTexts& m_texts;
    S00422Controls m_controls;
    /// The shown day's rows as last accepted.
    std::array<S00422Row, k422StepsPerDay> m_accepted;
};

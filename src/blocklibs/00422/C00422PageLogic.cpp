/*
 * Edits one weekday's steps at a time in controls held apart from the record. Loading a day fills
 * the controls; hours and minutes then stay there until SelectDay or Accept checks and stores
 * them, while a state goes into the record at once. m_accepted keeps the rows as last loaded, for
 * a refused check to fall back on. Open comes first, as the other calls work on the day it loads.
 */
#include "blocklibs/00422/C00422PageLogic.h"

#include "blocklibs/00422/C00422Library.h"
#include "blocklibs/framework/CMetierTexts.h"
#include "shared/FCTMET_DES_PARAM.h"

namespace
{
constexpr int kMaxHour = 23;
constexpr int kMaxMinute = 59;

int Within(int value, int high)
{
    return value < 0 ? 0 : value > high ? high : value;
}

bool ValidRow(int row)
{
    return row >= 0 && row < k422StepsPerDay;
}
} // namespace

C00422PageLogic::C00422PageLogic(FCTMET_DES_PARAM& record, const CMetierTexts& texts)
    : m_record(record), m_texts(texts)
{
}

int& C00422PageLogic::Parameter(int index)
{
    return m_record.params[index].value;
}

void C00422PageLogic::Open()
{
    // The stored day may be out of range, and it becomes part of a parameter index, so anything
    // unusable opens the first day.
    const int day = Parameter(k422SelectedDay);
    LoadDay(day >= 0 && day < k422Days ? day : 0);
}

void C00422PageLogic::LoadDay(int day)
{
    m_controls.day = day;
    for (int k = 0; k < k422StepsPerDay; ++k)
    {
        // Steps are numbered through the whole week: day 2, row 1 is 2 * 6 + 1 = 13.
        const int number = day * k422StepsPerDay + k;
        const uint32_t step = static_cast<uint32_t>(Parameter(number)) & 0xFFFF;
        S00422Row& row = m_controls.rows[k];
        row.label = m_texts.Text(kText422Step) + " " + std::to_string(number);
        row.hour = static_cast<int>(StepHour(step));
        row.minute = static_cast<int>(StepMinute(step));
        row.state = StepState(step);
        row.timeEnabled = row.state != k422NotUsed;
    }
    m_accepted = m_controls.rows;
}

void C00422PageLogic::SetHour(int row, int hour)
{
    if (ValidRow(row))
        m_controls.rows[row].hour = Within(hour, kMaxHour);
}

void C00422PageLogic::SetMinute(int row, int minute)
{
    if (ValidRow(row))
        m_controls.rows[row].minute = Within(minute, kMaxMinute);
}

void C00422PageLogic::SelectState(int row, uint32_t state)
{
    if (!ValidRow(row) || state > k422NotUsed)
        return;
    S00422Row& shown = m_controls.rows[row];
    shown.state = state;
    shown.timeEnabled = state != k422NotUsed;
    int& step = Parameter(m_controls.day * k422StepsPerDay + row);
    // Hour and minute come from the record, not from the controls, so that times typed but not yet
    // checked do not slip in with the state.
    step = static_cast<int>(MakeStep(StepHour(static_cast<uint32_t>(step)),
                                     StepMinute(static_cast<uint32_t>(step)), state));
}

bool C00422PageLogic::CheckAndStore(int day, std::string& refusal)
{
    const auto& rows = m_controls.rows;
    bool inOrder = true;
    for (int i = 0; i < k422StepsPerDay && inOrder; ++i)
    {
        if (rows[i].state == k422NotUsed)
            continue;
        // Each used row is compared with all later used ones, since unused rows may lie between
        // them. Equal times pass; 7:45 (465) below 8:30 (510) is out of order.
        for (int j = i + 1; j < k422StepsPerDay; ++j)
        {
            if (rows[j].state != k422NotUsed &&
                rows[j].hour * 60 + rows[j].minute < rows[i].hour * 60 + rows[i].minute)
            {
                inOrder = false;
                break;
            }
        }
    }
    if (!inOrder)
    {
        // Only the times go back: the states are in the record already and stay as chosen. The
        // shown day does not change either.
        for (int k = 0; k < k422StepsPerDay; ++k)
        {
            m_controls.rows[k].hour = m_accepted[k].hour;
            m_controls.rows[k].minute = m_accepted[k].minute;
        }
        refusal = m_texts.Text(kText422OutOfOrder) +
                  m_texts.Text(kText422FirstDay + static_cast<uint32_t>(m_controls.day)) + ".";
        return false;
    }
    for (int k = 0; k < k422StepsPerDay; ++k)
    {
        // The shown day is stored before LoadDay replaces the controls with the new one. The state
        // is taken from the record, where SelectState put it.
        int& step = Parameter(m_controls.day * k422StepsPerDay + k);
        step = static_cast<int>(MakeStep(static_cast<uint32_t>(rows[k].hour),
                                         static_cast<uint32_t>(rows[k].minute),
                                         StepState(static_cast<uint32_t>(step))));
    }
    Parameter(k422SelectedDay) = day;
    LoadDay(day);
    return true;
}

bool C00422PageLogic::SelectDay(int day, std::string& refusal)
{
    if (day < 0 || day >= k422Days)
        day = 0;
    return CheckAndStore(day, refusal);
}

bool C00422PageLogic::Accept(std::string& refusal)
{
    // Passing the shown day again checks and stores it without moving to another.
    return CheckAndStore(m_controls.day, refusal);
}

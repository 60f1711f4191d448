/*
 * Compares each used step with every later used one, so 8:00, not used, 7:30 is out of order
 * despite the gap.
 */
#include "blocklibs/00422/WeeklySteps.h"

bool DayInOrder(const std::array<uint32_t, k422StepsPerDay>& day)
{
    for (int i = 0; i < k422StepsPerDay; ++i)
    {
        if (StepState(day[i]) == k422NotUsed)
            continue;
        for (int j = i + 1; j < k422StepsPerDay; ++j)
        {
            if (StepState(day[j]) != k422NotUsed && StepTime(day[i]) > StepTime(day[j]))
                return false;
        }
    }
    return true;
}

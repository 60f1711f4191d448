/*
 * Reads and writes the window parameters directly in the working record, so there is no copy to
 * store later. Hours, minutes and modes share one index; the two tests on it choose the range and
 * keep an edit from writing a mode.
 */
#include "blocklibs/00416/C00416PageLogic.h"

#include "blocklibs/00416/C00416Library.h"
#include "shared/FCTMET_DES_PARAM.h"

namespace
{
bool IsMode(int parameter)
{
    return parameter == k416MorningStartMode || parameter == k416MorningEndMode ||
           parameter == k416EveningStartMode || parameter == k416EveningEndMode;
}

bool IsHour(int parameter)
{
    return parameter == k416MorningStartHour || parameter == k416MorningEndHour ||
           parameter == k416EveningStartHour || parameter == k416EveningEndHour;
}
} // namespace

C00416PageLogic::C00416PageLogic(FCTMET_DES_PARAM& record) : m_record(record) {}

int C00416PageLogic::Maximum(int parameter)
{
    return IsMode(parameter) ? 1 : IsHour(parameter) ? 23 : 59;
}

int C00416PageLogic::Value(int parameter) const
{
    return parameter >= 0 && parameter < k416ParameterCount ? m_record.params[parameter].value : 0;
}

void C00416PageLogic::LeaveEdit(int parameter, int value)
{
    if (parameter < 0 || parameter >= k416ParameterCount || IsMode(parameter))
        return;
    const int maximum = Maximum(parameter);
    // A value out of range is limited, not refused: 75 minutes is stored as 59, -1 as 0.
    m_record.params[parameter].value = value < 0 ? 0 : value > maximum ? maximum : value;
}

void C00416PageLogic::SelectMode(int parameter, int mode)
{
    // This test also turns away an index outside the parameters, since it matches just the four
    // mode entries.
    if (IsMode(parameter))
        m_record.params[parameter].value = mode != 0 ? 1 : 0;
}

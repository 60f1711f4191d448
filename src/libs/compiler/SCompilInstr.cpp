#include "libs/compiler/SCompilInstr.h"

SCompilInstr::SCompilInstr()
{
    for (SCompilOperande& operand : inputs)
        operand.initPending = 1;
    for (SCompilOperande& operand : outputs)
        operand.initPending = 1;
    for (SCompilOperande& operand : setpoints)
        operand.initPending = 1;
    for (SCompilOperande& operand : variables)
        operand.noInitialValue = 1;
}

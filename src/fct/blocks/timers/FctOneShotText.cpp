/*
 * Picks the one-shot function text from the low byte alone, so 0x0100 still gives function B.
 */
#include "fct/blocks/timers/FctOneShotText.h"

#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/timers/FctTimerTexts.h"

std::string FctOneShotFunctionText(int function)
{
    return FctText((function & 0xFF) != 0 ? kFctTextFunctionH : kFctTextFunctionB);
}

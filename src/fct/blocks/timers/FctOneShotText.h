#pragma once

// The function line of the one-shot timers: "Fonction H" when the function parameter's low byte
// is not 0, else "Fonction B".

#include <string>

std::string FctOneShotFunctionText(int function);

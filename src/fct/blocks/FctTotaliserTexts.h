#pragma once

// The mode line shared by the two totalisers.

#include <string>

/// "Mode : " then the mode's letters (0 T, 2 Tt, 7 Ht, any other At) and "\n".
std::string FctTotaliserModeLine(int mode);

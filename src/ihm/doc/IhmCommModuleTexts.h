#pragma once

// The texts the printed summary tables give the communication module's settings: a predefined
// alarm's message as a block of lines and its generation condition.

#include "base/BaseTypes.h"

#include <string>

/// The alarm's name (text `labelText`), " :", then on indented lines its title and its body,
/// "___" over the three characters of the variable at `variablePosition` (-1: none), trailing
/// blanks removed, 30 characters a line.
std::string IhmPredefinedMessageText(unsigned labelText, const std::string& title,
                                     const std::string& body, int variablePosition);

/// The generation condition of the module's alarm: 0 "---", 1 power back after a mains cut,
/// 2 controller-module link broken, 3 either, any value with bit 2 every module error, else
/// "???".
std::string IhmAlarmConditionText(u8 conditions);

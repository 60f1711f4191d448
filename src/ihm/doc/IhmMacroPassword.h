#pragma once

// The macro password's stored word. The number typed (0-9999) and the word in the diagram
// header are turned into each other by one fixed routine of ours, its own inverse: the bits
// are reversed around a fixed mask that reads the same reversed, so 0 stays 0. It locks the
// macros against a casual change; it protects nothing.

#include "base/BaseTypes.h"

/// The word for a number, and the number for a word: the same routine.
u16 IhmMacroPasswordCode(u16 value);

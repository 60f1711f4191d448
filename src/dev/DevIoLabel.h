#pragma once

// The label of one input or output of the open project's controller or extensions, as the
// printed and displayed labels of the project show it.

#include <string>

/// Slot 0 is the project's controller, slot 2 its extension at position 1, slot 3 its extension
/// at position 2; `number` counts from 1. The part of that input (or output) line before its
/// first "-", followed for an extension with a label by a line feed and the label. Empty when
/// there is no active document, no controller, no such extension or line, or no "-" in it.
std::string DevGetIoLabel(int slot, int number, bool input);

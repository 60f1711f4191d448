#pragma once

// The compile check of the ladder elements that show or send word values (the text element and
// the message element): a value may only come from an element that the grid uses.

#include "base/CWarning.h"

#include <vector>

class CFctBase;

/// 41023 "Composant %s non posé" on every cell of the element, once for each block (named by
/// its upper-case label) that feeds one of the inputs first to last from a word output or a word
/// setpoint output and is placed nowhere in the grid; ladder inputs (161) are excepted when
/// asked. 1 when there is none, without active project, graph or grid, and for an element that
/// is not placed.
int FctLdCheckReferencedElements(CFctBase& element, int firstInput, int lastInput,
                                 bool exceptInputContacts, std::vector<CWarning>* warnings);

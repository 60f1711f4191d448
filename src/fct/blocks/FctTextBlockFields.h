#pragma once

// The four value-field records of the text blocks (FBD 98, ladder 154), placed after the fixed
// text of P3 characters (the count read within the screen): field k is (flags, cell, kind) from
// parameter index P3 + 12 - 3k; field k shows input k + 2.

#include "base/BaseTypes.h"
#include "fct/CFctDisplayBase.h"

class CFctBase;

/// Index of the first parameter of field k's record (0..3).
int FctTextFieldIndex(const CFctBase& block, int field);
/// -1 without field k or when its cell is 255, else bit 0 of its flags.
int FctTextFieldMarker(const CFctBase& block, int field);
/// The field's cell counted from 1 when its flags are set, else (0, 0); 72 is the last cell.
void FctTextFieldPosition(const CFctBase& block, int field, SFctScreenPosition& out);

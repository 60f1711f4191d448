#pragma once

// The four value-field records of the text blocks (FBD 98, ladder 154), placed after the fixed
// text of P3 characters (the count read within the screen): field k is (flags, cell, kind) from
// parameter index P3 + 12 - 3k; field k shows input k + 2.

#include "base/BaseTypes.h"
#include "fct/mixins/CFctDisplayBase.h"

class CFctBase;

/// Index of the first parameter of field k's record (0..3).
int FctTextFieldIndex(const CFctBase& block, int field);
/// -1 without field k or when its cell is 255, else bit 0 of its flags.
int FctTextFieldMarker(const CFctBase& block, int field);
/// The field's cell counted from 1 when its flags are set, else (0, 0); 72 is the last cell.
void FctTextFieldPosition(const CFctBase& block, int field, SFctScreenPosition& out);
/// The two tests below read the stored values, which the release and the callers change.
/// TRUE when field k's record is in use and shows the value of a linked input (kind 20).
bool FctTextFieldIsLinkedValue(const CFctBase& block, int field);
/// TRUE when field k's record is in use and shows the date, the time or the clock calibration
/// (the clock flag 0x02, or kind 1, 2 or 30).
bool FctTextFieldIsClock(const CFctBase& block, int field);
/// Empties field k's record, keeping it in use so that the records after it stay in place:
/// (0x80, 255 not placed, kind 0). Nothing past the block's parameters is written.
void FctTextFieldRelease(CFctBase& block, int field);

#pragma once

// The compile checks that the ladder element classes combine in their CheckForCompile. Each
// looks at the grid cells where the element is placed and answers 1 (pass) or 0 (fail); with a
// warning list it appends one warning per cell concerned (locator = column << 8 | row, codes =
// the letter and the number decoded from the cell). The verdict never depends on whether a
// list is given. Without an active project, program graph or ladder grid, or for an element that
// is not placed, every check passes.

#include "base/BaseTypes.h"
#include "base/CWarning.h"

#include <string>
#include <vector>

class CFctBase;
class CFctLdDispatcher;

/// One cell showing a ladder element, as decoded from the grid.
struct SFctLdCell
{
    int row = 0;
    int column = 0;
    s32 letter = 0;   ///< symbol, or inverted symbol for a negated contact
    u8 number = 0;    ///< element number
    s32 coilChar = 0; ///< the coil character of a coil cell, 0 for a contact
};

/// The active project's ladder grid block; null without project, graph or grid.
CFctLdDispatcher* FctLdActiveGrid();
/// The cells of the element in subscription order, skipping drag cells and cells whose grid word
/// names no element; false without active grid.
bool FctLdCollectCells(CFctBase& element, std::vector<SFctLdCell>& cells);
/// The cell's text: its letter and index character, with the coil character in front when
/// asked and the cell is a coil.
std::string FctLdCellText(const SFctLdCell& cell, bool withCoilPrefix);
/// A warning pointing at the cell.
CWarning FctLdMakeWarning(const SFctLdCell& cell, const std::string& text);

int FctLdCheckResetConnected(CFctBase& element, int requireSetCoil,
                             std::vector<CWarning>* warnings);
int FctLdCheckInputConnected(CFctBase& element, std::vector<CWarning>* warnings, int coilCharacter);
int FctLdCheckContactUsed(CFctBase& element, std::vector<CWarning>* warnings);
int FctLdCheckCoilUnique(CFctBase& element, std::vector<CWarning>* warnings);
int FctLdCheckValueNotZero(CFctBase& element, const char* name, int isParameter,
                           unsigned textNumber, std::vector<CWarning>* warnings);

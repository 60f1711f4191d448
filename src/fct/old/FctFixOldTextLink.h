#pragma once

// Links into a ladder text element saved by the early versions: they named the shown variable
// on another input and left its format and place to the element; today the variable is input
// 2, its format follows the source's symbol, and it ends within its row.

class CFctGestFonction;
class CFctLien;

/// Applies the link record to the text element it names, in the manager that is loading it.
void FctFixOldTextLink(CFctGestFonction& manager, const CFctLien& record);

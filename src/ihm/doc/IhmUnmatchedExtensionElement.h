#pragma once

// Whether a ladder element of a program belongs to an extension that the controller does not
// have fitted: the element is then not one the controller offers.

class CDevJ9;
class CDevModeFonc;
class CFctBase;

/// True when the block is an element of one of the mode's extension limits (inputs or outputs
/// of position 1 or 2) and the model has no extension at that position, or one whose terminals
/// do not name the element. False without mode.
bool IhmIsUnmatchedExtensionElement(const CFctBase& block, const CDevModeFonc* mode,
                                    const CDevJ9* model);

#pragma once

// One line of the coherence warning list, filled by the blocks' checks before a compile and
// shown in the coherence bar. A plain value, held by value in the warning lists.

#include "base/BaseTypes.h"

#include <string>

class CWarning
{
public:
    /// Empty text, pointing at no object.
    CWarning() = default;

    /// Points at no object: locator -1, both codes 0.
    void Reset();

    /// Same locator, codes and text: the coherence bar redraws only when a list differs.
    friend bool operator==(const CWarning&, const CWarning&) = default;

    std::string text;
    /// What lets the coherence bar find the object, -1 for none (a ladder element: row in the
    /// high byte, column in the low byte).
    s16 locator = -1;
    u8 code1 = 0; ///< set by the creator, 0 when not needed
    u8 code2 = 0; ///< set by the creator, 0 when not needed
};

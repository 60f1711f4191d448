#pragma once

// Top template layer of a function-block-diagram type N. The concrete FBD block classes derive
// from it; CFctStandardFBD<0xFB41> and <0xFB42> are the macro pin pseudo-blocks themselves.

#include "base/BaseSubscriptions.h"
#include "fct/templates/CFctStandard.h"

template <u16 N> class CFctStandardFBD : public CFctStandard<N>
{
public:
    CFctStandardFBD() = default;
    /// Its graphics and other subscribers leave it first.
    ~CFctStandardFBD() override { BaseUnsubscribeAllOf(this); }
};

/// A macro pin pseudo-block (0xFB41 for a bit pin, 0xFB42 for a word pin) with its description
/// loaded; null for another type or when the description cannot be loaded.
CFctBase* FctNewMacroPinBlock(u16 type);

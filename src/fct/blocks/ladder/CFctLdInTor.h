#pragma once

// The discrete input contact of a ladder program (I); warned when an analogue comparator also reads
// the input.

#include "fct/templates/CFctStandardLD.h"

class CFctLdInTor : public CFctStandardLD<161>
{
public:
    void OpenParameters(int line) override;
    /// 41021 on every cell when a placed analogue comparator reads the same input.
    int CheckForCompile(std::vector<CWarning>& warnings) override;
    /// 0 to 1023 for the analogue word output (index 1).
    void GetValueRange(int index, s16* minimum, s16* maximum) override;
};

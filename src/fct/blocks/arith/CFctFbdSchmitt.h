#pragma once

// The hysteresis comparator: on and off thresholds as word inputs; no page of its own.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdSchmitt : public CFctStandardFBD<27>
{
public:
    CFctFbdSchmitt() = default;
    ~CFctFbdSchmitt() override = default;

    /// The parameter dialog with its common page alone.
    void OpenParameters(int line) override;
};

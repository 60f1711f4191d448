#pragma once

// The summer-time indicator (level 1 in summer).

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdInEteHiver : public CFctStandardFBD<59>
{
public:
    CFctFbdInEteHiver() = default;
    ~CFctFbdInEteHiver() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};

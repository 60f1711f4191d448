#pragma once

// A chart step joining up to four branches in an AND convergence.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdSfcStepConvAnd : public CFctStandardFBD<48>
{
public:
    CFctFbdSfcStepConvAnd() = default;
    ~CFctFbdSfcStepConvAnd() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
    /// The pin's place on the frame by its pin code (its first three characters): (0, y) on
    /// the left and right edges, (x, 0) on the top and bottom edges; (-1, -1) for the others.
    SFctPoint GetPinPosition(const std::string& pinName) const override;
};

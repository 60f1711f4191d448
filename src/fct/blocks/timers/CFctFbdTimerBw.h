#pragma once

// The pulse timer: a pulse on the edge of its input that parameter 0 chooses (1 both, 2 rising, 3
// falling).

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdTimerBw : public CFctStandardFBD<26>
{
public:
    CFctFbdTimerBw() = default;
    ~CFctFbdTimerBw() override = default;

    /// The pulse page.
    void OpenParameters(int line) override;
    /// The edge that starts the pulse.
    void GetParamText(std::string& out) override;
};

#pragma once

// The high-speed counter: its settings are written inside its face, a pointer to them beside it.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdHSCounter : public CFctStandardFBD<84>
{
public:
    CFctFbdHSCounter() = default;
    ~CFctFbdHSCounter() override = default;

    void OpenParameters(int line) override;
    /// "See the details further on".
    void GetParamText(std::string& out) override;
    /// The text drawn inside the face: counting, direction, preset and cycle.
    void GetExtraText(std::string& out);
};

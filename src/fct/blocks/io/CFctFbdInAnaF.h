#pragma once

// A filtered analogue input of the controller (0 to 1023): its connection (parameter 2) and the
// position of its filter coefficient in the cut-off frequency list (parameter 1, 255 standing
// for the last position, 254).

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdInAnaF : public CFctStandardFBD<34>
{
public:
    CFctFbdInAnaF() = default;
    ~CFctFbdInAnaF() override = default;

    void OpenParameters(int line) override;
    /// Value 0 ranges over 0 to 1023; other values keep the caller's range.
    void GetValueRange(int index, s16* minimum, s16* maximum) override;
    /// The connection line, then, when the list has the coefficient's entry, a line feed and
    /// "Fréquence de coupure : <f> Hz".
    void GetParamText(std::string& out) override;
};

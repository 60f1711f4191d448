#pragma once

// The LCD backlight control; its keys and time keep their values, edited on no page of its own.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdBackLight : public CFctStandardFBD<53>
{
public:
    CFctFbdBackLight() = default;
    ~CFctFbdBackLight() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};

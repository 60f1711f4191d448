#pragma once

// The set/reset memory: its priority (parameter 0: 0 reset, any other value set) and retention
// are edited on its own page and its priority is written beside its frame.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdSetReset : public CFctStandardFBD<28>
{
public:
    CFctFbdSetReset() = default;
    ~CFctFbdSetReset() override = default;

    void OpenParameters(int line) override;
    /// "Priorité : SET prioritaire" or "Priorité : RESET prioritaire", for the active mode.
    void GetParamText(std::string& out) override;
};

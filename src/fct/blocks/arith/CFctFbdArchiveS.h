#pragma once

// The archive block: two word values stored with the date and time of the memorisation.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdArchiveS : public CFctStandardFBD<83>
{
public:
    CFctFbdArchiveS() = default;
    ~CFctFbdArchiveS() override = default;

    void OpenParameters(int line) override;
};

#pragma once

// The forcing dialogs that pins and supervision panels open in simulation and monitoring.

#include "gfx/IGfxForcingDialogs.h"

class CIhmForcingDialogs : public IGfxForcingDialogs
{
public:
    bool AskPermanentForcing(IGfxView* parent, int proposed, int& chosen,
                             RECT& dialogArea) override;
    bool AskAnalogueForcing(IGfxView* parent, s16 minimum, s16 maximum, s16 current, s16& chosen,
                            RECT& dialogArea) override;
};

#pragma once

// The two forcing dialogs that pins and supervision panels open in simulation and monitoring.
// The block parameter pages implement them; tests give a fake that answers as told.

#include "base/BaseTypes.h"

class IGfxView;

class IGfxForcingDialogs
{
public:
    virtual ~IGfxForcingDialogs() = default;
    /// The permanent forcing dialog proposing 0 or 1; false on Cancel. The value chosen goes
    /// to chosen; the area the dialog covered (screen coordinates) to dialogArea, on OK and on
    /// Cancel.
    virtual bool AskPermanentForcing(IGfxView* parent, int proposed, int& chosen,
                                     RECT& dialogArea) = 0;
    /// The analogue forcing dialog for a value within [minimum, maximum]; false on Cancel.
    virtual bool AskAnalogueForcing(IGfxView* parent, s16 minimum, s16 maximum, s16 current,
                                    s16& chosen, RECT& dialogArea) = 0;
};

/// Registers the dialogs (null: none, every forcing is cancelled). The pointer must outlive
/// its registration.
void GfxSetForcingDialogs(IGfxForcingDialogs* dialogs);
IGfxForcingDialogs* GfxGetForcingDialogs();

/*
 * Maps a forcing state to the commands it offers, and a forcing command to its action byte; both
 * are pure lookups where an unknown value gives false or 0.
 */
#include "ihm/views/IhmForcing.h"

bool IhmIsForceCommandEnabled(s32 forceState, u32 commandId)
{
    switch (forceState)
    {
    case 3:
    case 4:
        return commandId == kIhmCommandForcePulse || commandId == kIhmCommandForceHold;
    case 1:
    case 2:
        return commandId == kIhmCommandForceRelease;
    default:
        return false;
    }
}

int IhmForceAction(u32 commandId)
{
    switch (commandId)
    {
    case kIhmCommandForcePulse:
        return 1;
    case kIhmCommandForceHold:
        return 2;
    case kIhmCommandForceRelease:
        return 3;
    default:
        return 0;
    }
}

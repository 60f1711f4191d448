/*
 * Seeds the six default colours from a default-constructed graphics colour set, in fixed order.
 */
#include "ihm/doc/CIhmHeadlessHost.h"

#include "gfx/IGfxDocument.h"

CIhmHeadlessHost::CIhmHeadlessHost()
{
    const SGfxProjectColours colours;
    defaultColours = {colours.linkOn,   colours.linkOff,      colours.linkEdition,
                      colours.numberIo, colours.stateTokenIo, colours.forced};
}

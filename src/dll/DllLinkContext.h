#pragma once

// The program's one serial link context, handed to every loader and monitoring call and on to
// the serial link. Start-up clears it and puts the configured port into it; the loader, the
// monitoring library and the serial link change it only under the loader lock.

#include "shared/SLienComm.h"

extern SLienComm g_LienComm;

#pragma once

#include "shared/SDescCible.h"

/// What the loader keeps between calls, from the library's load to its unload. The command
/// families keep their own state here too (the access flag, the monitoring lists, the last
/// read program, the forcings).
struct SLoaderState
{
    /// The descriptor built on the last controller call that read the identity.
    SDescCible controllerTarget{};
    bool hasControllerTarget = false;
    /// Set by the password commands when access is granted, consumed by the next program
    /// compare, read back or write.
    bool accessGranted = false;
    /// Set while monitoring runs.
    bool monitoring = false;
};

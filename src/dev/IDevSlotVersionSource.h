#pragma once

// The version of the block-library slots that the FBD simulator reports (its command 4): what
// firmware files, catalogue controllers and block libraries are compared with. The simulator's
// wrapper, or a fake in tests.

struct SVersionDll;

class IDevSlotVersionSource
{
public:
    virtual ~IDevSlotVersionSource() = default;

    /// Fills the version; false when the simulator could not give it (its wrapper tells the
    /// user why).
    virtual bool GetSlotVersion(SVersionDll& version) = 0;
};

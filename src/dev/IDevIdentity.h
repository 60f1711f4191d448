#pragma once

// What the compatibility checks and the lookup of the connected controller read of the identity
// record that the loader returns for a connected controller: the loader wrapper's record, or a
// fake in tests. Parts: 0 the controller, 2 and 3 the extensions in slots 2 and 3.

#include "base/BaseTypes.h"
#include "dev/SDevIdentityVersions.h"

#include <memory>
#include <string>

class IDevIdentity
{
public:
    virtual ~IDevIdentity() = default;

    /// The device code of the part (the model number of what is connected there); 0 when
    /// nothing is connected or for any other part.
    virtual u8 GetDeviceCode(int part) const = 0;
    /// The three version values of the part; all zero for any other part.
    virtual SDevIdentityVersions GetVersions(int part) const = 0;
    /// The 8-character catalogue reference of the part; empty when it has none.
    virtual std::string GetReference(int part) const = 0;
    /// The id of the operating mode the controller runs.
    virtual u8 GetModeId() const = 0;
};

/// Reads the identity of the connected controller through the loader.
class IDevIdentityReader
{
public:
    virtual ~IDevIdentityReader() = default;

    /// The identity, or null when it cannot be read (the loader wrapper tells the user why).
    virtual std::unique_ptr<IDevIdentity> ReadIdentity() = 0;
};

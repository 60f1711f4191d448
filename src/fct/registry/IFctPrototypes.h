#pragma once

#include "base/BaseTypes.h"

class CFctBase;

/// The prototype block of each block type that the program offers (the block-type registry).
class IFctPrototypes
{
public:
    virtual ~IFctPrototypes() = default;
    /// The prototype of that type; null when the registry has none.
    virtual CFctBase* FindByType(u16 type) = 0;
};

#pragma once

// What the block manager asks of a block of a function-block library (kind 0x1002): the slots
// its library takes in the controller and the library itself. The library block classes
// implement it beside CFctBase.

#include "base/BaseTypes.h"

class CDllMetier;

class IFctLibraryBlock
{
public:
    virtual ~IFctLibraryBlock() = default;
    /// Slots the library needs on a controller of that performance category.
    virtual u32 GetSlotCount(u8 performanceCategory) const = 0;
    /// The installed library of the block; null when it is not installed.
    virtual CDllMetier* GetLibrary() const = 0;
};

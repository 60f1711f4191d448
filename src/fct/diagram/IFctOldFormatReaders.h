#pragma once

// The readers of blocks saved by earlier versions of the program and of the previous controller
// generation, which the block part of a stream hands over to.

#include "base/BaseTypes.h"

#include <string>

class CBaseBuffer;
class CFctBase;

class IFctOldFormatReaders
{
public:
    virtual ~IFctOldFormatReaders() = default;
    /// Reads the whole block data of a block of an old format (the stream's family and minor
    /// select it); throws the stream's exceptions.
    virtual void ReadOldBlockData(CFctBase& block, CBaseBuffer& stream) = 0;
    /// The index of the block's parameter that receives the value a family-1 file stores
    /// under that name; -1 when none.
    virtual int FindFamily1ParamIndex(const CFctBase& block, const std::string& name) = 0;
    /// Converts a block read from an old stream once the whole stream is read, and rebuilds
    /// the pin graphics when the conversion changed the pins.
    virtual void ConvertAfterLoad(CFctBase& block, CBaseBuffer& stream) = 0;
};

/*
 * Guards reads by size: only a CBaseFile knows its length, so for other streams the check lets any
 * n through.
 */
#include "ihm/doc/IhmStreamLimits.h"

#include "base/CBaseException.h"
#include "base/CBaseFile.h"

#include <limits>

u32 IhmBytesLeft(const CBaseBuffer& stream)
{
    if (const auto* file = dynamic_cast<const CBaseFile*>(&stream))
    {
        const u32 length = file->GetLength();
        const u32 position = file->GetPosition();
        // A position past the end gives 0 instead of wrapping around.
        return position < length ? length - position : 0;
    }
    return std::numeric_limits<u32>::max();
}

void IhmRequireBytesLeft(const CBaseBuffer& stream, u32 n)
{
    if (n > IhmBytesLeft(stream))
    {
        BaseThrowBufferError(CBaseException::kUnexpectedData);
    }
}

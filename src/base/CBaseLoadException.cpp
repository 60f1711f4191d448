/*
 * Builds load errors whose text is fixed when they are made: the two factories format the detail,
 * and the private constructor puts the loaded texts in front of it.
 */
#include "base/CBaseLoadException.h"

#include "base/BaseTextLookup.h"

#include <cstdio>

namespace
{

std::string Hex32(u32 value)
{
    // Prefix, eight digits and terminator take 11 characters, so 16 hold any u32.
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

} // namespace

CBaseLoadException::CBaseLoadException(unsigned reason, const std::string& detail)
    : CBaseException(kUnexpectedData,
                     BaseLoadString(37201) + "\n" + BaseLoadString(reason) + "\n(" + detail + ")"),
      m_reason(reason)
{
}

CBaseLoadException CBaseLoadException::UnreadableObject(TYPE_OBJET type, u32 position)
{
    return CBaseLoadException(kTextUnreadableObject,
                              "type " + Hex32(type) + " @ " + std::to_string(position));
}

CBaseLoadException CBaseLoadException::InconsistentData(TYPE_OBJET recordType, u32 streamId)
{
    return CBaseLoadException(kTextInconsistentData,
                              "type " + Hex32(recordType) + " #" + std::to_string(streamId));
}

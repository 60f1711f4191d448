#pragma once

// Why a stream could not be loaded: a record the factory cannot build, or a member list or
// subscriber list naming an object the stream does not hold. It is a stream error of code
// kUnexpectedData, so every reader that shows a stream error and cancels the load handles it;
// its text says why, under text 37201, with the type code and the position or identifier.

#include "base/CBaseException.h"
#include "base/CBaseObjet.h"

#include <string>

class CBaseLoadException : public CBaseException
{
public:
    /// "The object read cannot be built: the rest of the data cannot be read."
    static constexpr unsigned kTextUnreadableObject = 37202;
    /// "The data are inconsistent: an object they refer to is missing or does not fit."
    static constexpr unsigned kTextInconsistentData = 37206;

    /// The record of that type code at that stream position cannot be built.
    static CBaseLoadException UnreadableObject(TYPE_OBJET type, u32 position);
    /// A record of that type code refers to the object of that stream identifier, which the
    /// stream does not hold or which cannot be what the record makes it.
    static CBaseLoadException InconsistentData(TYPE_OBJET recordType, u32 streamId);

    /// Text 37202 or 37206.
    unsigned GetReason() const { return m_reason; }

private:
    CBaseLoadException(unsigned reason, const std::string& detail);

    unsigned m_reason;
};

#pragma once

// The subscriber list of one publisher: the value of the subscription registry, and its stream
// record (publisher identifier, u16 count, one u32 identifier per subscriber). A list read from
// a stream holds the subscribers' identifiers apart from its elements, so that it can never be
// walked as objects before the loader resolves it.

#include "base/CBaseGestObjet.h"

#include <vector>

class CBaseListAbonne : public CBaseGestObjet
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x80000003;

    /// Empty and not owning.
    CBaseListAbonne();

    /// Reading: u32 publisher identifier, u16 count, then the count subscriber identifiers.
    /// Storing writes nothing: the list is written through SerializeFor.
    bool Serialize(CBaseBuffer& stream) override;
    /// CBaseGestObjet::CopyFrom, plus the publisher identifier and the identifiers read.
    void CopyFrom(const CBaseObjet& other) override;
    /// Storing: the record header, the publisher's identifier, u16 count and the identifier of
    /// each subscriber in list order; more than 65535 subscribers throw CBaseException
    /// kNotEnoughRoom before anything is written.
    virtual bool SerializeFor(CBaseBuffer& stream, const CBaseObjet& publisher);

    u32 GetPublisherId() const { return m_publisherId; }
    /// The subscriber identifiers read, in stored order.
    const std::vector<u32>& GetSubscriberIds() const { return m_subscriberIds; }

private:
    u32 m_publisherId = 0;
    std::vector<u32> m_subscriberIds;
};

/*
 * Lists the subscribers of one publisher, in two forms: object pointers while the program runs,
 * and bare identifiers after a read. SerializeFor writes the record because it needs the
 * publisher's identifier; Serialize only reads, and writes nothing when storing.
 */
#include "base/CBaseListAbonne.h"

#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"

CBaseListAbonne::CBaseListAbonne() : CBaseGestObjet(false)
{
    SetType(kTypeCode);
}

bool CBaseListAbonne::Serialize(CBaseBuffer& stream)
{
    if (!stream.IsStoring())
    {
        u16 count = 0;
        stream.ReadU32(m_publisherId);
        stream.ReadU16(count);
        for (u16 i = 0; i < count; ++i)
        {
            u32 id = 0;
            stream.ReadU32(id);
            // Kept apart from the list elements, which this read does not fill.
            m_subscriberIds.push_back(id);
        }
    }
    return true;
}

void CBaseListAbonne::CopyFrom(const CBaseObjet& other)
{
    // Copying from another kind of container replaces the elements but leaves the identifiers.
    CBaseGestObjet::CopyFrom(other);
    if (const auto* const source = dynamic_cast<const CBaseListAbonne*>(&other);
        source != nullptr && source != this)
    {
        m_publisherId = source->m_publisherId;
        m_subscriberIds = source->m_subscriberIds;
    }
}

bool CBaseListAbonne::SerializeFor(CBaseBuffer& stream, const CBaseObjet& publisher)
{
    if (!stream.IsStoring())
    {
        return true;
    }
    // Checked before any write, so an oversized list leaves no partial record.
    const u16 count = BaseCount16(GetCount());
    CBaseObjet::Serialize(stream);
    stream.WriteU32(publisher.GetId());
    stream.WriteU16(count);
    for (POSITION position = GetHeadPosition(); position != nullptr;)
    {
        stream.WriteU32(GetNext(position)->GetId());
    }
    return true;
}

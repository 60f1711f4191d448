/*
 * Writes or reads one membership record, in which elements appear only as identifiers. Storing
 * takes these from the container when there is one and otherwise from m_ids; reading fills m_ids
 * and leaves the container pointer alone.
 */
#include "base/CBaseSerialiseList.h"

#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "base/CBaseGestObjet.h"

CBaseSerialiseList::CBaseSerialiseList(const CBaseGestObjet& container, u32 ownerId)
    : m_container(&container), m_ownerId(ownerId)
{
    SetType(kTypeCode);
}

CBaseSerialiseList::CBaseSerialiseList()
{
    SetType(kTypeCode);
}

bool CBaseSerialiseList::Serialize(CBaseBuffer& stream)
{
    // A list read from a stream writes back the identifiers it holds.
    const std::size_t held = m_container != nullptr ? m_container->GetCount() : m_ids.size();
    // Converted before the header is written, so that a refused count leaves the stream untouched.
    const u16 storedCount = stream.IsStoring() ? BaseCount16(held) : 0;
    CBaseObjet::Serialize(stream);
    if (stream.IsStoring())
    {
        stream.WriteU32(m_ownerId);
        stream.WriteU16(storedCount);
        if (m_container != nullptr)
        {
            // GetNext also moves position on, so the loop has no step of its own.
            for (POSITION position = m_container->GetHeadPosition(); position != nullptr;)
            {
                stream.WriteU32(m_container->GetNext(position)->GetId());
            }
        }
        else
        {
            for (u32 id : m_ids)
            {
                stream.WriteU32(id);
            }
        }
    }
    else
    {
        u16 count = 0;
        stream.ReadU32(m_ownerId);
        stream.ReadU16(count);
        // A count of 65535 still ends the loop: i reaches 65535 without wrapping.
        for (u16 i = 0; i < count; ++i)
        {
            u32 id = 0;
            stream.ReadU32(id);
            m_ids.push_back(id);
        }
    }
    return true;
}

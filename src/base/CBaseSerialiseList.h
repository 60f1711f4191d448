#pragma once

// The stream record that names a container's elements: owner identifier, u16 count, one u32
// identifier per element. Written over a container's own elements; read back as identifiers
// only, which the stream loader turns into objects once every record of the stream exists.

#include "base/CBaseObjet.h"

#include <vector>

class CBaseGestObjet;

class CBaseSerialiseList : public CBaseObjet
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x20000000;

    /// Writing form: refers to the container's elements, under the owner identifier.
    CBaseSerialiseList(const CBaseGestObjet& container, u32 ownerId);
    /// Reading form: no elements, no identifiers yet.
    CBaseSerialiseList();

    /// Record header; storing: owner identifier, u16 count, the identifier of each element in
    /// order (of the identifiers held, for a list read), refused with CBaseException
    /// kNotEnoughRoom before anything is written above 65535; reading: the same fields, the
    /// identifiers kept apart from any object.
    bool Serialize(CBaseBuffer& stream) override;

    u32 GetOwnerId() const { return m_ownerId; }
    /// The identifiers read, in stored order.
    const std::vector<u32>& GetIds() const { return m_ids; }
    u32 GetCount() const { return static_cast<u32>(m_ids.size()); }
    /// The container of the writing form, null for a list read from a stream.
    const CBaseGestObjet* GetContainer() const { return m_container; }

private:
    const CBaseGestObjet* m_container = nullptr;
    u32 m_ownerId = 0;
    std::vector<u32> m_ids;
};

#pragma once

// Stream records written by hand for the loader's tests and seeds, field by field and
// little-endian, as the records lay them out.

#include "BaseLoadTestTypes.h"

#include <string>
#include <vector>

/// Stream bytes written by hand, field by field as the records lay them out.
class Bytes
{
public:
    Bytes& U16(u16 value)
    {
        m_bytes.push_back(static_cast<u8>(value));
        m_bytes.push_back(static_cast<u8>(value >> 8));
        return *this;
    }
    Bytes& U32(u32 value)
    {
        U16(static_cast<u16>(value));
        return U16(static_cast<u16>(value >> 16));
    }
    Bytes& Str(const std::string& text)
    {
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        m_bytes.push_back(0);
        return *this;
    }
    Bytes& Node(u32 id, u32 value, const std::string& name)
    {
        return U32(CTestNode::kTypeCode).U32(id).U32(value).Str(name);
    }
    /// A container record (header and unused u16 count).
    Bytes& Container(TYPE_OBJET type, u32 id, u16 count) { return U32(type).U32(id).U16(count); }
    /// A member list or subscriber list: header, owner or publisher, count, identifiers.
    Bytes& List(TYPE_OBJET type, u32 id, u32 owner, const std::vector<u32>& ids)
    {
        U32(type).U32(id).U32(owner).U16(static_cast<u16>(ids.size()));
        for (u32 member : ids)
        {
            U32(member);
        }
        return *this;
    }
    std::vector<u8> Take() const { return m_bytes; }

private:
    std::vector<u8> m_bytes;
};

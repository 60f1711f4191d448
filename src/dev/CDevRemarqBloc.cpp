/*
 * Holds a block rule with its properties, which stay in the order added and may repeat a key;
 * project checks read them through the lookups.
 */
#include "dev/CDevRemarqBloc.h"

CDevRemarqBloc::CDevRemarqBloc(s16 blockType, s32 rule, s16 count)
    : CDevRemarqElem(kBlock), m_blockType(blockType), m_count(count), m_rule(rule)
{
}

void CDevRemarqBloc::ApplyTo(CDevJ9&) const {}

std::unique_ptr<CDevRemarqElem> CDevRemarqBloc::Clone() const
{
    return std::make_unique<CDevRemarqBloc>(*this);
}

void CDevRemarqBloc::AddProperty(s32 key, s32 value)
{
    m_properties.push_back({key, value});
}

bool CDevRemarqBloc::FindProperty(s32 key, s32& value) const
{
    for (const SPropVal& property : m_properties)
    {
        if (property.key == key)
        {
            value = property.value;
            return true;
        }
    }
    // A miss also overwrites the caller's value, so only the return value tells a missing property
    // from one stored as 0.
    value = 0;
    return false;
}

bool CDevRemarqBloc::GetExtensionProperty(s32& value) const
{
    return FindProperty(kPropExtension, value);
}

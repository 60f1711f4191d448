/*
 * Resolves a type code to the row that tells the loader how to build the object, looking first in
 * the fixed table of the object model, then in the table that subsystems fill at run time.
 * Registration refuses the codes of the fixed table, so the two never hold the same code. Type
 * numbers from streams of format family 1 are also converted here as they are read.
 */
#include "base/BaseObjectFactory.h"

#include "base/BaseLoader.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseGestObjet.h"
#include "base/CBaseListAbonne.h"
#include "base/CBaseSerialiseList.h"

#include <unordered_map>

namespace
{

template <typename Object> SBaseObjectType CreatedRow()
{
    SBaseObjectType row;
    row.obtain = [](SBaseReadContext&) -> CBaseObjet* { return new Object(); };
    return row;
}

// The object model's own rows: the reading forms of its member list, container and subscriber
// list.
const std::unordered_map<TYPE_OBJET, SBaseObjectType>& OwnRows()
{
    static const std::unordered_map<TYPE_OBJET, SBaseObjectType> rows{
        {CBaseSerialiseList::kTypeCode, CreatedRow<CBaseSerialiseList>()},
        {CBaseGestObjet::kTypeCode, CreatedRow<CBaseGestObjet>()},
        {CBaseListAbonne::kTypeCode, CreatedRow<CBaseListAbonne>()},
    };
    return rows;
}

std::unordered_map<TYPE_OBJET, SBaseObjectType>& RegisteredRows()
{
    // Built on the first call, so a registration made during the static initialisation of another
    // source file finds the map ready.
    static std::unordered_map<TYPE_OBJET, SBaseObjectType> rows;
    return rows;
}

struct SRenumberRange
{
    u16 first;
    u16 last;
    u16 number;
};

// Function types of the previous controller generation whose blocks this generation numbers
// differently; every other number of the family range is rounded down to its tens.
constexpr SRenumberRange kJ8Ranges[] = {
    {300, 309, 80}, {310, 319, 81}, {320, 329, 83}, {390, 399, 83}, {330, 339, 82}, {380, 389, 82},
    {370, 379, 30}, {560, 569, 90}, {600, 609, 85}, {620, 629, 85}, {610, 619, 86}, {630, 639, 86},
};

} // namespace

bool SBaseReadContext::IsFileStream() const
{
    return stream.GetPurpose() == CBaseBuffer::kPurposeFile;
}

bool BaseRegisterObjectType(TYPE_OBJET type, SBaseObjectType row)
{
    if (OwnRows().contains(type) || !row.obtain || BaseIsLoading())
    {
        return false;
    }
    RegisteredRows()[type] = std::move(row);
    return true;
}

void BaseUnregisterObjectType(TYPE_OBJET type)
{
    RegisteredRows().erase(type);
}

const SBaseObjectType* BaseFindObjectType(TYPE_OBJET type)
{
    if (const auto own = OwnRows().find(type); own != OwnRows().end())
    {
        return &own->second;
    }
    const auto& rows = RegisteredRows();
    const auto found = rows.find(type);
    // The address stays valid while other rows are added, since an unordered_map does not move its
    // elements, and registering the type again assigns in place; unregistering it ends the row.
    return found != rows.end() ? &found->second : nullptr;
}

u16 BaseRenumberJ8Type(u16 stored)
{
    // The table goes before the rounding, whose span contains its ranges: 325 gives 83 here, where
    // rounding would give 320, while 457 is in no range and becomes 450.
    for (const SRenumberRange& range : kJ8Ranges)
    {
        if (stored >= range.first && stored <= range.last)
        {
            return range.number;
        }
    }
    if (stored >= 257 && stored <= 64255)
    {
        return static_cast<u16>(stored - stored % 10);
    }
    return stored;
}

u16 BaseReadFunctionType(CBaseBuffer& stream)
{
    u16 number = 0;
    stream.ReadU16(number);
    return stream.GetFormatFamily() == 1 ? BaseRenumberJ8Type(number) : number;
}

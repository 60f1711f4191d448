#pragma once

// What one load of a stream keeps between its first record and its end or cancellation: the
// objects filed under their stream identifiers (g_LoadObjects), the member lists by owner
// (g_LoadSerialLists), the subscriber lists by publisher (g_LoadSubscriberLists), the macro
// definitions by key (g_LoadMacroDefs), the deletion queue (g_LoadDeleteQueue), the objects the
// load created, and which owning container each member went to. An object that is destroyed
// meanwhile is forgotten everywhere, so the load never meets a destroyed object.

#include "base/BaseTypes.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CBaseGestObjet;
class CBaseListAbonne;
class CBaseObjet;
class CBaseSerialiseList;

class CBaseLoadState
{
public:
    CBaseLoadState() = default;
    CBaseLoadState(const CBaseLoadState&) = delete;
    CBaseLoadState& operator=(const CBaseLoadState&) = delete;

    /// The entry under the identifier: found (object, possibly null) or not.
    bool Has(u32 streamId) const { return m_objects.contains(streamId); }
    CBaseObjet* Find(u32 streamId) const;
    /// Files the object (or null) under the identifier, replacing the earlier value.
    void Put(u32 streamId, CBaseObjet* object);
    /// Removes the entry and returns its object.
    CBaseObjet* Take(u32 streamId);
    /// The objects the load created, that still exist and that the list maps do not hold, in
    /// the order of their creation.
    void NoteCreated(CBaseObjet* object);
    bool IsCreated(const CBaseObjet* object) const { return m_createdAt.contains(object); }
    void DropCreated(const CBaseObjet* object);
    /// Newest first: a record that refers to an earlier one goes before it.
    std::vector<CBaseObjet*> CreatedNewestFirst() const;

    /// True when the object is filed under some identifier.
    bool IsFiled(const CBaseObjet* object) const { return m_keysOf.contains(object); }
    /// The identifiers filed, in ascending order.
    std::vector<u32> Keys() const;
    /// Removes every trace of a destroyed object.
    void Forget(CBaseObjet* object);

    /// Member lists by owner identifier, subscriber lists by publisher identifier; the state
    /// owns the lists it holds. Ordered, so that the resolvers work in a repeatable order.
    std::map<u32, CBaseSerialiseList*> serialLists;
    std::map<u32, CBaseListAbonne*> subscriberLists;
    /// Macro definitions made by the load, by key (stored number + 0x500 on 16 bits).
    std::map<u16, CBaseObjet*> macroDefs;
    std::vector<u32> deleteQueue;
    /// The objects BaseReadObject returned to its caller.
    std::unordered_set<const CBaseObjet*> handedOut;
    /// The owning container each object was given to by the member lists of this load.
    std::unordered_map<const CBaseObjet*, const CBaseGestObjet*> ownerOf;

private:
    void Unindex(u32 streamId, CBaseObjet* object);

    std::unordered_map<u32, CBaseObjet*> m_objects;
    std::map<std::uint64_t, CBaseObjet*> m_created;
    std::unordered_map<const CBaseObjet*, std::uint64_t> m_createdAt;
    std::uint64_t m_createdCount = 0;
    /// Stream identifiers of each non-null object filed.
    std::unordered_map<const CBaseObjet*, std::vector<u32>> m_keysOf;
};

#pragma once

// The process-wide map from object identifier to live object. It is constant-initialised, so
// that objects with static storage (the library wrappers) may register before any dynamic
// initialisation runs; its storage exists only while it holds entries.

#include "base/BaseTypes.h"

#include <cstddef>
#include <unordered_map>

class CBaseObjet;

class CBaseObjectIdMap
{
public:
    constexpr CBaseObjectIdMap() = default;
    CBaseObjectIdMap(const CBaseObjectIdMap&) = delete;
    CBaseObjectIdMap& operator=(const CBaseObjectIdMap&) = delete;

    /// The live object registered under the identifier, null when there is none.
    CBaseObjet* Find(u32 id) const;
    /// Enters (id -> object), replacing the value of an existing entry with that key.
    void Set(u32 id, CBaseObjet* object);
    /// Removes the entry; the storage is released with the last entry.
    void Remove(u32 id);
    std::size_t GetCount() const;

private:
    std::unordered_map<u32, CBaseObjet*>* m_map = nullptr;
};

/// Every live CBaseObjet, by identifier.
extern CBaseObjectIdMap g_ObjectsById;

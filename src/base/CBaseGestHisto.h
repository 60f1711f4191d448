#pragma once

// The program history of a project: an owning list of CBaseHisto entries numbered 1 to n
// without gaps after each of its own operations (the list order may differ from the index
// order; readers go by index).

#include "base/CBaseGestObjet.h"

class CBaseHisto;

class CBaseGestHisto : public CBaseGestObjet
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x20000012;

    /// Empty, owning.
    CBaseGestHisto();

    /// The lowest index, 0 when empty.
    u16 GetFirstIndex() const;
    /// The highest index, 0 when empty.
    u16 GetLastIndex() const;
    /// The first entry with that index, null when none.
    CBaseHisto* FindByIndex(u16 index) const;

    /// Places an entry at its index: refused (null) for a null entry, an entry not of this
    /// class, an entry of index 0, an entry already held, or when the last index is 0xFFFF.
    /// An index beyond last + 1 becomes last + 1; the entries from that index on move up by
    /// one. The history takes the entry.
    POSITION Add(CBaseObjet* entry) override;
    /// Deletes the first entry of the given entry's index and moves the following ones down by
    /// one; false when there was no such entry (index 0, beyond the last, or absent).
    bool Remove(CBaseObjet* entry) override;
    /// Appends an entry as read, without renumbering.
    void AppendLoaded(CBaseHisto* entry);
    /// Replaces the entries by copies of the other history's, in increasing index order,
    /// numbered 1 to n (entries of index 0 are left out).
    void CopyFrom(const CBaseObjet& other) override;
    /// Storing: u32 type code, u16 count, each entry's record in list order; more than 65535
    /// entries throw CBaseException kNotEnoughRoom before anything is written. Reading: a record
    /// of another type leaves the history empty and the stream where it was (older projects
    /// have none), true; else the entries as stored; an entry that fails to read empties the
    /// history and gives false.
    bool Serialize(CBaseBuffer& stream) override;
};

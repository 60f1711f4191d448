#pragma once

// The common part of the address books: an ordered list of entries that the book owns, saved
// as one record. Copies between books are new entries, so editing one book's entry never
// changes another book. Built for the two entry kinds, CBaseDestinataire and CBaseStation.

#include "app/IAddressBook.h"
#include "base/CBaseObjet.h"

#include <memory>
#include <vector>

template <class Entry> class CBaseAnnuaire : public CBaseObjet, public IAddressBook
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x20000013;

    CBaseAnnuaire(const CBaseAnnuaire&) = delete;
    CBaseAnnuaire& operator=(const CBaseAnnuaire&) = delete;

    /// Storing: the record header (type code, id), u16 count, then each entry; a book past
    /// what the count holds throws std::length_error before anything is written. Reading
    /// empties the book, skips the header and reads the count and the entries, each with an
    /// identity of its own; entries read before a failure stay in the book.
    void SerializeFlat(CBaseBuffer& stream) override;
    /// Empties the target and appends a copy (the entry's CopyFrom) of every entry, in order.
    void CopyInto(CBaseAnnuaire& target) const;

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    const Entry& GetAt(int i) const { return *m_entries[static_cast<std::size_t>(i)]; }
    Entry& GetAt(int i) { return *m_entries[static_cast<std::size_t>(i)]; }
    /// A null entry is not added.
    void Add(std::unique_ptr<Entry> entry);
    void RemoveAll() { m_entries.clear(); }
    /// Which columns a list of this book shows (the name column always); owners change it on
    /// their copy to show other columns.
    u32 m_columnMask;

    /// Exchanges the entries of the two books; each keeps its own identity.
    void SwapEntries(CBaseAnnuaire& other) noexcept { m_entries.swap(other.m_entries); }

protected:
    /// The message of the error thrown for a book too large to be written.
    CBaseAnnuaire(const char* tooManyMessage, u32 columnMask);

    std::vector<std::unique_ptr<Entry>> m_entries;

private:
    const char* m_tooManyMessage;
};

#pragma once

// A book of message recipients: a message block's own, the program's and the application's.
// The book owns its entries; copies between books are new entries.

#include "app/IAddressBook.h"
#include "base/CBaseObjet.h"
#include "ihm/commmodule/CBaseDestinataire.h"

#include <memory>
#include <string>
#include <vector>

class CBaseAnnuaireDestinataire : public CBaseObjet, public IAddressBook
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x20000013;

    CBaseAnnuaireDestinataire();
    CBaseAnnuaireDestinataire(const CBaseAnnuaireDestinataire&) = delete;
    CBaseAnnuaireDestinataire& operator=(const CBaseAnnuaireDestinataire&) = delete;

    /// Storing: the record header (type code, id), u16 count, then each recipient. Reading
    /// empties the book, skips the header and reads the count and the recipients, each with an
    /// identity of its own.
    void SerializeFlat(CBaseBuffer& stream) override;
    /// Empties the target and appends a copy of every recipient, in order.
    void CopyInto(CBaseAnnuaireDestinataire& target) const;
    /// Same recipients, pairwise equal, in the same order.
    bool IsEqual(const CBaseAnnuaireDestinataire& other) const;
    /// A tab-separated table: a title row, then name and address per recipient, with read and
    /// write marks when asked; each row ends with "\n". Empty for an empty book.
    void FormatTable(std::string& out, bool withRights) const;
    /// Recipients whose acknowledgement is allowed.
    int CountAckRecipients() const;

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    const CBaseDestinataire& GetAt(int i) const { return *m_entries[static_cast<std::size_t>(i)]; }
    void Add(std::unique_ptr<CBaseDestinataire> entry);
    void RemoveAll() { m_entries.clear(); }

private:
    std::vector<std::unique_ptr<CBaseDestinataire>> m_entries;
};

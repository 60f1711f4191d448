#pragma once

// The book of remote stations the workbench can call. The book owns its entries; copies
// between books are new entries.

#include "app/IAddressBook.h"
#include "base/CBaseObjet.h"
#include "ihm/commmodule/CBaseStation.h"

#include <memory>
#include <vector>

class CBaseAnnuaireStation : public CBaseObjet, public IAddressBook
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x20000013;

    CBaseAnnuaireStation();
    CBaseAnnuaireStation(const CBaseAnnuaireStation&) = delete;
    CBaseAnnuaireStation& operator=(const CBaseAnnuaireStation&) = delete;

    /// Storing: the record header (type code, id), u16 count, then each station. Reading
    /// empties the book, skips the header and reads the count and the stations, each with an
    /// identity of its own; stations read before a failure stay in the book.
    void SerializeFlat(CBaseBuffer& stream) override;
    /// Empties the target and appends a copy of every station, in order.
    void CopyInto(CBaseAnnuaireStation& target) const;
    /// The modem of the first station with a custom modem, or null.
    CBaseModem* FindCustomModem();
    /// Gives every station with a custom modem the same custom settings.
    void UpdateCustomModems(const CBaseModem& modem);

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    CBaseStation& GetAt(int i) const { return *m_entries[static_cast<std::size_t>(i)]; }
    void Add(std::unique_ptr<CBaseStation> entry);
    void RemoveAll() { m_entries.clear(); }

private:
    std::vector<std::unique_ptr<CBaseStation>> m_entries;
};

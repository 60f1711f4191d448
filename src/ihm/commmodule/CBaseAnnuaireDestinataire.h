#pragma once

// A book of message recipients: a message block's own, the program's and the application's.
// The book owns its entries; copies between books are new entries.

#include "ihm/commmodule/CBaseAnnuaire.h"
#include "ihm/commmodule/CBaseDestinataire.h"

#include <string>

class CBaseAnnuaireDestinataire : public CBaseAnnuaire<CBaseDestinataire>
{
public:
    /// The columns a list of this book shows at first.
    static constexpr u32 kColumnMask = 0x8633;

    CBaseAnnuaireDestinataire();

    /// Same recipients, pairwise equal, in the same order.
    bool IsEqual(const CBaseAnnuaireDestinataire& other) const;
    /// A tab-separated table: a title row, then name and address per recipient, with read and
    /// write marks when asked; each row ends with "\n". Empty for an empty book.
    void FormatTable(std::string& out, bool withRights) const;
    /// Recipients whose acknowledgement is allowed.
    int CountAckRecipients() const;
    /// Appends to the target a copy of each recipient it does not hold yet (same name and
    /// address), in this book's order.
    void MergeInto(CBaseAnnuaireDestinataire& target) const;
};

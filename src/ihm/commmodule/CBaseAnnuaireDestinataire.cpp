/*
 * Compares, prints, counts and merges lists of message recipients, working on entries that the
 * base class stores and owns. The operations walk the entries in book order. Merging hands fresh
 * copies to the target's Add, so the two books share no entry.
 */
#include "ihm/commmodule/CBaseAnnuaireDestinataire.h"

#include "app/IhmMessages.h"

#include <memory>

namespace
{

constexpr unsigned kTextName = 41404;
constexpr unsigned kTextAddress = 41405;
constexpr unsigned kTextRead = 41447;
constexpr unsigned kTextWrite = 36517;

} // namespace

CBaseAnnuaireDestinataire::CBaseAnnuaireDestinataire()
    : CBaseAnnuaire("more than 65535 recipients", kColumnMask)
{
}

bool CBaseAnnuaireDestinataire::IsEqual(const CBaseAnnuaireDestinataire& other) const
{
    if (other.m_entries.size() != m_entries.size())
    {
        return false;
    }
    // Order counts: the same two recipients swapped compare as different. The size test above
    // keeps the index valid in both books.
    for (std::size_t i = 0; i < m_entries.size(); ++i)
    {
        if (!m_entries[i]->IsEqual(*other.m_entries[i]))
        {
            return false;
        }
    }
    return true;
}

void CBaseAnnuaireDestinataire::FormatTable(std::string& out, bool withRights) const
{
    out.clear();
    if (m_entries.empty())
    {
        return;
    }
    out = IhmLoadString(kTextName) + "\t" + IhmLoadString(kTextAddress);
    if (withRights)
    {
        out += "\t" + IhmLoadString(kTextRead) + "\t" + IhmLoadString(kTextWrite);
    }
    out += "\n";
    for (const auto& entry : m_entries)
    {
        out += entry->name + "\t" + entry->address;
        if (withRights)
        {
            const u32 right = entry->accessRight;
            // The tab is written even when the mark is empty, so the columns stay aligned: read
            // access gives X and blank, modify gives X and X, another right gives two blanks.
            out += "\t";
            out +=
                right == CBaseDestinataire::kAccessRead || right == CBaseDestinataire::kAccessModify
                    ? "X"
                    : "";
            out += "\t";
            out += right == CBaseDestinataire::kAccessModify ? "X" : "";
        }
        out += "\n";
    }
}

int CBaseAnnuaireDestinataire::CountAckRecipients() const
{
    int count = 0;
    for (const auto& entry : m_entries)
    {
        count += entry->ackAllowed != 0 ? 1 : 0;
    }
    return count;
}

void CBaseAnnuaireDestinataire::MergeInto(CBaseAnnuaireDestinataire& target) const
{
    for (const auto& entry : m_entries)
    {
        bool held = false;
        // The count is read afresh each time, so copies added earlier in this merge are seen too,
        // and a recipient listed twice here is added once.
        for (int i = 0; i < target.GetCount() && !held; ++i)
        {
            held = target.GetAt(i).name == entry->name && target.GetAt(i).address == entry->address;
        }
        if (!held)
        {
            auto copy = std::make_unique<CBaseDestinataire>();
            copy->CopyFrom(*entry);
            target.Add(std::move(copy));
        }
    }
}

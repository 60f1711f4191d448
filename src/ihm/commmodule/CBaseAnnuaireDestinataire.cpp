#include "ihm/commmodule/CBaseAnnuaireDestinataire.h"

#include "app/IhmMessages.h"
#include "base/CBaseBuffer.h"

#include <stdexcept>

namespace
{

constexpr unsigned kTextName = 41404;
constexpr unsigned kTextAddress = 41405;
constexpr unsigned kTextRead = 41447;
constexpr unsigned kTextWrite = 36517;

} // namespace

CBaseAnnuaireDestinataire::CBaseAnnuaireDestinataire()
{
    SetType(kTypeCode);
}

void CBaseAnnuaireDestinataire::SerializeFlat(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        // The count is a u16: a larger book would be written with a wrapped count and every
        // later entry would be read as something else.
        if (m_entries.size() > 0xFFFF)
            throw std::length_error("more than 65535 recipients");
        CBaseObjet::Serialize(stream);
        stream.WriteU16(static_cast<u16>(m_entries.size()));
        for (const auto& entry : m_entries)
        {
            entry->Serialize(stream);
        }
        return;
    }
    RemoveAll();
    stream.Skip8();
    u16 count = 0;
    stream.ReadU16(count);
    for (u16 k = 0; k < count; ++k)
    {
        // Kept once read: entries read before a failure stay in the book.
        auto entry = std::make_unique<CBaseDestinataire>();
        entry->Serialize(stream);
        m_entries.push_back(std::move(entry));
    }
}

void CBaseAnnuaireDestinataire::CopyInto(CBaseAnnuaireDestinataire& target) const
{
    if (&target == this)
    {
        return;
    }
    target.RemoveAll();
    for (const auto& entry : m_entries)
    {
        auto copy = std::make_unique<CBaseDestinataire>();
        copy->CopyFrom(*entry);
        target.Add(std::move(copy));
    }
}

bool CBaseAnnuaireDestinataire::IsEqual(const CBaseAnnuaireDestinataire& other) const
{
    if (other.m_entries.size() != m_entries.size())
    {
        return false;
    }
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

void CBaseAnnuaireDestinataire::Add(std::unique_ptr<CBaseDestinataire> entry)
{
    if (entry != nullptr)
    {
        m_entries.push_back(std::move(entry));
    }
}

#include "ihm/commmodule/CBaseAnnuaire.h"

#include "base/CBaseBuffer.h"
#include "ihm/commmodule/CBaseDestinataire.h"
#include "ihm/commmodule/CBaseStation.h"

#include <stdexcept>

template <class Entry>
CBaseAnnuaire<Entry>::CBaseAnnuaire(const char* tooManyMessage, u32 columnMask)
    : m_columnMask(columnMask), m_tooManyMessage(tooManyMessage)
{
    SetType(kTypeCode);
}

template <class Entry> void CBaseAnnuaire<Entry>::SerializeFlat(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        // The count is a u16: a larger book would be written with a wrapped count and every
        // later entry would be read as something else.
        if (m_entries.size() > 0xFFFF)
            throw std::length_error(m_tooManyMessage);
        CBaseObjet::Serialize(stream);
        stream.WriteU16(static_cast<u16>(m_entries.size()));
        for (const auto& entry : m_entries)
            entry->Serialize(stream);
        return;
    }
    RemoveAll();
    stream.Skip8();
    u16 count = 0;
    stream.ReadU16(count);
    for (u16 k = 0; k < count; ++k)
    {
        // Kept once read: entries read before a failure stay in the book.
        auto entry = std::make_unique<Entry>();
        entry->Serialize(stream);
        m_entries.push_back(std::move(entry));
    }
}

template <class Entry> void CBaseAnnuaire<Entry>::CopyInto(CBaseAnnuaire& target) const
{
    if (&target == this)
        return;
    target.RemoveAll();
    for (const auto& entry : m_entries)
    {
        auto copy = std::make_unique<Entry>();
        copy->CopyFrom(*entry);
        target.Add(std::move(copy));
    }
}

template <class Entry> void CBaseAnnuaire<Entry>::Add(std::unique_ptr<Entry> entry)
{
    if (entry != nullptr)
        m_entries.push_back(std::move(entry));
}

template class CBaseAnnuaire<CBaseDestinataire>;
template class CBaseAnnuaire<CBaseStation>;

#include "ihm/commmodule/CBaseAnnuaireStation.h"

#include "base/CBaseBuffer.h"

#include <stdexcept>

CBaseAnnuaireStation::CBaseAnnuaireStation()
{
    SetType(kTypeCode);
}

void CBaseAnnuaireStation::SerializeFlat(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        if (m_entries.size() > 0xFFFF)
            throw std::length_error("more than 65535 stations");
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
        auto entry = std::make_unique<CBaseStation>();
        entry->Serialize(stream);
        m_entries.push_back(std::move(entry));
    }
}

void CBaseAnnuaireStation::CopyInto(CBaseAnnuaireStation& target) const
{
    if (&target == this)
        return;
    target.RemoveAll();
    for (const auto& entry : m_entries)
    {
        auto copy = std::make_unique<CBaseStation>();
        copy->CopyFrom(*entry);
        target.Add(std::move(copy));
    }
}

CBaseModem* CBaseAnnuaireStation::FindCustomModem()
{
    for (const auto& entry : m_entries)
        if (entry->modem.kind == CBaseModem::kKindCustom)
            return &entry->modem;
    return nullptr;
}

void CBaseAnnuaireStation::UpdateCustomModems(const CBaseModem& modem)
{
    // The settings are copied first: the modem given may be one of the book's own.
    CBaseModem settings;
    settings.Assign(modem);
    for (const auto& entry : m_entries)
        if (entry->modem.kind == CBaseModem::kKindCustom)
            entry->modem.Assign(settings);
}

void CBaseAnnuaireStation::Add(std::unique_ptr<CBaseStation> entry)
{
    if (entry != nullptr)
        m_entries.push_back(std::move(entry));
}

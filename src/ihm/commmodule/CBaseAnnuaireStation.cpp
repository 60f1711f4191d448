#include "ihm/commmodule/CBaseAnnuaireStation.h"

CBaseAnnuaireStation::CBaseAnnuaireStation() : CBaseAnnuaire("more than 65535 stations", kColumnMask) {}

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

#pragma once

// The book of remote stations the workbench can call. The book owns its entries; copies
// between books are new entries.

#include "ihm/commmodule/CBaseAnnuaire.h"
#include "ihm/commmodule/CBaseStation.h"

class CBaseAnnuaireStation : public CBaseAnnuaire<CBaseStation>
{
public:
    /// The columns a list of this book shows at first.
    static constexpr u32 kColumnMask = 0x61C1;

    CBaseAnnuaireStation();

    /// The modem of the first station with a custom modem, or null.
    CBaseModem* FindCustomModem();
    /// Gives every station with a custom modem the same custom settings.
    void UpdateCustomModems(const CBaseModem& modem);
};

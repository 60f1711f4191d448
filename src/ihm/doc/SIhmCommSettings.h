#pragma once

// The communication-module settings a project keeps for its alarms: the three recipient books,
// the name and address limits, the two predefined alarms' conditions, texts and error
// positions. They are saved first in the project file and edited on the configuration sheet's
// communication page.

#include "ihm/commmodule/CBaseAnnuaireDestinataire.h"

#include <string>

struct SIhmCommSettings
{
    /// The settings of a new project.
    SIhmCommSettings() = default;
    /// Books copied recipient by recipient.
    SIhmCommSettings(const SIhmCommSettings& other);
    SIhmCommSettings& operator=(const SIhmCommSettings& other);

    /// Field by field; the books through their own comparison.
    bool IsEqual(const SIhmCommSettings& other) const;

    CBaseAnnuaireDestinataire programRecipients;
    u16 maxStationNameLength = 30; ///< 0 to 30
    u16 maxEmailLength = 30;       ///< 0 to 30
    /// Bit 0 power back after a mains cut, bit 1 controller-module link broken, bit 2 every
    /// module error.
    u8 alarm1Conditions = 1;
    u8 alarm2Conditions = 0;
    CBaseAnnuaireDestinataire alarm1Recipients;
    CBaseAnnuaireDestinataire alarm2Recipients;
    std::string alarm1Subject;
    std::string alarm2Subject;
    std::string alarm1Body;
    std::string alarm2Body;
    int alarm1ErrorPosition = -1; ///< line x 30 + column in the body; -1 not shown
    int alarm2ErrorPosition = -1;
};

#pragma once

// The modem a remote station is reached through: the automatic choice, a modem type of
// "modem.ini" or the user's own settings.

#include "base/BaseTypes.h"

#include <string>

class CBaseBuffer;

class CBaseModem
{
public:
    /// The stored name of the automatic choice (shown in the user's language).
    static constexpr const char* kAutoName = "AUTO";
    /// Kinds; 0 only until the station dialog first sets one.
    static constexpr u32 kKindAuto = 1;
    static constexpr u32 kKindListed = 2;
    static constexpr u32 kKindCustom = 3;

    virtual ~CBaseModem() = default;

    /// Name "AUTO", empty initialisation string, network type and kind 0.
    void Reset();
    /// Name as shown, initialisation string, network type and kind.
    void Assign(const CBaseModem& other);
    /// The shown name: the automatic choice in the user's language, else the stored name.
    std::string GetDisplayName() const;
    /// Stores "AUTO" for the shown name of the automatic choice, else the text.
    void SetDisplayName(const std::string& text);
    bool IsAuto() const { return kind == kKindAuto; }

    /// Storing: u32 network type, name, initialisation string, u32 kind. Reading a stream of
    /// format 1 (no kind word) derives the kind from the name: "AUTO" automatic, "OTHER"
    /// custom, any other name a listed type.
    void Serialize(CBaseBuffer& stream);

    std::string name = kAutoName;
    std::string initString;
    u32 networkType = 0; ///< 1 RTC, 2 GSM, 3 GPRS, 4 UMTS
    u32 kind = 0;
};

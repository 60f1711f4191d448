#pragma once

// What the write-options dialog shows, checks and gives back: the protection password pair
// (4 digits, typed twice), the save, run, monitoring and clock choices, and with the
// communication module the remote station and the module's two 8-character access keys. Its
// OK check also refuses a station name or message-block e-mail addresses longer than the
// project allows.

#include "ihm/doc/SIhmDialogCheck.h"
#include "ihm/doc/SIhmWriteOptions.h"

#include <string>

class CIhmWriteOptionsLogic
{
public:
    /// The fields of the dialog, as the user left them.
    enum EField
    {
        kFieldPassword,
        kFieldConfirmation,
        kFieldMaintenanceKey,
        kFieldRecipientsKey,
        kFieldStation,
    };
    struct SFields
    {
        bool protect = false;
        std::string password; ///< as typed
        std::string confirmation;
        bool saveFirst = true;
        bool runAfter = false;
        bool monitorAfter = false;
        bool setClock = true;
        int station = -1; ///< index in the station list, -1 for none
        std::string maintenanceKey;
        std::string recipientsKey;
    };

    /// The key edits' input mask: 8 positions of digits and letters, each free at first.
    static constexpr const char* kKeyMask = "00000000";
    static constexpr const char* kKeyMaximum = "zzzzzzzz";
    static constexpr const char* kKeyTemplate = "________";
    static constexpr const char* kKeyAllowed =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    /// What fills a key's free positions when OK finds them.
    static constexpr char kKeyFill = '0';
    static constexpr int kPasswordDigits = 4;

    CIhmWriteOptionsLogic(const SIhmWriteOptions& options, const SIhmWriteOptionsContext& context);

    const SIhmWriteOptionsContext& GetContext() const { return m_context; }
    /// The text of the protection check box: 36084 for an FBD program, else 36085.
    unsigned GetProtectionTextId() const;
    /// 41586 "Activé" when the front panel is restricted, else 41587.
    unsigned GetFrontPanelTextId() const;
    bool IsModuleShown() const { return m_context.commExtension; }
    /// The station combo is disabled when the workbench's station is fixed and was found.
    bool IsStationLocked() const { return m_stationLocked; }

    /// The fields as the dialog opens: a password 0 leaves its field empty, the station chosen
    /// as the workbench says, the keys with their free positions.
    const SFields& GetInitialFields() const { return m_initial; }

    /// The OK check, in the dialog's order; a key with free positions gets them filled with
    /// kKeyFill in `fields` (the dialog shows them) and is refused.
    SIhmDialogCheck Check(SFields& fields) const;
    /// The options the fields give; to be called once Check passed.
    SIhmWriteOptions Apply(const SFields& fields) const;

private:
    /// The name of the station the fields choose (the default one when none is chosen).
    std::string ChosenStation(const SFields& fields) const;
    SIhmDialogCheck CheckPasswords(const SFields& fields) const;
    SIhmDialogCheck CheckEmails() const;

    SIhmWriteOptions m_options;
    SIhmWriteOptionsContext m_context;
    SFields m_initial;
    bool m_stationLocked = false;
};

#pragma once

// What the program configuration sheet shows and edits, as plain values: the properties, the
// configuration, the date and summer time, the extension settings, the communication page
// and the history. The document fills it, the sheet edits it, the document compares it with
// itself and writes back what changed.

#include "base/CBaseGestHisto.h"
#include "ihm/commmodule/CBaseDestinataire.h"
#include "ihm/doc/SIhmCommSettings.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

struct SIhmProgramSettings
{
    /// The extension page a slot shows.
    enum class EExtensionPage
    {
        kNone,
        kModbus,
        kAnalogue,
        kEthernet,
    };
    /// 36 settings bytes and the extra byte of an extension.
    using ExtensionRecord = std::array<u8, 37>;

    // Properties page.
    std::array<char, 24> title{};
    std::array<char, 32> author{};
    u8 versionMajor = 0;
    u8 versionMinor = 0;
    std::string comment;
    int macroPassword = 0; ///< the number, 0-9999; 0 none

    // Configuration page.
    u16 cycleFactor = 1;
    u16 minCycleFactor = 1; ///< the controller model's, not edited
    u16 maxCycleFactor = 1; ///< the controller model's, not edited
    u8 watchdogAction = 0;  ///< 0 inactive, 1 alarm, 2 error
    u8 inputFilter = 2;     ///< 1 fast, 2 slow
    u8 pwmFrequency = 0;
    bool hasPwm = false;       ///< FBD with a model that has PWM outputs, not edited
    bool fbdProgram = true;    ///< false for ladder, not edited
    bool macrosLocked = false; ///< the macro password was not given at opening, not edited
    int baseCycleMs = 10;      ///< the controller model's base cycle, not edited
    bool frontPanelLocked = false;
    int compileOption = 2;

    // Date page.
    u8 dateFormat = 0;
    std::array<u8, 6> summerTimeRule{};
    bool supportsSummerTime = false; ///< not edited

    // Extension pages.
    EExtensionPage slot2Page = EExtensionPage::kNone;
    ExtensionRecord slot2Settings{};
    bool hasSlot3Analogue = false;
    ExtensionRecord slot3Settings{};
    /// The analogue extension's (slot 2's when analogue, else slot 3's) lines of its two
    /// inputs and two outputs, not edited.
    std::array<std::string, 2> analogueInputLines;
    std::array<std::string, 2> analogueOutputLines;

    // Communication page, only with the communication module.
    bool hasCommPage = false;
    SIhmCommSettings comm;
    std::vector<std::pair<CBaseDestinataire, CBaseDestinataire>> recipientChanges;

    // History page.
    CBaseGestHisto history;
    bool historyModified = false; ///< set by the history page when it changed the copy
};

#pragma once

// The answers of the write-options dialog that the program write acts on, and what the
// dialog is told about the project before it runs.

#include "base/BaseTypes.h"

#include <string>
#include <vector>

/// What the user chose before the write; set before the dialog runs, read after OK.
struct SIhmWriteOptions
{
    bool protect = false;
    u32 password = 0;     ///< 1..9999; 0 when the field is empty
    u32 confirmation = 0; ///< the same
    bool saveFirst = true;
    bool runAfter = false;
    bool monitorAfter = false;
    bool setClock = true;
    std::string stationName;    ///< in: the station proposed; out: the station chosen
    std::string maintenanceKey; ///< out: 8 characters
    std::string recipientsKey;  ///< out: 8 characters
};

/// An e-mail recipient of a message block of the program.
struct SIhmMessageEmail
{
    std::string blockLabel;
    std::string recipientName;
    std::string address;
};

/// What the dialog shows and checks besides the options.
struct SIhmWriteOptionsContext
{
    bool fbdProgram = true;            ///< chooses the protection sentence
    bool frontPanelLocked = false;     ///< the program restricts the front panel's parameter menu
    bool commExtension = false;        ///< the module part is shown
    std::vector<std::string> stations; ///< the workbench's station book, in order
    /// The workbench calls one station (modem mode): the proposed one is chosen and kept.
    bool stationFixed = false;
    std::string defaultStation; ///< the workbench's station, when none is chosen or proposed
    u16 maxStationNameLength = 30;
    u16 maxEmailLength = 30;
    std::vector<SIhmMessageEmail> emails; ///< of the program's message blocks, block by block
};

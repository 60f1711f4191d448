#pragma once

#include "shared/ChargeurEntry.h"
#include "shared/CommEntry.h"
#include "shared/ModLogEntries.h"
#include "shared/SimuEntries.h"

#include <cstdint>

/// One call of the loader entry: its 22 arguments as they came, and the entries bound from
/// the module handles by the checks that ran before the command is dispatched.
struct SLoaderCall
{
    int target = 0;
    int command = 0;
    uint8_t* buffer = nullptr; ///< the small in/out buffer
    SVersionDll* version = nullptr;
    SProgImage* image = nullptr;
    SImageModuleComm* moduleImage = nullptr;
    SListeMetiers* libraries = nullptr;
    SListeMetiersCible* targetLibraries = nullptr;
    const SFirmware* firmware = nullptr;
    const SFirmware* moduleFirmware = nullptr;
    SFaceAvant* frontPanel = nullptr;
    SValeursCible* values = nullptr;
    SModifsCible* changes = nullptr;
    uint8_t* header = nullptr; ///< the 128-byte text buffer of a program read
    SHorlogeCible* clock = nullptr;
    SLienComm* link = nullptr;
    const SModeleControleur* controller = nullptr;
    ChargeurProgressCallback progress = nullptr;
    void* modLogModule = nullptr;
    void* simuFbdModule = nullptr;
    void* simuLdModule = nullptr;
    void* commModule = nullptr;

    // Bound by the checks of every call.
    ModLogLogicEntry logic = nullptr;
    ModLogExtensionEntry extension = nullptr;
    SimuEntry simulator = nullptr; ///< targets 2 and 3
    CommEntry comm = nullptr;      ///< targets 0 and 1
};

#pragma once

// The calls that the fake run-time libraries record, one record type per entry, and the names
// of their test-only control exports. Each record holds the arguments as received; the loader's
// also keeps a copy of its small buffer and of the link context's one-attempt flag as they were
// on entry, since the wrapper's own buffers are gone once the call returns.

#include "FakeControl.h"

#include "shared/ChargeurEntry.h"
#include "shared/CommEntry.h"
#include "shared/CompilateurEntry.h"
#include "shared/DecompilateurEntry.h"
#include "shared/InterfEntry.h"
#include "shared/MonitorEntry.h"
#include "shared/SimuEntries.h"

#include <array>
#include <cstdint>

/// An entry of the form (command, version): the simulators and the shared-variable library.
struct SFakeVersionCall
{
    unsigned command;
    SVersionDll* version;
};
using FakeVersionControl = TFakeControl<SFakeVersionCall>;

struct SFakeCommCall
{
    int slave;
    int command;
    SVersionDll* version;
    SLienComm* link;
    int timeoutMs;
    int attempts;
    int byteCount;
    uint32_t address;
    uint8_t* data;
};
using FakeCommControl = TFakeControl<SFakeCommCall>;

struct SFakeDecompilCall
{
    int command;
    SVersionDll* version;
    SDiagramme* diagram;
    const SProgImage* image;
    void* modLogModule;
    uint16_t* detail;
    DecompilAllocCallback allocBlock;
    DecompilFreeCallback freeBlock;
};
using FakeDecompilControl = TFakeControl<SFakeDecompilCall>;

struct SFakeCompilCall
{
    int command;
    SVersionDll* version;
    SDiagramme* diagram;
    const SModeleControleur* controller;
    const SModeleExtension* extensions[3];
    SProgImage* image;
    SCompilRapport* report;
    const SCompilIndexChars* indexChars;
    int stepLimit;
    CompilWaitCallback waitCallback;
    const std::atomic<int32_t>* interruptFlag;
    void* modLogModule;
};
using FakeCompilControl = TFakeControl<SFakeCompilCall>;

struct SFakeMonitorCall
{
    int target;
    int command;
    SVersionDll* version;
    SBlocDiagramme** blocks;
    SFaceAvant* frontPanel;
    SValeursCible* values;
    SLienComm* link;
    const SModeleControleur* controller;
    const SSimulatedInputs* inputs;
    SSimulatedInputs inputsOnEntry;
    std::array<void*, 5> modules; ///< logic model, FBD simulator, ladder simulator, loader, link
};
using FakeMonitorControl = TFakeControl<SFakeMonitorCall>;

/// Bytes of the loader's small buffer kept by the record.
inline constexpr int kFakeBufferCopy = 128;

struct SFakeChargeurCall
{
    int target;
    int command;
    uint8_t* buffer;
    SVersionDll* version;
    SProgImage* image;
    SImageModuleComm* moduleImage;
    SListeMetiers* libraries;
    SListeMetiersCible* targetLibraries;
    const SFirmware* firmware;
    const SFirmware* moduleFirmware;
    SFaceAvant* frontPanel;
    SValeursCible* values;
    SModifsCible* changes;
    uint8_t* header;
    SHorlogeCible* clock;
    SLienComm* link;
    const SModeleControleur* controller;
    ChargeurProgressCallback progress;
    std::array<void*, 4> modules; ///< logic model, FBD simulator, ladder simulator, serial link
    std::array<uint8_t, kFakeBufferCopy> bufferOnEntry;
    uint32_t oneAttemptOnEntry;
};
using FakeChargeurControl = TFakeControl<SFakeChargeurCall>;

/// Names of the control exports.
inline constexpr const char* kFakeVersionControl = "GetFakeVersionControl";
inline constexpr const char* kFakeCommControl = "GetFakeCommControl";
inline constexpr const char* kFakeDecompilControl = "GetFakeDecompilControl";
inline constexpr const char* kFakeCompilControl = "GetFakeCompilControl";
inline constexpr const char* kFakeMonitorControl = "GetFakeMonitorControl";
inline constexpr const char* kFakeChargeurControl = "GetFakeChargeurControl";

#pragma once

// Steps the controller commands share: the descriptor, the state word, the command words, the
// library slot table and the program areas.

#include "libs/loader/CLoaderModels.h"
#include "libs/loader/CLoaderTransfer.h"
#include "libs/loader/SLoaderCall.h"
#include "libs/loader/SLoaderState.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

class CLoader;

inline constexpr int kLoaderWordAttempts = 2;
inline constexpr int kLoaderDataAttempts = 3;

CLoaderTransfer TransferOf(const SLoaderCall& call);

/// Reads the identity in a session and keeps the controller's descriptor; a loader code.
int BuildDescriptor(CLoader& loader, const SLoaderCall& call, CLoaderTransfer& transfer);

/// Reads the state word at 0x6B00 in the model's byte order: 12 when the controller runs (its
/// bit 0 set), so that a command it refuses sends nothing.
int RefuseRunningController(const SLoaderCall& call, CLoaderTransfer& transfer);

/// Sends the 2-byte command words one after the other; the first failure ends it.
int SendCommandWords(CLoaderTransfer& transfer,
                     std::initializer_list<std::pair<uint8_t, uint8_t>> words);

/// Sends the 3-byte library command word [16, first, count].
int SendSlotWord(CLoaderTransfer& transfer, const SDescCible& target, uint8_t first, uint8_t count);

/// The cyclic, initialisation and setpoint areas' sizes and addresses of the controller.
inline constexpr uint32_t kCtrlCyclicArea = 0x1800;
inline constexpr uint32_t kCtrlInitArea = 0x0000;
int AreaSize(const SDescCible& target, int zone);

/// Reads the whole program area at `address`, the size of `zone` in the descriptor, and
/// decodes it through the library slot table into `slots`; a loader code.
int ReadProgramArea(CLoaderTransfer& transfer, const SDescCible& target, uint32_t address, int zone,
                    std::span<const uint16_t> table, const LayoutModelLookup& models,
                    SLoaderProgress progress, std::span<uint32_t> slots);

/// Takes the program out of use: the program-area word [5, 3]; the header read back with no
/// password, cycle factor 1 and overrun action 0, written again, for the erase (module flag 0,
/// word 229 = 0xF00F, byte 255 kept) or for a firmware download (byte 255 = 0, no valid
/// program); the words [5, 2], [5, 1], [5, 5]; the wrong-password count back to 0.
int BlankProgram(CLoaderTransfer& transfer, const SDescCible& target, bool forErase);

inline constexpr uint32_t kCtrlWrongPasswordCount = 0x7A00;

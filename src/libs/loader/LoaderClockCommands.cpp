/*
 * Carries out the controller's run and stop commands, its clock and language settings and the
 * firmware download. A handler makes a transfer from the call and returns at the first step that
 * fails, so a later step runs only if the earlier ones succeeded. Writes are given the controller
 * descriptor kept in the loader's state, which is why the clock writes call BuildDescriptor first.
 * RegisterClockCommands ties the handlers to their commands and is the one function visible
 * outside.
 */
#include "libs/loader/LoaderClockCommands.h"

#include "libs/loader/CLoader.h"
#include "libs/loader/FirmwareImage.h"
#include "libs/loader/LoaderAddresses.h"
#include "libs/loader/LoaderControllerSteps.h"
#include "shared/SFirmware.h"
#include "shared/SHorlogeCible.h"

#include <array>

namespace
{

constexpr uint32_t kClock = 0x6900;
constexpr int kClockBytes = 7;
constexpr uint32_t kSummerRule = 0x6980;
constexpr uint32_t kDrift = 0x6990;
constexpr uint32_t kLanguages = 0x6800;
constexpr int kLanguageCount = 10;
constexpr uint8_t kLanguageAbsent = 0;
constexpr uint8_t kLanguagePresent = 1;
constexpr uint8_t kLanguageCurrent = 2;
constexpr uint32_t kFirmwareCopy = 0x80005800;
constexpr uint32_t kFirmwareCopyBytes = 158;

// Sends a single command word whose second byte is 0; no descriptor is needed for that.
int RunCommand(const SLoaderCall& call, uint8_t word)
{
    CLoaderTransfer transfer = TransferOf(call);
    return SendCommandWords(transfer, {{word, 0}});
}

int RunWithInit(CLoader&, const SLoaderCall& call)
{
    return RunCommand(call, 3);
}

int Run(CLoader&, const SLoaderCall& call)
{
    return RunCommand(call, 2);
}

int Stop(CLoader&, const SLoaderCall& call)
{
    return RunCommand(call, kWordStop);
}

// Three separate reads fill local buffers first, and the caller's structure is written only once
// all have succeeded, so an error leaves it as it was.
int ReadClock(CLoader&, const SLoaderCall& call)
{
    if (call.clock == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    std::array<uint8_t, kClockBytes> bytes{};
    if (const int result =
            transfer.ControllerRead(kClock, kClockBytes, bytes.data(), kLoaderDataAttempts))
        return result;
    std::array<uint8_t, kHorlogeRuleBytes> rule{};
    if (const int result = transfer.ControllerRead(kSummerRule, kHorlogeRuleBytes, rule.data(),
                                                   kLoaderDataAttempts))
        return result;
    uint8_t drift = 0;
    if (const int result = transfer.ControllerRead(kDrift, 1, &drift, kLoaderDataAttempts))
        return result;
    SHorlogeCible& clock = *call.clock;
    clock.second = bytes[0];
    clock.minute = bytes[1];
    clock.hour = bytes[2];
    // Byte 3 is skipped: it is the weekday's place, which WriteClock fills with 0.
    clock.day = bytes[4];
    clock.month = bytes[5];
    clock.year = bytes[6];
    std::copy(rule.begin(), rule.end(), clock.summerRule);
    clock.drift = drift;
    return CHARGEUR_OK;
}

// Sends the seven bytes in the order ReadClock takes them apart. The summer rule and the drift in
// the same structure are not sent; they have their own commands.
int WriteClock(CLoader& loader, const SLoaderCall& call)
{
    if (call.clock == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    if (const int result = BuildDescriptor(loader, call, transfer))
        return result;
    const SHorlogeCible& clock = *call.clock;
    // The weekday is the controller's own: it derives it from the date.
    const std::array<uint8_t, kClockBytes> bytes{clock.second, clock.minute, clock.hour, 0,
                                                 clock.day,    clock.month,  clock.year};
    return transfer.ControllerWrite(kClock, kClockBytes, bytes.data(), kLoaderWordAttempts,
                                    loader.State().controllerTarget);
}

// Sends only the rule, so the time and drift in the structure need not be filled in.
int WriteSummerRule(CLoader& loader, const SLoaderCall& call)
{
    if (call.clock == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    if (const int result = BuildDescriptor(loader, call, transfer))
        return result;
    return transfer.ControllerWrite(kSummerRule, kHorlogeRuleBytes, call.clock->summerRule,
                                    kLoaderWordAttempts, loader.State().controllerTarget);
}

int WriteDrift(CLoader& loader, const SLoaderCall& call)
{
    if (call.clock == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    if (const int result = BuildDescriptor(loader, call, transfer))
        return result;
    return transfer.ControllerWrite(kDrift, 1, &call.clock->drift, kLoaderWordAttempts,
                                    loader.State().controllerTarget);
}

using LanguageTable = std::array<uint8_t, kLanguageCount>;

/// Takes the language index from the buffer's byte 0 (0 to 9, checked before anything is
/// sent) and reads the language table.
int ReadLanguageTable(const SLoaderCall& call, CLoaderTransfer& transfer, std::size_t& index,
                      LanguageTable& table)
{
    if (call.buffer == nullptr || call.buffer[0] >= kLanguageCount)
        return CHARGEUR_ERR_CONVERSION;
    index = call.buffer[0];
    return transfer.ControllerRead(kLanguages, kLanguageCount, table.data(), kLoaderWordAttempts);
}

// Reads the table, changes it and writes it back whole. If it starts with 2, 1, 0 and index 1 is
// chosen, it is written back starting with 1, 2, 0.
int SetLanguage(CLoader& loader, const SLoaderCall& call)
{
    CLoaderTransfer transfer = TransferOf(call);
    std::size_t index = 0;
    LanguageTable table{};
    if (const int result = ReadLanguageTable(call, transfer, index, table))
        return result;
    // The languages present stay present: only the current one changes.
    for (uint8_t& entry : table)
        if (entry == kLanguageCurrent)
            entry = kLanguagePresent;
    // Set after the loop, which would otherwise turn the new mark back to present.
    table[index] = kLanguageCurrent;
    return transfer.ControllerWrite(kLanguages, kLanguageCount, table.data(), kLoaderWordAttempts,
                                    loader.State().controllerTarget);
}

// Only reads: CHARGEUR_OK means the language is the current one, two other codes tell present from
// absent, and an unexpected table value gives the same error as a bad index.
int TestLanguage(CLoader&, const SLoaderCall& call)
{
    CLoaderTransfer transfer = TransferOf(call);
    std::size_t index = 0;
    LanguageTable table{};
    if (const int result = ReadLanguageTable(call, transfer, index, table))
        return result;
    switch (table[index])
    {
    case kLanguageAbsent:
        return CHARGEUR_LANGUE_ABSENTE;
    case kLanguagePresent:
        return CHARGEUR_LANGUE_PRESENTE;
    case kLanguageCurrent:
        return CHARGEUR_OK;
    default:
        return CHARGEUR_ERR_CONVERSION;
    }
}

/// Frees every library slot: [16, 0, slot count], then two zero bytes at every table entry.
int FreeAllLibraries(CLoaderTransfer& transfer, const SDescCible& target)
{
    if (const int result = SendSlotWord(transfer, target, 0, target.slotCount))
        return result;
    const std::array<uint8_t, 2> zero{};
    // Entries are two bytes wide, so slot 3 is cleared at 0x8006. A failure part way leaves the
    // earlier slots cleared.
    for (uint32_t slot = 0; slot < target.slotCount; ++slot)
        if (const int result = transfer.ControllerWrite(kCtrlLibraryTable + 2 * slot, 2,
                                                        zero.data(), kLoaderWordAttempts, target))
            return result;
    return CHARGEUR_OK;
}

// Downloads a firmware image in a fixed order: check the image, clear the program and libraries
// unless the status says there is no code, then send the start word, the image, a copy of its head
// and the end word.
int WriteFirmware(CLoader& loader, const SLoaderCall& call)
{
    const SFirmware* firmware = call.firmware;
    uint32_t flash = 0;
    // Also rejects a null image, so the later uses of the pointer need no test of their own.
    if (!FirmwareWriteAddress(firmware, flash))
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    uint8_t status = 0;
    if (const int result = transfer.ControllerRead(kCtrlStatus, 1, &status, kLoaderWordAttempts))
        return result;
    if (status != kStatusNoCode)
    {
        // Only status 0 calls for RefuseRunningController, and a non-zero result from it ends the
        // command before anything is blanked.
        if (status == 0)
        {
            if (const int result = RefuseRunningController(call, transfer))
                return result;
        }
        if (const int result = BuildDescriptor(loader, call, transfer))
            return result;
        const SDescCible& target = loader.State().controllerTarget;
        // The program is blanked before the library slots are freed, so that it is not left
        // relying on libraries that are gone.
        if (const int result = BlankProgram(transfer, target, false))
            return result;
        if (const int result = FreeAllLibraries(transfer, target))
            return result;
    }
    const SDescCible& target = loader.State().controllerTarget;
    // The start and end words are part of the download: their failure is the download's.
    if (const int result = SendCommandWords(transfer, {{6, 0}}))
        return result;
    int done = 0;
    // Holds the address of the counter, which must therefore live until the write returns.
    const SLoaderProgress progress{static_cast<int>(firmware->byteCount), &done};
    if (const int result =
            transfer.ControllerWrite(flash, static_cast<int>(firmware->byteCount), firmware->data,
                                     kLoaderDataAttempts, target, progress))
        return result;
    // Caps the copy at 158 bytes: a 100-byte image is copied whole, a 5000-byte one only as far as
    // its first 158.
    const int copy = static_cast<int>(std::min(firmware->byteCount, kFirmwareCopyBytes));
    if (const int result = transfer.ControllerWrite(kFirmwareCopy, copy, firmware->data,
                                                    kLoaderDataAttempts, target))
        return result;
    // Reached only when image and copy are both written; an earlier failure returns without the
    // end word.
    return SendCommandWords(transfer, {{7, 0}});
}

} // namespace

// The handlers are local to this source, so this registration is what makes them reachable; a new
// one needs the same two parameters and a line here.
void RegisterClockCommands(CLoaderCommandTable& table)
{
    constexpr LoaderColumn kController = LoaderColumn::Controller;
    table.SetHandler(kController, CHARGEUR_MARCHE_INIT, RunWithInit);
    table.SetHandler(kController, CHARGEUR_MARCHE, Run);
    table.SetHandler(kController, CHARGEUR_ARRET, Stop);
    table.SetHandler(kController, CHARGEUR_LIT_HORLOGE, ReadClock);
    table.SetHandler(kController, CHARGEUR_ECRIT_HORLOGE, WriteClock);
    table.SetHandler(kController, CHARGEUR_ECRIT_HEURE_ETE, WriteSummerRule);
    table.SetHandler(kController, CHARGEUR_ECRIT_DERIVE, WriteDrift);
    table.SetHandler(kController, CHARGEUR_ECRIT_LANGUE, SetLanguage);
    table.SetHandler(kController, CHARGEUR_TESTE_LANGUE, TestLanguage);
    table.SetHandler(kController, CHARGEUR_ECRIT_FIRMWARE, WriteFirmware);
}

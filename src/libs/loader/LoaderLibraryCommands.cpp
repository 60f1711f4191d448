/*
 * Reads, checks, writes and frees the block libraries held in the controller's slots. A table of
 * 16-bit entries, one per slot, tells what each slot holds, and 256-byte records from 0x9000 hold
 * the contents. The handlers build the descriptor first, then take the slot count and byte order
 * from loader.State().controllerTarget. Changes to a run of slots follow one order: the slot
 * command word, then the records if there are any, then the table entries.
 */
#include "libs/loader/LoaderLibraryCommands.h"

#include "libs/loader/CLoader.h"
#include "libs/loader/CLoaderSession.h"
#include "libs/loader/ControllerLibraryTable.h"
#include "libs/loader/LibraryPlacement.h"
#include "libs/loader/LoaderAddresses.h"
#include "libs/loader/LoaderControllerSteps.h"
#include "libs/loader/TargetBytes.h"
#include "shared/SListeMetiers.h"

#include <array>
#include <cstring>

namespace
{

constexpr uint32_t kRecords = 0x9000;
constexpr uint32_t kRecordSize = 256;
constexpr int kVersionBytes = 64;
// An entry is 0 for a free slot, the library's number in the first slot it takes and 0xFFFF in
// those that follow. Library 7 over three slots reads 7, 0xFFFF, 0xFFFF, so neither mark can serve
// as a library number.
constexpr uint16_t kFree = 0;
constexpr uint16_t kFollowing = 0xFFFF;

// Writes one table entry in the controller's byte order. Entries are 2 bytes apart, so slot 5 lies
// at kCtrlLibraryTable + 10.
int WriteEntry(CLoaderTransfer& transfer, const SDescCible& target, int slot, uint16_t value)
{
    std::array<uint8_t, 2> bytes{};
    PutTargetValue(bytes.data(), value, 2, target.byteOrder != 0);
    return transfer.ControllerWrite(kCtrlLibraryTable + 2u * static_cast<uint32_t>(slot), 2,
                                    bytes.data(), kLoaderWordAttempts, target);
}

int ReadLibraries(CLoader& loader, const SLoaderCall& call)
{
    if (call.targetLibraries == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    if (const int result = BuildDescriptor(loader, call, transfer))
        return result;
    const SDescCible& target = loader.State().controllerTarget;
    SListeMetiersCible& found = *call.targetLibraries;
    // The count grows with each library read, so a failure part way leaves those found so far in
    // the caller's list.
    found.count = 0;
    CLoaderSession session(transfer, kLoaderWordAttempts);
    return session.Run(
        [&]() -> int
        {
            std::vector<uint16_t> table;
            if (const int read =
                    ReadControllerLibraryTable(transfer, target, kLoaderDataAttempts, table))
                return read;
            for (std::size_t s = 0; s < table.size(); ++s)
            {
                if (table[s] == kFree || table[s] == kFollowing)
                    continue;
                // Measures the run: with entries 7, 0xFFFF, 0, 9, slot 0 gives a count of 2, slots
                // 1 and 2 are passed over, and slot 3 gives 1. The size test stops a run that
                // reaches the end of the table.
                std::size_t count = 1;
                while (s + count < table.size() && table[s + count] == kFollowing)
                    ++count;
                // Only the start of the library's first record is read, at 0x9300 for slot 3.
                std::array<uint8_t, kVersionBytes> record{};
                if (const int read =
                        transfer.ControllerRead(kRecords + static_cast<uint32_t>(s) * kRecordSize,
                                                kVersionBytes, record.data(), kLoaderDataAttempts))
                    return read;
                SMetierCible& entry = found.entries[found.count++];
                // The number is split low byte first: 0x0123 is stored as 0x23, 0x01.
                entry.number[0] = static_cast<uint8_t>(table[s]);
                entry.number[1] = static_cast<uint8_t>(table[s] >> 8);
                entry.firstSlot = static_cast<uint8_t>(s);
                entry.versionA = record[3];
                entry.versionB = record[4];
                entry.slotCount = static_cast<uint8_t>(count);
            }
            return CHARGEUR_OK;
        });
}

/// The program's libraries as the placement takes them; false for a list that does not hold
/// together (a count or a length past its table).
bool Needs(const SListeMetiers& list, std::vector<SLibraryNeed>& needs)
{
    if (list.count > kListeMetiersMax)
        return false;
    for (int i = 0; i < list.count; ++i)
    {
        if (list.entries[i].length > kBinaireMetierMaxBytes)
            return false;
        // The needs keep the order of the list, so Placement can use one index for both.
        needs.push_back({list.entries[i].number, list.entries[i].length});
    }
    return true;
}

// Serves both the check and the write, so that they rest on the same placement. PlaceLibraries
// works out the slots from the table just read; with `write` false the function stops at its
// result, otherwise it frees and fills the slots it was given.
int Placement(CLoader& loader, const SLoaderCall& call, bool write)
{
    if (call.libraries == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    std::vector<SLibraryNeed> needs;
    if (!Needs(*call.libraries, needs))
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    if (const int result = BuildDescriptor(loader, call, transfer))
        return result;
    const SDescCible& target = loader.State().controllerTarget;
    std::vector<uint16_t> table;
    const auto readTable = [&]
    { return ReadControllerLibraryTable(transfer, target, kLoaderDataAttempts, table); };
    // The check runs the table read inside a session; the write calls the same read directly on
    // the transfer.
    if (!write)
    {
        CLoaderSession session(transfer, kLoaderWordAttempts);
        if (const int result = session.Run(readTable))
            return result;
    }
    else if (const int result = readTable())
    {
        return result;
    }
    const SLibraryPlacement placement = PlaceLibraries(table, needs);
    for (std::size_t i = 0; i < needs.size(); ++i)
        call.libraries->entries[i].missing = placement.missing[i];
    // The missing flags are already in the caller's list here, so they are reported even when the
    // write stops. No slot has been touched yet.
    if (placement.result == CHARGEUR_METIER_MANQUANT || !write)
        return placement.result;
    // Freeing comes before the writes: done afterwards, it would set back to 0 the entry of a new
    // library placed in one of these slots.
    for (const int slot : placement.toFree)
    {
        if (const int result = SendSlotWord(transfer, target, static_cast<uint8_t>(slot), 1))
            return result;
        if (const int result = WriteEntry(transfer, target, slot, kFree))
            return result;
    }
    for (const SLibraryPlacement::SPlace& place : placement.places)
    {
        const SBinaireMetier& library = call.libraries->entries[place.index];
        if (const int result = SendSlotWord(transfer, target, static_cast<uint8_t>(place.first),
                                            static_cast<uint8_t>(place.count)))
            return result;
        // The buffer covers whole records and zeros fill the tail: 600 bytes in 3 slots make 768,
        // the last 168 of them 0. The copy needs place.count * 256 to be no less than the
        // library's length.
        std::vector<uint8_t> records(static_cast<std::size_t>(place.count) * kRecordSize, 0);
        std::memcpy(records.data(), library.binary, library.length);
        if (const int result = transfer.ControllerWrite(
                kRecords + static_cast<uint32_t>(place.first) * kRecordSize,
                static_cast<int>(records.size()), records.data(), kLoaderDataAttempts, target))
            return result;
        // The number enters the table only after the records are written, so a failed record write
        // returns before the table names this library. For slots 4 to 6 the number goes in entry 4
        // and 0xFFFF in 5 and 6.
        if (const int result = WriteEntry(transfer, target, place.first, library.number))
            return result;
        for (int k = 1; k < place.count; ++k)
            if (const int result = WriteEntry(transfer, target, place.first + k, kFollowing))
                return result;
    }
    return CHARGEUR_OK;
}

int CompareLibraries(CLoader& loader, const SLoaderCall& call)
{
    return Placement(loader, call, false);
}

int WriteLibraries(CLoader& loader, const SLoaderCall& call)
{
    return Placement(loader, call, true);
}

/// Frees `count` slots from `first`: the command word, then every entry. An entry that cannot
/// be written does not stop the others, so that as many slots as possible are freed, and its
/// failure is the result: a later entry's success must not pass it off as done.
int FreeSlots(CLoaderTransfer& transfer, const SDescCible& target, int first, int count)
{
    if (const int result = SendSlotWord(transfer, target, static_cast<uint8_t>(first),
                                        static_cast<uint8_t>(count)))
        return result;
    int result = CHARGEUR_OK;
    for (int s = first; s < first + count; ++s)
    {
        const int written = WriteEntry(transfer, target, s, kFree);
        // Only the first failure is kept when several entries fail.
        if (result == CHARGEUR_OK)
            result = written;
    }
    return result;
}

int EraseLibraries(CLoader& loader, const SLoaderCall& call)
{
    CLoaderTransfer transfer = TransferOf(call);
    if (const int result = BuildDescriptor(loader, call, transfer))
        return result;
    const SDescCible& target = loader.State().controllerTarget;
    // The whole range is freed without reading the table, so the result does not depend on what
    // the entries hold.
    return FreeSlots(transfer, target, 0, target.slotCount);
}

int ReadRawTable(CLoader& loader, const SLoaderCall& call)
{
    if (call.buffer == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    if (const int result = BuildDescriptor(loader, call, transfer))
        return result;
    const SDescCible& target = loader.State().controllerTarget;
    CLoaderSession session(transfer, kLoaderWordAttempts);
    return session.Run(
        [&]
        {
            // The buffer needs room for 2 bytes per slot, 128 bytes for 64 slots, and gets the
            // entries in the controller's own byte order.
            return transfer.ControllerRead(kCtrlLibraryTable, 2 * target.slotCount, call.buffer,
                                           kLoaderDataAttempts);
        });
}

int RemoveLibrary(CLoader& loader, const SLoaderCall& call)
{
    if (call.buffer == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    if (const int result = BuildDescriptor(loader, call, transfer))
        return result;
    const SDescCible& target = loader.State().controllerTarget;
    std::vector<uint16_t> table;
    if (const int result = ReadControllerLibraryTable(transfer, target, kLoaderDataAttempts, table))
        return result;
    // The caller passes the first slot in buffer[0] and the number of slots in buffer[1].
    const int first = call.buffer[0];
    const int count = call.buffer[1];
    // The order of the tests matters: with a count of at least 1, first + count within the table
    // also proves that table[first] exists. For first 2 and count 3, entry 2 must hold a library
    // number and entries 3 and 4 must be 0xFFFF. A refused request writes nothing.
    if (count == 0 || first + count > static_cast<int>(table.size()) || table[first] == kFree ||
        table[first] == kFollowing)
        return CHARGEUR_ERR_CONVERSION;
    for (int s = first + 1; s < first + count; ++s)
        if (table[s] != kFollowing)
            return CHARGEUR_ERR_CONVERSION;
    return FreeSlots(transfer, target, first, count);
}

} // namespace

void RegisterLibraryCommands(CLoaderCommandTable& table)
{
    constexpr LoaderColumn kController = LoaderColumn::Controller;
    table.SetHandler(kController, CHARGEUR_LIT_METIERS, ReadLibraries);
    table.SetHandler(kController, CHARGEUR_COMPARE_METIERS, CompareLibraries);
    table.SetHandler(kController, CHARGEUR_ECRIT_METIERS, WriteLibraries);
    table.SetHandler(kController, CHARGEUR_EFFACE_METIERS, EraseLibraries);
    table.SetHandler(kController, CHARGEUR_LIT_LISTE_METIERS, ReadRawTable);
    table.SetHandler(kController, CHARGEUR_RETIRE_METIERS, RemoveLibrary);
}

// The loader's commands on the controller and its module with every reply of the line taken
// from the input: the identity the controller's memory map is built from (the bases of the
// output word, internal word and setpoint areas), the library table and the libraries' records,
// the state and status bytes, the live values; and the firmware whose image gives its own flash
// address. Whatever the replies, a command ends, every write stays within the 32-bit space in
// chunks the link carries, a firmware goes inside the flash, and the libraries found lie in the
// controller's slots.

#include "FuzzSupport.h"
#include "libs/loader/CLoader.h"
#include "libs/loader/LoaderAddresses.h"
#include "shared/ModLogEntries.h"
#include "shared/SFirmware.h"
#include "shared/SListeMetiers.h"
#include "shared/SModeleControleur.h"
#include "shared/SModifsCible.h"
#include "shared/SValeursCible.h"

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace
{

/// The replies to the loader's reads, in the order it asks for them; a read past their end gets
/// no answer. Every write is acknowledged.
FuzzBytes g_replies(nullptr, 0);

constexpr uint32_t kFlashFirst = 0x80000000;
constexpr uint32_t kFlashEnd = 0x81000000;
/// The most bytes one request carries: a page of the paged area.
constexpr int kLargestRequest = 128;

struct SCommand
{
    int target;
    int command;
};

constexpr std::array<SCommand, 13> kCommands = {{
    {CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_LIT_IDENTITE},
    {CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_LIT_METIERS},
    {CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_COMPARE_METIERS},
    {CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_ECRIT_METIERS},
    {CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_EFFACE_METIERS},
    {CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_LIT_LISTE_METIERS},
    {CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_RETIRE_METIERS},
    {CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_LIT_PARAMETRES},
    {CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_ECRIT_PARAMETRES},
    {CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_LIT_VALEURS_SEULES},
    {CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_ECRIT_FIRMWARE},
    {CHARGEUR_CIBLE_MODULE, CHARGEUR_ECRIT_FIRMWARE},
    {CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_LIT_IDENTITE_SESSION},
}};

void* ProgramHandle()
{
    static void* const handle = dlopen(nullptr, RTLD_NOW);
    return handle;
}

/// The records a call points at, made once: they are large.
struct SRecords
{
    SModeleControleur model{};
    SListeMetiers libraries{};
    SListeMetiersCible found{};
    SFirmware firmware{};
    SFirmware moduleFirmware{};
    SValeursCible values{};
    SModifsCible changes{};
    /// As large as the most a command writes into it: the raw library table of 255 slots.
    std::array<uint8_t, 2 * 255> buffer{};
    std::array<uint8_t, 128> header{};
};

SRecords& Records()
{
    static SRecords* const records = new SRecords();
    return *records;
}

/// The loader of the run, made once as the loaded library makes it (its last read program alone
/// is large). Before each input it forgets what a call keeps: the memory map, the access, the
/// monitoring and its lists, the forcings, the module areas and the screen; the last read
/// program, which only the program commands fill and none runs here, stays empty.
CLoader& Loader()
{
    static CLoader* const loader = new CLoader();
    SLoaderState& state = loader->State();
    state.controllerTarget = {};
    state.hasControllerTarget = false;
    state.accessGranted = false;
    state.monitoring = false;
    state.lastModuleAreas.clear();
    state.bitList.clear();
    state.wordList.clear();
    state.forcings.clear();
    state.lastScreen = {};
    state.hasLastScreen = false;
    state.runIndicator = 0;
    if (state.lastRead.params->count != 0)
        std::abort();
    return *loader;
}

/// A firmware image from the input: mostly of a size a run can write, now and then any size.
void FillFirmware(FuzzBytes& input, SFirmware& firmware)
{
    const uint8_t shape = input.U8();
    firmware.byteCount = (shape & 0x80) != 0 ? input.U32() : input.U16() % 2048u;
    const std::string_view head = input.Text(16);
    std::memset(firmware.data, 0, 2048);
    std::memcpy(firmware.data, head.data(), head.size());
}

} // namespace

extern "C"
{
    int J9DC47_COMM(int /*slave*/, int command, SVersionDll*, SLienComm*, int /*timeoutMs*/,
                    int /*attempts*/, int byteCount, uint32_t address, uint8_t* data)
    {
        if (command == COMM_OUVRE || command == COMM_FERME)
            return COMM_OK;
        if (command != COMM_LIT && command != COMM_ECRIT)
            return COMM_ECHEC;
        if (byteCount <= 0 || byteCount > kLargestRequest || data == nullptr ||
            address > UINT32_MAX - static_cast<uint32_t>(byteCount) + 1)
            std::abort();
        if (command == COMM_ECRIT)
        {
            if ((address & kFlashFirst) != 0 &&
                address + static_cast<uint32_t>(byteCount) > kFlashEnd)
                std::abort();
            return COMM_OK;
        }
        if (g_replies.Empty())
            return COMM_ECHEC;
        for (int i = 0; i < byteCount; ++i)
            data[i] = g_replies.U8();
        return COMM_OK;
    }

    int J9DC41_MODELE_LOGIQUE(int, SVersionDll*, const uint16_t*, SModeleLogique*)
    {
        return MODLOG_ERR_LOGIQUE_INCONNU;
    }

    int J9DC41_MODELE_X(int, SVersionDll*, const uint8_t*, const uint8_t*, SModeleExtension*)
    {
        return MODLOG_ERR_EXTENSION_INCONNUE;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    const SCommand command = kCommands[input.U8() % kCommands.size()];
    SRecords& records = Records();

    SModeleControleur& model = records.model;
    model.littleEndian = input.U8() & 1;
    model.librarySlotCount = input.U8();
    model.parameters = {static_cast<int32_t>(input.U16() % 2048), 2};
    model.bitOutputs = {64, 2};
    model.byteOutputs = {128, 2};
    model.bitVariables = {256, 2};
    model.byteVariables = {512, 2};
    model.programSize = 0x1000;
    model.initProgramSize = 0x1800;

    SListeMetiers& libraries = records.libraries;
    libraries.count = static_cast<uint8_t>(input.U8() % 5);
    for (int i = 0; i < libraries.count; ++i)
    {
        libraries.entries[i].number = input.U16();
        libraries.entries[i].length = static_cast<uint16_t>(input.U16() % 1024);
        libraries.entries[i].missing = 0;
    }
    FillFirmware(input, records.firmware);
    FillFirmware(input, records.moduleFirmware);
    std::memset(&records.found, 0, sizeof records.found);
    std::memset(&records.changes, 0, sizeof records.changes);
    records.buffer.fill(0);

    SLienComm link{};
    SLoaderCall call;
    call.target = command.target;
    call.command = command.command;
    call.buffer = records.buffer.data();
    call.libraries = &libraries;
    call.targetLibraries = &records.found;
    call.firmware = &records.firmware;
    call.moduleFirmware = &records.moduleFirmware;
    call.values = &records.values;
    call.changes = &records.changes;
    call.header = records.header.data();
    call.link = &link;
    call.controller = &model;
    call.modLogModule = ProgramHandle();
    call.commModule = ProgramHandle();

    const std::string_view replies = input.Rest();
    g_replies = FuzzBytes(reinterpret_cast<const uint8_t*>(replies.data()), replies.size());
    const int result = Loader().Execute(call);

    if (command.command == CHARGEUR_LIT_METIERS && result == CHARGEUR_OK)
    {
        const SListeMetiersCible& found = records.found;
        if (found.count > model.librarySlotCount)
            std::abort();
        for (int i = 0; i < found.count; ++i)
            if (found.entries[i].slotCount == 0 ||
                found.entries[i].firstSlot + found.entries[i].slotCount > model.librarySlotCount)
                std::abort();
    }
    return 0;
}

/*
 * Carries out the communication module's commands: reading, comparing, writing and erasing its
 * configuration, run and stop, the device block and the firmware download. The configuration lies
 * in three areas, of which area 3 holds the header with the valid byte. ReadConfiguration keeps
 * areas 2 and 1 in loader.State().lastModuleAreas, which the comparisons use. Actions are two-byte
 * words written to 0xFF00, and the commands that change stored data send them in a set order
 * around the area writes.
 */
#include "libs/loader/LoaderModuleCommands.h"

#include "libs/loader/CLoader.h"
#include "libs/loader/FirmwareImage.h"
#include "libs/loader/LoaderAddresses.h"
#include "libs/loader/LoaderControllerSteps.h"
#include "libs/loader/ModuleImage.h"
#include "libs/loader/TargetBytes.h"
#include "shared/SFirmware.h"
#include "shared/SProgImage.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace
{

constexpr uint32_t kArea1 = 0x0000;
constexpr uint32_t kArea2 = 0xB000;
constexpr uint32_t kArea3 = 0xC000;
constexpr uint32_t kDeviceBlock = 0xD000;
constexpr int kDeviceBlockBytes = 256;
// Only this much of the 256-byte device block is exchanged with the caller; the last 19 bytes are
// not passed on.
constexpr int kDeviceBlockUsed = 237;
constexpr uint32_t kCommand = 0xFF00;
// Set means stopped, the opposite sense to the controller's state word, where a set bit 0 means
// running.
constexpr uint16_t kStoppedBit = 0x100;
constexpr int kValidByte = 255;
constexpr int kChecksumByte = 230;
constexpr int kProgramChecksumByte = 252;

// Sends a word whose second byte is 0. The words that begin with 52 go through CommandWithSecond,
// as their second byte tells them apart.
int Command(CLoaderTransfer& transfer, uint8_t first, int attempts)
{
    const std::array<uint8_t, 2> bytes{first, 0};
    return transfer.ModuleWrite(kCommand, 2, bytes.data(), attempts);
}

int CommandWithSecond(CLoaderTransfer& transfer, uint8_t second)
{
    const std::array<uint8_t, 2> bytes{52, second};
    return transfer.ModuleWrite(kCommand, 2, bytes.data(), kLoaderWordAttempts);
}

/// Reads the state word; 12 when the module runs (its stopped bit clear).
int RefuseRunning(CLoaderTransfer& transfer)
{
    std::array<uint8_t, 2> word{};
    if (const int result =
            transfer.ModuleRead(kModuleStateWord, 2, word.data(), kLoaderWordAttempts))
        return result;
    // The word is read low byte first, so the bytes 0, 1 give 0x100 and the module counts as
    // stopped, while 1, 0 give 1 and it counts as running.
    const uint16_t value = static_cast<uint16_t>(GetTargetValue(word.data(), 2, true));
    return (value & kStoppedBit) != 0 ? CHARGEUR_OK : CHARGEUR_ERR_INTERDIT;
}

/// Reads the three areas into `image` and keeps areas 2 and 1 as the last read.
int ReadConfiguration(CLoader& loader, const SLoaderCall& call, SImageModuleComm& image)
{
    CLoaderTransfer transfer = TransferOf(call);
    // One count serves the three reads, so progress climbs towards the image's full size instead
    // of starting again for each area.
    int done = 0;
    const SLoaderProgress progress{static_cast<int>(sizeof image.bytes), &done};
    ModuleHeader header{};
    if (const int result = transfer.ModuleRead(kArea3, kModuleArea3Bytes, header.data(),
                                               kLoaderDataAttempts, progress))
        return result;
    if (const int result =
            transfer.ModuleRead(kArea2, kModuleArea2Bytes, image.bytes + kModuleArea2Offset,
                                kLoaderDataAttempts, progress))
        return result;
    if (const int result =
            transfer.ModuleRead(kArea1, kModuleArea1Bytes, image.bytes + kModuleArea1Offset,
                                kLoaderDataAttempts, progress))
        return result;
    // The header enters the image, and the last read is replaced, only once all three reads have
    // succeeded. Areas 2 and 1 are read straight into the image, so a failure can leave it partly
    // changed while lastModuleAreas still holds the earlier read.
    PutModuleHeader(header, image);
    loader.State().lastModuleAreas.assign(image.bytes + kModuleArea2Offset,
                                          image.bytes + sizeof image.bytes);
    return CHARGEUR_OK;
}

// Compares from kModuleArea2Offset to the end, so a difference in the bytes before it does not
// count. The length is tested first because std::equal takes as many bytes from the image as
// `last` holds; an empty `last` gives CHARGEUR_MODULE_DIFFERENT.
int CompareWithLast(CLoader& loader, const SImageModuleComm& image)
{
    const std::vector<uint8_t>& last = loader.State().lastModuleAreas;
    const bool same = last.size() == sizeof image.bytes - kModuleArea2Offset &&
                      std::equal(last.begin(), last.end(), image.bytes + kModuleArea2Offset);
    return same ? CHARGEUR_MODULE_IDENTIQUE : CHARGEUR_MODULE_DIFFERENT;
}

int Compare(CLoader& loader, const SLoaderCall& call)
{
    if (call.moduleImage == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    // The module is read into a separate image, so the caller's is left alone. The comparison then
    // uses lastModuleAreas, just refreshed by that read, which is also what a later CompareLast
    // will compare with.
    auto read = std::make_unique<SImageModuleComm>();
    if (const int result = ReadConfiguration(loader, call, *read))
        return result;
    return CompareWithLast(loader, *call.moduleImage);
}

int ReadBack(CLoader& loader, const SLoaderCall& call)
{
    if (call.moduleImage == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    return ReadConfiguration(loader, call, *call.moduleImage);
}

// Sends nothing to the module: the caller's image is held against the areas kept by the last
// successful ReadConfiguration.
int CompareLast(CLoader& loader, const SLoaderCall& call)
{
    if (call.moduleImage == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    return CompareWithLast(loader, *call.moduleImage);
}

/// Marks the configuration erased, refused while the module runs: area 3 read, byte 221
/// cleared and 222 set (for a firmware download the valid byte 255 cleared too), written back
/// between the erase words [52, 4] and [52, 3], [52, 7].
int EraseConfiguration(CLoaderTransfer& transfer, bool forFirmware)
{
    // Checked before the first erase word, so a running module receives no write.
    if (const int result = RefuseRunning(transfer))
        return result;
    if (const int result = CommandWithSecond(transfer, 4))
        return result;
    ModuleHeader header{};
    if (const int result =
            transfer.ModuleRead(kArea3, kModuleArea3Bytes, header.data(), kLoaderDataAttempts))
        return result;
    // The area is written back whole, which is why it was read first: the bytes not set here keep
    // their values.
    header[221] = 0;
    header[222] = 1;
    if (forFirmware)
        header[kValidByte] = 0;
    if (const int result =
            transfer.ModuleWrite(kArea3, kModuleArea3Bytes, header.data(), kLoaderDataAttempts))
        return result;
    if (const int result = CommandWithSecond(transfer, 3))
        return result;
    return CommandWithSecond(transfer, 7);
}

// Writes the configuration in steps: status and state checks, erase words, header marked invalid,
// areas 2 and 1, valid header, then the word 58. If it breaks off between the two header writes,
// the module is left with a header whose valid byte is 0.
int Write(CLoader&, const SLoaderCall& call)
{
    if (call.moduleImage == nullptr || call.image == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    uint8_t status = 0;
    if (const int result = transfer.ModuleRead(kModuleStatus, 1, &status, kLoaderWordAttempts))
        return result;
    if (status == kStatusNoCode)
        return CHARGEUR_ERR_PAS_DE_CODE;
    // The status is handed over before the running check, so the caller has it even when the write
    // is then refused.
    if (call.buffer != nullptr)
        call.buffer[0] = status;
    if (const int result = RefuseRunning(transfer))
        return result;
    for (const uint8_t second : {4, 3, 7})
        if (const int result = CommandWithSecond(transfer, second))
            return result;
    SImageModuleComm& image = *call.moduleImage;
    const uint8_t* program = reinterpret_cast<const uint8_t*>(&call.image->header);
    // Bytes 252 to 255 of the program's header go to bytes 230 to 233 of the image. This copy and
    // the valid mark change the caller's own image, and both must come before ModuleHeaderOf
    // builds the header from it.
    std::copy(program + kProgramChecksumByte, program + kProgramChecksumByte + 4,
              image.bytes + kChecksumByte);
    image.bytes[kValidByte] = kProgHeaderValidMark;
    ModuleHeader header = ModuleHeaderOf(image);
    // The header goes first marked invalid, and valid once the areas under it are written.
    ModuleHeader invalid = header;
    invalid[kValidByte] = 0;
    if (const int result =
            transfer.ModuleWrite(kArea3, kModuleArea3Bytes, invalid.data(), kLoaderDataAttempts))
        return result;
    // Counting starts after the invalid header has gone out, so the header adds to the progress
    // once, with its final write.
    int done = 0;
    const SLoaderProgress progress{static_cast<int>(sizeof image.bytes), &done};
    if (const int result =
            transfer.ModuleWrite(kArea2, kModuleArea2Bytes, image.bytes + kModuleArea2Offset,
                                 kLoaderDataAttempts, progress))
        return result;
    if (const int result =
            transfer.ModuleWrite(kArea1, kModuleArea1Bytes, image.bytes + kModuleArea1Offset,
                                 kLoaderDataAttempts, progress))
        return result;
    if (const int result = transfer.ModuleWrite(kArea3, kModuleArea3Bytes, header.data(),
                                                kLoaderDataAttempts, progress))
        return result;
    return Command(transfer, 58, kLoaderWordAttempts);
}

int Erase(CLoader&, const SLoaderCall& call)
{
    CLoaderTransfer transfer = TransferOf(call);
    return EraseConfiguration(transfer, false);
}

int HeaderRead(CLoader&, const SLoaderCall& call)
{
    if (call.moduleImage == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    ModuleHeader header{};
    if (const int result =
            transfer.ModuleRead(kArea3, kModuleArea3Bytes, header.data(), kLoaderDataAttempts))
        return result;
    // Only the header is read, so lastModuleAreas is not replaced and CompareLast still refers to
    // the last full read.
    PutModuleHeader(header, *call.moduleImage);
    return CHARGEUR_OK;
}

// Here call.link is also the destination: the block's first 237 bytes land at the start of the
// structure it points to. They are copied only after a successful read, so a failed one does not
// overwrite it.
int ReadDeviceBlock(CLoader&, const SLoaderCall& call)
{
    if (call.link == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    std::array<uint8_t, kDeviceBlockBytes> block{};
    if (const int result =
            transfer.ModuleRead(kDeviceBlock, kDeviceBlockBytes, block.data(), kLoaderWordAttempts))
        return result;
    std::memcpy(call.link, block.data(), kDeviceBlockUsed);
    return CHARGEUR_OK;
}

// Takes the block's first 237 bytes from the start of the structure at call.link. The module must
// be stopped, and the word [52, 5] goes out before the block.
int WriteDeviceBlock(CLoader&, const SLoaderCall& call)
{
    if (call.link == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    if (const int result = RefuseRunning(transfer))
        return result;
    if (const int result = CommandWithSecond(transfer, 5))
        return result;
    // Zero-filled, so that bytes 237 to 255, which the caller does not supply, are sent as 0.
    std::array<uint8_t, kDeviceBlockBytes> block{};
    std::memcpy(block.data(), call.link, kDeviceBlockUsed);
    return transfer.ModuleWrite(kDeviceBlock, kDeviceBlockBytes, block.data(), kLoaderDataAttempts);
}

/// Run with initialisation (55), run (56) or stop (57): one attempt when the link asks for a
/// quick one.
template <uint8_t kCommand> int RunStateCommand(CLoader&, const SLoaderCall& call)
{
    CLoaderTransfer transfer = TransferOf(call);
    // Only the value 1 asks for a single attempt; a null link or another value gives the usual
    // two. Inside this template kCommand is the command byte and hides the address constant of the
    // same name.
    const int attempts =
        call.link != nullptr && call.link->oneAttempt == 1 ? 1 : kLoaderWordAttempts;
    return Command(transfer, kCommand, attempts);
}

/// Sends the escape sequence, opening the port for slave 2 unless the link is held.
int Escape(const SLoaderCall& call)
{
    if (call.link == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    // A held link is neither opened nor closed here, so it stays open for its holder. Otherwise
    // the function opens the port itself and has to close it again.
    const bool held = call.link->keepOpenMark != 0;
    if (!held)
    {
        const int opened = call.comm(kCommSlaveModule, COMM_OUVRE, nullptr, call.link,
                                     CLoaderTransfer::kRequestTimeoutMs, 2, 0, 0, nullptr);
        // A port that cannot be opened has its own code; other failures to open are reported as no
        // answer.
        if (opened == COMM_ERR_PORT)
            return CHARGEUR_ERR_PORT;
        if (opened != COMM_OK)
            return CHARGEUR_ERR_PAS_DE_REPONSE;
    }
    call.comm(kCommSlaveModule, COMM_ECHAPPEMENT, nullptr, call.link,
              CLoaderTransfer::kRequestTimeoutMs, 1, 0, 0, nullptr);
    // The test of `held` comes first, so that the close is sent only for a port opened above.
    if (!held &&
        call.comm(kCommSlaveModule, COMM_FERME, nullptr, call.link, 0, 0, 0, 0, nullptr) != COMM_OK)
        return CHARGEUR_ERR_PAS_DE_REPONSE;
    return CHARGEUR_OK;
}

int EscapeCommand(CLoader&, const SLoaderCall& call)
{
    return Escape(call);
}

// Downloads the firmware in a set order: configuration erased, word 53, escape sequence, data,
// word 54. A failure at one step returns its code and the later steps are not sent.
int WriteFirmware(CLoader&, const SLoaderCall& call)
{
    const SFirmware* firmware = call.moduleFirmware;
    uint32_t flash = 0;
    // Besides giving the flash address, this check must refuse a null firmware, since the pointer
    // is used below without another test.
    if (!FirmwareWriteAddress(firmware, flash))
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    uint8_t status = 0;
    if (const int result = transfer.ModuleRead(kModuleStatus, 1, &status, kLoaderWordAttempts))
        return result;
    // With kStatusNoCode the erase is skipped, and with it the check that the module is stopped.
    // In other states a running module ends the download here, before the word 53.
    if (status != kStatusNoCode)
    {
        if (const int result = EraseConfiguration(transfer, true))
            return result;
    }
    // The start and end commands are part of the download: their failure is the download's.
    if (const int result = Command(transfer, 53, kLoaderWordAttempts))
        return result;
    if (const int result = Escape(call))
        return result;
    int done = 0;
    const SLoaderProgress progress{static_cast<int>(firmware->byteCount), &done};
    if (const int result = transfer.ModuleWrite(flash, static_cast<int>(firmware->byteCount),
                                                firmware->data, kLoaderDataAttempts, progress))
        return result;
    return Command(transfer, 54, kLoaderWordAttempts);
}

/// A service command (51, 59, 60) sent once: whether the module answers it or not, it is done.
template <uint8_t kCommand> int ServiceCommand(CLoader&, const SLoaderCall& call)
{
    CLoaderTransfer transfer = TransferOf(call);
    Command(transfer, kCommand, 1);
    return CHARGEUR_OK;
}

// Sends the same word 58 that ends a configuration write, with the usual two attempts, and returns
// its result, unlike the service commands.
int ClearFault(CLoader&, const SLoaderCall& call)
{
    CLoaderTransfer transfer = TransferOf(call);
    return Command(transfer, 58, kLoaderWordAttempts);
}

} // namespace

// The handlers go into the Module column of the table. Each template argument is the command byte
// to send and makes a separate function, so the run, stop and service commands need no parameter
// in the call to tell them apart.
void RegisterModuleCommands(CLoaderCommandTable& table)
{
    constexpr LoaderColumn kModule = LoaderColumn::Module;
    table.SetHandler(kModule, CHARGEUR_COMPARE_PROGRAMME, Compare);
    table.SetHandler(kModule, CHARGEUR_LIT_PROGRAMME, ReadBack);
    table.SetHandler(kModule, CHARGEUR_COMPARE_DERNIERE_LECTURE, CompareLast);
    table.SetHandler(kModule, CHARGEUR_EFFACE_PROGRAMME, Erase);
    table.SetHandler(kModule, CHARGEUR_ECRIT_PROGRAMME, Write);
    table.SetHandler(kModule, CHARGEUR_ECRIT_FIRMWARE, WriteFirmware);
    table.SetHandler(kModule, CHARGEUR_MARCHE_INIT, RunStateCommand<55>);
    table.SetHandler(kModule, CHARGEUR_MARCHE, RunStateCommand<56>);
    table.SetHandler(kModule, CHARGEUR_ARRET, RunStateCommand<57>);
    table.SetHandler(kModule, CHARGEUR_LIT_CONFIG_MODULE, ReadDeviceBlock);
    table.SetHandler(kModule, CHARGEUR_ECRIT_CONFIG_MODULE, WriteDeviceBlock);
    table.SetHandler(kModule, CHARGEUR_LIT_ENTETE, HeaderRead);
    table.SetHandler(kModule, CHARGEUR_MODULE_ECHAPPEMENT, EscapeCommand);
    table.SetHandler(kModule, CHARGEUR_MODULE_COMMANDE_51, ServiceCommand<51>);
    table.SetHandler(kModule, CHARGEUR_MODULE_EFFACE_DEFAUT, ClearFault);
    table.SetHandler(kModule, CHARGEUR_MODULE_COMMANDE_59, ServiceCommand<59>);
    table.SetHandler(kModule, CHARGEUR_MODULE_COMMANDE_60, ServiceCommand<60>);
}

/*
 * Gives the controller commands their common steps: building the descriptor, checking the state,
 * sending command words, reading a program area and blanking the program. The caller makes one
 * CLoaderTransfer from the call and passes it from step to step. BuildDescriptor comes before the
 * steps that take an SDescCible, because it supplies the sizes and byte order they use. Steps
 * return CHARGEUR_OK or a loader code, and a failed transfer ends the step at once.
 */
#include "libs/loader/LoaderControllerSteps.h"

#include "libs/loader/CLoader.h"
#include "libs/loader/CLoaderSession.h"
#include "libs/loader/LoaderAddresses.h"
#include "libs/loader/ProgramCode.h"
#include "libs/loader/ProgramHeader.h"
#include "libs/loader/TargetBytes.h"

#include <array>

CLoaderTransfer TransferOf(const SLoaderCall& call)
{
    return CLoaderTransfer(call.link, call.commModule, call.progress);
}

// The descriptor goes into the loader's state, where command handlers pick it up as
// State().controllerTarget. It is therefore valid for use only after this has returned
// CHARGEUR_OK.
int BuildDescriptor(CLoader& loader, const SLoaderCall& call, CLoaderTransfer& transfer)
{
    if (call.controller == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderSession session(transfer, kLoaderWordAttempts);
    return session.BuildControllerTarget(*call.controller, loader.State());
}

int RefuseRunningController(const SLoaderCall& call, CLoaderTransfer& transfer)
{
    if (call.controller == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    std::array<uint8_t, 2> word{};
    if (const int result =
            transfer.ControllerRead(kCtrlStateWord, 2, word.data(), kLoaderWordAttempts))
        return result;
    // The low byte comes first on a little-endian model and second otherwise. The bytes 1, 0 thus
    // mean running on a little-endian controller, but not on a big-endian one, where the low byte
    // is 0.
    const uint8_t low = call.controller->littleEndian != 0 ? word[0] : word[1];
    return (low & 1) != 0 ? CHARGEUR_ERR_INTERDIT : CHARGEUR_OK;
}

int SendCommandWords(CLoaderTransfer& transfer,
                     std::initializer_list<std::pair<uint8_t, uint8_t>> words)
{
    for (const auto& [first, second] : words)
        if (const int result = transfer.ControllerCommandWord(first, second, kLoaderWordAttempts))
            return result;
    return CHARGEUR_OK;
}

int SendSlotWord(CLoaderTransfer& transfer, const SDescCible& target, uint8_t first, uint8_t count)
{
    // Three bytes do not fit ControllerCommandWord, which takes two, so the word is written
    // directly to the command address. Slot 5 alone goes out as 16, 5, 1.
    const std::array<uint8_t, 3> word{16, first, count};
    return transfer.ControllerWrite(kCtrlCommandWord, 3, word.data(), kLoaderWordAttempts, target);
}

int AreaSize(const SDescCible& target, int zone)
{
    // The zone is used as an index unchecked, so callers must pass one that the descriptor has.
    return target.zones[zone].count;
}

int ReadProgramArea(CLoaderTransfer& transfer, const SDescCible& target, uint32_t address, int zone,
                    std::span<const uint16_t> table, const LayoutModelLookup& models,
                    SLoaderProgress progress, std::span<uint32_t> slots)
{
    const int size = AreaSize(target, zone);
    std::vector<uint8_t> code(static_cast<std::size_t>(size));
    if (const int result =
            transfer.ControllerRead(address, size, code.data(), kLoaderDataAttempts, progress))
        return result;
    return DecodeProgramCode(code, target, table, models, slots);
}

namespace
{

/// Marks the header read from the controller as blank (no password, factor 1) and writes it
/// back. The erase also clears the module flag and sets the word at 229 and leaves byte 255
/// as read; the firmware download clears byte 255 instead (no valid program).
int BlankControllerHeader(CLoaderTransfer& transfer, const SDescCible& target, bool forErase)
{
    // The header is read whole, changed in a few bytes and written whole, so the bytes not named
    // below keep their values.
    std::array<uint8_t, kControllerHeaderSize> header{};
    if (const int result = transfer.ControllerRead(kCtrlHeader, kControllerHeaderSize,
                                                   header.data(), kLoaderDataAttempts))
        return result;
    const bool little = target.byteOrder != 0;
    header[204] = 0;
    header[205] = 0;
    header[206] = 0;
    header[211] = 0;
    header[213] = 2;
    // The factor takes bytes 209 and 210 in the controller's order: 1, 0 when little-endian, 0, 1
    // otherwise.
    PutTargetValue(&header[209], 1, 2, little);
    if (forErase)
    {
        header[207] = 0;
        PutTargetValue(&header[229], 0xF00F, 2, little);
    }
    else
    {
        header[255] = 0;
    }
    return transfer.ControllerWrite(kCtrlHeader, kControllerHeaderSize, header.data(),
                                    kLoaderDataAttempts, target);
}

/// Sets the wrong-password count at 0x7A00 back to 0 when it is not 0.
int ResetWrongPasswordCount(CLoaderTransfer& transfer, const SDescCible& target)
{
    uint8_t count = 0;
    if (const int result =
            transfer.ControllerRead(kCtrlWrongPasswordCount, 1, &count, kLoaderWordAttempts))
        return result;
    const uint8_t zero = 0;
    return count == 0 ? CHARGEUR_OK
                      : transfer.ControllerWrite(kCtrlWrongPasswordCount, 1, &zero,
                                                 kLoaderWordAttempts, target);
}

} // namespace

// The order is fixed: the header is rewritten between the word [5, 3] and the three closing words.
// A failure part way returns at once and does not undo the steps already done.
int BlankProgram(CLoaderTransfer& transfer, const SDescCible& target, bool forErase)
{
    if (const int result = SendCommandWords(transfer, {{kWordProgramArea, 3}}))
        return result;
    if (const int result = BlankControllerHeader(transfer, target, forErase))
        return result;
    if (const int result = SendCommandWords(
            transfer, {{kWordProgramArea, 2}, {kWordProgramArea, 1}, {kWordProgramArea, 5}}))
        return result;
    return ResetWrongPasswordCount(transfer, target);
}

/*
 * Handles the controller's program commands: password state and entry, program read, compare,
 * write and erase, header read and image check. A password command grants access in the loader
 * state, and the next read, compare or write takes that grant, so each of these needs a password
 * command before it. Reads decode the controller's three areas into the last read program, from
 * which the compare and the read-back answer. A write converts everything first, then sends an
 * unmarked header, the areas and finally the marked header.
 */
#include "libs/loader/LoaderProgramCommands.h"

#include "libs/loader/CLoader.h"
#include "libs/loader/CLoaderSession.h"
#include "libs/loader/ControllerLibraryTable.h"
#include "libs/loader/LoaderAddresses.h"
#include "libs/loader/LoaderControllerSteps.h"
#include "libs/loader/ParameterArea.h"
#include "libs/loader/ParameterTableRebuild.h"
#include "libs/loader/ProgramChecksum.h"
#include "libs/loader/ProgramCode.h"
#include "libs/loader/ProgramHeader.h"
#include "libs/loader/TargetBytes.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace
{

constexpr uint32_t kWrongPasswordCount = kCtrlWrongPasswordCount;
constexpr uint32_t kPasswordLock = 0x7A01;
constexpr uint32_t kPasswordBlock = 0x28C0;
constexpr int kPasswordBlockSize = 64;
// The password's two bytes are 13 and 14 of the block, so the value starts at 0x28C0 + 13 = 0x28CD
// on the controller.
constexpr int kPasswordOffset = 13;
constexpr uint8_t kLockedCount = 5;
constexpr uint8_t kLockMark = 61;
constexpr uint16_t kLastPassword = 9999;
// Index of the valid mark in the controller's header; in the image's bytes the same mark is one
// place further, at 256, so the two constants are not interchangeable.
constexpr int kHeaderValidByte = 255;
constexpr int kImageValidByte = 256;
constexpr uint8_t kWordAfterErase = 13;

using Header = std::array<uint8_t, kControllerHeaderSize>;

// Gives byte access counted from the start of the header, as the valid mark's index and the raw
// header copy need.
uint8_t* ImageBytes(SProgImage& image)
{
    return reinterpret_cast<uint8_t*>(&image.header);
}

/// The stored program password, from the 64 bytes at 0x28C0 (it never leaves this function
/// but as the comparison's answer: it is neither logged nor handed back).
int ReadStoredPassword(CLoaderTransfer& transfer, const SDescCible& target, uint16_t& password)
{
    std::array<uint8_t, kPasswordBlockSize> block{};
    if (const int result = transfer.ControllerRead(kPasswordBlock, kPasswordBlockSize, block.data(),
                                                   kLoaderDataAttempts))
        return result;
    // Decoded in the controller's byte order: the bytes 0x04 0xD2 give 1234 when byteOrder is
    // zero. A failed read leaves the caller's variable as it was.
    password =
        static_cast<uint16_t>(GetTargetValue(&block[kPasswordOffset], 2, target.byteOrder != 0));
    return CHARGEUR_OK;
}

// Only 1 to 9999 count as a password; 0 and anything from 10000 up mean that none is set.
bool HasPassword(uint16_t password)
{
    return password >= 1 && password <= kLastPassword;
}

// Fills two buffer bytes, the wrong-entry count and the lock byte, so the caller's buffer must
// hold at least two. The returned code tells whether the controller is locked, protected or open.
int PasswordState(CLoader& loader, const SLoaderCall& call)
{
    if (call.buffer == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    if (const int result = BuildDescriptor(loader, call, transfer))
        return result;
    const SDescCible& target = loader.State().controllerTarget;
    bool locked = false;
    uint16_t password = 0;
    CLoaderSession session(transfer, kLoaderWordAttempts);
    if (const int result = session.Run(
            [&]() -> int
            {
                if (const int read = transfer.ControllerRead(kWrongPasswordCount, 1,
                                                             &call.buffer[0], kLoaderDataAttempts))
                    return read;
                if (const int read = transfer.ControllerRead(kPasswordLock, 1, &call.buffer[1],
                                                             kLoaderDataAttempts))
                    return read;
                // A count past 5 is locked too: only the controller's own reset unlocks it.
                locked = call.buffer[0] >= kLockedCount;
                // A locked controller is a valid answer and not a transfer error, so the session
                // ends with OK and the lock is reported after it. The stored password is not read
                // in that case.
                return locked ? CHARGEUR_OK : ReadStoredPassword(transfer, target, password);
            }))
        return result;
    // Must be tested before the password: when locked, the password is still 0, which HasPassword
    // would take as none set and so grant access.
    if (locked)
    {
        loader.State().accessGranted = false;
        return CHARGEUR_VERROUILLE;
    }
    // Without a password access is granted at once; with one, it stays refused until PasswordEntry
    // accepts an entry.
    loader.State().accessGranted = !HasPassword(password);
    return HasPassword(password) ? CHARGEUR_AVEC_MOT_DE_PASSE : CHARGEUR_SANS_MOT_DE_PASSE;
}

// The buffer works both ways: it brings the entered password and takes back the wrong-entry count
// and, when locked, the lock byte. Five wrong entries lock the controller.
int PasswordEntry(CLoader& loader, const SLoaderCall& call)
{
    if (call.buffer == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    // Taken before the buffer is overwritten with the count. The high byte comes first whatever
    // the controller's order: 0x04 0xD2 is 1234.
    const uint16_t entered = static_cast<uint16_t>(call.buffer[0] << 8 | call.buffer[1]);
    CLoaderTransfer transfer = TransferOf(call);
    if (const int result = BuildDescriptor(loader, call, transfer))
        return result;
    const SDescCible& target = loader.State().controllerTarget;
    SLoaderState& state = loader.State();
    // Carries the password outcome out of the session, because the value returned from the lambda
    // is kept for transfer errors.
    int answer = CHARGEUR_OK;
    CLoaderSession session(transfer, kLoaderWordAttempts);
    if (const int result = session.Run(
            [&]() -> int
            {
                uint8_t count = 0;
                if (const int read = transfer.ControllerRead(kWrongPasswordCount, 1, &count,
                                                             kLoaderDataAttempts))
                    return read;
                call.buffer[0] = count;
                // Once locked, the entry is not compared at all, so even the right password is
                // refused.
                if (count >= kLockedCount)
                {
                    state.accessGranted = false;
                    answer = CHARGEUR_VERROUILLE;
                    return transfer.ControllerRead(kPasswordLock, 1, &call.buffer[1],
                                                   kLoaderDataAttempts);
                }
                uint16_t stored = 0;
                if (const int read = ReadStoredPassword(transfer, target, stored))
                    return read;
                // A match clears the count on the controller, and the write is skipped when it is
                // already zero. The caller's buffer keeps the count as it was before the reset.
                if (stored == entered)
                {
                    state.accessGranted = true;
                    const uint8_t zero = 0;
                    return count == 0 ? CHARGEUR_OK
                                      : transfer.ControllerWrite(kWrongPasswordCount, 1, &zero,
                                                                 kLoaderWordAttempts, target);
                }
                // With no password set, whatever was entered is accepted, in line with
                // PasswordState, and the count is left alone.
                if (!HasPassword(stored))
                {
                    state.accessGranted = true;
                    return CHARGEUR_OK;
                }
                state.accessGranted = false;
                const uint8_t next = static_cast<uint8_t>(count + 1);
                // With a count of 4 this entry makes 5 and locks. The lock byte is written before
                // the count, so if that write fails the count stays at 4.
                if (next == kLockedCount)
                {
                    if (const int write = transfer.ControllerWrite(kPasswordLock, 1, &kLockMark,
                                                                   kLoaderWordAttempts, target))
                        return write;
                    call.buffer[1] = kLockMark;
                }
                if (const int write = transfer.ControllerWrite(kWrongPasswordCount, 1, &next,
                                                               kLoaderWordAttempts, target))
                    return write;
                // Updated only after the controller has taken the new count, so the caller is not
                // told of a count that was not stored.
                call.buffer[0] = next;
                // Relies on the wrong-password codes being consecutive: the first wrong entry
                // gives CHARGEUR_MOT_DE_PASSE_FAUX_1 and the fourth that code plus 3. The fifth
                // reports the lock instead.
                answer = next == kLockedCount ? CHARGEUR_VERROUILLE
                                              : CHARGEUR_MOT_DE_PASSE_FAUX_1 + next - 1;
                return CHARGEUR_OK;
            }))
        return result;
    return answer;
}

/// Reads the header; 17 when it holds no valid program.
int ReadHeader(CLoaderTransfer& transfer, Header& header)
{
    if (const int result = transfer.ControllerRead(kCtrlHeader, kControllerHeaderSize,
                                                   header.data(), kLoaderDataAttempts))
        return result;
    // The header bytes are filled in either case; only the mark at index 255 decides the result.
    return header[kHeaderValidByte] == kProgHeaderValidMark ? CHARGEUR_OK
                                                            : CHARGEUR_ERR_PAS_DE_PROGRAMME;
}

int SlotTable(CLoaderTransfer& transfer, const SDescCible& target, std::vector<uint16_t>& table)
{
    return ReadControllerLibraryTable(transfer, target, kLoaderDataAttempts, table);
}

/// Reads the three program areas into the last read program.
int ReadAreas(CLoader& loader, const SLoaderCall& call, CLoaderTransfer& transfer)
{
    SLoaderState& state = loader.State();
    const SDescCible& target = state.controllerTarget;
    // Cleared before the first read, so a read that breaks off cannot leave parts of the previous
    // program beside the new ones.
    state.lastRead.Clear();
    std::vector<uint16_t> table;
    if (const int result = SlotTable(transfer, target, table))
        return result;
    const int paramSize = AreaSize(target, kZoneParameters);
    // One counter runs across the three areas, so the progress does not restart with each of them.
    int done = 0;
    const SLoaderProgress progress{AreaSize(target, kZoneCyclicProgram) +
                                       AreaSize(target, kZoneInitProgram) + paramSize,
                                   &done};
    CLoaderModels models(call.logic);
    if (const int result = ReadProgramArea(transfer, target, kCtrlCyclicArea, kZoneCyclicProgram,
                                           table, models.Lookup(), progress, state.lastRead.cyclic))
        return result;
    if (const int result = ReadProgramArea(transfer, target, kCtrlInitArea, kZoneInitProgram, table,
                                           models.Lookup(), progress, state.lastRead.init))
        return result;
    std::vector<uint8_t> parameterArea(static_cast<std::size_t>(paramSize), 0);
    if (const int result = transfer.ControllerRead(kCtrlParameters, paramSize, parameterArea.data(),
                                                   kLoaderDataAttempts, progress))
        return result;
    // Comes last because it needs both the decoded cyclic program and the raw parameter bytes.
    return RebuildParameterTable(state.lastRead.cyclic, parameterArea, target, models.Lookup(),
                                 *state.lastRead.params);
}

/// 42 programs differ, 41 parameters differ, 40 identical.
int CompareWithLastRead(const SLoaderState& state, SProgImage& image)
{
    // Entries are compared index by index, so the order has to match. This sorts the caller's own
    // image in place, which therefore changes even in a compare.
    SortParameterTable(image.params);
    // Programs are checked first, so 42 is returned when both the programs and the parameters
    // differ. The lengths come from the last read, and the image's arrays must be at least as
    // long.
    if (!std::equal(state.lastRead.cyclic.begin(), state.lastRead.cyclic.end(), image.cyclic) ||
        !std::equal(state.lastRead.init.begin(), state.lastRead.init.end(), image.init))
        return CHARGEUR_PROGRAMMES_DIFFERENTS;
    const SProgParamTable& read = *state.lastRead.params;
    if (read.count != image.params.count)
        return CHARGEUR_PARAMETRES_DIFFERENTS;
    // The counts are equal here, so one limit serves both tables; the upper bound keeps the index
    // inside the entries array.
    for (int i = 0; i < std::min<int>(read.count, kProgParamEntries); ++i)
    {
        const SProgParamEntry& a = read.entries[i];
        const SProgParamEntry& b = image.params.entries[i];
        if (a.dataType != b.dataType || a.reference != b.reference || a.value != b.value)
            return CHARGEUR_PARAMETRES_DIFFERENTS;
    }
    return CHARGEUR_IDENTIQUE;
}

// A grant is good for one command: it is cleared when taken, whether or not the command then
// succeeds, and the next one needs a new password state or entry.
bool TakeAccess(SLoaderState& state)
{
    const bool granted = state.accessGranted;
    state.accessGranted = false;
    return granted;
}

/// The program read that the compare and the read-back share, on an image and with the access
/// a password state granted (taken by this call): the header and, when it holds a program, the
/// three areas into the last read program, in one session.
int ReadGrantedProgram(CLoader& loader, const SLoaderCall& call, Header& header)
{
    if (call.image == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    // The image is checked first, so a call without one does not use up the grant.
    if (!TakeAccess(loader.State()))
        return CHARGEUR_ERR_INTERDIT;
    CLoaderTransfer transfer = TransferOf(call);
    if (const int result = BuildDescriptor(loader, call, transfer))
        return result;
    CLoaderSession session(transfer, kLoaderWordAttempts);
    // The session is closed on every way out, the missing program included.
    return session.Run(
        [&]() -> int
        {
            // An invalid header ends the session here, before ReadAreas clears anything, so the
            // last read program is still the earlier one.
            if (const int read = ReadHeader(transfer, header))
                return read;
            return ReadAreas(loader, call, transfer);
        });
}

/// The image's header from the controller's, marked valid.
void PutImageHeader(const Header& header, const SDescCible& target, SProgImage& image)
{
    uint8_t controllerHeader[kControllerHeaderSize];
    std::copy(header.begin(), header.end(), controllerHeader);
    HeaderFromController(controllerHeader, target.byteOrder != 0, image.header);
    // Set after the conversion so that the mark stands whatever the conversion wrote.
    ImageBytes(image)[kImageValidByte] = kProgHeaderValidMark;
}

// The header serves only to find out whether there is a program; the comparison covers the
// programs and the parameters.
int Compare(CLoader& loader, const SLoaderCall& call)
{
    Header header{};
    if (const int result = ReadGrantedProgram(loader, call, header))
        return result;
    return CompareWithLastRead(loader.State(), *call.image);
}

// Fills the image only once the whole read has succeeded, so a failure leaves the caller's image
// untouched. The last read program is kept, so a later CompareLast can still use it.
int ReadBack(CLoader& loader, const SLoaderCall& call)
{
    Header header{};
    if (const int result = ReadGrantedProgram(loader, call, header))
        return result;
    const SLoaderState& state = loader.State();
    SProgImage& image = *call.image;
    PutImageHeader(header, state.controllerTarget, image);
    // The separate header is optional and is copied from the converted image, not from the
    // controller's raw bytes.
    if (call.header != nullptr)
        std::memcpy(call.header, ImageBytes(image), kChargeurHeaderSize);
    std::copy(state.lastRead.cyclic.begin(), state.lastRead.cyclic.end(), image.cyclic);
    std::copy(state.lastRead.init.begin(), state.lastRead.init.end(), image.init);
    image.params = *state.lastRead.params;
    return CHARGEUR_OK;
}

// Talks to no controller and takes no grant: it compares with whatever the latest program read
// left in the state.
int CompareLast(CLoader& loader, const SLoaderCall& call)
{
    if (call.image == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    return CompareWithLastRead(loader.State(), *call.image);
}

int Erase(CLoader& loader, const SLoaderCall& call)
{
    CLoaderTransfer transfer = TransferOf(call);
    // The state word is read before anything is sent: a running controller gets no word at all.
    if (const int result = RefuseRunningController(call, transfer))
        return result;
    if (const int result = BuildDescriptor(loader, call, transfer))
        return result;
    return BlankProgram(transfer, loader.State().controllerTarget, true);
}

// Sends a single command word and clears no area; the blanking itself is done by Erase.
int EraseCommand(CLoader&, const SLoaderCall& call)
{
    CLoaderTransfer transfer = TransferOf(call);
    return SendCommandWords(transfer, {{kWordAfterErase, 0}});
}

// Order matters throughout: refusals and conversions first, then the command words, the unmarked
// header, the three areas and the marked header. A failure before the command words leaves the
// stored program as it was.
int Write(CLoader& loader, const SLoaderCall& call)
{
    if (call.image == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    // Taken before the running check, so a write refused because the controller runs still uses up
    // the grant and needs a new password command.
    if (!TakeAccess(loader.State()))
        return CHARGEUR_ERR_INTERDIT;
    CLoaderTransfer transfer = TransferOf(call);
    if (const int result = RefuseRunningController(call, transfer))
        return result;
    if (const int result = BuildDescriptor(loader, call, transfer))
        return result;
    const SDescCible& target = loader.State().controllerTarget;
    SProgImage& image = *call.image;

    // Everything is converted before the controller is touched.
    std::vector<uint16_t> table;
    if (const int result = SlotTable(transfer, target, table))
        return result;
    CLoaderModels models(call.logic);
    std::vector<uint8_t> cyclic;
    std::vector<uint8_t> init;
    std::vector<uint8_t> area;
    if (const int result = EncodeProgramCode(image.cyclic, target, table, models.Lookup(), cyclic))
        return result;
    if (const int result = EncodeProgramCode(image.init, target, table, models.Lookup(), init))
        return result;
    const int cyclicSize = AreaSize(target, kZoneCyclicProgram);
    const int initSize = AreaSize(target, kZoneInitProgram);
    // Checked before the resize below, which would otherwise cut code that is too long without any
    // error.
    if (cyclic.size() > static_cast<std::size_t>(cyclicSize) ||
        init.size() > static_cast<std::size_t>(initSize))
        return CHARGEUR_ERR_CONVERSION;
    // Padded to the full zone, because the whole area is written: 300 bytes of code in a 1000-byte
    // zone are followed by 700 zeros, and nothing of the old program remains behind them.
    cyclic.resize(static_cast<std::size_t>(cyclicSize), 0);
    init.resize(static_cast<std::size_t>(initSize), 0);
    if (const int result = PackParameters(image.params, target, area))
        return result;
    // Set before the conversion, so the header is built from an image already marked valid. The
    // caller's image keeps the mark.
    ImageBytes(image)[kImageValidByte] = kProgHeaderValidMark;
    Header header{};
    uint8_t built[kControllerHeaderSize];
    HeaderToController(image.header, target.byteOrder != 0, built);
    std::copy(built, built + kControllerHeaderSize, header.begin());

    if (const int result = SendCommandWords(transfer, {{kWordProgramArea, 3},
                                                       {kWordProgramArea, 2},
                                                       {kWordProgramArea, 1},
                                                       {kWordProgramArea, 5}}))
        return result;
    // The new header goes first without its valid mark: a write cut half way leaves no valid
    // header over the new areas.
    Header invalid = header;
    invalid[kHeaderValidByte] = 0;
    if (const int result = transfer.ControllerWrite(kCtrlHeader, kControllerHeaderSize,
                                                    invalid.data(), kLoaderDataAttempts, target))
        return result;
    int done = 0;
    // Counts the three areas only; the two header writes and the read-back pass no progress.
    const SLoaderProgress progress{cyclicSize + initSize + static_cast<int>(area.size()), &done};
    if (const int result = transfer.ControllerWrite(kCtrlCyclicArea, cyclicSize, cyclic.data(),
                                                    kLoaderDataAttempts, target, progress))
        return result;
    if (const int result = transfer.ControllerWrite(kCtrlInitArea, initSize, init.data(),
                                                    kLoaderDataAttempts, target, progress))
        return result;
    if (const int result =
            transfer.ControllerWrite(kCtrlParameters, static_cast<int>(area.size()), area.data(),
                                     kLoaderDataAttempts, target, progress))
        return result;
    // Reached only when all three areas have been written, so the valid mark goes out last.
    if (const int result = transfer.ControllerWrite(kCtrlHeader, kControllerHeaderSize,
                                                    header.data(), kLoaderDataAttempts, target))
        return result;
    // The header that marks the program valid is read back: a write is done only when the
    // controller holds the header it was sent.
    Header stored{};
    if (const int result = transfer.ControllerRead(kCtrlHeader, kControllerHeaderSize,
                                                   stored.data(), kLoaderDataAttempts))
        return result;
    // The whole header is compared, not just the mark; a difference is reported with the same code
    // as a missing answer.
    return stored == header ? CHARGEUR_OK : CHARGEUR_ERR_PAS_DE_REPONSE;
}

// Takes no grant and reads no program area. The image's header is replaced only when the
// controller's is valid; its programs and parameters are left alone.
int HeaderRead(CLoader& loader, const SLoaderCall& call)
{
    if (call.image == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    if (const int result = BuildDescriptor(loader, call, transfer))
        return result;
    Header header{};
    CLoaderSession session(transfer, kLoaderWordAttempts);
    if (const int result = session.Run([&] { return ReadHeader(transfer, header); }))
        return result;
    PutImageHeader(header, loader.State().controllerTarget, *call.image);
    return CHARGEUR_OK;
}

// Tries the image against this controller's slot table and descriptor without writing anything to
// the controller.
int CheckImage(CLoader& loader, const SLoaderCall& call)
{
    if (call.image == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    if (const int result = BuildDescriptor(loader, call, transfer))
        return result;
    const SDescCible& target = loader.State().controllerTarget;
    std::vector<uint16_t> table;
    if (const int result = SlotTable(transfer, target, table))
        return result;
    CLoaderModels models(call.logic);
    uint32_t checksum = 0;
    // Only the result code matters, telling whether the checksum could be computed for this
    // target; the value itself is dropped.
    return ComputeProgramChecksum(*call.image, target, table, models.Lookup(), checksum);
}

} // namespace

// Binds each program command code to its handler in the controller column.
void RegisterProgramCommands(CLoaderCommandTable& table)
{
    constexpr LoaderColumn kController = LoaderColumn::Controller;
    table.SetHandler(kController, CHARGEUR_ETAT_MOT_DE_PASSE, PasswordState);
    table.SetHandler(kController, CHARGEUR_SAISIE_MOT_DE_PASSE, PasswordEntry);
    table.SetHandler(kController, CHARGEUR_COMPARE_PROGRAMME, Compare);
    table.SetHandler(kController, CHARGEUR_LIT_PROGRAMME, ReadBack);
    table.SetHandler(kController, CHARGEUR_COMPARE_DERNIERE_LECTURE, CompareLast);
    table.SetHandler(kController, CHARGEUR_EFFACE_PROGRAMME, Erase);
    table.SetHandler(kController, CHARGEUR_ECRIT_PROGRAMME, Write);
    table.SetHandler(kController, CHARGEUR_LIT_ENTETE, HeaderRead);
    table.SetHandler(kController, CHARGEUR_COMMANDE_EFFACEMENT, EraseCommand);
    table.SetHandler(kController, CHARGEUR_VERIFIE_IMAGE, CheckImage);
}

/*
 * Handles the controller's monitoring commands: it starts and stops a monitoring session, reads
 * live values and parameters, writes changed parameters, forces outputs, passes on keys and reads
 * the front panel. Starting decodes the controller's program into the last read program and builds
 * the monitor lists from it; later value reads fill those lists and hand them to the caller. The
 * monitoring flag, the forcing list and the last read program live in the loader state, so value
 * reads and forcing are refused until a start has succeeded. Parameter reads, parameter writes,
 * keys and the front panel work without monitoring.
 */
#include "libs/loader/LoaderMonitorCommands.h"

#include "libs/loader/CLoader.h"
#include "libs/loader/CLoaderSession.h"
#include "libs/loader/ControllerLibraryTable.h"
#include "libs/loader/ForcingList.h"
#include "libs/loader/LayoutTypes.h"
#include "libs/loader/LoaderAddresses.h"
#include "libs/loader/LoaderControllerSteps.h"
#include "libs/loader/MonitorValues.h"
#include "libs/loader/ParameterArea.h"
#include "libs/loader/ParameterTableRebuild.h"
#include "libs/loader/ProgramCode.h"
#include "libs/loader/TargetBytes.h"
#include "shared/SFaceAvant.h"
#include "shared/SModifsCible.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace
{

constexpr uint32_t kForcingTable = 0x7900;
constexpr uint32_t kOneShot = 0x7800;
constexpr uint32_t kKey = 0x6F4E;
// The screen characters come first, then byte 72, the run indicator at 73 and four icon bytes at
// 74 to 77, which makes 78.
constexpr int kFrontPanelBytes = 78;
constexpr uint8_t kWordMonitorStart = 4;
constexpr uint8_t kWordMonitorStop = 10;
// Left in the link's keepOpenMark by a start that opened the link itself; a stop closes the link
// only when it finds this value.
constexpr uint8_t kMonitoringMark = 1;
constexpr uint8_t kOneShotAction = 1;
// Limits the distance from the first to the last changed byte, not the number of changed bytes:
// two 2-byte values at 10 and 300 span 292 bytes and are refused.
constexpr int kSpanMax = 256;

// Clears the whole table in one write, at three bytes for each forcing the controller can hold: a
// capacity of 16 gives 48 zero bytes.
int ZeroForcingTable(CLoaderTransfer& transfer, const SDescCible& target)
{
    const std::vector<uint8_t> zeros(3u * target.forcingCapacity, 0);
    return transfer.ControllerWrite(kForcingTable, static_cast<int>(zeros.size()), zeros.data(),
                                    kLoaderDataAttempts, target);
}

/// Reads the slot table and the cyclic area, decoded into the last read program.
int ReadProgram(CLoader& loader, CLoaderTransfer& transfer, CLoaderModels& models,
                SLoaderProgress progress)
{
    SLoaderState& state = loader.State();
    const SDescCible& target = state.controllerTarget;
    std::vector<uint16_t> table;
    if (const int result = ReadControllerLibraryTable(transfer, target, kLoaderDataAttempts, table))
        return result;
    return ReadProgramArea(transfer, target, kCtrlCyclicArea, kZoneCyclicProgram, table,
                           models.Lookup(), progress, state.lastRead.cyclic);
}

/// Reads the setpoint and parameter area and rebuilds the last read parameter table from it.
int ReadParameterTable(CLoader& loader, CLoaderTransfer& transfer, CLoaderModels& models,
                       SLoaderProgress progress)
{
    SLoaderState& state = loader.State();
    const SDescCible& target = state.controllerTarget;
    const int size = AreaSize(target, kZoneParameters);
    std::vector<uint8_t> area(static_cast<std::size_t>(size));
    if (const int result = transfer.ControllerRead(kCtrlParameters, size, area.data(),
                                                   kLoaderDataAttempts, progress))
        return result;
    // The rebuild works from the decoded cyclic program, so ReadProgram must have succeeded
    // earlier in the same command.
    return RebuildParameterTable(state.lastRead.cyclic, area, target, models.Lookup(),
                                 *state.lastRead.params);
}

// The monitoring flag drops on entry and rises again only on the last step, so a start that fails
// anywhere leaves value reads and forcing refused.
int StartMonitoring(CLoader& loader, const SLoaderCall& call)
{
    SLoaderState& state = loader.State();
    state.monitoring = false;
    if (call.link == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    if (const int result = BuildDescriptor(loader, call, transfer))
        return result;
    const SDescCible& target = state.controllerTarget;
    if (const int result = ZeroForcingTable(transfer, target))
        return result;
    // Both reads advance this one counter through the pointer, against a total that is the sum of
    // the two areas: with 1000 parameter bytes and 3000 program bytes the progress runs to 4000.
    // It must outlive both calls.
    int done = 0;
    const SLoaderProgress progress{
        AreaSize(target, kZoneParameters) + AreaSize(target, kZoneCyclicProgram), &done};
    CLoaderModels models(call.logic);
    if (const int result = ReadProgram(loader, transfer, models, progress))
        return result;
    // The lists come from the program just decoded, so this cannot move ahead of ReadProgram.
    // ReadValues later relies on the same state to place the live bytes.
    if (const int result = BuildMonitorLists(state.lastRead.cyclic, models.Lookup(), state))
        return result;
    if (const int result = ReadParameterTable(loader, transfer, models, progress))
        return result;
    // Cleared a second time, directly before the start word, so that monitoring begins with an
    // empty table even though the reads in between take time.
    if (const int result = ZeroForcingTable(transfer, target))
        return result;
    if (const int result = SendCommandWords(transfer, {{kWordMonitorStart, 0}}))
        return result;
    // A mark other than zero means the link is already held open, so it is neither opened again
    // nor marked as ours.
    if (call.link->keepOpenMark == 0)
    {
        const int opened = call.comm(kCommSlaveController, COMM_OUVRE, nullptr, call.link,
                                     CLoaderTransfer::kRequestTimeoutMs, 2, 0, 0, nullptr);
        if (opened == COMM_ERR_PORT)
            return CHARGEUR_ERR_PORT;
        if (opened != COMM_OK)
            return CHARGEUR_ERR_PAS_DE_REPONSE;
        // Set only once the opening has succeeded, so that a stop never closes a link this command
        // failed to open.
        call.link->keepOpenMark = kMonitoringMark;
    }
    // The list must mirror the controller's table, which has just been zeroed; entries left from
    // an earlier monitoring would return with the next forcing write.
    state.forcings.clear();
    state.monitoring = true;
    return CHARGEUR_OK;
}

// The local state is reset before anything can fail, so monitoring counts as ended here even when
// the link is missing or the controller does not answer.
int StopMonitoring(CLoader& loader, const SLoaderCall& call)
{
    SLoaderState& state = loader.State();
    state.monitoring = false;
    state.forcings.clear();
    if (call.link == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    // A link held by a caller (any other mark) stays open; the controller is told in every
    // case, so that it never keeps the forcings of a monitoring that ended.
    if (call.link->keepOpenMark == kMonitoringMark)
    {
        // Cleared before the close, so a repeated stop does not try to close the same link again.
        call.link->keepOpenMark = 0;
        if (call.comm(kCommSlaveController, COMM_FERME, nullptr, call.link, 0, 0, 0, 0, nullptr) !=
            COMM_OK)
            return CHARGEUR_ERR_PAS_DE_REPONSE;
    }
    CLoaderTransfer transfer = TransferOf(call);
    if (const int result = BuildDescriptor(loader, call, transfer))
        return result;
    if (const int result = SendCommandWords(transfer, {{kWordMonitorStop, 0}}))
        return result;
    return ZeroForcingTable(transfer, state.controllerTarget);
}

// Needs no monitoring: it reads the program again because the parameter table can only be rebuilt
// from it. The last read program is replaced as a side effect, and the empty progress arguments
// carry no counter.
int ReadParameters(CLoader& loader, const SLoaderCall& call)
{
    if (call.values == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    if (const int result = BuildDescriptor(loader, call, transfer))
        return result;
    CLoaderModels models(call.logic);
    if (const int result = ReadProgram(loader, transfer, models, {}))
        return result;
    if (const int result = ReadParameterTable(loader, transfer, models, {}))
        return result;
    return StoreParameterValues(*loader.State().lastRead.params, *call.values);
}

// Serves both value commands. It relies on the lists and the parameter table a start left in the
// state, which is why the program is not read again on each poll.
int ReadValues(CLoader& loader, const SLoaderCall& call, bool withParameters)
{
    if (call.values == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    if (const int result = BuildDescriptor(loader, call, transfer))
        return result;
    SLoaderState& state = loader.State();
    if (!state.monitoring)
        return CHARGEUR_ERR_INTERDIT;
    const SDescCible& target = state.controllerTarget;
    // The bit zone is counted in bits and packed eight to a byte, while the word zone's count is
    // used as bytes: 64 bits and a word count of 32 give one read of 8 + 32 = 40 bytes.
    const int bitBytes = target.zones[kZoneOutputBits].count / 8;
    const int wordBytes = target.zones[kZoneOutputWords].count;
    std::vector<uint8_t> live(static_cast<std::size_t>(bitBytes + wordBytes));
    if (const int result = transfer.ControllerRead(kCtrlLiveValues, static_cast<int>(live.size()),
                                                   live.data(), kLoaderDataAttempts))
        return result;
    const std::span<const uint8_t> bytes(live);
    // The read returns the bits first and the words directly after them, so the split point is
    // bitBytes. Words need the controller's byte order, bits do not depend on it.
    if (const int result = TakeListValues(bytes.first(bitBytes), bytes.subspan(bitBytes),
                                          target.byteOrder != 0, state))
        return result;
    if (const int result = StoreListValues(state, *call.values))
        return result;
    if (!withParameters)
        return CHARGEUR_OK;
    const int size = AreaSize(target, kZoneParameters);
    std::vector<uint8_t> area(static_cast<std::size_t>(size));
    if (const int result =
            transfer.ControllerRead(kCtrlParameters, size, area.data(), kLoaderDataAttempts))
        return result;
    // Updates the existing parameter table from the fresh bytes instead of rebuilding it, which
    // spares the program read.
    if (const int result = UnpackParameters(area, target, *state.lastRead.params))
        return result;
    return StoreParameterValues(*state.lastRead.params, *call.values);
}

// The table's handlers take no extra argument, so this and the next function only fix the
// parameter choice.
int ReadAllValues(CLoader& loader, const SLoaderCall& call)
{
    return ReadValues(loader, call, true);
}

int ReadValuesOnly(CLoader& loader, const SLoaderCall& call)
{
    return ReadValues(loader, call, false);
}

// Checks all entries before the first transfer of parameter data, so one bad entry refuses the
// request and nothing is changed on the controller.
int WriteChanges(CLoader& loader, const SLoaderCall& call)
{
    if (call.changes == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    if (const int result = BuildDescriptor(loader, call, transfer))
        return result;
    const SDescCible& target = loader.State().controllerTarget;
    const SModifsCible& changes = *call.changes;
    // Bounds the index into the entries array for both loops below.
    if (changes.count > kProgParamEntries)
        return CHARGEUR_ERR_CONVERSION;
    if (changes.count == 0)
        return CHARGEUR_OK;
    const uint32_t areaSize = target.zones[kZoneParameters].count;
    // Starting from the two extremes lets the first entry set both limits.
    uint32_t lowest = UINT32_MAX;
    uint32_t end = 0;
    for (int i = 0; i < changes.count; ++i)
    {
        const SProgParamEntry& entry = changes.entries[i];
        // A size of zero means the type has no value layout and is refused. In a 100-byte area, a
        // 4-byte value at 98 would end at 102 and is refused too.
        const uint32_t size = LayoutValueSize(entry.dataType);
        // The whole value must lie inside the area, not only its first byte.
        if (size == 0 || entry.reference + size > areaSize)
            return CHARGEUR_ERR_CONVERSION;
        lowest = std::min<uint32_t>(lowest, entry.reference);
        end = std::max<uint32_t>(end, entry.reference + size);
    }
    if (end - lowest > kSpanMax)
        return CHARGEUR_ERR_TROP_DE_DONNEES;
    // The bytes of the span that no entry covers keep the controller's values: the span is
    // read, patched and written back.
    std::vector<uint8_t> span(end - lowest);
    if (const int result =
            transfer.ControllerRead(kCtrlParameters + lowest, static_cast<int>(span.size()),
                                    span.data(), kLoaderDataAttempts))
        return result;
    // Patched in list order, so where two entries overlap the later one wins. With a lowest
    // reference of 10, an entry at 20 lands on byte 10 of the span.
    for (int i = 0; i < changes.count; ++i)
    {
        const SProgParamEntry& entry = changes.entries[i];
        PutTargetValue(span.data() + (entry.reference - lowest), entry.value,
                       LayoutValueSize(entry.dataType), target.byteOrder != 0);
    }
    return transfer.ControllerWrite(kCtrlParameters + lowest, static_cast<int>(span.size()),
                                    span.data(), kLoaderDataAttempts, target);
}

// A request takes one of two ways: a one-shot is written on its own and forgotten, while other
// actions change the kept list, which is then sent as a whole table.
int Forcing(CLoader& loader, const SLoaderCall& call)
{
    if (call.buffer == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    if (const int result = BuildDescriptor(loader, call, transfer))
        return result;
    SLoaderState& state = loader.State();
    if (!state.monitoring)
        return CHARGEUR_ERR_INTERDIT;
    const SDescCible& target = state.controllerTarget;
    const SForcingRequest request = DecodeForcingRequest(call.buffer);
    if (const int result = CheckForcingRequest(request, target))
        return result;
    const bool little = target.byteOrder != 0;
    // A request can expand to several entries; one without a valid address refuses them all,
    // before the list or the controller is touched.
    for (const SForcing& entry : ForcingEntries(request, little))
        if (!ForcingAddress(entry, target))
            return CHARGEUR_ERR_FORCAGE;
    if (request.action == kOneShotAction)
    {
        std::array<uint8_t, 4> entry{};
        if (const int result = EncodeOneShot(request, target, entry))
            return result;
        return transfer.ControllerWrite(kOneShot, 4, entry.data(), kLoaderWordAttempts, target);
    }
    // The controller receives the full table and not just the change, so state.forcings has to
    // hold the earlier forcings as well. The capacity is passed in to bound the list.
    if (const int result = ApplyForcing(request, little, target.forcingCapacity, state.forcings))
        return result;
    std::vector<uint8_t> table;
    if (const int result = EncodeForcingTable(state.forcings, target, table))
        return result;
    return transfer.ControllerWrite(kForcingTable, static_cast<int>(table.size()), table.data(),
                                    kLoaderDataAttempts, target);
}

// Sends the first buffer byte as it is. No descriptor is built here: the write uses the one an
// earlier command left in the state.
int Key(CLoader& loader, const SLoaderCall& call)
{
    if (call.buffer == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    return transfer.ControllerWrite(kKey, 1, call.buffer, kLoaderWordAttempts,
                                    loader.State().controllerTarget);
}

// The caller gets the last screen that had content when the controller returns a screen made only
// of spaces, so a momentarily blank read does not wipe the display.
int FrontPanel(CLoader& loader, const SLoaderCall& call)
{
    if (call.frontPanel == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    if (const int result = BuildDescriptor(loader, call, transfer))
        return result;
    std::array<uint8_t, kFrontPanelBytes> bytes{};
    CLoaderSession session(transfer, kLoaderWordAttempts);
    if (const int result = session.Run(
            [&]() -> int
            {
                return transfer.ControllerRead(kCtrlFrontPanel, kFrontPanelBytes, bytes.data(),
                                               kLoaderDataAttempts);
            }))
        return result;
    SLoaderState& state = loader.State();
    SFaceAvant& panel = *call.frontPanel;
    const bool blank = std::all_of(bytes.begin(), bytes.begin() + kFaceAvantChars,
                                   [](uint8_t c) { return c == ' '; });
    // Without a kept screen there is nothing to fall back on, so the blank one is passed on, but
    // it is not stored as the last screen.
    if (blank && state.hasLastScreen)
    {
        std::copy(state.lastScreen.begin(), state.lastScreen.end(), panel.screen);
    }
    else
    {
        std::copy(bytes.begin(), bytes.begin() + kFaceAvantChars, panel.screen);
        if (!blank)
        {
            std::copy(bytes.begin(), bytes.begin() + kFaceAvantChars, state.lastScreen.begin());
            state.hasLastScreen = true;
        }
    }
    // These fields come from the present read even when the screen above is the kept one.
    panel.byte72 = bytes[72];
    panel.runIndicator = bytes[73];
    panel.icons = GetTargetValue(&bytes[74], 4, state.controllerTarget.byteOrder != 0);
    return CHARGEUR_OK;
}

} // namespace

// Binds each command code to its handler in the controller column.
void RegisterMonitorCommands(CLoaderCommandTable& table)
{
    constexpr LoaderColumn kController = LoaderColumn::Controller;
    table.SetHandler(kController, CHARGEUR_DEBUT_MONITOR, StartMonitoring);
    table.SetHandler(kController, CHARGEUR_FIN_MONITOR, StopMonitoring);
    table.SetHandler(kController, CHARGEUR_LIT_PARAMETRES, ReadParameters);
    table.SetHandler(kController, CHARGEUR_ECRIT_PARAMETRES, WriteChanges);
    table.SetHandler(kController, CHARGEUR_LIT_VALEURS, ReadAllValues);
    table.SetHandler(kController, CHARGEUR_LIT_VALEURS_SEULES, ReadValuesOnly);
    table.SetHandler(kController, CHARGEUR_FORCAGE, Forcing);
    table.SetHandler(kController, CHARGEUR_TOUCHE, Key);
    table.SetHandler(kController, CHARGEUR_LIT_FACE_AVANT, FrontPanel);
}

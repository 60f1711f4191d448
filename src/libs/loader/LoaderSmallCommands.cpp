/*
 * Answers short queries about a controller, its communication module or the simulator, and lets a
 * caller keep the controller link open between commands. The handlers that talk to a device build
 * a transfer object from the call, read a few bytes at a fixed address and turn them into a
 * CHARGEUR_ code or bytes in the caller's buffer. The controller's identity and state go through a
 * session object as well, while the module is read directly. Holding and releasing the link share
 * one field, keepOpenMark, which records who holds it.
 */
#include "libs/loader/LoaderSmallCommands.h"

#include "libs/interf/SInterfVariables.h"
#include "libs/loader/CLoader.h"
#include "libs/loader/CLoaderSession.h"
#include "libs/loader/CLoaderTransfer.h"
#include "libs/loader/LoaderAddresses.h"
#include "libs/loader/TargetBytes.h"

#include <array>
#include <cstring>

namespace
{

// Attempt count given to the transfers here; Probe alone may lower it to 1.
constexpr int kSmallCommandAttempts = 2;
// Set when the module is stopped, the opposite sense to bit 0 of the controller's state word.
constexpr uint16_t kModuleStoppedBit = 0x100;
constexpr uint32_t kMonitoringMark = 1; ///< the mark the monitoring start holds the link with

CLoaderTransfer TransferOf(const SLoaderCall& call)
{
    return CLoaderTransfer(call.link, call.commModule, call.progress);
}

// Fills 3 bytes: the status, then the state word high byte first whatever the controller's own
// order. The returned code tells running from stopped by bit 0 of the word, so success is not
// CHARGEUR_OK here. The status byte is already in the buffer if a later step fails.
int ControllerState(CLoader& loader, const SLoaderCall& call)
{
    if (call.buffer == nullptr || call.controller == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    uint8_t status = 0;
    if (const int result = transfer.ControllerRead(kCtrlStatus, 1, &status, kSmallCommandAttempts))
        return result;
    // Checked before the target is built, so a controller without code ends the command here with
    // its own error.
    if (status == kStatusNoCode)
        return CHARGEUR_ERR_PAS_DE_CODE;
    call.buffer[0] = status;
    CLoaderSession session(transfer, kSmallCommandAttempts);
    // Must precede the decoding of the state word, because the byte order used there comes from
    // the target this call fills in.
    if (const int result = session.BuildControllerTarget(*call.controller, loader.State()))
        return result;
    std::array<uint8_t, 2> word{};
    if (const int result =
            transfer.ControllerRead(kCtrlStateWord, 2, word.data(), kSmallCommandAttempts))
        return result;
    // A nonzero byteOrder means low byte first: bytes 0x01, 0x10 then give 0x1001, stored as 0x10,
    // 0x01, and bit 0 says running.
    const uint16_t value = static_cast<uint16_t>(
        GetTargetValue(word.data(), 2, loader.State().controllerTarget.byteOrder != 0));
    call.buffer[1] = static_cast<uint8_t>(value >> 8);
    call.buffer[2] = static_cast<uint8_t>(value);
    return (value & 1) != 0 ? CHARGEUR_EN_MARCHE : CHARGEUR_A_L_ARRET;
}

// Gives the same 3-byte layout as ControllerState, but needs no target description since the
// module's word is always read low byte first.
int ModuleState(CLoader&, const SLoaderCall& call)
{
    if (call.buffer == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    uint8_t status = 0;
    if (const int result = transfer.ModuleRead(kModuleStatus, 1, &status, kSmallCommandAttempts))
        return result;
    if (status == kStatusNoCode)
        return CHARGEUR_ERR_PAS_DE_CODE;
    call.buffer[0] = status;
    std::array<uint8_t, 2> word{};
    if (const int result =
            transfer.ModuleRead(kModuleStateWord, 2, word.data(), kSmallCommandAttempts))
        return result;
    // Swapped so the high byte comes first. Bytes 0x00, 0x01 make 0x0100: the buffer gets 0x01,
    // 0x00 and the module counts as stopped.
    call.buffer[1] = word[1];
    call.buffer[2] = word[0];
    const uint16_t value = static_cast<uint16_t>(GetTargetValue(word.data(), 2, true));
    return (value & kModuleStoppedBit) != 0 ? CHARGEUR_A_L_ARRET : CHARGEUR_EN_MARCHE;
}

// Tests the same bit 0 that the simulator's run and stop commands set and clear. The buffer is
// neither needed nor filled.
int SimulatorState(CLoader&, const SLoaderCall&)
{
    return (J9DC4c_Variables.IS163_EtatJ9 & 1) != 0 ? CHARGEUR_EN_MARCHE : CHARGEUR_A_L_ARRET;
}

// Reads straight into the caller's buffer, which must hold kCtrlIdentitySize bytes. The read is
// passed to the session as a callback and runs under its control.
int ControllerIdentity(CLoader&, const SLoaderCall& call)
{
    if (call.buffer == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    CLoaderSession session(transfer, kSmallCommandAttempts);
    return session.Run(
        [&]
        {
            return transfer.ControllerRead(kCtrlIdentity, kCtrlIdentitySize, call.buffer,
                                           kSmallCommandAttempts);
        });
}

int ModuleIdentity(CLoader&, const SLoaderCall& call)
{
    if (call.buffer == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    return TransferOf(call).ModuleRead(kModuleIdentity, kModuleIdentitySize, call.buffer,
                                       kSmallCommandAttempts);
}

// Reads the whole identity into a local array and hands back one byte of it, so the caller needs
// room for just that byte and the buffer stays untouched on failure.
int ControllerSessionIdentity(CLoader&, const SLoaderCall& call)
{
    if (call.buffer == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    CLoaderTransfer transfer = TransferOf(call);
    CLoaderSession session(transfer, kSmallCommandAttempts);
    uint8_t identity[kCtrlIdentitySize] = {};
    if (const int result = session.Run(
            [&]
            {
                return transfer.ControllerRead(kCtrlIdentity, kCtrlIdentitySize, identity,
                                               kSmallCommandAttempts);
            }))
        return result;
    call.buffer[0] = identity[kCtrlIdentitySessionByte];
    return CHARGEUR_OK;
}

int ModuleSessionIdentity(CLoader&, const SLoaderCall& call)
{
    if (call.buffer == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    uint8_t identity[kModuleIdentitySize] = {};
    if (const int result = TransferOf(call).ModuleRead(kModuleIdentity, kModuleIdentitySize,
                                                       identity, kSmallCommandAttempts))
        return result;
    call.buffer[0] = identity[kModuleIdentitySessionByte];
    return CHARGEUR_OK;
}

// Checks that a device answers by reading its status. The buffer is written only when the device
// reports an error, so on any other result the caller must not read a status from it.
int Probe(const SLoaderCall& call, bool controller)
{
    if (call.buffer == nullptr || call.link == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    // A link that asks for one attempt gets a quicker verdict when nothing answers.
    const int attempts = call.link->oneAttempt == 1 ? 1 : kSmallCommandAttempts;
    CLoaderTransfer transfer = TransferOf(call);
    uint8_t status = 0;
    const int result = controller ? transfer.ControllerRead(kCtrlStatus, 1, &status, attempts)
                                  : transfer.ModuleRead(kModuleStatus, 1, &status, attempts);
    if (result != CHARGEUR_OK)
        return result;
    if (status == kStatusNoCode)
        return CHARGEUR_ERR_PAS_DE_CODE;
    if (status == kStatusInError)
    {
        call.buffer[0] = status;
        return CHARGEUR_ERR_CIBLE_EN_ERREUR;
    }
    return CHARGEUR_OK;
}

int ControllerProbe(CLoader&, const SLoaderCall& call)
{
    return Probe(call, true);
}

int ModuleProbe(CLoader&, const SLoaderCall& call)
{
    return Probe(call, false);
}

// Read without a session, unlike the identity. The buffer must hold kBootVersionSize bytes.
int ControllerBootVersion(CLoader&, const SLoaderCall& call)
{
    if (call.buffer == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    return TransferOf(call).ControllerRead(kCtrlBootVersion, kBootVersionSize, call.buffer,
                                           kSmallCommandAttempts);
}

int ModuleBootVersion(CLoader&, const SLoaderCall& call)
{
    if (call.buffer == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    return TransferOf(call).ModuleRead(kModuleBootVersion, kBootVersionSize, call.buffer,
                                       kSmallCommandAttempts);
}

// Opens the port and records the caller's mark as its holder. If the link is already held, by
// whichever mark, the call succeeds without changing the holder; the later release then works only
// with the original mark.
int HoldLink(CLoader&, const SLoaderCall& call)
{
    if (call.link == nullptr || call.buffer == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    if (call.link->keepOpenMark != 0)
        return CHARGEUR_OK;
    // 0 would leave the port open with nobody holding it, and 1 is the monitoring's own mark:
    // the monitoring stop would close the caller's link.
    const uint8_t mark = call.buffer[0];
    if (mark == 0 || mark == kMonitoringMark)
        return CHARGEUR_ERR_CONVERSION;
    const int opened = call.comm(kCommSlaveController, COMM_OUVRE, nullptr, call.link,
                                 CLoaderTransfer::kRequestTimeoutMs, 2, 0, 0, nullptr);
    if (opened == COMM_ERR_PORT)
        return CHARGEUR_ERR_PORT;
    if (opened != COMM_OK)
        return CHARGEUR_ERR_PAS_DE_REPONSE;
    // Recorded only after a successful opening, so a failed one leaves the link without a holder.
    call.link->keepOpenMark = mark;
    return CHARGEUR_OK;
}

// Closes the link only for the mark that holds it. If 5 holds it, releasing with 3 returns
// CHARGEUR_OK and changes nothing, while releasing with 5 closes the port.
int ReleaseLink(CLoader&, const SLoaderCall& call)
{
    if (call.link == nullptr || call.buffer == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    // The monitoring's own mark is never a caller's: its link stays with the monitoring.
    const uint8_t mark = call.buffer[0];
    if (mark == kMonitoringMark || call.link->keepOpenMark == 0 || call.link->keepOpenMark != mark)
        return CHARGEUR_OK;
    // Cleared before the closing, so the link counts as free even when the closing reports an
    // error.
    call.link->keepOpenMark = 0;
    const int closed =
        call.comm(kCommSlaveController, COMM_FERME, nullptr, call.link, 0, 0, 0, 0, nullptr);
    return closed == COMM_OK ? CHARGEUR_OK : CHARGEUR_ERR_PAS_DE_REPONSE;
}

} // namespace

// Holding and releasing exist for the controller column only, and the state query is the one
// command here that also serves the simulators.
void RegisterSmallCommands(CLoaderCommandTable& table)
{
    constexpr LoaderColumn kController = LoaderColumn::Controller;
    constexpr LoaderColumn kModule = LoaderColumn::Module;
    table.SetHandler(kController, CHARGEUR_LIT_ETAT, ControllerState);
    table.SetHandler(kModule, CHARGEUR_LIT_ETAT, ModuleState);
    table.SetHandler(LoaderColumn::Simulators, CHARGEUR_LIT_ETAT, SimulatorState);
    table.SetHandler(kController, CHARGEUR_LIT_IDENTITE, ControllerIdentity);
    table.SetHandler(kModule, CHARGEUR_LIT_IDENTITE, ModuleIdentity);
    table.SetHandler(kController, CHARGEUR_LIT_IDENTITE_SESSION, ControllerSessionIdentity);
    table.SetHandler(kModule, CHARGEUR_LIT_IDENTITE_SESSION, ModuleSessionIdentity);
    table.SetHandler(kController, CHARGEUR_SONDE, ControllerProbe);
    table.SetHandler(kModule, CHARGEUR_SONDE, ModuleProbe);
    table.SetHandler(kController, CHARGEUR_LIT_VERSION_BOOT, ControllerBootVersion);
    table.SetHandler(kModule, CHARGEUR_LIT_VERSION_BOOT, ModuleBootVersion);
    table.SetHandler(kController, CHARGEUR_OUVRE_LIEN, HoldLink);
    table.SetHandler(kController, CHARGEUR_FERME_LIEN, ReleaseLink);
}

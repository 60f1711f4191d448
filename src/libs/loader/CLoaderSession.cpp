/*
 * Reads the identity bytes inside the session that Run opens and closes, and changes the loader's
 * state only when both the read and the close succeeded, so a failure leaves the earlier
 * descriptor.
 */
#include "libs/loader/CLoaderSession.h"

#include "libs/loader/ControllerDescriptor.h"
#include "libs/loader/LoaderAddresses.h"

int CLoaderSession::BuildControllerTarget(const SModeleControleur& model, SLoaderState& state)
{
    uint8_t identity[kCtrlIdentitySize] = {};
    if (const int result = Run(
            [&] {
                return m_transfer.ControllerRead(kCtrlIdentity, kCtrlIdentitySize, identity,
                                                 m_attempts);
            }))
        return result;
    state.controllerTarget = BuildControllerDescriptor(identity, model);
    state.hasControllerTarget = true;
    return 0;
}

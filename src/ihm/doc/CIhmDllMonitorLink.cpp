/*
 * Passes each monitoring request straight to one of two global wrappers: the front panel goes
 * through g_DllMonitor, the rest through g_DllLoader. No method here keeps state, retries or
 * interprets an outcome: the wrapper's boolean comes back unchanged, and the details are written
 * through the caller's pointers.
 */
#include "ihm/doc/CIhmDllMonitorLink.h"

#include "dll/CDllDC43.h"
#include "dll/CDllDC46.h"

bool CIhmDllMonitorLink::ReadRunState(int target, int* state, const SModeleControleur* model)
{
    // The controller's state read fills its status and state bytes into the small buffer: the
    // loader refuses a read without one.
    u8 buffer[CDllDC46::kSmallBufferSize] = {};
    // The buffer lives only for this call, so the bytes read into it are dropped; the caller
    // learns the run state through `state` alone.
    return g_DllLoader.GetState(target, buffer, state, model);
}

bool CIhmDllMonitorLink::WriteInputs(int target, int* result, const SModeleControleur* model)
{
    return g_DllLoader.WriteInputs(target, result, model);
}

bool CIhmDllMonitorLink::ReadValues(int target, bool whole, int* result,
                                    const SModeleControleur* model, SValeursCible* values)
{
    // Both branches take the same arguments and fill the same structure, so the caller handles the
    // answer alike whichever read was chosen.
    return whole ? g_DllLoader.ReadValues(target, result, model, values)
                 : g_DllLoader.ReadValuesOnly(target, result, model, values);
}

bool CIhmDllMonitorLink::ReadFrontPanel(int target, SFaceAvant* panel, int* result,
                                        const SModeleControleur* model)
{
    return g_DllMonitor.UpdateFrontPanel(target, panel, result, model);
}

bool CIhmDllMonitorLink::ReadClock(int target, SHorlogeCible* clock, int* result,
                                   const SModeleControleur* model)
{
    return g_DllLoader.ReadClock(target, clock, result, model);
}

bool CIhmDllMonitorLink::WriteClock(int target, SHorlogeCible* clock, int* result,
                                    const SModeleControleur* model)
{
    return g_DllLoader.WriteClock(target, clock, result, model);
}

bool CIhmDllMonitorLink::SendForcing(int target, u8* forcing, int* result,
                                     const SModeleControleur* model)
{
    return g_DllLoader.SendForcing(target, forcing, result, model);
}

bool CIhmDllMonitorLink::SendKey(int target, u8* key, int* result)
{
    return g_DllLoader.SendKey(target, key, result);
}

bool CIhmDllMonitorLink::StopTarget(int target, int* result)
{
    return g_DllLoader.Stop(target, result);
}

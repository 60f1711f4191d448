/*
 * Declares the implementation of the monitoring link interface that talks to the real wrappers. It
 * has no data members, so an instance carries nothing from one call to the next, and the targets,
 * models and result storage come from the caller each time.
 */
#pragma once

// The polling thread's calls through the program's loader and monitoring wrappers.

#include "ihm/doc/IIhmMonitorLink.h"

class CIhmDllMonitorLink : public IIhmMonitorLink
{
public:
    bool ReadRunState(int target, int* state, const SModeleControleur* model) override;
    bool WriteInputs(int target, int* result, const SModeleControleur* model) override;
    bool ReadValues(int target, bool whole, int* result, const SModeleControleur* model,
                    SValeursCible* values) override;
    bool ReadFrontPanel(int target, SFaceAvant* panel, int* result,
                        const SModeleControleur* model) override;
    bool ReadClock(int target, SHorlogeCible* clock, int* result,
                   const SModeleControleur* model) override;
    bool WriteClock(int target, SHorlogeCible* clock, int* result,
                    const SModeleControleur* model) override;
    bool SendForcing(int target, u8* forcing, int* result, const SModeleControleur* model) override;
    // Sending a key and stopping a target take no controller model, unlike the other calls.
    bool SendKey(int target, u8* key, int* result) override;
    bool StopTarget(int target, int* result) override;
};

#pragma once

// The loader and monitoring calls that the polling thread makes on a running target, one per
// command it sends. The program's implementation goes through the library wrappers (each call
// under the loader lock, failures kept as codes and never shown while a run lasts); tests give
// a recording fake. Every call is made from the worker or from the user-interface thread, so an
// implementation is safe to call from both at once.

#include "base/BaseTypes.h"

struct SFaceAvant;
struct SHorlogeCible;
struct SModeleControleur;
struct SValeursCible;

class IIhmMonitorLink
{
public:
    virtual ~IIhmMonitorLink() = default;

    /// Loader 1 on a cleared 32-byte buffer: *state 21 (running) or 22 (stopped; the answer 11
    /// is taken as 22) on success, else the failure's code.
    virtual bool ReadRunState(int target, int* state, const SModeleControleur* model) = 0;
    /// Loader 17: the simulated inputs of the monitoring wrapper; one host tick of a simulator.
    virtual bool WriteInputs(int target, int* result, const SModeleControleur* model) = 0;
    /// Loader 18 (whole image) or 19 (the four value areas only) into `values`.
    virtual bool ReadValues(int target, bool whole, int* result, const SModeleControleur* model,
                            SValeursCible* values) = 0;
    /// Monitoring 6: the front panel read into `panel` and marked changed or same.
    virtual bool ReadFrontPanel(int target, SFaceAvant* panel, int* result,
                                const SModeleControleur* model) = 0;
    /// Loader 28 and 29.
    virtual bool ReadClock(int target, SHorlogeCible* clock, int* result,
                           const SModeleControleur* model) = 0;
    virtual bool WriteClock(int target, SHorlogeCible* clock, int* result,
                            const SModeleControleur* model) = 0;
    /// Loader 20 with a forcing record.
    virtual bool SendForcing(int target, u8* forcing, int* result,
                             const SModeleControleur* model) = 0;
    /// Loader 21 with a 32-byte key record.
    virtual bool SendKey(int target, u8* key, int* result) = 0;
    /// Loader 27.
    virtual bool StopTarget(int target, int* result) = 0;
};

/*
 * Runs each timer algorithm for one pass on operands found through a layout. Each function loads a
 * temporary timer object, steps it once and writes the changed state back. The object dies with
 * the call, so whatever the next pass needs must go through the operands. Commands, delays and
 * setpoints are read but not written back.
 */
#include "libs/simulator/fbd/FbdTimerLayouts.h"

#include "libs/simulator/fbd/CFbdFlasher.h"
#include "libs/simulator/fbd/CFbdOnOffDelay.h"
#include "libs/simulator/fbd/CFbdPulseTimer.h"
#include "libs/simulator/fbd/CFbdTotaliser.h"
#include "libs/simulator/fbd/FbdOperands.h"

using namespace FbdOperands;

void FbdRunOnOffDelay(CSimuMachine& m, const SOnOffDelayLayout& at, uint8_t unit,
                      const SFbdPass& pass)
{
    // A state field not loaded before Step would restart from its default at every pass.
    CFbdOnOffDelay t;
    t.command = B(m, at.command);
    t.reset = B(m, at.reset);
    t.onDelay = W(m, at.onDelay);
    t.offDelay = W(m, at.offDelay);
    t.output = B(m, at.output);
    t.onCount = W(m, at.onCount);
    t.offCount = W(m, at.offCount);
    t.previousCommand = I(m, at.previous);
    // Both time references are loaded and stored whatever the unit, so the caller need not know
    // which one Step uses.
    t.refs = {U(m, at.tenthRef), U(m, at.secondRef)};
    t.Step(unit, pass);
    // The previous command comes from the object after Step, which leaves there the value that the
    // next pass compares with.
    SetI(m, at.previous, t.previousCommand);
    SetB(m, at.output, t.output);
    SetW(m, at.onCount, t.onCount);
    SetW(m, at.offCount, t.offCount);
    SetU(m, at.tenthRef, t.refs.tenth);
    SetU(m, at.secondRef, t.refs.second);
}

void FbdRunPulseTimer(CSimuMachine& m, const SPulseTimerLayout& at, uint8_t mode, uint8_t unit,
                      const SFbdPass& pass)
{
    CFbdPulseTimer t;
    t.command = B(m, at.command);
    t.reset = B(m, at.reset);
    t.duration = W(m, at.duration);
    t.output = B(m, at.output);
    t.count = W(m, at.count);
    t.previousCommand = I(m, at.previous);
    t.refs = {U(m, at.tenthRef), U(m, at.secondRef)};
    // Mode and unit are arguments rather than layout operands, so the caller supplies them at each
    // pass.
    t.Step(mode, unit, pass);
    SetI(m, at.previous, t.previousCommand);
    SetB(m, at.output, t.output);
    SetW(m, at.count, t.count);
    SetU(m, at.tenthRef, t.refs.tenth);
    SetU(m, at.secondRef, t.refs.second);
}

void FbdRunFlasher(CSimuMachine& m, const SFlasherLayout& at, uint8_t mode, uint8_t unit,
                   uint8_t startLevel, const SFbdPass& pass, bool forceOff)
{
    CFbdFlasher f;
    // forceOff masks only this local copy; the command operand is not changed and counts again
    // once forceOff is false.
    f.command = B(m, at.command) && !forceOff;
    f.highTime = W(m, at.highTime);
    f.lowTime = W(m, at.lowTime);
    f.numberOfCycles = W(m, at.numberOfCycles);
    f.output = B(m, at.output);
    f.highCount = W(m, at.highCount);
    f.lowCount = W(m, at.lowCount);
    f.cycleNumber = W(m, at.cycleNumber);
    // The phase is carried with the counts and the cycle number, so that the next pass resumes at
    // the same point of the cycle.
    f.phase = U(m, at.phase);
    f.refs = {U(m, at.tenthRef), U(m, at.secondRef)};
    f.Step(mode, unit, startLevel, pass);
    SetB(m, at.output, f.output);
    SetW(m, at.highCount, f.highCount);
    SetW(m, at.lowCount, f.lowCount);
    SetW(m, at.cycleNumber, f.cycleNumber);
    SetU(m, at.phase, f.phase);
    SetU(m, at.tenthRef, f.refs.tenth);
    SetU(m, at.secondRef, f.refs.second);
}

void FbdRunTotaliser(CSimuMachine& m, const STotaliserLayout& at, uint8_t mode, uint8_t unit,
                     const SFbdPass& pass)
{
    CFbdTotaliser t;
    t.input = B(m, at.input);
    t.stop = B(m, at.stop);
    t.setpoint = W(m, at.setpoint);
    t.output = B(m, at.output);
    t.count = W(m, at.count);
    t.previousInput = I(m, at.previous);
    t.reference = U(m, at.reference);
    // W returns a signed word; the cast restores the unsigned value, so a stored 40000 read as
    // -25536 becomes 40000 again.
    t.accumulator = static_cast<uint16_t>(W(m, at.accumulator));
    t.Step(mode, unit, pass);
    SetI(m, at.previous, t.previousInput);
    SetU(m, at.reference, t.reference);
    SetW(m, at.count, t.count);
    SetB(m, at.output, t.output);
    // SetW keeps the low 16 bits, so 40000 is stored as 0x9C40 and survives the round trip.
    SetW(m, at.accumulator, t.accumulator);
}

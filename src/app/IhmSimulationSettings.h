#pragma once

// The mode of the active document, and the refresh periods and simulation steps kept in the
// settings per mode and program language.

#include <array>
#include <cstdint>

class IActiveDocument;
class IActiveDocumentSource;

/// Registers where the active document comes from (null: no document is ever active).
void IhmSetActiveDocumentSource(const IActiveDocumentSource* source);
/// The active project document; null when none is open.
const IActiveDocument* IhmGetActiveDocument();

/// The mode of the active document; 3 (edition) when there is none.
int IhmGetActiveMode();

/// The refresh period in ms for the active document: simulation or monitoring period of its
/// program language; the FBD simulation period in edition and without a document.
uint16_t IhmGetRefreshPeriod();
/// Stores the period that IhmGetRefreshPeriod reads, only in simulation and monitoring.
void IhmSetRefreshPeriod(uint16_t period);

/// The cycles per simulation step of the active document's language; 255 without a document.
uint16_t IhmGetSimulationStep();
/// Stores the step of the active document's language, only while stepping is enabled.
void IhmSetSimulationStep(uint16_t step);

/// The main frame enables stepping when it shows the simulation bar in simulation or
/// monitoring, and disables it back in edition.
void IhmSetSteppingEnabled(bool enabled);
bool IhmIsSteppingEnabled();

/// What the loader offers to set the rate of a simulator.
class ISimulationRateTarget
{
public:
    virtual ~ISimulationRateTarget() = default;
    /// Sends the five rate bytes to the simulator of that target (2 FBD, 3 ladder).
    virtual bool SetSimulationRate(int target, const std::array<uint8_t, 5>& rate) = 0;
};

/// Sends the current step to the FBD simulator (target 2), then to the ladder simulator
/// (target 3), as the bytes step, 0, 0, 0, 1; returns the result of the second call.
bool IhmSendSimulationStep(ISimulationRateTarget& loader);

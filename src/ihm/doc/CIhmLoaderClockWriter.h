#pragma once

// The clock writes of the clock-setting dialog through the loader wrapper: command 29 for the
// clock, 48 for the drift, on the dialog's target with the device its caller finds at the time
// of the write (the connected controller, or the active project's model for a simulator).

#include "ihm/doc/CIhmClockSettingLogic.h"

#include <functional>

struct SModeleControleur;

class CIhmLoaderClockWriter : public IIhmClockWriter
{
public:
    /// `findDevice` gives the device's model record, null when there is none.
    CIhmLoaderClockWriter(int target, std::function<const SModeleControleur*()> findDevice);

    bool HasDevice() override;
    bool WriteClock(SHorlogeCible& clock) override;
    bool WriteDrift(SHorlogeCible& clock) override;

private:
    int m_target;
    std::function<const SModeleControleur*()> m_findDevice;
    const SModeleControleur* m_model = nullptr;
};

#pragma once

// Runs a compiled program image in the simulator kernel without the workbench: the image laid
// out for the simulator target by the loader's program layout and parameter packing, copied
// into the shared variables as a download does, then run tick by tick with inputs set by a
// script and a sample of the outputs taken after every tick. Simulated time only: a run is
// repeatable.

#include "libs/interf/SInterfVariables.h"
#include "libs/simulator/CSimuHandlerTable.h"
#include "libs/simulator/CSimuKernel.h"
#include "libs/simulator/SSimuBuildDescription.h"
#include "shared/SProgImage.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class CLoaderModels;

class CHeadlessRunner
{
public:
    /// The FBD or the ladder build of the kernel over the process's shared variables, which it
    /// clears.
    explicit CHeadlessRunner(bool ladder);

    /// Lays the image out and writes it into the simulated controller; 0, or the layout's code
    /// (an unknown type, a program too long for the controller's memories). The slot records of
    /// the block libraries the program uses are written first, as the document writes them
    /// before a download: each library's command 10 through the loader's command 12 to the FBD
    /// simulator target (the program's FBD simulator and logic model library loaded).
    int Load(const SProgImage& image);
    /// The instructions of the cyclic program last loaded: the blocks that every cycle runs.
    int CyclicInstructionCount() const { return m_cyclicInstructions; }

    /// Power-up (the initialisation program) with `stepMs` milliseconds of simulated time and
    /// one program cycle per tick; false when the kernel refused.
    bool PowerUp(unsigned stepMs = 10);

    /// Program cycles per tick from the next tick on, as the simulator's speed control sets
    /// them; the kernel cuts a tick at CSimuKernel::kMaxCyclesPerTick.
    void SetAcceleration(uint32_t cyclesPerTick);

    /// Sets the simulated clock (second, minute, hour, weekday from 0 on Monday, day, month,
    /// year - 2000) as the controller clock dialog does; false when the kernel refused the date.
    bool SetClock(const std::array<uint8_t, 7>& clock);

    /// Runs `ticks` ticks; before tick t (from 1) `inputs(t)` sets the inputs, after it
    /// `sample()` gives one character of the record. A kernel error stops the run, shortening
    /// the record, and is reported as a runner failure.
    std::string Run(int ticks, const std::function<void(int)>& inputs,
                    const std::function<char()>& sample);

    SInterfVariables& Vars() { return m_vars; }

    /// '1' or '0' for bit `bit` (from 0) of a byte.
    static char BitChar(uint8_t byte, int bit) { return (byte >> bit & 1) != 0 ? '1' : '0'; }

private:
    /// The loader's result of writing the slots of the libraries the image uses; 0 when it uses
    /// none.
    int WriteLibrarySlots(const SProgImage& image, CLoaderModels& models);

    SInterfVariables& m_vars;
    CSimuHandlerTable m_handlers;
    SSimuBuildDescription m_build;
    std::unique_ptr<CSimuKernel> m_kernel;
    int m_cyclicInstructions = 0;
};

#pragma once

#include "CVirtualControllerSlave.h"
#include "libs/interf/SInterfVariables.h"
#include "libs/simulator/CSimuHandlerTable.h"
#include "libs/simulator/CSimuKernel.h"
#include "libs/simulator/SSimuBuildDescription.h"
#include "shared/SModeleControleur.h"
#include "shared/SModeleLogique.h"

#include <memory>
#include <vector>

/// A controller whose memory map is served by the FBD or the ladder simulator kernel: a program
/// written to
/// its areas is laid out again for the kernel when the controller is started, and from then on
/// its live values, forcing table, clock, key and front panel are the kernel's. It runs only
/// when told to (Tick), so that a test decides when time passes. Little-endian only: its
/// setpoint area is the kernel's byte for byte.
class CVirtualKernelSlave : public CVirtualControllerSlave
{
public:
    /// `model` gives the areas the loader sees, as for the loader's own descriptor; `build`
    /// the kernel that runs the program (the ladder build marks the execution bits of its
    /// grid at each start).
    CVirtualKernelSlave(const SVirtualControllerSetup& setup, const SModeleControleur& model,
                        SimuBuild build = SimuBuild::Fbd);

    bool Read(uint32_t address, int count, std::vector<uint8_t>& data) override;

    /// Runs `ticks` kernel ticks of 10 ms while the controller runs.
    void Tick(int ticks);
    /// The discrete inputs 1..8 (bit 0 is input 1).
    void SetInputs(uint8_t inputs) { m_vars->IS135_In_1_8 = inputs; }
    /// The discrete outputs 1..8 as the kernel drives them.
    uint8_t Outputs() const { return m_vars->IS143_Out_1_8; }
    /// False when the program written could not be laid out for the kernel.
    bool ProgramLoaded() const { return m_loaded; }
    SInterfVariables& Variables() { return *m_vars; }

protected:
    void OnWritten(uint32_t address, std::span<const uint8_t> data) override;

private:
    void LoadProgram();
    void TakeForcingTable();
    void TakeOneShot(std::span<const uint8_t> entry);

    SDescCible m_target{};
    std::unique_ptr<SInterfVariables> m_vars;
    std::vector<SModeleLogique> m_models;
    CSimuHandlerTable m_handlers;
    SSimuBuildDescription m_build;
    std::unique_ptr<CSimuKernel> m_kernel;
    bool m_loaded = false;
    bool m_oneShotPending = false;
};

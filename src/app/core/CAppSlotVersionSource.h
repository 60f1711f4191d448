#pragma once

#include "dev/IDevSlotVersionSource.h"

class CDllDC44;

/// The block-slot version that the installers and the block-library check compare with, asked
/// of the loaded FBD simulator through its wrapper (which tells the user why when it cannot).
class CAppSlotVersionSource : public IDevSlotVersionSource
{
public:
    explicit CAppSlotVersionSource(CDllDC44& simulator) : m_simulator(simulator) {}

    bool GetSlotVersion(SVersionDll& version) override;

private:
    CDllDC44& m_simulator;
};

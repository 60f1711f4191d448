#pragma once

#include "dll/CDllBase.h"
#include "shared/InterfEntry.h"

/// The program's access to the shared-variable library, which holds the memory of the
/// simulated controller. It is loaded at start-up so that a missing file stops the program
/// before any simulation; the main program asks only its identity.
class CDllDC4C : public CDllBase
{
public:
    bool Load(const std::string& path) override;
    void Unload() override;
    bool Init(SVersionDll* version) override;
    /// "...(erreur n° DC4C_%d)"; nothing and 0 when reports are off.
    int ReportError(int result, unsigned additionalTextId) override;

private:
    InterfEntry m_entry = nullptr;
};

/// The program's shared-variable library.
extern CDllDC4C g_DllInterf;

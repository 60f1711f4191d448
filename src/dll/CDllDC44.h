#pragma once

#include "dll/CDllBase.h"
#include "shared/SimuEntries.h"

#include <string>

/// The program's access to the FBD simulator of the chosen controller language. The main
/// program asks only its identities; its module handle is what the block libraries, the loader
/// and the monitoring library receive as the FBD simulator.
class CDllDC44 : public CDllBase
{
public:
    bool Load(const std::string& path) override;
    void Unload() override;
    bool Init(SVersionDll* version) override;
    /// "...(erreur n° DC44_%d)"; nothing and 0 when reports are off.
    int ReportError(int result, unsigned additionalTextId) override;

    /// The version of the block-slot interface (command 4), against which block libraries,
    /// firmware and catalogues are checked.
    bool GetSlotVersion(SVersionDll* version);

    /// First line of a simulator failure: empty for result 1, "Erreur inconnue" for any other
    /// (the ladder simulator and the shared-variable library use the same texts).
    static std::string GetErrorText(int result);

private:
    SimuEntry m_entry = nullptr;
};

/// The program's FBD simulator.
extern CDllDC44 g_DllSimuFbd;

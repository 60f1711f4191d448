#pragma once

#include "dll/CDllBase.h"
#include "shared/SimuEntries.h"

/// The program's access to the ladder simulator of the chosen controller language. The main
/// program asks only its identity; the loader and the monitoring library receive its module
/// handle as the ladder simulator.
class CDllDC4A : public CDllBase
{
public:
    bool Load(const std::string& path) override;
    void Unload() override;
    bool Init(SVersionDll* version) override;
    /// "...(erreur n° DC4A_%d)"; nothing and 0 when reports are off.
    int ReportError(int result, unsigned additionalTextId) override;

private:
    SimuEntry m_entry = nullptr;
};

/// The program's ladder simulator.
extern CDllDC4A g_DllSimuLd;

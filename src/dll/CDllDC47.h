#pragma once

#include "dll/CDllBase.h"
#include "shared/CommEntry.h"

/// The program's access to the serial link library. The main program asks only its identity;
/// its module handle is the last argument of every loader and monitoring call.
class CDllDC47 : public CDllBase
{
public:
    bool Load(const std::string& path) override;
    void Unload() override;
    bool Init(SVersionDll* version) override;
    /// "Erreur inconnue" under "...(erreur n° DC47_%d)" for every result; nothing and 0 when
    /// reports are off.
    int ReportError(int result, unsigned additionalTextId) override;

private:
    CommEntry m_entry = nullptr;
};

/// The program's serial link library.
extern CDllDC47 g_DllComm;

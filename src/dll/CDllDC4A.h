#pragma once

#include "dll/CDllVersionOnly.h"
#include "shared/SimuEntries.h"

/// The program's access to the ladder simulator of the chosen controller language. The main
/// program asks only its identity; the loader and the monitoring library receive its module
/// handle as the ladder simulator. Its failures show "...(erreur n° DC4A_%d)".
class CDllDC4A : public CDllVersionOnly
{
public:
    CDllDC4A();

protected:
    /// The loader and the monitoring library receive its handle under the loader lock.
    bool SharesHandleWithLoader() const override { return true; }
};

/// The program's ladder simulator.
extern CDllDC4A g_DllSimuLd;

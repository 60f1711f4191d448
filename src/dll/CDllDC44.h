#pragma once

#include "dll/CDllVersionOnly.h"
#include "shared/SimuEntries.h"

/// The program's access to the FBD simulator of the chosen controller language. The main
/// program asks only its identities; its module handle is what the block libraries, the loader
/// and the monitoring library receive as the FBD simulator. Its failures show
/// "...(erreur n° DC44_%d)".
class CDllDC44 : public CDllVersionOnly
{
public:
    CDllDC44();

    /// The version of the block-slot interface (command 4), against which block libraries,
    /// firmware and catalogues are checked.
    bool GetSlotVersion(SVersionDll* version);

protected:
    /// The loader and the monitoring library receive its handle under the loader lock.
    bool SharesHandleWithLoader() const override { return true; }
};

/// The program's FBD simulator.
extern CDllDC44 g_DllSimuFbd;

#pragma once

// What the commands that move a whole program or a firmware through the loader share: its
// error reports held off around a call, and the wait for a transfer behind the progress box.

#include "dll/CDllDC46.h"

class IIhmTransferProgress;

/// Keeps the loader wrapper's error reports off while it lives, then as it found them.
class CIhmQuietLoader
{
public:
    CIhmQuietLoader();
    ~CIhmQuietLoader();
    CIhmQuietLoader(const CIhmQuietLoader&) = delete;
    CIhmQuietLoader& operator=(const CIhmQuietLoader&) = delete;

private:
    bool m_saved;
};

/// Waits for the loader's transfer `job`, the progress box with `textId` showing after 100 ms;
/// true when it finished and gave 0. `quietResult`: no error report while its result is taken.
bool IhmFinishLoaderTransfer(IIhmTransferProgress& progress, CDllDC46::Job job, unsigned textId,
                             bool quietResult);

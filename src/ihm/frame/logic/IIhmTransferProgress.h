#pragma once

// The progress box that the main frame shows while a loader transfer runs; the window
// implements it, tests give a fake.

#include <functional>

class IIhmTransferProgress
{
public:
    virtual ~IIhmTransferProgress() = default;

    /// The progress box with that text while a loader transfer runs, shown once the transfer
    /// takes more than 100 ms; `ended` waits at most its argument in ms.
    virtual void WaitForTransfer(unsigned textId,
                                 const std::function<bool(int timeoutMs)>& ended) = 0;
};

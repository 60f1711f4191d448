#pragma once

// The telephone line of a modem through which the workbench calls a remote station: data calls
// placed and hung up, and the call states reported back. The modem is driven with AT commands
// on its serial port; tests give a fake line.

#include "base/BaseTypes.h"

#include <functional>
#include <string>
#include <vector>

class IIhmModemLine
{
public:
    /// The states of a call, as the line reports them.
    static constexpr u32 kStateIdle = 0x1;
    static constexpr u32 kStateDialTone = 0x8;
    static constexpr u32 kStateDialling = 0x10;
    static constexpr u32 kStateBusy = 0x40;
    static constexpr u32 kStateConnected = 0x100;
    static constexpr u32 kStateProceeding = 0x200;
    static constexpr u32 kStateDisconnected = 0x4000;
    /// No state reported yet.
    static constexpr u32 kStateUnknown = 0x8000;
    /// The line's modems changed: lists showing them are filled again.
    static constexpr u32 kStateModemsChanged = 0x40000;

    /// Receives each state with the line's device handle (-1 when it has none), on the
    /// user-interface thread.
    using StateListener = std::function<void(u32 state, int device)>;

    virtual ~IIhmModemLine() = default;

    /// Starts the line for that listener; false (the reason shown) when it cannot start.
    virtual bool Initialize(StateListener listener) = 0;
    /// Hangs up, then stops the line; its listener gets nothing more.
    virtual void Shutdown() = 0;
    /// Places a data call to the number through that modem with its settings; false when the
    /// call cannot be set up.
    virtual bool Dial(const std::string& number, const std::string& modem,
                      const std::vector<u8>& settings) = 0;
    /// Reports the disconnected state, then drops the call.
    virtual void HangUp() = 0;
    /// The modems the line can call through.
    virtual std::vector<std::string> ListModems() = 0;
};

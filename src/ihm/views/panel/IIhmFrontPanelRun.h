#pragma once

// What the front-panel views ask of the project whose run they show: its mode and simulation
// state, whether it is the remote front panel or runs the ladder front-panel pane, whether its
// polling thread may take a key, the key command itself, the two wrappers' report flags, the
// polling thread's hold for a value written by hand and the short run of the ladder pane. The
// document's adapter implements it; tests give a fake.

#include "base/BaseTypes.h"

class IIhmFrontPanelRun
{
public:
    /// Document modes, and the simulation state that holds the simulated controller.
    static constexpr int kModeMonitoring = 1;
    static constexpr int kModeSimulation = 2;
    static constexpr int kModeEdition = 3;
    static constexpr int kSimulationHeld = 3;

    virtual ~IIhmFrontPanelRun() = default;

    virtual int GetMode() const = 0;
    virtual int GetSimulationState() const = 0;
    virtual bool IsFrontPanelDocument() const = 0;
    /// The ladder front-panel pane was the last ladder view activated.
    virtual bool IsLadderPanelActive() const = 0;
    /// The polling thread has done the first exchange of its run.
    virtual bool HasRunStarted() const = 0;
    /// No key command of this run has failed yet.
    virtual bool GetKeyFlag() const = 0;
    /// The 32-byte key record to the running target, on the calling thread.
    virtual bool SendKey(u8* record) = 0;
    /// The loader's and the monitoring wrapper's report flags.
    virtual void GetReportFlags(bool& loader, bool& monitor) const = 0;
    virtual void SetReportFlags(bool loader, bool monitor) = 0;
    /// The polling thread held (no tick exchanges values) or let go again; the hold returns
    /// once a tick in progress has ended.
    virtual void SetHold(bool hold) = 0;
    /// A value snapshot that may be waiting is shown before a value is written.
    virtual void RefreshLiveValues() = 0;
    /// The ladder pane's short run on the ladder simulator.
    virtual bool StartLadderPanelRun() = 0;
    virtual bool StopLadderPanelRun() = 0;
};

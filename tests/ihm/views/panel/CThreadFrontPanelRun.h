#pragma once

// The front-panel views' run of the tests that drive the real polling thread: a simulation
// whose keys go through the thread's key command.

#include "ihm/doc/CIhmMonitorThread.h"
#include "ihm/views/panel/IIhmFrontPanelRun.h"

class CThreadFrontPanelRun : public IIhmFrontPanelRun
{
public:
    explicit CThreadFrontPanelRun(CIhmMonitorThread& thread) : m_thread(thread) {}
    int GetMode() const override { return kModeSimulation; }
    int GetSimulationState() const override { return 4; }
    bool IsFrontPanelDocument() const override { return false; }
    bool IsLadderPanelActive() const override { return false; }
    bool HasRunStarted() const override { return m_thread.HasStarted(); }
    bool GetKeyFlag() const override { return m_thread.GetKeyFlag(); }
    bool SendKey(u8* record) override { return m_thread.SendKey(record); }
    void GetReportFlags(bool& loader, bool& monitor) const override { loader = monitor = false; }
    void SetReportFlags(bool, bool) override {}
    void SetHold(bool hold) override { m_thread.SetHold(hold); }
    void RefreshLiveValues() override {}
    bool StartLadderPanelRun() override { return false; }
    bool StopLadderPanelRun() override { return false; }

private:
    CIhmMonitorThread& m_thread;
};

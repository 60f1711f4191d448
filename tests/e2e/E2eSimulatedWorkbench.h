#pragma once

// The workbench of the roads that simulate a project: the open project's polling thread ticks
// only when the test says (one tick runs the simulation bar's step of base cycles on the
// simulator), each tick followed by the window's refresh as the refresh timer makes it, so that
// no step waits on the clock; the simulation bar and the simulated time of one tick. Over the
// plain workbench or over one of its roads (`Base`, an E2eWorkbench).

#include "E2eWorkbench.h"
#include "MonitorThreadFakes.h"

#include "dev/CDevJ9.h"
#include "ihm/doc/CIhmMonitorThread.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/frame/CIhmFrameRunHost.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/frame/bars/CIhmJ9BarSimu.h"
#include "ihm/frame/bars/CIhmUpDown.h"
#include "shared/SModeleControleur.h"

#include <functional>

template <class Base> class E2eSimulated : public Base
{
protected:
    /// The polling threads of the projects the test opens tick when the test says.
    void SetUp() override
    {
        Base::SetUp();
        if (::testing::Test::HasFatalFailure())
            return;
        this->RunHost().SetTickTimer(&ticks);
    }

    /// The project the simulation runs.
    virtual CIhmProjetDoc& RunDocument() const = 0;

    /// One tick of the polling thread, then the window's refresh.
    void Tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
        {
            ticks.RunTicks(RunDocument().GetMonitorThread());
            this->RunHost().Refresh();
        }
    }
    /// Ticks until the state holds, for at most `limit` ticks: the ticks it took, 0 when it
    /// never held.
    int TicksUntil(const std::function<bool()>& holds, int limit)
    {
        for (int n = 1; n <= limit; ++n)
        {
            Tick();
            if (holds())
                return n;
        }
        return 0;
    }
    /// The simulated time one tick runs: the bar's step of program cycles.
    int TickMs() const
    {
        const CIhmProjetDoc& document = RunDocument();
        return SimulationBar().StepSpin().GetPosition() *
               document.GetController()->GetModel().baseCycleMs * document.GetCycleFactor();
    }
    CIhmJ9BarSimu& SimulationBar() const
    {
        auto* bar = dynamic_cast<CIhmJ9BarSimu*>(this->Frame().FindBar(CIhmJ9BarSimu::kBarId));
        EXPECT_NE(bar, nullptr);
        return *bar;
    }

    CSteppedTickTimer ticks;
};

using E2eSimulatedWorkbench = E2eSimulated<E2eWorkbench>;

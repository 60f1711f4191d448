#pragma once

// The simulation clock window: the simulated controller's date and run state, and the buttons
// that open the controller clock dialog, pause the simulation and jump to just before the next
// time-switch event. Its rules are CIhmMagnetoModel's; the window keeps the 100 ms clock timer
// and draws what the model holds.

#include "ihm/dialogs/CIhmMagnetoControlWnd.h"
#include "ihm/dialogs/logic/CIhmMagnetoModel.h"
#include "ihm/dialogs/logic/IIhmMagnetoWindow.h"

#include <QTimer>
#include <QWidget>

class CIhmMagnetoDisplayWnd;
class IIhmMagnetoContext;
class ISimulationRateTarget;
class CIhmN7Button;

class CIhmWndMagneto : public QWidget, public IIhmMagnetoWindow
{
public:
    static constexpr int kWidth = 356;
    static constexpr int kHeight = 155;
    static constexpr int kTickMs = 100;

    /// The period starts now, the acceleration is 1; `context` and `loader` must outlive the
    /// window.
    CIhmWndMagneto(IIhmMagnetoContext& context, ISimulationRateTarget& loader,
                   QWidget* parent = nullptr);

    CIhmMagnetoModel& Model() { return m_model; }
    void DoCommand(int code) { m_model.DoCommand(code); }
    bool IsClockTimerActive() const { return m_timer.isActive(); }
    CIhmN7Button* PauseButton() const { return m_strip->Button(CIhmMagnetoControlWnd::kPause); }
    CIhmN7Button* NextEventButton() const
    {
        return m_strip->Button(CIhmMagnetoControlWnd::kNextEvent);
    }
    CIhmN7Button* ClockButton() const
    {
        return m_strip->Button(CIhmMagnetoControlWnd::kClockSetting);
    }
    CIhmMagnetoDisplayWnd* Display() const { return m_display; }

    // IIhmMagnetoWindow
    int StartClockTimer() override;
    void KillClockTimer() override;
    void Refresh() override;
    void ShowMessage(int textId) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CIhmMagnetoModel m_model;
    QTimer m_timer;
    CIhmMagnetoControlWnd* m_strip = nullptr;
    CIhmMagnetoDisplayWnd* m_display = nullptr;
};

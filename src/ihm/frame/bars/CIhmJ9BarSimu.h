#pragma once

// The simulation and monitoring bar of the main window, docking at the top or the bottom: the
// refresh period of the live values (100-2000 ms) and the base cycles of a simulation step
// (1-255), pause, one step and mains cut, and the buttons that show or hide the simulation windows.
// Its controls stay packed side by side as some are hidden; its width follows the last one shown.

#include "ihm/frame/bars/logic/IhmControlPacking.h"

#include <QToolBar>

#include <functional>
#include <map>

class CIhmUpDown;
class IIhmBarHost;
class QAbstractButton;

class CIhmJ9BarSimu : public QToolBar
{
public:
    static constexpr u32 kBarId = 59643;
    /// "Barre de simulation/monitoring".
    static constexpr u32 kTitleText = 34200;
    static constexpr u32 kPeriodLabelText = 34199;
    static constexpr u32 kStepLabelText = 34198;
    static constexpr int kHeight = 38;

    explicit CIhmJ9BarSimu(QWidget* parent = nullptr);

    /// Where the buttons' commands go.
    void SetHost(IIhmBarHost* host) { m_host = host; }
    /// Called when the period or the step changed (the main frame reads GetValues).
    void SetValueChangeHandler(std::function<void()> handler) { m_changed = std::move(handler); }

    /// The two positions (each only when asked for).
    bool GetValues(int* refreshPeriod, int* simulationStep) const;
    /// The positions of the active document's refresh period and simulation step.
    void LoadValues();
    /// Mode 1 monitoring, else simulation; program language 2 FBD, else ladder.
    void SetState(int mode, int programLanguage);
    void ShowControl(u32 id, bool show);
    void MoveControl(u32 id, int dx, int dy);

    QWidget* Control(u32 id) const;
    CIhmUpDown& PeriodSpin() const { return *m_period; }
    CIhmUpDown& StepSpin() const { return *m_step; }
    /// The width the bar asks for: the last visible control's right edge + 5.
    int GetDefaultWidth() const { return m_width; }
    QWidget& Panel() const { return *m_panel; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AddControl(u32 id, QWidget* control);
    QAbstractButton* AddButton(u32 id, u32 picture, int iconSize, bool checkable = true);
    void Repack();

    IIhmBarHost* m_host = nullptr;
    std::function<void()> m_changed;
    QWidget* m_panel;
    CIhmUpDown* m_period = nullptr;
    CIhmUpDown* m_step = nullptr;
    std::map<u32, QWidget*> m_controls;
    CIhmControlPacking m_packing{{}};
    int m_width = 0;
};

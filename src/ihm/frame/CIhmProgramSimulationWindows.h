#pragma once

// The program frame's windows of simulation, each in a floating bar of the main window that
// docks nowhere: the simulation clock (bar 59628, "Saut d'événement Time Prog"), the
// analogue inputs (bar 59627, "Entrées analogiques") and the function blocks (bar 59636,
// "Blocs fonctionnels", the program's blocks with parameters, whose current values a double
// click opens). The simulation bar's buttons show and hide them; leaving simulation or
// monitoring hides them. While the project is open the clock window paces the run host's
// polling thread and takes the clock commands; entering simulation starts its period now, and
// the analogue inputs and the function blocks are listed again for the program.

#include "base/BaseTypes.h"
#include "ihm/dialogs/logic/CIhmMonitorClockLink.h"
#include "ihm/dialogs/logic/IIhmMagnetoContext.h"
#include "ihm/frame/bars/CIhmDialogBar.h"

#include <QPointer>

#include <functional>
#include <vector>

class CFctBase;
class CIhmBlocBarreFonct;
class CIhmFrameRunHost;
class CIhmMainFrame;
class CIhmProjetDoc;
class CIhmSimuAiWnd;
class CIhmWndMagneto;

class CIhmProgramSimulationWindows : public IIhmMagnetoContext
{
public:
    static constexpr u32 kAnalogueInputBar = 59627;
    static constexpr u32 kClockBar = 59628;
    static constexpr u32 kFunctionBar = 59636;

    /// Every reference must outlive the windows.
    CIhmProgramSimulationWindows(CIhmMainFrame& frame, CIhmProjetDoc& document,
                                 CIhmFrameRunHost& runHost);
    /// The run host forgets the clock window; the bars go.
    ~CIhmProgramSimulationWindows() override;
    CIhmProgramSimulationWindows(const CIhmProgramSimulationWindows&) = delete;
    CIhmProgramSimulationWindows& operator=(const CIhmProgramSimulationWindows&) = delete;

    /// Shows or hides the bar of that id (the analogue inputs or the function blocks listed
    /// again first); false for another id.
    bool ToggleBar(u32 barId);
    bool IsBarShown(u32 barId) const;
    /// The analogue inputs rebuilt for the program.
    void RefreshAnalogueInputs();
    /// The program's blocks with parameters listed again; in a ladder program with the cells
    /// that show each (SetElementCells).
    void RefreshFunctionBar();
    /// What indexes a ladder program's cells again and answers the cells of an element (line
    /// << 16 | column); none for an FBD program.
    void SetElementCells(std::function<std::function<std::vector<u32>(CFctBase&)>()> cells)
    {
        m_cells = std::move(cells);
    }
    /// The function-block list, when shown, draws its rows again with the values just taken.
    void RefreshFunctionValues();
    /// The frame's reaction to the document's mode.
    void OnModeChanged(int mode);

    CIhmDialogBar* GetClockBar() const { return m_clockBar; }
    CIhmDialogBar* GetAnalogueInputBar() const { return m_inputBar; }
    CIhmDialogBar* GetFunctionBar() const { return m_functionBar; }
    CIhmBlocBarreFonct& GetFunctionList() const { return *m_functions; }
    CIhmWndMagneto& GetClockWindow() const { return *m_clock; }
    CIhmSimuAiWnd& GetAnalogueInputs() const { return *m_inputs; }

    // IIhmMagnetoContext
    void ToggleSimulationPause() override;
    void OpenClockSettings() override;
    SIhmDateTime Now() const override;
    bool GetActiveRun(SIhmMagnetoRun& run) const override;
    bool CollectTimeEvents(std::vector<SFctTimeEvent>& events) const override;
    uint16_t GetSimulationStep() const override;

private:
    CIhmDialogBar* BarOf(u32 barId) const;

    CIhmMainFrame& m_frame;
    CIhmProjetDoc& m_document;
    CIhmFrameRunHost& m_runHost;
    /// Handed out by the const run query: the clock window writes through it.
    mutable CIhmMonitorClockLink m_clockLink;
    int m_mode;
    QPointer<CIhmDialogBar> m_clockBar;
    QPointer<CIhmDialogBar> m_inputBar;
    QPointer<CIhmDialogBar> m_functionBar;
    CIhmWndMagneto* m_clock = nullptr;
    CIhmSimuAiWnd* m_inputs = nullptr;
    CIhmBlocBarreFonct* m_functions = nullptr;
    std::function<std::function<std::vector<u32>(CFctBase&)>()> m_cells;
};

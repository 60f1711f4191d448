/*
 * Joins the main window's toolbars to its commands in both directions. A button's command goes to
 * the frame, after which the enabled and checked states are read back from it; changes of mode,
 * zoom, gauge or simulation come from the frame and are passed to the bar concerned. The function
 * palette remembers its last valid category, so it can be filled again when the project changes.
 */
#include "ihm/frame/CIhmFrameBars.h"

#include "app/IhmMessages.h"
#include "fct/registry/CFctGestModele.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmCtrlJ9Tab.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/frame/bars/CIhmJ9BarDraw.h"
#include "ihm/frame/bars/CIhmJ9BarFct.h"
#include "ihm/frame/bars/CIhmJ9BarJauge.h"
#include "ihm/frame/bars/CIhmJ9BarMain.h"
#include "ihm/frame/bars/CIhmJ9BarSimu.h"
#include "ihm/frame/bars/CIhmJ9BarZoom.h"
#include "ihm/frame/bars/CIhmJ9FctWnd.h"
#include "ihm/frame/bars/logic/IhmSimulationBarState.h"
#include "ihm/frame/logic/IhmPaletteEntries.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QSignalBlocker>
#include <QStatusBar>

namespace
{

// Runs parallel to kLitImages: the same index in both arrays means the same mode.
constexpr std::array<u32, 3> kModeButtons = {32811, 32812, 32813};
/// The lit images of the edition, simulation and monitoring buttons.
constexpr std::array<int, 3> kLitImages = {10, 11, 12};

void UpdateBar(CIhmJ9ToolBar* bar, const CIhmMainFrame& frame)
{
    if (bar == nullptr)
        return;
    for (u32 command : bar->GetItemCommands())
    {
        // Command 0 marks an entry without a command; such entries and separators have no state to
        // show.
        QAction* item = command != 0 ? bar->FindItem(command) : nullptr;
        if (item == nullptr || item->isSeparator())
            continue;
        const SCommandUi ui = frame.GetCommandUi(command);
        item->setEnabled(ui.enabled);
        if (ui.checkable)
        {
            item->setCheckable(true);
            item->setChecked(ui.checked);
        }
    }
}

} // namespace

CIhmFrameBars::CIhmFrameBars(CIhmMainFrame& frame) : m_frame(frame)
{
    m_bars = IhmCreateMainWindowBars(frame, *this);
    frame.RegisterBar(kStandardBar, m_bars.standard);
    frame.RegisterBar(kControllerBar, m_bars.controller);
    frame.RegisterBar(kDrawingBar, m_bars.drawing);
    frame.RegisterBar(kDisplayBar, m_bars.display);
    frame.RegisterBar(kFunctionBar, m_bars.functions);
    frame.RegisterBar(kSimulationBar, m_bars.simulation);
    m_bars.simulation->SetValueChangeHandler([&frame] { frame.OnSimulationBarChanged(); });
    // A zoom chosen in the box, by the pointer or the keys.
    QObject::connect(&m_bars.display->ZoomBox(), &QComboBox::activated, &frame,
                     [&frame](int index) { frame.OnZoomBoxSelected(index); });
    m_bars.functions->Palette().SetCategoryHandler([this](int code) { FillFunctionPalette(code); });
    // The drawing bar starts hidden, as a toggle of it would leave it.
    m_bars.drawing->hide();
    // The frame must know the bars before the first state update, which completes the
    // construction.
    frame.SetBars(this);
    UpdateCommandStates();
}

void CIhmFrameBars::FillFunctionPalette(int command)
{
    // An unknown command returns before the category is stored, so a later refill still shows the
    // last valid one.
    const u32 kind = IhmPaletteCategoryKind(command);
    if (kind == 0)
        return;
    m_paletteCommand = command;
    CIhmProjetDoc* document = m_documentSource ? m_documentSource() : nullptr;
    const SIhmPaletteEntries entries = IhmCollectPaletteEntries(kind, g_GestModele, document);
    m_bars.functions->Palette().Fill(entries.blocks, entries.wizards, document);
}

void CIhmFrameBars::RefillLibraryPalette()
{
    // The third tab lists the blocks of the libraries.
    constexpr int kLibraryTab = 2;
    if (m_bars.functions->Palette().Tabs().currentIndex() == kLibraryTab)
        FillFunctionPalette(CIhmCtrlJ9Tab::kCommands[kLibraryTab]);
}

CIhmFrameBars::~CIhmFrameBars()
{
    // The frame owns the bar widgets, so only its pointer to this object is withdrawn here.
    m_frame.SetBars(nullptr);
}

void CIhmFrameBars::SetModeButtonImages(const std::array<int, 3>& images)
{
    for (std::size_t i = 0; i < kModeButtons.size(); ++i)
    {
        if (QAction* item = m_bars.controller->FindItem(kModeButtons[i]))
        {
            item->setCheckable(true);
            // A button is pressed only when its own lit image is given: with images {10, 0, 0} the
            // first is checked and the other two are not.
            item->setChecked(images[i] == kLitImages[i]);
        }
    }
}

void CIhmFrameBars::ShowActivityAnimation(bool shown)
{
    m_bars.controller->ShowAnimation(shown ? 1 : 0);
}

void CIhmFrameBars::SetSlotGauge(uint32_t total, uint32_t used)
{
    // The language is the one last given to SetZoomBarLanguage, so that call has to come first for
    // the gauge to follow a new language.
    m_bars.controller->SetGauge(static_cast<int>(total), static_cast<int>(used), m_language);
}

void CIhmFrameBars::SetSimulationBarState(int mode, int language)
{
    m_bars.simulation->SetState(mode, language);
}

void CIhmFrameBars::SetZoomBarLanguage(int language)
{
    m_language = language;
    m_bars.display->SetProgramLanguage(language);
}

int CIhmFrameBars::SelectZoomEntry(const std::string& text, bool& changed)
{
    QComboBox& box = m_bars.display->ZoomBox();
    const int index = box.findText(IhmToQString(text));
    // Compared before the index is set, or it would never report a change. With entry 2 current,
    // finding entry 4 gives changed true and returns 4; finding entry 2 gives false; a text not in
    // the box gives -1 and leaves the selection alone.
    changed = index >= 0 && index != box.currentIndex();
    if (index >= 0)
        box.setCurrentIndex(index);
    return index;
}

void CIhmFrameBars::ClearFindMarker()
{
    m_frame.ClearFindMarker();
}

void CIhmFrameBars::FillZoomBox(const std::vector<std::string>& texts, int selected)
{
    QComboBox& box = m_bars.display->ZoomBox();
    // Clearing and adding entries move the current index; the box's signals stay blocked until the
    // method returns, so listeners do not see these passing states.
    const QSignalBlocker quiet(box);
    box.clear();
    for (const std::string& text : texts)
        box.addItem(IhmToQString(text));
    box.setCurrentIndex(selected);
    // With fewer than two entries there is nothing to choose.
    box.setEnabled(texts.size() >= 2);
}

void CIhmFrameBars::GetSimulationBarValues(uint16_t& step, uint16_t& period) const
{
    int refresh = 0;
    int cycles = 0;
    if (!m_bars.simulation->GetValues(&refresh, &cycles))
    {
        refresh = 0;
        cycles = 0;
    }
    // Clamping keeps the narrowing from wrapping: 70000 becomes 65535 instead of 4464, and -5
    // becomes 0. Values that could not be read have been set to 0 above.
    period = static_cast<uint16_t>(std::clamp(refresh, 0, 0xFFFF));
    step = static_cast<uint16_t>(std::clamp(cycles, 0, 0xFFFF));
}

void CIhmFrameBars::UpdateCommandStates()
{
    UpdateBar(m_bars.standard, m_frame);
    UpdateBar(m_bars.controller, m_frame);
    UpdateBar(m_bars.drawing, m_frame);
    UpdateBar(m_bars.display, m_frame);
    // The simulation bar's buttons of the ladder panes are checked while their pane shows,
    // however it came to show (a run's start shows the useful ones).
    for (u32 pane : {IhmSimuBar::kInputs, IhmSimuBar::kKeys, IhmSimuBar::kCoils,
                     IhmSimuBar::kOutputs})
    {
        auto* button = qobject_cast<QAbstractButton*>(m_bars.simulation->Control(pane));
        if (button == nullptr)
            continue;
        const SCommandUi ui = m_frame.GetCommandUi(pane);
        button->setEnabled(ui.enabled);
        button->setCheckable(true);
        button->setChecked(ui.checked);
    }
}

void CIhmFrameBars::SendCommand(u32 commandId)
{
    m_frame.OnCommand(commandId);
    // A command can change the state of other buttons too, so the states are read again after each
    // one.
    UpdateCommandStates();
}

std::string CIhmFrameBars::GetCommandTooltip(u32 commandId)
{
    return m_frame.GetTooltip(commandId);
}

void CIhmFrameBars::SetStatusPrompt(u32 commandId)
{
    if (commandId == 0)
    {
        m_frame.statusBar()->clearMessage();
        return;
    }
    const std::string text = IhmLoadString(commandId);
    // Only the part before the first line break is the prompt: "Open a file\nOpen" shows "Open a
    // file". Without a break, find returns npos and the whole text is kept.
    m_frame.statusBar()->showMessage(IhmToQString(text.substr(0, text.find('\n'))));
}

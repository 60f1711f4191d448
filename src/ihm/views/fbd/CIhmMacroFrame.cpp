/*
 * Hosts macro views in one MDI sub-window: a stacked widget keeps a canvas per view, and a combo
 * lists the project's macro blocks. Choosing a row or resyncing does not change the pane here;
 * both hand a macro to the document's ShowMacro. SwitchView is the step that changes the pane,
 * sets m_shown, enables the properties action and refills the combo. m_shown is null until then
 * and again after its view is removed, so the methods test it before reading the macro behind it.
 */
#include "ihm/views/fbd/CIhmMacroFrame.h"

#include "app/IhmMessages.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/macro/CFctMacro.h"
#include "fct/macro/CFctMacroDef.h"
#include "gfx/IhmQtText.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/fbd/CIhmMacroView.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace
{

constexpr unsigned kTextTitle = 41633;
constexpr unsigned kTextProperties = 41648;
constexpr int kComboWidth = 160;

} // namespace

CIhmMacroFrame::CIhmMacroFrame(CIhmProjetDoc& document, QWidget* parent)
    : QMdiSubWindow(parent), m_document(document), m_combo(new QComboBox),
      m_properties(new QAction(IhmToQString(IhmLoadString(kTextProperties)), this)),
      m_panes(new QStackedWidget)
{
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar;
    m_combo->setFixedWidth(kComboWidth);
    bar->addWidget(m_combo);
    bar->addSeparator();
    bar->addAction(m_properties);
    layout->addWidget(bar);
    layout->addWidget(m_panes, 1);
    setWidget(body);
    setWindowTitle(IhmToQString(IhmLoadString(kTextTitle)));
    m_properties->setEnabled(false);
    // `activated` fires only on a user's choice, not on setCurrentIndex, so FillMacroCombo can
    // select a row without coming back through OnComboChosen and ShowMacro.
    connect(m_combo, qOverload<int>(&QComboBox::activated), this,
            [this](int row) { OnComboChosen(row); });
    connect(m_properties, &QAction::triggered, this, [this] { OnProperties(); });
}

CIhmMacroFrame::~CIhmMacroFrame() = default;

// With identifier "M1", label "B07" and name "Pump" the row reads "M1 - B07 - Pump". An empty name
// drops the last part; without a definition the text starts at the first separator.
std::string CIhmMacroFrame::RowText(CFctMacro& macro)
{
    const CFctMacroDef* definition = macro.GetMacroDef();
    std::string text = definition != nullptr ? definition->GetIdentifier() : std::string();
    text += " - " + macro.GetLabel(false);
    if (definition != nullptr && !definition->GetName().empty())
    {
        text += " - " + definition->GetName();
    }
    return text;
}

void CIhmMacroFrame::SwitchView(CIhmMacroView& view)
{
    // operator[] inserts a null entry for a view not seen before, and the reference lets the new
    // canvas be stored straight into the map.
    CIhmCanvasWidget*& canvas = m_canvases[&view];
    if (canvas == nullptr)
    {
        canvas = new CIhmCanvasWidget(view);
        m_panes->addWidget(canvas);
    }
    m_panes->setCurrentWidget(canvas);
    // Has to be set before FillMacroCombo, which reads it to select the row.
    m_shown = &view;
    m_properties->setEnabled(view.GetShownMacro() != nullptr);
    FillMacroCombo();
}

void CIhmMacroFrame::RemoveView(CIhmMacroView& view)
{
    const auto found = m_canvases.find(&view);
    if (found != m_canvases.end())
    {
        // removeWidget only takes the canvas out of the stack, so it is deleted by hand; the map
        // entry goes too, or SwitchView would find the dead canvas again.
        m_panes->removeWidget(found->second);
        delete found->second;
        m_canvases.erase(found);
    }
    if (m_shown == &view)
    {
        m_shown = nullptr;
        m_properties->setEnabled(false);
    }
}

void CIhmMacroFrame::FillMacroCombo()
{
    m_combo->clear();
    CFctGraphe* graph = m_document.GetGraphe();
    if (graph == nullptr)
    {
        return;
    }
    CBaseGestObjet instances(false);
    graph->CollectByKind(&instances, kKindMacro);
    std::vector<std::pair<std::string, u16>> rows;
    for (POSITION at = instances.GetHeadPosition(); at != nullptr;)
    {
        if (auto* macro = dynamic_cast<CFctMacro*>(instances.GetNext(at)))
        {
            rows.emplace_back(RowText(*macro), macro->GetNumber());
        }
    }
    // Pairs compare by text first, then by block number, so rows with equal text still have a
    // fixed order.
    std::sort(rows.begin(), rows.end());
    for (const auto& [text, number] : rows)
    {
        m_combo->addItem(IhmToQString(text), number);
    }
    CFctMacro* shown = m_shown != nullptr ? m_shown->GetShownMacro() : nullptr;
    if (shown != nullptr)
    {
        // The row is found by its text, so it must come from the same RowText as the rows. No
        // match gives -1, which leaves no row selected.
        m_combo->setCurrentIndex(m_combo->findText(IhmToQString(RowText(*shown))));
    }
}

void CIhmMacroFrame::ResyncMacroView(CFctMacro* macro)
{
    // `macro` is only compared as a pointer, never dereferenced. A different macro on show stays
    // as it is.
    CFctMacro* shown = m_shown != nullptr ? m_shown->GetShownMacro() : nullptr;
    if (shown != nullptr && shown != macro)
    {
        return;
    }
    CBaseGestObjet instances(false);
    if (CFctGraphe* graph = m_document.GetGraphe())
    {
        graph->CollectByKind(&instances, kKindMacro);
    }
    POSITION first = instances.GetHeadPosition();
    auto* next = first != nullptr ? dynamic_cast<CFctMacro*>(instances.GetNext(first)) : nullptr;
    if (next != nullptr)
    {
        m_document.ShowMacro(next);
        return;
    }
    hide();
}

void CIhmMacroFrame::OnComboChosen(int row)
{
    CFctGraphe* graph = m_document.GetGraphe();
    if (graph == nullptr || row < 0)
    {
        return;
    }
    // The row holds a block number, not a pointer, so the macro is looked up afresh; a number that
    // no longer leads to a macro does nothing.
    const auto number = static_cast<u16>(m_combo->itemData(row).toUInt());
    if (auto* macro = dynamic_cast<CFctMacro*>(graph->FindByNumber(number, 0xFF00)))
    {
        m_document.ShowMacro(macro);
    }
}

void CIhmMacroFrame::OnProperties()
{
    CFctMacro* shown = m_shown != nullptr ? m_shown->GetShownMacro() : nullptr;
    CFctMacroDef* definition = shown != nullptr ? shown->GetMacroDef() : nullptr;
    // Without a configurer, or when it answers false, neither the rows nor the view are touched.
    if (definition != nullptr && m_configureMacro && m_configureMacro(*definition))
    {
        FillMacroCombo();
        m_shown->Redraw(false);
    }
}

void CIhmMacroFrame::closeEvent(QCloseEvent* event)
{
    // The macros go with the project: closing only minimises the frame.
    event->ignore();
    showMinimized();
}

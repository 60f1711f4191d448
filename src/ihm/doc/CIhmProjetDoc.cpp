/*
 * Ties one open project together: its program graph, controller model, undo state and views, and
 * the services that other modules reach through global slots. RegisterAsActive fills those slots
 * and the destructor empties the ones still pointing here. The views come from Attach and the
 * controller from EnsureAllocated; while either is null, the queries that need it return an empty
 * or zero answer. The program's header is read from the graph's diagram at each call, with its own
 * fallback when there is no diagram.
 */
#include "ihm/doc/CIhmProjetDoc.h"

#include "app/IhmMessages.h"
#include "dev/CDevExtension.h"
#include "dev/CDevJ9.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/macro/CFctMacro.h"
#include "fct/registry/CFctGestModele.h"
#include "gfx/CGfxGestBitmap.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/CIhmViewObject.h"
#include "ihm/doc/IDocumentHost.h"
#include "ihm/doc/IDocumentViews.h"
#include "shared/SProgImage.h"

#include <cstdio>
#include <cstring>

namespace
{

constexpr unsigned kTextTitle = 38091;
constexpr unsigned kTextAuthor = 38092;

/// A fixed header field up to its first NUL or its end.
std::string FixedField(const char* field, std::size_t size)
{
    // A field filled to its end has no NUL, so the length is bounded by the size: four bytes
    // "ABCD" give all four characters.
    return std::string(field, strnlen(field, size));
}

} // namespace

// m_undo is handed this document while it is still being constructed, so its constructor must not
// rely on a complete document.
CIhmProjetDoc::CIhmProjetDoc()
    : m_imageStore(std::make_unique<CGfxGestBitmap>()), m_graphe(std::make_unique<CFctGraphe>()),
      m_undo(*this)
{
}

CIhmProjetDoc::~CIhmProjetDoc()
{
    // Each slot is tested on its own because another document may have registered since; clearing
    // it blindly would remove that one. A slot left pointing here would dangle.
    if (GfxGetActiveDocument() == this)
    {
        GfxSetActiveDocument(nullptr);
    }
    if (FctGetEditingDocument() == this)
    {
        FctSetEditingDocument(nullptr);
    }
    if (FctGetDocumentServices() == this)
    {
        FctSetDocumentServices(nullptr);
    }
    if (FctGetActiveProject() == this)
    {
        FctSetActiveProject(nullptr);
    }
    if (FctGetMacroServices() == this)
    {
        FctSetMacroServices(nullptr);
    }
    if (FctGetLadderProject() == this)
    {
        FctSetLadderProject(nullptr);
    }
}

void CIhmProjetDoc::RegisterAsActive()
{
    // Each slot holds one document, so this replaces the one registered before. A slot added here
    // needs its matching test in the destructor.
    GfxSetActiveDocument(this);
    FctSetEditingDocument(this);
    FctSetDocumentServices(this);
    FctSetActiveProject(this);
    FctSetMacroServices(this);
    FctSetLadderProject(this);
}

bool CIhmProjetDoc::CollectS16Inputs(std::vector<std::string>& names) const
{
    // False means there is no controller to ask, and names is left untouched; an empty list with
    // true is a different answer.
    if (m_controller == nullptr)
    {
        return false;
    }
    m_controller->CollectS16Inputs(names);
    return true;
}

SGfxProjectColours CIhmProjetDoc::GetColours() const
{
    SGfxProjectColours colours;
    // The meaning of each colour rests on its index alone, so this order must match the array that
    // the host's GetDefaultColours returns.
    colours.linkOn = m_colours[0];
    colours.linkOff = m_colours[1];
    colours.linkEdition = m_colours[2];
    colours.numberIo = m_colours[3];
    colours.stateTokenIo = m_colours[4];
    colours.forced = m_colours[5];
    return colours;
}

IGfxView* CIhmProjetDoc::FindView(u32 viewType)
{
    CIhmViewObject* view = FindViewOfType(viewType);
    return view != nullptr ? view->GetGfxView() : nullptr;
}

void CIhmProjetDoc::Attach(IDocumentViews& views, IDocumentHost& host, IDocumentDialogs& dialogs)
{
    // Only the addresses are kept, so the three objects must stay alive as long as the document
    // uses them. The colours are overwritten with the host's defaults, so colours set before this
    // call are lost.
    m_views = &views;
    m_host = &host;
    m_dialogs = &dialogs;
    m_colours = host.GetDefaultColours();
}

bool CIhmProjetDoc::EnsureAllocated()
{
    // Each part is created only when missing, so a repeated call keeps the existing controller,
    // image and result.
    if (m_controller == nullptr)
    {
        m_controller = std::make_unique<CDevJ9>();
    }
    if (m_programImage == nullptr)
    {
        m_programImage = std::make_unique<SProgImage>();
        // The bytes are overwritten directly, so SProgImage must stay a plain structure, without
        // virtual functions or members that own memory.
        std::memset(m_programImage.get(), 0, sizeof(SProgImage));
    }
    if (m_compileResult == nullptr)
    {
        m_compileResult = std::make_unique<std::array<u8, kCompileResultSize>>();
        m_compileResult->fill(0);
    }
    m_undo.CreateSpillFiles();
    // The result covers the three allocations only; it says nothing about the spill files.
    return m_controller != nullptr && m_programImage != nullptr && m_compileResult != nullptr;
}

void CIhmProjetDoc::SetSimulationState(int state)
{
    m_simulationState = state;
    // States 2 and 3 leave m_simulationStopped alone: after state 4 it stays false, after state 0
    // it stays true.
    if (state == 2 || state == 3)
    {
        m_simulationPaused = true;
    }
    else if (state == 4)
    {
        m_simulationStopped = false;
        m_simulationPaused = false;
    }
    else
    {
        m_simulationStopped = true;
        m_simulationPaused = false;
    }
}

bool CIhmProjetDoc::GetFileDate(std::time_t& date) const
{
    // The date is written even when it is not valid, so the caller must test the result before
    // using it.
    date = m_fileDate;
    return m_fileDateValid;
}

// ---- Header of the program ----

u8 CIhmProjetDoc::GetDateFormat() const
{
    const SDiagramme* diagram = m_graphe->GetDiagramme();
    return diagram != nullptr ? diagram->dateFormat : 0;
}

u16 CIhmProjetDoc::GetCycleFactor() const
{
    const SDiagramme* diagram = m_graphe->GetDiagramme();
    return diagram != nullptr ? diagram->cycleFactor : 0;
}

bool CIhmProjetDoc::UsesCommModule() const
{
    const SDiagramme* diagram = m_graphe->GetDiagramme();
    // Only the value 1 counts as present; any other non-zero value does not.
    return diagram != nullptr && diagram->commModulePresent == 1;
}

std::string CIhmProjetDoc::GetTitle() const
{
    const SDiagramme* diagram = m_graphe->GetDiagramme();
    // An empty title in the diagram is returned empty; the loaded text is used only when there is
    // no diagram.
    return diagram != nullptr ? FixedField(diagram->title, sizeof diagram->title)
                              : IhmLoadString(kTextTitle);
}

std::string CIhmProjetDoc::GetAuthor() const
{
    const SDiagramme* diagram = m_graphe->GetDiagramme();
    return diagram != nullptr ? FixedField(diagram->author, sizeof diagram->author)
                              : IhmLoadString(kTextAuthor);
}

std::string CIhmProjetDoc::GetVersionText() const
{
    const SDiagramme* diagram = m_graphe->GetDiagramme();
    if (diagram == nullptr)
    {
        return "0.0";
    }
    // The numbers are joined without padding: 1 and 5 give "1.5", 1 and 10 give "1.10".
    return std::to_string(diagram->versionMajor) + "." + std::to_string(diagram->versionMinor);
}

std::string CIhmProjetDoc::GetProgramCaption() const
{
    // Tested first so that a missing diagram gives one line, without the fallback author and
    // "0.0".
    if (m_graphe->GetDiagramme() == nullptr)
    {
        return IhmLoadString(kTextTitle);
    }
    return GetTitle() + "\n" + GetAuthor() + " - " + GetVersionText();
}

// ---- Views ----

std::vector<CIhmViewObject*> CIhmProjetDoc::GetViews() const
{
    // No views and views not yet attached look the same to callers, so their loops need no null
    // test.
    return m_views != nullptr ? m_views->GetViews() : std::vector<CIhmViewObject*>();
}

CIhmViewObject* CIhmProjetDoc::FindViewOfType(u32 viewType) const
{
    // The first view of the type in list order wins when there are several.
    for (CIhmViewObject* view : GetViews())
    {
        if (view->GetType() == viewType)
        {
            return view;
        }
    }
    return nullptr;
}

CIhmViewObject* CIhmProjetDoc::FindEditView() const
{
    return FindViewOfType(GfxViewType::kFbd);
}

CIhmViewObject* CIhmProjetDoc::FindLdEditView() const
{
    return FindViewOfType(GfxViewType::kLadder);
}

CIhmViewObject* CIhmProjetDoc::FindSupervisionView() const
{
    return FindViewOfType(GfxViewType::kSupervision);
}

CIhmViewObject* CIhmProjetDoc::FindFrontPanelView() const
{
    for (CIhmViewObject* view : GetViews())
    {
        // The type alone is not enough: a view of this type outside the front panel frame is
        // passed over. m_views cannot be null here, as GetViews would have returned an empty list.
        if (view->GetType() == GfxViewType::kFrontPanel && m_views->IsInFrontPanelFrame(*view))
        {
            return view;
        }
    }
    return nullptr;
}

CIhmViewObject* CIhmProjetDoc::FindLdFrontPanelView() const
{
    return FindViewOfType(GfxViewType::kLadderFrontPanel);
}

CIhmViewObject* CIhmProjetDoc::FindLdParamView() const
{
    return FindViewOfType(GfxViewType::kLadderParams);
}

CIhmViewObject* CIhmProjetDoc::FindLdTextesView() const
{
    return FindViewOfType(GfxViewType::kLadderTexts);
}

CIhmViewObject* CIhmProjetDoc::GetEditView() const
{
    // Any language other than FBD, including a value not yet set, leads to the ladder view.
    return m_programLanguage == IFctProjectDocument::kLanguageFbd ? FindEditView()
                                                                  : FindLdEditView();
}

void CIhmProjetDoc::UpdateProgramTitle()
{
    if (m_graphe->GetDiagramme() != nullptr && m_views != nullptr)
    {
        m_views->UpdateTitleBlock();
    }
}

void CIhmProjetDoc::RedrawViews(bool invalidate, bool recompute)
{
    for (CIhmViewObject* view : GetViews())
    {
        // With both flags false nothing is redrawn; invalidate alone redraws without recomputing.
        if (invalidate || recompute)
        {
            view->Redraw(recompute);
        }
    }
}

bool CIhmProjetDoc::RefreshFrameLayout()
{
    return m_views != nullptr && m_views->RefreshProgramFrameLayout();
}

// ---- Controller queries ----

bool CIhmProjetDoc::HasHardwareClock() const
{
    return m_controller != nullptr && m_controller->HasClock();
}

u8 CIhmProjetDoc::GetHardwareFamily() const
{
    return m_controller != nullptr ? m_controller->GetHardwareFamily() : 0;
}

u8 CIhmProjetDoc::GetPerformanceCategory() const
{
    return m_controller != nullptr ? m_controller->GetModel().perfTableNumber : 0;
}

u32 CIhmProjetDoc::GetBaseCycleMs() const
{
    // 0 stands for no controller, so a caller must rule it out before dividing by the cycle time.
    return m_controller != nullptr ? static_cast<u32>(m_controller->GetModel().baseCycleMs) : 0;
}

// ---- Services of the blocks ----

bool CIhmProjetDoc::SupportsInstanceBlock(const CFctBase& block)
{
    // An extension block keeps the extension's position in parameter 0.
    const s32 position = block.GetParam(0);
    // The range is tested before the cast because 256 would turn into 0 and could match the wrong
    // extension.
    return position >= 0 && position <= 0xFF &&
           FindExtensionByKey(block.GetType(), static_cast<u8>(position)) != nullptr;
}

void CIhmProjetDoc::RedrawBlock(CFctBase&, int, int)
{
    // The block and its position are ignored: every view is redrawn, without recomputing.
    RedrawViews(true, false);
}

void CIhmProjetDoc::RefreshLadderParamsView()
{
    if (m_views != nullptr)
    {
        m_views->RefreshLadderParamsPanes();
    }
}

void CIhmProjetDoc::RebuildAnalogueSliders()
{
    if (m_views != nullptr)
    {
        m_views->RebuildAnalogueSliders();
    }
}

CFctBase* CIhmProjetDoc::FindMacroInstanceBlock(const CFctBase& block)
{
    CFctBase* instance = m_graphe->FindByNumber(block.GetNumber(), 0xFF00);
    // The first search only decides whether the second is made; the block returned is the one
    // found with 0xFFFF, which can still be null.
    return instance != nullptr ? m_graphe->FindByNumber(block.GetNumber(), 0xFFFF) : nullptr;
}

bool CIhmProjetDoc::MacroPinStillLinked(const CFctBase&, int, int)
{
    // The pin graphics of a macro instance belong to the views; without them no pin shows
    // links.
    return false;
}

void CIhmProjetDoc::RefreshLadderBlock(const CFctBase&)
{
    if (m_views != nullptr)
    {
        // The panes are refreshed as a whole, whichever block changed.
        m_views->RefreshLadderParamsPanes();
    }
}

void CIhmProjetDoc::BeginUndoAction(const std::string& label)
{
    // 0 means that no action was opened, so the matching EndUndoAction closes nothing while
    // another action is in progress. Only one handle is kept, so each action must end before the
    // next begins.
    m_openUndoAction = m_undoActionInProgress ? 0 : BeginUndoableAction(label);
}

void CIhmProjetDoc::EndUndoAction()
{
    if (m_openUndoAction != 0)
    {
        EndUndoableAction(m_openUndoAction, false);
    }
    // Clearing the handle makes a second call without a new BeginUndoAction do nothing.
    m_openUndoAction = 0;
}

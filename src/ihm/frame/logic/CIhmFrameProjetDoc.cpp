/*
 * Stands between the main frame and one project document, turning command identifiers into calls
 * on the document and its state into menu entry states. OnCommand acts and says whether the
 * command was handled; OnUpdateCommand describes the entry, or returns no value for an identifier
 * it does not know. Saving and closing take their questions from m_files through AskPath and
 * SaveModified, while the document does the work. It copies no project state: each answer is read
 * from the document at the time of the call. A completed close ends in m_closed, after which this
 * object may no longer exist.
 */
#include "ihm/frame/logic/CIhmFrameProjetDoc.h"

#include "app/IhmMessages.h"
#include "base/CBaseGestObjet.h"
#include "gfx/GfxLadderStyle.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/CIhmMonitorThread.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/IDocumentViews.h"
#include "ihm/frame/logic/IIhmFileDialogs.h"

namespace
{

constexpr uint32_t kModeEdition = 3;
constexpr uint32_t kModeSimulation = 2;

// SaveModified accepts these two answers; any other value counts as a cancel.
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;

constexpr unsigned kTextUndo = 39000;
constexpr unsigned kTextRedo = 39036;
constexpr unsigned kTextControlKey = 38139;
constexpr std::size_t kMaximumEntryText = 256;

constexpr uint32_t kCommandClose = 57602;
constexpr uint32_t kCommandSave = 57603;
constexpr uint32_t kCommandSaveAs = 57604;
constexpr uint32_t kCommandUndo = 57643;
constexpr uint32_t kCommandProgramView = 36137;
constexpr uint32_t kCommandCommentsNone = 32940;
constexpr uint32_t kCommandCommentsAll = 32941;
constexpr uint32_t kCommandNumbersAll = 33109;
constexpr uint32_t kCommandNumbersNone = 33110;
constexpr unsigned kTextParameters = 39021;
constexpr uint32_t kCommandRedo = 57644;

/// The ladder symbol style each of the three commands sets.
constexpr struct
{
    // OnCommand and OnUpdateCommand both search this table, so a row added here gives the command
    // its action and its check mark together.
    uint32_t command;
    u32 style;
} kLadderSymbolCommands[] = {
    {32935, GfxLdSymbol::kElectrical},
    {32933, GfxLdSymbol::kBlock},
    {32934, GfxLdSymbol::kLadder},
};

/// The commands of the configuration sheet and the date format the document decides itself.
bool IsConfigurationCommand(uint32_t id)
{
    // The last test takes in 32977, 32978 and 32979. Both command methods use this filter, so an
    // identifier missing here does not reach the document's configuration handling.
    return id == 32915 || id == 33111 || id == 33134 || id == 33135 || (id >= 32977 && id <= 32979);
}

SCommandUi Enabled(bool enabled)
{
    SCommandUi ui;
    ui.enabled = enabled;
    return ui;
}

} // namespace

CIhmFrameProjetDoc::CIhmFrameProjetDoc(CIhmProjetDoc& document, IIhmFileDialogs& files,
                                       std::function<void()> closed)
    : m_document(document), m_files(files), m_closed(std::move(closed))
{
}

int CIhmFrameProjetDoc::GetMode() const
{
    return m_document.GetMode();
}

int CIhmFrameProjetDoc::GetLanguage() const
{
    return m_document.GetLanguage();
}

bool CIhmFrameProjetDoc::IsImportDocument() const
{
    return m_document.IsImportDocument();
}

bool CIhmFrameProjetDoc::IsFrontPanelDocument() const
{
    return m_document.IsFrontPanelDocument();
}

bool CIhmFrameProjetDoc::HasCommExtension() const
{
    return m_document.HasCommExtension();
}

uint32_t CIhmFrameProjetDoc::GetFreeLibrarySlots() const
{
    return m_document.GetLibrarySlots();
}

uint32_t CIhmFrameProjetDoc::GetTotalLibrarySlots() const
{
    return m_document.GetModelLibrarySlots();
}

void CIhmFrameProjetDoc::OnModeCommand(uint32_t commandId)
{
    m_document.OnModeCommand(commandId);
}

std::string CIhmFrameProjetDoc::AskPath(const std::string& suggested)
{
    return m_files.AskSavePath(suggested);
}

bool CIhmFrameProjetDoc::SaveModified()
{
    // An unmodified project may close without a question.
    if (!m_document.IsModified())
        return true;
    const int answer = m_files.AskSaveChanges(m_document.GetDocumentTitle());
    if (answer == kAnswerNo)
        return true;
    if (answer != kAnswerYes)
        return false;
    // An empty result means nothing was saved, for instance when no path was given; returning
    // false then makes the callers keep the project open, so the changes are not lost.
    return !m_document.OnFileSave([this](const std::string& s) { return AskPath(s); }).empty();
}

std::vector<SFindHit> CIhmFrameProjetDoc::FindText(const SFindQuery& query)
{
    std::vector<SFindHit> hits;
    CFctGraphe* graph = m_document.GetGraphe();
    // No graph or no text gives an empty list, which CIhmFindState reports as kNotFound.
    if (graph == nullptr || query.text.empty())
        return hits;
    CBaseGestObjet found(false);
    // The search is told 1 for a ladder program and 0 for any other language.
    const int viewKind = m_document.GetLanguage() == IFctProjectDocument::kLanguageLadder ? 1 : 0;
    graph->FindText(query.text, &found, query.matchCase, query.wholeWord, viewKind);
    // GetNext returns the object at the position and also moves the position on, hence no step in
    // the loop header.
    for (POSITION position = found.GetHeadPosition(); position != nullptr;)
    {
        CBaseObjet* object = found.GetNext(position);
        // The hits keep plain pointers that outlive `found`, so they stay usable only as long as
        // the project keeps these objects.
        hits.push_back({object->GetId(), object});
    }
    return hits;
}

void CIhmFrameProjetDoc::SetPollPeriod(uint32_t ticks)
{
    m_document.GetMonitorThread().SetPeriod(ticks);
}

bool CIhmFrameProjetDoc::OnCommand(uint32_t commandId)
{
    auto askPath = [this](const std::string& s) { return AskPath(s); };
    switch (commandId)
    {
    case kCommandSave:
        m_document.OnFileSave(askPath);
        return true;
    case kCommandSaveAs:
        m_document.OnFileSaveAs(askPath);
        return true;
    case kCommandClose:
        // SaveModified is handed over as the question to ask before closing. When the close is
        // refused, m_closed is not run and the project stays as it was.
        if (m_document.OnFileClose([this] { return SaveModified(); }) && m_closed)
        {
            // The owner lets this object go: nothing of it is used after the call.
            const std::function<void()> closed = m_closed;
            // The local copy is called because the owner's callback destroys m_closed along with
            // this object: in CIhmDocumentManager it leads to OnProjectClosed, which deletes the
            // whole entry. m_document is gone by then as well.
            closed();
        }
        return true;
    case kCommandUndo:
        // Outside edition the command is still reported as handled, but changes nothing.
        if (m_document.GetMode() == static_cast<int>(kModeEdition))
            m_document.Undo();
        return true;
    case kCommandRedo:
        if (m_document.GetMode() == static_cast<int>(kModeEdition))
            m_document.Redo();
        return true;
    case 32916:
        m_document.OnCheckProgram();
        return true;
    case 32828:
        m_document.OnRenumberBlocks();
        return true;
    case 32907:
        m_document.OnRenumberLinks();
        return true;
    case 32932:
        m_document.OnProjectColours();
        return true;
    case 32893:
        m_document.OnReleaseAllForcings();
        return true;
    case kCommandCommentsAll:
    case kCommandCommentsNone:
        ShowAllComments(commandId == kCommandCommentsAll);
        return true;
    case kCommandProgramView:
        m_document.Views().ShowProgramView();
        m_document.Views().ActivateProgramFrame();
        return true;
    case kCommandNumbersAll:
    case kCommandNumbersNone:
        ShowAllNumbers(commandId == kCommandNumbersAll);
        return true;
    default:
        for (const auto& symbol : kLadderSymbolCommands)
        {
            if (symbol.command == commandId)
            {
                // The style is the whole workbench's; the open ladder sheet shows it at once.
                GfxSetLadderSymbolStyle(symbol.style);
                m_document.RedrawViews(true, false);
                return true;
            }
        }
        // The filter comes first, so the document is asked only about configuration commands; its
        // answer then decides whether the command was handled.
        return IsConfigurationCommand(commandId) && m_document.OnProgramConfiguration(commandId);
    }
}

std::optional<SCommandUi> CIhmFrameProjetDoc::OnUpdateCommand(uint32_t commandId,
                                                              const SFrameSituation& situation)
{
    switch (commandId)
    {
    case kCommandClose:
    case kCommandSave:
    case kCommandSaveAs:
    case 32893:
    case kCommandCommentsAll:
    case kCommandCommentsNone:
        return Enabled(true);
    case kCommandNumbersAll:
    case kCommandNumbersNone:
        // Same condition as in ShowAllNumbers, which does nothing without a graph.
        return Enabled(m_document.GetGraphe() != nullptr);
    case kCommandProgramView:
    {
        // An import document offers its program view only; otherwise edition only.
        SCommandUi ui;
        ui.checkable = true;
        // An import document keeps this entry enabled whatever the mode; another document needs
        // edition.
        ui.enabled = m_document.IsImportDocument() || situation.mode == kModeEdition;
        const uint32_t programView =
            m_document.GetLanguage() == IFctProjectDocument::kLanguageLadder ? GfxViewType::kLadder
                                                                             : GfxViewType::kFbd;
        ui.checked = situation.viewType == programView;
        return ui;
    }
    case kCommandUndo:
    {
        // The frame's edit menu flag, the mode and the document's history must all agree before
        // undo is offered.
        SCommandUi ui =
            Enabled(situation.editMenu && situation.mode == kModeEdition && m_document.CanUndo());
        // The text is set for an enabled entry only; a disabled one leaves it at its default.
        if (ui.enabled)
            ui.text = UndoRedoText(false, m_document.GetUndoLabel());
        return ui;
    }
    case kCommandRedo:
    {
        SCommandUi ui = Enabled(situation.editMenu && situation.mode != kModeSimulation &&
                                m_document.CanRedo());
        if (ui.enabled)
            ui.text = UndoRedoText(true, m_document.GetRedoLabel());
        return ui;
    }
    case 32916:
    case 32828:
    case 32932:
        return Enabled(m_document.OnUpdateOutsideSimulation());
    default:
        for (const auto& symbol : kLadderSymbolCommands)
        {
            if (symbol.command == commandId)
            {
                SCommandUi ui;
                ui.checkable = true;
                // The mark is read from the shared style, not from this document, so it also
                // follows a change made while another document was in use.
                ui.checked = GfxGetLadderSymbolStyle() == symbol.style;
                return ui;
            }
        }
        // Tested after the ladder table, in the same order as in OnCommand.
        if (IsConfigurationCommand(commandId))
            return Enabled(m_document.OnUpdateProgramConfiguration(commandId));
        return std::nullopt;
    }
}

void CIhmFrameProjetDoc::ShowAllComments(bool shown)
{
    // Without a graph there is nothing to change, and the redraw is skipped too.
    if (CFctGraphe* graph = m_document.GetGraphe())
    {
        // A display choice: not recorded for undo.
        graph->SetCommentVisibleAll(shown);
        m_document.RedrawViews(true, false);
    }
}

void CIhmFrameProjetDoc::ShowAllNumbers(bool shown)
{
    CFctGraphe* graph = m_document.GetGraphe();
    if (graph == nullptr)
        return;
    // The action is opened before the change so that the change falls inside it. A result of 0
    // means no action was opened, and then none is ended below, although the numbers still change.
    const int action = m_document.BeginUndoableAction(IhmLoadString(kTextParameters));
    graph->SetNumberVisibleAll(shown);
    m_document.RedrawViews(true, false);
    if (action != 0)
        m_document.EndUndoableAction(action, false);
}

std::string CIhmFrameProjetDoc::UndoRedoText(bool redo, const std::string& label)
{
    std::string text = IhmLoadString(redo ? kTextRedo : kTextUndo);
    // The separating space is added with the label, so an action without one leaves no gap of its
    // own.
    if (!label.empty())
        text += " " + label;
    // For an undo labelled "Move" the parts are text 39000, " Move", text 38139 and "Z"; a redo
    // starts with 39036 and ends with "Y".
    text += IhmLoadString(kTextControlKey) + (redo ? "Y" : "Z");
    // The cut is made at the end: a text of 300 bytes keeps its first 256, so a very long label
    // pushes out the key.
    if (text.size() > kMaximumEntryText)
        text.resize(kMaximumEntryText);
    return text;
}

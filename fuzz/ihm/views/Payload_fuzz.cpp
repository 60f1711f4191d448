// The "Sorbelian3" payload on any bytes, as the clipboard or a drag hands it to the FBD sheet of
// a project without display: the header is opened and the body read; a set read frames
// something and writes again; the same bytes are then pasted and dragged onto the sheet, each
// either inserted or refused whole. Whatever happens, nothing the reading made stays alive once
// the project is gone.

#include "FuzzSupport.h"

#include "base/BaseDeletedFunctions.h"
#include "base/BaseLoader.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseObjectIdMap.h"
#include "dll/CDllDC41.h"
#include "fct/blocks/FctRegisterBlockClasses.h"
#include "fct/diagram/FctObjectTypes.h"
#include "fct/macro/CFctMacroDef.h"
#include "gfx/GfxRegistration.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/CIhmHeadlessDialogs.h"
#include "ihm/doc/CIhmHeadlessHost.h"
#include "ihm/doc/CIhmHeadlessViews.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/IhmDocumentObjectTypes.h"
#include "ihm/views/CIhmDragRect.h"
#include "ihm/views/IIhmViewWindow.h"
#include "ihm/views/IhmPayload.h"
#include "ihm/views/IhmViewFactory.h"
#include "platform/ProgramFolders.h"
#include "shared/ModLogEntries.h"

#include <QGuiApplication>

#include <cstdlib>

namespace
{

/// A window whose clipboard holds the input.
class CClipboardWindow : public IIhmViewWindow
{
public:
    explicit CClipboardWindow(std::vector<u8> payload) : m_payload(std::move(payload)) {}
    // The drag points used below, (200, 150) and (260, 190), both lie inside this fixed 800 by 600
    // client area, and the scroll position stays at the origin.
    RECT GetClientRect() const override { return RECT{0, 0, 800, 600}; }
    POINT GetScrollPosition() const override { return POINT{}; }
    void SetScrollPosition(POINT) override {}
    void SetScrollSizes(POINT) override {}
    void InvalidateClient(const RECT&) override {}
    void SetCursor(ECursor) override {}
    void SetCapture(bool) override {}
    bool HasCapture() const override { return false; }
    // Client and screen coordinates coincide, so a point needs no offset either way.
    POINT ClientToScreen(POINT client) const override { return client; }
    void ShowTooltip(const std::string&) override {}
    void StartTimer(int, int) override {}
    void StopTimer(int) override {}
    bool OpenEditor(const SGfxTextEditRequest&) override { return false; }
    bool CloseEditor(std::string&) override { return false; }
    bool SetClipboardPayload(const std::vector<u8>&) override { return false; }
    std::vector<u8> GetClipboardPayload() const override { return m_payload; }
    int RunDrag(const std::vector<u8>&) override { return 0; }
    IIhmViewWindow* GetTwinWindow() const override { return nullptr; }
    u32 GetWindowToken() const override { return 1; }

private:
    std::vector<u8> m_payload;
};

// Opens and reads the payload directly, before the paste and the drag go through the view. A
// refused header or body is a valid outcome and returns quietly; the aborts are for results that
// contradict an acceptance.
void CheckReadBody(const std::vector<u8>& bytes, CIhmProjetDoc& document, CIhmBaseView& fbd)
{
    SFctPayloadHeader header;
    u32 size = 0;
    if (IhmOpenPayload(bytes, header, size) != EIhmPayloadOpen::kAccepted)
    {
        return;
    }
    // This size is handed to the body read, so it must fit the input: with 40 bytes, 40 passes and
    // 41 aborts.
    if (size > bytes.size())
    {
        std::abort();
    }
    CIhmDragRect outlines;
    std::string error;
    std::unique_ptr<CGfxGestSelection> set =
        IhmReadPayloadBody(bytes, size, &document, GfxViewType::kFbd, &outlines, error);
    // Tested before the null check on the set, so that a refused body must also have left the
    // loading state.
    if (BaseIsLoading())
    {
        std::abort();
    }
    if (!set)
    {
        return;
    }
    // GetNext advances the position itself, hence the empty loop step. An object without a
    // subscriber aborts.
    for (POSITION position = set->GetHeadPosition(); position != nullptr;)
    {
        if (BaseGetFirstSubscriber(set->GetNext(position)) == nullptr)
        {
            std::abort();
        }
    }
    if (IhmWritePayload(header, nullptr, *set, nullptr).empty())
    {
        std::abort();
    }
    // The unique_ptr still owns the set object and destroys it on return, so the view must not
    // hold on to the set itself.
    fbd.AdoptSet(*set);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzQuietProgram();
    // QGuiApplication keeps a reference to argc and uses argv for its whole life, so these are
    // static like the application.
    static int argc = 1;
    static char name[] = "Payload_fuzz";
    static char* argv[] = {name, nullptr};
    // Must precede the construction below, where Qt chooses its platform plugin; offscreen needs
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
    ProgramFolders::SetProgramFolder(std::string(J9_PROGRAM_DIR) + "/");
    if (!g_DllModLog.Load(kModLogFileName))
    {
        std::abort();
    }
    FctRegisterBuiltInBlockClasses();
    FctRegisterMacroClasses();
    FctRegisterObjectTypes();
    IhmRegisterDocumentObjectTypes();
    GfxRegisterObjectTypes();
    GfxRegisterWithModel();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Runs the setup once, at the first input, even when the driver has not called it. The setup's
    // QGuiApplication is static too, so a repeated call builds no second one.
    static bool initialised = LLVMFuzzerInitialize(nullptr, nullptr) == 0;
    (void)initialised;
    // Taken after the setup, so that objects the setup registers are not counted against this
    // input.
    const std::size_t objectsBefore = g_ObjectsById.GetCount();
    const std::vector<u8> bytes(data, data + size);
    {
        // Locals die in reverse order: the window first, then the document, and only afterwards
        // the dialogs, host and views it is attached to.
        std::unique_ptr<CIhmHeadlessViews> views = IhmCreateHeadlessViews(false);
        CIhmHeadlessHost host;
        CIhmHeadlessDialogs dialogs;
        CIhmProjetDoc document;
        document.Attach(*views, host, dialogs);
        if (!document.OnNewDocument())
        {
            std::abort();
        }
        document.InitialiseViews();
        auto* fbd = static_cast<CIhmBaseView*>(document.FindViewOfType(GfxViewType::kFbd));
        fbd->SetProjectDocument(&document);
        CheckReadBody(bytes, document, *fbd);
        CClipboardWindow window(bytes);
        fbd->SetWindow(&window);
        fbd->OnEditPaste();
        // A nonzero answer means the drag is taken, and it then moves and drops 60 right and 40
        // down of its entry point; zero ends it with a leave.
        if (fbd->OnDragEnter(bytes, 0, POINT{200, 150}) != 0)
        {
            fbd->OnDragOver(0, POINT{260, 190});
            fbd->OnDrop(0, POINT{260, 190});
        }
        else
        {
            fbd->OnDragLeave();
        }
        if (BaseIsLoading())
        {
            std::abort();
        }
        // The window dies before the document and the views, so the view must let go of it here.
        fbd->SetWindow(nullptr);
        for (CIhmViewObject* view : views->GetViews())
        {
            view->ResetContents();
        }
    }
    // Done once the document is gone and before the count, so that functions held as deleted do
    // not pass for survivors.
    BaseClearDeletedFunctions();
    // The count must match exactly: starting from 12, both 13 and 11 abort.
    if (g_ObjectsById.GetCount() != objectsBefore)
    {
        std::abort();
    }
    return 0;
}

/*
 * Builds the world the view tests run in: one offscreen Qt application shared by the suites, the
 * graphics types registered on top of the document fixture, and a project document attached to
 * headless views. SViewHarness ties document and views together and undoes that in a fixed order,
 * clearing the views while the document still exists. PlaceBlock, CFakeViewWindow and SendDrop
 * then let a test put blocks on a sheet, stand in for a window, or drive a canvas with drag
 * events.
 */
#include "ViewFixture.h"

#include "base/BaseSubscriptions.h"
#include "fct/core/CFctBase.h"
#include "gfx/CGfxFonction.h"
#include "gfx/GfxBlockGraphics.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxRegistration.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/IDocumentViews.h"
#include "ihm/views/IhmPayload.h"
#include "ihm/views/IhmViewFactory.h"
#include "platform/ProgramFolders.h"

#include "ihm/views/CIhmCanvasWidget.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFontDatabase>
#include <QMimeData>

namespace
{

// Stays null when a QApplication existed before the first suite's set-up; deleting it at the end
// then does nothing.
QApplication* g_application = nullptr;

/// Destroys the application at the end of the run, while Qt's per-thread data still exists.
class CApplicationEnvironment : public testing::Environment
{
public:
    void TearDown() override
    {
        delete g_application;
        g_application = nullptr;
    }
};

// Registered during static initialisation, before the tests run. GoogleTest takes ownership of the
// environment, so nothing here deletes it.
[[maybe_unused]] testing::Environment* const g_environment =
    testing::AddGlobalTestEnvironment(new CApplicationEnvironment);

} // namespace

// The initialisers follow the members' declaration order, so the views exist before the document
// is attached to them. The language is set before the views receive the document.
SViewHarness::SViewHarness(bool ladder)
    : views(IhmCreateHeadlessViews(ladder)), document(std::make_unique<CIhmProjetDoc>())
{
    document->Attach(*views, host, dialogs);
    if (ladder)
    {
        document->SetLanguage(IFctProjectDocument::kLanguageLadder);
    }
    for (CIhmViewObject* view : views->GetViews())
    {
        static_cast<CIhmBaseView*>(view)->SetProjectDocument(document.get());
    }
}

// Views drop their contents while the document they point to is alive; the document then goes
// before the views, host and dialogs it was attached to.
SViewHarness::~SViewHarness()
{
    for (CIhmViewObject* view : views->GetViews())
    {
        view->ResetContents();
    }
    document.reset();
}

CIhmBaseView& SViewHarness::Fbd() const
{
    return *static_cast<CIhmBaseView*>(document->FindViewOfType(GfxViewType::kFbd));
}

bool SViewHarness::NewProject()
{
    if (!document->OnNewDocument())
    {
        return false;
    }
    document->InitialiseViews();
    return true;
}

void ViewTest::SetUpTestSuite()
{
    // One application for the whole run, offscreen, with the program's LCD fonts.
    static int argc = 1;
    // QApplication keeps references to argc and argv, so they are static and outlive this
    // function.
    static char name[] = "views";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr)
    {
        // Qt reads the platform name when the application is constructed, so it has to be set
        // first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        g_application = new QApplication(argc, argv);
        for (const char* file : {"J9normal.ttf", "J9special.ttf", "Eva1.ttf"})
        {
            QFontDatabase::addApplicationFont(QString(J9_PROGRAM_DIR "/") + file);
        }
    }
    DocTest::SetUpTestSuite();
    GfxRegisterObjectTypes();
    GfxRegisterWithModel();
}

void ViewTest::TearDownTestSuite()
{
    GfxUnregisterObjectTypes();
    DocTest::TearDownTestSuite();
}

void ViewTest::SetUp()
{
    DocTest::SetUp();
    GfxInitColours();
    ProgramFolders::SetUserDataFolder(TempPath("user") + "/");
}

void ViewTest::TearDown()
{
    ProgramFolders::SetUserDataFolder("");
    DocTest::TearDown();
}

CGfxFonction* ViewTest::PlaceBlock(CIhmProjetDoc& document, CIhmBaseView& view, u16 type, POINT at)
{
    CFctBase* block = AddBlock(document, type);
    if (block == nullptr)
    {
        return nullptr;
    }
    CGfxFonction* frame = GfxCreateGraphics(*block);
    frame->MoveTo(at);
    frame->SetZoom(view.GetZoomNum(), view.GetZoomDen());
    view.GetGraphics().Add(frame);
    CBaseGestObjet hanging(false);
    BaseCollectSubscribers(frame, &hanging, 0xFFFF, 0);
    for (POSITION position = hanging.GetHeadPosition(); position != nullptr;)
    {
        // The frame went in first; what subscribes to it follows, in the order collected.
        view.GetGraphics().Add(hanging.GetNext(position));
    }
    return frame;
}

CFakeViewWindow::CFakeViewWindow(CIhmBaseView& shown) : view(shown), token(IhmNewWindowToken())
{
    view.SetWindow(this);
}

CFakeViewWindow::~CFakeViewWindow()
{
    view.SetWindow(nullptr);
}

/// Sends a drag's enter, move and drop to a canvas, as the desktop would.
int SendDrop(CIhmCanvasWidget& canvas, const std::vector<u8>& payload, QPoint at,
             Qt::KeyboardModifiers keys)
{
    QMimeData data;
    data.setData(kIhmPayloadFormat, QByteArray(reinterpret_cast<const char*>(payload.data()),
                                               static_cast<qsizetype>(payload.size())));
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, keys);
    QApplication::sendEvent(canvas.viewport(), &enter);
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, keys);
    QApplication::sendEvent(canvas.viewport(), &move);
    // A refused move ends in a leave and no drop, as on a real desktop.
    if (!move.isAccepted())
    {
        QDragLeaveEvent leave;
        QApplication::sendEvent(canvas.viewport(), &leave);
        return kIhmDropNone;
    }
    QDropEvent drop(at, offered, &data, Qt::LeftButton, keys);
    // The drop carries the action the canvas chose during the move, which also decides the
    // returned effect.
    drop.setDropAction(move.dropAction());
    QApplication::sendEvent(canvas.viewport(), &drop);
    return move.dropAction() == Qt::CopyAction ? kIhmDropCopy : kIhmDropMove;
}

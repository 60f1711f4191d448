// The workbench's project frames in the real main window: a new or opened FBD project gets its
// program frame in the MDI area with the project's blocks and the function palette filled for
// the project; a block dragged from the palette onto the canvas is one undo step, opens its
// parameters on a double click, and is there again after a save and reopen. Closing the
// project takes its frames away. The front panel has its own frame, hidden until a run shows
// it, and is the display the run host draws the simulated screen on. A project imported beside
// the open one shows its program frame alone and stays out of the runs.
#include "ihm/frame/CIhmDocTemplate.h"
#include "ihm/frame/CIhmFrameBars.h"
#include "ihm/frame/CIhmFrameDocumentHost.h"
#include "ihm/frame/CIhmFrameRunHost.h"
#include "ihm/frame/CIhmFrameViews.h"
#include "ihm/views/supervision/CIhmSupervisionFrame.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/frame/bars/CIhmJ9BarFct.h"
#include "ihm/frame/bars/CIhmJ9FctWnd.h"
#include "ihm/frame/bars/CIhmN7FctCanvas.h"
#include "ihm/frame/logic/CIhmDocumentManager.h"
#include "ihm/frame/logic/IIhmFileDialogs.h"
#include "ihm/frame/logic/IIhmFrameView.h"
#include "ihm/frame/logic/IhmPaletteEntries.h"

#include "DocFixture.h"

#include "app/IhmMessages.h"
#include "base/CBaseObjet.h"
#include "fct/core/CFctBase.h"
#include "fct/core/IFctEditingDocument.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/registry/CFctGestModele.h"
#include "fct/templates/FctPageRequest.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxIcone.h"
#include "gfx/CGfxNoteMultiPolices.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxRegistration.h"
#include "gfx/GfxViewTypes.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmCtrlJ9Tab.h"
#include "ihm/doc/CIhmHeadlessTransferHost.h"
#include "ihm/doc/CIhmLdDoc.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/IIhmDragEngine.h"
#include "ihm/views/IhmPayload.h"
#include "ihm/views/fbd/CIhmEditFrame.h"
#include "ihm/views/fbd/CIhmEditView.h"
#include "ihm/views/fbd/CIhmMacroFrame.h"
#include "ihm/views/panel/CIhmFaceAvantFrame.h"
#include "ihm/views/panel/CIhmFaceAvantView.h"
#include "platform/UserProfile.h"
#include "shared/SFaceAvant.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QtTest/QTest>

#include <cstring>
#include <filesystem>

namespace
{

constexpr uint32_t kCommandClose = 57602;
constexpr uint32_t kCommandSaveAs = 57604;
constexpr uint32_t kCommandUndo = 57643;
constexpr uint32_t kCommandRedo = 57644;
constexpr uint32_t kCommandZoom150 = 32947;
/// The palette tab of the logic blocks, fifth of the bar.
constexpr int kLogicTab = 4;

class CScriptedFiles : public IIhmFileDialogs
{
public:
    std::string AskOpenPath() override { return {}; }
    std::string AskSavePath(const std::string&) override { return savePath; }
    int AskSaveChanges(const std::string&) override { return 7; }
    std::string savePath;
};

class CRecordingParamDialogs : public IFctParamDialogs
{
public:
    void EditParameters(const SFctPageRequest& request) override
    {
        edited.push_back(request.block);
    }
    void EditValues(const SFctPageRequest& request) override { valued.push_back(request.block); }
    std::vector<CFctBase*> edited;
    std::vector<CFctBase*> valued;
};

/// A drag out of the palette that the desktop ends on a canvas at a point.
class CDropOnCanvas : public IIhmDragEngine
{
public:
    int Run(CIhmCanvasWidget&, const std::vector<u8>& payload) override
    {
        ++runs;
        QMimeData data;
        data.setData(kIhmPayloadFormat, QByteArray(reinterpret_cast<const char*>(payload.data()),
                                                   static_cast<qsizetype>(payload.size())));
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        QWidget* viewport = target->viewport();
        QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        if (!move.isAccepted())
            return kIhmDropNone;
        QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        drop.setDropAction(move.dropAction());
        QApplication::sendEvent(viewport, &drop);
        return kIhmDropCopy;
    }
    CIhmCanvasWidget* target = nullptr;
    QPoint at;
    int runs = 0;
};

QPoint Centre(const RECT& r)
{
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

class FrameProjects : public DocTest
{
protected:
    static void SetUpTestSuite()
    {
        DocTest::SetUpTestSuite();
        GfxRegisterObjectTypes();
        GfxRegisterWithModel();
        g_GestModele.RegisterFbdTypes();
    }
    static void TearDownTestSuite()
    {
        g_GestModele.Clear();
        GfxUnregisterObjectTypes();
        DocTest::TearDownTestSuite();
    }
    void SetUp() override
    {
        DocTest::SetUp();
        GfxInitColours();
        frame.SetProfile(std::make_unique<UserProfile>(TempPath("profile.ini")));
        transfer.userFolder = folder.string();
        CIhmFrameDocumentHost* documentHost = &host;
        bars.SetDocumentSource([documentHost] { return documentHost->GetActiveDocument(); });
        frame.resize(1200, 800);
        frame.DockBars();
        // The palette floats by default: docked on the left it shows in the window's pictures.
        auto* palette = qobject_cast<QDockWidget*>(frame.FindBar(IIhmFrameBars::kFunctionBar));
        ASSERT_NE(palette, nullptr);
        palette->setFloating(false);
        frame.addDockWidget(Qt::LeftDockWidgetArea, palette);
        frame.show();
        FctSetParamDialogs(&paramDialogs);
        frame.SetFrameActivation([this](const CIhmProjetDoc* document)
                                 { manager.Activate(document); });
    }
    void TearDown() override
    {
        FctSetParamDialogs(nullptr);
        manager.CloseAll();
        frame.SetFrameActivation(nullptr);
        QCoreApplication::processEvents();
        DocTest::TearDown();
    }

    /// The program frames of the MDI area.
    std::vector<CIhmEditFrame*> ProgramFrames() const
    {
        std::vector<CIhmEditFrame*> found;
        for (QMdiSubWindow* window : frame.GetMdiArea()->subWindowList())
            if (auto* program = dynamic_cast<CIhmEditFrame*>(window))
                found.push_back(program);
        return found;
    }
    CIhmJ9FctWnd& Palette() const { return bars.Bars().functions->Palette(); }
    /// The block frames of the program view.
    static std::vector<CGfxFonction*> BlockFrames(CIhmEditView& view)
    {
        std::vector<CGfxFonction*> frames;
        for (POSITION at = view.GetGraphics().GetHeadPosition(); at != nullptr;)
            if (auto* block = dynamic_cast<CGfxFonction*>(view.GetGraphics().GetNext(at)))
                frames.push_back(block);
        return frames;
    }
    void Screenshot(const char* name)
    {
        QCoreApplication::processEvents();
        QDir().mkpath(J9_SCREENSHOT_DIR);
        EXPECT_TRUE(frame.grab().save(QString(J9_SCREENSHOT_DIR "/") + name + ".png", "PNG"));
    }

    int m_argc = 1;
    char m_name[8] = "frame";
    char* m_argv[1] = {m_name};
    QApplication m_app{m_argc, m_argv};
    CIhmMainFrame frame;
    CIhmFrameBars bars{frame};
    CIhmFrameDocumentHost host{frame};
    CIhmDocTemplate views{&frame};
    CIhmHeadlessDialogs dialogs;
    CIhmHeadlessTransferHost transfer;
    CScriptedFiles files;
    CRecordingParamDialogs paramDialogs;
    CIhmDocumentManager manager{views, host, host, dialogs, transfer, files};
};

TEST(IhmPaletteCategoryKind, EachTabCommandGivesItsBlockKind)
{
    const std::vector<std::pair<int, u32>> cases = {
        {32961, 4096}, {32962, 4102}, {32963, 4100}, {32964, 4099},
        {32965, 4097}, {32966, 4098}, {32960, 0},    {32967, 0},
    };
    for (const auto& [command, kind] : cases)
        EXPECT_EQ(IhmPaletteCategoryKind(command), kind) << command;
}

TEST_F(FrameProjects, ANewFbdProjectGetsItsProgramFrameAndAFilledPalette)
{
    CIhmProjetDoc* document = manager.NewDocument(2);
    ASSERT_NE(document, nullptr);
    const std::vector<CIhmEditFrame*> programs = ProgramFrames();
    ASSERT_EQ(programs.size(), 1u);
    CIhmEditFrame* program = programs.front();
    EXPECT_TRUE(program->isVisible());
    EXPECT_TRUE(program->isMaximized());
    EXPECT_EQ(frame.GetMdiArea()->activeSubWindow(), program);
    EXPECT_EQ(&program->GetView(), document->FindEditView());
    ASSERT_NE(frame.GetActiveView(), nullptr);
    EXPECT_EQ(frame.GetActiveView()->GetViewType(), 0x10000001u);
    // The macro frame is there for the project's macros, hidden while it has none, the front
    // panel's frame, hidden outside a run, and the supervision sheet's, minimised.
    ASSERT_EQ(frame.GetMdiArea()->subWindowList().size(), 4);
    CIhmMacroFrame* macroFrame = nullptr;
    for (QMdiSubWindow* window : frame.GetMdiArea()->subWindowList())
        if (auto* macros = dynamic_cast<CIhmMacroFrame*>(window))
            macroFrame = macros;
    ASSERT_NE(macroFrame, nullptr);
    EXPECT_FALSE(macroFrame->isVisible());
    auto* shown = dynamic_cast<CIhmFrameViews*>(&document->Views());
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->GetFrontPanelFrame(), nullptr);
    EXPECT_FALSE(shown->GetFrontPanelFrame()->isVisible());
    ASSERT_NE(shown->GetSupervisionFrame(), nullptr);
    EXPECT_TRUE(shown->GetSupervisionFrame()->isMinimized());

    // The palette shows the input blocks the project can use.
    EXPECT_TRUE(frame.IsBarVisible(IIhmFrameBars::kFunctionBar));
    const SIhmPaletteEntries inputs = IhmCollectPaletteEntries(4096, g_GestModele, document);
    ASSERT_FALSE(inputs.blocks.empty());
    EXPECT_EQ(Palette().View().GetIcons().size(), inputs.blocks.size());
    EXPECT_EQ(Palette().View().GetIcons().front()->GetBlock(), inputs.blocks.front());
    Screenshot("main_frame_new_fbd_project");

    // Closing the project from the file menu takes its frames away and the palette lets go.
    frame.OnCommand(kCommandClose);
    QCoreApplication::processEvents();
    EXPECT_EQ(manager.GetDocument(), nullptr);
    EXPECT_TRUE(frame.GetMdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(frame.GetActiveView(), nullptr);
}

TEST_F(FrameProjects, TheRunHostDrawsTheSimulatedScreenOnTheFrontPanelFrame)
{
    CIhmFrameRunHost runHost(&frame);
    views.SetRunHost(&runHost);
    CIhmProjetDoc* document = manager.NewDocument(2);
    ASSERT_NE(document, nullptr);
    auto* panel =
        dynamic_cast<CIhmFaceAvantView*>(document->FindViewOfType(GfxViewType::kFrontPanel));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetLcd(), nullptr) << "the panel is built with its frame";
    auto* shown = dynamic_cast<CIhmFrameViews*>(&document->Views());
    ASSERT_NE(shown, nullptr);
    CIhmFaceAvantFrame* panelFrame = shown->GetFrontPanelFrame();
    ASSERT_NE(panelFrame, nullptr);
    EXPECT_EQ(panelFrame->windowTitle(), IhmToQString(IhmLoadString(38005)));
    EXPECT_EQ(document->FindFrontPanelView(), panel);

    // A run shows the frame without taking the activation from the program frame.
    QMdiSubWindow* active = frame.GetMdiArea()->activeSubWindow();
    runHost.ShowFrontPanelFrame(true);
    EXPECT_TRUE(panelFrame->isVisible());
    EXPECT_EQ(frame.GetMdiArea()->activeSubWindow(), active);
    SFaceAvant record{};
    std::memset(record.screen, ' ', sizeof record.screen);
    std::memcpy(record.screen, "RUN   LUN 12:34", 15);
    record.state = 3;
    runHost.DrawFrontPanel(record);
    EXPECT_EQ(panel->GetLcd()->GetText().substr(0, 15), "RUN   LUN 12:34");
    EXPECT_FALSE(runHost.FrontPanelNeedsFullRedraw());
    Screenshot("main_frame_front_panel_frame");
    runHost.ClearFrontPanel();
    EXPECT_TRUE(runHost.FrontPanelNeedsFullRedraw());
    runHost.ShowFrontPanelFrame(false);
    EXPECT_FALSE(panelFrame->isVisible());

    // Closing the project takes the display away from the run host.
    frame.OnCommand(kCommandClose);
    QCoreApplication::processEvents();
    EXPECT_EQ(runHost.GetFrontPanelDisplay(), nullptr);
    views.SetRunHost(nullptr);
}

TEST_F(FrameProjects, ANewLadderProjectGetsTheLadderProgramFrame)
{
    CIhmProjetDoc* document = manager.NewDocument(1);
    ASSERT_NE(document, nullptr);
    EXPECT_NE(dynamic_cast<CIhmLdDoc*>(document), nullptr) << "a ladder project has its document";
    const QList<QMdiSubWindow*> windows = frame.GetMdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(ProgramFrames().empty());
    EXPECT_TRUE(windows.front()->isVisible());
    EXPECT_EQ(frame.GetMdiArea()->activeSubWindow(), windows.front());
    frame.OnCommand(kCommandClose);
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame.GetMdiArea()->subWindowList().isEmpty());
}

TEST_F(FrameProjects, NewProjectsAreTitledByTheirTemplateWithTheirNumber)
{
    // Text 247's and 248's document name, counted by template from 1; the program frame's
    // title starts with it.
    struct Case
    {
        int language;
        const char* title;
    } const cases[] = {{2, "SansTitre1"}, {2, "SansTitre2"}, {1, "SansTitre1"}};
    for (const Case& c : cases)
    {
        CIhmProjetDoc* document = manager.NewDocument(c.language);
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(document->GetDocumentTitle(), c.title);
    }
    ASSERT_EQ(ProgramFrames().size(), 0u) << "the ladder project is open";
    manager.NewDocument(2);
    ASSERT_EQ(ProgramFrames().size(), 1u);
    EXPECT_EQ(ProgramFrames().front()->BuildTitle().rfind("SansTitre3 - ", 0), 0u)
        << ProgramFrames().front()->BuildTitle();
}

// The remote front panel's document: no file, titled 38093, its front panel the only frame,
// active in its normal size, fixed in size and without a maximise button; headless, the front
// panel is its only view. A project left open goes first.
TEST_F(FrameProjects, TheRemoteFrontPanelIsADocumentWithoutFileShownInItsFixedFrameAlone)
{
    CIhmFrameRunHost runHost(&frame);
    views.SetRunHost(&runHost);
    ASSERT_NE(manager.NewDocument(2), nullptr);
    CIhmProjetDoc* document = manager.NewFrontPanelDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(manager.GetDocument(), document);
    EXPECT_TRUE(document->IsFrontPanelDocument());
    EXPECT_FALSE(document->IsImportDocument());
    EXPECT_TRUE(document->GetPathName().empty());
    EXPECT_EQ(document->GetDocumentTitle(), IhmLoadString(38093));
    ASSERT_EQ(document->Views().GetViews().size(), 1u);
    EXPECT_EQ(document->Views().GetViews().front()->GetType(), GfxViewType::kFrontPanel);

    const QList<QMdiSubWindow*> windows = frame.GetMdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 1) << "the FBD project's frames are gone";
    auto* panelFrame = dynamic_cast<CIhmFaceAvantFrame*>(windows.front());
    ASSERT_NE(panelFrame, nullptr);
    EXPECT_TRUE(panelFrame->isVisible());
    EXPECT_FALSE(panelFrame->isMaximized());
    EXPECT_FALSE(panelFrame->isMinimized());
    EXPECT_EQ(frame.GetMdiArea()->activeSubWindow(), panelFrame);
    EXPECT_EQ(panelFrame->windowTitle(), IhmToQString(IhmLoadString(38093)));
    EXPECT_FALSE(panelFrame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Without the system menu's hint the sub-window draws no close button.
    EXPECT_FALSE(panelFrame->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(panelFrame->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(panelFrame->minimumSize(), panelFrame->maximumSize()) << "not of a fixed size";
    EXPECT_NE(runHost.GetFrontPanelDisplay(), nullptr) << "the run host draws on it";
    Screenshot("main_frame_remote_front_panel");

    // The display menu's zooms reach the panel: at 3/2 its fixed frame grows with the picture.
    ASSERT_NE(frame.GetActiveView(), nullptr);
    EXPECT_EQ(frame.GetActiveView()->GetViewType(), 0x10000004u);
    const QSize before = panelFrame->size();
    frame.OnCommand(kCommandZoom150);
    QCoreApplication::processEvents();
    auto* panel = dynamic_cast<CIhmBaseView*>(document->FindViewOfType(GfxViewType::kFrontPanel));
    ASSERT_NE(panel, nullptr);
    u8 numerator = 0;
    u8 denominator = 0;
    panel->GetZoom(numerator, denominator);
    EXPECT_EQ(numerator, 3);
    EXPECT_EQ(denominator, 2);
    EXPECT_GT(panelFrame->width(), before.width() * 5 / 4);
    EXPECT_GT(panelFrame->height(), before.height() * 5 / 4);
    EXPECT_EQ(panelFrame->minimumSize(), panelFrame->maximumSize()) << "not of a fixed size";

    manager.CloseAll();
    EXPECT_TRUE(frame.GetMdiArea()->subWindowList().isEmpty());
    views.SetRunHost(nullptr);

    CIhmDocTemplate headless(nullptr);
    CIhmDocumentManager alone{headless, host, host, dialogs, transfer, files};
    CIhmProjetDoc* withoutFrames = alone.NewFrontPanelDocument();
    ASSERT_NE(withoutFrames, nullptr);
    ASSERT_EQ(withoutFrames->Views().GetViews().size(), 1u);
    EXPECT_NE(withoutFrames->FindViewOfType(GfxViewType::kFrontPanel), nullptr);
    EXPECT_TRUE(frame.GetMdiArea()->subWindowList().isEmpty());
    alone.CloseAll();
}

TEST_F(FrameProjects, ClosingTheProgramFrameClosesTheProject)
{
    ASSERT_NE(manager.NewDocument(2), nullptr);
    ASSERT_EQ(ProgramFrames().size(), 1u);
    ProgramFrames().front()->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(manager.GetDocument(), nullptr);
    EXPECT_TRUE(ProgramFrames().empty());
}

TEST_F(FrameProjects, ABlockDraggedFromThePaletteIsOneStepOpensItsParametersAndIsSaved)
{
    CIhmProjetDoc* document = manager.NewDocument(2);
    ASSERT_NE(document, nullptr);
    CIhmEditFrame* program = ProgramFrames().front();

    // The logic tab, then a drag from its first icon to the canvas.
    Palette().Tabs().setCurrentIndex(kLogicTab);
    const SIhmPaletteEntries logic = IhmCollectPaletteEntries(4100, g_GestModele, document);
    ASSERT_FALSE(logic.blocks.empty());
    ASSERT_EQ(Palette().View().GetIcons().size(), logic.blocks.size());
    CGfxIcone* icon = Palette().View().GetIcons().front();
    CDropOnCanvas engine;
    engine.target = &program->GetProgramPane();
    engine.at = QPoint(300, 200);
    Palette().Canvas().SetDragEngine(&engine);
    // The palette is filled again once the block is in: nothing of the icon is kept.
    const QPoint pressed = Centre(icon->GetRect());
    const u16 dragged = icon->GetBlock()->GetType();
    QTest::mousePress(Palette().Canvas().viewport(), Qt::LeftButton, {}, pressed);
    QTest::mouseRelease(Palette().Canvas().viewport(), Qt::LeftButton, {}, pressed);
    Palette().Canvas().SetDragEngine(nullptr);
    EXPECT_EQ(engine.runs, 1);

    CFctGraphe& graph = *document->GetGraphe();
    ASSERT_EQ(graph.GetBlockCount(), 1u);
    const u16 type = graph.GetBlocks().front()->GetType();
    EXPECT_EQ(type, dragged);
    ASSERT_EQ(BlockFrames(program->GetView()).size(), 1u);
    Screenshot("main_frame_fbd_block_from_palette");

    // One undo takes the block away and leaves nothing more to undo; redo brings it back.
    ASSERT_TRUE(document->CanUndo());
    frame.OnCommand(kCommandUndo);
    EXPECT_EQ(graph.GetBlockCount(), 0u);
    EXPECT_FALSE(document->CanUndo());
    frame.OnCommand(kCommandRedo);
    ASSERT_EQ(graph.GetBlockCount(), 1u);

    // A double click on the block frame opens that block's parameters.
    std::vector<CGfxFonction*> frames = BlockFrames(program->GetView());
    ASSERT_EQ(frames.size(), 1u);
    const POINT scroll = program->GetView().GetScrollPosition();
    QPoint at = Centre(frames.front()->GetRect()) - QPoint(scroll.x, scroll.y);
    QTest::mouseDClick(program->GetProgramPane().viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(paramDialogs.edited.size(), 1u);
    EXPECT_EQ(paramDialogs.edited.front(), graph.GetBlocks().front());
    // A double click on the empty sheet opens nothing.
    QTest::mouseDClick(program->GetProgramPane().viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(paramDialogs.edited.size(), 1u);

    // Saved, closed and opened again: the block is in the program frame of the reopened project.
    files.savePath = TempPath("palette.pj9");
    frame.OnCommand(kCommandSaveAs);
    ASSERT_TRUE(std::filesystem::exists(files.savePath));
    frame.OnCommand(kCommandClose);
    QCoreApplication::processEvents();
    ASSERT_TRUE(ProgramFrames().empty());

    CIhmProjetDoc* reopened = manager.OpenPath(files.savePath);
    ASSERT_NE(reopened, nullptr);
    ASSERT_EQ(ProgramFrames().size(), 1u);
    ASSERT_EQ(reopened->GetGraphe()->GetBlockCount(), 1u);
    EXPECT_EQ(reopened->GetGraphe()->GetBlocks().front()->GetType(), type);
    frames = BlockFrames(ProgramFrames().front()->GetView());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames.front()->GetBlock(), reopened->GetGraphe()->GetBlocks().front());
    EXPECT_EQ(frame.GetMdiArea()->activeSubWindow(), ProgramFrames().front());
}

TEST_F(FrameProjects, ASavedFbdProjectOpensInItsProgramFrameAndSavesTheSameAfterAReopen)
{
    const std::string seed =
        std::string(J9_SOURCE_DIR) +
        "/fuzz/ihm/doc/ProjectFile/seeds/four_blocks_comment_print_settings.pj9";
    const std::string path = TempPath("four_blocks.pj9");
    std::filesystem::copy_file(seed, path);
    CIhmProjetDoc* document = manager.OpenPath(path);
    ASSERT_NE(document, nullptr) << testing::PrintToString(Messages());
    ASSERT_EQ(ProgramFrames().size(), 1u);
    EXPECT_TRUE(ProgramFrames().front()->isVisible());
    EXPECT_EQ(document->GetGraphe()->GetBlockCount(), 4u);
    Screenshot("main_frame_opened_fbd_project");
    // Saved from the window, opened again and saved again: the same bytes, the supervision
    // view's record included.
    files.savePath = TempPath("first.pj9");
    frame.OnCommand(kCommandSaveAs);
    ASSERT_TRUE(std::filesystem::exists(files.savePath));
    frame.OnCommand(kCommandClose);
    QCoreApplication::processEvents();
    ASSERT_NE(manager.OpenPath(TempPath("first.pj9")), nullptr);
    ASSERT_EQ(ProgramFrames().size(), 1u);
    files.savePath = TempPath("second.pj9");
    frame.OnCommand(kCommandSaveAs);
    // Only the identifiers given out so far are renumbered.
    const u32 lastId = g_NextObjectId;
    EXPECT_EQ(WithStableIds(FileBytes(TempPath("second.pj9")), kFirstTestId, lastId),
              WithStableIds(FileBytes(TempPath("first.pj9")), kFirstTestId, lastId));
}

// A project opened by import beside the open one: only its program frame shows, in its normal
// size where the file left it, titled as an import; the frame the user turns to makes its
// document the active one; the import stays out of the run host's windows; closing it leaves
// the open project active.
TEST_F(FrameProjects, AnImportShowsItsProgramFrameAloneBesideTheOpenProject)
{
    CIhmFrameRunHost runHost(&frame);
    views.SetRunHost(&runHost);
    const std::string path = TempPath("imported.pj9");
    const QRect placed(30, 40, 520, 310);
    {
        CIhmProjetDoc* saved = manager.NewDocument(2);
        ASSERT_NE(saved, nullptr);
        CIhmEditFrame* program = dynamic_cast<CIhmFrameViews&>(saved->Views()).GetProgramFrame();
        ASSERT_NE(program, nullptr);
        program->showNormal();
        program->setGeometry(placed);
        ASSERT_TRUE(saved->OnSaveDocument(path));
        manager.CloseAll();
    }
    CIhmProjetDoc* project = manager.NewDocument(2);
    ASSERT_NE(project, nullptr);
    auto& projectViews = dynamic_cast<CIhmFrameViews&>(project->Views());
    CIhmEditFrame* projectFrame = projectViews.GetProgramFrame();
    ASSERT_NE(projectFrame, nullptr);
    ASSERT_NE(projectViews.GetSimulationWindows(), nullptr);

    host.mayPlaceViews = false;
    CIhmProjetDoc* imported = manager.OpenImportDocument(path, 2);
    host.mayPlaceViews = true;
    ASSERT_NE(imported, nullptr) << testing::PrintToString(Messages());
    EXPECT_TRUE(imported->IsImportDocument());
    EXPECT_FALSE(project->IsImportDocument());
    EXPECT_EQ(manager.GetDocument(), imported);
    EXPECT_EQ(manager.GetProject(), project);
    EXPECT_EQ(host.GetActiveDocument(), imported);
    ASSERT_EQ(ProgramFrames().size(), 2u);

    auto& importViews = dynamic_cast<CIhmFrameViews&>(imported->Views());
    CIhmEditFrame* importFrame = importViews.GetProgramFrame();
    ASSERT_NE(importFrame, nullptr);
    EXPECT_TRUE(importFrame->isVisible());
    EXPECT_FALSE(importFrame->isMaximized());
    EXPECT_EQ(importFrame->geometry(), placed);
    EXPECT_NE(importFrame->BuildTitle().find(IhmLoadString(38125)), std::string::npos)
        << importFrame->BuildTitle();
    ASSERT_NE(importViews.GetSupervisionFrame(), nullptr);
    EXPECT_FALSE(importViews.GetSupervisionFrame()->isVisible());
    ASSERT_NE(importViews.GetMacroFrame(), nullptr);
    EXPECT_FALSE(importViews.GetMacroFrame()->isVisible());
    ASSERT_NE(importViews.GetFrontPanelFrame(), nullptr);
    EXPECT_FALSE(importViews.GetFrontPanelFrame()->isVisible());
    // The runs keep the open project's windows.
    EXPECT_EQ(importViews.GetSimulationWindows(), nullptr);
    EXPECT_EQ(runHost.GetSimulationWindows(), projectViews.GetSimulationWindows());
    EXPECT_NE(runHost.GetFrontPanelDisplay(), nullptr);
    Screenshot("main_frame_import_beside_project");

    // Turning to a frame turns to its document.
    frame.GetMdiArea()->setActiveSubWindow(projectFrame);
    EXPECT_EQ(manager.GetDocument(), project);
    EXPECT_EQ(host.GetActiveDocument(), project);
    EXPECT_EQ(FctGetEditingDocument(), project);
    frame.GetMdiArea()->setActiveSubWindow(importFrame);
    EXPECT_EQ(manager.GetDocument(), imported);
    EXPECT_EQ(FctGetEditingDocument(), imported);

    // Closing the import from the file menu leaves the project open and active.
    frame.OnCommand(kCommandClose);
    QCoreApplication::processEvents();
    ASSERT_EQ(ProgramFrames().size(), 1u);
    EXPECT_EQ(ProgramFrames().front(), projectFrame);
    EXPECT_EQ(manager.GetDocument(), project);
    EXPECT_EQ(host.GetActiveDocument(), project);
    EXPECT_EQ(FctGetEditingDocument(), project);
    EXPECT_EQ(runHost.GetSimulationWindows(), projectViews.GetSimulationWindows());
    manager.CloseAll();
    views.SetRunHost(nullptr);
}

} // namespace

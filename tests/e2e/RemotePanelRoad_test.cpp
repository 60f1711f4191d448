// Guards the remote front panel through the workbench's window, against the project's virtual
// controller on a pseudo-terminal made as a controller of the installed catalogue: Controller >
// Remote control of the front panel > Run opens the front-panel document alone, titled
// "Remote control of the front panel", without file, in its fixed frame, with only the keys
// of its own table; its polling reads the controller's face, a key typed on the panel is
// written to the controller, pressed then released; Stop closes it, the menus' keys back. With
// a controller that does not answer, the loader's message shows and nothing stays open.
//
// The polling thread ticks when the test says: no step waits on the clock.
#include "CVirtualController.h"
#include "CVirtualKernelSlave.h"
#include "E2eControllerLine.h"

#include "app/IhmMessages.h"
#include "app/gui/CFabriumApp.h"
#include "base/CBaseGestObjet.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevJ9.h"
#include "gfx/IhmQtText.h"
#include "ihm/doc/CIhmMonitorThread.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/frame/CIhmFrameRunHost.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/views/CIhmBaseView.h"
#include "ihm/views/panel/CIhmFaceAvantFrame.h"
#include "ihm/views/panel/CIhmFaceAvantWidget.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>

#include <numeric>

namespace
{

/// "Remote control of the front panel"
constexpr unsigned kTextRemotePanel = 38093;
/// The loader's register of the front panel's keys.
constexpr u32 kKeyRegister = 0x6F4E;
/// The OK key's bit in a key record.
constexpr u8 kKeyOk = 0x01;

class RemotePanelRoad : public E2eControllerLine
{
protected:
    /// The remote front panel's document, as its frame shows it; null when none is open.
    CIhmProjetDoc* PanelDocument() const
    {
        CIhmFaceAvantFrame* frame = PanelFrame();
        return frame != nullptr ? frame->Panel()->View().GetProjectDocument() : nullptr;
    }
    CIhmFaceAvantFrame* PanelFrame() const
    {
        return dynamic_cast<CIhmFaceAvantFrame*>(ActiveSubWindow());
    }
    CIhmProjetDoc& RunDocument() const override { return *PanelDocument(); }

    /// The virtual controller made as the first catalogue controller it can be, its port
    /// chosen in the connection settings.
    void ConnectTheController()
    {
        const CDevCatalogue& catalogue = App().GetCatalogue();
        const CDevJ9* controller = nullptr;
        for (POSITION at = catalogue.GetHeadPosition(); at != nullptr && controller == nullptr;)
        {
            auto* candidate = dynamic_cast<const CDevJ9*>(catalogue.GetNext(at));
            if (candidate != nullptr && Connectable(*candidate))
                controller = candidate;
        }
        ASSERT_NE(controller, nullptr) << "the catalogue has no controller the line can be";
        ASSERT_NO_FATAL_FAILURE(MakeVirtualController(*controller));
        ASSERT_NO_FATAL_FAILURE(ChooseThePort());
    }

    /// The keys written to the controller since the transcript was cleared, one a write.
    std::vector<u8> KeysWritten() const
    {
        std::vector<u8> keys;
        for (const SVirtualRequest& request : device->Transcript())
            if (request.function == 0x10 && request.address == kKeyRegister)
                keys.push_back(std::accumulate(request.data.begin(), request.data.end(), u8{0},
                                               [](u8 all, u8 byte) { return u8(all | byte); }));
        return keys;
    }

    static inline const QStringList kRun = {"Controller", "Remote control of the front panel",
                                            "Run"};
    static inline const QStringList kStop = {"Controller", "Remote control of the front panel",
                                             "Stop"};
};

TEST_F(RemotePanelRoad, TheControllersFaceIsOperatedFromItsOwnWindowUntilStopped)
{
    ASSERT_NO_FATAL_FAILURE(ConnectTheController());
    ASSERT_TRUE(IsMenuEnabled(kRun));
    EXPECT_FALSE(IsMenuEnabled(kStop));

    device->ClearTranscript();
    ASSERT_TRUE(ChooseMenu(kRun));
    EXPECT_EQ(PendingModals(), 0u);
    CIhmProjetDoc* document = PanelDocument();
    ASSERT_NE(document, nullptr) << "no front-panel window is active";
    EXPECT_TRUE(document->IsFrontPanelDocument());
    EXPECT_TRUE(document->GetPathName().empty());
    ASSERT_EQ(Frame().GetMdiArea()->subWindowList().size(), 1);
    CIhmFaceAvantFrame& frame = *PanelFrame();
    EXPECT_EQ(frame.windowTitle(), IhmLoadQString(kTextRemotePanel));
    EXPECT_FALSE(frame.isMaximized());
    EXPECT_EQ(frame.minimumSize(), frame.maximumSize()) << "the panel's frame is not fixed";
    EXPECT_EQ(Frame().GetAcceleratorTable(), 246u);
    EXPECT_TRUE(RunHost().IsRefreshTimerActive());
    EXPECT_FALSE(IsMenuEnabled(kRun));
    EXPECT_TRUE(IsMenuEnabled(kStop));
    // The controller's face is polled on the link.
    Tick(2);
    EXPECT_TRUE(document->GetMonitorThread().GetFrontPanelFlag());
    EXPECT_TRUE(document->GetMonitorThread().HasStarted());
    EXPECT_NE(PanelDocument(), nullptr) << "the panel closed after a poll";
    Screenshot("remote_panel_01_running");

    // The display menu's zoom reaches the panel: its fixed window grows with the picture.
    const QSize small = frame.size();
    ASSERT_TRUE(ChooseMenu({"View", "Zoom", "150%"}));
    EXPECT_GT(frame.width(), small.width() * 5 / 4);
    EXPECT_GT(frame.height(), small.height() * 5 / 4);
    Screenshot("remote_panel_01b_zoomed_150");

    // OK typed on the panel reaches the controller, pressed then released.
    device->ClearTranscript();
    frame.Panel()->setFocus();
    PressKey(Qt::Key_Return, Qt::NoModifier, frame.Panel());
    const std::vector<u8> keys = KeysWritten();
    ASSERT_EQ(keys.size(), 2u) << "the key was not written to the controller";
    EXPECT_EQ(keys[0], kKeyOk);
    EXPECT_EQ(keys[1], 0);

    ASSERT_TRUE(ChooseMenu(kStop));
    EXPECT_EQ(PanelDocument(), nullptr);
    EXPECT_EQ(Frame().GetActiveProject(), nullptr);
    EXPECT_TRUE(Frame().GetMdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(Frame().GetAcceleratorTable(), 128u);
    EXPECT_FALSE(RunHost().IsRefreshTimerActive());
    EXPECT_TRUE(IsMenuEnabled(kRun));
    Screenshot("remote_panel_02_stopped");
}

// The workbench closed while the remote front panel runs: the panel's run and its link
// session end with the window, so that the workbench started again reaches a controller on
// another line.
TEST_F(RemotePanelRoad, TheWorkbenchClosedWhileThePanelRunsEndsItsSession)
{
    ASSERT_NO_FATAL_FAILURE(ConnectTheController());
    ASSERT_TRUE(ChooseMenu(kRun));
    ASSERT_NE(PanelDocument(), nullptr);
    Tick(1);
    EXPECT_TRUE(RunHost().IsRefreshTimerActive());

    ASSERT_TRUE(StartAgainWith(""));
    RunHost().SetTickTimer(&ticks);
    ticks.Reset();
    ASSERT_NO_FATAL_FAILURE(ConnectTheController());
    ASSERT_TRUE(ChooseMenu(kRun));
    EXPECT_EQ(PendingModals(), 0u);
    ASSERT_NE(PanelDocument(), nullptr) << "the panel did not start on the new line";
    Tick(1);
    EXPECT_TRUE(PanelDocument()->GetMonitorThread().GetFrontPanelFlag());
    ASSERT_TRUE(ChooseMenu(kStop));
    EXPECT_EQ(PanelDocument(), nullptr);
}

TEST_F(RemotePanelRoad, AControllerThatDoesNotAnswerLeavesNothingOpen)
{
    ASSERT_NO_FATAL_FAILURE(ConnectTheController());
    device->InjectFault({VirtualFault::Silence, -1, 0});
    QStringList messages;
    AllowModal(
        [this, &messages](QDialog& dialog)
        {
            if (qobject_cast<QMessageBox*>(&dialog) == nullptr)
                return false;
            messages.push_back(MessageText(dialog));
            Screenshot("remote_panel_silent_message", &dialog);
            dialog.done(QDialog::Accepted);
            return true;
        });
    ASSERT_TRUE(ChooseMenu(kRun));
    device->ClearFaults();
    EXPECT_FALSE(messages.isEmpty()) << "the user was not told";
    EXPECT_EQ(PanelDocument(), nullptr);
    EXPECT_TRUE(Frame().GetMdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(Frame().GetActiveProject(), nullptr);
    EXPECT_EQ(Frame().GetAcceleratorTable(), 128u);
    EXPECT_FALSE(RunHost().IsRefreshTimerActive());
    EXPECT_TRUE(IsMenuEnabled(kRun));
}

} // namespace

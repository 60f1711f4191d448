// The read back as a technician does it through the main window: a controller on a
// pseudo-terminal holds an FBD program (written there beforehand by a project of the workbench
// that is gone since), the user reads it through the controller menu, lets the workbench rebuild
// the diagram, and finds the program's blocks and links laid out on the sheet of a new project,
// the I/O blocks on their terminals; compiled, the rebuilt project gives the program written.
#include "CVirtualController.h"
#include "DocFixture.h"
#include "E2eFbdSheet.h"
#include "E2eWorkbench.h"

#include "app/IhmMessages.h"
#include "app/gui/CFabriumApp.h"
#include "base/CBaseGestObjet.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevJ9.h"
#include "dev/CDevModeFonc.h"
#include "dll/DllLinkContext.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/CFctLien.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/GfxGeometry.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmDlgAnim.h"
#include "ihm/dialogs/CIhmDlgAttenteProgress.h"
#include "ihm/dialogs/CIhmDlgContructionProg.h"
#include "ihm/dialogs/CIhmDlgSplash.h"
#include "ihm/doc/CIhmHeadlessTransferHost.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/SIhmWriteOptions.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/fbd/CIhmEditFrame.h"
#include "ihm/views/fbd/CIhmEditView.h"
#include "shared/SLienComm.h"
#include "shared/SProgImage.h"

#include <QDialog>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace
{

constexpr const char* kController = "FJ920D24";
constexpr u16 kFbdMode = 2;
/// Block types: digital input and output, AND, NOT, on-delay.
constexpr u16 kInput = 35;
constexpr u16 kOutput = 38;
constexpr u16 kAnd = 2;
constexpr u16 kNot = 23;
constexpr u16 kDelay = 6;
/// "The program in the controller will be destroyed.", then the question to go on.
constexpr unsigned kTextProgramDestroyed = 38029;
/// "Write to the controller successful."
constexpr unsigned kTextWriteDone = 38031;
/// The checking compile: no results shown, no cycle adjustment (answered No).
constexpr int kAnswerNo = 7;
/// A progress box closes by itself once its transfer ended.
constexpr int kTransferTimeoutMs = 120000;

class ReadBackRoadTest : public E2eWorkbench
{
protected:
    void SetUp() override
    {
        E2eWorkbench::SetUp();
        if (HasFatalFailure())
            return;
        SVirtualControllerSetup setup;
        setup.littleEndian = Controller().GetModel().littleEndian != 0;
        device = std::make_unique<CVirtualController>(setup);
        ASSERT_TRUE(device->IsReady());
        keptLink = g_LienComm;
        ASSERT_TRUE(SetLienCommPort(g_LienComm, device->DevicePath()));
        // The progress boxes of the transfers and of a long compile close by themselves.
        AllowModal(
            [this](QDialog& dialog)
            {
                if (dynamic_cast<CIhmDlgAttenteProgress*>(&dialog) == nullptr &&
                    dynamic_cast<CIhmDlgAnim*>(&dialog) == nullptr)
                    return false;
                Screenshot("readback_progress", &dialog);
                EXPECT_TRUE(WaitUntilClosed(dialog, kTransferTimeoutMs));
                return true;
            });
    }
    void TearDown() override
    {
        g_LienComm = keptLink;
        E2eWorkbench::TearDown();
        device.reset();
    }

    /// The catalogue controller the program was written for, in its FBD mode.
    CDevJ9& Controller()
    {
        auto* controller =
            dynamic_cast<CDevJ9*>(App().GetCatalogue().FindDevice(kController, CDevJ9::kTypeCode));
        EXPECT_NE(controller, nullptr);
        controller->SelectMode(kFbdMode);
        return *controller;
    }

    /// The virtual controller announces itself as the catalogue's controller running FBD.
    void AnnounceController(const CDevJ9& controller)
    {
        const SModeleControleur& model = controller.GetModel();
        const CDevModeFonc* mode = controller.GetCurrentMode();
        ASSERT_NE(mode, nullptr);
        const auto lock = device->Lock();
        CVirtualControllerSlave& slave = device->Controller();
        const u32 base = CVirtualControllerSlave::kIdentity;
        slave.Poke(base + 12, std::span(reinterpret_cast<const u8*>(model.reference), 8));
        slave.PokeByte(base + 29, static_cast<u8>(model.modelKey));
        slave.Poke(base + 20, std::span(model.hardwareVersion, 3));
        slave.Poke(base + 50, std::span(model.bootVersion, 3));
        slave.PokeByte(base + 54, mode->GetSoftwareMajor());
        slave.PokeByte(base + 55, mode->GetSoftwareMinor());
        slave.PokeByte(base + 58, static_cast<u8>(kFbdMode));
        slave.Poke(base + 59, std::span(mode->GetFirmwareVersion(), 3));
    }

    /// The controller's prior state: a project of the workbench (not the window's) with two
    /// inputs, an AND, an on-delay of its own setpoint, a NOT and two outputs on the
    /// controller's terminals, compiled and written to the controller through the document's
    /// own write. The image written.
    std::unique_ptr<SProgImage> WriteProgram()
    {
        CDevJ9& controller = Controller();
        AnnounceController(controller);
        SDocHarness written;
        CIhmHeadlessTransferHost transfer;
        written.host.catalogue = &App().GetCatalogue();
        written.document->AttachTransfer(transfer);
        written.document->OnNewDocument();
        CIhmProjetDoc& document = *written.document;
        EXPECT_TRUE(document.ApplyControllerChoice(controller, false));
        document.SetCompileOption(1);
        CFctBase* i1 = DocAddBlock(document, kInput);
        CFctBase* i2 = DocAddBlock(document, kInput);
        CFctBase* gate = DocAddBlock(document, kAnd);
        CFctBase* delay = DocAddBlock(document, kDelay);
        CFctBase* invert = DocAddBlock(document, kNot);
        CFctBase* o1 = DocAddBlock(document, kOutput);
        CFctBase* o2 = DocAddBlock(document, kOutput);
        if (!(i1 && i2 && gate && delay && invert && o1 && o2))
        {
            ADD_FAILURE() << "a block of the program could not be made";
            return nullptr;
        }
        i1->SetPhysicalOutput(1, 0);
        i2->SetPhysicalOutput(2, 0);
        o1->SetPhysicalOutput(1, 0);
        o2->SetPhysicalOutput(2, 0);
        delay->SetParam(0, delay->GetParamValue(0)->programmed + 20);
        CBaseGestObjet links;
        const auto link = [&](CFctBase* from, CFctBase* to, int input)
        { links.Add(new CFctLien(from->GetNumber(), 0, kPinOutput, to->GetNumber(), input)); };
        link(i1, gate, 0);
        link(i2, gate, 1);
        link(gate, delay, 0);
        link(delay, o1, 0);
        link(i2, invert, 0);
        link(invert, o2, 0);
        document.GetGraphe()->ApplyLinkRecords(links, true, 3);
        links.DeleteAll();
        linkCount = 6;

        written.dialogs.writeOptions = [](SIhmWriteOptions& options, const SIhmWriteOptionsContext&)
        {
            options.saveFirst = false;
            return true;
        };
        transfer.readsPasswordState = true;
        // The write asks before it replaces the controller's program, and ends on its splash,
        // which closes by itself.
        ExpectModal(
            [](QDialog& dialog)
            {
                EXPECT_EQ(MessageText(dialog).toStdString().rfind(
                              IhmLoadString(kTextProgramDestroyed), 0),
                          0u);
                ASSERT_TRUE(ClickButton(dialog, "Yes"));
            });
        ExpectModal(
            [](QDialog& dialog)
            {
                auto* splash = dynamic_cast<CIhmDlgSplash*>(&dialog);
                ASSERT_NE(splash, nullptr) << MessageText(dialog).toStdString();
                EXPECT_EQ(splash->TextLine()->text(), IhmToQString(IhmLoadString(kTextWriteDone)));
                EXPECT_TRUE(WaitUntilClosed(dialog, kTransferTimeoutMs));
            });
        document.OnWriteToController();
        if (PendingModals() != 0 || document.GetProgramImage() == nullptr)
        {
            ADD_FAILURE() << "the program was not written";
            return nullptr;
        }
        auto image = std::make_unique<SProgImage>();
        std::memcpy(image.get(), document.GetProgramImage(), sizeof *image);
        return image;
    }

    CIhmEditFrame* Program() const { return dynamic_cast<CIhmEditFrame*>(ActiveSubWindow()); }
    CIhmEditView& View() const { return Program()->GetView(); }


    std::unique_ptr<CVirtualController> device;
    SLienComm keptLink{};
    std::size_t linkCount = 0;
};

TEST_F(ReadBackRoadTest, AProgramReadFromTheControllerIsRebuiltOnTheSheetAndCompilesToItself)
{
    const std::unique_ptr<SProgImage> image = WriteProgram();
    ASSERT_NE(image, nullptr);
    Screenshot("readback_01_no_project");

    // Controller > Read from the controller: no project names the program, so the workbench
    // offers to rebuild it; the user keeps "automatic" and clicks OK.
    ExpectModal(
        [&](QDialog& dialog)
        {
            auto* choice = dynamic_cast<CIhmDlgContructionProg*>(&dialog);
            ASSERT_NE(choice, nullptr) << MessageText(dialog).toStdString();
            QTest::mouseClick(choice->AutomaticRadio(), Qt::LeftButton);
            ASSERT_TRUE(choice->AutomaticRadio()->isChecked());
            Screenshot("readback_02_rebuild_choice", &dialog);
            QTest::mouseClick(choice->OkButton(), Qt::LeftButton);
        });
    ASSERT_TRUE(ChooseMenu({"Controller", "Read from the controller"}));
    ASSERT_EQ(PendingModals(), 0u);
    ASSERT_NE(Program(), nullptr) << "no project was rebuilt";
    Screenshot("readback_03_rebuilt");

    // The blocks of the program, each once, laid out: no two frames overlap, every free frame
    // lies on the sheet, the I/O blocks on their terminals.
    const std::vector<CGfxFonction*> frames = E2eBlockFrames(View());
    std::vector<u16> types;
    for (CGfxFonction* frame : frames)
        types.push_back(frame->GetBlock()->GetType());
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<u16>{kAnd, kDelay, kNot, kInput, kInput, kOutput, kOutput}));
    const RECT sheet = View().GetGrille().GetRect();
    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        const RECT r = frames[i]->GetRect();
        const u16 type = frames[i]->GetBlock()->GetType();
        if (type == kInput || type == kOutput)
        {
            auto* terminal = dynamic_cast<CGfxPlotES*>(frames[i]->GetTerminal());
            ASSERT_NE(terminal, nullptr) << "an I/O block off its terminal";
            EXPECT_EQ(terminal->IsInput(), type == kInput);
            EXPECT_FALSE(GfxIsRectEmpty(GfxIntersectRect(r, terminal->GetRect())));
        }
        else
        {
            EXPECT_TRUE(r.left >= sheet.left && r.top >= sheet.top && r.right <= sheet.right &&
                        r.bottom <= sheet.bottom)
                << "block " << type << " off the sheet";
        }
        for (std::size_t j = i + 1; j < frames.size(); ++j)
            EXPECT_TRUE(GfxIsRectEmpty(GfxIntersectRect(r, frames[j]->GetRect())))
                << "blocks " << type << " and " << frames[j]->GetBlock()->GetType() << " overlap";
    }

    // Every link of the program drawn from pin to pin along a route of straight segments.
    const std::vector<CGfxLien*> links = E2eLinks(View());
    EXPECT_EQ(links.size(), linkCount);
    for (CGfxLien* link : links)
    {
        ASSERT_TRUE(link->HasBothPins());
        EXPECT_FALSE(link->GetSource()->IsInput());
        EXPECT_TRUE(link->GetDestination()->IsInput());
        const std::vector<POINT>& route = link->GetDevicePoints();
        ASSERT_GE(route.size(), 2u);
        for (std::size_t k = 1; k < route.size(); ++k)
            EXPECT_TRUE(route[k].x == route[k - 1].x || route[k].y == route[k - 1].y);
    }

    // Compiled, the rebuilt project gives the program the controller holds.
    CIhmProjetDoc* rebuilt = View().GetProjectDocument();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_TRUE(rebuilt->IsModified());
    int result = 0;
    rebuilt->SetCompileOption(1);
    ASSERT_TRUE(rebuilt->Compile(&result, true, 0, false, kAnswerNo, 0)) << result;
    EXPECT_TRUE(DocSameProgram(*image, *rebuilt->GetProgramImage()));
    Screenshot("readback_04_compiled");
}

} // namespace

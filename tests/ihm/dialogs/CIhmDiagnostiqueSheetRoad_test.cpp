// Guards the diagnostics sheet end to end: a compiled program (the compiler's golden image of an
// input, an on-delay and an output, given a title, an author, a version and a cycle factor) is
// written through the real loader to a virtual controller on a pseudo-terminal, and the sheet
// opened on it reads identity, state, header and program back through every real layer. A
// header field lost or moved on the way, or a read that the link refuses, shows as a value of
// the application page that is not the program's. Each page of the sheet keeps its screenshot.

// The device headers first: their "slots" is a word that Qt's headers take for their own.
#include "dev/CDevCatalogue.h"
#include "dev/CDevJ9.h"
#include "dev/CDevModeFonc.h"
#include "dev/DevReference.h"

#include "ihm/dialogs/CIhmCtrlGrid.h"
#include "ihm/dialogs/CIhmDiagnostiqueApplicationPage.h"
#include "ihm/dialogs/CIhmDiagnostiqueMaterielPage.h"
#include "ihm/dialogs/CIhmDiagnostiqueSheet.h"

#include "CVirtualController.h"
#include "CVirtualKernelSlave.h"
#include "CompilGoldenImage.h"
#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "dll/CDllDC41.h"
#include "dll/CDllDC46.h"
#include "dll/CDllDC47.h"
#include "dll/DllLinkContext.h"
#include "gfx/IhmQtText.h"
#include "ihm/doc/CIhmHeadlessDialogs.h"
#include "ihm/doc/CIhmHeadlessTransferHost.h"
#include "platform/ProgramFolders.h"
#include "shared/ChargeurEntry.h"
#include "shared/CommEntry.h"
#include "shared/ModLogEntries.h"
#include "shared/SProgImage.h"

#include "DialogWidgetTest.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include <cstring>
#include <memory>

namespace
{

constexpr const char* kReference = "FJ9TEST1";
constexpr u8 kFbdMode = 2;

/// The main frame's password check as the sheet relies on it: the controller's password state
/// asked, which also opens the controller to the read; a controller without password passes.
class CPasswordStateHost : public CIhmHeadlessTransferHost
{
public:
    bool CheckControllerPassword(u32 operation, const CDevJ9* model) override
    {
        passwordChecks.push_back(operation);
        u8 buffer[CDllDC46::kSmallBufferSize] = {};
        int result = 0;
        g_DllLoader.GetPasswordState(CHARGEUR_CIBLE_CONTROLEUR, buffer, &result,
                                     &model->GetModel());
        return result == CHARGEUR_SANS_MOT_DE_PASSE;
    }
};

class DiagnosticsRoadTest : public DialogWidgetTest
{
protected:
    void SetUp() override
    {
        DialogWidgetTest::SetUp();
        IhmSetMessageSink(&m_sink);
        ProgramFolders::SetProgramFolder(J9_PROGRAM_DIR "/");
        g_LienComm = SLienComm{};
        ASSERT_TRUE(g_DllModLog.Load(kModLogFileName));
        ASSERT_TRUE(g_DllComm.Load(kCommFileName));
        ASSERT_TRUE(g_DllLoader.Load(kChargeurFileName));

        auto controller = std::make_unique<CDevJ9>();
        SModeleControleur& model = controller->GetModel();
        model.modelKey = 1;
        DevStringToRef(kReference, model.reference);
        model.littleEndian = 1;
        model.librarySlotCount = 16;
        model.parameters = {300, 2};
        model.bitOutputs = {64, 2};
        model.byteOutputs = {128, 2};
        model.bitVariables = {256, 2};
        model.byteVariables = {512, 2};
        model.programSize = 0x1000;
        model.initProgramSize = 0x1800;
        model.baseCycleMs = 10;
        controller->StorePristineModel();
        controller->SetName("FJ9 TEST 1");
        // The virtual controller's identity holds byte i at i: its mode version is 59.60.61.
        CDevModeFonc& mode = controller->AddMode(kFbdMode);
        mode.SetFirmwareVersion(59, 60, 61);
        mode.GetDisplayText().SetText("FBD");
        controller->SelectMode(kFbdMode);
        m_controller = controller.get();
        m_catalogue.Add(controller.release());

        m_setup.littleEndian = true;
        m_setup.outputWordBase = 0x0400;
        m_setup.internalWordBase = 0x0600;
        m_device = std::make_unique<CVirtualController>(m_setup);
        ASSERT_TRUE(m_device->IsReady());
        m_slave = std::make_shared<CVirtualKernelSlave>(m_setup, model, SimuBuild::Fbd);
        m_slave->Poke(CVirtualControllerSlave::kIdentity + 12,
                      std::span(reinterpret_cast<const u8*>(kReference), 8));
        m_slave->PokeByte(CVirtualControllerSlave::kIdentity + 58, kFbdMode);
        m_device->SetSlave(1, m_slave);
        ASSERT_TRUE(SetLienCommPort(g_LienComm, m_device->DevicePath()));

        std::string error;
        ASSERT_TRUE(ReadGoldenImage(J9_TEST_DATA_DIR "/compiler/on_delay.hex", *m_image, error))
            << error;
        SProgImageHeader& header = m_image->header;
        std::memset(header.title, 0, sizeof header.title);
        std::memcpy(header.title, "Pompe de relevage", 17);
        std::memset(header.author, 0, sizeof header.author);
        std::memcpy(header.author, "J. Martin", 9);
        header.versionMajor = 3;
        header.versionMinor = 4;
        header.cycleFactor = 7;
        header.cyclicSize = 100;
        header.initSize = 20;
        header.setpointBytes = 44;
        header.outputBits = 7;
        header.internalBits = 3;
        header.outputWordBytes = 30;
        header.internalWordBytes = 12;
    }
    void TearDown() override
    {
        g_DllLoader.Unload();
        g_DllComm.Unload();
        g_DllModLog.Unload();
        g_LienComm = SLienComm{};
        ProgramFolders::SetProgramFolder("");
        IhmSetMessageSink(nullptr);
        DialogWidgetTest::TearDown();
    }

    /// The golden program written to the virtual controller through the loader wrapper.
    void WriteProgram()
    {
        ASSERT_TRUE(m_host.CheckControllerPassword(0, m_controller));
        int result = 0;
        ASSERT_TRUE(g_DllLoader.WriteProgram(CHARGEUR_CIBLE_CONTROLEUR, m_image.get(), &result,
                                             &m_controller->GetModel()))
            << result;
        m_host.passwordChecks.clear();
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& message : m_sink.GetMessages())
            texts.push_back(message.text);
        return texts;
    }
    static std::string Text(const QLineEdit* value) { return IhmFromQString(value->text()); }

    CRecordingMessageSink m_sink;
    CDevCatalogue m_catalogue;
    CDevJ9* m_controller = nullptr;
    SVirtualControllerSetup m_setup;
    std::unique_ptr<CVirtualController> m_device;
    std::shared_ptr<CVirtualKernelSlave> m_slave;
    std::unique_ptr<SProgImage> m_image = std::make_unique<SProgImage>();
    CPasswordStateHost m_host;
    CIhmHeadlessDialogs m_dialogs;
};

TEST_F(DiagnosticsRoadTest, ApplicationPageShowsTheProgramOfTheController)
{
    ASSERT_NO_FATAL_FAILURE(WriteProgram());
    CIhmDiagnostiqueSheet sheet(m_catalogue, m_host, m_dialogs, nullptr);
    ASSERT_TRUE(sheet.Prepare()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    ASSERT_NE(sheet.HardwarePage(), nullptr);
    ASSERT_NE(sheet.ApplicationPage(), nullptr);
    EXPECT_EQ(sheet.ModulePage(), nullptr);
    EXPECT_EQ(m_host.passwordChecks, std::vector<u32>{6});
    EXPECT_EQ(IhmFromQString(sheet.windowTitle()), IhmLoadString(36021));
    ASSERT_EQ(sheet.Tabs()->count(), 2);
    EXPECT_EQ(IhmFromQString(sheet.Tabs()->tabText(0)), IhmLoadString(36297));
    EXPECT_EQ(IhmFromQString(sheet.Tabs()->tabText(1)), IhmLoadString(36298));

    const CIhmDiagnostiqueApplicationPage& application = *sheet.ApplicationPage();
    EXPECT_EQ(Text(application.TitleValue()), "Pompe de relevage");
    EXPECT_EQ(Text(application.AuthorValue()), "J. Martin");
    EXPECT_EQ(Text(application.VersionValue()), "3.4");
    EXPECT_EQ(Text(application.CycleValue()), "7 x 10 ms");
    EXPECT_EQ(Text(sheet.HardwarePage()->StateValue()), IhmLoadString(38045));
    // Used against available: parameters, booleans, other data, program, library slots.
    const QTableWidget& memory = *application.MemoryGrid();
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"44", "300"}, {"10", "320"}, {"42", "640"}, {"120", "10240"}, {"0", "16"}};
    ASSERT_EQ(memory.rowCount(), static_cast<int>(rows.size()));
    for (int row = 0; row < memory.rowCount(); ++row)
    {
        SCOPED_TRACE(row);
        EXPECT_EQ(IhmFromQString(memory.item(row, 1)->text()), rows[row].first);
        EXPECT_EQ(IhmFromQString(memory.item(row, 2)->text()), rows[row].second);
    }

    sheet.show();
    sheet.Tabs()->setCurrentIndex(0);
    Screenshot(sheet, "diagnostics_sheet_hardware");
    sheet.Tabs()->setCurrentIndex(1);
    Screenshot(sheet, "diagnostics_sheet_application");
}

TEST_F(DiagnosticsRoadTest, ControllerWithoutProgramShowsUnknownProgramValues)
{
    CIhmDiagnostiqueSheet sheet(m_catalogue, m_host, m_dialogs, nullptr);
    ASSERT_TRUE(sheet.Prepare()) << ::testing::PrintToString(Messages());
    ASSERT_NE(sheet.ApplicationPage(), nullptr);
    EXPECT_EQ(Text(sheet.ApplicationPage()->TitleValue()), "?");
    EXPECT_EQ(Text(sheet.ApplicationPage()->CycleValue()), "? x 10 ms");
    EXPECT_EQ(Messages(), std::vector<std::string>{IhmLoadString(37055)});
}

} // namespace

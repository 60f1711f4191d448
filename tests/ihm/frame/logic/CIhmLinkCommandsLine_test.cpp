// The link commands end to end: the real loader and serial link against the virtual controller
// on a pseudo-terminal. An erase, run or stop that leaves the controller otherwise, or a clock
// read that never reaches the dialog, shows here.
#include "CVirtualController.h"
#include "DevDeviceBuilders.h"
#include "DocFixture.h"

#include "app/IhmMessageTypes.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevJ9.h"
#include "dll/CDllDC46.h"
#include "dll/CDllDC47.h"
#include "dll/DllLinkContext.h"
#include "ihm/frame/logic/CIhmLinkCommands.h"
#include "ihm/frame/logic/IIhmLinkContext.h"
#include "shared/SHorlogeCible.h"
#include "shared/SLienComm.h"

#include <gtest/gtest.h>

#include <span>

namespace
{

constexpr u16 kKey = 0x21;
constexpr const char* kReference = "J9T10AB";

/// An edition document that does not use the communication module, on a serial port.
class CEditionContext : public IIhmLinkContext
{
public:
    explicit CEditionContext(const CDevCatalogue& catalogue) : m_catalogue(catalogue) {}

    bool IsMonitoring() const override { return false; }
    bool IsSimulating() const override { return false; }
    bool IsLadderProgram() const override { return false; }
    const CDevJ9* GetDocumentController() const override { return nullptr; }
    bool UsesCommModule() const override { return false; }
    bool IsModemMode() const override { return false; }
    bool IsModemConnected() const override { return false; }
    bool Dial() override { return false; }
    void Wait(unsigned) override {}
    const CDevCatalogue& GetCatalogue() const override { return m_catalogue; }

private:
    const CDevCatalogue& m_catalogue;
};

class LinkCommandsLine : public DocTest
{
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        ASSERT_TRUE(device.IsReady());
        const std::string folder = std::string(J9_PROGRAM_DIR) + "/";
        ASSERT_TRUE(g_DllComm.Load(folder + "J9DC47_Comm.so"));
        ASSERT_TRUE(g_DllLoader.Load(folder + "J9DC46_Chargeur.so"));
        ASSERT_TRUE(SetLienCommPort(g_LienComm, device.DevicePath()));

        auto controller = DevMakeController(kReference, kKey, {4, 2, 0}, {1, 3, 0},
                                            {{1, {1, 0}, {3, 1, 0}}, {2, {1, 0}, {3, 1, 0}}});
        controller->SetClock(true);
        controller->SelectMode(2);
        catalogue.Add(controller.release());

        const auto lock = device.Lock();
        CVirtualControllerSlave& slave = device.Controller();
        const u32 base = CVirtualControllerSlave::kIdentity;
        slave.Poke(base + 12, std::span(reinterpret_cast<const u8*>(kReference), 8));
        slave.PokeByte(base + 29, static_cast<u8>(kKey));
        slave.PokeByte(base + 20, 4);
        slave.PokeByte(base + 50, 1);
        slave.PokeByte(base + 51, 3);
        slave.PokeByte(base + 58, 2);
        slave.PokeByte(base + 59, 3);
        slave.PokeByte(base + 60, 1);
    }
    void TearDown() override
    {
        g_DllLoader.Unload();
        g_DllComm.Unload();
        g_LienComm = SLienComm{};
        DocTest::TearDown();
    }

    bool Running()
    {
        const auto lock = device.Lock();
        return device.Controller().IsRunning();
    }

    CVirtualController device;
    CDevCatalogue catalogue;
    CEditionContext context{catalogue};
    CIhmLinkCommands commands{context};
};

} // namespace

TEST_F(LinkCommandsLine, EraseRunStopAndAClockReadReachTheController)
{
    sink.PushAnswer(IDYES);
    commands.Erase();
    EXPECT_EQ(sink.GetSplashes().size(), 1u) << "the erase did not complete";
    EXPECT_FALSE(Running());

    EXPECT_TRUE(commands.StartTarget(CHARGEUR_MARCHE_INIT, false));
    EXPECT_TRUE(Running());

    EXPECT_TRUE(commands.StopTarget(false));
    EXPECT_FALSE(Running());

    int dialogs = 0;
    commands.ClockCommand(
        [&dialogs](int target, const CDevJ9& model, SHorlogeCible&)
        {
            EXPECT_EQ(target, CHARGEUR_CIBLE_CONTROLEUR);
            EXPECT_EQ(model.GetReference(), kReference);
            ++dialogs;
        });
    EXPECT_EQ(dialogs, 1);
    // The erase question alone: nothing failed on the way.
    EXPECT_EQ(Messages().size(), 1u);
    const auto lock = device.Lock();
    EXPECT_FALSE(device.Controller().InSession());
}

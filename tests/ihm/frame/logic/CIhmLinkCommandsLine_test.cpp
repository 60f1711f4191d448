// The link commands end to end: the real loader and serial link against the virtual controller
// on a pseudo-terminal. An erase, run or stop that leaves the controller otherwise, or a clock
// read that never reaches the dialog, shows here.
#include "ControllerLineFixture.h"
#include "FakeLinkContext.h"

#include "app/IhmMessageTypes.h"
#include "dev/CDevJ9.h"
#include "ihm/frame/logic/CIhmLinkCommands.h"
#include "shared/ChargeurEntry.h"
#include "shared/SHorlogeCible.h"

#include <gtest/gtest.h>

namespace
{

class LinkCommandsLine : public ControllerLineTest
{
protected:
    LinkCommandsLine() : ControllerLineTest(0) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ControllerLineTest::SetUp());
        auto controller = MakeController();
        controller->SetClock(true);
        controller->SelectMode(2);
        catalogue.Add(controller.release());
        PokeIdentity(device.Controller());
    }

    bool Running()
    {
        const auto lock = device.Lock();
        return device.Controller().IsRunning();
    }

    CFakeLinkContext context{catalogue};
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

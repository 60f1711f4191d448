// Guards the message of a serial port that would not open: the workbench's own text, then the
// cause on this system, naming the missing device or the group that owns a refused one, so
// that the user knows to join that group.
#include "dll/DllPortFailureText.h"

#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"

#include <gtest/gtest.h>

namespace
{

class DllPortFailureTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Ressources.SetModule(CLanguageModule::Load(std::string(J9_SOURCE_DIR) + "/data/",
                                                     CLanguageModule::kEnglish));
    }
    void TearDown() override { g_Ressources.ResetModule(); }
};

const std::string kBusy = "Unable to open the communication port /dev/ttyUSB0. Please check that "
                          "it is not in use by another application.";

TEST_F(DllPortFailureTextTest, TheCauseFollowsTheWorkbenchsOwnText)
{
    struct Case
    {
        SerialPortAccess access;
        std::string text;
    } const cases[] = {
        {{SerialPortAccess::Kind::Reachable, ""}, kBusy},
        {{SerialPortAccess::Kind::Missing, ""},
         kBusy + "\n\nOn Linux: the port /dev/ttyUSB0 does not exist. Check that the cable is "
                 "plugged in and the port's name in the connection settings."},
        {{SerialPortAccess::Kind::Refused, "dialout"},
         kBusy + "\n\nOn Linux: access to /dev/ttyUSB0 is refused. The port belongs to the group "
                 "\"dialout\": add your user to that group (sudo usermod -aG dialout $USER), "
                 "then log in again."},
        {{SerialPortAccess::Kind::Refused, "uucp"},
         kBusy + "\n\nOn Linux: access to /dev/ttyUSB0 is refused. The port belongs to the group "
                 "\"uucp\": add your user to that group (sudo usermod -aG uucp $USER), then "
                 "log in again."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.access.group);
        EXPECT_EQ(DllPortFailureText("/dev/ttyUSB0", c.access), c.text);
    }
}

} // namespace

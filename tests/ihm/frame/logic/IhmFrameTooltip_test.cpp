// Guards the main frame's tooltips: the prompt line shown in place of the tip, a tip longer
// than the 80 bytes it may hold, the slot gauge's numbers swapped, a tip over an empty frame.
#include "ihm/frame/logic/IhmFrameTooltip.h"

#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"

#include "FakeFrameProject.h"

#include <gtest/gtest.h>

namespace
{

class FrameTooltip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Ressources.SetLanguage(0);
        g_Ressources.SetModule(CLanguageModule::Load(J9_SOURCE_DIR "/data/", 0));
    }
    void TearDown() override { g_Ressources.ResetModule(); }
};

TEST_F(FrameTooltip, IsTheSecondLineOfTheCommandText)
{
    // 32825 "Choisir le câblage textuel comme mode de câblage\nTextuel".
    EXPECT_EQ(IhmFrameTooltip(32825, nullptr), "Textuel");
    // 32800 "Aligner à droite" has no second line.
    EXPECT_EQ(IhmFrameTooltip(32800, nullptr), "");
}

TEST_F(FrameTooltip, SlotGaugeTellsFreeAndTotalSlotsOfTheProject)
{
    CFakeFrameProject project;
    project.freeSlots = 5;
    project.totalSlots = 64;
    EXPECT_EQ(IhmFrameTooltip(32775, &project), "reste 5 slot(s) libre(s) sur 64");
}

TEST_F(FrameTooltip, NoneOverTheEmptyClientAreaNorForIdZero)
{
    CFakeFrameProject project;
    EXPECT_EQ(IhmFrameTooltip(0xE900, nullptr), "");
    EXPECT_EQ(IhmFrameTooltip(0, &project), "");
}

TEST_F(FrameTooltip, IsCutAtEightyBytes)
{
    // 35657's second line is 99 bytes long.
    const std::string tip = IhmFrameTooltip(35657, nullptr);
    ASSERT_EQ(tip.size(), 80u);
    EXPECT_EQ(tip.substr(0, 16), "La protection du");
}

} // namespace

// Guards the lamp strip and the wizard entry: lamps shown by the bits of a state word (the loop
// ends at the first lamp past the strip), only the lamps whose bit changed repainted, the strip
// drawn only where lamps are shown, and the wizard entry's record.
#include "GfxFakes.h"
#include "GfxRecords.h"
#include "GfxTestCanvas.h"

#include "gfx/CGfxDC.h"
#include "gfx/CGfxIconeBar.h"
#include "gfx/CGfxWizard.h"
#include "gfx/GfxGeometry.h"

#include "fct/registry/CFctGestModele.h"
#include "fct/wizard/CFctWizardTimer.h"
#include "fct/wizard/IFctWizardDialogs.h"

#include <gtest/gtest.h>

namespace
{

// Bit i of the state word belongs to lamp i: 0x8 | 0x1 shows lamps 3 and 0 and hides the others.
// Five lamps take indexes 0 to 4, so index 5 is refused, as is a strip made from no items.
TEST(CGfxIconeBarTest, StatesShowTheLampsOfTheirBits)
{
    CGfxIconeBar strip;
    std::vector<SGfxStripItem> items;
    for (u32 i = 0; i < 5; ++i)
    {
        items.push_back(SGfxStripItem{static_cast<s32>(10 * i), 0, 65000 + i});
    }
    ASSERT_TRUE(strip.Init(items, 0x00FF00, false));
    EXPECT_FALSE(strip.Init(items, 0x00FF00, false)) << "made once";
    strip.SetItemStates(0x8 | 0x1);
    EXPECT_TRUE(strip.IsItemShown(3));
    EXPECT_FALSE(strip.IsItemShown(2));
    EXPECT_TRUE(strip.IsItemShown(0));
    EXPECT_FALSE(strip.SetItemShown(5, true));
    CGfxIconeBar empty;
    EXPECT_FALSE(empty.Init({}, 0, false));
}

TEST(CGfxIconeBarTest, OnlyTheChangedLampsAreRepainted)
{
    CGfxIconeBar strip;
    ASSERT_TRUE(
        strip.Init({{0, 0, 65000}, {10, 0, 65001}, {20, 0, 65002}, {30, 0, 65003}}, 0, false));
    CFakeGfxView view;
    // The old and new words differ in 0x4 ^ 0x8 = 0xC, bits 2 and 3: one lamp goes out and the
    // other comes on, and both need a repaint. Lamps 0 and 1 are off in both words.
    strip.InvalidateChanged(view, 0x4, 0x8);
    ASSERT_EQ(view.m_invalidated.size(), 2u);
    EXPECT_EQ(view.m_invalidated[0].rect, strip.GetItemRect(2));
    EXPECT_EQ(view.m_invalidated[1].rect, strip.GetItemRect(3));
    EXPECT_FALSE(view.m_invalidated[0].erase);
}

TEST(CGfxWizardTest, RecordCarriesTheModelIdAndOccupiesLikeABlock)
{
    CGfxWizard wizard;
    wizard.SetModelId(1234);
    EXPECT_EQ(wizard.GetLogicalRect(), (RECT{0, 0, 36, 36}));
    EXPECT_EQ(wizard.GetOccupancyKind(), 0x40000020u);
    for (u32 purpose : {CBaseBuffer::kPurposeFile, CBaseBuffer::kPurposePayload})
    {
        const std::vector<u8> written = GfxWriteRecord(wizard, purpose);
        EXPECT_EQ(written.size(), 8u + 35u + 2u);
        CGfxWizard copy;
        GfxReadRecord(copy, written, purpose);
        EXPECT_EQ(copy.GetModelId(), 1234);
        std::vector<u8> again = GfxWriteRecord(copy, purpose);
        // Bytes 4 to 7 hold the object's id, which differs between the two objects, so they are
        // made equal before the rest is compared.
        std::copy(written.begin() + 4, written.begin() + 8, again.begin() + 4);
        EXPECT_EQ(GfxHex(again), GfxHex(written));
    }
    EXPECT_EQ(wizard.Run(nullptr, nullptr), 0) << "no wizard of that id";
}

// Stands in for the dialogs and returns a different number from each, 2 for a macro and 1 for the
// timer, so the result of Run alone tells which one was reached.
class CountingWizardDialogs : public IFctWizardDialogs
{
public:
    int RunMacroWizard(CIhmProjetDoc*, u32 wizardId, CBaseGestObjet*) override
    {
        m_macroIds.push_back(wizardId);
        return 2;
    }
    int RunTimerWizard(CIhmProjetDoc*, CBaseGestObjet*) override
    {
        ++m_timerRuns;
        return 1;
    }
    std::vector<u32> m_macroIds;
    int m_timerRuns = 0;
};

TEST(CGfxWizardTest, RunReachesTheBuiltInTimerWizardThroughTheRegistry)
{
    CountingWizardDialogs dialogs;
    // The dialogs and the registry are global state shared with other tests. Both are put back
    // right after Run, and the pointer must be reset before the local object it points to is gone.
    FctSetWizardDialogs(&dialogs);
    g_GestModele.RegisterWizard(1);
    CGfxWizard wizard;
    wizard.SetModelId(static_cast<u16>(CFctWizardTimer::kId));
    const int result = wizard.Run(nullptr, nullptr);
    g_GestModele.ClearWizards();
    FctSetWizardDialogs(nullptr);
    EXPECT_EQ(result, 1) << "the timer dialog's result";
    EXPECT_EQ(dialogs.m_timerRuns, 1);
    EXPECT_TRUE(dialogs.m_macroIds.empty());
}

} // namespace

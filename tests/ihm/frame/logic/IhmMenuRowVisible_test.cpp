// The condition masks of menu rows and pop-up rows, with masks taken from the menu tables and
// the outcome worked out by hand for each situation.
#include "ihm/frame/logic/IhmMenuRowVisible.h"

#include <gtest/gtest.h>

namespace
{

using EDocument = SMenuState::EDocument;

constexpr uint32_t kNoView = 0x10000000;
constexpr uint32_t kFbdView = 0x10000001;
constexpr uint32_t kLadderView = 0x10000040;
constexpr uint32_t kSupervision = 0x10000002;

SMenuState Project(uint32_t kind, uint32_t mode, uint32_t language, bool ext = false)
{
    return SMenuState{EDocument::Project, kind, mode, language, ext};
}

struct SMaskCase
{
    const char* name;
    uint32_t mask;
    SMenuState state;
    bool visible;
};

class MenuRowMask : public ::testing::TestWithParam<SMaskCase>
{
};

TEST_P(MenuRowMask, KeepsTheRowOnlyWhenEveryGroupMatches)
{
    const SMaskCase& c = GetParam();
    EXPECT_EQ(IhmMenuRowVisible(c.mask, c.state), c.visible);
}

// 0x0FFBFFFF: run and stop of the controller outside simulation; 0x0FFCFFFA: the simulated
// controller's run and stop; 0x0DFFE1FE: "Zoom Y" of the ladder views; 0x0F0F010A: splitting
// the program view; 0x1FFFFFFF: the recipient books of the comm-module extension.
const SMaskCase kMaskCases[] = {
    {"RealRunInEdition", 0x0FFBFFFF, Project(kFbdView, 3, 2), true},
    {"RealRunInMonitoring", 0x0FFBFFFF, Project(kFbdView, 1, 2), true},
    {"RealRunNotInSimulation", 0x0FFBFFFF, Project(kFbdView, 2, 2), false},
    {"SimulatedRunInSimulation", 0x0FFCFFFA, Project(kFbdView, 2, 2), true},
    {"SimulatedRunNotInMonitoring", 0x0FFCFFFA, Project(kFbdView, 1, 2), false},
    {"SimulatedRunNotInEdition", 0x0FFCFFFA, Project(kFbdView, 3, 2), false},
    {"SimulatedRunNeedsADocument", 0x0FFCFFFA, SMenuState{}, false},
    {"ZoomYInLadderView", 0x0DFFE1FE, Project(kLadderView, 3, 1), true},
    {"ZoomYNotForFbd", 0x0DFFE1FE, Project(kFbdView, 3, 2), false},
    {"ZoomYNotInSupervision", 0x0DFFE1FE, Project(kSupervision, 3, 1), false},
    {"SplitInProgramView", 0x0F0F010A, Project(kFbdView, 3, 2), true},
    {"SplitNotInSupervision", 0x0F0F010A, Project(kSupervision, 3, 2), false},
    {"SplitWithoutViewMatchesAnyKind", 0x0F0F010A, Project(kNoView, 3, 2), true},
    {"SplitInImport", 0x0F0F010A, SMenuState{EDocument::Import, kFbdView, 3, 2, false}, true},
    {"SplitNotInFrontPanelDocument", 0x0F0F010A,
     SMenuState{EDocument::FrontPanel, kFbdView, 3, 2, false}, false},
    {"PreferencesWithoutDocument", 0x0FFFFFFB, SMenuState{}, true},
    {"CloseNeedsADocument", 0x0FFFFFFA, SMenuState{}, false},
    {"UnknownModeFailsTheModeGroup", 0x0FFFFFFF, Project(kFbdView, 7, 2), false},
    {"BookWithExtension", 0x1FFFFFFF, Project(kFbdView, 3, 2, true), true},
    {"BookWithoutExtension", 0x1FFFFFFF, Project(kFbdView, 3, 2, false), false},
    {"BookWithoutDocumentEvenFlagged", 0x1FFFFFFF, SMenuState{EDocument::None, kNoView, 0, 0, true},
     false},
    {"RowWithoutExtensionTestIgnoresIt", 0x0FFFFFFF, Project(kFbdView, 3, 2, false), true},
};

INSTANTIATE_TEST_SUITE_P(Masks, MenuRowMask, ::testing::ValuesIn(kMaskCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct SPopupCase
{
    uint32_t row;
    uint32_t caller;
    bool visible;
};

// The conditions of the ladder grid's pop-up (copy 0x1000000F, delete 0x10000007, forcing
// 0x20000003, release all 0x2000000F, contacts 0x10000001, parameters 0x30000003) for a
// caller in edition (0x10000001), in a live mode (0x20000003) and without condition (0).
TEST(PopupRowCondition, KeepsRowsHoldingTheCallersTopBitsAndSharingALowBit)
{
    const SPopupCase cases[] = {
        {0x10000001, 0x10000001, true},  {0x30000003, 0x10000001, true},
        {0x1000000F, 0x10000001, true},  {0x10000007, 0x10000001, true},
        {0x20000003, 0x10000001, false}, {0x2000000F, 0x10000001, false},
        {0x10000001, 0x20000003, false}, {0x30000003, 0x20000003, true},
        {0x1000000F, 0x20000003, false}, {0x20000003, 0x20000003, true},
        {0x2000000F, 0x20000003, true},  {0x00000010, 0x00000001, false},
        {0x00000010, 0x00000010, true},  {0x00000000, 0x00000000, true},
        {0x00000000, 0x20000003, true},  {0x10000001, 0x00000000, false},
        {0x00000010, 0x00000000, false},
    };
    for (const SPopupCase& c : cases)
        EXPECT_EQ(IhmPopupRowVisible(c.row, c.caller), c.visible)
            << std::hex << "row " << c.row << " caller " << c.caller;
}

} // namespace

// Guards the operating modes: a mode writes its versions, text and limits into the record in
// list order (the last limit of a key wins), a copy owns copies of every limit, and the record
// is always rebuilt from the pristine copy so that modes never accumulate.
#include "dev/CDevModeFonc.h"

#include "DevTestSupport.h"
#include "dev/CDevJ9.h"
#include "dev/CDevRemarqExt.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

/// A controller with catalogue values and one mode of each limit kind that changes the record.
struct SController
{
    // Sets catalogue values that differ from those of the modes, so that each limit leaves a
    // visible change. StorePristineModel comes after the values because every mode selection
    // starts again from that copy.
    SController()
    {
        SModeleControleur& model = controller.GetModel();
        // The key is wider than a byte on purpose: the registry files the record under the low
        // byte, so 0x0140 is found at 0x40.
        model.modelKey = 0x0140;
        model.parameters = {4096, 2};
        model.flashSize = 128;
        model.minCycleFactor = 1;
        model.defaultCycleFactor = 2;
        model.baseCycleMs = 10;
        model.outputCount = 1;
        std::strcpy(model.outputs[0].name, "O1");
        model.outputs[0].typeCount = 2;
        std::strcpy(model.outputs[0].typeNames[0], "TOR");
        std::strcpy(model.outputs[0].typeNames[1], "PWM");
        controller.StorePristineModel();
        controller.SetModelRegistry(&registry);
    }

    // Declared before the controller, so it outlives the controller that points to it.
    CFakeModelRegistry registry;
    CDevJ9 controller;
};

} // namespace

TEST(CDevModeFonc, AppliesItsValuesAndLimitsInListOrder)
{
    SController fixture;
    CDevModeFonc& mode = fixture.controller.AddMode(1);
    mode.SetSoftwareVersion(2, 4);
    mode.SetFirmwareVersion(2, 4, 1);
    mode.SetModeText("LD");
    // Parameters take both numbers, a count of 500 and an element size of 2; a plain size such as
    // FlashSize uses only the first.
    mode.AddMemLimit(EDevMemoryKey::Parameters, 500, 2);
    mode.AddMemLimit(EDevMemoryKey::FlashSize, 64, 0);
    mode.AddPerfLimit(3, EDevPerformanceKey::MinCycleFactor);
    mode.AddPerfLimit(6, EDevPerformanceKey::DefaultCycleFactor);
    // Two limits on the same key, 20 then 25, show the order of application: the second overwrites
    // the first.
    mode.AddPerfLimit(20, EDevPerformanceKey::BaseCycle);
    mode.AddPerfLimit(25, EDevPerformanceKey::BaseCycle);
    // The entry has no name, only types. The output must keep its name O1, so the limit replaces
    // the types and nothing else.
    SConnectionEntry types{};
    types.typeCount = 1;
    std::strcpy(types.typeNames[0], "TOR");
    mode.AddIoLimit(types, 0, false);

    fixture.controller.SelectMode(1);
    const SModeleControleur& model = fixture.controller.GetModel();
    EXPECT_EQ(std::string(model.modeText), "LD");
    EXPECT_EQ(model.softwareVersion[1], 4);
    EXPECT_EQ(model.firmwareVersion[2], 1);
    EXPECT_EQ(model.parameters.count, 500);
    EXPECT_EQ(model.parameters.elementSize, 2);
    EXPECT_EQ(model.flashSize, 64);
    EXPECT_EQ(model.minCycleFactor, 3);
    EXPECT_EQ(model.defaultCycleFactor, 6);
    EXPECT_EQ(model.baseCycleMs, 25) << "the later limit of a key wins";
    EXPECT_EQ(model.outputs[0].typeCount, 1);
    // The dropped PWM name must be emptied as well, not just hidden by the lower count.
    EXPECT_EQ(model.outputs[0].typeNames[1][0], '\0');
    EXPECT_EQ(std::string(model.outputs[0].name), "O1");
    // Selecting a mode registers the record, whether the library had it already or not.
    EXPECT_EQ(fixture.registry.controllerAdds, 1);
    EXPECT_EQ(fixture.registry.controllers.at(0x40)->parameters.count, 500);
    // Spoils the library's record so that the second selection has something to repair. Choosing
    // the mode already in force must still register the model again.
    fixture.registry.controllers.at(0x40)->parameters.count = 0;
    fixture.controller.SelectMode(1);
    EXPECT_EQ(fixture.registry.controllerAdds, 2);
    EXPECT_EQ(fixture.registry.controllers.at(0x40)->parameters.count, 500);
}

TEST(CDevModeFonc, ModeIdZeroSelectsTheLastModeAndNothingAccumulates)
{
    SController fixture;
    fixture.controller.AddMode(1).AddMemLimit(EDevMemoryKey::ProgramSize, 3000, 0);
    fixture.controller.AddMode(2).AddPerfLimit(7, EDevPerformanceKey::PerformanceTable);
    // No mode has the id 0; it stands for the last one added, which is mode 2 here.
    fixture.controller.SelectMode(0);
    EXPECT_EQ(fixture.controller.GetCurrentModeId(), 2);
    EXPECT_EQ(fixture.controller.GetFirstModeId(), 1);
    EXPECT_EQ(fixture.controller.GetModel().perfTableNumber, 7);
    fixture.controller.SelectMode(1);
    // Back to the pristine value, because mode 1 sets no performance table and the 7 from mode 2
    // must not survive.
    EXPECT_EQ(fixture.controller.GetModel().perfTableNumber, 0);
    EXPECT_EQ(fixture.controller.GetModel().programSize, 3000);
    fixture.controller.SelectMode(2);
    EXPECT_EQ(fixture.controller.GetModel().programSize, 0);
}

TEST(CDevModeFonc, ACopyOwnsCopiesOfEveryLimit)
{
    // Held by pointer so that it can be destroyed before the checks; a copy that merely shared the
    // limits would then be left pointing at freed ones.
    auto original = std::make_unique<CDevModeFonc>(2);
    original->SetFirmwarePrefix("J9DC28");
    original->GetDisplayText().SetText("Blocs fonctions");
    original->AddExtLimit("FJ9XET24", CDevRemarqExt::kForbidden);
    // An extension limit with no flag set: it is in the list, yet it must not forbid the
    // extension.
    original->AddExtLimit("FJ9XA22", 0);
    CDevRemarqBloc& limit = original->AddBlockLimit(84, CDevRemarqBloc::kRuleLimited, 1);
    limit.AddProperty(CDevRemarqBloc::kPropOrdinal, 1);

    CDevModeFonc copy;
    copy.CopyFrom(*original);
    original.reset();
    EXPECT_EQ(copy.GetId(), 2);
    EXPECT_EQ(copy.GetFirmwarePrefix(), "J9DC28");
    EXPECT_EQ(copy.GetDisplayText().GetText(), "Blocs fonctions");
    EXPECT_TRUE(copy.IsExtensionForbidden("FJ9XET24"));
    EXPECT_FALSE(copy.IsExtensionForbidden("FJ9XA22")) << "only the forbidding flag counts";
    // References are compared with case, so the lower-case spelling does not match.
    EXPECT_FALSE(copy.IsExtensionForbidden("fj9xet24"));
    const CDevRemarqBloc* copied = copy.FindBlockLimit(84);
    ASSERT_NE(copied, nullptr);
    // Starts at 0 so that the 1 checked below can come only from the copied property.
    s32 value = 0;
    EXPECT_TRUE(copied->FindProperty(CDevRemarqBloc::kPropOrdinal, value));
    EXPECT_EQ(value, 1);
    // The two extension limits are not counted among the block limits.
    EXPECT_EQ(copy.CountBlockLimits(), 1);
}

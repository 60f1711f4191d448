// Guards the supervision page's record and list: "P1_ADRESSE" as a signed word gives the range
// and the picture of the direction's table (an input range on the output block reads "?"), OK
// stores the range's first address ("?" 0) and nothing for a text outside the table; a range held
// by another block is left out of the list, whatever the order the blocks come in.

#include "ihm/params/logic/CIhmSupervisionModel.h"

#include "ParamRecord.h"

#include <gtest/gtest.h>

namespace
{

using Model = CIhmSupervisionModel;

TEST(CIhmSupervisionModel, RangeAndPictureFromTheAddress)
{
    struct Case
    {
        int direction;
        int stored;
        const char* range;
        int picture;
    };
    for (const Case& c : {Case{Model::kInput, 1, "1-8", 1}, Case{Model::kInput, 9, "9-16", 2},
                          Case{Model::kInput, 0x10011, "17-24", 3}, Case{Model::kInput, 0, "?", 0},
                          Case{Model::kInput, 25, "?", 0}, Case{Model::kOutput, 25, "25-32", 1},
                          Case{Model::kOutput, 41, "41-48", 3}, Case{Model::kOutput, 9, "?", 0}})
    {
        SCOPED_TRACE(c.stored);
        Model model(c.direction);
        model.Load(*ParamRecord({{"P1_ADRESSE", c.stored}}));
        EXPECT_EQ(model.range, c.range);
        EXPECT_EQ(model.pictureChoice, c.picture);
    }
}

TEST(CIhmSupervisionModel, StoresTheFirstAddressOfTheRange)
{
    auto record = ParamRecord({{"P1_ADRESSE", 9}});
    Model output(Model::kOutput);
    output.Load(*record);
    EXPECT_EQ(output.range, "?") << "an input range on the output block";
    output.UpdatePictureChoice();
    output.Store(*record);
    EXPECT_EQ(record->params[0].value, 0);
    EXPECT_EQ(output.pictureChoice, 0);

    output.range = "33-40";
    output.UpdatePictureChoice();
    output.Store(*record);
    EXPECT_EQ(record->params[0].value, 33);
    EXPECT_EQ(output.pictureChoice, 2);

    output.range = "1-8"; // not an output range
    output.UpdatePictureChoice();
    output.Store(*record);
    EXPECT_EQ(record->params[0].value, 33) << "nothing written";
    EXPECT_EQ(output.pictureChoice, 2) << "kept";

    auto without = ParamRecord({{"P2", 4}});
    output.range = "25-32";
    output.Store(*without);
    EXPECT_EQ(without->params[0].value, 4);
}

TEST(CIhmSupervisionModel, RangesHeldByOthersAreLeftOut)
{
    using Texts = std::vector<std::string>;
    Model input(Model::kInput);
    EXPECT_EQ(input.OfferedRanges({}), (Texts{"?", "1-8", "9-16", "17-24"}));
    EXPECT_EQ(input.OfferedRanges({9}), (Texts{"?", "1-8", "17-24"}));
    EXPECT_EQ(input.OfferedRanges({17, 1}), (Texts{"?", "9-16"}));
    EXPECT_EQ(input.OfferedRanges({1, 17}), (Texts{"?", "9-16"}));
    EXPECT_EQ(input.OfferedRanges({0, 25}), (Texts{"?", "1-8", "9-16", "17-24"}))
        << "none and another direction's range take nothing away";
    Model output(Model::kOutput);
    EXPECT_EQ(output.OfferedRanges({33}), (Texts{"?", "25-32", "41-48"}));
}

} // namespace

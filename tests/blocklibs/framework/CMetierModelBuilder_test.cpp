// Guards what a library states through the builder besides its pins: the entries of its
// parameter description (the parameter or setpoint each shows, ranges, choices with their values,
// "NULL" where an entry has no text, at most eight choices) and the retention mark of an output.
#include "blocklibs/framework/CMetierModelBuilder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Gives each test a fresh builder for block 9002, the number that the parameter description must
// repeat. The tests chain their calls on this temporary, so what Build() returns has to stay
// usable after the builder is gone.
CMetierModelBuilder Builder()
{
    return CMetierModelBuilder({9002, 0, 0, 1, {1, 1, 1}, 1, 10});
}
} // namespace

TEST(CMetierModelBuilderTest, NumericEntriesShowAParameterOrASetpoint)
{
    // Each entry shows one kind of value, and the number of the other kind stays 0:
    // MetierParameter(2) gives parameter 2 and setpoint 0, MetierSetpoint(3) gives parameter 0 and
    // setpoint 3.
    const auto data = Builder()
                          .Numeric(MetierParameter(2), "1006", 1, 2767, nullptr, "1007")
                          .Numeric(MetierSetpoint(3), "1014", 1, 30000, "1015", "1016")
                          .Build();
    const SDescParamMetier& description = data->parameterDescription;
    EXPECT_EQ(description.blockNumber, 9002);
    EXPECT_EQ(description.numericCount, 2);
    EXPECT_EQ(description.choiceCount, 0);
    const SDescParamNum& first = description.numerics[0];
    EXPECT_STREQ(first.label, "1006");
    EXPECT_EQ(first.used, 1);
    EXPECT_EQ(first.parameter, 2);
    EXPECT_EQ(first.setpoint, 0);
    EXPECT_EQ(first.minimum, 1);
    EXPECT_EQ(first.maximum, 2767);
    // A null unit is stored as the word "NULL", not as an empty text. The text loader accepts that
    // word without looking for a key, so such an entry does not make the loading of the texts
    // fail.
    EXPECT_STREQ(first.unit, "NULL");
    EXPECT_STREQ(first.comment, "1007");
    const SDescParamNum& second = description.numerics[1];
    EXPECT_EQ(second.parameter, 0);
    EXPECT_EQ(second.setpoint, 3);
    EXPECT_STREQ(second.unit, "1015");
}

TEST(CMetierModelBuilderTest, ChoiceEntriesKeepTheirValuesInOrderAndAtMostEight)
{
    // The second entry offers nine choices with values 0 to 8. The first eight are kept, so the
    // last one stored is at index 7 with value 7, and the choice of value 8 is dropped.
    const auto data =
        Builder()
            .Choice(MetierParameter(1), "1001", {{0, "1002"}, {16, "1003"}, {32, "1004"}}, "1005")
            .Choice(MetierParameter(2), "1010",
                    {{0, "1"},
                     {1, "2"},
                     {2, "3"},
                     {3, "4"},
                     {4, "5"},
                     {5, "6"},
                     {6, "7"},
                     {7, "8"},
                     {8, "9"}},
                    nullptr)
            .Build();
    const SDescParamMetier& description = data->parameterDescription;
    ASSERT_EQ(description.choiceCount, 2);
    const SDescParamChoix& first = description.choices[0];
    EXPECT_EQ(first.used, 1);
    EXPECT_EQ(first.parameter, 1);
    ASSERT_EQ(first.choiceCount, 3);
    // The values 0, 16 and 32 differ from the positions 0, 1 and 2, so a builder that stored the
    // index as the value would fail here.
    EXPECT_EQ(first.choices[1].value, 16);
    EXPECT_STREQ(first.choices[1].text, "1003");
    EXPECT_EQ(first.choices[2].value, 32);
    EXPECT_STREQ(first.comment, "1005");
    const SDescParamChoix& second = description.choices[1];
    EXPECT_EQ(second.choiceCount, kDescParamMaxChoices);
    EXPECT_EQ(second.choices[7].value, 7);
    EXPECT_STREQ(second.comment, "NULL");
    EXPECT_TRUE(HasValidCounts(description));
}

TEST(CMetierModelBuilderTest, AnOutputCarriesTheNumberOfItsRetentionParameter)
{
    // The last argument of the first output is the number of its retention parameter, counted from
    // 1: 2 means P2_RECUP_COUPURE_SECT, the second one declared. The outputs come before the
    // parameters here, so the number is given before that parameter exists.
    const auto data = Builder()
                          .Output("201", kTypeWord, 0, 2)
                          .Output("202", kTypeBit, 1)
                          .Parameter("P1", kTypeSmall, 0)
                          .Parameter("P2_RECUP_COUPURE_SECT", kTypeYesNo, 1)
                          .Build();
    EXPECT_EQ(data->model.outputs[0].powerCutParam, 2);
    // Without a fourth argument the mark is 0, which means no retention parameter. The third
    // argument is the initial value, 1 for this output.
    EXPECT_EQ(data->model.outputs[1].powerCutParam, 0);
    EXPECT_EQ(data->model.outputs[1].initialValue, 1);
    EXPECT_EQ(data->slot.operandLength, 4 + 2 + 4);
}

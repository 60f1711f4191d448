// Guards the block descriptions and parameter descriptions of part 3's plain libraries as the
// program reads them from the built libraries: each pin's data type, unconnected or initial
// value and retention parameter, the parameters' names, types and defaults, the internal
// variables' types, and the entries of the parameter description (what each shows, its range,
// its choices' values), so that a block compiles with the operands, values and parameter
// record its routine expects.
#include "CMetierRoutineRunTest.h"
#include "dll/CDllGestMetier.h"
#include "dll/CDllMetier.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
/// A pin: data type, unconnected or initial value, retention parameter (outputs).
struct SPin
{
    // Compared for equality with the model's dataType, so it holds one of the type constants
    // below.
    uint32_t type;
    // For an input this is checked against defaultValue, for an output or a setpoint against
    // initialValue. Left out of a row it means 0, so {kBit} still demands a 0 from the library.
    int32_t value = 0;
    // Number, counted from 1, of the parameter tied to the output's retention; 0 names none. In
    // block 340 the fifth output has 2, and the second parameter is P2_RECUP_COUPURE_SECT. It is
    // compared for outputs alone, so a value given to an input or setpoint would have no effect.
    uint8_t retention = 0;
};
struct SParameter
{
    // Compared as text, character for character, so a space as in "P1_ACTIVES OUT" counts.
    const char* name;
    uint32_t type;
    int32_t value;
};
/// A parameter-description entry: the parameter or setpoint shown, range or choice values.
struct SEntry
{
    // Parameter and setpoint numbers count from 1, and 0 means the entry does not show one. In
    // block 64010, {1, 0, 1, 2767} is parameter 1 with the range 1 to 2767, while {0, 1, 1, 30000}
    // is setpoint 1 with the range 1 to 30000.
    uint8_t parameter;
    uint8_t setpoint;
    // The range is compared for numeric entries only; choice rows write 0, 0 here just to reach
    // the list that follows.
    int32_t minimum = 0;
    int32_t maximum = 0;
    // Order matters, since values are compared position by position: block 340 expects 1 then 0,
    // whereas 580 expects 0 then 1.
    std::vector<uint8_t> choices = {};
};
struct SDescription
{
    // Unsigned 16 bits are needed: numbers such as 64040 exceed the signed maximum of 32767.
    uint16_t block;
    std::vector<SPin> inputs;
    std::vector<SPin> outputs;
    std::vector<SPin> setpoints;
    std::vector<SParameter> parameters;
    // Types only; the expected names are built from the position in this list.
    std::vector<uint32_t> variables;
    std::vector<SEntry> numerics;
    std::vector<SEntry> choices;
};

// Repeats one pin: Same(2, {kBit, 1}) gives two bit inputs whose default is 1. The count must not
// be negative, as the cast would turn it into a huge size.
std::vector<SPin> Same(int count, SPin pin)
{
    return std::vector<SPin>(static_cast<std::size_t>(count), pin);
}

// Pins, parameters and internal variables share this one numbering of data types.
constexpr uint32_t kFlag = 1, kBit = 2, kToken = 3, kWord = 5, kByte = 7, kLong = 9;

class CPlainLibraryDescriptionsTest : public CMetierRoutineRunTest
{
};
} // namespace

TEST_F(CPlainLibraryDescriptionsTest, EachDescriptionIsItsBlocks)
{
    // Shared by the blocks whose second parameter has this name and a default of 1. Blocks 340 and
    // 406 use the same name with a default of 0, so they spell theirs out.
    const SParameter retained2 = {"P2_RECUP_COUPURE_SECT", kFlag, 1};
    // Each row follows the field order of SDescription, so swapping two lists of the same type
    // compiles and changes the meaning. An empty list is still a check: it requires the library's
    // count to be 0.
    const SDescription descriptions[] = {
        {2000, {{kBit}}, {{kBit}}, {}, {}, {}, {}, {}},
        {2005, {{kWord}}, {{kWord}}, {}, {}, {}, {}, {}},
        {2006, Same(2, {kBit, 1}), {{kBit}}, {}, {}, {}, {}, {}},
        {2007, Same(2, {kBit}), {{kBit}}, {}, {}, {}, {}, {}},
        {2015, Same(6, {kBit, 1}), {{kBit}}, {}, {}, {}, {}, {}},
        {2016, Same(6, {kBit}), {{kBit}}, {}, {}, {}, {}, {}},
        {2002, {{kBit, 1}, {kBit}, {kBit}, {kBit}}, {{kBit}, {kBit, 1}}, {}, {}, {}, {}, {}},
        {580,
         {{kBit}, {kWord}, {kWord}},
         Same(4, {kWord, 0, 2}),
         {},
         {{"P1", kByte, 0}, retained2},
         {kBit},
         {{1, 0, 0, 252}},
         {{2, 0, 0, 0, {0, 1}}}},
        {590,
         {{kBit}, {kWord}, {kWord}, {kWord}, {kWord}, {kWord}},
         {{kWord, 0, 2}},
         {},
         {{"P1", kByte, 0}, retained2},
         {kBit},
         {{1, 0, 0, 252}},
         {{2, 0, 0, 0, {0, 1}}}},
        {64020,
         {{kBit}, {kBit}, {kWord}, {kBit}, {kBit}, {kWord}},
         {{kBit}, {kBit}, {kWord}},
         {},
         {},
         {},
         {},
         {}},
        {64030,
         {{kWord}, {kBit}, {kBit}},
         {{kWord, 0, 1}},
         {},
         {{"P1_RECUP_COUPURE_SECT", kFlag, 1}},
         {kBit},
         {},
         {{1, 0, 0, 0, {0, 1}}}},
        {1007, {{kBit}, {kWord}, {kBit}}, Same(9, {kWord}), {}, {}, {kBit}, {}, {}},
        {404, Same(3, {kBit}), Same(17, {kBit}), {}, {}, {kBit}, {}, {}},
        {2003,
         {{kBit, 1}, {kBit}, {kBit}, {kBit}},
         {{kBit}, {kBit}, {kBit}, {kBit}, {kBit}, {kBit}, {kBit}, {kBit}, {kWord}},
         {},
         {{"PA1_PARAM", kWord, 2}},
         {kBit, kBit, kWord, kWord, kWord, kWord},
         {{1, 0, 2, 8}},
         {}},
        {340,
         Same(4, {kBit}),
         {{kBit}, {kBit}, {kBit}, {kBit}, {kWord, 1, 2}},
         {},
         {{"P1_ACTIVES OUT", kByte, 2}, {"P2_RECUP_COUPURE_SECT", kFlag, 0}},
         {},
         {{1, 0, 2, 4}},
         {{2, 0, 0, 0, {1, 0}}}},
        {64000,
         {{kToken}, {kToken}, {kBit}},
         {{kToken}, {kBit}},
         {},
         {{"P1", kByte, 10}},
         {kByte, kByte},
         {{1, 0, 1, 250}},
         {}},
        {64010,
         {{kWord}, {kWord, 15}, {kToken}, {kToken}, {kBit}},
         {{kToken}, {kBit}, {kBit, 1}, {kWord}},
         {{kWord, 10}, {kWord, 1}, {kWord, 1}},
         {{"P1", kWord, 1}, {"P2", kWord, 1}, {"P3", kByte, 0}},
         {},
         {{1, 0, 1, 2767}, {2, 0, 1, 2767}, {0, 1, 1, 30000}, {0, 2, 1, 30000}, {0, 3, 1, 30000}},
         {{3, 0, 0, 0, {0, 1, 2}}}},
        {402, {{kWord}}, Same(4, {kWord}), {}, {}, {}, {}, {}},
        {403, {{kWord}}, Same(2, {kWord}), {}, {}, {}, {}, {}},
        {2004,
         {{kBit, 1}, {kWord}},
         Same(8, {kBit}),
         {},
         {{"P1_VALEUR_MIN", kWord, 0}},
         {},
         {{1, 0, 0, 32760}},
         {}},
        {2009, Same(2, {kWord}), Same(2, {kWord}), {}, {}, {}, {}, {}},
        {1001, {{kBit, 1}, {kWord}}, {{kWord}}, {}, {}, {}, {}, {}},
        {407, {}, Same(2, {kWord}), {}, {}, {}, {}, {}},
        {406,
         {},
         Same(8, {kWord, 0, 2}),
         {},
         {{"P1", kByte, 0}, {"P2_RECUP_COUPURE_SECT", kFlag, 0}},
         {},
         {},
         {{1, 0, 0, 0, {0, 16, 32}}}},
        {64040,
         Same(2, {kBit}),
         Same(2, {kWord, 0, 2}),
         {},
         {{"P1_PERIODE", kWord, 1}, retained2},
         {kWord, kWord, kWord},
         {{1, 0, 1, 32767}},
         {{2, 0, 0, 0, {0, 1}}}},
        {720,
         Same(12, {kBit}),
         {{kBit}, {kWord}, {kWord}},
         {},
         {},
         {kWord, kWord, kWord, kWord, kWord, kLong, kWord, kWord, kWord, kWord},
         {},
         {}},
    };
    for (const SDescription& d : descriptions)
    {
        // Adds the block number to failure messages, which otherwise would not tell which row
        // failed.
        SCOPED_TRACE(d.block);
        CDllMetier* library = g_GestMetier.FindByNumber(d.block);
        // A failed ASSERT leaves the whole test body, so the later rows are not run; a failed
        // EXPECT lets the loop go on.
        ASSERT_NE(library, nullptr);
        // A new object for each row keeps one block's description from leaking into the next
        // comparison.
        auto model = std::make_unique<SModeleLogique>();
        ASSERT_TRUE(library->GetModel(false, model.get()));
        // The count is settled before the loop, so the indexes stay within the entries that both
        // sides declare. The other lists follow the same order.
        ASSERT_EQ(model->inputCount, d.inputs.size());
        for (std::size_t i = 0; i < d.inputs.size(); ++i)
        {
            SCOPED_TRACE("input " + std::to_string(i + 1));
            EXPECT_EQ(model->inputs[i].dataType, d.inputs[i].type);
            EXPECT_EQ(model->inputs[i].defaultValue, d.inputs[i].value);
        }
        ASSERT_EQ(model->outputCount, d.outputs.size());
        for (std::size_t i = 0; i < d.outputs.size(); ++i)
        {
            SCOPED_TRACE("output " + std::to_string(i + 1));
            EXPECT_EQ(model->outputs[i].dataType, d.outputs[i].type);
            EXPECT_EQ(model->outputs[i].initialValue, d.outputs[i].value);
            EXPECT_EQ(model->outputs[i].powerCutParam, d.outputs[i].retention);
        }
        ASSERT_EQ(model->setpointCount, d.setpoints.size());
        for (std::size_t i = 0; i < d.setpoints.size(); ++i)
        {
            EXPECT_EQ(model->setpoints[i].dataType, d.setpoints[i].type);
            EXPECT_EQ(model->setpoints[i].initialValue, d.setpoints[i].value);
        }
        ASSERT_EQ(model->paramCount, d.parameters.size());
        for (std::size_t i = 0; i < d.parameters.size(); ++i)
        {
            EXPECT_STREQ(model->params[i].name, d.parameters[i].name);
            EXPECT_EQ(model->params[i].dataType, d.parameters[i].type);
            EXPECT_EQ(model->params[i].defaultValue, d.parameters[i].value);
        }
        ASSERT_EQ(model->variableCount, d.variables.size());
        for (std::size_t i = 0; i < d.variables.size(); ++i)
        {
            // Names run from VI1 in list order: the third variable of block 64040 must be VI3.
            EXPECT_EQ(model->variables[i].name, "VI" + std::to_string(i + 1));
            EXPECT_EQ(model->variables[i].dataType, d.variables[i]);
        }

        auto description = std::make_unique<SDescParamMetier>();
        ASSERT_TRUE(library->GetParameterDescription(description.get()));
        EXPECT_EQ(description->blockNumber, d.block);
        ASSERT_EQ(description->numericCount, d.numerics.size());
        for (std::size_t i = 0; i < d.numerics.size(); ++i)
        {
            const SDescParamNum& entry = description->numerics[i];
            EXPECT_EQ(entry.used, 1);
            EXPECT_EQ(entry.parameter, d.numerics[i].parameter);
            EXPECT_EQ(entry.setpoint, d.numerics[i].setpoint);
            EXPECT_EQ(entry.minimum, d.numerics[i].minimum);
            EXPECT_EQ(entry.maximum, d.numerics[i].maximum);
        }
        ASSERT_EQ(description->choiceCount, d.choices.size());
        for (std::size_t i = 0; i < d.choices.size(); ++i)
        {
            const SDescParamChoix& entry = description->choices[i];
            EXPECT_EQ(entry.used, 1);
            EXPECT_EQ(entry.parameter, d.choices[i].parameter);
            // Must stop the test on a mismatch, because the loop below indexes both lists by the
            // expected size.
            ASSERT_EQ(entry.choiceCount, d.choices[i].choices.size());
            for (std::size_t c = 0; c < d.choices[i].choices.size(); ++c)
                EXPECT_EQ(entry.choices[c].value, d.choices[i].choices[c]);
        }
    }
    // The numeric entry of 2003 holds 6 at its byte 39.
    auto description = std::make_unique<SDescParamMetier>();
    // The lookup result is used without a null check because the row for 2003 has already asserted
    // it; a failure there would have ended the test.
    ASSERT_TRUE(g_GestMetier.FindByNumber(2003)->GetParameterDescription(description.get()));
    // The offset counts from 0 at the start of the entry and depends on the layout of
    // SDescParamNum, so adding, resizing or moving a member ahead of it changes which byte is
    // read.
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&description->numerics[0])[39], 6);
}

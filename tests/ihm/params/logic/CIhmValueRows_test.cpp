// Guards the rows of the values page: bit and yes/no outputs are not listed (the row count
// follows the listed outputs), an unticked row follows the live value, starting an edit ticks,
// one leading minus sign is accepted in a signed range, letters give 37077 and a number out of
// range 37657 with the bounds, and only ticked rows reach the record (the others take the value
// they have now, not the one seen at opening).

#include "ihm/params/logic/CIhmValueRows.h"

#include "shared/SBlocValeurs.h"
#include "shared/SModeleLogique.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

// Builds small lists of outputs by hand, hands them to CIhmValueRows and then plays a user's steps
// on the rows: StartEdit, SetText, EndEdit, Toggle. Live values come in through a callback given
// to Refresh or Store, so each test decides what the block yields at that moment. The edit calls
// take a row number, while the callback takes an output index; the two differ as soon as an output
// is left out of the list.
SIhmValueOutput Output(int index, u32 type, s32 value, s32 minimum = -32768, s32 maximum = 32767)
{
    SIhmValueOutput output;
    output.output = index;
    output.label = "Q" + std::to_string(index);
    output.dataType = type;
    output.value = value;
    output.minimum = minimum;
    output.maximum = maximum;
    return output;
}

TEST(CIhmValueRows, ListsNeitherBitsNorYesNoOutputs)
{
    // A word output would be listed by its type, so this one proves that shown = false removes it
    // as well.
    SIhmValueOutput hidden = Output(4, kTypeWord, 0);
    hidden.shown = false;
    const CIhmValueRows rows({Output(0, kTypeBit, 1), Output(1, kTypeWord, 5),
                              Output(2, kTypeYesNo, 0), Output(3, kTypeUnsignedWord, 7), hidden});
    ASSERT_EQ(rows.GetRowCount(), 2);
    // Five outputs leave two rows: row 0 is output 1 and row 1 is output 3. A row must be mapped
    // back through its output field, never by its own number.
    EXPECT_EQ(rows.GetRow(0).output.output, 1);
    EXPECT_EQ(rows.GetRow(0).text, "5");
    EXPECT_EQ(rows.GetRow(1).output.output, 3);
    EXPECT_FALSE(rows.GetRow(0).ticked);

    const CIhmValueRows bits({Output(0, kTypeBit, 0), Output(1, kTypeBit, 1)});
    EXPECT_EQ(bits.GetRowCount(), 0);
}

TEST(CIhmValueRows, UntickedRowsFollowTheLiveValue)
{
    CIhmValueRows rows({Output(0, kTypeWord, 1), Output(1, kTypeWord, 2)});
    rows.StartEdit(1);
    rows.SetText(1, "40");
    // Both rows are offered a new value, but StartEdit ticked row 1, so its typed 40 survives the
    // live 200.
    rows.Refresh([](int output) { return output == 0 ? 100 : 200; });
    EXPECT_EQ(rows.GetRow(0).text, "100");
    EXPECT_EQ(rows.GetRow(1).text, "40");
    EXPECT_TRUE(rows.GetRow(1).ticked);
    rows.Toggle(1);
    rows.Refresh([](int output) { return output == 0 ? 100 : 200; });
    EXPECT_EQ(rows.GetRow(1).text, "200");
    // Two toggles cancel out, which leaves the row unticked and still following the live value.
    rows.Toggle(0);
    rows.Toggle(0);
    EXPECT_FALSE(rows.GetRow(0).ticked);
}

struct SCheckCase
{
    const char* name;
    const char* text;
    s32 minimum;
    s32 maximum;
    unsigned textId;
};

// An empty text passes as 0, while a blank before the digit is refused. Twenty digits give the
// range text rather than the not-integer one, so a number too long for 32 bits must still be
// recognised as a number.
const SCheckCase kCheckCases[] = {
    {"a minus sign in a signed range", "-5", -32768, 32767, 0},
    {"the lowest bound", "-32768", -32768, 32767, 0},
    {"empty reads 0", "", -32768, 32767, 0},
    {"letters after digits", "12a", -32768, 32767, CIhmValueRows::kTextNotInteger},
    {"a minus sign alone", "-", -32768, 32767, CIhmValueRows::kTextNotInteger},
    {"two minus signs", "--5", -32768, 32767, CIhmValueRows::kTextNotInteger},
    {"a minus sign inside", "5-", -32768, 32767, CIhmValueRows::kTextNotInteger},
    {"blank", " 5", -32768, 32767, CIhmValueRows::kTextNotInteger},
    {"above the range", "40000", -32768, 32767, CIhmValueRows::kTextRange},
    {"below an unsigned range", "-1", 0, 32767, CIhmValueRows::kTextRange},
    {"past 32 bits", "99999999999999999999", -32768, 32767, CIhmValueRows::kTextRange},
};

TEST(CIhmValueRows, CheckOfTheTypedValues)
{
    for (const SCheckCase& c : kCheckCases)
    {
        SCOPED_TRACE(c.name);
        // The row under test is the second one, so the expected check.row of 1 cannot be mistaken
        // for a zero-initialised field.
        CIhmValueRows rows(
            {Output(0, kTypeWord, 0), Output(1, kTypeWord, 3, c.minimum, c.maximum)});
        rows.StartEdit(1);
        rows.SetText(1, c.text);
        const SIhmValueCheck check = rows.EndEdit(1);
        EXPECT_EQ(check.textId, c.textId);
        // StartEdit ticks the row and a refused text takes the tick away again, so a bad value
        // cannot reach the record.
        EXPECT_EQ(rows.GetRow(1).ticked, c.textId == 0);
        if (c.textId != 0)
        {
            EXPECT_EQ(check.row, 1);
        }
        if (c.textId == CIhmValueRows::kTextRange)
        {
            EXPECT_EQ(check.minimum, c.minimum);
            EXPECT_EQ(check.maximum, c.maximum);
        }
    }
}

TEST(CIhmValueRows, OnlyTickedRowsReachTheRecord)
{
    // The bit at index 1 has no row, so row 1 is output 2 and row 2 is output 3. The 77 is
    // therefore typed for output 3, then dropped by the toggle.
    CIhmValueRows rows({Output(0, kTypeWord, 1), Output(1, kTypeBit, 0), Output(2, kTypeWord, 2),
                        Output(3, kTypeWord, 3)});
    rows.StartEdit(0);
    rows.SetText(0, "-5");
    rows.StartEdit(2);
    rows.SetText(2, "77");
    rows.Toggle(2);
    std::map<int, s32> live = {{0, 10}, {1, 1}, {2, 20}, {3, 30}};
    SBlocValeurs record{};
    for (int i = 0; i < 4; ++i)
    {
        record.outputs[i].value = -999; // what the block gave at opening
    }
    rows.Store(record, [&live](int output) { return live[output]; });
    EXPECT_EQ(record.outputs[0].value, -5);
    // Output 1 has no row, yet Store still replaces its -999 with the live 1. Output 4 was never
    // given to the rows and keeps its 0.
    EXPECT_EQ(record.outputs[1].value, 1);
    EXPECT_EQ(record.outputs[2].value, 20);
    EXPECT_EQ(record.outputs[3].value, 30);
    EXPECT_EQ(record.outputs[4].value, 0);
}

} // namespace

// Guards the slot rules of the registries: which slot an addition takes and how the count moves.
#include "libs/modlog/CSlotTable.h"

#include <gtest/gtest.h>

namespace
{
// Drives the slot table with a minimal slot type in which value 0 means free. Put claims a slot
// and fills it, and Find looks a value up. The tests compare the addresses of the returned slots
// to see which one was taken, and read the count between steps.
struct STestSlot
{
    int value = 0;

    bool IsFree() const { return value == 0; }
    void Clear() { value = 0; }
};

STestSlot& Put(CSlotTable<STestSlot>& table, int value)
{
    // Pass a non-zero value: a slot holding 0 reads as free.
    STestSlot& slot = table.Claim();
    slot.value = value;
    return slot;
}

STestSlot* Find(CSlotTable<STestSlot>& table, int value)
{
    return table.FindFirst([value](const STestSlot& s) { return s.value == value; });
}
} // namespace

TEST(CSlotTable, FreedSlotsBelowTheCountAreReusedWithoutRaisingIt)
{
    CSlotTable<STestSlot> table(8);
    STestSlot& first = Put(table, 1);
    STestSlot& second = Put(table, 2);
    Put(table, 3);
    ASSERT_EQ(table.Count(), 3);

    table.Release(second);
    EXPECT_EQ(table.Count(), 3) << "a slot freed below the last keeps the count";
    EXPECT_EQ(Find(table, 2), nullptr);

    STestSlot& reused = Put(table, 4);
    EXPECT_EQ(&reused, &second) << "the first free slot below the count is taken";
    EXPECT_EQ(table.Count(), 3);

    table.Release(first);
    Put(table, 5);
    EXPECT_EQ(table.Count(), 3);
    EXPECT_NE(Find(table, 5), nullptr);
}

TEST(CSlotTable, FreeingTheLastSlotLowersTheCountByOneOnly)
{
    CSlotTable<STestSlot> table(8);
    Put(table, 1);
    STestSlot& second = Put(table, 2);
    STestSlot& third = Put(table, 3);

    // With three slots in use, freeing the second leaves the count at 3. Freeing the third then
    // gives 2, not 1, although the second is free as well.
    table.Release(second);
    table.Release(third);
    EXPECT_EQ(table.Count(), 2) << "the freed slot below the last one keeps the count up";

    STestSlot& next = Put(table, 4);
    EXPECT_EQ(&next, &second);
    EXPECT_EQ(table.Count(), 2);
}

TEST(CSlotTable, AFullCountRefusesEvenWithFreedSlotsBelow)
{
    CSlotTable<STestSlot> table(3);
    STestSlot& first = Put(table, 1);
    Put(table, 2);
    STestSlot& last = Put(table, 3);
    EXPECT_TRUE(table.IsFull());

    table.Release(first);
    EXPECT_TRUE(table.IsFull()) << "the count still covers every slot";

    table.Release(last);
    EXPECT_FALSE(table.IsFull());
    // The count is 2 of 3 here, so this addition refills the first slot without moving it. The
    // next one finds both taken and raises it to 3.
    EXPECT_EQ(&Put(table, 4), &first);
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(&Put(table, 5), &last);
    EXPECT_TRUE(table.IsFull());
}

TEST(CSlotTable, LookupTakesTheFirstMatchInSlotOrderAndSkipsFreeSlots)
{
    CSlotTable<STestSlot> table(8);
    Put(table, 7);
    STestSlot& match = Put(table, 8);
    Put(table, 8);
    EXPECT_EQ(table.FindFirst([](const STestSlot& s) { return s.value == 8; }), &match);

    table.Release(match);
    EXPECT_NE(table.FindFirst([](const STestSlot& s) { return s.value == 8; }), &match);
    // A freed slot holds 0 and would satisfy this predicate, so null shows that free slots are
    // passed over before the match counts.
    EXPECT_EQ(table.FindFirst([](const STestSlot& s) { return s.value == 0; }), nullptr)
        << "free slots never match";
}

// Guards the ladder evaluation table and the rung evaluation: the entries built from small
// grids (series, a parallel branch restarting at column 1, a rung without a coil) against
// entries traced by hand through the builder's steps, the power flow they give (OR at the
// column where branches meet, negated contacts, the constant bits 0 and 1), and that no grid
// writes past the table or loops: a grid that moves past the coil column or needs more entries
// than the table holds is refused with a coil count of 0. The rungs kept decoded between cycles
// follow every change of the table: an entry, the coil count, a table of another size.
#include "libs/simulator/ladder/CLdRungEvaluator.h"
#include "libs/simulator/ladder/CLdRungProgram.h"
#include "libs/simulator/ladder/CLdTableBuilder.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace
{

// Cell words as the grid's link normalisation leaves them: 0x3000 an occupied cell with an
// occupied right neighbour, 0x7000 the same with a link down, 0xA000 an occupied cell with a
// link up and nothing to its right; a coil cell has no flags. Code 1 is a wire.
constexpr uint16_t kRight = 0x3000;
constexpr uint16_t kRightDown = 0x7000;
constexpr uint16_t kUp = 0xA000;
constexpr uint16_t kWire = 1;
constexpr uint16_t kNegated = 0x0400;

struct SEntry
{
    uint8_t column;
    uint16_t value;
    bool operator==(const SEntry&) const = default;
};

class LadderTable : public ::testing::Test
{
protected:
    std::vector<SEntry> Entries(std::size_t n) const
    {
        std::vector<SEntry> out;
        CLdEvalTable t(std::span(const_cast<uint8_t*>(bytes.data()), bytes.size()));
        for (std::size_t k = 0; k < n; ++k)
            out.push_back({t.At(k).column, t.At(k).value});
        return out;
    }
    bool Build(const std::vector<uint16_t>& cells)
    {
        CLdEvalTable t(std::span(bytes.data(), bytes.size()));
        return CLdTableBuilder::Build(cells, static_cast<uint8_t>(cells.size() / 6), t);
    }
    uint8_t Coils() const { return bytes[CLdEvalTable::kCountByte]; }
    bool Evaluate()
    {
        CLdEvalTable t(std::span(bytes.data(), bytes.size()));
        return CLdRungEvaluator::Evaluate(t, bits);
    }
    bool Bit(unsigned a) const { return (bits[a >> 3] >> (a & 7)) & 1; }
    void SetBit(unsigned a, bool v)
    {
        bits[a >> 3] = static_cast<uint8_t>(v ? bits[a >> 3] | (1u << (a & 7))
                                              : bits[a >> 3] & ~(1u << (a & 7)));
    }

    std::array<uint8_t, 8192> bytes{};
    std::array<uint8_t, 8192> bits{};
};

TEST_F(LadderTable, SeriesRungs)
{
    // Two rungs: contact 10 then wires to coil 20; contact 11 then wires to coil 21.
    const std::vector<uint16_t> cells = {
        kRight | 10, kRight | kWire, kRight | kWire, kRight | kWire, kRight | kWire, 20,
        kRight | 11, kRight | kWire, kRight | kWire, kRight | kWire, kRight | kWire, 21,
    };
    ASSERT_TRUE(Build(cells));
    const std::vector<SEntry> expected = {
        {1, 10}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 20},
        {1, 11}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 21},
    };
    EXPECT_EQ(Entries(expected.size()), expected);
    EXPECT_EQ(Coils(), 2);

    SetBit(10, true);
    SetBit(11, false);
    SetBit(1, false); // the evaluation sets the constants itself
    SetBit(0, true);
    ASSERT_TRUE(Evaluate());
    EXPECT_TRUE(Bit(20));
    EXPECT_FALSE(Bit(21));
    EXPECT_FALSE(Bit(0));
    EXPECT_TRUE(Bit(1));
}

TEST_F(LadderTable, ParallelBranchRestartingAtColumnOne)
{
    // Contacts 10 and 11 in series, in parallel with 12 and 13 on the row below, joined after
    // column 2 by a vertical link; wires to coil 20.
    const std::vector<uint16_t> cells = {
        kRight | 10,
        kRightDown | 11,
        kRight | kWire,
        kRight | kWire,
        kRight | kWire,
        20,
        kRight | 12,
        kUp | 13,
        0,
        0,
        0,
        0,
    };
    ASSERT_TRUE(Build(cells));
    const std::vector<SEntry> expected = {
        {1, 10}, {2, 11}, {1, 12}, {2, 13}, {3, 1}, {4, 1}, {5, 1}, {6, 20},
    };
    EXPECT_EQ(Entries(expected.size()), expected);
    EXPECT_EQ(Coils(), 1);

    struct Case
    {
        bool a, b, c, d, coil;
    };
    const Case cases[] = {
        {1, 1, 0, 0, 1}, {0, 0, 1, 1, 1}, {1, 0, 0, 1, 0},
        {0, 1, 1, 0, 0}, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.a << c.b << " | " << c.c << c.d);
        SetBit(10, c.a);
        SetBit(11, c.b);
        SetBit(12, c.c);
        SetBit(13, c.d);
        ASSERT_TRUE(Evaluate());
        EXPECT_EQ(Bit(20), c.coil);
    }
}

TEST_F(LadderTable, NegatedContactOnAnInputThatIsOneBlocksTheRung)
{
    const std::vector<uint16_t> cells = {
        kRight | kNegated | 10, kRight | kWire, kRight | kWire, kRight | kWire, kRight | kWire, 20,
    };
    ASSERT_TRUE(Build(cells));
    EXPECT_EQ(Entries(1)[0], (SEntry{1, kNegated | 10}));
    SetBit(10, true);
    ASSERT_TRUE(Evaluate());
    EXPECT_FALSE(Bit(20));
    SetBit(10, false);
    ASSERT_TRUE(Evaluate());
    EXPECT_TRUE(Bit(20));
}

TEST_F(LadderTable, RungWithoutACoilGetsAZeroCoilEntry)
{
    const std::vector<uint16_t> cells = {
        kRight | 10, kRight | kWire, kRight | kWire, kRight | kWire, kRight | kWire, 0,
    };
    ASSERT_TRUE(Build(cells));
    const std::vector<SEntry> expected = {{1, 10}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 0}};
    EXPECT_EQ(Entries(expected.size()), expected);
    EXPECT_EQ(Coils(), 1);
    SetBit(10, true);
    ASSERT_TRUE(Evaluate());
    EXPECT_FALSE(Bit(0)); // the zero entry writes the constant bit 0, which is put back
}

TEST_F(LadderTable, CoilOnAConstantBitLeavesItForTheNextRungs)
{
    // A wire in the coil column names bit 1; an open first rung must not clear the constant 1
    // that the wires of the second rung read.
    const std::vector<uint16_t> cells = {
        kRight | 10, kRight | kWire, kRight | kWire, kRight | kWire, kRight | kWire, kWire,
        kRight | 11, kRight | kWire, kRight | kWire, kRight | kWire, kRight | kWire, 21,
    };
    ASSERT_TRUE(Build(cells));
    SetBit(10, false);
    SetBit(11, true);
    ASSERT_TRUE(Evaluate());
    EXPECT_TRUE(Bit(1));
    EXPECT_TRUE(Bit(21));
}

TEST_F(LadderTable, EmptyGridEvaluatesNothing)
{
    ASSERT_TRUE(Build({}));
    EXPECT_EQ(Coils(), 0);
    SetBit(20, true);
    ASSERT_TRUE(Evaluate());
    EXPECT_TRUE(Bit(20));
    EXPECT_TRUE(Bit(1));
}

TEST_F(LadderTable, LargestGridFitsAndEveryCoilIsWritten)
{
    // 255 full rungs: 1530 entries, more than fit before the count byte at 2160.
    std::vector<uint16_t> cells;
    for (uint16_t row = 0; row < 255; ++row)
    {
        cells.insert(cells.end(), {kRight | kWire, kRight | kWire, kRight | kWire, kRight | kWire,
                                   kRight | kWire, static_cast<uint16_t>(300 + row)});
    }
    ASSERT_TRUE(Build(cells));
    EXPECT_EQ(Coils(), 255);
    const std::vector<SEntry> tail = Entries(1530);
    EXPECT_EQ(tail[1529], (SEntry{6, 300 + 254}));
    EXPECT_EQ(tail[720], (SEntry{1, 1})); // the entry after the count byte
    ASSERT_TRUE(Evaluate());
    for (unsigned row = 0; row < 255; ++row)
        EXPECT_TRUE(Bit(300 + row)) << "coil of rung " << row;
}

TEST_F(LadderTable, GridNeedingMoreEntriesThanTheTableHoldsIsRefused)
{
    // A table of 30 bytes (10 entries) and guard bytes behind it.
    std::array<uint8_t, 40> small{};
    small.fill(0xEE);
    CLdEvalTable t(std::span(small.data(), 30));
    const std::vector<uint16_t> cells = {
        kRight | 10, kRight | kWire, kRight | kWire, kRight | kWire, kRight | kWire, 20,
        kRight | 11, kRight | kWire, kRight | kWire, kRight | kWire, kRight | kWire, 21,
    };
    EXPECT_FALSE(CLdTableBuilder::Build(cells, 2, t));
    for (std::size_t i = 30; i < small.size(); ++i)
        EXPECT_EQ(small[i], 0xEE) << "byte " << i;
}

TEST_F(LadderTable, CoilCellMovingPastTheCoilColumnIsRefused)
{
    // Link bit 0x20 on the coil cell would move the walk to a column 7.
    const std::vector<uint16_t> cells = {
        kRight | 10, kRight | kWire, kRight | kWire, kRight | kWire, kRight | kWire, 0x2000 | 20,
    };
    EXPECT_FALSE(Build(cells));
    EXPECT_EQ(Coils(), 0);
}

TEST_F(LadderTable, TableWithFewerEntriesThanItsCoilCountStops)
{
    // A count of 5 coils over a table whose entries are all contacts.
    std::array<uint8_t, 2200> table{};
    CLdEvalTable t(std::span(table.data(), table.size()));
    for (std::size_t k = 0; k < t.Capacity(); ++k)
        t.Set(k, {1, 1});
    t.SetCoilCount(5);
    EXPECT_FALSE(CLdRungEvaluator::Evaluate(t, bits));
    table[0] = 0; // a column 0 entry
    EXPECT_FALSE(CLdRungEvaluator::Evaluate(t, bits));
}

TEST_F(LadderTable, KeptRungsFollowEveryChangeOfTheTable)
{
    // Contact 10 then wires to coil 20; contact 11 then wires to coil 21.
    const std::vector<uint16_t> cells = {
        kRight | 10, kRight | kWire, kRight | kWire, kRight | kWire, kRight | kWire, 20,
        kRight | 11, kRight | kWire, kRight | kWire, kRight | kWire, kRight | kWire, 21,
    };
    ASSERT_TRUE(Build(cells));
    CLdRungProgram rungs;
    CLdEvalTable table(std::span(bytes.data(), bytes.size()));
    SetBit(10, true);
    SetBit(11, true);
    ASSERT_TRUE(rungs.Evaluate(table, bits));
    EXPECT_TRUE(Bit(20));
    EXPECT_TRUE(Bit(21));

    // The first contact negated (entry 0's value gets bit 10): coil 20 drops, 21 stays.
    table.Set(0, {1, 10 | kNegated});
    ASSERT_TRUE(rungs.Evaluate(table, bits));
    EXPECT_FALSE(Bit(20));
    EXPECT_TRUE(Bit(21));

    // A count of 1 coil: the second rung is no longer evaluated and keeps its coil.
    table.SetCoilCount(1);
    SetBit(11, false);
    ASSERT_TRUE(rungs.Evaluate(table, bits));
    EXPECT_TRUE(Bit(21));

    // The second coil moved from bit 21 to bit 22 with the count back at 2.
    table.SetCoilCount(2);
    table.Set(11, {6, 22});
    SetBit(10, false);
    SetBit(22, true);
    ASSERT_TRUE(rungs.Evaluate(table, bits));
    EXPECT_TRUE(Bit(20));
    EXPECT_FALSE(Bit(22));
    EXPECT_TRUE(Bit(21));

    // The same bytes in a table of 12 entries: the coil count byte lies outside, so there is
    // nothing to evaluate and no coil is written.
    SetBit(10, true);
    CLdEvalTable shorter(std::span(bytes.data(), 36));
    ASSERT_TRUE(rungs.Evaluate(shorter, bits));
    EXPECT_TRUE(Bit(20));

    // Entry 6 of column 0: the first rung is written, then the evaluation stops as faulty.
    table.Set(6, {0, 11});
    EXPECT_FALSE(rungs.Evaluate(table, bits));
    EXPECT_FALSE(Bit(20));
}

} // namespace

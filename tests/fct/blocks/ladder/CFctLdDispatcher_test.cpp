// Guards the ladder grid block's words: cell codes that decode back to the element that wrote
// them, link bits, copies between controllers, records that move with the rung count instead of
// being overwritten, and corrupt grids from a file that are refused instead of read past their
// words.

#include "templates/FctTypeFixture.h"

#include "base/CBaseBuffer.h"
#include "dll/DllAllocCallback.h"
#include "fct/core/FctLabels.h"
#include "fct/blocks/ladder/CFctLdDispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// Makes a record whose elements are numbered from '1'. The base code is not filled in here,
// because it depends on the kinds that precede this one in the grid; BuildGrid computes it. The
// coils passed must fit into coilChars.
SLdElementRecord Kind(s32 symbol, s32 inverted, u8 count, std::vector<s32> coils = {})
{
    SLdElementRecord record;
    record.symbol = symbol;
    record.invertedSymbol = inverted;
    record.elementCount = count;
    record.firstIndexChar = '1';
    record.coilCount = static_cast<u8>(coils.size());
    for (std::size_t v = 0; v < coils.size(); ++v)
    {
        record.coilChars[v] = coils[v];
    }
    return record;
}

// Tests take an empty block from MakeGrid or a finished one from BuildGrid, and own it. A finished
// grid holds two count words, six words per rung and then the element records.
class LdGridTest : public FctTypeTest
{
protected:
    std::unique_ptr<CFctLdDispatcher> MakeGrid()
    {
        std::unique_ptr<CFctBase> block = Make(159);
        auto* grid = dynamic_cast<CFctLdDispatcher*>(block.get());
        EXPECT_NE(grid, nullptr);
        // Both pointers refer to one object. Ownership has to leave the base pointer before the
        // derived one takes it, or the block would be deleted twice.
        block.release();
        return std::unique_ptr<CFctLdDispatcher>(grid);
    }

    /// What the document does for a new program: rungs, records, trim, then the base codes.
    std::unique_ptr<CFctLdDispatcher> BuildGrid(int rungs,
                                                const std::vector<SLdElementRecord>& kinds)
    {
        std::unique_ptr<CFctLdDispatcher> grid = MakeGrid();
        // The rung count comes first because it fixes where the records start, at word 2 + 6 x
        // rungs.
        EXPECT_TRUE(grid->SetRungCount(rungs));
        for (const SLdElementRecord& kind : kinds)
        {
            EXPECT_TRUE(grid->AddElementRecord(kind));
        }
        grid->TrimParams();
        // Base codes need a second pass: a kind starts where the codes of the kinds before it end,
        // so the table is read once all the records are in.
        SLdElementTable table;
        EXPECT_EQ(grid->GetElementTable(table), 0);
        int position = grid->GetRecordsStart();
        // Each kind is copied so that its base code can be set without touching the caller's list.
        for (SLdElementRecord kind : kinds)
        {
            // The key holds the letter in its high byte and the element number in its low byte.
            // The code of a kind's first element as a contact is the base code of that kind.
            const u16 key = static_cast<u16>(kind.symbol << 8 | FctLdIndexOfChar('1'));
            kind.baseCode = CFctLdDispatcher::ComputeElementCode(table, key, 0);
            EXPECT_TRUE(grid->WriteElementRecord(position, kind));
            // A record takes six fixed words plus one for each coil character, so M with four
            // coils takes ten.
            position += 6 + kind.coilCount;
        }
        return grid;
    }

    // An element uses one code for its contact and one for each coil. That makes 16 + 24 x 5 + 16
    // x 3 + 16 x 4 = 248 codes, from 2 to 249.
    const std::vector<SLdElementRecord> kController = {
        Kind('I', 'i', 16), Kind('M', 'm', 24, {250, 18, 'S', 'R'}), Kind('T', 't', 16, {'T', 'R'}),
        Kind('C', 'c', 16, {'C', 'D', 'R'})};
};

TEST_F(LdGridTest, BuiltGridHasItsLayoutAndBaseCodes)
{
    auto grid = BuildGrid(120, kController);
    // Word 0 is the number of rungs and word 1 the number of records.
    EXPECT_EQ(grid->GetParam(0), 120);
    EXPECT_EQ(grid->GetParam(1), 4);
    // Cells 2 .. 721, then I (6 words), M (10), T (8), C (9).
    EXPECT_EQ(grid->GetRecordsStart(), 722);
    EXPECT_EQ(grid->GetRecordsEnd(), 755);
    EXPECT_EQ(grid->GetParamCount(), 755);
    struct Case
    {
        int position;
        s32 symbol;
        u16 base;
    };
    // I: 16 codes from 2; M: 24 x 5 from 18; T: 16 x 3 from 138; C: 16 x 4 from 186.
    for (const Case c :
         {Case{722, 'I', 2}, Case{728, 'M', 18}, Case{738, 'T', 138}, Case{746, 'C', 186}})
    {
        SCOPED_TRACE(c.symbol);
        SLdElementRecord record;
        ASSERT_TRUE(grid->ReadElementRecord(c.position, record));
        EXPECT_EQ(record.symbol, c.symbol);
        EXPECT_EQ(record.baseCode, c.base);
        // The base code is the fifth word of a record, at offset 4.
        EXPECT_EQ(grid->GetParam(c.position + 4), c.base);
    }
}

TEST_F(LdGridTest, CodesDecodeToLetterNumberAndSubIndex)
{
    auto grid = BuildGrid(120, kController);
    struct Case
    {
        u16 code;
        int found;
        s32 letter;
        u8 number;
        u8 sub;
    };
    // A code is base + number x (1 + coils) + sub, where sub 0 is the contact: 137 = 18 + 23 x 5 +
    // 4 is the last code of M, and 138 starts T. Codes 0 and 1 lie below the first element and 250
    // just past the last, so none of them is found.
    const Case cases[] = {
        {0, 0, 0, 0, 0},      {1, 0, 0, 0, 0},     {2, 1, 'I', 0, 0},    {17, 1, 'I', 15, 0},
        {18, 1, 'M', 0, 0},   {19, 1, 'M', 0, 1},  {22, 1, 'M', 0, 4},   {23, 1, 'M', 1, 0},
        {137, 1, 'M', 23, 4}, {138, 1, 'T', 0, 0}, {140, 1, 'T', 0, 2},  {141, 1, 'T', 1, 0},
        {186, 1, 'C', 0, 0},  {188, 1, 'C', 0, 2}, {249, 1, 'C', 15, 3}, {250, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        // The third argument gives the bits to clear and the fourth the bits to set, so the code
        // mask swaps the code and leaves the link bits alone.
        grid->SetCellBits(7, 2, CFctLdDispatcher::kCodeMask, c.code);
        s32 letter = 0;
        u8 number = 0;
        u8 sub = 0;
        ASSERT_EQ(grid->DecodeCell(7, 2, letter, number, &sub), c.found);
        if (c.found)
        {
            EXPECT_EQ(letter, c.letter);
            EXPECT_EQ(number, c.number);
            EXPECT_EQ(sub, c.sub);
        }
    }
    // Every element code written back through its letter and number is the same code.
    for (u16 code = 2; code < 250; ++code)
    {
        SCOPED_TRACE(code);
        grid->SetCellBits(3, 5, 0xFFFF, code);
        s32 letter = 0;
        u8 number = 0;
        u8 sub = 0;
        ASSERT_EQ(grid->DecodeCell(3, 5, letter, number, &sub), 1);
        // The target cell is emptied on each pass, so a write that does nothing cannot pass on the
        // code left by the previous one.
        grid->ClearCell(4, 5);
        if (sub == 0)
        {
            grid->SetCellContact(4, 5, letter, number);
        }
        else
        {
            // Coils count from 0 while sub 0 is taken by the contact, hence the minus one: code 19
            // decodes to sub 1 and is coil 0 of the first M.
            grid->SetCellCoil(4, 5, letter, number, static_cast<u8>(sub - 1));
            EXPECT_EQ(grid->GetCoilCode(letter, number, static_cast<u8>(sub - 1)), code);
        }
        EXPECT_EQ(grid->GetCellCode(4, 5), code);
    }
}

TEST_F(LdGridTest, NegatedContactUsesTheInvertedSymbol)
{
    auto grid = BuildGrid(10, kController);
    // With nothing to clear, this call only adds the two link bits.
    grid->SetCellBits(1, 0, 0, 0xC000);
    // 'm' and 'M' lead to the same code, 28. The letter case comes back through the negation mark,
    // which the word returned by GetCell does not show.
    grid->SetCellContact(1, 0, 'm', 2);
    EXPECT_TRUE(grid->IsNegated(1, 0));
    EXPECT_EQ(grid->GetCell(1, 0), 0xC000 | 28) << "M3's contact 18 + 2 x 5, links kept";
    s32 letter = 0;
    u8 number = 0;
    ASSERT_EQ(grid->DecodeCell(1, 0, letter, number), 1);
    EXPECT_EQ(letter, 'm');
    EXPECT_EQ(number, 2);
    // Writing the plain symbol has to remove the mark left by 'm', or the contact would go on
    // reading as negated.
    grid->SetCellContact(1, 0, 'M', 2);
    EXPECT_FALSE(grid->IsNegated(1, 0));
    grid->SetCellContact(1, 0, 'Q', 2);
    EXPECT_EQ(grid->GetCell(1, 0), 0xC000) << "no record holds Q3: an empty cell";
    // 0 is also the code of an empty cell, so it can stand for a coil that does not exist.
    EXPECT_EQ(grid->GetCoilCode('I', 0, 0), 0) << "I has no coil";
}

TEST_F(LdGridTest, PositionsOutsideTheGridAreNeverWritten)
{
    auto grid = BuildGrid(4, kController);
    // With four rungs the records start at word 2 + 6 x 4 = 26, exactly where a cell (4, 0) would
    // lie. An unchecked write to that row would damage the first record.
    const s32 firstRecordWord = grid->GetParam(grid->GetRecordsStart());
    grid->SetCellBits(4, 0, 0xFFFF, 0x1234);
    // Column 6 is one past the last. Unchecked, it would land on word 2 + 6 = 8, which is the
    // first cell of the next rung.
    grid->SetCellBits(0, 6, 0xFFFF, 0x1234);
    grid->ClearCell(4, 0);
    grid->SetCellContact(-1, 0, 'I', 0);
    EXPECT_EQ(grid->GetCell(4, 0), 0);
    EXPECT_EQ(grid->GetCell(0, 6), 0);
    EXPECT_EQ(grid->GetParam(grid->GetRecordsStart()), firstRecordWord);
    EXPECT_EQ(grid->GetParam(8), 0) << "cell (1, 0) untouched by (0, 6)";
    s32 letter = 0;
    u8 number = 0;
    EXPECT_EQ(grid->DecodeCell(200, 9, letter, number), 0);
}

TEST_F(LdGridTest, NormaliseLinksSetsTheBitsOfFirstMiddleAndLastRows)
{
    struct Case
    {
        const char* name;
        int row;
        u16 word;
        u16 right;
        u16 expected;
    };
    constexpr u16 kDown = 0x4000;
    constexpr u16 kUp = 0x8000;
    // 0x2000 marks an occupied cell that has a link or an occupied right neighbour, and 0x1000
    // marks the occupied neighbour of a cell that is itself occupied or linked. An empty cell with
    // a link and nothing to its right passes the link through, so it gets both directions, except
    // up in the first row and down in the last.
    const Case cases[] = {
        {"occupied, down", 1, 1 | kDown, 0, 0x6000 | 1},
        {"occupied, up", 1, 2 | kUp, 0, 0xA000 | 2},
        {"occupied, right occupied", 0, 1, 2, 0x3000 | 1},
        {"occupied, both links, right", 1, 1 | kDown | kUp, 1, 0xF000 | 1},
        {"empty, right occupied, down", 1, kDown, 1, 0x5000},
        {"empty, right occupied, up", 2, kUp, 1, 0x9000},
        {"empty, right occupied, no link", 1, 0, 1, 0},
        {"empty alone, down, first row", 0, kDown, 0, 0x4000},
        {"empty alone, down, middle row", 1, kDown, 0, 0xC000},
        {"empty alone, up, middle row", 1, kUp, 0, 0xC000},
        {"empty alone, up, last row", 2, kUp, 0, 0x8000},
        {"stale compilation flags cleared", 1, 0x3000, 0, 0},
        {"bit 11 kept", 1, 0x0801, 0, 0x0801},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Normalising rewrites the words, so each case needs a fresh grid.
        auto grid = BuildGrid(3, kController);
        grid->SetCellBits(c.row, 2, 0xFFFF, c.word);
        grid->SetCellBits(c.row, 3, 0xFFFF, c.right);
        EXPECT_EQ(grid->NormaliseLinks(), 3);
        // The stored word is read directly: two count words, six per row, then column 2, which is
        // word 10 for row 1.
        EXPECT_EQ(grid->GetParam(2 + 6 * c.row + 2), c.expected);
    }
}

TEST_F(LdGridTest, CopyFrom150To120RungsKeepsElementsByLetterAndNumber)
{
    auto old = BuildGrid(150, {Kind('I', 'i', 16), Kind('M', 'm', 24, {250, 18, 'S', 'R'})});
    // The old code of this contact is 2 + 2 = 4. In the new grid 4 belongs to a coil of the first
    // M, so copying words unchanged would turn the input into something else.
    old->SetCellContact(0, 0, 'I', 2);
    old->SetCellCoil(0, 5, 'M', 1, 2);
    old->SetCellContact(5, 1, 'i', 3);
    // Number 11 does not exist on the new controller with its eight inputs. The element has to go,
    // while the link on the same cell stays.
    old->SetCellContact(119, 0, 'I', 11);
    old->SetLinkDown(119, 0, true);
    old->SetCellWire(119, 1, true);
    // Row 130 lies beyond the 120 rungs of the new grid, so it has no place to be copied to.
    old->SetCellContact(130, 0, 'I', 0);
    // The new controller has its memory bits first and only 8 inputs.
    auto fresh = BuildGrid(120, {Kind('M', 'm', 24, {250, 18, 'S', 'R'}), Kind('I', 'i', 8)});
    fresh->CopyGridFrom(*old);

    struct Case
    {
        int row;
        int column;
        int found;
        s32 letter;
        u8 number;
        u8 sub;
    };
    for (const Case c : {Case{0, 0, 1, 'I', 2, 0}, Case{0, 5, 1, 'M', 1, 3},
                         Case{5, 1, 1, 'i', 3, 0}, Case{119, 0, 0, 0, 0, 0}})
    {
        SCOPED_TRACE(c.row * 10 + c.column);
        s32 letter = 0;
        u8 number = 0;
        u8 sub = 0;
        ASSERT_EQ(fresh->DecodeCell(c.row, c.column, letter, number, &sub), c.found);
        if (c.found)
        {
            EXPECT_EQ(letter, c.letter);
            EXPECT_EQ(number, c.number);
            EXPECT_EQ(sub, c.sub);
        }
    }
    EXPECT_EQ(fresh->GetCellCode(0, 0), 120 + 2 + 2) << "I3 after the 120 codes of M";
    EXPECT_EQ(fresh->GetCell(119, 0), IFctLadderGrid::kLinkDown) << "I12 is gone, its link kept";
    EXPECT_TRUE(fresh->IsWire(119, 1));
    EXPECT_EQ(fresh->GetRungCount(), 120);
    EXPECT_EQ(fresh->GetCell(130, 0), 0);
}

TEST_F(LdGridTest, RecordsMoveWithTheRungCount)
{
    auto grid = BuildGrid(120, kController);
    // The counts shrink, grow, drop to no cells at all and then reach the largest count, with the
    // same records carried through each step. Their start moves to 602, 902, 2 and 1532.
    for (int rungs : {100, 150, 0, 255})
    {
        SCOPED_TRACE(rungs);
        ASSERT_TRUE(grid->SetRungCount(rungs));
        EXPECT_EQ(grid->GetRecordsStart(), 2 + 6 * rungs);
        SLdElementTable table;
        ASSERT_EQ(grid->GetElementTable(table), 0);
        ASSERT_EQ(table.count, 4);
        EXPECT_EQ(table.entries[1].symbol, 'M');
        EXPECT_EQ(table.entries[3].coilCount, 3);
        EXPECT_EQ(grid->GetCoilCode('C', 0, 2), 189);
        // For 0 rungs this asks for row -1, which reads as 0 like any position outside the grid.
        EXPECT_EQ(grid->GetCell(rungs - 1, 5), 0);
    }
    // The count is kept in one byte, so 256 is refused rather than stored as 0.
    EXPECT_FALSE(grid->SetRungCount(256));
}

TEST_F(LdGridTest, RecordAddedAfterATrimIsKept)
{
    auto grid = BuildGrid(120, {Kind('I', 'i', 16)});
    // The trim cuts the words down to the end of the single record, 722 + 6 = 728. The record
    // added next therefore has to extend the block again.
    ASSERT_EQ(grid->TrimParams(), 728);
    ASSERT_TRUE(grid->AddElementRecord(Kind('Z', 'z', 4)));
    int position = 0;
    SLdElementRecord record;
    // The inverted letter finds the record as well as the plain one. Numbers count from 0, so 3 is
    // the last of the four.
    ASSERT_EQ(grid->FindElementRecord('z', 3, position, record), 1);
    EXPECT_EQ(record.elementCount, 4);
    EXPECT_EQ(position, 0) << "the last record";
    EXPECT_EQ(grid->FindElementRecord('Z', 4, position, record), 0) << "Z1 to Z4 only";
}

TEST_F(LdGridTest, FiftyOneRecordsGive86)
{
    auto grid = MakeGrid();
    ASSERT_TRUE(grid->SetRungCount(10));
    for (int k = 0; k < 51; ++k)
    {
        // The grid accepts the 51st record; the limit of 50 only shows when the table is read,
        // which then returns 86 instead of 0.
        ASSERT_TRUE(grid->AddElementRecord(Kind('I', 'i', 1)));
        SLdElementTable table;
        EXPECT_EQ(grid->GetElementTable(table), k + 1 > 50 ? 86 : 0);
    }
}

TEST_F(LdGridTest, ElementCodeNeedsANumberTheEntryHolds)
{
    // The code calculation needs only a table, not a block, so this one is filled by hand. T
    // starts at '3', which shifts its valid numbers to 2 to 5.
    SLdElementTable table;
    table.count = 2;
    table.entries[0] = {'I', 'i', 8, '1', 0};
    table.entries[1] = {'T', 't', 4, '3', 2};
    struct Case
    {
        s32 letter;
        int number;
        int kind;
        u16 code;
    };
    // I1..I8: 2..9; T3..T6 (numbers 2..5) from 10, 3 codes each.
    for (const Case c : {Case{'I', 0, 0, 2}, Case{'I', 7, 0, 9}, Case{'I', 8, 0, 0},
                         Case{'T', 2, 0, 10}, Case{'T', 2, 4, 11}, Case{'T', 5, 0, 19},
                         Case{'T', 1, 0, 0}, Case{'T', 6, 0, 0}, Case{'T', 2, 1, 0}})
    {
        SCOPED_TRACE(c.letter * 100 + c.number * 10 + c.kind);
        EXPECT_EQ(CFctLdDispatcher::ComputeElementCode(
                      table, static_cast<u16>(c.letter << 8 | c.number), c.kind),
                  c.code);
    }
}

TEST_F(LdGridTest, CorruptGridIsALoadError)
{
    struct Case
    {
        const char* name;
        int word;
        s32 value;
    };
    // BuildGrid(120, I, M): I at 722, M at 728 (10 words), end 738.
    const Case cases[] = {
        {"coil count 200", 733, 200},       {"more records than stored", 1, 3},
        {"records past word 2048", 1, 255}, {"rung count leaves no room", 0, 255},
        {"codes past 10 bits", 732, 1000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto grid = BuildGrid(120, {Kind('I', 'i', 16), Kind('M', 'm', 24, {250, 18, 'S', 'R'})});
        // SetParam changes the bare word and moves nothing, unlike SetRungCount, so the counts no
        // longer agree with the stored records, as in a damaged file.
        grid->SetParam(c.word, c.value);
        EXPECT_FALSE(grid->IsGridSound());
        SLdElementTable table;
        // Code 25 would belong to M, so looking it up leads to the damaged record. The results of
        // the decode and of the table are not checked: the calls only have to return without
        // leaving the stored words.
        grid->SetCellBits(0, 0, 0xFFFF, 25);
        s32 letter = 0;
        u8 number = 0;
        grid->DecodeCell(0, 0, letter, number);
        grid->GetElementTable(table);
        EXPECT_FALSE(grid->AddElementRecord(Kind('Z', 'z', 4)));
        auto stream = std::make_unique<CBaseBuffer>(false, CBaseBuffer::kPurposeFile);
        grid->PostLoad(*stream);
        // A load reports the damage through the pending message, which stays null for a sound
        // grid.
        EXPECT_NE(grid->GetPendingMessage(), nullptr);
    }
}

TEST_F(LdGridTest, RungCountIsTheLowByte)
{
    auto grid = BuildGrid(3, {Kind('I', 'i', 16)});
    // Taken whole, 0x0103 would be 259 rungs and put the records at word 1556; the low byte gives
    // 3 and word 2 + 18 = 20.
    grid->SetParam(0, 0x0103);
    EXPECT_EQ(grid->GetRungCount(), 3);
    EXPECT_EQ(grid->GetRecordsStart(), 20);
    SLdElementTable table;
    ASSERT_EQ(grid->GetElementTable(table), 0);
    EXPECT_EQ(table.entries[0].symbol, 'I');
}

/// The data types of the stored words, which a stream does not hold.
std::vector<u32> WordTypes(const CFctLdDispatcher& grid)
{
    std::vector<u32> types;
    for (int i = 0; i < grid.GetParamCount(); ++i)
    {
        types.push_back(grid.GetBlocDiagramme()->params[i].dataType);
    }
    return types;
}

TEST_F(LdGridTest, AGridOfSeveralRungsIsStoredUnderItsWordNamesAndReadBackWhole)
{
    auto grid = BuildGrid(6, kController);
    // The cells cover a contact, a negated contact, a wire, coils and links in both directions.
    // The last coil sits in the final cell of the grid, so a loss at the end of the cell area
    // would show.
    grid->SetCellContact(0, 0, 'I', 2);
    grid->SetCellContact(0, 1, 'm', 4);
    grid->SetCellWire(0, 2, true);
    grid->SetCellCoil(0, 5, 'M', 1, 2);
    grid->SetLinkDown(0, 0, true);
    grid->SetLinkUp(1, 0, true);
    grid->SetCellCoil(5, 5, 'C', 15, 1);
    const int words = grid->GetParamCount();
    ASSERT_EQ(words, 2 + 36 + 6 + 10 + 8 + 9);
    const std::vector<u8> stored = StoreBlock(*grid, CBaseBuffer::kPurposeFile);

    // Word i goes under the name "P<i + 1>", as "P1" (word 0) starts the parameter section.
    const std::vector<u8> first = {2, 0, 0, 0, 'P', '1', 0};
    // The section is found by its first name, since the bytes in front of it are not counted here.
    // The four bytes just before that name hold the number of words.
    auto at = std::search(stored.begin(), stored.end(), first.begin(), first.end());
    ASSERT_NE(at, stored.end());
    ASSERT_GE(at - stored.begin(), 4);
    std::size_t offset = static_cast<std::size_t>(at - stored.begin());
    auto u32At = [&stored](std::size_t o)
    {
        return static_cast<u32>(stored[o] | stored[o + 1] << 8 | stored[o + 2] << 16 |
                                stored[o + 3] << 24);
    };
    EXPECT_EQ(u32At(offset - 4), static_cast<u32>(words));
    for (int i = 0; i < words; ++i)
    {
        const std::string name = "P" + std::to_string(i + 1);
        // An entry is the name length without its terminator, the name, a zero byte and the value,
        // in 4 + length + 1 + 4 bytes. Entries grow with the name: 11 bytes for P1, 12 for P10.
        ASSERT_EQ(u32At(offset), name.size()) << i;
        ASSERT_EQ(std::string(reinterpret_cast<const char*>(&stored[offset + 4])), name);
        offset += 4 + name.size() + 1;
        EXPECT_EQ(u32At(offset), static_cast<u32>(grid->GetParam(i))) << name;
        offset += 4;
    }

    // A new grid, as a load makes it, takes every word back with its data type.
    auto read = MakeGrid();
    CReadStream stream(std::vector<u8>(stored.begin() + 10, stored.end()),
                       CBaseBuffer::kPurposeFile, 3, 32);
    read->Serialize(stream.Get());
    // PostLoad checks the grid, so it has to run after Serialize has filled in the words.
    read->PostLoad(stream.Get());
    EXPECT_TRUE(stream.Get().IsAtEnd());
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(read->GetPendingMessage(), nullptr);
    ASSERT_EQ(read->GetParamCount(), words);
    for (int i = 0; i < words; ++i)
    {
        EXPECT_EQ(read->GetParam(i), grid->GetParam(i)) << i;
    }
    // Equal values do not prove equal data types, so the types the load has rebuilt are compared
    // separately.
    EXPECT_EQ(WordTypes(*read), WordTypes(*grid));
    s32 letter = 0;
    u8 number = 0;
    u8 sub = 0;
    ASSERT_EQ(read->DecodeCell(5, 5, letter, number, &sub), 1);
    EXPECT_EQ(letter, 'C');
    EXPECT_EQ(number, 15);
    EXPECT_EQ(sub, 2);
    const std::vector<u8> again = StoreBlock(*read, CBaseBuffer::kPurposeFile);
    // The first ten bytes are left out, so the comparison covers only what the block itself
    // writes.
    EXPECT_EQ(std::vector<u8>(again.begin() + 10, again.end()),
              std::vector<u8>(stored.begin() + 10, stored.end()))
        << "the same after the object header";
}

TEST_F(LdGridTest, AGridRecordReadBackFromTheControllerIsStoredUnderItsWordNames)
{
    auto grid = BuildGrid(6, kController);
    grid->SetCellContact(2, 0, 'I', 5);
    grid->SetCellCoil(2, 5, 'T', 3, 1);
    const int words = grid->GetParamCount();
    // The record as the decompiler rebuilds it: values and data types, no names.
    auto* record = static_cast<SBlocDiagramme*>(DllAllocCallback(sizeof(SBlocDiagramme)));
    ASSERT_NE(record, nullptr);
    record->type = 159;
    record->paramCount = static_cast<u16>(words);
    for (int i = 0; i < words; ++i)
    {
        // The data types are copied along with the values, since a record holding only numbers
        // would not describe the same words.
        record->params[i].dataType = grid->GetBlocDiagramme()->params[i].dataType;
        record->params[i].value = static_cast<SBlocValeur*>(DllAllocCallback(sizeof(SBlocValeur)));
        ASSERT_NE(record->params[i].value, nullptr);
        record->params[i].value->programmed = grid->GetParam(i);
    }
    auto adopter = MakeGrid();
    ASSERT_EQ(adopter->AdoptBlocDiagramme(&record), 1);

    // Storing and reading back shows that the adopted words can be found by name again although
    // the record was given none; a word without its name would not return with its value.
    const std::vector<u8> stored = StoreBlock(*adopter, CBaseBuffer::kPurposeFile);
    auto read = MakeGrid();
    CReadStream stream(std::vector<u8>(stored.begin() + 10, stored.end()),
                       CBaseBuffer::kPurposeFile, 3, 32);
    read->Serialize(stream.Get());
    read->PostLoad(stream.Get());
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    ASSERT_EQ(read->GetParamCount(), words);
    for (int i = 0; i < words; ++i)
    {
        EXPECT_EQ(read->GetParam(i), grid->GetParam(i)) << i;
    }
}

TEST_F(LdGridTest, SoundGridLoadsWithoutMessage)
{
    // This is the counterpart of the damaged grids: the same PostLoad call has to stay silent
    // here, or every good file would open with an error.
    auto grid = BuildGrid(120, kController);
    EXPECT_TRUE(grid->IsGridSound());
    auto stream = std::make_unique<CBaseBuffer>(false, CBaseBuffer::kPurposeFile);
    grid->PostLoad(*stream);
    EXPECT_EQ(grid->GetPendingMessage(), nullptr);
    EXPECT_EQ(grid->GetIconMode(), 0);
}

} // namespace
